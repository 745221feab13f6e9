#include "handlers/contests/HorseRaceMessages.h"

#include <array>

#include "core/ByteCodecs.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/events/ActivityRoleMessages.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "text/StringConstants.h"
#include "windows/contests/Trov_SelectNpcRole.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace horse_race_messages {

constexpr uint8_t kRaceOpeningTime = 80;
constexpr int32_t kServerHorseAbove = 99999999;
constexpr int32_t kOddServerHorse = 100020708, kEvenServerHorse = 100020709;
constexpr int32_t kRacers = 7;
constexpr size_t kLineUpRecordBytes = 6;
constexpr uint32_t kEntryFee = 300;
constexpr int kPlaceColour = 2;

bool IsServerHorse(int32_t id) { return id > kServerHorseAbove; }

// The racer's character on the map; nullptr for one that is not there.
Tqo_Man* RacerOnMap(int32_t id) { return ManOfId(id); }

}  // namespace horse_race_messages

void OnEventOpeningTime(uint8_t sub, const std::string& fields) {
  Notice("启动与加入时间不对");
  const double date = BytesToDouble(TPayloadReader(fields).Bytes(0, 8));
  if (!IsCalendarDate(date)) throw TProtocolError("opcode 169: an opening time outside the calendar");
  const std::string resting = sub == horse_race_messages::kRaceOpeningTime ? "马匹正在休息中.." : "";
  Notice(resting + "下次开启时间为: " + NextMatchText(date));
}

void OnRaceLineUp(const std::string& fields) {
  using namespace horse_race_messages;
  const TPayloadReader r(fields);
  for (int32_t i = 1; i <= kRacers; ++i) {
    const size_t at = static_cast<size_t>(i - 1) * kLineUpRecordBytes;
    const int32_t id = r.Int32(at);
    const uint8_t speed = r.Byte(at + 4), horse = r.Byte(at + 5);
    if (!Role) continue;
    TRouteFigure& entry = Role->RouteFigures[static_cast<size_t>(i)];
    // A horse number 0 is kept as horse 0, not wrapped round.
    const uint8_t kind = horse > 0 ? static_cast<uint8_t>(horse - 1) : 0;
    if (IsServerHorse(id)) {
      entry = {i % 2 == 1 ? kOddServerHorse : kEvenServerHorse, speed, kind};
    } else if (Tqo_Man* man = RacerOnMap(id)) {
      entry = {id, speed, kind};
      man->UpdateWalkTiming();
      man->SetSpeed(speed);
    }
    Role->Map6457FlagA = 1;
    Role->RouteFigureOffset = 0;
  }
  if (Role && Role->Money >= kEntryFee) Role->Money -= kEntryFee;
}

void OnRaceSprintAllowance(const std::string& fields) {
  const uint8_t allowance = TPayloadReader(fields).Byte(0);
  if (Role) Role->RaceSprintAllowance = allowance;
}

void OnRaceStart(const std::string& fields) {
  const uint8_t number = TPayloadReader(fields).Byte(0);
  if (!Role) return;
  Role->RaceNumber = number;
  Role->Map6457FlagA = 1;
  Role->RacersShown = true;
  Role->Map6457FlagB = true;
  Role->RaceSprinting = false;
}

void OnRacerSpeed(const std::string& fields) {
  using namespace horse_race_messages;
  const TPayloadReader r(fields);
  const int32_t id = r.Int32(0);
  const uint8_t speed = r.Byte(4);
  if (IsServerHorse(id)) return;
  Tqo_Man* man = RacerOnMap(id);
  if (!man) return;
  if (man->IsOwn() && Role) {
    // A rider of none of the entries has no old level: it counts as 0.
    uint8_t old = 0;
    for (int32_t i = 1; i <= kRacers; ++i)
      if (Role->RouteFigures[static_cast<size_t>(i)].RacerId == id) {
        old = Role->RouteFigures[static_cast<size_t>(i)].RacerSpeed;
        break;
      }
    if (old < speed) {
      Role->RaceSprinting = true;
      Role->RaceSprintAllowance = 0;
      Notice(man->PlayerName() + "加速冲刺");
    } else {
      Role->RaceSprinting = false;
      Notice(man->PlayerName() + "恢复一般速度");
    }
  }
  man->UpdateWalkTiming();
  man->SetSpeed(speed);
}

void OnRaceStanding(const std::string& fields) {
  using namespace horse_race_messages;
  const TPayloadReader r(fields);
  std::array<int32_t, 3> leaders{};
  for (size_t i = 0; i < leaders.size(); ++i) leaders[i] = r.Int32(4 * i);
  const uint8_t place = r.Byte(12);
  std::string text = "赛马目前领先名次:";
  for (int32_t n = 1; n <= 3; ++n) {
    const int32_t id = leaders[static_cast<size_t>(n - 1)];
    text += " " + std::to_string(n) + ".";
    if (IsServerHorse(id)) {
      text += Trov_SelectNpcRole::RoleName(n);
    } else if (const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr) {
      text += PlayerName(*player);
    }
  }
  Notice(text);
  // Seven racers: the places 1..7 take the first seven numerals.
  if (place >= 1 && place <= kRacers) Notice(std::string("您目前排名第") + NumeralTexts[place - 1u], kPlaceColour);
}

void OnRacerMove(const std::string& fields) {
  using namespace horse_race_messages;
  const TPayloadReader r(fields);
  const int32_t id = r.Int32(0);
  const int32_t x = r.Word(4), y = r.Word(6), first = r.Word(8), second = r.Word(10);
  if (IsServerHorse(id)) return;
  Tqo_Man* man = RacerOnMap(id);
  if (!man || man->IsOwn()) return;
  man->MoveHalfwayTo(x, y, first, second);
}

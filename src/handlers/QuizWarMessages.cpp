#include "handlers/QuizWarMessages.h"

#include <array>
#include <span>
#include <string>

#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "world/ItemTable.h"
#include "world/SceneInteractions.h"
#include "world/ShortcutPages.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_Role.h"

namespace {

constexpr size_t kNameBytes = 30;
constexpr size_t kQuestionBytes = 100, kAnswerBytes = 30;
constexpr size_t kPrizeRecord = 6, kPrizePlaces = 6;
constexpr size_t kKillRecord = 6;

// An ltext field read in order: a length byte, then that many bytes; kept
// up to `capacity` bytes on whole characters.
std::string ReadKeptText(TPayloadReader& r, size_t capacity) { return CutTextAt(r.ReadShortText(), capacity); }

bool OnQuizMap(uint16_t map) { return map == 1300 || map == 2800 || map == 3300 || map == 8100; }

}  // namespace

std::string WarNameFromMap(int32_t id, const std::string& fallback) {
  const Tqo_Man* man = ManOfId(id);
  return man ? CutTextAt(man->PlayerName(), kNameBytes) : fallback;
}

// --- Quiz event ------------------------------------------------------------------

void OnQuizAnswerResult(const TPayloadReader& p) {
  switch (p.Byte(1)) {
    case 1: Notice("答对了"); break;
    case 2: Notice("答错了"); break;
    case 3:
      if (MsgSender) MsgSender->SendValueList11(kQuizAnswerReplyTarget, kQuizAnswerReplyAction, {});
      break;
    default: break;
  }
}

void OnQuizPrizes(const TPayloadReader& p) {
  struct TPlace {
    bool used = false;
    uint16_t item = 0;
    uint32_t count = 0;
  };
  std::array<TPlace, kPrizePlaces> places{};
  // A record cut short abandons the message before any notice.
  const size_t whole = p.ForEachRecord(1, kPrizeRecord, [&](const TPayloadReader& r) {
    const uint16_t item = r.Word(0);
    const uint8_t count = r.Byte(5);
    for (TPlace& place : places) {
      if (place.used && place.item == item) return void(place.count += count);
    }
    for (TPlace& place : places) {
      if (!place.used) {
        place = {true, item, count};
        return;
      }
    }
  });
  if (1 + whole * kPrizeRecord != p.Size()) throw TProtocolError("activity 16: a prize record cut short");
  for (const TPlace& place : places)
    if (place.used)
      Notice("恭喜你兑换到『" + ItemNameOf(place.item) + " X" + std::to_string(place.count) + "』！");
}

void OnQuizRegistration(const TPayloadReader& p) {
  switch (p.Byte(1)) {
    case 1: Notice("「智力大挑战活动」，报名成功"); break;
    case 2: Notice("非报名时间！"); break;
    case 3: Notice("已经报名..."); break;
    default: break;
  }
  if (p.Size() <= 2) return;
  const int32_t money = p.Int32(2);
  if (money < 0) throw TProtocolError("activity 17: a negative money");
  if (Role) Role->Money = static_cast<uint32_t>(money);
}

void OnQuizRunning(const TPayloadReader& p) {
  switch (p.Byte(1)) {
    case 1: {
      const Tqo_Man* own = OwnMan();
      if (!own || !OnQuizMap(own->MapNo) || !Role) return;
      Role->QuizActive = 1;
      // The flag stays set whatever the reset meets on its way.
      try {
        ResetSceneInteractions();
      } catch (const std::exception&) {
      }
      break;
    }
    case 2:
      if (Role) Role->QuizActive = 0;
      break;
    default: break;
  }
}

// --- Famous-sect war -------------------------------------------------------------

void OnWarKills(const TPayloadReader& p) {
  // Places 1..8 of the ranking; the record for an id already held updates
  // it, otherwise the first free place takes it; none free drops it.
  size_t at = 1;
  while (at < p.Size()) {
    const int32_t id = p.Int32(at);
    const uint16_t kills = p.Word(at + 4);
    at += kKillRecord;
    if (!Role) continue;
    auto& ranking = Role->FightRanking;
    TFightRankEntry* entry = nullptr;
    for (size_t i = 1; i < ranking.size() && !entry; ++i)
      if (ranking[i].PlayerId == id) entry = &ranking[i];
    for (size_t i = 1; i < ranking.size() && !entry; ++i)
      if (ranking[i].PlayerId == 0) entry = &ranking[i];
    if (!entry) continue;
    entry->PlayerId = id;
    entry->Kills = kills;
    entry->Name = WarNameFromMap(id, entry->Name);
  }
}

void OnWarSpoils(const TPayloadReader& p) {
  const uint16_t spoils = p.Word(1);
  if (Role) Role->BootyMoney = spoils;
}

void OnWarLeftBattle(const TPayloadReader& p) {
  const Tqo_Man* man = ManOfId(p.Int32(1));
  if (man) Notice(man->PlayerName() + "离开战斗");
}

void OnWarTooFew(const TPayloadReader&) { Notice("人数不足，或不合理"); }

void OnWarCampNotice(const TPayloadReader& p) {
  switch (p.Byte(1)) {
    case 1: Notice("此战役上限人数已满"); break;
    case 2: Notice("此场次已开战"); break;
    default: break;
  }
}

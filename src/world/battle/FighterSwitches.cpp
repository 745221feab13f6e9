#include "world/battle/FighterSwitches.h"

#include <vector>

#include "battle/model/BattleFighters.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "world/battle/BattleKindRules.h"

namespace {

constexpr uint8_t kFighterSwitchesSecondTournament = 18;
constexpr uint8_t kFirstSwitchWord = 21, kLastSwitchWord = 27;

// The battles whose fighters keep the modes they started with. The item
// rule of mode 1 names the tournament, the sect contest and the simulated
// contest; the second tournament kind refuses with the tournament's notice.
bool FighterModesLocked() {
  if (VH_Fight->warKind == kFighterSwitchesSecondTournament) {
    Notice("武林大会,无法使用");
    return true;
  }
  return CanUseInBattleKind(1);
}

Human* PlayerFighterOfId(int32_t id) {
  const int32_t slot = VH_Fight->SideAIndexOfId(id);
  return slot < 0 ? nullptr : VH_Fight->SideA(slot);
}

struct TFighterStatusRecord {
  uint8_t kind = 0;
  int32_t id = 0;
  int32_t value = 0;
};

void ApplyComputerFighterStatus(const TFighterStatusRecord& rec) {
  const TFighterRef ref = FindFighterById(*VH_Fight, rec.id, TSideAScan::CountA);
  if (!ref.fighter) return;  // an empty slot, another fighter's, or above 249
  Human::TStatusSlot& s = ref.fighter->statusSlots[0];
  s.effectCode = 33;
  s.kind = rec.kind;
  s.active = 0;
  s.value1 = rec.value;
}

void ApplyPlayerFighterStatus(const TFighterStatusRecord& rec) {
  struct TKindSlot {
    uint8_t kind, slot, effectCode;
  };
  static constexpr TKindSlot kPlayerStatusSlots[] = {{1, 0, 33}, {2, 1, 34}, {3, 2, 35}, {24, 3, 59}};
  Human* h = PlayerFighterOfId(rec.id);
  if (!h) return;
  for (const TKindSlot& k : kPlayerStatusSlots) {
    if (k.kind != rec.kind) continue;
    Human::TStatusSlot& s = h->statusSlots[k.slot];
    s.effectCode = k.effectCode;
    s.kind = rec.kind;
    s.active = 1;
    s.value1 = rec.value;
    s.value2 = rec.value;
    return;
  }
}

}  // namespace

void SetFighterModeById(int32_t id, uint8_t value) {
  if (!VH_Fight || FighterModesLocked()) return;
  if (Human* h = PlayerFighterOfId(id)) h->mode = value == 2 ? 0 : value;
}

void SetFighterSwitchById(int32_t id, uint8_t value, uint8_t switchWord) {
  if (!VH_Fight || switchWord < kFirstSwitchWord || switchWord > kLastSwitchWord) return;
  if (Human* h = PlayerFighterOfId(id)) h->status[switchWord] = value == 1 ? 1 : 0;
}

void AdvanceFighterModes() {
  if (!VH_Fight || FighterModesLocked()) return;
  const int32_t n = VH_Fight->countA < TVH_Fight::kSideSlots ? VH_Fight->countA : TVH_Fight::kSideSlots;
  for (int32_t slot = 0; slot < n; ++slot) {
    Human& h = VH_Fight->sideA[static_cast<size_t>(slot)];
    if (h.inUse && h.mode == 1) h.mode = 2;
  }
}

void ApplyFighterMarks(const std::string& payload) {
  if (!VH_Fight) return;  // a list outside a battle has no fighters to mark
  const TPayloadReader r(payload);
  std::vector<TFighterStatusRecord> records;
  records.reserve(r.RecordCount(0, kFighterStatusRecordBytes));
  r.ForEachRecord(0, kFighterStatusRecordBytes, [&records](const TPayloadReader& rec) {
    records.push_back({rec.Byte(0), rec.Int32(1), rec.Int32(5)});
  });
  if (payload.size() % kFighterStatusRecordBytes != 0)
    WriteErrorLog("fighter status list: a cut record of " + std::to_string(payload.size() % kFighterStatusRecordBytes) +
                  " bytes left unread");
  for (const TFighterStatusRecord& rec : records) {
    if (rec.id < 0 || rec.value < 0) continue;  // outside the list's format
    if (rec.id >= kFirstNpcFighterId) ApplyComputerFighterStatus(rec);
    else ApplyPlayerFighterStatus(rec);
  }
}

#include "battle/protocol/BattleAreaMessages.h"

#include <vector>

#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleFighters.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "world/GameRules.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace battle_area_messages {

constexpr uint8_t kIdleWarKind = 15;
constexpr int32_t kHighestCell = 250;
constexpr uint8_t kSingleMark = 1, kBlockMarks = 2, kMarkSwitches = 3, kMarkPictures = 4, kMaxHp = 5;
constexpr uint8_t kList1 = 1, kList2 = 2, kList3 = 3;
constexpr uint16_t kGatePicture = 41131, kSinglePicture = 41132, kBlockPicture = 5, kSwitchPicture = 0;
constexpr int32_t kBlockSide = 4;
constexpr int32_t kPictureEntries = 4;

bool OnGrid(int32_t row, int32_t col) { return row >= 0 && row <= kHighestCell && col >= 0 && col <= kHighestCell; }

// The two cells whose single mark shows the gate picture.
bool IsGateCell(uint8_t row, uint8_t col) { return (row == 32 && col == 35) || (row == 53 && col == 52); }

void SingleMark(TVH_Fight& fight, const TPayloadReader& p) {
  const uint8_t row = p.Byte(1), col = p.Byte(2);
  if (!OnGrid(row, col)) throw TProtocolError("battle area: a mark cell lies off the grid");
  fight.SetCellMark(col, row, false, IsGateCell(row, col) ? kGatePicture : kSinglePicture, kList1);
}

void BlockMarks(TVH_Fight& fight, const TPayloadReader& p) {
  p.ForEachRecord(1, 2, [&](const TPayloadReader& pair) {
    const int32_t top = pair.Byte(0), left = pair.Byte(1);
    for (int32_t row = top; row < top + kBlockSide; ++row)
      for (int32_t col = left; col < left + kBlockSide; ++col)
        if (OnGrid(row, col))
          fight.SetCellMark(static_cast<uint8_t>(col), static_cast<uint8_t>(row), false, kBlockPicture, kList2);
  });
}

void MarkSwitches(TVH_Fight& fight, const TPayloadReader& p) {
  bool bad = false;
  p.ForEachRecord(1, 3, [&](const TPayloadReader& triple) {
    if (bad) return;
    const uint8_t row = triple.Byte(0), col = triple.Byte(1), flag = triple.Byte(2);
    if (!OnGrid(row, col)) {
      bad = true;
      return;
    }
    fight.SetCellMark(col, row, flag != 1, kSwitchPicture, kList1);
  });
  if (bad) throw TProtocolError("battle area: a switched mark cell lies off the grid; the rest was dropped");
}

void MarkPictures(TVH_Fight& fight, const std::string& payload) {
  std::array<int32_t, kPictureEntries> pictures{};
  size_t at = 1;
  for (int32_t& picture : pictures) {
    if (payload.size() >= at + 4) {
      picture = Int32FieldAt(payload, at);
      at += 4;
    }
  }
  for (int32_t entry = 0; entry < kPictureEntries; ++entry)
    fight.SetCellMarkPicture(kList3, entry, pictures[static_cast<size_t>(entry)]);
}

void MaxHp(TVH_Fight& fight, const std::string& payload) {
  const int32_t id = Int32FieldAt(payload, 1);
  const int32_t value = Int32FieldAt(payload, 5);
  if (id >= kFirstNpcFighterId) return;
  for (int32_t slot = 0; slot < fight.fighterLimit && slot < TVH_Fight::kSideSlots; ++slot) {
    Human& h = fight.sideA[static_cast<size_t>(slot)];
    if (h.inUse && h.fighterId == id) h.maxHp = value;
  }
}

}  // namespace battle_area_messages

void RegisterBattleAreaMessages(TBattleMessageTable& table) {
  table.Add(198, OnSendToken, "OnSendToken");
  table.Add(210, OnBattleArea, "OnBattleArea");
}

void OnSendToken(TVH_Fight& fight, const std::string& /*payload*/) {
  Human& local = fight.sideA[0];
  const Tqo_Man* own = OwnMan();
  if (!own || local.fighterId != own->Id) return;
  if (IsRoleBattleFlagSet()) local.sendToken = 1;
  local.gaugeInterval = 1;
  if (fight.warKind == battle_area_messages::kIdleWarKind) local.actionState = 0;
}

void OnBattleArea(TVH_Fight& fight, const std::string& payload) {
  namespace m = battle_area_messages;
  const TPayloadReader p(payload);
  switch (p.SubCode()) {
    case m::kSingleMark: m::SingleMark(fight, p); break;
    case m::kBlockMarks: m::BlockMarks(fight, p); break;
    case m::kMarkSwitches: m::MarkSwitches(fight, p); break;
    case m::kMarkPictures: m::MarkPictures(fight, payload); break;
    case m::kMaxHp: m::MaxHp(fight, payload); break;
    default: break;
  }
}

// The poison mines of a battle, opcode 183 sub-codes 52-55: the battle
// model's cells carry the mine's object code and owner camp, its mine list
// where each mine was placed. Without a battle model the placements and
// removals change nothing. Rows and columns run 0..250: a record naming a
// larger one ends the message (the records before it stay written).
#include <cstdint>
#include <string>

#include "battle/model/BattleRecords.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProtocolError.h"
#include "handlers/pets/QPetMessages.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "world/social/Tqo_PlayerManager.h"

namespace poison_mine_messages {

constexpr size_t kRecordBytes = 4;
constexpr int32_t kLastCell = 250;

struct TMineRecord {
  uint16_t code = 0;
  int32_t row = 0, col = 0;
};

// Record `at` (from byte 1 on); a cell outside the grid ends the message.
TMineRecord ReadRecord(const TPayloadReader& r, size_t at) {
  TMineRecord m;
  m.code = r.Word(at);
  m.row = r.Byte(at + 2);
  m.col = r.Byte(at + 3);
  if (m.row > kLastCell || m.col > kLastCell) throw TProtocolError("poison mine outside the battle grid");
  return m;
}

}  // namespace poison_mine_messages

void OnMinesPlaced(const std::string& payload) {
  namespace m = poison_mine_messages;
  TVH_Fight* fight = VH_Fight;
  if (!fight) return;
  const TPayloadReader r(payload);
  const uint16_t camp = fight->sideA[0].camp;
  for (size_t at = 1; at < r.Size(); at += m::kRecordBytes) {
    const m::TMineRecord mine = m::ReadRecord(r, at);
    TBattleCell* cell = fight->CellAt(mine.row, mine.col);
    if (!cell) throw TProtocolError("poison mine outside the battle grid");
    cell->objectCode = mine.code;
    cell->objectValue = camp;
    ++fight->mineCount;
    fight->mines.resize(static_cast<size_t>(fight->mineCount));
    fight->mines.back() = TMineEntry{static_cast<uint8_t>(mine.col), static_cast<uint8_t>(mine.row)};
  }
  fight->gridRefresh = 1;
}

void OnMinesRemoved(const std::string& payload) {
  namespace m = poison_mine_messages;
  TVH_Fight* fight = VH_Fight;
  if (!fight) return;
  const TPayloadReader r(payload);
  for (size_t at = 1; at < r.Size(); at += m::kRecordBytes) {
    const m::TMineRecord mine = m::ReadRecord(r, at);
    TBattleCell* cell = fight->CellAt(mine.row, mine.col);
    if (!cell) throw TProtocolError("poison mine outside the battle grid");
    cell->objectCode = 0;
    cell->objectValue = 0;
    for (TMineEntry& e : fight->mines)
      if (e.col == mine.col && e.row == mine.row) {
        e = TMineEntry{};
        break;
      }
  }
}

void OnMineSteppedOn(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t id = r.Int32(1);
  const Tqo_Player* player = DirectoryPlayer(id);
  if (!player) return;
  Notice(PlayerName(*player) + "踩到蛊毒地雷", 2);
  if (!VH_Fight) return;
  for (Human& h : VH_Fight->sideA)
    if (h.inUse && h.fighterId == id) {
      h.mineHit = 1;
      return;
    }
}

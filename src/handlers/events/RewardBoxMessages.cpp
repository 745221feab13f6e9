#include "handlers/events/RewardBoxMessages.h"

#include <string>

#include "core/FileLog.h"
#include "net/TPayloadReader.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "session/TGameSession.h"
#include "windows/rewards/TRov_HappyPoke.h"
#include "windows/rewards/TZUB_KeyKing.h"
#include "windows/rewards/TZUB_Laba.h"

namespace reward_box_messages {

// Board word, board id, then the board bytes.
constexpr size_t kBoardFields = 1 + 2 + 4;

}  // namespace reward_box_messages

void OnPokeBoard(const TPayloadReader& p) {
  using namespace reward_box_messages;
  // A board cut short would leave part of the old board under a new id.
  if (!p.Has(kBoardFields, TRov_HappyPoke::kBoardBytes))
    return WriteErrorLog("activity 101: a board of " + std::to_string(p.Size()) + " bytes dropped");
  const uint16_t word = p.Word(1);
  const uint32_t id = static_cast<uint32_t>(p.Int32(3));
  const std::string board = p.Bytes(kBoardFields, TRov_HappyPoke::kBoardBytes);
  if (!Rov_HappyPoke) {
    CreateGlobalWindow(Rov_HappyPoke, "Rov_HappyPoke", false);
    if (MenuHandler) MenuHandler->AddWindow(Rov_HappyPoke);
  }
  Rov_HappyPoke->LoadBoard(word, id, board);
}

void OnPokeCellTaken(const TPayloadReader& p) {
  if (!Rov_HappyPoke) return;
  const uint32_t id = static_cast<uint32_t>(p.Int32(3));
  const uint8_t column = p.Byte(7), row = p.Byte(8);
  const uint8_t blanks = p.Byte(9), consolations = p.Byte(10), jackpots = p.Byte(11);
  Rov_HappyPoke->CellTaken(id, column, row, blanks, consolations, jackpots);
}

void OnPokeResult(const TPayloadReader& p) {
  if (!Rov_HappyPoke) return;
  const uint32_t id = static_cast<uint32_t>(p.Int32(3));
  if (id != Rov_HappyPoke->BoardId) return Rov_HappyPoke->Close();
  const uint8_t column = p.Byte(7), row = p.Byte(8), result = p.Byte(9);
  const uint16_t item = p.Word(10);
  // The count is there only for a prize.
  const uint8_t count = item > 0 ? p.Byte(12) : 0;
  Rov_HappyPoke->PokeResult(id, column, row, result, item, count);
}

void OnPokeClosed(const TPayloadReader&) {
  if (Rov_HappyPoke) Rov_HappyPoke->Close();
}

void OnBoxCells(const TPayloadReader& p) { TZUB_Laba::LoadCells(p.Rest(1)); }

void OnBoxPrize(const TPayloadReader& p) { TZUB_Laba::PrizeMessage(p.Byte(1), p.Word(2), p.Byte(4)); }

void OnBoxKeysRaised(const TPayloadReader&) { TZUB_Laba::KeysRaisedMessage(); }

void OnBoxRanking(const TPayloadReader& p) {
  if (Session) Session->BoxRankingTable.Load(p.Rest(3));
  if (!ZUB_KeyKing) {
    CreateGlobalWindow(ZUB_KeyKing, "ZUB_KeyKing", true);
    ZUB_KeyKing->OpenCount = p.Word(1);
  }
  ZUB_KeyKing->Show();
}

#include "windows/rewards/TRov_HappyPoke.h"

#include <algorithm>
#include <string>

#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/RewardBoxRequests.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"

TRov_HappyPoke* Rov_HappyPoke = nullptr;

namespace happy_poke {

using W = TRov_HappyPoke;

constexpr uint16_t kWhite = 0xFFFF, kRed = 0xF800;
constexpr int32_t kPitchX = 65, kPitchY = 40, kCellWidth = 54, kCellHeight = 38;
constexpr int32_t kOriginX = 75, kOriginY = 56;
constexpr int32_t kBorder = 8;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {640, 12, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
};

std::string Simplified(const std::string& name) { return IsSimplifiedChinese(false) ? name + "s" : name; }

bool OnBoard(int32_t column, int32_t row) {
  return column >= 1 && column <= W::kSide && row >= 1 && row <= W::kSide;
}

}  // namespace happy_poke

TRov_HappyPoke::TRov_HappyPoke() {
  using namespace happy_poke;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  PictureId = UiPicture("HaPoke1");
  TitlePicture = Simplified("HaPoke2");
  PokedPicture = Simplified("HaPoke6");
  BuildChildren(this, kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
}

void TRov_HappyPoke::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TRov_HappyPoke::Close() {
  SendPokeLeave();
  if (MenuHandler) {
    MenuHandler->SetModal(false, this);
    MenuHandler->RemoveWindow(this);
  }
  if (Rov_HappyPoke == this) FreeGlobalLater(Rov_HappyPoke);
}

void TRov_HappyPoke::LoadBoard(uint16_t boardWord, uint32_t boardId, const std::string& board) {
  // Only as many bytes as were given: the handler refuses a short board,
  // a caller passing fewer leaves the rest of the board as it was.
  const size_t n = std::min(board.size(), kBoardBytes);
  for (size_t i = 0; i < n; ++i)
    Board[i / kSide + 1][i % kSide + 1] = static_cast<uint8_t>(board[i]) != 0 ? 1 : 0;
  BoardWord = boardWord;
  BoardId = boardId;
  Show();
}

void TRov_HappyPoke::CellTaken(uint32_t boardId, uint8_t column, uint8_t row, uint8_t blanks, uint8_t consolations,
                               uint8_t jackpots) {
  if (boardId != BoardId) return;
  if (column != 0 && happy_poke::OnBoard(column, row)) Board[column][row] = 1;
  BlanksLeft = blanks;
  ConsolationsLeft = consolations;
  JackpotsLeft = jackpots;
}

void TRov_HappyPoke::PokeResult(uint32_t boardId, uint8_t column, uint8_t row, uint8_t result, uint16_t itemId,
                                uint8_t count) {
  if (boardId != BoardId) return Close();
  static const char* const kClassNotices[] = {"铭谢惠顾..", "安慰奖..", "头奖.."};
  if (result >= kPokedResultLow && result <= kPokedResultHigh) {
    if (happy_poke::OnBoard(column, row)) Board[column][row] = 1;
    Notice(kClassNotices[result - kPokedResultLow]);
  } else if (result == kNoPointsResult) {
    Notice("点数不足");
  }
  Ready = 1;
  if (itemId > 0) Notice("获得 " + ItemNameOf(itemId) + "*" + std::to_string(count));
}

void TRov_HappyPoke::PokeAnswer(bool ok) {
  SetVisible(true);
  if (MenuHandler) MenuHandler->SetFocus(this);
  if (!ok || !happy_poke::OnBoard(ChosenColumn, ChosenRow)) return;
  SendPokeCell(BoardWord, BoardId, ChosenColumn, ChosenRow);
  Ready = 0;
}

bool TRov_HappyPoke::CellPoked(int32_t column, int32_t row) const {
  return happy_poke::OnBoard(column, row) && Board[static_cast<size_t>(column)][static_cast<size_t>(row)] != 0;
}

bool TRov_HappyPoke::CellAt(int32_t x, int32_t y, int32_t& column, int32_t& row) {
  using namespace happy_poke;
  for (int32_t c = 1; c <= kSide; ++c)
    for (int32_t r = 1; r <= kSide; ++r) {
      const int32_t left = kPitchX * c + kOriginX, top = kPitchY * r + kOriginY;
      if (x >= left && x < left + kCellWidth && y >= top && y < top + kCellHeight) {
        column = c;
        row = r;
        return true;
      }
    }
  return false;
}

void TRov_HappyPoke::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (Rov_HappyPoke != this || !Visible) return;
  int32_t column = 0, row = 0;
  // The cells are placed on the screen, as the press is.
  if (!CellAt(x, y, column, row) || CellPoked(column, row) || Ready != 1) return;
  ChosenColumn = static_cast<uint8_t>(column);
  ChosenRow = static_cast<uint8_t>(row);
  SetVisible(false);
  if (!OKCancelForm) return PokeAnswer(false);
  OKCancelForm->AskYesNoText(
      std::string(), "「戳戳乐」确定使用,游戏点数消费这一格？",
      [](bool ok, const std::string&) {
        if (Rov_HappyPoke) Rov_HappyPoke->PokeAnswer(ok);
      },
      this);
}

void TRov_HappyPoke::Draw(const TPaintContext& ctx) {
  using namespace happy_poke;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    const int32_t title = UiPicture(TitlePicture);
    CachePicDB->DrawPictureRect(title, ctx.Target, Left + 14, Top + 24, TRect{200, 0, 400, 50}, 1);
    CachePicDB->DrawPictureRect(title, ctx.Target, Left + 344, Top + 24, TRect{400, 0, 560, 50}, 1);
  }
  if (ChineseText) {
    ChineseText->DrawTextLarge(Left + 200, Top + 39, 1, ctx.Target, std::to_string(ConsolationsLeft), 24, 4096, 0, kWhite, 1);
    ChineseText->DrawTextLarge(Left + 510, Top + 39, 1, ctx.Target, std::to_string(JackpotsLeft), 24, 4096, 0, kRed, 1);
  }
  if (CachePicDB) {
    const int32_t mark = UiPicture(PokedPicture);
    for (int32_t c = 1; c <= kSide; ++c)
      for (int32_t r = 1; r <= kSide; ++r)
        if (CellPoked(c, r)) CachePicDB->DrawPicture(mark, ctx.Target, kPitchX * c + kOriginX, kPitchY * r + kOriginY, 1);
  }
  if (MenuHandler) MenuHandler->SetModal(true, this);
}

void TRov_HappyPoke::Paint(const TPaintContext& ctx) {
  PaintWindow(ctx);
}

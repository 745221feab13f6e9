#include "windows/social/TDru_TenBoard.h"

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Label.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"

TDru_TenBoard* Dru_TenBoard = nullptr;

const TextArray<20> TopTenRankingNames = {
    "十大恶人", "十大善人", "十大首富", "十大名人", "十大高手", "十大逃犯", "十大组织",
    "十大历练", "十大导师", "十大伐木", "十大工匠", "十大织布", "十大裁缝", "十大猎人",
    "十大采矿", "十大打铁", "十大铸剑", "十大农夫", "十大捕鱼", "十大厨师"};

namespace ten_board {

using W = TDru_TenBoard;

constexpr uint16_t kTextColour = 0xFFFF;
constexpr int32_t kTitleLineHeight = 20;
constexpr int32_t kLastRankingCode = 20, kFirstSectCode = 21, kLastSectCode = 36, kNoSectCode = 37;
constexpr int32_t kBrainsCode = 39, kOfficialsCode = 40;

const TChildDecl kTenBoardChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {446, 29, 16, 16},
     .Slot = ChildSlot<&W::CloseButton>, .Event = Call<&W::Close>},
};

}  // namespace ten_board

TDru_TenBoard::TDru_TenBoard(uint8_t code) : Code(code), Title(TitleOfCode(code)) {
  using namespace ten_board;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"ten001"});
  BuildChildren(this, kTenBoardChildren);
  if (CloseButton) CloseButton->HidesOwner = false;
  for (int32_t i = 0; i < kEntries; ++i) {
    auto* label = new TDru_Label(this);
    const int32_t column = i / 5, row = i % 5;
    label->SetBounds(column == 0 ? kFirstColumnX : kSecondColumnX, kLabelTop + kLabelPitch * row, kLabelWidth,
                     kLabelHeight);
    label->SetTextColor(kTextColour);
    label->SetHasHint(true);
    Labels[static_cast<size_t>(i)] = label;
  }
}

std::string TDru_TenBoard::TitleOfCode(int32_t code) {
  using namespace ten_board;
  if (code >= 1 && code <= kLastRankingCode) return TextAt(TopTenRankingNames, code - 1);
  if (code >= kFirstSectCode && code <= kLastSectCode) return TextAt(SectRankingNames, code - kFirstSectCode);
  switch (code) {
    case kNoSectCode: return kNoSectBoardName;
    case kBrainsCode: return "十大金头脑";
    case kOfficialsCode: return "十大名官";
    default: return std::string();
  }
}

bool TDru_TenBoard::HasTitle(int32_t code) { return !TitleOfCode(code).empty(); }

int32_t TDru_TenBoard::TitleX(int32_t left, const std::string& title) {
  // C++ division truncates toward zero, as the layout wants for long titles.
  return left + kTitleDx + (kTitleSpan - 8 * static_cast<int32_t>(title.size())) / 2;
}

void TDru_TenBoard::Show() {
  FillLabels();
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_TenBoard::Close() {
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  WithdrawWindow(this);
  if (Dru_TenBoard == this) FreeGlobalLater(Dru_TenBoard);
}

void TDru_TenBoard::FillLabels() {
  for (size_t i = 0; i < Labels.size(); ++i) {
    TDru_Label* label = Labels[i];
    if (!label) continue;
    const TTenBoardEntry& entry = Entries[i];
    label->SetCaption(entry.Name);
    label->SetHint(entry.Value != 0 ? std::to_string(entry.Value) : std::string());
    label->SetHasHint(entry.Value != 0);
  }
}

void TDru_TenBoard::Draw(const TPaintContext& ctx) {
  using namespace ten_board;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (ChineseText)
    ChineseText->DrawText(TitleX(Left, Title), Top + kTitleDy, 1, ctx.Target, Title, kTitleLineHeight, kTitleWidth,
                          0, kTextColour, 0);
  FillLabels();
}

void TDru_TenBoard::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  PaintWindow(ctx);
}

#include "windows/social/TDru_billboard.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "text/StringConstants.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/social/TDru_TenBoard.h"

TDru_billboard* Dru_billboard = nullptr;

namespace billboard {

using W = TDru_billboard;

constexpr uint16_t kTitleColour = 0xFFE0;
constexpr uint16_t kEntryColour = 0x07FF;
constexpr uint16_t kHoverColour = 0xFFE0, kHoverBack = 0xF800;
constexpr int32_t kLineHeight = 20, kEntryWidth = 128;
constexpr int32_t kOutlined = 1;  // 9 pixels a byte, as the layout counts
constexpr int32_t kTitleDy = 15;
constexpr int32_t kNarrowTitleDx = 48, kNarrowTitleWidth = 160, kWideTitleDx = 32, kWideTitleWidth = 224;
constexpr int32_t kSectKind = 3;
// Kind 1: ranking names 1-8 (the eighth, "十大历练", asks for code 10),
// then two boards outside the ranking list.
constexpr int32_t kGoldRankings = 8;
constexpr int32_t kGoldCodes[] = {2, 3, 4, 5, 6, 7, 8, 10, 40, 41};
// Kind 2: ranking names 10-20 (the work skills).
constexpr int32_t kFirstSkillRanking = 10, kLastSkillRanking = 20, kFirstSkillCode = 12;
constexpr int32_t kFirstSectCode = 23;

const TChildDecl kBillboardChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {223, 5, 16, 16},
     .Slot = ChildSlot<&W::CloseButton>, .Event = Call<&W::Close>},
};

}  // namespace billboard

TDru_billboard::TDru_billboard() {
  using namespace billboard;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  UseBorderSet2();
  PictureId = LayoutPicture({"add010"});
  BuildChildren(this, kBillboardChildren);
  if (CloseButton) CloseButton->HidesOwner = false;
}

std::vector<std::string> TDru_billboard::EntryNames(int32_t kind) {
  using namespace billboard;
  std::vector<std::string> names;
  switch (kind) {
    case 1:
      for (int32_t n = 1; n <= kGoldRankings; ++n) names.emplace_back(TextAt(TopTenRankingNames, n - 1));
      names.emplace_back("十大金头脑");
      names.emplace_back("十大名官");
      break;
    case 2:
      for (int32_t n = kFirstSkillRanking; n <= kLastSkillRanking; ++n)
        names.emplace_back(TextAt(TopTenRankingNames, n - 1));
      break;
    case kSectKind:
      for (const char* sect : SectRankingNames) names.emplace_back(sect);
      names.emplace_back(kNoSectBoardName);
      break;
    default:
      break;
  }
  return names;
}

std::string TDru_billboard::TitleOfKind(int32_t kind) {
  switch (kind) {
    case 1: return "观看十大金榜";
    case 2: return "观看十大技能";
    case billboard::kSectKind: return "各大门派十大高手";
    default: return std::string();
  }
}

int32_t TDru_billboard::BoardCode(int32_t kind, int32_t entry) {
  using namespace billboard;
  const int32_t count = static_cast<int32_t>(EntryNames(kind).size());
  if (entry < 0 || entry >= count) return 0;
  switch (kind) {
    case 1: return kGoldCodes[entry];
    case 2: return entry + kFirstSkillCode;
    default: return entry + kFirstSectCode;
  }
}

void TDru_billboard::Open(int32_t kind) {
  Entries = EntryNames(kind);
  Kind = kind;
  FirstShown = 0;
  TopEntry = 0;
  SelectedEntry = -1;
  ShownCount = std::min(static_cast<int32_t>(Entries.size()), kMaxShown);
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_billboard::Close() {
  if (closing_) return;
  closing_ = true;
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  WithdrawWindow(this);
  if (Dru_billboard == this) FreeGlobalLater(Dru_billboard);
}

TRect TDru_billboard::EntryRect(int32_t i) const {
  if (i < 0 || i >= ShownCount || TopEntry + i >= static_cast<int32_t>(Entries.size())) return {};
  const int32_t column = i / kRowsPerColumn, row = i % kRowsPerColumn;
  const int32_t length = static_cast<int32_t>(Entries[static_cast<size_t>(TopEntry + i)].size());
  const int32_t left = Left + ((2 * column + 1) * kColumnPitch - kByteWidth * length) / 2;
  const int32_t top = Top + kEntryTop + kRowPitch * row;
  return Rect(left, top, left + kByteWidth * length, top + kEntryHeight);
}

int32_t TDru_billboard::EntryAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < ShownCount; ++i)
    if (EntryRect(i).Contains(x, y)) return i;
  return -1;
}

void TDru_billboard::Draw(const TPaintContext& ctx) {
  using namespace billboard;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  const bool wide = Kind == kSectKind;
  ChineseText->DrawTextLarge(Left + (wide ? kWideTitleDx : kNarrowTitleDx), Top + kTitleDy, 1, ctx.Target,
                             TitleOfKind(Kind), kLineHeight, wide ? kWideTitleWidth : kNarrowTitleWidth, 0,
                             kTitleColour, 0);
}

void TDru_billboard::Paint(const TPaintContext& ctx) {
  using namespace billboard;
  if (!Visible || closing_) return;
  Draw(ctx);
  SelectedEntry = -1;
  for (int32_t i = 0; i < ShownCount; ++i) {
    const TRect r = EntryRect(i);
    const bool hovered = ctx.MouseIn(r.Left, r.Top, r.Width(), r.Height());
    if (hovered) SelectedEntry = TopEntry + i;
    if (!ChineseText) continue;
    const std::string& name = Entries[static_cast<size_t>(TopEntry + i)];
    if (hovered)
      ChineseText->DrawText(r.Left, r.Top, 0, ctx.Target, name, kLineHeight, kEntryWidth, kHoverBack, kHoverColour,
                            kOutlined);
    else
      ChineseText->DrawText(r.Left, r.Top, 1, ctx.Target, name, kLineHeight, kEntryWidth, 0, kEntryColour,
                            kOutlined);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TDru_billboard::MouseDown(uint8_t /*button*/, uint8_t /*shift*/, int32_t x, int32_t y) {
  if (closing_) return;
  const int32_t i = EntryAt(x, y);
  if (i < 0) return;
  const int32_t code = BoardCode(Kind, TopEntry + i);
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  if (MsgSender) MsgSender->SendBoardRequest(code);
  Close();
}

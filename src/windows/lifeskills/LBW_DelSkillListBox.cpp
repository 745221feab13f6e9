#include "windows/lifeskills/LBW_DelSkillListBox.h"

#include <utility>

#include "media/Blit16.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"
#include "windows/lifeskills/LBW_DelSKillForm.h"

namespace del_skill_list_box {

using B = LBW_DelSkillListBox;

constexpr int32_t kRowsTop = 10;
constexpr int32_t kBandLeft = 20, kBandRight = 300;
constexpr int32_t kTickLeft = 2, kTextLeft = 30;
constexpr int32_t kUntickedWidth = 11, kTickedWidth = 12, kTickHeight = 12;
constexpr uint16_t kTextColour = 0xFFFF, kHoverColour = 2016, kHoverBack = 0xF800;

struct TFontMode {
  int32_t ByteWidth;
  int32_t LineHeight;
};
constexpr TFontMode kFontModes[] = {{8, 15}, {10, 19}, {12, 24}};

}  // namespace del_skill_list_box

LBW_DelSkillListBox::LBW_DelSkillListBox(Tqo_GrBasic* parent, std::function<void(int32_t line)> onSelect,
                                         LBW_DelSKillForm* owner)
    : Tqo_GrBasic(parent), OnSelect(std::move(onSelect)), Owner(owner) {
  TickPicture = UiPicture("Skl007");
}

void LBW_DelSkillListBox::SetFontMode(int32_t mode) {
  if (mode >= 0 && mode <= 2) FontMode = mode;
}

int32_t LBW_DelSkillListBox::LineHeight() const { return del_skill_list_box::kFontModes[FontMode].LineHeight; }
int32_t LBW_DelSkillListBox::ByteWidth() const { return del_skill_list_box::kFontModes[FontMode].ByteWidth; }

void LBW_DelSkillListBox::Clear() {
  Lines.clear();
  Flags.fill(TLineFlag{});
  Anchor = -1;
  FirstShown = 0;
  LineCount = 0;
}

void LBW_DelSkillListBox::AddLine(const std::string& text) {
  Lines.push_back(text);
  LineCount = static_cast<int32_t>(Lines.size());
}

LBW_DelSkillListBox::TLineFlag* LBW_DelSkillListBox::FlagOf(int32_t line) {
  return line >= 0 && line < kFlagCount ? &Flags[static_cast<size_t>(line)] : nullptr;
}

const LBW_DelSkillListBox::TLineFlag* LBW_DelSkillListBox::FlagOf(int32_t line) const {
  return line >= 0 && line < kFlagCount ? &Flags[static_cast<size_t>(line)] : nullptr;
}

bool LBW_DelSkillListBox::IsSelected(int32_t line) const {
  const TLineFlag* flag = FlagOf(line);
  return flag && flag->Selected;
}

int32_t LBW_DelSkillListBox::RowAt(int32_t x, int32_t y) const {
  using namespace del_skill_list_box;
  const TPoint at = ScreenPos();
  if (x < at.X + kBandLeft || x > at.X + kBandRight) return -1;
  const int32_t offset = y - (at.Y + kRowsTop);
  if (offset < 0) return -1;
  const int32_t row = offset / LineHeight();
  return row < kPageLines ? row : -1;
}

void LBW_DelSkillListBox::Draw(const TPaintContext&) {}

void LBW_DelSkillListBox::Paint(const TPaintContext& ctx) {
  using namespace del_skill_list_box;
  if (!Visible) return;
  const TPoint at = ScreenPos();
  FillRect16(ctx.Target, TRect{at.X, at.Y, at.X + Width, at.Y + Height}, kBackColour);
  const int32_t hovered = RowAt(ctx.MouseX, ctx.MouseY);
  for (int32_t row = 0; row < kPageLines; ++row) {
    const int64_t line = static_cast<int64_t>(FirstShown) + row;
    if (line < 0 || line >= static_cast<int64_t>(Lines.size())) break;
    const int32_t y = at.Y + kRowsTop + row * LineHeight();
    if (CachePicDB) {
      const bool ticked = IsSelected(static_cast<int32_t>(line));
      const TRect part = ticked ? TRect{kUntickedWidth, 0, kUntickedWidth + kTickedWidth, kTickHeight}
                                : TRect{0, 0, kUntickedWidth, kTickHeight};
      CachePicDB->DrawPictureRect(TickPicture, ctx.Target, at.X + kTickLeft, y, part, 1);
    }
    if (!ChineseText) continue;
    const bool over = row == hovered;
    ChineseText->DrawText(at.X + kTextLeft, y, over ? 0 : 1, ctx.Target, Lines[static_cast<size_t>(line)], LineHeight(),
                          Width, over ? kHoverBack : 0, over ? kHoverColour : kTextColour, 0);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void LBW_DelSkillListBox::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_GrBasic::MouseDown(button, shift, x, y);
  if (button != platform::mbLeft) return;
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  const int64_t line = static_cast<int64_t>(FirstShown) + row;
  if (line < 0 || line >= LineCount) return;
  TLineFlag* flag = FlagOf(static_cast<int32_t>(line));
  // Lines beyond the flags show but cannot be ticked.
  if (!flag) return;
  Anchor = static_cast<int32_t>(line);
  flag->Selected = true;
  if (Owner) Owner->LinePicked(Anchor);
  if (OnSelect) OnSelect(Anchor);
}

void LBW_DelSkillListBox::RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_GrBasic::RightMouseDown(button, shift, x, y);
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  const int64_t line = static_cast<int64_t>(FirstShown) + row;
  if (line < 0 || line >= LineCount) return;
  if (TLineFlag* flag = FlagOf(static_cast<int32_t>(line))) flag->Selected = false;
}

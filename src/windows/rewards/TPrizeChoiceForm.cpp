#include "windows/rewards/TPrizeChoiceForm.h"

#include <algorithm>

#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

namespace prize_choice {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace prize_choice

TPrizeChoiceForm::TPrizeChoiceForm(std::vector<TGroupLayout> groups) {
  using F = TPrizeChoiceForm;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorderWidth);
  BackgroundPicture = UiPicture("ash005");
  TrackPicture = UiPicture("scr004");
  std::vector<TChildDecl> table;
  table.push_back({.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {565, 5, 16, 16},
                   .Slot = ChildSlot<&F::CloseBox>, .Event = Call<&F::Close>});
  table.push_back({.Kind = TChildKind::Button, .Picture = {"log011s", "log011"}, .Bounds = {506, 24, 48, 20},
                   .Slot = ChildSlot<&F::OkButton>, .Event = Call<&F::Submit>});
  for (size_t g = 0; g < groups.size(); ++g) {
    const TGroupLayout& l = groups[g];
    const int32_t tag = static_cast<int32_t>(g);
    table.push_back({.Kind = TChildKind::Button, .Picture = {"scr007"}, .Bounds = {l.ArrowX, l.UpY, kArrowSize, kArrowSize},
                     .Tag = tag, .Event = Call<&F::ScrollUp>});
    table.push_back({.Kind = TChildKind::Button, .Picture = {"scr008"},
                     .Bounds = {l.ArrowX, l.DownY, kArrowSize, kArrowSize}, .Tag = tag, .Event = Call<&F::ScrollDown>});
    table.push_back({.Kind = TChildKind::ScrollThumb, .Picture = {"scr005"},
                     .Bounds = {l.ArrowX + 1, l.ThumbMin, kThumbSize, kThumbSize}, .Tag = tag,
                     .Event = Call<&F::ThumbMoved>, .ThumbMin = l.ThumbMin, .ThumbMax = l.ThumbMax, .Vertical = true});
  }
  const size_t first = Children.size();
  BuildChildren(this, table.data(), table.size());
  if (CloseBox) CloseBox->HidesOwner = false;
  for (size_t g = 0; g < groups.size(); ++g) {
    TGroup group;
    group.Layout = std::move(groups[g]);
    group.Chosen.assign(group.Layout.Ids.size(), 0);
    const size_t at = first + 2 + 3 * g;
    if (at + 2 < Children.size()) {
      group.Up = dynamic_cast<Tqo_Button*>(Children[at]);
      group.Down = dynamic_cast<Tqo_Button*>(Children[at + 1]);
      group.Thumb = dynamic_cast<Tqo_ScrollButton*>(Children[at + 2]);
    }
    Groups.push_back(std::move(group));
  }
}

void TPrizeChoiceForm::ShowGroups() {
  for (size_t g = 0; g < Groups.size(); ++g) {
    TGroup& group = Groups[g];
    group.Names.clear();
    for (uint16_t id : group.Layout.Ids) group.Names.push_back(NameOf(static_cast<int32_t>(g), id));
    group.Count = static_cast<int32_t>(group.Names.size());
    group.VisibleRows = std::min(group.Count, group.Layout.Page);
    group.TopRow = std::clamp(group.TopRow, 0, std::max(0, group.Count - group.Layout.Page));
    PlaceThumb(static_cast<int32_t>(g));
  }
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TPrizeChoiceForm::WithdrawGroups() {
  for (TGroup& group : Groups) {
    group.Names.clear();
    group.Count = 0;
    group.VisibleRows = 0;
  }
  WithdrawWindow(this);
}

void TPrizeChoiceForm::ScrollUp(int32_t group) {
  if (group < 0 || group >= static_cast<int32_t>(Groups.size())) return;
  TGroup& g = Groups[static_cast<size_t>(group)];
  if (g.TopRow >= 1) --g.TopRow;
  PlaceThumb(group);
}

void TPrizeChoiceForm::ScrollDown(int32_t group) {
  if (group < 0 || group >= static_cast<int32_t>(Groups.size())) return;
  TGroup& g = Groups[static_cast<size_t>(group)];
  if (g.TopRow < g.Count - g.Layout.Page) ++g.TopRow;
  PlaceThumb(group);
}

void TPrizeChoiceForm::PlaceThumb(int32_t group) {
  if (group < 0 || group >= static_cast<int32_t>(Groups.size())) return;
  TGroup& g = Groups[static_cast<size_t>(group)];
  if (!g.Thumb) return;
  const int32_t min = g.Layout.ThumbMin, max = g.Layout.ThumbMax, span = g.Count - g.Layout.Page;
  g.Thumb->SetPosition(span <= 0 ? min : min + (max - min) * g.TopRow / span);
}

void TPrizeChoiceForm::ThumbMoved(int32_t group) {
  if (group < 0 || group >= static_cast<int32_t>(Groups.size())) return;
  TGroup& g = Groups[static_cast<size_t>(group)];
  const int32_t span = g.Count - g.Layout.Page, range = g.Layout.ThumbMax - g.Layout.ThumbMin;
  if (!g.Thumb || span <= 0 || range <= 0) return;
  g.TopRow = std::clamp((g.Thumb->Position() - g.Layout.ThumbMin) * span / range, 0, span);
}

int32_t TPrizeChoiceForm::ChosenCount(int32_t group) const {
  if (group < 0 || group >= static_cast<int32_t>(Groups.size())) return 0;
  const TGroup& g = Groups[static_cast<size_t>(group)];
  return static_cast<int32_t>(std::count(g.Chosen.begin(), g.Chosen.end(), 1));
}

int32_t TPrizeChoiceForm::ChosenTotal() const {
  int32_t total = 0;
  for (size_t g = 0; g < Groups.size(); ++g) total += ChosenCount(static_cast<int32_t>(g));
  return total;
}

bool TPrizeChoiceForm::RowAt(int32_t x, int32_t y, int32_t& group, int32_t& entry) const {
  for (size_t g = 0; g < Groups.size(); ++g) {
    const TGroup& grp = Groups[g];
    if (x < Left + grp.Layout.RowLeft || x > Left + grp.Layout.RowRight) continue;
    for (int32_t r = 0; r < grp.VisibleRows; ++r) {
      const int32_t top = Top + grp.Layout.FirstRowTop + kRowPitch * r;
      if (y < top || y > top + kRowHeight) continue;
      const int32_t index = grp.TopRow + r;
      if (index < 0 || index >= grp.Count || index >= static_cast<int32_t>(grp.Chosen.size())) continue;
      group = static_cast<int32_t>(g);
      entry = index;
      return true;
    }
  }
  return false;
}

void TPrizeChoiceForm::Toggle(int32_t group, int32_t entry) {
  if (group < 0 || group >= static_cast<int32_t>(Groups.size())) return;
  TGroup& g = Groups[static_cast<size_t>(group)];
  if (entry < 0 || entry >= static_cast<int32_t>(g.Chosen.size())) return;
  uint8_t& chosen = g.Chosen[static_cast<size_t>(entry)];
  if (chosen == 1) {
    chosen = 0;
    return;
  }
  if (ChosenCount(group) >= g.Layout.Limit) return Notice(g.Layout.Refusal);
  chosen = 1;
}

void TPrizeChoiceForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  int32_t group = 0, entry = 0;
  if (RowAt(x, y, group, entry)) Toggle(group, entry);
}

void TPrizeChoiceForm::DrawBackground(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPictureRect(BackgroundPicture, ctx.Target, Left, Top, TRect{0, 0, Width - 200, Height}, 1);
  CachePicDB->DrawPictureRect(BackgroundPicture, ctx.Target, Left + 400, Top, TRect{300, 0, 550, Height}, 1);
}

void TPrizeChoiceForm::DrawTrack(const TPaintContext& ctx, int32_t x, int32_t y, int32_t rows) {
  if (!CachePicDB) return;
  if (rows <= 0) return CachePicDB->DrawPicture(TrackPicture, ctx.Target, x, y, 1);
  CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, x, y, TRect{0, 0, Width, rows}, 1);
}

std::string TPrizeChoiceForm::GroupTitle(const std::string& head, int32_t count, int32_t limit) {
  // The character for "choose" is kept as its two raw bytes.
  return head + std::to_string(count) + "\xBF\xEF" + std::to_string(limit) + ")";
}

void TPrizeChoiceForm::DrawTitles(const TPaintContext& ctx, const std::string& title, const std::vector<TTitle>& groups) {
  if (ChineseText) {
    ChineseText->DrawTextLarge(Left + 230, Top + 12, 1, ctx.Target, title, 24, 4096, 0, 0xFC00, 0);
    for (const TTitle& t : groups) ChineseText->DrawText(t.X, t.Y, 1, ctx.Target, t.Text, 16, 4096, 0, 31, 0);
  }
  if (MenuHandler) MenuHandler->SetModal(true, this);
}

void TPrizeChoiceForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  for (size_t g = 0; g < Groups.size() && ChineseText; ++g) {
    const TGroup& grp = Groups[g];
    for (int32_t r = 0; r < grp.VisibleRows; ++r) {
      const int32_t index = grp.TopRow + r;
      if (index < 0 || index >= static_cast<int32_t>(grp.Names.size())) break;
      const int32_t x = Left + grp.Layout.RowLeft, y = Top + grp.Layout.FirstRowTop + kRowPitch * r;
      const bool hovered = ctx.MouseX >= x && ctx.MouseX <= Left + grp.Layout.RowRight && ctx.MouseY >= y &&
                           ctx.MouseY <= y + kRowHeight;
      uint16_t text = 0x0841, back = 0x0000;
      if (hovered) {
        text = 0xF800;
        back = 0xFFE0;
      } else if (grp.Chosen[static_cast<size_t>(index)] == 1) {
        text = 0x001F;
        back = 0x07E0;
      }
      ChineseText->DrawText(x, y, 1, ctx.Target, prize_choice::Trimmed(grp.Names[static_cast<size_t>(index)]), 16,
                            kRowWidth, text, back, 0);  // the pair: outline, then text
    }
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

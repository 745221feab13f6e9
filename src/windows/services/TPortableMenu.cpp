#include "windows/services/TPortableMenu.h"

#include <utility>

#include "media/Tqo_CachePicDB.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

namespace portable_menu {

constexpr int32_t kEntryFont = 1;  // the small font, 16 pixels high
constexpr int32_t kTitleFont = 2;
constexpr int32_t kEntryBoxHeight = 13;

}  // namespace portable_menu

TPortableMenu::TPortableMenu(std::string title, std::vector<std::string> entries)
    : Title(std::move(title)), Entries(std::move(entries)) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  PictureId = LayoutPicture({"alf001"});
}

void TPortableMenu::Show() {
  if (!MenuHandler) {
    SetVisible(true);
    return;
  }
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

int32_t TPortableMenu::EntryAt(int32_t x, int32_t y) const {
  int32_t chosen = -1;
  for (size_t i = 0; i < Entries.size(); ++i) {
    const int64_t top = kEntryTop + kEntryStep * static_cast<int64_t>(i);
    const int64_t right = 70 + 10 * static_cast<int64_t>(Entries[i].size());
    if (x >= kEntryLeft && x <= right && y >= top && y <= top + portable_menu::kEntryBoxHeight)
      chosen = static_cast<int32_t>(i);
  }
  return chosen;
}

void TPortableMenu::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void TPortableMenu::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawWidgetText(ctx.Target, portable_menu::kTitleFont, Left + kTitleLeft, Top + kTitleTop, Title, kTitleColour, 0,
                 true, kTitleWidth);
  const int32_t hovered =
      ctx.MouseIn(Left, Top, Width, Height) ? EntryAt(ctx.MouseX - Left, ctx.MouseY - Top) : -1;
  for (size_t i = 0; i < Entries.size(); ++i) {
    const int32_t width = 10 * static_cast<int32_t>(Entries[i].size());
    DrawWidgetText(ctx.Target, portable_menu::kEntryFont, Left + kEntryLeft,
                   Top + kEntryTop + kEntryStep * static_cast<int32_t>(i), Entries[i],
                   static_cast<int32_t>(i) == hovered ? kHoverColour : kEntryColour, 0, true, width);
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
}

void TPortableMenu::MouseDown(uint8_t /*button*/, uint8_t /*shift*/, int32_t x, int32_t y) {
  const TPoint at = ScreenPos();
  const int32_t entry = EntryAt(x - at.X, y - at.Y);
  if (entry < 0) return;
  if (RunEntry(entry)) Close();
}

#include "windows/dialogs/TDrawnText.h"

#include "media/Tqo_Chinese.h"

void DrawTexts(const platform::Surface16& target, const std::vector<TDrawnText>& texts) {
  if (!ChineseText) return;
  for (const TDrawnText& t : texts) {
    // A second colour fills the character cells: that draw is not keyed.
    // An outlined text rings its glyphs with it instead.
    const uint8_t keyed = t.Back == 0 || t.Outlined ? 1 : 0;
    const int style = t.Outlined ? 1 : 0;
    if (t.Large)
      ChineseText->DrawTextLarge(t.X, t.Y, keyed, target, t.Text, t.LineHeight, t.Width, t.Back, t.Colour, style);
    else
      ChineseText->DrawText(t.X, t.Y, keyed, target, t.Text, t.LineHeight, t.Width, t.Back, t.Colour, style);
  }
}

const TDrawnText* FindDrawnText(const std::vector<TDrawnText>& texts, const std::string& text) {
  for (const TDrawnText& t : texts)
    if (t.Text == text) return &t;
  return nullptr;
}

#pragma once
// The greeting card window: using a card item (37125) shows one of six New
// Year cards, chosen at random when the window is made; a click anywhere on
// the card closes it. One global instance, nil while no card is shown; the
// item use makes it, calls Show, then uses the card item of bag 3 (and
// makes none while one is shown or during a battle, "战斗中不能使用").
//
// Layout: "Beatify" 376 x 251 at screen (250, 140); line i (1..7) of the
// card at (55, 18 + 22 i), an empty line drawing nothing; the signature
// "Ombrevale敬贺" at (230, 200), wrapped at 200 px. The small font, 20 px a
// line, colour 0xFFF2, the lines wrapped at 400 px.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class TRov_ReadBeatifyCard : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 250, kTop = 140, kWidth = 376, kHeight = 251;
  static constexpr int32_t kCards = 6, kLines = 7;
  static constexpr int32_t kLineX = 55, kFirstLineY = 18, kLineStep = 22, kLineWrap = 400, kLineHeight = 20;
  static constexpr int32_t kSignatureX = 230, kSignatureY = 200, kSignatureWrap = 200;
  static constexpr uint16_t kTextColour = 0xFFF2;

  // One line the card draws: its place in the window and its text.
  struct TCardLine {
    int32_t Y = 0;
    std::string Text;
  };

  // The window's bounds, its background and a card 1..6 drawn at random.
  TRov_ReadBeatifyCard();

  // Focuses the window and makes it modal.
  void Show();
  // Releases the modal state, leaves the window manager and is freed after
  // the running handler (the global is cleared at once).
  void Close();

  // Line 1..7 of card 1..6 (empty for an empty line or another number).
  static std::string CardLine(int32_t card, int32_t line);
  // The lines the chosen card draws, top to bottom (the empty ones left
  // out).
  std::vector<TCardLine> ShownLines() const;

  // Any press closes the card.
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t Card = 1;
  int32_t BackgroundPicture = -1;
};

extern TRov_ReadBeatifyCard* ReadBeatifyCard;

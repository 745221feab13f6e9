#pragma once
// The news board: the server's important news runs from right to left
// across 29 cells above the small message log, one text behind the other,
// and the last news runs again whenever the queue has run out, so the
// board always shows the current news. It is one of the game windows
// (made with them, shown), a window the player can drag.
//
// AddNews queues a text behind the queued ones with the ticker's lead rule
// (core/TextTicker.h: at least six blanks behind the text still running,
// never entering inside the visible cells). Each frame the board is drawn
// it steps the first text (a single-byte character after 250 ms, a
// double-byte one after 500 ms, so both move 16 pixels in 500 ms) and
// draws the visible pieces at x = Left + 10 + the piece's cell x 8; the
// line stands 22 pixels above the small log's top while the bar's small
// log is at its first cycle step, at y 578 at the second, and is not drawn
// at any other step or while the interface is hidden.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "ui/Tmek_FloatForm.h"

// A queued news text: the blanks in front of it and its colour index.
struct TNewsLine {
  std::string Text;
  uint8_t Lead = 0;
  uint8_t Colour = 0;
};

class Tmek_ImportantMes : public Tmek_FloatForm {
 public:
  static constexpr int32_t kLeft = 549, kTop = 570, kWidth = 270, kHeight = 34;
  static constexpr int32_t kCells = (kWidth - 32) / 8;  // 29
  static constexpr uint32_t kStepTime = 250;

  explicit Tmek_ImportantMes(int32_t kind = 0);

  void AddNews(std::string_view text, uint8_t colour);
  // The frame's step and, with a target, the drawing of the running line.
  void Scroll(const TPaintContext* ctx);
  // The y the line is drawn at for the bar's small-log step, -1 when it is
  // not drawn.
  static int32_t LineTop();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t Kind = 0;
  std::deque<TNewsLine> Lines;
  int32_t Position = 0;
  uint32_t LastStep = 0;
  uint32_t StepTime = kStepTime;
  int32_t VisibleBytes = kCells;
  int32_t FontSize = 15;
  int32_t TextX = 84, TextY = 10;
  // The last news text: queued again whenever the queue runs out.
  std::string StandingText;
  uint8_t Enabled = 1;
};

extern Tmek_ImportantMes* mek_ImportantMes;

// Sets the important-news hooks (scene/ImportantNewsHooks.h) to show and
// hide this window while it exists, until the stage ends.
void InstallImportantNewsHooks();

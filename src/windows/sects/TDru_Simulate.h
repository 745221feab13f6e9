#pragma once
// The master, disciple and sect rules guide: a small book of pages read
// from "dat\Simulate.dat" of the data folder. Each page has a text and up
// to five numbered choices; a choice turns to another page (target n of 2
// or more: page n), does nothing (target 1) or is a final answer (target
// 0). A final answer closes the guide and shows its text in the message
// window (windows/sects/TDru_MessageForm.h), whose OK runs the command the
// player chose before the guide (Tqo_CommandForm::ShowMentorOptions).
//
// The file: a signed 32-bit page count, then 1799-byte pages (ReadPages).
// Each page: a skipped byte, the page text (a 256-byte short string), the
// five choice texts (256 bytes each, from offset 257), the five targets
// (bytes at 1537..1541), a skipped byte, the example text (a short string
// at 1543) of four sections separated by "@".
//
// The window lies at (200, 30), 500 x 479, without a close box; modal from
// Show until a final answer closes it. Layout in lines of 54 bytes (the
// 450-pixel text width at 8 pixels a byte): the first choice's top is 50 +
// 20 x the page text's lines; each present choice takes 20 x its lines.
// Buttons (88 x 24 faces of "myteam06"): back "回上页" at (200, 430),
// example "举例" at (295, 430), probationer "见习生" at (390, 430); while
// the pointer is on the probationer button the probationer note is drawn.
//
// Mouse-down, in order: a present choice (its area x 17..450 from its top,
// 20 x its lines high) turns the page, remembers a final answer or does
// nothing; the back button drops the last page of the history (the first
// page stays); the example button lays out the page's example into the
// pop-up (windows/sects/TDru_SimulatePop.h) and opens it; a final answer of this
// press then closes the guide and opens the message window with its text.
//
// One guide at a time, in Dru_Simulate; the pop-up lives and dies with it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Tqo_Form.h"

class TDru_SimulatePop;

class TDru_Simulate : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 200, kTop = 30, kWidth = 500, kHeight = 479;
  static constexpr size_t kPageBytes = 1799;
  static constexpr int32_t kChoices = 5;
  static constexpr int32_t kExampleSections = 4;
  static constexpr size_t kLineBytes = 54;
  static constexpr int32_t kLineHeight = 20;
  static constexpr int32_t kTextWidth = 450;
  static constexpr int32_t kFirstChoiceTop = 50;
  static constexpr int32_t kChoiceLeft = 17, kChoiceRight = 450;
  static constexpr int32_t kButtonTop = 430, kButtonWidth = 88, kButtonHeight = 24;
  static constexpr int32_t kBackLeft = 200, kExampleLeft = 295, kProbationerLeft = 390;
  // The button under a window point.
  enum TGuideButton : int32_t { kNoButton = 0, kBackButton, kExampleButton, kProbationerButton };

  struct TGuidePage {
    std::string Text;
    std::array<std::string, kChoices> Choices;
    std::array<uint8_t, kChoices> Targets{};
    std::string Example;
  };

  explicit TDru_Simulate(uint8_t mode = 1);
  ~TDru_Simulate() override;

  // The pages of a guide file's bytes: the count is checked against the
  // bytes before anything is sized; a count beyond the whole pages present,
  // or a negative one, takes the whole pages present. Texts whose length
  // byte runs past their field are held to it.
  static std::vector<TGuidePage> ReadPages(std::string_view data);
  // The number of lines of `lineBytes` bytes a text takes, the last line
  // counted even when partly filled (0 for an empty text).
  static int32_t LineCount(size_t textBytes, size_t lineBytes);
  // The guide file's pages (none without the file; a file that cannot be
  // read is logged).
  void LoadPages();
  // The current page's choices: presence, tops and line counts.
  void LayoutPage();
  // The current page's example into the four sections and their tops.
  void LayoutExample();
  // Loads the pages; with none (the file missing or empty) the guide would
  // hold the player in a modal window it cannot leave, so it is logged and
  // closed instead and false returned. Otherwise the page laid out, the
  // guide focused and modal.
  bool Show();
  // The pop-up out and freed, the modal state cleared, the guide out of the
  // window manager and freed (after a running handler), the global cleared.
  void CloseWindow();

  // The 1-based choice whose area holds the window point; 0 for none.
  int32_t ChoiceAt(int32_t x, int32_t y) const;
  static TGuideButton ButtonAt(int32_t x, int32_t y);
  // One press at a window point (MouseDown's work).
  void Press(int32_t x, int32_t y);
  // Turns to page n (1-based): appended to the history, laid out; nothing
  // for a page beyond the count.
  void TurnTo(int32_t page);
  void GoBack();

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override { PaintWindow(ctx); }

  uint8_t Mode = 1;
  std::vector<TGuidePage> Pages;
  int32_t CurrentPage = 0;           // 0-based
  std::vector<int32_t> History{0};   // page indexes, the first page first
  std::array<bool, kChoices> ChoicePresent{};
  std::array<int32_t, kChoices> ChoiceTops{};
  std::array<int32_t, kChoices> ChoiceLines{};
  std::array<int32_t, kExampleSections> ExampleTops{};
  std::array<std::string, kExampleSections> ExampleTexts;
  std::string FinalAnswer;
  TDru_SimulatePop* Pop = nullptr;
  int32_t FramePicture = -1, ButtonPicture = -1;
};

extern TDru_Simulate* Dru_Simulate;

// The guide made anew (mode 1), registered and shown; false (nothing left
// open) when it has no page.
bool OpenGuide();

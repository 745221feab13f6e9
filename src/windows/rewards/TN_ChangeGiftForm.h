#pragma once
// The lottery letter exchange window: the player's 22 letters with their
// counts and the balls moved into each letter's allocation, seven rows a
// page over four pages (the last holds only "千"), and the nineteen prizes
// drawn on the right. A click on a prize whose rule the allocations meet
// asks for confirmation and sends the exchange [A2 02 kind entries]; the
// tool-set prize (3) first asks which golden tool through the suggestion
// dialog. The counts come from the server (Fill); the window is one global
// instance, created hidden by the first counts or card message and hidden,
// not freed, by its close box.
//
// Window at (200, 50), 450 x 468, "lottery1" keyed. Rows: letter label at
// (65, 87 + 37 m), count at (155, ..), allocation at (245, ..), plus
// "lottery2" at (296, 83 + 37 m) and minus "lottery3" at (296, 96 + 37 m),
// m the row's place on its page. Prize rows at (305, 53 + 20 p), 150 x 20.
//
// The exchange's entries are built on a copy of the allocations: the
// allocations are lowered only when the request is queued, so an exchange
// that cannot be completed (or whose rule no longer holds when the
// confirmation comes back, a counts message having arrived meanwhile)
// sends nothing and loses nothing.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/TN_Image.h"
#include "ui/Tqo_Form.h"

class Tqo_AddButton;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Label;
class TN_Label;
struct TDrawnText;

class TN_ChangeGiftForm : public Tqo_Form {
 public:
  static constexpr int32_t kLetters = 22;
  static constexpr int32_t kMainLetters = 14;
  static constexpr int32_t kPrizes = 19;
  static constexpr int32_t kRowsPerPage = 7;
  static constexpr int32_t kPages = 4;
  static constexpr int32_t kKingCard = 18;
  // Tags of the golden tools' confirmations: kToolTag + tool (0..5).
  static constexpr int32_t kToolTag = 100;
  static constexpr int32_t kLeft = 200, kTop = 50, kWidth = 450, kHeight = 468;
  static constexpr int32_t kPrizeX = 305, kPrizeY = 53, kPrizeWidth = 150, kPrizeHeight = 20;

  using TAllocation = std::array<int32_t, kLetters>;
  // One exchange request: its kind byte and its (letter number, balls).
  struct TExchange {
    uint8_t Kind = 0;
    std::vector<std::pair<uint8_t, uint16_t>> Entries;
    // The request's payload after [A2 02].
    std::string Payload() const;
  };

  TN_ChangeGiftForm();

  // Counts and allocations to 0, then each whole 3-byte entry (letter
  // number, 16-bit count) with a number 1..22 sets that letter's count.
  void Fill(const std::string& entries);
  // A stored card of row 0..21: count + 1 and its notice.
  void AddCard(int32_t row);
  // The king card's letter was taken from row 0..21: count - 1, never
  // below 0.
  void UseCard(int32_t row);
  void Show();
  void Hide();
  void PlusClick(int32_t row);
  void MinusClick(int32_t row);
  void ResetClick();
  void ShowPage(int32_t page);
  void PrevPageClick();
  void NextPageClick();
  // Whether the allocations meet the prize's rule (0..18).
  bool PrizeAvailable(int32_t prize) const;
  static bool PrizeAvailable(int32_t prize, const TAllocation& allocation);
  // The prize (0..18) whose row holds the screen point; -1 for none.
  int32_t PrizeAt(int32_t x, int32_t y) const;
  // A click on prize `prize`: the notice when it is not available, else
  // the confirmation (prize 3: the golden tool list).
  void PrizeClick(int32_t prize);
  void ToolChosen(bool ok, const std::string& text);
  void ExchangeAnswer(bool yes, int32_t tag);
  // The request of a confirmation's tag built on `allocation` (lowered by
  // the entries); false when the entries cannot be completed or the tag
  // names no exchange.
  static bool BuildExchange(int32_t tag, TAllocation& allocation, TExchange& out);
  // The prize whose rule a confirmation's tag is tested against; -1 none.
  static int32_t PrizeOfTag(int32_t tag);

  // The page number Draw writes.
  TDrawnText PageNumberText() const;
  // What Paint writes over the children with the mouse at (x, y): the reset
  // button's hint when it is hovered, the 19 prize names, then the hovered
  // prize again in its highlight with its rule text by the mouse.
  std::vector<TDrawnText> FrameTexts(int32_t mouseX, int32_t mouseY, bool resetHovered) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  TAllocation Count{};
  TAllocation Allocation{};
  int32_t Page = 0;
  std::array<TN_Label*, kLetters> LetterLabels{};
  std::array<Tqo_Label*, kLetters> CountLabels{};
  std::array<Tqo_Label*, kLetters> AllocationLabels{};
  std::array<Tqo_AddButton*, kLetters> PlusButtons{};
  std::array<Tqo_AddButton*, kLetters> MinusButtons{};
  std::array<TN_Str, kPrizes> PrizeRows{};
  Tqo_Label* KindHeading = nullptr;
  Tqo_Label* CountHeading = nullptr;
  Tqo_Label* AllocationHeading = nullptr;
  Tqo_Button* ResetButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* PrevPageButton = nullptr;
  Tqo_Button* NextPageButton = nullptr;
  int32_t FramePicture = -1;

 private:
  void ShowRow(int32_t row);
  void OpenToolList();
};

extern TN_ChangeGiftForm* ChangeGiftForm;

// Creates the exchange window when absent (registered, hidden); the window.
TN_ChangeGiftForm& OpenChangeGiftForm();

#pragma once
// The multi-purpose bonus dialog: one small modal window opened in one of
// seven modes. 1 the introducer menu (and, hidden, the owner of the
// introducer inputs), 2 the bonus-point exchange, 3 an event check-in code
// and pass phrase, 4 the item action menu of a double-clicked inventory
// item (shortcut bar, discard, recycle, count), 5-7 the prize choices of
// the items 58006, 58116 and 58136. Each row click becomes a request,
// mostly after a yes/no question.
//
// One global instance (Dru_Bonus, nil while closed); every opener does
// nothing while it exists. A dialog clears the global only while the global
// is itself, so mode 1's row 2 leaves its new mode-2 dialog in place.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_CloseButton;
class Tqo_Role;
struct TDropEntry;
struct TRecycleRecord;

class TDru_Bonus : public Tqo_Form {
 public:
  static constexpr int32_t kMaxDiscard = 50;
  static constexpr uint16_t kBeltBag = 40943;

  TDru_Bonus();

  // Stores the mode and lays the dialog out (mode 3: the payload's first 10
  // bytes are the code, the next 20 the phrase; mode 4: the item's name,
  // "#@#" and "(1..count)"), focuses it and makes it modal.
  void Open(int32_t mode, const std::string& payload = std::string());
  // Leaves the modal state and the window manager; the dialog is freed at
  // the end of the frame and the global cleared when it is this dialog.
  void Close();
  // The action of the row last clicked (Row, 1-based).
  void RunRow();

  // The introducer inputs' and the questions' answers.
  void IntroducerAccountEntered(bool ok, const std::string& text);
  void IntroducerNameEntered(bool ok, const std::string& text);
  void RecommendAnswered(bool ok, const std::string& name);
  void GiveUpAnswered(bool ok);
  void ExchangeAnswered(bool ok);
  void PrizeChoiceAnswered(bool ok);
  static bool IsAllDigits(const std::string& text);
  // The introducer inputs themselves (the dialog hidden in mode 1).
  void AskIntroducerAccount();
  void AskIntroducerName();

  // --- Mode 4, the item action menu (TDru_Bonus_ItemMenu.cpp) ---------------
  void CountEntered(bool ok, int32_t number);
  // The first n entries of the selected item's bag that a discard takes,
  // each with its own drop position; then [0D] + the entries (nothing when
  // none matches).
  void SendDiscard(int32_t n);
  // The recycle question's answer: it reads the inventory's selection (the
  // menu is gone by then).
  static void RecycleAnswered(bool ok);
  // The recycle groups of at most n entries; the entries leave the bags.
  static std::vector<TRecycleRecord> BuildRecycleList(Tqo_Role& role, uint16_t item, uint16_t extra, uint8_t key,
                                                      uint8_t bag, int32_t n);
  // The discard entries of at most n entries (positions drawn per entry
  // around own X and Y); the bags are left as they are.
  static std::vector<TDropEntry> DiscardEntries(const Tqo_Role& role, uint16_t item, uint16_t extra, uint8_t key,
                                                uint8_t bag, int32_t n, int32_t ownX, int32_t ownY);
  // Whether the item id lies in the activatable ranges (the held number is 1).
  static bool InSingleRanges(uint16_t item);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // The 1-based row under the screen point; 0 when none.
  int32_t RowAt(int32_t x, int32_t y) const;

  uint8_t Mode = 1;
  int32_t Row = 0;
  std::vector<std::string> Rows;
  std::string Code, Phrase;
  // Mode 4.
  std::string ItemName, ShortcutPrompt, DiscardPrompt, RecyclePrompt, CountText;
  bool Discarding = false;  // the number asked is the discard's (else the recycle's)
  int32_t Background = -1;
  Tqo_CloseButton* CloseBox = nullptr;

 private:
  void Layout(int32_t left, int32_t top, int32_t width, int32_t height, const char* background, int32_t closeX,
              int32_t closeY);
  void OpenItemMenu(const std::string& payload);
  void RunItemRow();
  void Hide();
  void ModalAgain();
};

extern TDru_Bonus* Dru_Bonus;

// The openers: each does nothing while a dialog exists. The dialog is made
// into the global, registered and opened in its mode.
void OpenBonusDialog(int32_t mode, const std::string& payload = std::string());
// The introducer inputs of opcode 174 sub-codes 20 (by account) and 21 (by
// name): a hidden mode-1 dialog owns the input.
void AskIntroducer(bool byName);
// The edition's account prefix the introducer input starts with.
std::string IntroducerPrefix();

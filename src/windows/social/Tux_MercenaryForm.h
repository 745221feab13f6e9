#pragma once
// The mercenary and house-purchase window ("佣兵属性", "雇用佣兵", "领取佣兵",
// "购买房屋"): one mercenary (or one house style) at a time, with arrows to
// step through the list, in one of four modes:
//   0  the following mercenary's attributes (read from the role), with the
//      text buttons "解雇佣兵" (dismiss: [97 05] + the role's current
//      mercenary number) and "更改行动模式" (the action-mode list);
//   1  hire: the merchant's ten kinds with their prices; OK asks the price
//      question, then the name ([97 01] + kind number + name);
//   2  collect: the mercenaries left with the merchant, from the server's
//      list; OK asks, then sends [97 04] + the record's number (index + 1);
//   6  buy a house on the housing controller's selected plot: the styles of
//      the plot's group; OK checks the group and the down payment and
//      sends [9E 02] + scene + plot code + style.
// One global window (Tux_MercenaryFormWindow), made on first use and kept;
// it owns the action-mode list (windows/social/Tux_ListForm.h). Every opener sets
// the requested mode, in which the next list from the server (183/3) is
// shown. The close box and cancel hide the window; so does the end of each
// confirmed action.
//
// Layout (window coordinates): "alf001" 599 x 422 at (120, 50); close box
// "cls002" (552, 30); OK "saf001" (165, 350) and cancel "saf002" (365, 350),
// 56 x 30; arrows "map011" (30, 310) and "map012" (545, 310), 25 x 25. The
// preview figure stands at screen (550, 300) (315 or 290 for some figures)
// and steps a frame (0..6) every 150 ms of game clock; a house is the
// 170 x 113 cell of "home07" for its style at screen (450, 260).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "world/pets/MercenaryWindowHooks.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tux_ListForm;
struct TDrawnText;
struct TRect;

class Tux_MercenaryForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 120, kTop = 50, kWidth = 599, kHeight = 422;
  static constexpr int32_t kAttributesMode = 0, kHireMode = 1, kCollectMode = 2, kDismissMode = 3, kHouseMode = 6;
  static constexpr int32_t kNameBytes = 10;
  static constexpr uint32_t kAnimationMs = 150;
  static constexpr int32_t kLastFrame = 6;
  // The text buttons of mode 0 (window coordinates, inclusive).
  static constexpr int32_t kDismissLeft = 140, kDismissRight = 204;
  static constexpr int32_t kModeLeft = 340, kModeRight = 436;
  static constexpr int32_t kTextButtonTop = 350, kTextButtonBottom = 370;

  Tux_MercenaryForm();
  ~Tux_MercenaryForm() override;

  // The window, created and registered when there is none.
  static Tux_MercenaryForm& Open();
  // The record list (names cut to 10 bytes on a character boundary).
  void SetEntries(std::vector<TMercenaryEntry> entries);
  // Mode 6: first 1, last 20, the current style kept; another mode: first
  // 0, last the last record, current 0. Then the shown item is loaded, the
  // arrows updated and the window focused and made modal.
  void ShowMode(int32_t mode);
  // The action-mode list (battle, or mode 0's mode text).
  void ShowList(int32_t kind);
  bool ListShown() const;

  // The openers (the hook table's steps): mode 0 or, in battle, the list,
  // with the following mercenary; mode 1 with the hire list; requested
  // mode 2 with the window hidden until the server's list; mode 6 on the
  // selected plot's group's first style.
  void OpenAttributes(const std::vector<TMercenaryEntry>& entries, bool battle);
  void OpenHire(const std::vector<TMercenaryEntry>& offers);
  void OpenCollect();
  void OpenHousePurchase();
  // The server's list (183/3 show, 183/7 hide): in the requested mode, or
  // hidden. While the action-mode list is up (in battle) the window stays
  // as it is and only the list's highlight follows the role.
  void TakeServerList(std::vector<TMercenaryEntry> entries, bool show);

  // Left enabled unless the current index is the first, right unless it is
  // the last; in mode 6 the ends are those of the plot group's styles.
  void UpdateArrows();
  void Previous();
  void Next();
  void Confirm();
  void Cancel();
  void IgnoreClose() {}
  // Hides the window at the end of the frame.
  void Hide();

  // The answers of the questions. The collect answer sends the number of
  // the record asked about, nothing when a list that came meanwhile holds
  // another mercenary (or none) there; the dismissal sends nothing without
  // a current mercenary (1..4).
  void OnHireConfirmed(bool yes);
  void OnMercenaryName(bool ok, const std::string& name);
  void OnCollectConfirmed(bool yes);
  void OnDismissConfirmed(bool yes);

  // The shown item's fields from the record, the house style or the role.
  void LoadShown();
  // `text` in lines of `limit` bytes: a line ends with the character that
  // reaches the limit (a double-byte character is never split); a text
  // shorter than the limit is one line.
  static std::vector<std::string> LineBreak(const std::string& text, int32_t limit);
  // The source cell of "home07" for a house style.
  static TRect HouseCell(int32_t style);
  // The plot group of the housing controller's selected plot (0 none).
  static int32_t SelectedPlotGroup();
  // The y of a preview figure's feet.
  static int32_t PreviewY(int32_t figure);

  // The texts of a frame (window texts, in screen coordinates).
  std::vector<TDrawnText> FrameTexts() const;
  // The frame advances when more than 150 ms passed since its last step.
  void StepAnimation();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Mode = kAttributesMode;
  int32_t RequestedMode = kAttributesMode;
  int32_t First = 0;
  int32_t Last = 0;
  int32_t Current = 0;
  std::vector<TMercenaryEntry> Entries;
  // The shown mercenary.
  TMercenaryEntry Shown;
  // The shown house style.
  std::string HouseName;
  int32_t HouseStyle = 0;
  int32_t HouseFloors = 0;
  int32_t HouseDownPayment = 0;
  int32_t HouseTotalPrice = 0;
  int32_t HouseTax = 0;
  int32_t HouseCellLeft = 0, HouseCellTop = 0;
  int32_t Frame = 0;
  uint32_t FrameTime = 0;
  int32_t Figure = 0;
  int32_t HousePicture = -1;  // "home07"
  // What the open questions are about, taken when they are asked (a list
  // from the server may replace the records before the answer).
  std::string PendingName;
  int32_t PendingKind = 0;
  int32_t PendingIndex = 0;

  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* LeftArrow = nullptr;
  Tqo_Button* RightArrow = nullptr;
  Tux_ListForm* List = nullptr;  // owned, registered with the window manager

 private:
  void ShowModeButtons();
};

extern Tux_MercenaryForm* Tux_MercenaryFormWindow;

// Sets MercenaryWindowHooks to this window, cleared when the stage ends.
void InstallMercenaryWindowHooks();

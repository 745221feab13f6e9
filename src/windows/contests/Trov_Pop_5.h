#pragma once
// The multi-kind pop-up: one small modal window whose kind byte decides its
// title, its rows and what a row does. It carries the martial tournament's
// menus (the hero lists, the schedule, the prize exchange, the arena's
// query menu and the three answers the server shows in the large frame),
// the decision whether to go on with a task (with its 180-second
// countdown), the entry into an enemy headquarters during a siege and the
// coin exchange's confirmation.
//
// One global instance (Rov_Pop_5, nil while closed). Every opener makes it
// when it is absent (registered with the window manager), then calls Show.
// Show is asserted again by every Paint: the frame, the focus and the
// modal state hold each frame.
//
// Frames: the standard one at (300, 200), 254 x 240, "ash002", drawn
// shortened to 180 rows (its rows 0..100 and 160..240), close box "cls002"
// at (223, 5); kinds 252..254 the large one at (250, 80), 300 x 400,
// "ash004", close box at (264, 16).
//
// The rows of the list kinds are drawn at (Left + 18, Top + 45 + 25 (i - 1))
// and hit inside (Left + 18, Top + 42 + 25 (i - 1)) to
// (Left + 12 x bytes, Top + 61 + 25 (i - 1)); the later row wins. What a row
// sends is listed at MouseDown.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_CloseButton;

class Trov_Pop_5 : public Tqo_Form {
 public:
  // The kinds.
  static constexpr uint8_t kHistoryMenu = 0;    // hero list query
  static constexpr uint8_t kRaceMenu = 1;       // this tournament's schedule
  static constexpr uint8_t kPrizeMenu = 2;      // prize exchange
  static constexpr uint8_t kSiegeBoth = 11;     // headquarters entry, both vehicles
  static constexpr uint8_t kSiegeCart = 12;     // siege cart only
  static constexpr uint8_t kSiegeCrossbow = 13; // crossbow cart only
  static constexpr uint8_t kCoinExchange = 251;
  static constexpr uint8_t kNextMatch = 252;    // large frame: next opponent and time
  static constexpr uint8_t kTopEight = 253;     // large frame: the best eight
  static constexpr uint8_t kPastEditions = 254; // large frame: results of an edition
  static constexpr uint8_t kArenaMenu = 255;
  // The activity message's answers are kind kServerAnswerBase + S (S 0..4).
  static constexpr uint8_t kServerAnswerBase = 251;

  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 254, kHeight = 240, kBorder = 8;
  static constexpr int32_t kLargeLeft = 250, kLargeTop = 80, kLargeWidth = 300, kLargeHeight = 400;
  static constexpr int32_t kDecisionSeconds = 180;
  // Below this many seconds left the countdown is drawn white on red.
  static constexpr int32_t kHurrySeconds = 60;
  // The siege targets the window manager holds.
  static constexpr int32_t kFirstSiegeMap = 9601, kLastSiegeMap = 9613;
  // The four task explanation lines.
  static constexpr int32_t kExplanationLines = 4;

  // One task kind's group (sent in its replies) and the fight number of
  // its continuation.
  struct TTask {
    uint8_t kind;
    uint8_t group;
    int32_t fight;
  };

  Trov_Pop_5();
  ~Trov_Pop_5() override;

  // Stores the row count and the kind; kinds 252..254 take the large frame.
  // Focuses the window and makes it the modal window.
  void Show(int32_t rows, int32_t kind);
  // Clears the modal state, leaves the window manager and is freed (the
  // global cleared at once; the object after the running handler).
  void Close();
  // The number dialog's answer of kind 254: painting comes back; a
  // confirmed number above 0 asks for that edition's results.
  void OnEditionNumber(bool ok, int32_t number);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // What a click on row `row` (1-based; 0 none) does in the current kind.
  void PressRow(int32_t row);
  // The row (1..RowCount) whose click rectangle holds the screen point,
  // the last one hit; 0 for none.
  int32_t ClickedRow(int32_t x, int32_t y) const;
  // The row whose hover rectangle holds it; 0 for none.
  int32_t HoveredRow(int32_t x, int32_t y) const;
  // The texts of the kind's list (empty for a kind without rows).
  std::vector<const char*> RowTexts() const;
  // The list rows shown: the row count, never more than the kind's list.
  int32_t ShownRows() const;
  // The siege vehicle item whose picture a hovered row of kinds 11..13
  // shows; 0 for the direct entry, no row or another kind.
  uint16_t VehicleItem(int32_t row) const;

  // The task table's entry of a kind; nullptr for a kind without one.
  static const TTask* TaskOf(int32_t kind);
  static bool IsTaskKind(int32_t kind) { return TaskOf(kind) != nullptr; }
  static bool IsLargeKind(int32_t kind) { return kind >= kNextMatch && kind <= kPastEditions; }
  // Seconds left at the game clock `now`: 180 - (now - DecisionStart) div
  // 1000 with the unsigned difference, at least 0.
  int32_t SecondsLeft(uint32_t now) const;
  // The countdown's text.
  std::string CountdownText() const;

  Tqo_CloseButton* CloseBox = nullptr;
  uint8_t Kind = 0;
  uint8_t RowCount = 0;
  std::vector<std::string> InfoLines;  // kinds 252..254: the server's lines
  bool PaintingEnabled = true;         // false while kind 254's number dialog is open
  uint16_t EditionsHeld = 0;           // kind 254
  uint16_t EditionShown = 0;           // kind 254
  std::string NextMatchTime;           // kind 252: the formatted date and time
  int32_t RemainingSeconds = 0;        // task kinds, 0..180
  uint32_t DecisionStart = 0;          // task kinds: the game clock the 180 s run from
  int32_t FramePicture = -1;

 private:
  void UseFrame(bool large);
  void DrawRows(const TPaintContext& ctx) const;
  void PaintContent(const TPaintContext& ctx);
  void PaintTask(const TPaintContext& ctx);
  void PaintLarge(const TPaintContext& ctx) const;
  void PressTaskRow(int32_t row);
  void PressSiegeRow(int32_t row);
  bool EditionLinkHit(int32_t x, int32_t y) const;
  void AskEditionNumber();
  bool largeFrame_ = false;
};

extern Trov_Pop_5* Rov_Pop_5;

// The pop-up of the global, made and registered when absent; Show is the
// caller's.
Trov_Pop_5& Pop5Window();
// Shows the pop-up with (rows, kind) only when none is open (the scene
// effects, the NPC dialogue, the NPC click on map 8000); false when one was.
bool OpenPop5WhenClosed(int32_t rows, int32_t kind);
// The scene entry's close: only kinds 3 and 4 go.
void ClosePop5OnSceneEntry();
// The battle start's close: any open pop-up goes.
// Least version: the battle start does not cancel the running activities yet, so nothing calls ClosePop5
void ClosePop5();
// Sets the hooks through which the model opens and closes the pop-up
// (the NPC click on map 8000, the scene entry), cleared with the stage.
void InstallPop5Hooks();

#pragma once
// The master's teaching page ("teach01", 750 x 408 at (25, 52)): the left
// list shows what the master could teach (tab 1 "teach08": the 15 basic
// arts with his levels; tab 2 "teach03": his own arts), the right list the
// teaching entries he builds (an art and the level he teaches it at, the
// skill catalogue's TeachingList), and a memo of 100 bytes (text colour 31)
// his self-introduction. One global instance, nil while closed; the
// master's choice opens it (made when absent, registered, then Open).
// Least version: nothing calls Open: the master's choice dialog that opens the page is not built (its input is not known; the rules guide's choice 1 only records itself)
//
// Rows: row i of a list is drawn at the window's top + 201 + 21 i, 16 high;
// the left list spans x + 64 .. x + 324, the right x + 393 .. x + 653; a
// row's text is the name padded to 28 bytes and the level right-aligned in
// three. Nine rows show; each list has its scroll bar at its right edge.
//
// A left row click adds the row's art as a new entry (tab 1: level 0; tab
// 2: self-made arts at round(level x 0.85)) unless a rule refuses it (a
// colour-2 notice); a right row click selects the entry and asks for its
// level ("输入欲传授等级"), which OnLevelEntered checks against the master's
// level and the caps (colour-1 notices). Save ("pad020") sends the changed
// entries of 0..30 as one [99 0C] and a changed introduction as [99 0D];
// Undo ("pad021") restores the entries from their backups; closing without
// saving restores them too.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class TDru_Memo;
class TDru_ScrollBar;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_TabButton;

class Tmek_WuGonTrain : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 25, kTop = 52, kWidth = 750, kHeight = 408;
  static constexpr int32_t kRowTop = 201, kRowStep = 21, kRowHeight = 16, kVisibleRows = 9;
  static constexpr int32_t kLeftListLeft = 64, kLeftListRight = 324;
  static constexpr int32_t kRightListLeft = 393, kRightListRight = 653;
  static constexpr int32_t kMemoBytes = 100;
  static constexpr uint16_t kMemoColour = 31;
  // The caps of basic arts: 8009 and 8010 at 120, the others at 140.
  static constexpr int32_t kPoisonMedicineCap = 120, kBasicCap = 140;
  static constexpr int32_t kOwnArtPowerCap = 50, kSelfMadePowerCap = 31;

  Tmek_WuGonTrain();

  // The list built once (basic rows above level 2, at half the level)
  // unless TeachingReady; every entry then corrected against the master's
  // levels, each correction sent at once as its own [99 0C]; the memo
  // shows the introduction, the right list TeachingCount rows; focused
  // and modal.
  void Open();
  // Unsaved: the entries restored and TeachingCount their count; then out
  // of the modal state and the window manager, freed after the running
  // handler, the global cleared.
  void Close();
  // Tab 1 or 2: the left list gets 15 rows or one per own art.
  void SelectTab(int32_t tab);
  void Save();
  void Cancel();
  // The level prompt's answer for the selected entry.
  void OnLevelEntered(bool ok, int32_t level);

  // A click on left row `row` (0-based in the list) or right row `row`.
  void PickLeftRow(int32_t row);
  void PickRightRow(int32_t row);

  // The rows' texts: basic row r, own art i (the own-art list's order),
  // teaching entry i.
  std::string BasicRowText(int32_t row) const;
  std::string OwnArtRowText(int32_t index) const;
  std::string TaughtRowText(int32_t index) const;
  // "%-28s%3s" of a name and a level.
  static std::string RowText(const std::string& name, int32_t level);

  // The list row under a window point, the scroll position added; -1 none.
  int32_t LeftRowAt(int32_t x, int32_t y) const;
  int32_t RightRowAt(int32_t x, int32_t y) const;
  // The memo's lines, each ended with CR LF.
  std::string MemoText() const;

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  void TabPressed(int32_t tag) { SelectTab(tag); }

  // An own art of the left list's tab 2.
  struct TOwnArt {
    uint16_t SkillId = 0;
    std::string Name;
  };
  int32_t CurrentTab = 1;
  int32_t SelectedEntry = -1;
  bool Saved = true;
  std::vector<TOwnArt> OwnArts;
  int32_t HoverList = 0;  // 1 left, 2 right, 0 none (the row under the mouse)
  int32_t HoverRow = -1;

  std::array<Tqo_TabButton*, 2> Tabs{};
  TDru_ScrollBar* LeftBar = nullptr;
  TDru_ScrollBar* RightBar = nullptr;
  TDru_Memo* Memo = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* SaveButton = nullptr;
  Tqo_Button* UndoButton = nullptr;
  int32_t Background = -1;

 private:
  void CorrectEntries();
  void CorrectEntry(int32_t index);
  void ShowEntryCount(int32_t count);
};

extern Tmek_WuGonTrain* mek_WuGonTrain;

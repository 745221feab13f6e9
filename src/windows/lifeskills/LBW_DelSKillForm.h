#pragma once
// The skill-removal window an NPC's service opens: the player lowers the
// level of any of the eleven life skills by 10 to 100 levels, removes
// advanced life skills, or removes martial arts, by ticking lines on two
// tabs and pressing the remove button. The password confirmation
// (windows/controlbar/Tqo_DeleteRoleForm.h, mode 3) then sends what this window
// prepared and frees it; the server's skill-removal answer (opcode 122)
// sets mode 1 and calls Refresh when the window is still there.
//
// Layout (window coordinates): (150, 50), background "skl001s" / "skl001";
// the list (39, 116) 323 x 186 with its scroll bar at its right edge (up
// "bok003", down "bok004", thumb "scr005"); the remove button "Skl004s" /
// "Skl004" (180, 315); the life-skill tab "skl002s" / "skl002" (100, 45),
// pressed at opening; the martial-art tab "Skl003s" / "Skl003" (230, 45);
// the close box "cls002".
//
// Modes: 1 the life-skill tab, 2 the martial-art tab, 3 the life-skill tab
// while a level count is being chosen or after the remove button was
// pressed on it.
//
// Requests prepared (RequestText, sent with the mode as the page):
//   life-skill tab  [skill number: 2 bytes LE][levels: 1 byte] per ticked
//                   life skill, in skill order;
//   martial arts    [skill id: 2 bytes LE] per ticked art, in list order;
// and AdvancedEntries: [rank][life skill 1..11] per ticked advanced line,
// each sent as a request of its own.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class LBW_DelSkillListBox;
class TDru_ScrollBar;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_TabButton;

class LBW_DelSKillForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 150, kTop = 50;
  static constexpr int32_t kLifeSkillLines = 11;
  static constexpr int32_t kLifeSkillMode = 1, kArtMode = 2, kChoosingMode = 3;
  // Blanks between a line's name and its value.
  static constexpr int32_t kLifeLineGap = 25;
  static constexpr int32_t kArtNameColumn = 31;

  // Builds the window, reads the martial-art names, fills the life-skill
  // tab; mode 1.
  LBW_DelSKillForm();

  // The life-skill tab's lines: the eleven life skills with their levels,
  // then one line per advanced entry (0..15) whose life skill is not 0,
  // its entry number kept in AdvancedNumbers; every line unticked, the
  // scroll bar's count the line count.
  void FillLifeSkills();
  // The life-skill tab: advanced entries and numbers cleared, mode 1, the
  // tabs' pressed state, the list refilled, the scroll bar reset.
  void ShowLifeSkills();
  // The martial-art tab: mode 2, the tabs swapped, the names read again,
  // one line per art of the table's first ArtCount entries (name, blanks
  // up to column 31, level), the scroll bar reset.
  void ShowMartialArts();
  // The remove button: prepares RequestText and AdvancedEntries from the
  // ticked lines (mode 1 becomes 3), leaves the window manager hidden (the
  // window stays allocated) and opens the password confirmation in mode 3.
  void DeleteSelected();
  // The close box: the modal state released, out of the window manager,
  // freed (after the running handler), the global cleared.
  void Close();
  // After the server's answer (mode already set to 1): the art table
  // compacted, the list cleared and refilled for the mode.
  void Refresh();
  // Moves the own character's arts down over empty entries so that the
  // filled ones come first, in order; every entry after the last filled
  // one is empty (no art is left twice).
  static void CompactSkills();
  // The value as a 2-byte little-endian string.
  static std::string WordBytes(uint16_t value);

  // The list's click on entry e (its flag already set): the picked line
  // becomes e; a basic life skill (e below 11) in mode 1 sets mode 3 and
  // opens the level chooser.
  void LinePicked(int32_t entry);
  // The level chooser closed: without a choice the picked line is
  // unticked; mode 1 and modal again.
  void LevelChooserClosed(bool chosen);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  LBW_DelSkillListBox* List = nullptr;
  TDru_ScrollBar* ScrollBar = nullptr;
  Tqo_Button* RemoveButton = nullptr;
  Tqo_TabButton* LifeTab = nullptr;
  Tqo_TabButton* ArtTab = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;

  int32_t Mode = kLifeSkillMode;
  // One name per martial art of the table, in table order.
  std::vector<std::string> ArtNames;
  std::vector<std::string> LifeLineNames;
  // For every advanced line, the number 0..15 of its entry.
  std::vector<int32_t> AdvancedNumbers;
  // 2-byte entries [rank][life skill], one per ticked advanced line.
  std::vector<std::string> AdvancedEntries;
  std::string RequestText;
  int32_t PickedLine = -1;

 private:
  void ReadArtNames();
  void SelectTab(bool lifeSkills);
  void AddLine(const std::string& text);
};

extern LBW_DelSKillForm* DelSKillForm;

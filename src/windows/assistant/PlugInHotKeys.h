#pragma once
// The play assistant's fifteen hot-key rows.
//
// Each row is a key combination (its text, as the capture writes it) that
// starts a battle command or picks a martial-art hot key. The assistant's
// key filter offers every key to PlugInHotKeyRows_Check before the game's
// own handling; in a battle a row whose combination matches fires:
//
//   row  label              editor  action         ends the check on map 2807
//    1   "移动热键"          17      command 1
//    2   "特功热键"          18      command 3
//    3   "绝学热键-Ctrl+F"   19      command 27
//    4   "逃离热键"          20      command 10     yes
//    5   "防御热键"          21      command 7
//    6   "轻功热键"          22      command 18
//    7   "放毒热键"          23      command 5      yes
//    8   "封穴热键"          24      command 19
//    9   "内功热键"          25      command 17
//   10   "医术热键"          26      command 6      yes
//   11   "休息热键"          27      command 9      yes
//   12   "绝学热键-Alt+F1"   28      skill slot 1
//   13   "绝学热键-Alt+F2"   29      skill slot 2
//   14   "绝学热键-Alt+F3"   30      skill slot 3
//   15   "暗器热键"          31      command 4      yes
//
// The rows' tab is never shown, so no editor can take a key and nothing
// saves or loads the rows: they start empty and the check answers false for
// every key, as the game keys behave without the assistant. The rows are
// kept as plain data (no widgets) with the capture of the editors' key
// handlers, so that the matching stays whole. The hidden tabs' other
// controls are not built (see docs/architecture/windows-assistant.md).
//
// Combination texts: "Alt + Ctrl", "Alt + Shift", "Ctrl + Shift",
// "Ctrl + Alt", "Shift + Ctrl", "Shift + Alt"; "Alt + " or "Ctrl + " and a
// letter "A"-"Z" or digit "0"-"9"; "Alt + F1".."Alt + F12" and
// "Ctrl + F1".."Ctrl + F12" without F4. Keys are virtual-key codes (Shift 16,
// Ctrl 17, Alt 18, F1..F12 112..123), the shift state the platform's shift
// bits.
#include <array>
#include <cstdint>
#include <string>

// Least version: no key reaches the capture (EditKeyDown, PlugInHotKeyRows_Capture, _KeyUp): the rows' tab is never shown, so no row editor takes a key, and nothing saves or loads the rows
class TPlugInHotKeys {
 public:
  static constexpr int32_t kRows = 15;
  static constexpr int32_t kFirstEditor = 17;  // row r's editor is Edit(16 + r)
  static constexpr uint16_t kArenaMap = 2807;  // where the marked rows end the check

  enum class TAction : uint8_t { Command, Skill };
  struct TRow {
    const char* Label;  // GBK
    TAction Action;
    uint8_t Code;  // the battle command, or the skill hot key 1..3
    bool StopsOnArena;
  };
  // The row's fixed data, rows 1..15 at 0..14.
  static const std::array<TRow, kRows> kRowTable;

  // --- Capture (the row editors' key handlers) --------------------------------
  // A key down in row `row`'s editor (1..15): the capture, then, when the
  // row's text is not empty, the same text is cleared from another row.
  void EditKeyDown(int32_t row, uint16_t key, uint8_t shift);
  // A key up in any row's editor: the next capture starts afresh.
  void EditKeyUp() { FirstModifier = 0; }
  // The capture of one key into row `row`: a first modifier is remembered;
  // a second one writes the two-modifier text; with Alt (else Ctrl) held a
  // letter, digit or function key other than F4 writes its text; with
  // neither held the row is emptied; any other key leaves the text.
  void CaptureHotKey(int32_t row, uint16_t key, uint8_t shift);
  // Empties the first other row (editor order 17..31, skipping `ownEditor`)
  // whose text equals `text`, and stops there.
  void ClearDuplicateHotKey(const std::string& text, int32_t ownEditor);

  // --- Matching ---------------------------------------------------------------
  // Whether a row used the key (the game then skips its own handling).
  // Outside a battle: false. The rows are tried in order; an empty row is
  // skipped; on map 2807 a marked row that is not empty ends the check with
  // the answer so far. A combination that fires ends it with true; a single
  // key fires when the row's first word is held and the text is a modifier
  // with one letter or digit, the pressed key: rows 1-3 then end the check,
  // later rows let it go on. (A two-modifier or function-key text never
  // fires by its last character: "Alt + F5" does not take Alt + 5.)
  bool HotKeys(uint16_t key, uint8_t shift);
  // The combination part of the match: with the row's first word held
  // (`firstHeld`), a second modifier just pressed or a function key the text
  // names fires `row` and answers true.
  bool MatchCombination(const std::string& text, uint16_t key, uint8_t shift, bool firstHeld, int32_t row);
  // Whether `rest` names the pressed function key ("F1".."F12", not "F4").
  static bool MatchFunctionKey(const std::string& rest, uint16_t key);

  // Row r's text at r - 1 (empty: the row is unset).
  std::array<std::string, kRows> Texts;
  // The modifier pressed first during a capture (0 none).
  uint16_t FirstModifier = 0;

 private:
  // Carries out row `row`'s action; `key` is the key of a single-key match,
  // 0 for a combination.
  static void Fire(int32_t row, uint16_t key);
};

extern TPlugInHotKeys* PlugInHotKeys;

// The interface the assistant window calls; each does nothing (false) while
// the rows' object does not exist.
//
// The key filter: whether a hot-key row used the key.
bool PlugInHotKeyRows_Check(uint16_t key, uint8_t shift);
// A key down / up in row `row`'s editor (1..15).
void PlugInHotKeyRows_Capture(int32_t row, uint16_t key, uint8_t shift);
void PlugInHotKeyRows_KeyUp();
// Row `row`'s label (through LocalizeText) and text; empty for a row
// outside 1..15.
std::string PlugInHotKeyRows_Label(int32_t row);
std::string PlugInHotKeyRows_Text(int32_t row);

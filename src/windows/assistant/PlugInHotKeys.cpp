#include "windows/assistant/PlugInHotKeys.h"

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "text/SystemLocale.h"

TPlugInHotKeys* PlugInHotKeys = nullptr;

const std::array<TPlugInHotKeys::TRow, TPlugInHotKeys::kRows> TPlugInHotKeys::kRowTable{{
    {"移动热键", TAction::Command, 1, false},
    {"特功热键", TAction::Command, 3, false},
    {"绝学热键-Ctrl+F", TAction::Command, 27, false},
    {"逃离热键", TAction::Command, 10, true},
    {"防御热键", TAction::Command, 7, false},
    {"轻功热键", TAction::Command, 18, false},
    {"放毒热键", TAction::Command, 5, true},
    {"封穴热键", TAction::Command, 19, false},
    {"内功热键", TAction::Command, 17, false},
    {"医术热键", TAction::Command, 6, true},
    {"休息热键", TAction::Command, 9, true},
    {"绝学热键-Alt+F1", TAction::Skill, 1, false},
    {"绝学热键-Alt+F2", TAction::Skill, 2, false},
    {"绝学热键-Alt+F3", TAction::Skill, 3, false},
    {"暗器热键", TAction::Command, 4, true},
}};

namespace {

using platform::ssAlt;
using platform::ssCtrl;
using platform::ssShift;
constexpr uint16_t kShift = platform::VK_SHIFT;
constexpr uint16_t kPlugInHotKeysCtrl = platform::VK_CONTROL;
constexpr uint16_t kAlt = platform::VK_MENU;
constexpr uint16_t kF1 = platform::VK_F1;
constexpr uint16_t kF4 = kF1 + 3;
constexpr uint16_t kF12 = platform::VK_F12;
// Rows 1..3 end the check at a single-key match; later rows let it go on.
constexpr int32_t kLastEndingRow = 3;

bool ValidRow(int32_t row) { return row >= 1 && row <= TPlugInHotKeys::kRows; }
bool IsModifier(uint16_t key) { return key == kShift || key == kPlugInHotKeysCtrl || key == kAlt; }
bool IsLetterOrDigit(uint16_t key) { return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'); }
bool IsUsableFunctionKey(uint16_t key) { return key >= kF1 && key <= kF12 && key != kF4; }
const char* ModifierName(uint16_t key) { return key == kShift ? "Shift" : key == kPlugInHotKeysCtrl ? "Ctrl" : "Alt"; }
std::string FunctionKeyName(uint16_t key) { return "F" + std::to_string(key - kF1 + 1); }

// The text a key writes with `modifier` held; empty for a key that writes
// none.
std::string KeyText(const char* modifier, uint16_t key) {
  if (IsLetterOrDigit(key)) return std::string(modifier) + " + " + static_cast<char>(key);
  if (IsUsableFunctionKey(key)) return std::string(modifier) + " + " + FunctionKeyName(key);
  return {};
}

// The text after the first word and its separator (" + ").
std::string RestOf(const std::string& text) {
  const size_t blank = text.find(' ');
  return blank == std::string::npos || blank + 3 > text.size() ? std::string() : text.substr(blank + 3);
}
bool OneKeyRest(const std::string& text) { return RestOf(text).size() == 1; }

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

void TPlugInHotKeys::EditKeyDown(int32_t row, uint16_t key, uint8_t shift) {
  if (!ValidRow(row)) return;
  CaptureHotKey(row, key, shift);
  if (!Texts[row - 1].empty()) ClearDuplicateHotKey(Texts[row - 1], kFirstEditor + row - 1);
}

void TPlugInHotKeys::CaptureHotKey(int32_t row, uint16_t key, uint8_t shift) {
  if (!ValidRow(row)) return;
  std::string& text = Texts[row - 1];
  if (FirstModifier == 0 && IsModifier(key)) FirstModifier = key;
  if (IsModifier(FirstModifier) && IsModifier(key) && key != FirstModifier)
    text = std::string(ModifierName(FirstModifier)) + " + " + ModifierName(key);
  if (shift & ssAlt) {
    std::string written = KeyText("Alt", key);
    if (!written.empty()) text = written;
  } else if (shift & ssCtrl) {
    std::string written = KeyText("Ctrl", key);
    if (!written.empty()) text = written;
  } else {
    text.clear();
  }
}

void TPlugInHotKeys::ClearDuplicateHotKey(const std::string& text, int32_t ownEditor) {
  if (text.empty()) return;
  for (int32_t i = 0; i < kRows; ++i) {
    if (kFirstEditor + i == ownEditor) continue;
    std::string& other = Texts[i];
    if (!other.empty() && other.back() == text.back() && other == text) {
      other.clear();
      return;
    }
  }
}

bool TPlugInHotKeys::MatchFunctionKey(const std::string& rest, uint16_t key) {
  return IsUsableFunctionKey(key) && rest == FunctionKeyName(key);
}

bool TPlugInHotKeys::MatchCombination(const std::string& text, uint16_t key, uint8_t shift, bool firstHeld,
                                      int32_t row) {
  if (!firstHeld) return false;
  const std::string rest = RestOf(text);
  bool fires = false;
  if (shift & ssCtrl)
    fires = fires || (rest == "Alt" && key == kAlt) || (rest == "Shift" && key == kShift) || MatchFunctionKey(rest, key);
  if (shift & ssAlt)
    fires = fires || (rest == "Ctrl" && key == kPlugInHotKeysCtrl) || (rest == "Shift" && key == kShift) || MatchFunctionKey(rest, key);
  if (shift & ssShift) fires = fires || (rest == "Alt" && key == kAlt) || (rest == "Ctrl" && key == kPlugInHotKeysCtrl);
  if (fires) Fire(row, 0);
  return fires;
}

bool TPlugInHotKeys::HotKeys(uint16_t key, uint8_t shift) {
  if (!VH_Fight) return false;
  bool used = false;
  for (int32_t row = 1; row <= kRows; ++row) {
    const std::string text = Texts[row - 1];
    if (text.empty()) continue;
    if (kRowTable[row - 1].StopsOnArena && SceneCtrl && SceneCtrl->MapNumber == kArenaMap) return used;
    const std::string first = text.substr(0, text.find(' '));
    const bool held = (first == "Ctrl" && (shift & ssCtrl)) || (first == "Alt" && (shift & ssAlt)) ||
                      (first == "Shift" && (shift & ssShift));
    if (MatchCombination(text, key, shift, held, row)) return true;
    // Only a modifier with one letter or digit is a single key: the last
    // character of "Alt + F5" or "Ctrl + Shift" is not the row's key.
    const char last = UpperAscii(text.back());
    if (held && last != 0 && static_cast<uint8_t>(last) == key && OneKeyRest(text)) {
      Fire(row, key);
      used = true;
      if (row <= kLastEndingRow) return true;
    }
  }
  return used;
}

void TPlugInHotKeys::Fire(int32_t row, uint16_t key) {
  const TRow& r = kRowTable[row - 1];
  if (r.Action == TAction::Skill) {
    if (VH) VH->SelectHotkeySkill(key, r.Code);
    return;
  }
  // Read the battle model again: an earlier row's command may have ended it.
  if (!VH_Fight) return;
  VH_Fight->commandUi.hoveredButton = r.Code;
  VH_Fight->ExecutedCommand = r.Code;
  VH_Fight->ExecuteButtonCommand(1);
}

bool PlugInHotKeyRows_Check(uint16_t key, uint8_t shift) { return PlugInHotKeys && PlugInHotKeys->HotKeys(key, shift); }

void PlugInHotKeyRows_Capture(int32_t row, uint16_t key, uint8_t shift) {
  if (PlugInHotKeys) PlugInHotKeys->EditKeyDown(row, key, shift);
}

void PlugInHotKeyRows_KeyUp() {
  if (PlugInHotKeys) PlugInHotKeys->EditKeyUp();
}

std::string PlugInHotKeyRows_Label(int32_t row) {
  return ValidRow(row) ? LocalizeText(TPlugInHotKeys::kRowTable[row - 1].Label) : std::string();
}

std::string PlugInHotKeyRows_Text(int32_t row) {
  return PlugInHotKeys && ValidRow(row) ? PlugInHotKeys->Texts[row - 1] : std::string();
}

#pragma once
// The rule editor: a small draggable window with a memo of lines of at most
// 30 bytes and 100 bytes in all, OK and Cancel. Mode 0 edits an
// organisation rule (the rules window, windows/organisations/Tqo_OrgRuleForm.h, owns
// one), mode 1 a sect rule (its picture shows the sect's mark). The owner
// creates it, registers it with the window manager and calls ShowRule for
// every edit; it stays made between edits.
//
// Layout: "org016s"/"org016" 353 x 217 at (214, 209); OK "org007s"/"org007"
// at (120, 169) and Cancel "org008s"/"org008" at (189, 169), 48 x 20; the
// memo (49, 57) 252 x 100. Mode 1 draws (0, 0)-(62, 40) of "myteam08"
// (simplified setting) or "myteam07" at (left + 172, top + 17).
//
// ShowRule takes the rule number, "." and the rule (BIG5 text; in the
// simplified setting it is shown converted to GB), fills the memo with the
// rule, focuses it and makes the editor modal. OK answers (true, number +
// "." + the memo's trimmed lines joined), cut to 100 bytes on a character
// boundary and, in the simplified setting, converted back to BIG5; Cancel
// answers (false, ""). Either hides the editor and then makes its rules
// window modal again: the organisation's in mode 0, the sect's
// (windows/sects/TDru_FactionRule.h) in mode 1 (no window modal when it is
// closed).
//
// A press on the editor's background drags it; on release a window that
// left the screen is pulled back (PulledBack).
#include <cstdint>
#include <string>

#include "ui/TPoint.h"
#include "ui/TWindowDrag.h"
#include "ui/Tqo_Form.h"
#include "windows/organisations/OrgTextAnswer.h"

class TDru_Memo;
class Tqo_Button;

class Tqo_EditOrgRule : public Tqo_Form {
 public:
  static constexpr uint8_t kOrgMode = 0, kSectMode = 1;
  static constexpr int32_t kLeft = 214, kTop = 209, kWidth = 353, kHeight = 217;
  static constexpr int32_t kMaxBytes = 100, kLineBytes = 30;
  static constexpr int32_t kScreenWidth = 800, kScreenHeight = 600, kPullBackMargin = 20;

  explicit Tqo_EditOrgRule(uint8_t mode = kOrgMode);

  void ShowRule(const std::string& text, TOrgTextAnswer callback);
  void Confirm();
  void Cancel();
  // The rule as OK answers it now.
  std::string EditedText() const;

  // Where a window released at (left, top) is pulled back to: a left of 800
  // or more becomes 780, one of minus its width or less 20 minus its width;
  // a top of 600 or more becomes 580, one below minus its height 20 minus
  // its height.
  static TPoint PulledBack(int32_t left, int32_t top, int32_t width, int32_t height);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseDrag(uint8_t shift, int32_t x, int32_t y) override;

  uint8_t Mode = kOrgMode;
  std::string RuleNumber;  // the text before the rule's first "."
  TDru_Memo* Memo = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  TWindowDrag Drag;
  TOrgTextAnswer Callback;

 private:
  // Hides the editor, answers, then gives the rules window its modal state
  // back.
  void Finish(bool ok, const std::string& text);
  int32_t markPicture_ = -1;
};

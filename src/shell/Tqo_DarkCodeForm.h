#pragma once
// The password-setting window: a new password and a new second password,
// each typed twice, in four masked editors. Created hidden with the login
// window; the login result shows it (by focusing its first editor) when the
// account's passwords must be set.
//
// An OK press (the button, or Enter in the last editor) upper-cases the four
// texts (ASCII letters only) and checks, the first failing check winning:
// the two new passwords equal, the two second passwords equal, the new
// password 6 to 10 bytes without blanks or control characters, the second
// password likewise. A refused press shows the check's error picture in
// place of the window for 2000 ms of game clock; meanwhile the editors and
// the button are neither drawn nor reachable. The first accepted press sends
// the request [58] (both texts lower-cased by the request) and is the only
// one: later presses do nothing. The editors are wiped once it has gone.
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_PasswdEditor;

class Tqo_DarkCodeForm : public Tqo_Form {
 public:
  static constexpr uint32_t kErrorShownMs = 2000;
  static constexpr int32_t kErrorWidth = 400;  // the error pictures' size
  static constexpr int32_t kErrorHeight = 110;
  static constexpr size_t kMinPasswordBytes = 6;
  static constexpr size_t kMaxPasswordBytes = 10;

  Tqo_DarkCodeForm();
  ~Tqo_DarkCodeForm() override;

  // The OK action.
  void Submit();
  // The editor the login result focuses.
  Tqo_Editor* FirstEditor() const;
  // Where the error picture is drawn (screen pixels).
  int32_t ErrorLeft() const { return Left + (Width - kErrorWidth) / 2; }
  int32_t ErrorTop() const { return Top + (Height - kErrorHeight) / 2; }

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  bool Sent = false;  // the request has gone; set once per window
  bool ErrorShown = false;
  uint32_t ErrorTime = 0;  // game clock of the last refused press
  int32_t ErrorPicture = -1;
  // New password, again, second password, again; children of the window.
  std::array<Tqo_PasswdEditor*, 4> Editors{};
  Tqo_Button* OkButton = nullptr;

 private:
  void ShowError(const char* simplifiedName, const char* otherName);
};

extern Tqo_DarkCodeForm* DarkCodeForm;

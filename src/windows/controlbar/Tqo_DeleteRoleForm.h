#pragma once
// The password and PIN confirmation of an irreversible action: the account
// password and the PIN ("暗码") typed into two masked editors, sent with the
// request of the mode the caller chose; the server makes the check.
//
// (250, 150), 254 x 240, border 8, border set 3, background "add002". The
// editors (132 x 32, at x 48, at most 10 bytes, "yes003", caret "crt007",
// yellow on black) lie at y 80 and 134 and the buttons ("yes001" at x 35,
// "yes002" at x 148, 48 x 20) at y 186; mode 1 moves them to 105, 159 and
// 196. Enter or Tab in the password editor focuses the PIN editor; Enter in
// the PIN editor applies, Tab goes back.
//
// Modes and their requests (P, N: password and PIN, upper-cased):
//   1 delete the character  [33 01] + len P + P + N
//   2 and 9 leave the sect  [67] + sequence number + len P + P + len N + N
//   3 remove skills         [6A] + the removal window's mode + len P + P +
//                           len N + N + its request text (when not empty),
//                           then [A0 05] + len P + P + len N + N + entry for
//                           each of its advanced entries; the removal
//                           window is freed
//   4 self-castration       [98 0D] + len P + P + len N + N
//   5 leave the master      [99 13] + len P + P + len N + N
//   6 a scene service       [A3 10] + len P + P + len N + N
//   7 a family choice       [A4 05] + len P + P + N
//   8 move to a server      [31 49] + len P + P + len N + N + the target
//                           text of the list dialog's pair 100, cleared
// Mode 9 shows mode 2's caption. Apply overwrites both editors with filler
// text (the typed texts and their copies are zeroed first; nothing of them
// is logged) and frees the dialog at the end of the frame; Cancel keeps it.
#include <array>
#include <cstdint>
#include <string>

#include "windows/services/ServiceWindows.h"

class Tqo_ModalButton;
class Tqo_PasswdEditor;

class Tqo_DeleteRoleForm : public TServiceWindow {
 public:
  static constexpr int32_t kEditorBytes = 10;
  // The fillers that replace the typed texts after sending.
  static constexpr const char* kPasswordFiller = "QOCONFIRMEDX";
  static constexpr const char* kPinFiller = "000000000000";

  Tqo_DeleteRoleForm();
  ~Tqo_DeleteRoleForm() override;

  // The normal layout (mode 1 its own), both editors cleared, the mode and
  // its caption kept, the dialog shown as the only modal window with the
  // password editor focused; Apply and Cancel end the modal state.
  void ShowMode(int32_t mode);
  // ShowMode, recorded as "Show mode".
  void Show(int32_t mode);
  void Apply();
  // The mode's caption; mode 9 has mode 2's.
  static std::string CaptionOf(int32_t mode);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::array<Tqo_PasswdEditor*, 2> Editors{};  // 0 password, 1 PIN
  Tqo_ModalButton* OkButton = nullptr;
  Tqo_ModalButton* CancelButton = nullptr;
  int32_t Mode = 0;
  std::string Caption;

 private:
  void Place(int32_t editorTop, int32_t pinTop, int32_t buttonTop);
};

extern Tqo_DeleteRoleForm* DeleteRoleForm;

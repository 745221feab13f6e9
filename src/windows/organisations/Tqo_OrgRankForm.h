#pragma once
// The guild's rank-setting window, 352 x 160 at (220, 180): a name editor
// and a second editor, OK and Cancel. In mode 1 it asks for a member's name
// and a title to bestow ("org013s"/"org013", the title at most 10 bytes), in
// mode 2 for a member's name and a new rank ("org012s"/"org012", the rank
// one byte, with the drop button "org010" opening the rank pop-up
// Tqo_RankPop, which the window owns). One global instance (OrgRankForm)
// made by the rank-window hook (or reused while open); the opener sets the
// mode, then Ask shows it modal with both editors empty and the focus on the
// name editor, whose Enter moves the focus to the second editor.
//
// Layout (client coordinates): name editor (39, 81) 147 x 17, at most 16
// bytes; second editor (226, 81) 87 x 17; both with the caret "crt002". OK
// "org007s"/"org007" and Cancel "org008s"/"org008", 48 x 20, at (117, 117)
// and (186, 117) in mode 1, (137, 117) and (206, 117) in mode 2; the drop
// button 16 x 20 at (320, 80).
//
// OK answers (true, RankWindowText(trimmed name, trimmed second field)),
// Cancel (false, ""); either leaves the modal state, answers, and frees the
// window (out of the window manager at once, freed after the handler).
#include <cstdint>
#include <memory>
#include <string>

#include "ui/Tqo_Form.h"
#include "world/social/OrgRankWindowHooks.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_RankPop;

class Tqo_OrgRankForm : public Tqo_Form {
 public:
  static constexpr int32_t kTitleMode = kRankWindowTitleMode;
  static constexpr int32_t kRankMode = kRankWindowRankMode;
  static constexpr int32_t kLeft = 220, kTop = 180, kWidth = 352, kHeight = 160;
  static constexpr int32_t kNameBytes = 16, kTitleBytes = 10, kRankBytes = 1;

  Tqo_OrgRankForm();
  ~Tqo_OrgRankForm() override;

  // Pictures, places and the second field's limit of the mode; mode 2 gets
  // the drop button and the pop-up.
  void SetMode(int32_t mode);
  // Empties both editors, focuses the name editor and makes the window
  // modal until it is answered.
  void Ask(TTextAnswer answer);
  void Confirm();
  void Cancel();
  void OpenRankPop();
  // The answer: leaves the modal state, calls the callback, closes.
  void Answer(bool ok, const std::string& text);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t Mode = kRankMode;
  TTextAnswer OnAnswer;
  Tqo_Editor* NameEditor = nullptr;
  Tqo_Editor* SecondEditor = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* DropButton = nullptr;  // mode 2 only
  std::unique_ptr<Tqo_RankPop> RankPop;  // mode 2 only

 private:
  bool closing_ = false;
};

extern Tqo_OrgRankForm* OrgRankForm;

// Sets OrgRankWindowHooks to this window, cleared when the stage ends.
void InstallOrgRankWindowHooks();

// The window's text for a name and a title or rank: the name's length in
// bytes as decimal digits, "@#@", the name, then the rest.
std::string RankWindowText(const std::string& name, const std::string& rest);

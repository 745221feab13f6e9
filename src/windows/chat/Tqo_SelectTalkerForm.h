#pragma once
// The whisper-target dialog: the player types a partner's name (at most 16
// bytes) or picks one of the recent partners from the pop-up beside the
// editor. Whoever wants a target shows it and calls FocusName. OK (or Enter
// in the editor) hands the name to the first receiver that applies: the
// ship control panel while shown, the war-mode panel while shown without
// the control bar, the control bar while shown; a name not in the players
// directory is told (" 不在游戏中", after the name for the war panel and the
// bar), a known one becomes the receiver's whisper target.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_ModalButton;

class Tqo_SelectTalkerForm : public Tqo_Form {
 public:
  Tqo_SelectTalkerForm();

  // Empties the name editor and gives it the focus.
  void FocusName();
  // The OK action.
  void Confirm();
  // Enter in the editor: a press of OK at the mouse point.
  void PressOk();
  // Opens the recent partners' pop-up at its own place.
  void ShowRecent();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t NameRequests = 0;
  Tqo_Editor* NameEditor = nullptr;
  Tqo_ModalButton* OkButton = nullptr;
  Tqo_ModalButton* CancelButton = nullptr;
  Tqo_Button* RecentButton = nullptr;
};

extern Tqo_SelectTalkerForm* SelectTalkerForm;

#pragma once
// The name dialog: a modal question for one name, with a drop button that
// lists either the player's friends (with their online state) or every
// known organisation. The flower and lantern windows ask for their
// receiver with it (friends), the command panel for the organisation to
// merge with (organisations). One of the standard dialogs (program
// lifetime); its drop list is made on its first use and kept.
//
// Layout: (300, 200), 194 x 195, border 8 of the third set, background
// "add001"; the prompt as the standard dialogs lay it out (TQuestionForm.h);
// OK "yes001" at (30, 149) and Cancel "yes002" at (112, 149), 48 x 20,
// yellow; the editor at (12, 107) (20 before the first ask), 140 x 32,
// background "yes003", caret "crt007", yellow, at most 16 bytes, Enter
// pressing OK; the drop button "lvr006" at (161, 114), 16 x 20.
//
// The drop list is the pop-up list's "add007" layout (windows/
// Tux_AirLightList.h) at (dialog left + 200, dialog top - 100), 16 rows,
// kind 3. Friends: the list editor is opened in its friends kind and
// hidden at once (it keeps the options' friend lists up to date), then
// every friend of 1 to 16 bytes is listed: "[上线中]" beside one the
// players directory holds with an id above 300, nothing beside one it does
// not hold; one it holds with an id of 300 or less is left out.
//
// A chosen row goes into the editor (in the simplified setting converted
// from BIG5, the row kept as it is in BigFiveChoice). OK answers (true,
// the editor's text), or the row as stored when the editor still shows the
// chosen row in the simplified setting; Cancel answers (false, ""). Both
// end the modal state, hide the drop list and close the dialog (their
// buttons hide it).
#include <cstdint>
#include <string>

#include "windows/dialogs/TQuestionForm.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_ModalButton;
class Tux_AirLightList;

class Tux_TextInputForm : public TQuestionForm {
 public:
  static constexpr int32_t kFriendList = 0;
  static constexpr int32_t kOrganisationList = 2;
  static constexpr int32_t kEditorBytes = 16;
  static constexpr int32_t kDropRows = 16;
  static constexpr int32_t kLastReservedId = 300;

  Tux_TextInputForm();
  ~Tux_TextInputForm() override;

  void AskName(const std::string& prompt, int32_t listKind, TTextAnswer callback, TDialogOwner owner);
  // The drop list closed, scrolled to its top and its first row chosen.
  void ResetList();
  // The drop button.
  void ToggleList();
  void LoadOrganisationNames();
  void LoadFriendNames();
  // A row of the drop list was chosen.
  void NameChosen(const std::string& row);

  void Confirm() override;
  void Cancel() override;
  // Enter in the editor: the OK button is pressed.
  void PressOk();

  int32_t ListKind = kFriendList;
  TTextAnswer Callback;
  Tux_AirLightList* DropList = nullptr;
  bool ListOpen = false;
  std::string BigFiveChoice;
  std::string ChosenText;  // what the chosen row put into the editor
  Tqo_ModalButton* OkButton = nullptr;
  Tqo_ModalButton* CancelButton = nullptr;
  Tqo_Editor* Editor = nullptr;
  Tqo_Button* DropButton = nullptr;

 protected:
  void ClearCallbacks() override { Callback = nullptr; }

 private:
  void HideDropList();
};

extern Tux_TextInputForm* Ux_TextInputForm;

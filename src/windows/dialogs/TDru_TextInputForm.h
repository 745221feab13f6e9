#pragma once
// The text dialog with suggestions: asks for one short text (a player or a
// place name) and offers names the player can take instead of typing, in a
// drop-down list under the editor (TDru_TextInputPop).
//
// What it offers depends on the suggestion kind given when it is made:
//   0 what the opener adds (AddSuggestion);
//   1 the names of the organisation table, in table order;
//   2 the friend names of the options, in order;
//   3 the players near the own character: the characters listed around it
//     that lie inside (x - 500, y - 400) .. (x + 500, y + 400) of its map
//     position, at most 255, those of the players directory by name, in
//     the listing's order;
//   4 the item look-up history;
//   5 the places of the selected category (0 at creation), whose six
//     captions the dialog shows at fixed screen places; a click on one
//     selects it and drops its list;
//   6 the own house: the friend names when its record offers them, else
//     the names authorised for it that are not empty.
//
// The window lies at (300, 170), 254 x 240, on "ash002" (border set 3,
// border 8); the prompt at 18 + 4 x (20 - length) for a prompt shorter than
// 20 bytes, else 18, and 24 down, in 18-pixel rows 208 wide; the editor
// frame "yes003" under the editor; the drop button "ivt005" at (182, 126),
// 17 x 20; the editor at (43, 120), 150 x 32 (yellow text, caret "crt007",
// at most 30 bytes for kind 4 and 16 otherwise; Enter presses OK); OK
// "yes001" at (55, 180) and Cancel "yes002" at (137, 180), 48 x 20 each.
// The drop-down opens at (left + 51, top + 153).
//
// One dialog at a time, held in Dru_TextInputForm: the opener makes it when
// the global is empty and asks (AskText); it is modal until answered. OK
// frees it and then gives the callback (true, text; BIG5 in the simplified
// setting, as names travel); Cancel gives the callback (false, "") and then
// frees it. A newer modal window cancels it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "windows/dialogs/TQuestionForm.h"

class TDru_TextInputPop;
class Tqo_Button;
class Tqo_Editor;
class Tqo_ModalButton;

class TDru_TextInputForm : public TQuestionForm {
 public:
  static constexpr uint8_t kOpenerFills = 0;
  static constexpr uint8_t kOrganisations = 1;
  static constexpr uint8_t kFriends = 2;
  static constexpr uint8_t kNearbyPlayers = 3;
  static constexpr uint8_t kItemLookUp = 4;
  static constexpr uint8_t kPlaces = 5;
  static constexpr uint8_t kHouseNames = 6;
  static constexpr int32_t kEditorBytes = 16;
  static constexpr int32_t kLookUpEditorBytes = 30;
  // The rectangle of the nearby players around the own character, and how
  // many characters are asked for.
  static constexpr int32_t kNearbyHalfWidth = 500;
  static constexpr int32_t kNearbyHalfHeight = 400;
  static constexpr int32_t kNearbyMax = 255;
  // Where the drop-down opens, from the dialog's corner.
  static constexpr int32_t kPopLeft = 51;
  static constexpr int32_t kPopTop = 153;

  // Builds the children and the hidden drop-down (registered with the
  // window manager) and fills the suggestions of the kind.
  explicit TDru_TextInputForm(uint8_t kind);
  // Frees the drop-down when Close did not.
  ~TDru_TextInputForm() override;

  // The editor emptied and focused for any text, the prompt laid out, the
  // dialog modal; `callback` hears the answer.
  void AskText(const std::string& prompt, TTextAnswer callback, TDialogOwner owner);
  // OK: without a callback nothing happens; otherwise the dialog is freed,
  // then the callback gets (true, the editor's text).
  void Confirm() override;
  // The callback gets (false, ""), then the dialog is freed.
  void Cancel() override;
  // Enter in the editor presses OK.
  void PressOk();
  // Forgets the suggestions and the callbacks, ends the modal state, frees
  // the drop-down and the dialog and empties the global; a second call (or
  // one on a dialog the global does not hold) does nothing.
  void Close();

  // The suggestions of the kind, from scratch (kind 0 keeps none).
  void FillSuggestions();
  // One of the opener's own suggestions (kind 0); the drop-down counts it.
  void AddSuggestion(const std::string& text);
  // Opens the drop-down under the editor; for the places, the list of the
  // selected category from its first line, whose first name goes into the
  // editor.
  void DropSuggestions();
  // Suggestion n goes into the editor; nothing for an n outside the list.
  void SelectSuggestion(int32_t n);

  // The background, the editor frame, the prompt and, for the places, the
  // category captions; then the hover and the children.
  void Draw(const TPaintContext& ctx) override;
  void DrawCategories(const TPaintContext& ctx);
  // Places: a click on a category caption selects it and drops its list.
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // The category (0..5) whose caption holds the screen point; -1 for none.
  static int32_t CategoryAt(int32_t x, int32_t y);

  uint8_t Kind = 0;
  uint8_t PlaceCategory = 0;
  std::vector<std::string> Suggestions;
  TTextAnswer Callback;
  // The prompt's place from the dialog's corner (AskText).
  int32_t PromptX = 0;
  int32_t PromptY = kPromptTop;
  int32_t FramePicture = -1;
  // Children of the window.
  Tqo_Button* DropButton = nullptr;
  Tqo_Editor* Editor = nullptr;
  Tqo_ModalButton* OkButton = nullptr;
  Tqo_ModalButton* CancelButton = nullptr;
  // The drop-down list, made with the dialog and freed by Close.
  TDru_TextInputPop* Pop = nullptr;

 protected:
  void ClearCallbacks() override { Callback = nullptr; }

 private:
  void AddNearbyPlayers();
  void FreePop();

  // False once the dialog is destroyed: an answer may free the dialog (and
  // the next one may take its address) before the answering call returns.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

extern TDru_TextInputForm* Dru_TextInputForm;

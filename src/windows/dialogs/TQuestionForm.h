#pragma once
// What the standard dialogs share: the prompt and its layout, the owner of
// the question, and how a question ends.
//
// Prompt layout: the background picture at (Left, Top), then the prompt at
// (Left + X, Top + 24), X = 18 + (20 - length) x 4 for a prompt shorter than
// 20 bytes (centred in 160 pixels), else 18; transparent, line height 18,
// wrapped at 160 pixels, plain, in PromptTextColour (0x0841).
//
// Owner: every question names the object its answer goes to; a question
// whose owner goes is dropped (TDialogOwner, world/StandardDialogHooks.h).
//
// A question ends once: OK (Confirm), Cancel, the countdown's end, a newer
// modal window (which runs Cancel) or its owner's end. The callbacks are
// taken off the dialog before the one that answers is called, so a callback
// may ask again at once.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Tqo_Form.h"
#include "world/StandardDialogHooks.h"

// The x of a prompt from the dialog's left edge.
int32_t PromptLeft(std::string_view prompt);

class TQuestionForm;
class Tqo_MessageForm;

// One standard dialog alive: a question or a message box, its kind known
// when it was added, so the hooks that walk the list (one walk for every
// widget destroyed) never ask a dialog what it is.
struct TLiveDialog {
  Tqo_Form* Form = nullptr;
  TQuestionForm* Question = nullptr;  // nil for a message box
  Tqo_MessageForm* Box = nullptr;     // nil for a question
};

// The standard dialogs alive: each adds itself when it is made and leaves
// before any of its parts is destroyed, so the hooks that walk this list
// never meet a dialog halfway through its destruction.
const std::vector<TLiveDialog>& LiveStandardDialogs();
void AddLiveStandardDialog(TQuestionForm* question);
void AddLiveStandardDialog(Tqo_MessageForm* box);
void RemoveLiveStandardDialog(const Tqo_Form* dialog);

// Sets the standard dialogs' hooks of the world and the scene
// (StandardDialogHooks) to these dialogs, to be cleared when the program
// lifetime ends; made again, the hooks set before are cleared first.
void InstallStandardDialogHooks();

class TQuestionForm : public Tqo_Form {
 public:
  static constexpr int32_t kPromptChars = 20;
  static constexpr int32_t kPromptTop = 24;
  static constexpr int32_t kPromptWrap = 160;
  static constexpr int32_t kPromptLineHeight = 18;

  TQuestionForm() { AddLiveStandardDialog(this); }
  ~TQuestionForm() override { RemoveLiveStandardDialog(this); }

  // The background picture, then the prompt.
  void Draw(const TPaintContext& ctx) override;
  // Draw, the mouse claimed inside the window, the children.
  void Paint(const TPaintContext& ctx) override;

  // The answers: OK and Cancel (also the window manager's, when a newer
  // modal window takes over).
  virtual void Confirm() = 0;
  virtual void Cancel() = 0;
  // The owner went: the callbacks are forgotten, the modal state (when the
  // dialog holds it) ends and the dialog is hidden at the end of the frame.
  void DropQuestion();
  // Whether the question belongs to this freed object or destroyed widget.
  bool OwnedBy(const void* object) const { return Owner.IsObject(object); }
  bool OwnedByWidget(const Tqo_GrBasic* widget) const { return Owner.IsWidget(widget); }

  std::string Prompt;
  uint16_t PromptTextColour = 0x0841;
  uint16_t PromptBackColour = 0;
  int32_t PromptWidth = kPromptChars;
  TDialogOwner Owner;

 protected:
  // The first steps of every ask: the dialog joins the window manager's
  // list (once), a hide still pending from the last answer is cancelled,
  // and the prompt is stored.
  void BeginAsking(const std::string& prompt);
  // Forgets every callback of the question.
  virtual void ClearCallbacks() = 0;
  // The modal state ends when this dialog holds it (an answer's first step).
  void EndModal();
};

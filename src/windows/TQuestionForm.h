#pragma once
// What the standard dialogs share: the prompt and its layout, the owner of
// the question, and how a question ends.
//
// Prompt layout: the background picture at (Left, Top), then the prompt at
// (Left + X, Top + 24), X = 18 + (20 - length) x 4 for a prompt shorter than
// 20 bytes (centred in 160 pixels), else 18; transparent, line height 18,
// wrapped at 160 pixels, plain, in PromptTextColour (0x0841).
//
// Owner: every question names the object its answer goes to. When that
// object is freed while the question is open (a lifetime frees it, or the
// window manager destroys it as a widget), the question is dropped: its
// callbacks are forgotten and the dialog closes without an answer, so no
// answer ever reaches a freed object (the standard dialogs' unit listens to
// both, shell/StandardDialogs.h).
//
// A question ends once: OK (Confirm), Cancel, the countdown's end, a newer
// modal window (which runs Cancel) or its owner's end. The callbacks are
// taken off the dialog before the one that answers is called, so a callback
// may ask again at once.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Lifetime.h"
#include "ui/Tqo_Form.h"

// The answer of a dialog that asks for one text: (true, text) on OK,
// (false, "") on Cancel.
using TTextAnswer = std::function<void(bool ok, const std::string& text)>;

// The object a question belongs to (see the top of this file). Made from
// any object pointer; an empty owner is never dropped.
class TDialogOwner {
 public:
  TDialogOwner() = default;
  TDialogOwner(std::nullptr_t) {}  // NOLINT: no owner
  template <typename T>
  TDialogOwner(const T* owner)  // NOLINT: any object pointer names an owner
      : object_(owner ? ObjectAddress(owner) : nullptr), widget_(WidgetPart(owner)) {}

  bool Empty() const { return object_ == nullptr; }
  // The freed object (as ObjectAddress names it) is this owner.
  bool IsObject(const void* object) const { return object_ != nullptr && object == object_; }
  // The destroyed widget is this owner.
  bool IsWidget(const Tqo_GrBasic* widget) const { return widget_ != nullptr && widget == widget_; }

 private:
  template <typename T>
  static const Tqo_GrBasic* WidgetPart(const T* owner) {
    if constexpr (std::is_convertible_v<const T*, const Tqo_GrBasic*>) return owner;
    else return nullptr;
  }
  const void* object_ = nullptr;
  const Tqo_GrBasic* widget_ = nullptr;
};

// The x of a prompt from the dialog's left edge.
int32_t PromptLeft(std::string_view prompt);

// The standard dialogs alive: each adds itself when it is made and leaves
// before any of its parts is destroyed, so the hooks that walk this list
// never meet a dialog halfway through its destruction.
const std::vector<Tqo_Form*>& LiveStandardDialogs();
void AddLiveStandardDialog(Tqo_Form* dialog);
void RemoveLiveStandardDialog(Tqo_Form* dialog);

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

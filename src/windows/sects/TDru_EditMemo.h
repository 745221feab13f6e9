#pragma once
// The content editor of the sect records window: a small draggable window
// with a memo of at most 100 bytes in lines of 30, OK and cancel. The
// records window (windows/sects/TDru_MyFactionRecord.h) makes it on its first
// edit, registers it with the window manager, keeps it hidden between
// edits and frees it with itself.
//
// Layout (window coordinates): "amuse21" 353 x 217 at (380, 200); the memo
// background "amuse22" at (46, 50); the memo at (56, 57), 265 x 102; OK
// "yes001" (118, 170) and cancel "yes002" (187, 170), 48 x 20.
//
// Edit fills the memo with a content (cut to 100 bytes on a character
// boundary), the caret at its end, focuses the memo and makes the editor
// modal. OK answers (true, the memo's lines each trimmed of blanks, joined
// and cut to 100 bytes); cancel answers (false, ""). Either first hides the
// editor and clears its modal state; the answer gives the modal state back
// to whom it wants.
//
// A press on the editor's background drags it with the pointer; at the
// release a window that left the screen is put back (PutBackOnScreen).
#include <cstdint>
#include <functional>
#include <string>

#include "ui/TPoint.h"
#include "ui/TWindowDrag.h"
#include "ui/Tqo_Form.h"

class TDru_Memo;
class Tqo_Button;

class TDru_EditMemo : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 380, kTop = 200, kWidth = 353, kHeight = 217;
  static constexpr int32_t kMaxBytes = 100, kLineBytes = 30;
  using TAnswer = std::function<void(bool ok, const std::string& text)>;

  explicit TDru_EditMemo(int32_t mode = 1);

  void Edit(const std::string& text, TAnswer answer);
  void Confirm();
  void Cancel();
  // The content as OK answers it now.
  std::string EditedText() const;

  // Where a window released at (left, top) goes: a left of 800 or more to
  // 780, a window wholly left of 0 to 20 - width; a top of 600 or more to
  // 580, a window wholly above 0 to 20 - height; otherwise it stays.
  static TPoint PutBackOnScreen(int32_t left, int32_t top, int32_t width, int32_t height);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseDrag(uint8_t shift, int32_t x, int32_t y) override;

  int32_t Mode = 1;
  TDru_Memo* Memo = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  TWindowDrag Drag;
  TAnswer Answer;

 private:
  void Finish(bool ok, const std::string& text);
  int32_t memoBackPicture_ = -1;
};

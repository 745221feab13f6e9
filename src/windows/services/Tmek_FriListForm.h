#pragma once
// The friend picker of the ordinary compose window (Zil_EditMailForm):
// the friend names of the options, 12 rows from TopRow (the frame of
// windows/services/Tmek_PickerForm.h), under the large caption "线上好友" and the
// word "姓名". A click on a row flips its pick flag; when the new flag
// equals the compose window's PickerToggle the name and "," join the
// picked names, otherwise the name leaves them (RemoveName); the compose
// window's recipient line then shows the picked names. The flags start
// clear at every opening while the picked names stay until the compose
// window sends or closes; as PickerToggle flips at each opening, a click
// adds a name at the first, third, ... opening and takes it out at the
// second, fourth, ....
//
// Rows: row r shows its name at (18, 80 + 21 r) from the window's corner
// and is hit from 10 to 224 across, 16 high; it is drawn yellow (0xFFE0)
// while hovered or picked, white otherwise, outlined red; the last clicked
// row by its flag alone.
//
// The close box frees the window; the compose window's recipient line is
// editable again exactly when it is empty.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/services/Tmek_PickerForm.h"

class Tmek_FriListForm : public Tmek_PickerForm {
 public:
  static constexpr int32_t kRowX = 18, kRowY = 80, kRowStep = 21, kRowHeight = 16;
  static constexpr int32_t kHitLeft = 10, kHitRight = 224;

  // Names and flags from the options' friend list; focused and modal.
  void Open();
  void Close() override;
  // The visible row under the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The text without its first comma-ended entry equal to `name` (the
  // entry and its comma go); the text unchanged when no entry equals it.
  static std::string RemoveName(const std::string& text, const std::string& name);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t VisibleRows = 0;
  std::vector<std::string> Names;
};

extern Tmek_FriListForm* FriendPickerWindow;
// One pick flag per friend row of the open picker.
extern std::vector<uint8_t> FriendPickFlags;

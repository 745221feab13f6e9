#pragma once
// The confession board's text pop-up: the full text of the confession
// under the mouse in the ranking list. The list dialog creates it with
// itself, keeps it registered with the window manager and frees it with
// itself; it stays hidden until a ranking line is hovered.
//
// 254 x 300 on "add007" (opaque); the scroll parts along the right edge:
// the track "cwugon21", up "cwugon22" at (Width - 16, 2) and down
// "cwugon23" at (Width - 16, Height - 17), 15 x 15, and the thumb
// "cwugon24" at (Width - 15, 20), 13 x 13. Row r shows line TopIndex + r at
// (20, 10 + 20 r), colour 31.
#include <string>
#include <vector>

#include "ui/TDru_PopForm.h"

class TValentNotePop : public TDru_PopForm {
 public:
  static constexpr int32_t kWidth = 254, kHeight = 300;
  static constexpr int32_t kLineBytes = 25;

  TValentNotePop();

  void Init() override;
  // The lines emptied and the list reset.
  void ClearLines();
  // A text cut into the pop-up's lines (see CutIntoLines).
  void AddText(const std::string& text);
  void Paint(const TPaintContext& ctx) override;

  // A text cut into lines of 25 bytes walked by characters (a byte above
  // 127 starts a two-byte character), 26 when a two-byte character starts
  // at byte 25; the last piece is its own line. An empty text gives none.
  static std::vector<std::string> CutIntoLines(const std::string& text);

  std::vector<std::string> Lines;
  // A second list this feature leaves empty.
  std::vector<std::string> Extra;
};

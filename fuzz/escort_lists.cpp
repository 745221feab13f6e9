// Feeds input-chosen clicks to the escort agency's list box with 0-300
// lines: left clicks with Shift, Ctrl or neither, right clicks, paging, on
// any screen point. Only the flags 0..239 exist, a line past the list is
// never marked, and the anchor is -1 or a selected line after every step.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "platform/Input.h"
#include "windows/services/LBW_BodyGaurdListBox.h"

namespace {

void CheckEscortList(const LBW_BodyGaurdListBox& list) {
  if (list.Anchor != -1 && !list.IsSelected(list.Anchor)) std::abort();
  if (list.Anchor >= list.LineCount()) std::abort();
  for (int32_t i = list.LineCount(); i < LBW_BodyGaurdListBox::kSelectable; ++i)
    if (list.Selected[static_cast<size_t>(i)]) std::abort();
  if (list.FirstLine < 0 || (list.LineCount() > 0 && list.FirstLine >= list.LineCount())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TFuzzInput in(data, size);
  LBW_BodyGaurdListBox list;
  list.SetBounds(40, 70, 318, 232);
  list.SetFontMode(in.U8() % 4);
  const int32_t lines = in.U16() % 301;
  for (int32_t i = 0; i < lines; ++i) list.AddLine(std::to_string(i));
  int32_t heard = -2;
  list.OnSelect = [&heard](int32_t anchor) { heard = anchor; };
  for (int step = 0; step < 400 && in.More(); ++step) {
    heard = -2;
    const uint8_t op = in.U8();
    const uint8_t shift = in.U8() & (platform::ssShift | platform::ssCtrl);
    switch (op % 5) {
      case 0: list.MouseDown(platform::mbLeft, shift, (in.Coord() & 0xFFFF) + 40, (in.Coord() & 0xFFFF) + 70); break;
      case 1: list.RightMouseDown(platform::mbRight, shift, (in.Coord() & 0xFFFF) + 40, (in.Coord() & 0xFFFF) + 70); break;
      case 2: list.PageDown(); break;
      case 3: list.PageUp(); break;
      default: list.ClickLine(in.I16(), shift); break;
    }
    if (heard != -2 && heard != list.Anchor) std::abort();
    CheckEscortList(list);
  }
  return 0;
}

// The sea headquarters' defence editor on arbitrary layouts: a stored
// layout text of any bytes loaded into a new editor, then placements of
// any type at any point, demolitions under any pointer, water-gate answers,
// device counts from arbitrary device records and submit payloads. Nothing
// is read or written outside a table (AddressSanitizer), and the editor
// keeps its rules: at most 1000 facilities, the list in ascending
// (bottom, right) order, every listed facility of a known type with the
// rectangle of its anchor; at the end of each input the cell grid is
// exactly the union of the listed facilities' masks, and a submit payload
// holds the count, 9 bytes a facility and the device records. A broken
// rule traps.
//
// Input, from the front (every field reads 0 past the end): the layout, a
// 16-bit little-endian length and that many bytes; then steps until the
// end, each a step byte (taken modulo 5) and its fields:
//   0 a placement: a type byte (any value), x and y (16 bits each);
//   1 a demolition: x and y (16 bits each), the hover found, the click;
//   2 a gate answer: a byte (odd: OK);
//   3 a submit payload with device records: a length byte and that
//     many bytes;
//   4 a submit payload of the layout.
//
// The world (the walk grid of the 801 x 594 cells with land and water
// bands, the ship mask clear) is made once; the editor and its device
// counts are new for every input.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "scene/TGYT_SeaZoneEdit.h"
#include "scene/TZil_Draw.h"

namespace sea_layout {

std::array<int32_t, 8> DeviceCounts{};

void Check(bool ok) {
  if (!ok) std::abort();
}

void MakeWorld() {
  MakeFuzzWorld("sea_layout");
  CreateGlobal(ProgramLifetime(), Zil_Draw, "Zil_Draw");
  std::vector<uint8_t> cells(static_cast<size_t>(TGYT_SeaZoneEdit::kGridColumns) * TGYT_SeaZoneEdit::kGridRows);
  // Bands of 40 cells: land, then water (walk-blocked).
  for (int32_t cy = 0; cy < TGYT_SeaZoneEdit::kGridRows; ++cy)
    for (int32_t cx = 0; cx < TGYT_SeaZoneEdit::kGridColumns; ++cx)
      cells[static_cast<size_t>(cy) * TGYT_SeaZoneEdit::kGridColumns + static_cast<size_t>(cx)] = (cx / 40) % 2;
  Zil_Draw->SetWalkGrid(TGYT_SeaZoneEdit::kGridColumns, TGYT_SeaZoneEdit::kGridRows, cells);
  SeaEditorHooks.ChangeDevice.Set([](uint8_t type, int32_t delta) { DeviceCounts[type % 8] += delta; });
  SeaEditorHooks.ShowWindow.Set([] {});
  SeaEditorHooks.ClearSelectedRow.Set([] {});
}

void CheckOrder(const TGYT_SeaZoneEdit& e) {
  Check(e.Count >= 0 && e.Count <= TGYT_SeaZoneEdit::kMostFacilities);
  Check(static_cast<size_t>(e.Count) == e.Facilities.size());
  for (int32_t i = 0; i < e.Count; ++i) {
    const TGYT_SZ_Element& f = e.At(i);
    Check(TGYT_SeaZoneEdit::KindOfType(f.Type) == f.Kind && f.Kind != 0);
    Check(f.Rect == TGYT_SeaZoneEdit::FootprintRect(f.X, f.Y, f.Type));
    if (i > 0) {
      const TGYT_SZ_Element& p = e.At(i - 1);
      Check(p.Rect.Bottom < f.Rect.Bottom || (p.Rect.Bottom == f.Rect.Bottom && p.Rect.Right <= f.Rect.Right));
    }
  }
}

void CheckGrid(const TGYT_SeaZoneEdit& e) {
  constexpr int32_t kColumns = TGYT_SeaZoneEdit::kGridColumns, kRows = TGYT_SeaZoneEdit::kGridRows;
  static std::vector<uint8_t> expected;
  expected.assign(static_cast<size_t>(kColumns) * kRows, 0);
  for (int32_t i = 0; i < e.Count; ++i) {
    const TGYT_SZ_Element& f = e.At(i);
    const TGYT_SBMatrixDef m = TGYT_SeaZoneEdit::FootprintMask(TGYT_SeaZoneEdit::PictureOfType(f.Type));
    for (int32_t r = 0; r < m.Rows; ++r)
      for (int32_t c = 0; c < m.Columns; ++c) {
        const int32_t gx = f.Rect.Left / 16 + c, gy = f.Rect.Top / 16 + r;
        if (m.At(r, c) && gx >= 0 && gy >= 0 && gx < kColumns && gy < kRows)
          expected[static_cast<size_t>(gx) * kRows + static_cast<size_t>(gy)] = 1;
      }
  }
  for (int32_t gx = 0; gx < kColumns; ++gx)
    for (int32_t gy = 0; gy < kRows; ++gy)
      Check(e.CellTaken(gx, gy) == (expected[static_cast<size_t>(gx) * kRows + static_cast<size_t>(gy)] != 0));
}

}  // namespace sea_layout

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sea_layout;
  static const bool made = (MakeWorld(), true);
  (void)made;
  const uint64_t mark = StageLifetime().Mark();
  DeviceCounts.fill(0);
  TFuzzInput in(data, size);
  std::string layout;
  for (uint16_t n = in.U16(); n > 0 && in.More(); --n) layout.push_back(static_cast<char>(in.U8()));
  TGYT_SeaZoneEdit& e = SeaZoneEditor();
  e.LoadLayout(layout);
  CheckOrder(e);
  while (in.More()) {
    switch (in.U8() % 5) {
      case 0: {
        const uint8_t type = in.U8();
        const int32_t x = in.U16(), y = in.U16();
        e.SelectedType = type;
        e.Placing = 1;
        e.Mode = 0;
        e.MouseDown(x, y);
        break;
      }
      case 1: {
        const int32_t x = in.U16(), y = in.U16();
        e.Mode = 1;
        e.MouseMove(x, y);
        e.DrawOverlay();
        e.MouseDown(x, y);
        e.Mode = 0;
        break;
      }
      case 2: e.GateAnswer(in.U8() % 2 == 1); break;
      case 3: {
        std::string records;
        for (uint8_t n = in.U8(); n > 0 && in.More(); --n) records.push_back(static_cast<char>(in.U8()));
        const std::string payload = e.LayoutPayload(records);
        Check(payload.size() == 2 + static_cast<size_t>(e.Count) * TGYT_SeaZoneEdit::kRecordBytes + records.size());
        break;
      }
      default: {
        const std::string payload = e.LayoutPayload(std::string());
        Check(static_cast<uint8_t>(payload[0]) == (e.Count & 0xFF));
        break;
      }
    }
    CheckOrder(e);
  }
  CheckGrid(e);
  StageLifetime().EndAfter(mark);
  return 0;
}

// The sea headquarters' defence editor on arbitrary layouts: a stored
// layout text of any bytes loaded into the editor, then placements of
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
// bands, the ship mask clear) and the editor are made once: a new editor's
// cell grid alone, and a look at all its 475,794 cells, cost a hundred
// times an input's steps. Between inputs the editor is put back to a new
// one's state by the editor's own demolition of every listed facility
// (which frees their cells) and its fields set as a new one has them; the
// device counts start at 0. The grid is compared with the facilities'
// masks wherever a facility of the input lay (each footprint box with a
// margin of two cells): a wrong cell of a mask, a cell left behind by a
// demolition or a mask written at the wrong place shows there. The whole
// grid is compared on the first input and when checking independence.
//
// QO_FUZZ_CHECK_INDEPENDENCE=1 runs each input in the kept editor and
// again in a new one, and traps when the two leave different facilities,
// fields, payloads, device counts or grids.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "scene/TGYT_SeaZoneEdit.h"
#include "scene/TZil_Draw.h"

namespace sea_layout {

// The harness's own passes (the grid comparisons, the noting of the
// facilities' blocks, the list checks) carry no coverage instrumentation:
// their branches follow the editor's state, not new paths of it, and they
// were a third of an input's time.
#define QO_HARNESS_PASS __attribute__((no_sanitize("coverage")))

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
  CreateGlobal(ProgramLifetime(), GYT_SeaZoneEdit, "GYT_SeaZoneEdit");
}

// The kept editor back to a new one's state: every facility demolished by
// the editor (last first, which frees its cells as a demolition does), the
// fields as the constructor leaves them.
void ResetEditor(TGYT_SeaZoneEdit& e) {
  for (int32_t i = e.Count - 1; i >= 0; --i) e.RemoveFacility(i);
  Check(e.Count == 0 && e.Facilities.empty());
  e.Changed = 0;
  e.RefuseReason = 0;
  e.Placing = 0;
  e.SelectedType = 0;
  e.MouseX = e.MouseY = 0;
  e.PlacePoint[0] = e.PlacePoint[1] = 0;
  e.PlaceRect = {};
  e.Mode = 0;
  e.HoverIndex = -1;
}

constexpr int32_t kColumns = TGYT_SeaZoneEdit::kGridColumns, kRows = TGYT_SeaZoneEdit::kGridRows;
constexpr int32_t kMargin = 2;
// The grid in blocks of 8 x 8 cells: the blocks a facility of the input
// (with the margin) lay on are the ones compared.
constexpr int32_t kBlock = 8;
constexpr int32_t kBlockColumns = (kColumns + kBlock - 1) / kBlock, kBlockRows = (kRows + kBlock - 1) / kBlock;

class TBlocks {
 public:
  TBlocks() : marked_(static_cast<size_t>(kBlockColumns) * kBlockRows, 0) {}
  QO_HARNESS_PASS void Note(const TGYT_SZ_Element& f) {
    const TGYT_SBMatrixDef m = TGYT_SeaZoneEdit::FootprintMask(TGYT_SeaZoneEdit::PictureOfType(f.Type));
    const int32_t left = f.Rect.Left / 16, top = f.Rect.Top / 16;
    const int32_t firstX = std::max(left - kMargin, 0), lastX = std::min(left + m.Columns + kMargin, kColumns) - 1;
    const int32_t firstY = std::max(top - kMargin, 0), lastY = std::min(top + m.Rows + kMargin, kRows) - 1;
    for (int32_t bx = firstX / kBlock; bx <= lastX / kBlock && lastX >= 0; ++bx)
      for (int32_t by = firstY / kBlock; by <= lastY / kBlock && lastY >= 0; ++by) {
        const size_t at = static_cast<size_t>(bx) * kBlockRows + static_cast<size_t>(by);
        if (marked_[at]) continue;
        marked_[at] = 1;
        list_.push_back(static_cast<int32_t>(at));
      }
  }
  QO_HARNESS_PASS void NoteAll(const TGYT_SeaZoneEdit& e) {
    for (int32_t i = 0; i < e.Count; ++i) Note(e.At(i));
  }
  // The marked blocks in the order they were marked; Clear unmarks them.
  const std::vector<int32_t>& List() const { return list_; }
  void Clear() {
    for (const int32_t at : list_) marked_[static_cast<size_t>(at)] = 0;
    list_.clear();
  }

 private:
  std::vector<uint8_t> marked_;
  std::vector<int32_t> list_;
};

TBlocks& Blocks() {
  static TBlocks blocks;
  return blocks;
}

QO_HARNESS_PASS void CheckOrder(const TGYT_SeaZoneEdit& e) {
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

// The cells the listed facilities' masks cover, 1 each ([cx][cy], as the
// editor's grid); all 0 between the checks.
std::vector<uint8_t>& Expected() {
  static std::vector<uint8_t> expected(static_cast<size_t>(kColumns) * kRows, 0);
  return expected;
}

QO_HARNESS_PASS void MarkExpected(const TGYT_SeaZoneEdit& e) {
  uint8_t* expected = Expected().data();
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
}

// The grid within the noted blocks against the masks; a string of the
// taken cells there for the independence check.
QO_HARNESS_PASS void CheckGridInBlocks(const TGYT_SeaZoneEdit& e, std::string* outcome) {
  MarkExpected(e);
  uint8_t* expected = Expected().data();
  for (const int32_t at : Blocks().List()) {
    const int32_t bx = at / kBlockRows, by = at % kBlockRows;
    for (int32_t gx = bx * kBlock; gx < std::min((bx + 1) * kBlock, kColumns); ++gx)
      for (int32_t gy = by * kBlock; gy < std::min((by + 1) * kBlock, kRows); ++gy) {
        const bool taken = e.CellTaken(gx, gy);
        uint8_t& cell = expected[static_cast<size_t>(gx) * kRows + static_cast<size_t>(gy)];
        Check(taken == (cell != 0));
        if (outcome && taken) *outcome += std::to_string(gx) + "," + std::to_string(gy) + " ";
        // Every listed facility's blocks are noted: this leaves the
        // expected cells all 0 again.
        cell = 0;
      }
  }
}

// The whole grid against the masks.
QO_HARNESS_PASS void CheckGrid(const TGYT_SeaZoneEdit& e) {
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


// One input in the editor `e`; with `outcome`, what it left is written
// there. The whole grid is compared when `wholeGrid`.
void RunInput(const uint8_t* data, size_t size, TGYT_SeaZoneEdit& e, bool wholeGrid, std::string* outcome) {
  const uint64_t mark = StageLifetime().Mark();
  DeviceCounts.fill(0);
  // The layout: a 16-bit length (a byte alone is a length without bytes)
  // and as many of the bytes after it as there are.
  const size_t length = size >= 2 ? std::min<size_t>(static_cast<size_t>(data[0] | data[1] << 8), size - 2) : 0;
  const std::string layout(reinterpret_cast<const char*>(data) + std::min<size_t>(size, 2), length);
  const size_t stepsAt = std::min<size_t>(size, 2 + length);
  TFuzzInput in(data + stepsAt, size - stepsAt);
  TBlocks& blocks = Blocks();
  blocks.Clear();
  e.LoadLayout(layout);
  CheckOrder(e);
  blocks.NoteAll(e);
  std::string payloads;
  while (in.More()) {
    // Only a placement and a gate answer add a facility (a gate answer only
    // a gate): the blocks of what they add are noted after them.
    const int32_t countBefore = e.Count;
    const uint8_t step = in.U8() % 5;
    switch (step) {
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
        if (outcome) payloads += payload;
        break;
      }
      default: {
        const std::string payload = e.LayoutPayload(std::string());
        Check(static_cast<uint8_t>(payload[0]) == (e.Count & 0xFF));
        if (outcome) payloads += payload;
        break;
      }
    }
    CheckOrder(e);
    if ((step == 0 || step == 2) && e.Count != countBefore) blocks.NoteAll(e);
    if (step == 2)
      for (const int32_t gate : {0, 1})
        if (const int32_t i = e.FindGate(gate); i >= 0) blocks.Note(e.At(i));
  }
  if (wholeGrid) CheckGrid(e);
  else CheckGridInBlocks(e, nullptr);
  if (outcome) {
    *outcome = "payloads " + std::to_string(std::hash<std::string>()(payloads)) + " " +
               e.LayoutPayload(std::string()) + "\nfields " + std::to_string(e.Changed) + " " +
               std::to_string(e.RefuseReason) + " " + std::to_string(e.Placing) + " " +
               std::to_string(e.SelectedType) + " " + std::to_string(e.MouseX) + " " + std::to_string(e.MouseY) +
               " " + std::to_string(e.PlacePoint[0]) + " " + std::to_string(e.PlacePoint[1]) + " " +
               std::to_string(e.PlaceRect.Left) + " " + std::to_string(e.PlaceRect.Top) + " " +
               std::to_string(e.PlaceRect.Right) + " " + std::to_string(e.PlaceRect.Bottom) + " " +
               std::to_string(e.Mode) + " " + std::to_string(e.HoverIndex) + "\ndevices";
    for (const int32_t n : DeviceCounts) *outcome += " " + std::to_string(n);
    for (int32_t i = 0; i < e.Count; ++i) {
      const TGYT_SZ_Element& f = e.At(i);
      *outcome += "\n" + std::to_string(f.Kind) + " " + std::to_string(f.X) + " " + std::to_string(f.Y) + " " +
                  std::to_string(f.Value) + " " + std::to_string(f.Picture) + " " + std::to_string(f.Type);
    }
    *outcome += "\ncells ";
    CheckGridInBlocks(e, outcome);
  }
  StageLifetime().EndAfter(mark);
}

}  // namespace sea_layout

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sea_layout;
  static const bool made = (MakeWorld(), true);
  (void)made;
  static const bool checking = std::getenv("QO_FUZZ_CHECK_INDEPENDENCE") != nullptr;
  static bool first = true;
  TGYT_SeaZoneEdit& kept = *GYT_SeaZoneEdit;
  if (!checking) {
    RunInput(data, size, kept, first, nullptr);
    first = false;
    ResetEditor(kept);
    return 0;
  }
  // The kept editor, then a new one in its place (freed with the stage
  // lifetime's records of the input).
  std::string inKept, inNew;
  RunInput(data, size, kept, true, &inKept);
  ResetEditor(kept);
  CheckGrid(kept);
  GYT_SeaZoneEdit = nullptr;
  const uint64_t mark = StageLifetime().Mark();
  RunInput(data, size, SeaZoneEditor(), true, &inNew);
  StageLifetime().EndAfter(mark);
  GYT_SeaZoneEdit = &kept;
  if (inKept != inNew) {
    std::fprintf(stderr, "the kept editor left:\n%s\na new one left:\n%s\n", inKept.c_str(), inNew.c_str());
    __builtin_trap();
  }
  return 0;
}

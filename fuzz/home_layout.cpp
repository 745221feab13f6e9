// The home furnishings on arbitrary messages and editor actions: each input
// makes a home view (with the sample home catalogue) on home map 23001 or
// 23002 (first byte bit 0), then runs steps until the input ends: a
// selector byte (mod 9) and its arguments:
//   0 a layout message [BB 03]: a count byte (mod 130) of (kind, u, v)
//     triples from the input;
//   1 a start of editing [BB 01 .. 1]: a pair count byte and pairs (row + 1,
//     16-bit count), then a triple count byte (mod 130) and triples;
//   2 PlaceInEditor, 3 DeleteAt, 4 PickUpAt at (u, v) bytes;
//   5 SelectFurniture of a kind byte; 6 NextVariant; 7 UndoLayout after a
//   SaveUndo when the byte is odd; 8 the layout's confirmation [BB 02] +
//   result byte, or re-entering the home when the byte is 0.
// Checked after every step: the list count equals the number of list
// records holding a kind, the slot counts never pass 120 and no stock count
// wraps past the total the messages gave.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "handlers/housing/HomeFurnishingMessages.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/FakeClock.h"
#include "testkit/HomePictures.h"

namespace home_layout_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

std::string U8(int v) { return std::string(1, static_cast<char>(v)); }

uint64_t MakeOnce() {
  const std::string folder = MakeFuzzDataFolder("home_layout");
  std::string error;
  testkit::WriteHomePictures(folder, error);
  testkit::WriteHomeCatalogues(folder, error);
  static testkit::FakeClock clock;
  platform::SetClock(&clock);
  platform::InitHost(platform::BackendKind::Headless);
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  return StageLifetime().Mark();
}

// `count` bytes of the input appended, in input order.
void Take(TFuzzInput& in, std::string& out, int count) {
  for (int i = 0; i < count; ++i) out += static_cast<char>(in.U8());
}

void Deliver(const std::string& payload) {
  try {
    OnHomeFurnishing(payload);
  } catch (const std::exception&) {
    // A cut message is the dispatcher's to log.
  }
}

}  // namespace home_layout_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace home_layout_fuzz;
  static const uint64_t mark = MakeOnce();
  TFuzzInput in(data, size);
  const int32_t map = (in.U8() & 1) ? 23001 : 23002;
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->MapNumber = static_cast<uint16_t>(map);
  SceneCtrl->SceneMode = 8;
  CreateGlobal(StageLifetime(), ROV_KDraw, "ROV_KDraw");
  ROV_KDraw->Create();
  ROV_KDraw->LoadHome(map);
  int64_t stockGiven = 0;
  for (int steps = 0; in.More() && steps < 400; ++steps) {
    TROV_KDraw& v = *ROV_KDraw;
    TROV_KBuildingNPC& s = *ROV_KBuildingNPC;
    switch (in.U8() % 9) {
      case 0: {
        std::string m = U8(3);
        Take(in, m, 2);
        for (int n = in.U8() % 130; n > 0 && in.More(); --n) Take(in, m, 3);
        Deliver(m);
        break;
      }
      case 1: {
        std::string m = U8(1) + U8(map & 0xFF) + U8(map >> 8) + U8(1);
        const int pairs = in.U8();
        m += U8(pairs);
        for (int n = 0; n < pairs; ++n) {
          const int row = in.U8(), lo = in.U8(), hi = in.U8();
          if (row >= 1 && row <= TROV_KDraw::kCategoryCount) stockGiven += lo + 256 * hi;
          m += U8(row) + U8(lo) + U8(hi);
        }
        for (int n = in.U8() % 130; n > 0 && in.More(); --n) Take(in, m, 3);
        Deliver(m);
        break;
      }
      case 2: {
        const int u = in.U8();
        v.PlaceInEditor(u, in.U8());
        break;
      }
      case 3: {
        const int u = in.U8();
        v.DeleteAt(u, in.U8());
        break;
      }
      case 4: {
        const int u = in.U8();
        v.PickUpAt(u, in.U8());
        break;
      }
      case 5: v.SelectFurniture(in.U8()); break;
      case 6: v.NextVariant(); break;
      case 7:
        if (in.U8() & 1) s.SaveUndo();
        v.UndoLayout();
        break;
      case 8: {
        const int b = in.U8();
        if (b == 0) s.EnterHome(map);
        else Deliver(U8(2) + U8(b));
        break;
      }
    }
    Check(s.ListCount == s.CountListed());
    for (int32_t c : s.SlotCounts) Check(c >= 0 && c <= 120);
    int64_t stock = 0;
    for (const TRovCategory& c : v.Categories) stock += c.Stock;
    // Every stock unit comes from a message pair or a stored furnishing.
    Check(stock <= stockGiven + 120 * 121);
  }
  StageLifetime().EndAfter(mark);
  return 0;
}

// The gathering work on arbitrary sequences of the server's setters (spot
// kinds and numbers, plots, stages, seeds, seconds, work results), mixed
// with work ticks, plot growth and clock steps: every number is checked
// before it indexes a table, so nothing is read or written outside them.
#include <cstddef>
#include <cstdint>

#include "FuzzCharacters.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_Work.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "ui/Tqo_Cursor.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

struct Input {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  bool More() const { return at < size; }
  uint8_t U8() { return at < size ? data[at++] : 0; }
  uint16_t U16() { return static_cast<uint16_t>(U8() | U8() << 8); }
  int32_t I32() { return static_cast<int32_t>(U16() | static_cast<uint32_t>(U16()) << 16); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = (MakeFuzzCharacterFolder("work_setters"), true);
  (void)made;
  testkit::FakeClock clock;
  platform::SetClock(&clock);
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(5000));
  CreateGlobal(StageLifetime(), Role, "Role");
  Role->Essence = 100;
  CreateGlobal(StageLifetime(), Cursor, "Cursor");
  CreateGlobal(StageLifetime(), Zil_Work, "Zil_Work");
  TZil_Work& w = *Zil_Work;
  Input in{data, size};
  while (in.More()) {
    switch (in.U8() % 12) {
      case 0: w.SetSpotState(static_cast<int8_t>(in.U8()), static_cast<int8_t>(in.U8()), in.I32()); break;
      case 1: w.SetFarmPlot(in.U8() & 1 ? 5000 : in.I32(), static_cast<int8_t>(in.U8()), in.U16()); break;
      case 2: w.SetFarmPlotRipe(static_cast<int8_t>(in.U8())); break;
      case 3: w.SetFarmPlotUsed(static_cast<int8_t>(in.U8()), in.U8()); break;
      case 4: {
        const int32_t plot = static_cast<int8_t>(in.U8());
        const uint8_t stage = in.U8();
        const uint16_t seed = in.U16();
        w.SetFarmPlotState(plot, stage, seed, in.U8());
        break;
      }
      case 5: {
        const uint16_t item = in.U16();
        const uint8_t amount = in.U8(), skill = in.U8(), level = in.U8();
        w.ApplyWorkResult(item, amount, skill, level, in.I32());
        break;
      }
      case 6: Cursor->Kind = in.U8() & 1 ? TZil_Work::kWorkingCursor : 0; break;
      case 7: w.AreaKind = static_cast<int8_t>(in.U8()); w.Spot = static_cast<int8_t>(in.U8()); break;
      case 8: w.WorkTick(in.U16(), in.U16(), in.U8()); break;
      case 9: w.GrowPlots(); break;
      case 10: clock.Advance(static_cast<int64_t>(in.U16()) * 37); break;
      default: w.ResetArea(); break;
    }
  }
  StageLifetime().End();
  FreshFuzzPictures();
  platform::SetClock(nullptr);
  return 0;
}

// The second message log under arbitrary lines and notices: texts of any
// bytes (lead bytes anywhere, one cut short at the end) of any kind 0-255,
// notices of any colour, scrolling, thumb moves, stored heights, top-edge
// drags, the clock moving and frames painted. Under AddressSanitizer no
// access leaves its store; an endless wrap shows as a time-out; every line
// a text is cut into, but its last, fits its width and ends on a whole
// character.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWindowWorld.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "media/DataFolders.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Clock.h"
#include "testkit/FakeClock.h"
#include "testkit/FontWriter.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/chat/Tqo_NoteForm2.h"

namespace {

testkit::FakeClock fakeClock;

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  MakeFuzzFontFolder("second_log", fakeClock);
}

// Every line of the text just added, but its last, holds at most its
// width and no half character.
void CheckNewLines(const Tqo_NoteForm2& log, int32_t before, uint8_t kind) {
  const int32_t width = kind < 10 ? log.Columns : log.Columns - 4;
  const int32_t added = log.LineCount - before;
  if (added < 2 || width < 6) return;
  for (int32_t line = log.LineCount - added; line + 1 < log.LineCount; ++line) {
    const std::string& text = log.LineTexts[static_cast<size_t>(line)];
    if (static_cast<int32_t>(text.size()) > width) __builtin_trap();
    size_t at = 0;
    while (at < text.size()) at += static_cast<uint8_t>(text[at]) > 127 ? 2 : 1;
    if (at != text.size()) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUpOnce();
  static Tqo_PlainPic frame(800, 600);
  FuzzedDataProvider in(data, size);
  CreateStandardDialogs();
  CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 64, 64, 64, 64);
  Tqo_NoteForm2& log = *CreateGlobalWindow(NoteForm2, "NoteForm2", true);
  while (in.remaining_bytes() > 0) {
    const int32_t x = in.ConsumeIntegralInRange<int32_t>(-20, 820);
    const int32_t y = in.ConsumeIntegralInRange<int32_t>(-20, 620);
    switch (in.ConsumeIntegralInRange<int>(0, 9)) {
      case 0:
      case 1: {
        const std::string text = in.ConsumeRandomLengthString(400);
        const uint8_t kind = in.ConsumeIntegral<uint8_t>();
        // A full store drops lines, so the check runs only below it.
        const int32_t before = log.LineCount;
        log.AddLine(text, kind, in.ConsumeIntegral<int32_t>());
        if (log.LineCount < Tqo_NoteForm2::kCapacity) CheckNewLines(log, before, kind);
        break;
      }
      case 2: log.AddNotice(in.ConsumeRandomLengthString(200), in.ConsumeIntegral<uint8_t>()); break;
      case 3:
        if (in.ConsumeBool()) log.LineUp();
        else log.LineDown();
        break;
      case 4:
        log.Thumb->SetPosition(y);
        log.ThumbMoved();
        break;
      case 5: {
        TNetCommon_Read stream;
        stream.SetData(in.ConsumeBytesAsString(4));
        log.LoadFromStream(stream);
        break;
      }
      case 6: {
        MenuHandler->MouseMove(0, x, log.Top + 2);
        MenuHandler->MouseDown(0, 0, x, log.Top + 2);
        MenuHandler->MouseMove(0, x, y);
        MenuHandler->MouseUp(0, 0, x, y);
        break;
      }
      case 7: fakeClock.Advance(in.ConsumeIntegralInRange<int>(0, 3000)); break;
      case 8:
        if (in.ConsumeBool()) log.ClearClick();
        else MenuHandler->MouseMove(0, x, y);
        break;
      default:
        MenuHandler->DispatchHoverChange();
        MenuHandler->BeginHoverPass();
        MenuHandler->PaintWindowsOn(frame.View());
        Cursor->Tick();
        MenuHandler->ProcessDeferred();
        break;
    }
  }
  StageLifetime().End();
  SurfaceLifetime().End();
  return 0;
}

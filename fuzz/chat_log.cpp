// The chat log under arbitrary messages and use: texts of ASCII, double-byte
// characters and item links (links of any bytes, a lead byte or a link cut
// short at the end), any kind 0-255 and either link rule, link tables,
// notices of any colour, scrolling, thumb moves, heights, display modes,
// the notice-line switch, mouse presses, moves and double clicks, the hot
// keys, the clock moving and frames painted. Under AddressSanitizer no
// access leaves its store; an endless wrap shows as a time-out; and every
// line a message is cut into, but its last, must end on a whole character
// or link.
//
// The fonts, the item table and the data folder are made once. The
// dialogs, the options, the text renderer, the note log and its window are
// made anew for every input and end with it (the note log in memory kept
// for the run, CreateFuzzGlobal).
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
#include "platform/Files.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "testkit/FakeClock.h"
#include "testkit/FontWriter.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/items/ItemTable.h"

namespace {

testkit::FakeClock fakeClock;

// Fonts, an item table (ASCII, GBK, a name longer than a line, no name) and
// the data folder, made once.
void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  const std::string dir = MakeFuzzFontFolder("chat_log", fakeClock);
  // "A", "木剑", a name of 30 bytes and an item without a name, as GBK bytes.
  const std::string items =
      testkit::ItemFileHeader() + testkit::ItemFileRecord(1, "A") + testkit::ItemFileRecord(2, "\xC4\xBE\xBD\xA3") +
      testkit::ItemFileRecord(3, "") +
      testkit::ItemFileRecord(4, "\xD2\xBB\xB6\xFE\xC8\xFD\xCB\xC4\xCE\xE5\xC1\xF9\xC6\xDF\xB0\xCB\xBE\xC5"
                                 "\xCA\xAE\xBC\xD7\xD2\xD2\xB1\xFB\xB6\xA1\xCE\xEC");
  std::string path = dir + "/Dat";
  platform::CreateDirectories(path);
  platform::WriteFileAtomic(path + "/Item3.dat", items);
  LoadItemTable();
  BuildItemIdIndex();
}

// A text of whole pieces (ASCII, double-byte characters, links of any
// bytes, blanks); a lead byte or a link cut short may end it.
std::string Text(FuzzedDataProvider& in) {
  std::string text;
  const int pieces = in.ConsumeIntegralInRange<int>(0, 60);
  for (int i = 0; i < pieces && in.remaining_bytes() > 0; ++i) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
      case 0: text += static_cast<char>(in.ConsumeIntegralInRange<int>(1, 127)); break;
      case 1:
        text += static_cast<char>(in.ConsumeIntegralInRange<int>(0x81, 0xFE));
        text += static_cast<char>(in.ConsumeIntegralInRange<int>(0x40, 0xFE));
        break;
      case 2: {
        text += '\0';
        const bool known = in.ConsumeBool();
        text += static_cast<char>(known ? in.ConsumeIntegralInRange<int>(1, 4) : in.ConsumeIntegral<uint8_t>());
        for (int b = 0; b < 4; ++b) text += static_cast<char>(known && b == 0 ? 0 : in.ConsumeIntegral<uint8_t>());
        break;
      }
      default: text += "    "; break;
    }
  }
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 1: text += static_cast<char>(0xB0); break;
    case 2: text += std::string("\0\x01\x02", 3); break;
    default: break;
  }
  return text;
}

// Every line of the message just added, but its last, ends on a whole
// character or link.
void CheckMessageLines(const TNoteLog& log) {
  const int32_t message = log.HistoryCount - 1;
  int32_t first = log.LineCount;
  while (first > 0 && log.Lines[static_cast<size_t>(first - 1)].HistoryIndex == message) --first;
  for (int32_t line = first; line + 1 < log.LineCount; ++line) {
    const std::string& text = log.LineTexts[static_cast<size_t>(line)];
    size_t at = 0;
    while (at < text.size()) {
      const auto b = static_cast<uint8_t>(text[at]);
      if (b == 0) {
        // Only the message's last line may end in a link cut short.
        if (text.size() - at < TNoteLog::kLinkBytes) __builtin_trap();
        at += TNoteLog::kLinkBytes;
      } else if (b >= 0x80) {
        if (at + 1 >= text.size() || text[at + 1] == '\0') __builtin_trap();  // half a character
        at += 2;
      } else {
        ++at;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUpOnce();
  static Tqo_PlainPic frame(800, 600);
  FuzzedDataProvider in(data, size);
  CreateStandardDialogs();
  CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 64, 64, 64, 64);
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  GameSet->SetDefaults();
  TNoteLog& notes = *CreateFuzzGlobal(StageLifetime(), NoteLog, "NoteLog");
  Tqo_NoteForm& log = *CreateGlobalWindow(NoteForm, "NoteForm", true);
  while (in.remaining_bytes() > 0) {
    const int32_t x = in.ConsumeIntegralInRange<int32_t>(-20, 820);
    const int32_t y = in.ConsumeIntegralInRange<int32_t>(-20, 620);
    switch (in.ConsumeIntegralInRange<int>(0, 15)) {
      case 0:
      case 1: {
        const std::string text = Text(in);
        notes.AddChatLine(text, in.ConsumeIntegral<uint8_t>(), in.ConsumeBool(), in.ConsumeIntegral<int32_t>());
        CheckMessageLines(notes);
        break;
      }
      case 2: notes.AddSystemMessage(Text(in), in.ConsumeIntegralInRange<int>(-3, 300)); break;
      case 3: {
        // Up to a whole table of 255 keys, so every count byte can come whole or cut.
        std::string table = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<size_t>(0, 1 + 255 * 5));
        notes.ReadItemLinkTable(table);
        break;
      }
      case 4:
        if (in.ConsumeBool()) log.ScrollUp();
        else log.ScrollDown();
        break;
      case 5:
        log.Thumb->SetPosition(y);
        log.ThumbMoved();
        break;
      case 6: {
        TNetCommon_Read stream;
        stream.SetData(in.ConsumeBytesAsString(4));
        log.LoadFromStream(stream);
        break;
      }
      case 7: log.CycleDisplayMode(); break;
      case 8: notes.BackgroundMode = in.ConsumeBool(); break;
      case 9: GameSet->OptionSwitches[Tqo_GameSet::kNoticeLineSwitch - 1] = in.ConsumeBool(); break;
      case 10: MenuHandler->MouseMove(0, x, y); break;
      case 11: {
        const uint8_t button = in.ConsumeIntegralInRange<uint8_t>(0, 1);
        MenuHandler->MouseDown(button, 0, x, y);
        MenuHandler->MouseMove(0, x, y / 2);
        MenuHandler->MouseUp(button, 0, x, y / 2);
        if (in.ConsumeBool()) MenuHandler->DblClick();
        break;
      }
      case 12: {
        uint16_t key = in.ConsumeBool() ? 46 : 32;
        MenuHandler->KeyDown(key, in.ConsumeBool() ? 2 : 0);
        break;
      }
      case 13: fakeClock.Advance(in.ConsumeIntegralInRange<int>(0, 3000)); break;
      case 14:
        log.SelectedLine = in.ConsumeIntegralInRange<int32_t>(-2, 210);
        log.CopyLineText();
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
  // The item table (program lifetime) stays for the next input; the
  // dialogs and options are made anew then.
  StageLifetime().End();
  SurfaceLifetime().End();
  return 0;
}

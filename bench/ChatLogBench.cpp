// The chat log's frame: Paint and the notice line's tick of a full log (20
// visible lines with 4 item links each, 20 queued notices scrolled so the
// line is full), beside drawing the same texts with Tqo_Chinese::DrawText
// alone, so the cost of the log's own work can be read as the ratio of the
// two (it should stay within 1.5). Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "testkit/FontWriter.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TPaintContext.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/items/ItemTable.h"

namespace {

constexpr uint16_t kItem = 7;
constexpr int kChatLogLines = 20;
constexpr int kNotices = 20;

struct TextDraw {
  int x;
  int y;
  uint8_t key;
  std::string text;
  uint16_t back;
  uint16_t fore;
};

// The fonts (about 40% dots), an item named "A", the options' defaults and
// a full log; ended with the lifetimes.
class ChatLogWorld {
 public:
  ChatLogWorld() {
    testkit::BitmapFontWriter w;
    std::mt19937 rng(7);
    w.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    w.Write(dir_.File("s.fnt"), dir_.File("l.fnt"));
    LoadChineseFonts(dir_.File("s.fnt"), dir_.File("l.fnt"));
    dir_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kItem, "A"));
    SetDataFolders(dir_.Path() + "/");
    LoadItemTable();
    BuildItemIdIndex();
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    GameSet->SetDefaults();
    notes = CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
    log = CreateGlobal(StageLifetime(), NoteForm, "NoteForm");
    log->Visible = true;
    const std::string link = std::string(1, '\0') + static_cast<char>(kItem) + std::string(4, '\0');
    for (int i = 0; i < kChatLogLines; ++i) {
      // 11 bytes of text and four names of 5 bytes: one full line each.
      notes->AddChatLine("<全>" + std::to_string(1000 + i) + "ab:" + link + link + link + link, 1 + i % 9, false, i);
    }
    for (int i = 0; i < kNotices; ++i) notes->AddSystemMessage("通知" + std::to_string(i), i % 5);
    notes->ScrollPos = notes->Notices.front().Lead;  // the first notice at the left edge
  }
  ~ChatLogWorld() {
    EndAllLifetimes();
    SetDataFolders("");
  }

  // The texts one frame of the log draws, as it draws them.
  std::vector<TextDraw> Texts() const {
    std::vector<TextDraw> out;
    int y = log->Top + 32;
    for (int32_t line = log->TopLine; line < notes->LineCount; ++line, y += 16) {
      out.push_back({log->Left + 20, y, 1, notes->LineTexts[static_cast<size_t>(line)], 0, 0x07FE});
      for (const rItemFocus& link : notes->LineLinks[static_cast<size_t>(line)])
        if (!link.Name.empty()) out.push_back({log->Left + 20 + link.PixelOffset, y, 1, link.Name, 0, 0xFFE0});
    }
    int room = 31, x = 0;
    bool first = true;
    for (const TNoteNotice& n : notes->Notices) {
      std::string piece;
      if (first) {
        piece = std::string(Tqo_NoteForm::CopyChars(n.Text, room));
      } else {
        x += n.Lead * 8;
        piece = std::string(Tqo_NoteForm::CopyChars(n.Text, room - n.Lead));
      }
      first = false;
      if (!piece.empty()) out.push_back({log->Left + 20 + x, log->Top + 10, 1, piece, 0, 0xFFFF});
      x += static_cast<int>(piece.size()) * 8;
      if (x >= 31 * 8) break;
      room = 31 - x / 8;
    }
    out.push_back({log->Left + 1, log->Top - 19, 1, "c", 0, 0x528A});
    return out;
  }

  testing_support::TempDir dir_;
  TNoteLog* notes = nullptr;
  Tqo_NoteForm* log = nullptr;
};

void BM_ChatLogPaint(benchmark::State& state) {
  ChatLogWorld world;
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), -1, -1, nullptr};
  for (auto _ : state) {
    // No step interval passes: the marquee stays where it is.
    world.notes->LastStepTime = static_cast<uint32_t>(GameTickMs());
    world.log->Paint(ctx);
    world.log->Tick(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ChatLogPaint)->Unit(benchmark::kMicrosecond);

void BM_ChatLogTextsAlone(benchmark::State& state) {
  ChatLogWorld world;
  const std::vector<TextDraw> texts = world.Texts();
  Tqo_PlainPic frame(800, 600);
  const platform::Surface16 target = frame.View();
  for (auto _ : state) {
    for (const TextDraw& t : texts) ChineseText->DrawText(t.x, t.y, t.key, target, t.text, 15, 4096, t.back, t.fore, 0);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ChatLogTextsAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

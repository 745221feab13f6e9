// A full in-game frame composed as the main loop composes it: the back
// buffer and the work picture cleared, the light map filled, a map view
// (its ground picture), 300 characters of three layers with their outlined
// name lines, the light blend into the back buffer, then 20 windows of
// pictures and text on top. The counter tick_share is the frame's time
// over the 20 ms tick. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "SpriteScene.h"
#include "core/MachineClass.h"
#include "media/Tqo_Chinese.h"
#include "testkit/FontWriter.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Form.h"
#include "ui/Tqo_MenuHandler.h"

namespace {

using namespace bench_scene;

constexpr int kFrameWindows = 20;
constexpr int kCellsPerWindow = 12;
void LoadFonts(const testing_support::TempDir& dir) {
  testkit::BitmapFontWriter w;
  std::mt19937 rng(7);
  w.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
  w.Write(dir.File("s.fnt"), dir.File("l.fnt"));
  LoadChineseFonts(dir.File("s.fnt"), dir.File("l.fnt"));
}

// A 36 x 36 keyed picture, as item cells and buttons draw.
class FrameCell : public Tqo_GrBasic {
 public:
  FrameCell(Tqo_GrBasic* parent, const Tqo_PlainPic& picture) : Tqo_GrBasic(parent), picture_(picture) {}
  void Draw(const TPaintContext& ctx) override {
    Tqo_PlainPic target;
    target.Attach(ctx.Target);
    const TPoint at = ScreenPos();
    target.Draw(at.X, at.Y, 1, picture_);
  }

 private:
  const Tqo_PlainPic& picture_;
};

// A window: its background picture and a line of text.
class FramePanel : public Tqo_Form {
 public:
  FramePanel(const Tqo_PlainPic& background, Tqo_Chinese& text, std::string line)
      : background_(background), text_(text), line_(std::move(line)) {}
  void Draw(const TPaintContext& ctx) override {
    Tqo_PlainPic target;
    target.Attach(ctx.Target);
    target.Draw(Left, Top, 0, background_);
    text_.DrawText(Left + 10, Top + 8, 1, ctx.Target, line_, 15, 220, 0, 0xFFFF, 0);
  }
  void Paint(const TPaintContext& ctx) override {
    if (!Visible) return;
    Draw(ctx);
    if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
    Tqo_Form::Paint(ctx);
  }

 private:
  const Tqo_PlainPic& background_;
  Tqo_Chinese& text_;
  std::string line_;
};

std::string GbText(std::mt19937& rng, int characters) {
  std::string s;
  for (int i = 0; i < characters; ++i) {
    const int c = static_cast<int>(rng() % 300);
    s += static_cast<char>(0xB0 + c / 94);
    s += static_cast<char>(0xA1 + c % 94);
  }
  return s;
}

struct Frame {
  Frame() {
    LoadFonts(fonts);
    const uint16_t* capacity = VideoSettingsOf(2).glyphCacheEntries;
    text = std::make_unique<Tqo_Chinese>(capacity[0], capacity[1], capacity[2], capacity[3]);
    std::mt19937 rng(21);
    for (int y = 0; y < kFrameHeight; ++y)
      for (int x = 0; x < kFrameWidth; ++x) ground.SetPixel(x, y, static_cast<uint16_t>(rng()));
    for (int i = 0; i < kCharacters; ++i) names.push_back(GbText(rng, 2 + static_cast<int>(rng() % 3)));
    windowBackground.Fill(0x4208);
    icon.Fill(0x7BEF);
    for (int y = 0; y < 36; y += 3) icon.SetPixel(y, y, 0);
    icon.SetColorKeyEnabled(1);
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    for (int w = 0; w < kFrameWindows; ++w) {
      auto panel = std::make_unique<FramePanel>(windowBackground, *text, GbText(rng, 12));
      panel->SetBounds(20 + (w % 5) * 150, 20 + (w / 5) * 140, 240, 180);
      panel->SetBorderWidth(8);
      for (int c = 0; c < kCellsPerWindow; ++c) new FrameCell(panel.get(), icon);
      for (int c = 0; c < kCellsPerWindow; ++c)
        panel->Children[static_cast<size_t>(c)]->SetBounds((c % 6) * 37, 30 + (c / 6) * 40, 36, 36);
      MenuHandler->AddWindow(panel.get());
      MenuHandler->SetWindowVisible(panel.get(), true);
      panels.push_back(std::move(panel));
    }
    MenuHandler->MouseMove(0, 400, 300);
  }
  ~Frame() {
    panels.clear();
    FreeGlobal(&MenuHandler);
  }

  void Compose() {
    uint16_t* work = scene.work.Pixels();
    FillBuffer16(back.Pixels(), 0, kFrameHeight);
    MenuHandler->DispatchHoverChange();
    FillBuffer16(work, 0, kFrameHeight);
    MenuHandler->BeginHoverPass();
    FillBuffer16(light.Pixels(), 40, kFrameHeight);
    scene.work.Draw(0, 0, 0, ground);
    ComposeCharacters(scene);
    for (int i = 0; i < kCharacters; ++i) {
      const int width = static_cast<int>(names[i].size()) * 9;
      text->DrawTextToPic(scene.xs[i] - width / 2, scene.ys[i] - kHeight - 12, 1, scene.work, names[i], 15, 400, 0,
                          0xFFE0, 1);
    }
    BlendLightRows565(work, back.Pixels(), kFrameWidth, light.Pixels(), 0x0841, kFrameHeight);
    MenuHandler->PaintWindowsOn(back.View());
    benchmark::DoNotOptimize(back.Pixels());
    benchmark::ClobberMemory();
  }

  testing_support::TempDir fonts;
  Scene scene;
  std::unique_ptr<Tqo_Chinese> text;
  Tqo_PlainPic ground{kFrameWidth, kFrameHeight};
  Tqo_PlainPic light{kFrameWidth, kFrameHeight};
  Tqo_PlainPic back{kFrameWidth, kFrameHeight};
  Tqo_PlainPic windowBackground{240, 180};
  Tqo_PlainPic icon{36, 36};
  std::vector<std::string> names;
  std::vector<std::unique_ptr<FramePanel>> panels;
};

void BM_FullFrame(benchmark::State& state) {
  Frame frame;
  RunWithShare(state, "tick_share", [&] { frame.Compose(); }, kTickSeconds);
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

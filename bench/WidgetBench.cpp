// The window manager's frame: a realistic stack of windows painted back to
// front with hit testing, and the routing of a press. Meaningful only in a
// Release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/Lifetime.h"
#include "media/Tqo_PlainPic.h"
#include "ui/TInputFilter.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Form.h"
#include "ui/Tqo_MenuHandler.h"

namespace {

constexpr int kWidgetWindows = 12;
constexpr int kChildrenPerWindow = 24;  // buttons, labels and item cells

// A child drawing a keyed 36 x 36 picture, as item cells and buttons do.
class WidgetCell : public Tqo_GrBasic {
 public:
  WidgetCell(Tqo_GrBasic* parent, const Tqo_PlainPic& picture) : Tqo_GrBasic(parent), picture_(picture) {}
  void Draw(const TPaintContext& ctx) override {
    Tqo_PlainPic target;
    target.Attach(ctx.Target);
    const TPoint at = ScreenPos();
    target.Draw(at.X, at.Y, 1, picture_);
  }
  void MouseDown(uint8_t, uint8_t, int32_t, int32_t) override { ++presses; }
  int presses = 0;

 private:
  const Tqo_PlainPic& picture_;
};

// A window drawing its background picture, claiming the mouse inside.
class WidgetPanel : public Tqo_Form {
 public:
  explicit WidgetPanel(const Tqo_PlainPic& background) : background_(background) {}
  void Draw(const TPaintContext& ctx) override {
    Tqo_PlainPic target;
    target.Attach(ctx.Target);
    target.Draw(Left, Top, 0, background_);
  }
  void Paint(const TPaintContext& ctx) override {
    if (!Visible) return;
    Draw(ctx);
    if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
    Tqo_Form::Paint(ctx);
  }

 private:
  const Tqo_PlainPic& background_;
};

struct Stack {
  Stack() : background(240, 180), icon(36, 36), frame(800, 600) {
    background.Fill(0x4208);
    icon.Fill(0x7BEF);
    for (int y = 0; y < 36; y += 3) icon.SetPixel(y, y, 0);
    icon.SetColorKeyEnabled(1);
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    for (int w = 0; w < kWidgetWindows; ++w) {
      auto panel = std::make_unique<WidgetPanel>(background);
      panel->SetBounds(40 + (w % 4) * 170, 40 + (w / 4) * 150, 240, 180);
      panel->SetBorderWidth(8);
      for (int c = 0; c < kChildrenPerWindow; ++c) new WidgetCell(panel.get(), icon);
      for (int c = 0; c < kChildrenPerWindow; ++c)
        panel->Children[static_cast<size_t>(c)]->SetBounds((c % 6) * 37, (c / 6) * 40, 36, 36);
      MenuHandler->AddWindow(panel.get());
      MenuHandler->SetWindowVisible(panel.get(), true);
      panels.push_back(std::move(panel));
    }
  }
  ~Stack() {
    panels.clear();
    FreeGlobal(&MenuHandler);
  }
  Tqo_PlainPic background, icon, frame;
  std::vector<std::unique_ptr<WidgetPanel>> panels;
};

void BM_PaintWindowStack(benchmark::State& state) {
  Stack stack;
  MenuHandler->MouseMove(0, 400, 300);
  for (auto _ : state) {
    MenuHandler->DispatchHoverChange();
    MenuHandler->BeginHoverPass();
    MenuHandler->PaintWindowsOn(stack.frame.View());
    benchmark::DoNotOptimize(MenuHandler->HoverObject);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidgetWindows * (kChildrenPerWindow + 1));
}
BENCHMARK(BM_PaintWindowStack);

// A press routed through a few filters to the widget the paint found.
void BM_RoutePress(benchmark::State& state) {
  Stack stack;
  struct Pass : TInputFilter {};
  std::vector<std::unique_ptr<Pass>> filters(6);
  int order = kFilterStage;
  for (auto& f : filters) {
    f = std::make_unique<Pass>();
    MenuHandler->AddInputFilter(f.get(), order += 100);
  }
  MenuHandler->MouseMove(0, 420, 330);
  MenuHandler->BeginHoverPass();
  MenuHandler->PaintWindowsOn(stack.frame.View());
  for (auto _ : state) {
    MenuHandler->MouseDown(0, 0, 420, 330);
    MenuHandler->MouseUp(0, 0, 420, 330);
  }
  benchmark::DoNotOptimize(MenuHandler->HoverObject);
}
BENCHMARK(BM_RoutePress);

}  // namespace

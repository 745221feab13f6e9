// The standard controls: typing into the one-line editor (insertion and
// layout per character), and painting a window full of controls with its
// texts. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "ui/TDru_Grid.h"
#include "ui/TN_ListBox.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Form.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"

namespace {

// The chat line: 84 bytes of mixed text typed, then cleared.
void BM_EditorTyping(benchmark::State& state) {
  CreateStandardDialogs();
  Tqo_Editor editor;
  editor.SetBounds(0, 0, 400, 20);
  editor.SetMaxLength(84);
  MenuHandler->SetFocus(&editor);
  const std::string chars[] = {"a", "中", "1", "文", " "};
  int64_t typed = 0;
  for (auto _ : state) {
    for (int i = 0; i < 60; ++i) {
      editor.KeyPress(chars[i % 5]);
      ++typed;
    }
    editor.Clear();
  }
  state.SetItemsProcessed(typed);
  EndAllLifetimes();
}
BENCHMARK(BM_EditorTyping);

void BM_PaintControls(benchmark::State& state) {
  CreateStandardDialogs();
  CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 256, 1024, 256);
  Tqo_PlainPic frame(800, 600);
  auto* window = new Tqo_Form();
  window->SetBounds(100, 50, 600, 500);
  MenuHandler->AddWindow(window);
  MenuHandler->SetWindowVisible(window, true);
  for (int i = 0; i < 10; ++i) {
    auto* b = new Tqo_Button(window);
    b->SetBounds(10 + i * 55, 10, 48, 20);
    b->SetCaption("确定");
    auto* l = new Tqo_FixedLabel(window);
    l->SetBounds(10, 40 + i * 16, 200, 15);
    l->SetCaption("门派交谈 组织交谈");
  }
  auto* editor = new Tqo_Editor(window);
  editor->SetBounds(10, 220, 300, 20);
  editor->SetText("千里传音 hello 中文");
  auto* list = new TN_ListBox(window);
  list->SetBounds(300, 40, 200, 200);
  for (int i = 0; i < 20; ++i) list->AddItem("物品名称 " + std::to_string(i));
  auto* grid = new TDru_Grid(window);
  grid->SetBounds(10, 260, 202, 185);
  grid->Setup(0, 0, 0, 0);
  MenuHandler->MouseMove(0, 400, 300);
  for (auto _ : state) {
    MenuHandler->DispatchHoverChange();
    MenuHandler->BeginHoverPass();
    MenuHandler->PaintWindowsOn(frame.View());
    benchmark::ClobberMemory();
  }
  MenuHandler->RemoveWindow(window);
  delete window;
  EndAllLifetimes();
}
BENCHMARK(BM_PaintControls);

}  // namespace

#include "windows/chat/Tmek_ImportantMes.h"

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/TextTicker.h"
#include "media/Tqo_Chinese.h"
#include "scene/ImportantNewsHooks.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm2.h"

Tmek_ImportantMes* mek_ImportantMes = nullptr;

namespace important_mes {
constexpr int32_t kNewsBorder = 8;
constexpr int32_t kNewsTextLeft = 10;
constexpr int32_t kAboveSmallLog = 22;
constexpr int32_t kSecondStepTop = 578;
constexpr int32_t kNewsCellWidth = 8;
constexpr uint16_t kNewsShade = 0xA800;
constexpr uint8_t kNewsKeyed = 1;
constexpr int kNewsPlain = 0;
}  // namespace important_mes

Tmek_ImportantMes::Tmek_ImportantMes(int32_t kind) : Kind(kind) {
  using namespace important_mes;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kNewsBorder);
  PictureId = UiPicture("GamePost");
}

void Tmek_ImportantMes::AddNews(std::string_view text, uint8_t colour) {
  int64_t queued = 0;
  for (const TNewsLine& line : Lines) queued += static_cast<int64_t>(line.Text.size()) + line.Lead;
  if (Lines.empty()) {
    Position = 0;
    LastStep = GameClockMs();
  }
  Lines.push_back({std::string(text), static_cast<uint8_t>(TickerLead(queued, Position, VisibleBytes)), colour});
}

int32_t Tmek_ImportantMes::LineTop() {
  using namespace important_mes;
  const uint8_t step = ControlForm ? ControlForm->SmallLogStep : 0;
  if (step == 0) return NoteForm2 ? NoteForm2->Top - kAboveSmallLog : -1;
  if (step == 1) return kSecondStepTop;
  return -1;
}

void Tmek_ImportantMes::Scroll(const TPaintContext* ctx) {
  using namespace important_mes;
  if (Lines.empty()) {
    AddNews(StandingText, 0);
    return;
  }
  const TNewsLine& first = Lines.front();
  if (StepTicker(first.Text, first.Lead, Position, LastStep, GameClockMs(), StepTime)) {
    Lines.pop_front();
    Position = 0;
  }
  if (!ctx || !ChineseText || (MenuHandler && MenuHandler->HideInterface)) return;
  const int32_t y = LineTop();
  if (y < 0) return;
  LayOutTicker(
      Position, VisibleBytes,
      [this](size_t i, std::string_view& text, int32_t& lead) {
        if (i >= Lines.size()) return false;
        text = Lines[i].Text;
        lead = Lines[i].Lead;
        return true;
      },
      [this, ctx, y](size_t i, std::string_view piece, int32_t cell) {
        if (piece.empty()) return;
        const uint8_t colour = Lines[i].Colour <= 4 ? Lines[i].Colour : 0;
        ChineseText->DrawText(Left + kNewsTextLeft + cell * kNewsCellWidth, y, kNewsKeyed, ctx->Target, piece, FontSize, Width, kNewsShade,
                              kNoticeTextColours[colour], kNewsPlain);
      });
}

void Tmek_ImportantMes::Draw(const TPaintContext& ctx) {
  if (Enabled) Scroll(&ctx);
}

void Tmek_ImportantMes::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (Enabled && Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void InstallImportantNewsHooks() {
  ImportantNewsHooks.ShowLater.Set([](bool show) {
    if (!MenuHandler || !mek_ImportantMes) return;
    if (show)
      MenuHandler->ShowLater(mek_ImportantMes);
    else
      MenuHandler->HideLater(mek_ImportantMes);
  });
  StageLifetime().Record("important news hooks", nullptr, [](void*) { ImportantNewsHooks.ShowLater.Clear(); });
}

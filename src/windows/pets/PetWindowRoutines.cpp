#include "windows/pets/PetWindowRoutines.h"

#include "core/GameTickMs.h"
#include "media/Tmainrole.h"
#include "media/Tqo_PlainPic.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"

namespace {
constexpr int32_t kPetAction = 2;
}  // namespace

void ShowPetWindowModal(Tqo_GrBasic* window) {
  if (MenuHandler) {
    MenuHandler->SetFocus(window);
    MenuHandler->SetModal(true, window);
  } else {
    window->SetVisible(true);
  }
}

void ClosePetWindow(Tqo_GrBasic* window) {
  if (MenuHandler) {
    MenuHandler->SetModal(false, nullptr);
    MenuHandler->HideLater(window);
  } else {
    window->SetVisible(false);
  }
}

void StepPetFrame(uint32_t& time, uint8_t& frame, uint32_t interval) {
  const uint32_t now = GameClockMs();
  if (now - time <= interval) return;
  frame = frame >= 7 ? 0 : static_cast<uint8_t>(frame + 1);
  time = now;
}

void DrawPetFigure(const TPaintContext& ctx, int32_t x, int32_t y, int32_t look, uint8_t direction, uint8_t frame) {
  if (!Mainrole) return;
  Tqo_PlainPic screen;
  screen.Attach(ctx.Target);
  Mainrole->DrawFigureOnScreen(screen, x, y, TRect{}, look, kPetAction, direction, frame);
}

TPoint PetLookOffset(std::span<const TPetLookOffset> table, int32_t look, TPoint fallback) {
  for (const TPetLookOffset& o : table)
    if (o.Look == look) return {o.X, o.Y};
  return fallback;
}

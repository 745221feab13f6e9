#pragma once
// What the pet windows share: showing a window focused and modal, closing
// it (the modal state released, hidden at the end of the frame), the
// animated pet figure (a frame step when more than the interval has passed
// on the game clock, frames 0-7; drawn with action 2) and the look offset
// tables of their previews.
#include <cstdint>
#include <span>

#include "ui/TPoint.h"

class Tqo_GrBasic;
struct TPaintContext;

struct TPetLookOffset {
  int32_t Look;
  int32_t X, Y;
};

// Focused (which shows it) and modal; only made visible without a window
// manager.
void ShowPetWindowModal(Tqo_GrBasic* window);
// The modal state released and the window hidden at the end of the frame;
// hidden at once without a window manager.
void ClosePetWindow(Tqo_GrBasic* window);
// One frame further (7 wraps to 0) and the time moved to now when more
// than `interval` ms have passed since `time`.
void StepPetFrame(uint32_t& time, uint8_t& frame, uint32_t interval);
// The figure of a pet look with its foot at (x, y), no clip.
void DrawPetFigure(const TPaintContext& ctx, int32_t x, int32_t y, int32_t look, uint8_t direction, uint8_t frame);
// The offset of the look in the table, `fallback` for a look it lacks.
TPoint PetLookOffset(std::span<const TPetLookOffset> table, int32_t look, TPoint fallback);

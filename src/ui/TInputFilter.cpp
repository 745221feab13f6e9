#include "ui/TInputFilter.h"

#include "ui/Tqo_MenuHandler.h"

TInputFilter::~TInputFilter() {
  if (MenuHandler) MenuHandler->RemoveInputFilter(this);
}

bool TInputFilter::FilterKeyDown(uint16_t&, uint8_t) { return false; }
bool TInputFilter::FilterKeyUp(uint16_t&, uint8_t) { return false; }
bool TInputFilter::FilterKeyPress(const std::string&) { return false; }
bool TInputFilter::FilterMouseDown(uint8_t, uint8_t, int32_t, int32_t) { return false; }
bool TInputFilter::FilterMouseUp(uint8_t, uint8_t, int32_t, int32_t) { return false; }
bool TInputFilter::FilterMouseMove(uint8_t, int32_t, int32_t) { return false; }
bool TInputFilter::FilterDblClick() { return false; }

TMapInput::~TMapInput() {
  if (MenuHandler && MenuHandler->MapInput() == this) MenuHandler->SetMapInput(nullptr);
}

bool TMapInput::MapClickRefused() const { return false; }
void TMapInput::MapMouseUp(uint8_t, uint8_t, TPoint, int32_t, int32_t) {}
void TMapInput::MapDblClick(TPoint, int32_t, int32_t) {}

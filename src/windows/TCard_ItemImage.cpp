#include "windows/TCard_ItemImage.h"

TCard_ItemImage* TCard_ItemImage::LastClicked = nullptr;

void TCard_ItemImage::SetItem(int32_t, uint16_t, uint16_t, uint8_t) {}
void TCard_ItemImage::PlaceAt(int32_t, int32_t) {}
void TCard_ItemImage::Draw(const TPaintContext&) {}
void TCard_ItemImage::Paint(const TPaintContext&) {}
void TCard_ItemImage::DblClick() {}
void TCard_ItemImage::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {}
void TCard_ItemImage::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) {}
void TCard_ItemImage::AddAnswer(bool, int32_t) {}
bool TCard_ItemImage::UnderMouse() const { return false; }

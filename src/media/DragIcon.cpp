#include "media/DragIcon.h"

#include "core/Lifetime.h"

Tqo_PlainPic* DragIconPicture = nullptr;

void CreateDragIconPicture() {
  CreateGlobal(SurfaceLifetime(), DragIconPicture, "DragIconPicture", kDragIconWidth, kDragIconHeight);
}

void SetDragIconPicture(const Tqo_MemSur& icon) {
  if (!DragIconPicture) return;
  DragIconPicture->Fill(0);
  DragIconPicture->DrawRect(0, 0, 0, TRect{0, 0, kItemIconSize, kItemIconSize}, icon);
}

#include "media/DragIcon.h"

Tqo_PlainPic* DragIconPicture = nullptr;

void CreateDragIconPicture() {
  FreeDragIconPicture();
  DragIconPicture = new Tqo_PlainPic(kDragIconWidth, kDragIconHeight);
}

void FreeDragIconPicture() {
  delete DragIconPicture;
  DragIconPicture = nullptr;
}

void SetDragIconPicture(const Tqo_MemSur& icon) {
  if (!DragIconPicture) return;
  DragIconPicture->Fill(0);
  DragIconPicture->DrawRect(0, 0, 0, TRect{0, 0, kItemIconSize, kItemIconSize}, icon);
}

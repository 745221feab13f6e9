#include "ui/Tqo_Image.h"

#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"

Tqo_Image::~Tqo_Image() {
  if (showsIcon_ && Cursor) Cursor->SetDragging(false);
}

void Tqo_Image::SyncDrag() {
  if (!Dragging || (MenuHandler && MenuHandler->DragSource == this)) return;
  Dragging = false;
  showsIcon_ = false;
}

void Tqo_Image::Draw(const TPaintContext& ctx) {
  SyncDrag();
  if (Empty || Dragging || !CachePicDB) return;
  const TPoint at = ScreenPos();
  CachePicDB->DrawPicture(PictureId, ctx.Target, at.X, at.Y, 1);
}

void Tqo_Image::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != platform::mbLeft || Empty || !Enabled) return;
  Dragging = true;
  if (MenuHandler) MenuHandler->SetDragSource(this);
  if (PictureValue >= 0 && CachePicDB && Cursor) {
    CachePicDB->DrawIcon36(PictureValue);
    Cursor->SetDragging(true);
    showsIcon_ = true;
  }
  if (const TWidgetEvent onDragStart = OnDragStart) onDragStart(this);
}

void Tqo_Image::MouseUp(uint8_t, uint8_t, int32_t, int32_t) {
  if (!Dragging) return;
  // Only the release the window manager delivers to its drag source says
  // where the icon was dropped.
  const bool dropped = MenuHandler && MenuHandler->ReleasingSource == this;
  Tqo_GrBasic* target = dropped ? MenuHandler->DropTarget : nullptr;
  Dragging = false;
  if (showsIcon_ && Cursor) Cursor->SetDragging(false);
  showsIcon_ = false;
  if (!dropped) return;
  // A handler may free the image: both handlers are copied first.
  const TDropEvent onDrop = OnDrop, onRelease = OnRelease;
  if (onDrop) onDrop(this, target);
  if (onRelease) onRelease(this, target);
}

void Tqo_Image::DblClick() {
  if (const auto onDblClick = OnDblClick) onDblClick(Tag);
}

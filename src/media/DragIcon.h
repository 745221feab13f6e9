#pragma once
// The dragged icon: the 72 x 36 picture the cursor shows under the mouse
// while a button picture or an item is dragged. The icon itself fills its
// left 36 x 36; the rest stays 0 (the key colour). Created and freed with the
// drawing surface.
#include "core/MachineClass.h"  // kDragIconWidth, kDragIconHeight
#include "media/Tqo_PlainPic.h"

constexpr int kItemIconSize = 36;

extern Tqo_PlainPic* DragIconPicture;

// Creates the picture (all 0), an object of the surface lifetime; again, the
// old one freed, when called again.
void CreateDragIconPicture();

// Clears the picture and copies the top-left 36 x 36 of `icon` into it
// (opaque; the cursor draws the result with its key). Nothing without the
// picture.
void SetDragIconPicture(const Tqo_MemSur& icon);

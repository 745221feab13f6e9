#pragma once
// Plain stand-ins for the pictures of the top-ten windows that no other
// sample picture set holds, to join "pic\menu.mrg": the result window's
// background "ten001" (735 x 407, an edged panel with a title band and the
// ten name boxes where the window lays its labels). The chooser's
// background "add010" and the close box "cls002" come with the other sets.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> BoardPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit

#pragma once
// Plain stand-ins for the NPC shop window's pictures that no other window
// of the sample data draws, to join "pic\menu.mrg": the frame "buy001" /
// "buy001s" (737 x 408, the bag and goods panes of 5 x 4 cells and the
// list pane of 2 x 6 cells marked at the window's cell places, 40 pixels
// apart) and the mode tabs "Buy004" / "Buy004s" (buy) and "Buy005" /
// "Buy005s" (sell), 70 x 24 strips. Its trade and clear buttons ("Buy002",
// "Buy003"), scroll parts and close box are other windows' stand-ins.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> ShopPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit

#pragma once
// Plain stand-ins for the pictures of the siege, bidding and news windows
// that no other sample picture set holds, to join "pic\menu.mrg": the news
// list's title "alf004s" / "alf004" (160 x 30, an edged panel with the
// caption "组织情报"). The lists' frame "alf001", the booking window's
// "add007", "org009", "yes001"-"yes003", "ivt005", the close box and the
// scroll pictures come with the other sets.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> SiegePictures(const TLabelPainter& label = nullptr);

}  // namespace testkit

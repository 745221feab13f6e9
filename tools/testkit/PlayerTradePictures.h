#pragma once
// The sample pictures of the trade window that no other window brings: the
// background "frm005"/"frm005s" (549 x 433, the bag grid's, both offers'
// and the number boxes' places framed), the number box "NumBx" (140 x 26),
// and the point and coin buttons "TrainP"/"TrainP_s" and
// "Fal_Coin"/"Fal_Coins" (three 76 x 23 frames each, captioned). The tabs,
// the confirm and withdraw strips, the money button, the scroll bar and
// the close box come with the other windows' pictures.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> PlayerTradePictures(const TLabelPainter& label = nullptr);

}  // namespace testkit

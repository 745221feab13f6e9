#pragma once
// The sample pictures of the sea headquarters' windows, drawn here: the
// editor window "seaedit" (260 x 350), the beast window "seaf09" (489 x
// 331), the item picker "seaf01" (335 x 436: the grid's well at (64, 131)),
// their close button "seaf08" (23 x 23, three frames) and done button
// "seaf12" (64 x 28, three frames, "完成"), and the demolish-mode button
// "bok010" (48 x 20, three frames, "拆除"). The other pictures they draw
// come with other windows' samples ("market01", "lote01", "gstove1",
// "gstove2": testkit/HolyBeastDemo.h; "market03", "org015":
// testkit/SocialAndCraftPictures.h; "alf001": testkit/PetTables.h; the
// buttons and "cls002": testkit/StagePictures.h).
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> SeaHqPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit

#pragma once
// Stand-ins of ours for the lottery letter windows' pictures:
// - "lottery1": the exchange window's 450 x 468 background, a red lacquer
//   board with a gold frame, a letter column on the left (three number
//   columns under their headings) and the prize column on the right;
// - "lottery4" and "lottery5": the previous and next page arrows, 18 x 16
//   frames (normal, pressed, disabled) side by side;
// - "clrball5": the trade window's 177 x 24 money box;
// - "clrball6"/"clrball7" (confirm) and "clrball1"/"clrball2" (trade), the
//   traditional and simplified names of 70 x 30 pictures of two frames
//   (normal, pressed) side by side.
// The reset button "ctg005" (the coach ticket window's "Ctg005", archive
// names being compared without case), the trade window's background
// "clrball3" and list backdrop "clrball4", the plus and minus "lottery2"
// and "lottery3", the list's scroll parts "cwugon21".."cwugon24", the close
// box "cls002", the chooser's "ash002" and the buttons "yes001" and
// "yes002" are other windows'.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> LetterPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit

#pragma once
// Stand-ins of ours for the quiz event's pictures the sample data has
// nowhere else:
// - "ash006": the question window's 500 x 400 background, a slate board
//   with a chalk frame and four answer lines;
// - "ash009" and "ash010": the 20 x 20 answer marks, an empty ring and a
//   filled one (the faction rules' tick boxes use them too).
// The exchange's other pictures ("clrball3", "ash007", "ash008",
// "lottery2", "lottery3", "famark24", "cls002", the quantity backdrop
// "life05"), the score window's "ash002" and the buttons "Buy002" and
// "Buy003" are other windows'.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> QuizPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit

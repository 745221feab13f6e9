#pragma once
// The sample pictures of the learn-from-teacher window and the martial-arts
// record: the study window's backgrounds "lrn004" and "lrn004s" (735 x
// 407: the teacher's list on the left, the own list's place on the right,
// the captions of the values the window writes beside them), the own
// list's panel "teach07", the list arrows "lrn001" (up) and "lrn002"
// (down), 12 x 20, the thumb "lrn003" (16 x 18), and the record's
// background "ash001" (270 x 350).
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> StudyPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit

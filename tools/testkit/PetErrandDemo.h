#pragma once
// The sample data of the pet skill levels window, the pet errands window
// and the friend search pop-up (docs/testkit.md "Sample data: the pet
// errands"): the errands window's background "pad027" (469 x 465), its
// errand icons "pad026" (six 22 x 22 cells a row, the traditional row
// above the simplified one), its friend-list button "ivt005" (17 x 20,
// three frames), the pop-up's background "mek001" (140 x 199) and its
// track "ash011" (10 x 296, the bottom end in its last 10 rows); and the
// friend list of the test server's character holding the friend the demo
// pet looks for. The skill levels window's background "add007", the close
// box, the OK and cancel strips "pad020"/"pad021", the mode arrows, the
// scroll-bar parts and the name frame "yes003" are other windows' pictures.
#include <string>
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> PetErrandPictures(const TLabelPainter& label = nullptr);
// The friend file ("prlfile\qv" + id + ".frd") naming the friend of
// testkit/PetErrandScript.h.
std::string PetErrandFriendFile();

}  // namespace testkit

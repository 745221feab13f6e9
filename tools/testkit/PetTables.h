#pragma once
// The sample data of the pet windows: the pets 52001-52019 (with their
// prices) and the pet foods 54001-54017 of the supplement item file with
// their icons, and the UI pictures of the pet shop ("pad017"-"pad021"), the
// pet status window ("pad001"-"pad008", "pad010", "pad011", "pad022",
// "pet002", "pet003", the buttons in both character sets), the growth
// points window ("ash002") and the boarding list ("alf001", "map011",
// "map012"). The OK, cancel, plus and minus strips, the thumb and the close
// box are the stage's own pictures.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/GroundScript.h"
#include "testkit/StagePictures.h"

namespace testkit {

// The pets and foods with their icons ("jg" + 5 digits in "pic\items.mrg").
const std::vector<GroundDemoItem>& PetDemoItems();
// A pet's price in taels (0 for another item).
int32_t PetDemoPrice(uint16_t item);
// Their records for the supplement item file "Dat\Item4.dat".
std::string PetDemoItemFile();
std::vector<UiPicture> PetWindowPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit

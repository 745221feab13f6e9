#pragma once
// Stand-ins of ours for the child visit window's pictures and the
// children's figures, which the sample data has nowhere else.
//
// - "clrball3": the window's 500 x 399 background, a warm nursery wall over
//   a wooden floor, with a framed edge; "clrball4": the 190 x 210 play mat
//   at (28, 100) of the window.
// - The children's figures 10590..10596 of "rol\figure.mrg", walking (1)
//   and standing (2), eight frames each, alike in every direction: the baby
//   (10590), the boy at three ages (10591..10593) in blue and the girl at
//   three ages (10594..10596) in red, taller with every age.
// The window's other pictures ("lote02", "map011", "map012", "cls002") are
// other windows' stand-ins.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"
#include "testkit/StagePictures.h"

namespace testkit {

class MrgWriter;

constexpr int32_t kFirstChildLook = 10590, kLastChildLook = 10596;

std::vector<UiPicture> ChildVisitPictures(const TLabelPainter& label = nullptr);
// The figures, to join "rol\figure.mrg".
void AddChildVisitFigures(MrgWriter& figures);

// The midwife's card 58414 (a consumable of the third bag, the name ours),
// whose use opens the midwife's list and from it the nursery: its record
// for "Dat\Item4.Dat" and the one the demo role carries.
constexpr uint16_t kMidwifeDemoCard = 58414;
std::string ChildVisitDemoItemFile();
std::vector<RoleItem> ChildVisitDemoBagItems();

}  // namespace testkit

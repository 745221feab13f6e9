#pragma once
// Plain stand-ins for the goods window's pictures that no other window of
// the sample data draws, to join "pic\menu.mrg", and the sample items the
// demo donates. Both names of every character-set pair are given.
//
// - The poison combination's title overlay "psn002s" / "psn002" (180 x 30)
//   and its four tabs "psn004s" / "psn004" (weapons), "psn005s" /
//   "psn005" (weapon poisons), "psn003s" / "psn003" (hidden weapons),
//   "psn006s" / "psn006" (hidden-weapon poisons): three-frame 56 x 20
//   strips with their captions.
// The window's other pictures ("ivt001", "psn001", the tabs "tab001" to
// "tab004", the confirm and cancel strips "saf001" and "saf002", the scroll
// bar "scr001"-"scr003", the close box "cls002") are other windows'
// stand-ins.
//
// The demo's building materials: wood 44152 "松木" (30 a piece), stone
// 44003 "青石" (16) and charcoal 44157 "木炭" (10), of the fourth bag's
// kind; the demo role carries three wood pieces, a stone and a charcoal.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"
#include "testkit/StagePictures.h"

namespace testkit {

constexpr uint16_t kDemoWood = 44152, kDemoStone = 44003, kDemoCharcoal = 44157;

std::vector<UiPicture> GoodsPictures(const TLabelPainter& label = nullptr);
// The materials' records, for "Dat\Item4.Dat".
std::string GoodsDemoItemFile();
// The demo role's materials, joining its bags.
std::vector<RoleItem> GoodsDemoBagItems();

}  // namespace testkit

#pragma once
// The sample data of the growth windows' demo: the point item the demo role
// carries ("武技天书(满)", whose use opens the skill-point allocation) with
// its item record, the three arts a character past its third rebirth
// practises (one of each column of the practice settings), and the
// pictures of the practice settings' OK button "famark24" (70 x 30, three
// frames).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testkit/RoleScript.h"
#include "testkit/StagePictures.h"

namespace testkit {

constexpr uint16_t kDemoPointItem = 58495;

// The point item's record, for "Dat\Item4.Dat".
std::string GrowthDemoItemFile();
// What the demo role carries of it (bag 3).
std::vector<RoleItem> GrowthDemoBagItems();
// 独孤九剑 at 360 (an ultimate art), 紫霞神功 at 150 (an ultimate inner art)
// and 金钟罩 at 280 (a parry art): each above its column's minimum level.
std::vector<std::pair<uint16_t, uint16_t>> GrowthDemoRebirthArts();
std::vector<UiPicture> GrowthPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit

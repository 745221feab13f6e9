#pragma once
// The sample data of the inventory window (docs/formats.md "Sample data:
// the inventory"): its pictures, the belt bag, the hundred-pocket bag and
// the helmet of the item table, and what the demo role carries of them.
#include <string>
#include <vector>

#include "testkit/RoleScript.h"
#include "testkit/StagePictures.h"

namespace testkit {

constexpr uint16_t kDemoBeltBag = 40943;
constexpr uint16_t kDemoHundredPocketBag = 58276;
constexpr uint16_t kDemoHelmet = 1003;

// "frm004" and "Nfrm004" (523 x 458), the tabs "tab001".."tab004" and their
// "s" set (56 x 20, three frames), "btn176" (36 x 36, three frames).
std::vector<UiPicture> InventoryPictures(const TLabelPainter& label = nullptr);
// The item records of the belt bag (bag 3), the hundred-pocket bag (bag 3)
// and the helmet (bag 1, place 1), for "Dat\Item4.Dat".
std::string InventoryDemoItemFile();
// The demo role's belt bag and helmet, joining its bags.
std::vector<RoleItem> InventoryDemoBagItems();

}  // namespace testkit

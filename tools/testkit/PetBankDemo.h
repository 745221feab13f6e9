#pragma once
// The sample data of the pet backpack storage and the money transfer
// (docs/testkit.md "Sample data: the pet storage"): the storage window's
// background "ivt001" (549 x 435), the portrait frame "pad023", the money
// icon "pad024" (24 x 32), the money field "seaf18", the pet bar's arrows
// "seaf02" and "seaf03", thumb "seaf04" and track "seaf05" (17 x 218), and
// the money window's direction marks "ash007" (an empty box) and "ash008"
// (the chosen one); the pet backpack 58205 of the item table and the demo
// role's one. The OK and cancel strips "saf001"/"saf002", the tabs, the
// bag bar, the close box, the money window's background "add004", its
// editor field and its OK and cancel strips are other windows' pictures.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"
#include "testkit/StagePictures.h"

namespace testkit {

constexpr uint16_t kDemoPetBackpack = 58205;
// Its icon "jg00040" in "pic\items.mrg".
constexpr uint16_t kDemoPetBackpackIcon = 40;
constexpr uint8_t kDemoPetBackpackWeight = 2;

std::vector<UiPicture> PetBankPictures(const TLabelPainter& label = nullptr);
// The backpack's record (kind 20: the third bag), for "Dat\Item4.Dat".
std::string PetBankDemoItemFile();
// The demo role's backpack, joining its bags.
std::vector<RoleItem> PetBankDemoBagItems();

}  // namespace testkit

#pragma once
// The sample data of the inventory window (docs/testkit.md "Sample data:
// the inventory"): its pictures, the belt bag, the hundred-pocket bag, the
// helmet and the items a right press uses (a medicine, a food, an elixir,
// the study-point manual, a practice book, a work tool, firecrackers, a
// token, a key and its box, a flower, a socket item and a socketed sword)
// of the item table, and what the demo role carries of them.
#include <string>
#include <vector>

#include "testkit/RoleScript.h"
#include "testkit/StagePictures.h"

namespace testkit {

constexpr uint16_t kDemoBeltBag = 40943;
constexpr uint16_t kDemoHundredPocketBag = 58276;
constexpr uint16_t kDemoHelmet = 1003;
// Used by a right press on their bag cell: the medicine and the food go by
// their category to a plain use, the elixir asks the server for its effect,
// the manual asks before it stores 10,000 learning points and the book
// practises the art the demo role knows.
constexpr uint16_t kDemoMedicine = 28001;
constexpr uint16_t kDemoFood = 31005;
constexpr uint16_t kDemoElixir = 28254;
constexpr uint16_t kDemoStudyManual = 58264;
constexpr uint16_t kDemoPracticeBook = 57701;
// The art the practice book trains (record +174): the demo role's first.
constexpr uint16_t kDemoPracticeBookArt = 1201;
// The icons of those five items in "pic\items.mrg", in the order above.
constexpr uint16_t kDemoUseIcons[] = {20, 21, 22, 23, 24};
// Items of the other families a right press uses: a work tool that sends
// its targeted use and waits for the second target, the firecrackers aimed
// at the map, a token sent at once, a key with the box it opens, a flower
// for the giving window, a socket item and an equipment piece (bag 1) whose
// second word carries a socket level in each of its three fields.
constexpr uint16_t kDemoWorkTool = 45003;
constexpr uint16_t kDemoFirecracker = 58109;
constexpr uint16_t kDemoToken = 58011;
constexpr uint8_t kDemoTokenKind = 0x01;
constexpr uint16_t kDemoKey = 37198;
constexpr uint16_t kDemoBox = 37197;
constexpr uint16_t kDemoFlower = 40305;
constexpr uint16_t kDemoSocketItem = 37160;
constexpr uint16_t kDemoSocketedSword = 34361;
// The sword's second word: socket levels 1, 2 and 3 in bits 4-7, 8-11 and
// 12-15.
constexpr uint16_t kDemoSocketLevels = 0x3210;
// Their icons, in the order above (tool, firecracker, token, key, box,
// flower, socket item, sword).
constexpr uint16_t kDemoFamilyIcons[] = {25, 26, 27, 28, 29, 30, 31, 32};

// "frm004" and "Nfrm004" (523 x 458), the tabs "tab001".."tab004" and their
// "s" set (56 x 20, three frames), "btn176" (36 x 36, three frames).
std::vector<UiPicture> InventoryPictures(const TLabelPainter& label = nullptr);
// The item records of the belt bag (bag 3), the hundred-pocket bag (bag 3),
// the helmet (bag 1, place 1), the five used items and the items of the
// other families (bag 3; the sword bag 1, place 6), for "Dat\Item4.Dat".
std::string InventoryDemoItemFile();
// The demo role's belt bag, helmet, the five used items and the items of
// the other families, joining its bags.
std::vector<RoleItem> InventoryDemoBagItems();

}  // namespace testkit

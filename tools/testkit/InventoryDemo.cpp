#include "testkit/InventoryDemo.h"

#include "testkit/ItemCardItems.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace {

constexpr uint16_t kInventoryDemoPanel = Rgb565(72, 52, 32);
constexpr uint16_t kInventoryDemoField = Rgb565(40, 28, 18);
constexpr uint16_t kLight = Rgb565(200, 170, 110);
constexpr uint16_t kInventoryDemoButton = Rgb565(110, 80, 48);
constexpr uint16_t kPressed = Rgb565(150, 110, 60);
constexpr uint16_t kCaption = 0xFFE0;

// The window: the bag grid, the equipment places and, with the belt bag,
// the pocket row; offset is 13 for the belt bag's raised grid.
UiPicture InventoryDemoWindow(const std::string& name, bool belt, const TLabelPainter& label) {
  UiPicture p(name, 523, 458, kInventoryDemoPanel);
  p.Frame(0, 0, 523, 458, kLight);
  const int32_t top = belt ? 150 : 163, raise = belt ? 35 : 0;
  p.Fill(79, top - 2, 200, 200, kInventoryDemoField);
  constexpr int32_t kPlaces[][2] = {{322, 129}, {371, 132}, {379, 220}, {325, 249},
                                    {327, 188}, {399, 177}, {398, 260}, {392, 300}};
  for (const auto& at : kPlaces) p.Frame(at[0] - 1, at[1] - raise - 1, 38, 38, kLight);
  if (belt)
    for (int32_t j = 0; j < 7; ++j) p.Frame(119 + 40 * j - 1, 334, 38, 38, kLight);
  if (label) label(p, 220, 100, "物品", kCaption);
  return p;
}

UiPicture InventoryDemoStrip(const std::string& name, int32_t w, int32_t h, const std::string& caption,
                const TLabelPainter& label) {
  UiPicture p(name, w * 3, h, 0);
  const uint16_t colours[] = {kInventoryDemoButton, kPressed, kInventoryDemoField};
  for (int f = 0; f < 3; ++f) {
    p.Fill(f * w, 0, w, h, colours[f]);
    p.Frame(f * w, 0, w, h, kLight);
    if (label && !caption.empty()) label(p, f * w + (w - 8 * static_cast<int32_t>(caption.size())) / 2, (h - 15) / 2, caption, kCaption);
  }
  return p;
}

// The items of the other families: the tool of kind 35 like the axe, the
// others of kind 20 (bag 3) but the sword (kind 6, place 6: bag 1).
std::string FamilyItemFile() {
  const uint16_t* icon = kDemoFamilyIcons;
  return ItemFileRecord(kDemoWorkTool, "猎刀", '#', 80, 0, icon[0], 2) +
         ItemFileRecord(kDemoFirecracker, "鞭炮", 20, 10, 0, icon[1], 1) +
         ItemFileRecord(kDemoToken, "活动令牌", 20, 0, 0, icon[2], 1) +
         ItemFileRecord(kDemoKey, "究极金钥", 20, 500, 0, icon[3], 1) +
         ItemFileRecord(kDemoBox, "究极宝盒", 20, 500, 0, icon[4], 2) +
         ItemFileRecord(kDemoFlower, "玫瑰", 20, 30, 0, icon[5], 1) +
         ItemFileRecord(kDemoSocketItem, "镶嵌宝石", 20, 800, 0, icon[6], 1) +
         ItemFileRecord(kDemoSocketedSword, "镶孔长剑", 6, 400, 6, icon[7], 3) +
         // The furniture item the house attribute window lists (testkit/HousingScript.h).
         ItemFileRecord(49501, "大型置物柜", 20, 1000, 0, icon[4], 1) +
         // Wantable kinds of the purchase stall's catalogue (transfer class 1;
         // the stall's offers of testkit/HousingScript.h want the first two).
         ItemFileRecord(28101, "(精)铁矿石", 20, 60, 0, icon[6], 1, 0, 1) +
         ItemFileRecord(28102, "药_x金创药", 20, 40, 0, icon[5], 1, 5, 1) +
         ItemFileRecord(28103, "上等木材", 20, 30, 0, icon[1], 1, 0, 2) +
         // The porter's goods of the house services (testkit/HousingScript.h).
         ItemFileRecord(28007, "工作耗材", 20, 10, 0, icon[1], 1);
}

}  // namespace

std::vector<UiPicture> InventoryPictures(const TLabelPainter& label) {
  std::vector<UiPicture> out;
  out.push_back(InventoryDemoWindow("frm004", false, label));
  out.push_back(InventoryDemoWindow("Nfrm004", true, label));
  const char* const captions[] = {"装备", "武器", "道具", "书籍"};
  for (int t = 0; t < 4; ++t) {
    const std::string name = "tab00" + std::to_string(t + 1);
    out.push_back(InventoryDemoStrip(name, 56, 20, captions[t], label));
    out.push_back(InventoryDemoStrip(name + "s", 56, 20, captions[t], label));
  }
  out.push_back(InventoryDemoStrip("btn176", 36, 36, "袋", label));
  return out;
}

std::string InventoryDemoItemFile() {
  // The food's first two effects are the pair the satiety test reads (code
  // 40, then 52 with the satiety it gives); the role starts hungry, so it
  // may eat. The book's art is the one the role has at level 30.
  CardItem food{.id = kDemoFood, .name = "肉包子", .kind = 21, .price = 20, .weight = 1, .icon = kDemoUseIcons[1],
                .description = "热腾腾的肉包子。"};
  food.effects[0][0] = 40, food.effects[0][1] = 5;
  food.effects[1][0] = 52, food.effects[1][1] = 30;
  const CardItem book{.id = kDemoPracticeBook, .name = "华山剑法秘本", .kind = 31, .price = 500, .weight = 1,
                      .icon = kDemoUseIcons[4],
                      .antidote = kDemoPracticeBookArt, .description = "华山剑法的修练心得。"};
  return ItemFileRecord(kDemoBeltBag, "霹雳腰包", 20, 100, 0, 0, 1) +
         ItemFileRecord(kDemoHundredPocketBag, "百纳袋", 20, 100, 0, 0, 1) +
         ItemFileRecord(kDemoHelmet, "铁盔", 1, 30, 1, 0, 2) + ItemFileRecord(kDemoMedicine, "金创药", 18, 50, 0, kDemoUseIcons[0], 1) +
         CardItemRecord(food) + ItemFileRecord(kDemoElixir, "正露丸", 20, 300, 0, kDemoUseIcons[2], 1) +
         ItemFileRecord(kDemoStudyManual, "记忆天书(空)", 31, 1000, 0, kDemoUseIcons[3], 1) + CardItemRecord(book) +
         FamilyItemFile();
}

std::vector<RoleItem> InventoryDemoBagItems() {
  return {{kDemoBeltBag, 1, 200},     {kDemoHelmet, 1, 150},      {kDemoMedicine, 1, 200},  {kDemoFood, 1, 200},
          {kDemoElixir, 1, 200},      {kDemoStudyManual, 1, 200}, {kDemoPracticeBook, 1, 200},
          {kDemoWorkTool, 1, 100},    {kDemoFirecracker, 1, 200}, {kDemoToken, 0, 200},     {kDemoKey, 1, 200},
          {kDemoBox, 1, 200},         {kDemoFlower, 1, 200},      {kDemoSocketItem, 1, 200},
          {kDemoSocketedSword, kDemoSocketLevels, 150}};
}

}  // namespace testkit

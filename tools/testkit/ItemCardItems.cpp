#include "testkit/ItemCardItems.h"

#include <cstdio>

#include "platform/Files.h"
#include "testkit/GroundScript.h"
#include "testkit/MrgWriter.h"
#include "testkit/SlotDemoItems.h"
#include "testkit/PictureEncoders.h"
#include "world/items/ItemTable.h"
#include "world/RecordFields.h"

namespace testkit {

std::string CardItemRecord(const CardItem& item) {
  uint8_t r[kItemRecordSize] = {};
  PutShortString(r + TItemRecord::kName, 130, item.name);
  PutU16(r + TItemRecord::kId, item.id);
  r[TItemRecord::kKind] = item.kind;
  for (int n = 0; n < 3; ++n) {
    PutU32(r + TItemRecord::kEffect1Type + 8 * n, static_cast<uint32_t>(item.effects[n][0]));
    PutU32(r + TItemRecord::kEffect1Type + 8 * n + 4, static_cast<uint32_t>(item.effects[n][1]));
  }
  PutU16(r + TItemRecord::kRequiredArt, item.requiredSkill);
  PutU16(r + TItemRecord::kRequiredArtLevel, item.requiredLevel);
  r[TItemRecord::kRequiredSex] = item.requiredSex;
  PutU32(r + TItemRecord::kRequirementCode, static_cast<uint32_t>(item.requirementCode));
  PutU16(r + TItemRecord::kRequirementValue, item.requirementValue);
  r[TItemRecord::kMaxDurability] = item.maximum;
  PutU16(r + TItemRecord::kAntidoteMode, item.antidote);
  r[TItemRecord::kTransferClass] = item.transferClass;
  PutU32(r + TItemRecord::kPrice, static_cast<uint32_t>(item.price));
  r[TItemRecord::kWeight] = item.weight;
  PutU16(r + TItemRecord::kIcon, item.icon);
  PutShortString(r + TItemRecord::kDescription, 255, item.description);
  PutU32(r + TItemRecord::kPoisonGrade, static_cast<uint32_t>(item.poisonLevel));
  UnscrambleItemRecord(r);  // its own inverse: scrambles
  return std::string(reinterpret_cast<char*>(r), sizeof r);
}

const std::vector<CardItem>& ItemCardDemoItems() {
  static const std::vector<CardItem> items = [] {
    std::vector<CardItem> v;
    CardItem sword{.id = kCardDemoSword, .name = "青锋剑", .kind = 3, .price = 800, .maximum = 100, .weight = 6,
                   .icon = 8, .description = "青钢打造的长剑，锋利无比。"};
    sword.effects[0][0] = 30, sword.effects[0][1] = 5;     // 臂力 +5
    sword.effects[1][0] = 41, sword.effects[1][1] = 120;   // 武器强度 +120
    sword.effects[2][0] = 6203, sword.effects[2][1] = -2;  // 麻痹 -2
    sword.requirementCode = 21, sword.requirementValue = 10;  // 基本剑法 10 级
    v.push_back(sword);
    v.push_back({.id = 14901, .name = "火枪", .kind = 9, .price = 1200, .maximum = 20, .weight = 8, .icon = 9,
                 .description = "西洋传来的火器，需装填弹药。"});
    v.push_back({.id = 38001, .name = "马车票", .kind = 28, .price = 50, .weight = 1, .icon = 10,
                 .description = "凭票搭乘马车。"});
    v.push_back({.id = 40840, .name = "房契", .kind = 20, .price = 0, .weight = 1, .icon = 11,
                 .description = "房屋的契据。"});
    CardItem beast{.id = kCardDemoBeastPiece, .name = "圣兽护腕", .kind = 5, .price = 3000, .maximum = 100,
                   .weight = 2, .icon = 12, .transferClass = 11, .description = "圣兽之力所凝的护腕。"};
    beast.effects[0][0] = 42, beast.effects[0][1] = 30;  // 防具强度 +30
    v.push_back(beast);
    v.push_back({.id = 40322, .name = "字花票", .kind = 20, .price = 10, .weight = 1, .icon = 13,
                 .description = "开奖后凭票兑奖。"});
    return v;
  }();
  return items;
}

std::string ItemCardDemoItemFile() {
  std::string file;
  for (const CardItem& item : ItemCardDemoItems()) file += CardItemRecord(item);
  return file;
}

std::vector<UiPicture> ItemCardPictures() {
  UiPicture card("add014", 316, 288, Rgb565(24, 28, 44));
  card.Frame(0, 0, 316, 288, Rgb565(180, 150, 90));
  card.Frame(3, 3, 310, 282, Rgb565(110, 90, 60));
  card.Fill(26, 26, 124, 124, Rgb565(40, 44, 64));  // the large picture's place
  card.Frame(26, 26, 124, 124, Rgb565(180, 150, 90));
  return {card};
}

namespace {

// A framed square with a diagonal band of the icon's hue, on the colour key 0.
std::vector<uint16_t> LargePicture(uint16_t icon) {
  constexpr int kSide = 120;
  const uint16_t hue = Rgb565(60 + (icon * 53) % 180, 80 + (icon * 97) % 160, 90 + (icon * 31) % 150);
  std::vector<uint16_t> pixels(kSide * kSide, 0);
  for (int y = 4; y < kSide - 4; ++y)
    for (int x = 4; x < kSide - 4; ++x) {
      const bool edge = x < 8 || y < 8 || x >= kSide - 8 || y >= kSide - 8;
      const bool band = (x + y) % 40 < 14;
      pixels[static_cast<size_t>(y * kSide + x)] = edge ? Rgb565(200, 180, 120) : band ? hue : Rgb565(50, 50, 60);
    }
  return pixels;
}

}  // namespace

bool WriteItemCardPictures(const std::string& dataFolder, std::string& error) {
  MrgWriter archive;
  std::vector<uint16_t> icons;
  for (const auto* list : {&GroundDemoItems(), &ShortcutDemoItems()})
    for (const GroundDemoItem& item : *list) icons.push_back(item.icon);
  for (const CardItem& item : ItemCardDemoItems()) icons.push_back(item.icon);
  // The slot machine's symbols (testkit/BonusScript.h).
  for (uint16_t icon : kSlotDemoIcons) icons.push_back(icon);
  for (uint16_t icon : icons) {
    char name[16];
    std::snprintf(name, sizeof name, "jg%05u", static_cast<unsigned>(icon));
    archive.Add(name, EncodePlainPic(120, 120, LargePicture(icon)));
  }
  const std::string path = platform::JoinPath(dataFolder, platform::NormalizePath("pic\\itempic.mrg"));
  if (!archive.Write(path)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace testkit

#pragma once
// The sample items of the item card: item records with the fields the card
// reads (a sword with three attributes, a firearm, coach ticket 38001,
// house deed 40840, a holy-beast piece of class 11 and lottery ticket
// 40322), the card's picture "add014" for "pic\menu.mrg" and the large
// pictures "jg" + five digits of the demo items in "pic\itempic.mrg".
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

// An item record's fields as the card reads them; all others are 0.
struct CardItem {
  uint16_t id = 0;
  std::string name;
  uint8_t kind = 0;
  int32_t price = 0;
  uint8_t maximum = 0;
  uint8_t weight = 0;
  uint16_t icon = 0;
  int32_t effects[3][2] = {};  // (code, value) x 3
  uint16_t requiredSkill = 0, requiredLevel = 0;
  uint8_t requiredSex = 0;
  int32_t requirementCode = 0;
  uint16_t requirementValue = 0;
  uint16_t antidote = 0;
  uint8_t transferClass = 0;
  int32_t poisonLevel = 0;
  std::string description;
};

// One scrambled 566-byte record of the item file.
std::string CardItemRecord(const CardItem& item);

constexpr uint16_t kCardDemoSword = 18031;
constexpr uint16_t kCardDemoBeastPiece = 62011;
// The sword's value word and condition byte in the test server's chat link.
constexpr uint16_t kCardDemoSwordValue = 0;
constexpr uint8_t kCardDemoSwordCondition = 80;

const std::vector<CardItem>& ItemCardDemoItems();
// Their records, for the supplement item file.
std::string ItemCardDemoItemFile();
// "add014", 316 x 288: the card's background.
std::vector<UiPicture> ItemCardPictures();
// "pic\itempic.mrg": a 120 x 120 picture of every demo item with an icon
// number (the ground's, the shortcut bar's and the card's items).
bool WriteItemCardPictures(const std::string& dataFolder, std::string& error);

}  // namespace testkit

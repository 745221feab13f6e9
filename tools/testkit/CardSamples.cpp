#include "testkit/CardSamples.h"

#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace card_samples {
const char* const kCardNames[] = {"青龙卡", "白虎卡", "朱雀卡", "玄武卡", "麒麟卡",
                                  "刀卡",   "剑卡",   "枪卡",   "棍卡",   "鞭卡"};
constexpr uint8_t kAlbumKind = 44;

void Le16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}
}  // namespace card_samples

std::string CardFileHead(uint16_t count) {
  std::string head(2, '\0');
  card_samples::Le16(head, count);
  return head;
}

std::string CardTextField(const std::string& text, size_t width) {
  const std::string kept = text.substr(0, width);
  std::string field(1, static_cast<char>(kept.size()));
  field += kept;
  field.resize(1 + width, '\0');
  return field;
}

std::string CardSetFileRecord(uint16_t setId, const std::string& name, const std::vector<uint16_t>& cards,
                              uint16_t reward1, uint8_t count1, uint16_t reward2, uint8_t count2,
                              const std::string& amount, const std::string& description) {
  std::string r = CardTextField(std::to_string(setId), 5) + CardTextField(name, 20);
  for (size_t j = 0; j < 14; ++j) r += CardTextField(std::to_string(j < cards.size() ? cards[j] : 0), 10);
  r += CardTextField(std::to_string(reward1), 10) + CardTextField(std::to_string(count1), 10);
  r += CardTextField(std::to_string(reward2), 10) + CardTextField(std::to_string(count2), 10);
  return r + CardTextField(amount, 20) + CardTextField(description, 160);
}

std::string CardBonusFileRecord(uint16_t setsNeeded, uint8_t attribute1, uint16_t bonus1, uint8_t attribute2,
                                uint16_t bonus2) {
  std::string r(2, '\0');
  card_samples::Le16(r, setsNeeded);
  r.push_back(static_cast<char>(attribute1));
  card_samples::Le16(r, bonus1);
  r.push_back(static_cast<char>(attribute2));
  card_samples::Le16(r, bonus2);
  return r;
}

std::string CardSampleSetFile() {
  constexpr uint16_t c = kCardSampleFirstCard;
  return CardFileHead(3) +
         CardSetFileRecord(1, "四灵套", {c, c + 1, c + 2, c + 3}, kCardSampleRewardItem, 1, 0, 0, "1000",
                           "集齐青龙、白虎、朱雀、玄武四张卡片，可领取集卡礼盒一个与一千两银子。") +
         CardSetFileRecord(2, "兵器套", {c + 5, c + 6, c + 7, c + 8, c + 9}, kCardSampleRewardItem, 2, 0, 0, "0",
                           "刀剑枪棍鞭，五样兵器卡片集齐可领取集卡礼盒两个。") +
         CardSetFileRecord(3, "瑞兽套", {c + 4, c}, 0, 0, 0, 0, "500", "麒麟与青龙两张卡片，集齐可领取五百两银子。");
}

std::string CardSampleBonusFile() {
  return CardFileHead(3) + CardBonusFileRecord(1, 6, 5) + CardBonusFileRecord(2, 1, 100, 2, 100) +
         CardBonusFileRecord(3, 15, 20, 16, 20);
}

std::string CardDemoItemFile() {
  std::string file;
  for (uint16_t n = 0; n < 10; ++n)
    file += ItemFileRecord(static_cast<uint16_t>(kCardSampleFirstCard + n), card_samples::kCardNames[n]);
  file += ItemFileRecord(kCardSampleAlbumItem, "集卡册", card_samples::kAlbumKind);
  return file + ItemFileRecord(kCardSampleRewardItem, "集卡礼盒");
}

}  // namespace testkit

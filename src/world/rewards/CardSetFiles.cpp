#include "world/rewards/CardSetFiles.h"

#include <algorithm>
#include <cstdlib>

#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "world/RecordFields.h"

namespace card_set_files {

uint16_t Count(std::string_view bytes) {
  if (bytes.size() < kCardFileHeadSize) return 0;
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[2]) | static_cast<uint8_t>(bytes[3]) << 8);
}

// The whole records the bytes hold, at most the count; a shortfall logged.
size_t RecordsHeld(std::string_view bytes, size_t recordSize, const char* file) {
  const size_t declared = Count(bytes);
  const size_t held = bytes.size() < kCardFileHeadSize ? 0 : (bytes.size() - kCardFileHeadSize) / recordSize;
  if (held < declared)
    WriteErrorLog(std::string(file) + ": the count says " + std::to_string(declared) + " records, the file holds " +
                  std::to_string(held));
  return std::min(declared, held);
}

// A text field of `chars` characters after its length byte; a length past
// the field reads as the whole field, and a cut never ends inside a
// double-byte character.
std::string Text(const uint8_t* p, size_t chars) {
  size_t n = std::min<size_t>(p[0], chars);
  std::string_view raw(reinterpret_cast<const char*>(p + 1), n);
  size_t keep = 0;
  while (keep < raw.size()) {
    const size_t step = IsLeadByte(static_cast<unsigned char>(raw[keep])) ? 2 : 1;
    if (keep + step > raw.size()) break;
    keep += step;
  }
  return std::string(raw.substr(0, keep));
}

// Decimal text as a number, 0 for anything that is not one.
uint64_t Number(const uint8_t* p, size_t chars) {
  const std::string t = Text(p, chars);
  if (t.empty() || t.size() > 19) return 0;
  uint64_t v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  return v;
}

}  // namespace card_set_files

std::vector<CardSetRecord> ParseCardSetFile(std::string_view bytes) {
  namespace f = card_set_files;
  const size_t count = f::RecordsHeld(bytes, kCardSetRecordSize, "Qvcard1.dat");
  std::vector<CardSetRecord> sets;
  sets.reserve(count);
  bool mismatchLogged = false;
  for (size_t i = 0; i < count; ++i) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data()) + kCardFileHeadSize + i * kCardSetRecordSize;
    CardSetRecord r;
    r.SetId = static_cast<uint16_t>(f::Number(p, 5));
    r.Name = f::Text(p + 6, 20);
    for (int32_t j = 0; j < CardSetRecord::kCards; ++j) r.Cards[j] = static_cast<uint16_t>(f::Number(p + 27 + 11 * j, 10));
    r.RewardItem1 = static_cast<uint16_t>(f::Number(p + 181, 10));
    r.RewardCount1 = static_cast<uint8_t>(f::Number(p + 192, 10));
    r.RewardItem2 = static_cast<uint16_t>(f::Number(p + 203, 10));
    r.RewardCount2 = static_cast<uint8_t>(f::Number(p + 214, 10));
    r.RewardAmount = static_cast<uint32_t>(f::Number(p + 225, 20));
    r.Description = f::Text(p + 246, 160);
    if (!mismatchLogged && r.SetId != i + 1) {
      // Progress is shown by file position, requests go by set id: the two
      // part here.
      WriteErrorLog("Qvcard1.dat: record " + std::to_string(i + 1) + " has set id " + std::to_string(r.SetId));
      mismatchLogged = true;
    }
    sets.push_back(std::move(r));
  }
  return sets;
}

std::vector<CardBonusRecord> ParseCardBonusFile(std::string_view bytes) {
  namespace f = card_set_files;
  const size_t count = f::RecordsHeld(bytes, kCardBonusRecordSize, "Qvcard2.dat");
  std::vector<CardBonusRecord> bonuses;
  bonuses.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data()) + kCardFileHeadSize + i * kCardBonusRecordSize;
    bonuses.push_back({GetU16(p + 2), p[4], GetU16(p + 5), p[7], GetU16(p + 8)});
  }
  return bonuses;
}

TCardSetTables LoadCardSetTables() {
  TCardSetTables t;
  std::string found, data;
  if (platform::FindAndReadFile(ProgramPath(kCardSetFile), found, data) != platform::FoundFile::Read) return t;
  t.Sets = ParseCardSetFile(data);
  data.clear();
  if (platform::FindAndReadFile(ProgramPath(kCardBonusFile), found, data) == platform::FoundFile::Read)
    t.Bonuses = ParseCardBonusFile(data);
  return t;
}

std::string CardBonusAttributeName(int32_t attribute) {
  static const char* const kNames[] = {"最大精", "最大气", "最大神", "最大内", "最大负重", "臂力",
                                       "胆识",   "悟性",   "福缘",   "定力",   "机敏",     "根骨",
                                       "名声",   "江湖历练", "物理攻击", "物理防御", "爆击", "闪避",
                                       "抗流血", "抗混乱", "抗麻痹", "抗内伤", "抗一般毒"};
  if (attribute < 1 || attribute > 23) return {};
  return kNames[attribute - 1];
}

std::string CardBonusRowText(const CardBonusRecord& bonus) {
  std::string row = "完成";
  if (bonus.SetsNeeded < 10) row += ' ';
  if (bonus.SetsNeeded < 100) row += ' ';
  row += std::to_string(bonus.SetsNeeded) + "套　" + CardBonusAttributeName(bonus.Attribute1) + "+" +
         std::to_string(bonus.Bonus1);
  if (bonus.Attribute2 != 0)
    row += "_" + CardBonusAttributeName(bonus.Attribute2) + "+" + std::to_string(bonus.Bonus2);
  return row;
}

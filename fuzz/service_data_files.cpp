// The service windows' data files on arbitrary contents: the card-set file,
// the card-bonus file, the item exchange's offer file and the mall's
// bulletin file (at most its limits of entries and lines, titles and lines
// within their widths). Nothing is read past the input (the sanitizers
// watch), no record is kept beyond what the bytes hold or the count says,
// and no text is cut inside a double-byte character.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/TextUtils.h"
#include "world/rewards/CardSetFiles.h"
#include "world/trade/ExchangeRecords.h"
#include "world/trade/ItemMallData.h"

namespace service_data_files_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

size_t MostRecords(std::string_view bytes, size_t recordSize) {
  if (bytes.size() < kCardFileHeadSize) return 0;
  const size_t count = static_cast<uint8_t>(bytes[2]) | static_cast<uint8_t>(bytes[3]) << 8;
  return std::min(count, (bytes.size() - kCardFileHeadSize) / recordSize);
}

// Whether the text ends on a character boundary (not inside a double-byte
// character).
bool WholeCharacters(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) i += IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
  return i == text.size();
}

void CheckWholeCharacters(const std::string& text) { Check(WholeCharacters(text)); }

// A bulletin text is cut on character boundaries; it may end in a lone lead
// byte only where its field did so in the input (before a TAB, a line end
// or the end of the input).
void CheckBulletinText(std::string_view input, const std::string& text) {
  if (WholeCharacters(text)) return;
  if (input.size() >= text.size() && input.substr(input.size() - text.size()) == text) return;
  for (const char end : {'\t', '\r', '\n'})
    if (input.find(text + end) != std::string_view::npos) return;
  Check(false);
}

}  // namespace service_data_files_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace f = service_data_files_fuzz;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto sets = ParseCardSetFile(bytes);
  f::Check(sets.size() == f::MostRecords(bytes, kCardSetRecordSize));
  for (const CardSetRecord& s : sets) {
    f::Check(s.Name.size() <= 20 && s.Description.size() <= 160);
    f::CheckWholeCharacters(s.Name);
    f::CheckWholeCharacters(s.Description);
  }
  const auto bonuses = ParseCardBonusFile(bytes);
  f::Check(bonuses.size() == f::MostRecords(bytes, kCardBonusRecordSize));
  for (const CardBonusRecord& b : bonuses) CardBonusRowText(b);
  const auto offers = ParseExchangeRecords(data, size);
  f::Check(offers.size() == f::MostRecords(bytes, kExchangeRecordSize));
  const auto bulletins = ParseMallBulletins(bytes);
  f::Check(bulletins.size() <= item_mall_data::kMaxBulletins);
  for (const TFal_Bulletin& b : bulletins) {
    f::Check(b.Title.size() <= item_mall_data::kTitleBytes && b.Lines.size() <= item_mall_data::kMaxLinesPerBulletin);
    f::CheckBulletinText(bytes, b.Title);
    for (const std::string& line : b.Lines) {
      f::Check(line.size() <= item_mall_data::kLineBytes);
      f::CheckBulletinText(bytes, line);
    }
  }
  return 0;
}

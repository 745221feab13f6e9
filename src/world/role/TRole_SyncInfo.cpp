#include "world/role/TRole_SyncInfo.h"

#include "core/NetCommon.h"
#include "net/TPayloadReader.h"

std::vector<TExchangePrice> ExchangeList;
std::vector<TFal_Bracket> BracketList;

namespace {
std::string ReadName(TPayloadReader& r) {
  std::string name = r.ReadLongText();
  if (name.size() > TRole_SyncInfo::kNameBytes) name.resize(TRole_SyncInfo::kNameBytes);
  return name;
}
}  // namespace

void TRole_SyncInfo::Reset() {
  ExchangeReady = 0;
  BracketsReady = 0;
}

void TRole_SyncInfo::ReadExchangeList(const std::string& message) {
  TPayloadReader r(message);
  uint16_t count = r.ReadWord();
  std::vector<TExchangePrice> list;
  list.reserve(count);
  for (uint16_t i = 0; i < count; ++i) {
    TExchangePrice e;
    e.ItemId = r.ReadWord();
    e.Points = r.ReadWord();
    list.push_back(e);
  }
  ExchangeList = std::move(list);
  ExchangeReady = 1;
}

void TRole_SyncInfo::ReadBrackets(const std::string& message) {
  TPayloadReader r(message);
  uint8_t brackets = r.ReadByte();
  std::vector<TFal_Bracket> list;
  for (uint8_t b = 0; b < brackets; ++b) {
    TFal_Bracket bracket;
    bracket.BracketName = ReadName(r);
    uint16_t series = r.ReadWord();
    for (uint16_t s = 0; s < series; ++s) {
      TFal_Series one;
      one.SeriesName = ReadName(r);
      uint16_t entries = r.ReadWord();
      for (uint16_t e = 0; e < entries; ++e) {
        uint16_t first = r.ReadWord();
        uint16_t second = r.ReadWord();
        one.Entries.emplace_back(first, second);
      }
      bracket.Series.push_back(std::move(one));
    }
    list.push_back(std::move(bracket));
  }
  BracketList = std::move(list);
  BracketsReady = 1;
}

void TRole_SyncInfo::BuildRequest1(TNetCommon_Write& out) {
  out.Clear();
  out.WriteOpcode(0xC1);
  out.WriteByte(0x06);
  out.WriteByte(0x01);
}

void TRole_SyncInfo::BuildRequest2(TNetCommon_Write& out) {
  out.Clear();
  out.WriteOpcode(0xC1);
  out.WriteByte(0x06);
  out.WriteByte(0x02);
}

int32_t SyncListCount() { return static_cast<int32_t>(ExchangeList.size()); }

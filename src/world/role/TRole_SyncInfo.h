#pragma once
// The own character's synchronised lists: the items that can be exchanged
// for points with their price, and the brackets of series of the match
// tables. The server sends each list whole; the command panel asks for them
// with the two requests built here. The lists are global (the windows that
// show them read them without the role).
#include <cstdint>
#include <string>
#include <vector>

class TNetCommon_Write;

struct TExchangePrice {
  uint16_t ItemId = 0;
  uint16_t Points = 0;
};

struct TFal_Series {
  std::string SeriesName;  // at most 30 bytes
  std::vector<std::pair<uint16_t, uint16_t>> Entries;
};

struct TFal_Bracket {
  std::string BracketName;  // at most 30 bytes
  std::vector<TFal_Series> Series;
};

extern std::vector<TExchangePrice> ExchangeList;
extern std::vector<TFal_Bracket> BracketList;

class TRole_SyncInfo {
 public:
  static constexpr size_t kNameBytes = 30;

  // Both flags 0.
  void Reset();
  // From the start of the message: a 16-bit count, then (item id, points)
  // 16-bit each. The list is replaced and ExchangeReady set only when the
  // whole message was read; a count beyond the message raises TProtocolError
  // and leaves the list as it was.
  void ReadExchangeList(const std::string& message);
  // From the start of the message: a byte count of brackets; per bracket a
  // name (16-bit length and bytes, cut to 30) and a 16-bit count of series;
  // per series a name (cut to 30) and a 16-bit count of entries of two
  // 16-bit values. Replaced whole or not at all, as above.
  void ReadBrackets(const std::string& message);
  // The requests [C1 06 01] and [C1 06 02], built in the given writer.
  static void BuildRequest1(TNetCommon_Write& out);
  static void BuildRequest2(TNetCommon_Write& out);

  uint8_t ExchangeReady = 0;
  uint8_t BracketsReady = 0;
};

// The number of entries of the exchange list.
int32_t SyncListCount();

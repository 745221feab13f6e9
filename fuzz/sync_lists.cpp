// The own character's synchronised lists on arbitrary bytes: the first byte
// picks the exchange list or the brackets, the rest is the message. A short
// message may raise the protocol error; nothing may be read out of bounds,
// a list is replaced whole or not at all, and every name stays within 30
// bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/ProtocolError.h"
#include "world/role/TRole_SyncInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string message(reinterpret_cast<const char*>(data + 1), size - 1);
  TRole_SyncInfo info;
  info.Reset();
  const size_t exchangeBefore = ExchangeList.size();
  const size_t bracketsBefore = BracketList.size();
  try {
    if (data[0] & 1) info.ReadBrackets(message);
    else info.ReadExchangeList(message);
  } catch (const TProtocolError&) {
    if (info.ExchangeReady || info.BracketsReady) std::abort();
    if (ExchangeList.size() != exchangeBefore || BracketList.size() != bracketsBefore) std::abort();
  }
  for (const TFal_Bracket& b : BracketList) {
    if (b.BracketName.size() > TRole_SyncInfo::kNameBytes) std::abort();
    for (const TFal_Series& s : b.Series)
      if (s.SeriesName.size() > TRole_SyncInfo::kNameBytes) std::abort();
  }
  return 0;
}

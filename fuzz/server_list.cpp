// Reads arbitrary bytes as a "server.ini" text: at most 100 servers, every
// name and host a piece of one line without its separators or line ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "windows/lists/ServerMoveList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto servers = ParseServerList(text);
  if (servers.size() > static_cast<size_t>(kMaxServers)) std::abort();
  for (const TServerListEntry& s : servers) {
    if (s.Name.find('*') != std::string::npos || s.Host.find('*') != std::string::npos) std::abort();
    if (s.Name.find('\n') != std::string::npos || s.Host.find('\n') != std::string::npos) std::abort();
    if (s.Name.size() + s.Host.size() > size) std::abort();
  }
  return 0;
}

#include "platform/SystemInfo.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include "BuildInfo.h"

namespace platform {

uint64_t TotalPhysicalMemoryBytes() {
  long pages = ::sysconf(_SC_PHYS_PAGES);
  long size = ::sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(size);
}

namespace {
uint64_t fixedFreeMemory = 0;
}  // namespace

uint64_t FreeMemoryBytes() {
  if (fixedFreeMemory != 0) return fixedFreeMemory;
  const long pages = ::sysconf(_SC_AVPHYS_PAGES);
  const long size = ::sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  // Virtual address space is not the limit on a 64-bit system: the free
  // physical memory counts once more for it.
  const uint64_t physical = static_cast<uint64_t>(pages) * static_cast<uint64_t>(size);
  return physical * 2;
}

void SetFreeMemoryBytes(uint64_t bytes) { fixedFreeMemory = bytes; }

OsVersionRecord OsVersion() { return {}; }

std::string ExecutableVersionText() { return QO_VERSION_TEXT; }

std::vector<std::string> HostIPv4Addresses(const std::string& name) {
  std::vector<std::string> out;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (name.empty() || ::getaddrinfo(name.c_str(), nullptr, &hints, &list) != 0) return out;
  for (addrinfo* a = list; a; a = a->ai_next) {
    auto* sin = reinterpret_cast<sockaddr_in*>(a->ai_addr);
    char text[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &sin->sin_addr, text, sizeof text)) out.emplace_back(text);
  }
  ::freeaddrinfo(list);
  return out;
}

std::string HostName() {
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) return {};
  return buf;
}

LocaleKind SystemLocale(LocaleKind whenUnset) {
  const char* value = nullptr;
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* v = std::getenv(name);
    if (v && *v) {
      value = v;
      break;
    }
  }
  if (!value || std::strcmp(value, "C") == 0 || std::strcmp(value, "POSIX") == 0 ||
      std::strncmp(value, "C.", 2) == 0)
    return whenUnset;
  if (std::strncmp(value, "zh_CN", 5) == 0 || std::strncmp(value, "zh_SG", 5) == 0)
    return LocaleKind::SimplifiedChinese;
  if (std::strncmp(value, "zh_TW", 5) == 0 || std::strncmp(value, "zh_HK", 5) == 0 ||
      std::strncmp(value, "zh_MO", 5) == 0)
    return LocaleKind::TraditionalChinese;
  return LocaleKind::Other;
}

}  // namespace platform

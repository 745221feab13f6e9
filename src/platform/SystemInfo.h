#pragma once
// Facts about the machine that start-up and the login ask for.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

uint64_t TotalPhysicalMemoryBytes();
// Free physical plus free virtual memory in bytes (the memory status the
// battle's low-memory guard reads). SetFreeMemoryBytes makes it answer a
// fixed amount (headless runs and tests); 0 restores the system's reading.
uint64_t FreeMemoryBytes();
void SetFreeMemoryBytes(uint64_t bytes);

// Free video memory in KiB, which sizes the glyph and picture caches. Our
// surfaces live in system memory and the renderer uploads only the finished
// frame, so there is no video-memory budget to respect: this reports a
// fixed ample amount (64 MiB), which selects the largest caches.
constexpr uint32_t kFreeVideoMemoryKiB = 65536;
inline uint32_t FreeVideoMemoryKiB() { return kFreeVideoMemoryKiB; }

// The operating system's version record as Windows reports it (major and
// minor version, product type 1 = workstation, suite mask, processor
// architecture 9 = AMD64, the Server 2003 R2 metric). `valid` is false when
// the system reports none, which is always the case on this platform.
// Least version: this platform has no Windows version to report, so OsVersion gives an empty record; tests fill it
struct OsVersionRecord {
  bool valid = false;
  uint32_t major = 0;
  uint32_t minor = 0;
  uint8_t productType = 0;
  uint16_t suiteMask = 0;
  uint16_t processorArchitecture = 0;
  bool serverR2 = false;
};
OsVersionRecord OsVersion();
// The executable's version text, from the build; never empty.
std::string ExecutableVersionText();
std::string HostName();
// The IPv4 addresses a host name resolves to, in the resolver's order,
// dotted; empty when it does not resolve.
std::vector<std::string> HostIPv4Addresses(const std::string& name);
// The system locale's language, from LC_ALL, LC_CTYPE or LANG (first one
// set). Simplified Chinese: zh_CN or zh_SG. Traditional Chinese: zh_TW,
// zh_HK, zh_MO. Unset or "C"/"POSIX": `whenUnset`.
enum class LocaleKind : uint8_t { SimplifiedChinese, TraditionalChinese, Other };
LocaleKind SystemLocale(LocaleKind whenUnset = LocaleKind::SimplifiedChinese);

}  // namespace platform

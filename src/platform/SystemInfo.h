#pragma once
// Facts about the machine that start-up and the login ask for.
#include <cstdint>
#include <string>

namespace platform {

uint64_t TotalPhysicalMemoryBytes();
// The executable's version text, from the build; never empty.
std::string ExecutableVersionText();
// The first non-loopback IPv4 address in dotted form, else "127.0.0.1".
std::string LocalIPv4Address();
std::string HostName();
// The system locale's language, from LC_ALL, LC_CTYPE or LANG (first one
// set). Simplified Chinese: zh_CN or zh_SG. Traditional Chinese: zh_TW,
// zh_HK, zh_MO. Unset or "C"/"POSIX": `whenUnset`.
enum class LocaleKind : uint8_t { SimplifiedChinese, TraditionalChinese, Other };
LocaleKind SystemLocale(LocaleKind whenUnset = LocaleKind::SimplifiedChinese);

}  // namespace platform

#include "shell/SystemQueries.h"

#include "platform/Host.h"
#include "session/TProgramSettings.h"
#include "shell/TForm1.h"

namespace {
constexpr uint8_t kWorkstation = 1;
constexpr uint16_t kArchitectureAmd64 = 9;
constexpr uint16_t kSuiteHomeServer = 0x8000;
}  // namespace

uint8_t OSVersionCodeOf(const platform::OsVersionRecord& r) {
  if (!r.valid) return 0;
  bool workstation = r.productType == kWorkstation;
  switch (r.major) {
    case 4:
      return r.minor == 0 ? 1 : r.minor == 1 ? 2 : r.minor == 9 ? 3 : 0;
    case 5:
      if (r.minor == 0) return workstation ? 4 : 5;
      if (r.minor == 1) return 6;
      if (r.minor == 2) {
        if (workstation && r.processorArchitecture == kArchitectureAmd64) return 7;
        if (r.suiteMask == kSuiteHomeServer) return 9;
        if (r.serverR2) return 10;
        return 8;
      }
      return 0;
    case 6:
      switch (r.minor) {
        case 0: return workstation ? 11 : 12;
        case 1: return workstation ? 14 : 13;
        case 2: return workstation ? 15 : 16;
        case 3: return workstation ? 17 : 0;
        default: return 0;
      }
    default:
      return 0;
  }
}

uint8_t GetOSVersionCode() { return OSVersionCodeOf(platform::OsVersion()); }

void TForm1::UpdateImeName(uint32_t /*layout*/) {
  std::string description = platform::host().InputMethodDescription();
  ProgramSettings->ImeName = description.empty() ? std::string("英数") : description.substr(0, 4);
}

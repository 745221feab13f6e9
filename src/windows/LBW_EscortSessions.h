#pragma once
// The two delivery sessions an NPC opens: the escort agency's (consigning,
// receiving or taking an escort job) and the post office's (delivering a
// letter). Each is one global while its talk lasts, absent otherwise; the
// status notices end them. Today they keep the escort's mode only.
#include <cstdint>
#include <string>
#include <vector>

// Least version: the escort session keeps its mode and records the steps it was asked for; no carried job item, consignment or reward lists, no job window or talk choices
class LBW_BodyGaurdHandle {
 public:
  static constexpr uint8_t kConsign = 1;
  static constexpr uint8_t kReceive = 2;
  static constexpr uint8_t kJobs = 3;
  static constexpr uint8_t kHandIn = 4;
  LBW_BodyGaurdHandle() = default;
  explicit LBW_BodyGaurdHandle(uint8_t mode) : Mode(mode) {}
  void OpenConsignWindow() { Calls.emplace_back("OpenConsignWindow"); }
  // Asks the server for the consignments waiting for the player [3E]; mode 2.
  void RequestReceivable();
  void AskJobKind() { Calls.emplace_back("AskJobKind"); }
  void AskValuableJobKind() { Calls.emplace_back("AskValuableJobKind"); }
  void HandInJob() { Calls.emplace_back("HandInJob"); }
  // Whether the character may carry valuables (today always).
  bool CanCarryValuables() const { return true; }
  uint8_t Mode = 0;
  std::vector<std::string> Calls;
};

// Least version: the post-office session records the steps it was asked for; no carried job item, reward list or job window
class LBW_PostOfficeHandle {
 public:
  void HandInJob() { Calls.emplace_back("HandInJob"); }
  std::vector<std::string> Calls;
};

extern LBW_BodyGaurdHandle* BodyGaurdHandle;
extern LBW_PostOfficeHandle* PostOfficeHandle;

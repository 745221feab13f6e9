#pragma once
// The two delivery sessions an NPC opens: the escort agency's (consigning,
// receiving or taking an escort job) and the post office's (delivering a
// letter). Each is one global while its talk lasts, absent otherwise; the
// status notices end them. Today they keep the escort's mode only.
#include <cstdint>

// Least version: the escort session keeps its mode; no carried job item, consignment or reward lists, no job window
class LBW_BodyGaurdHandle {
 public:
  static constexpr uint8_t kConsign = 1;
  static constexpr uint8_t kReceive = 2;
  static constexpr uint8_t kJobs = 3;
  uint8_t Mode = 0;
};

// Least version: the post-office session holds nothing; no carried job item, reward list or job window
class LBW_PostOfficeHandle {};

extern LBW_BodyGaurdHandle* BodyGaurdHandle;
extern LBW_PostOfficeHandle* PostOfficeHandle;

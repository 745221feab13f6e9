#pragma once
// The escort agency's session an NPC opens (consigning, receiving or taking
// an escort job): one global while its talk lasts, absent otherwise; the
// status notices end it. Today it keeps the escort's mode only. The post
// office's visit is LBW_PostOfficeHandle; the NPC services' hooks reach both.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/ServiceWindows.h"

// A consignment waiting for the player: the consignor's name, the item and
// two values.
struct LBW_BodyGaurdSelfBoj {
  std::string Name;
  uint16_t ItemId = 0;
  uint16_t Value = 0;
  uint8_t Flag = 0;
};

// The job item a delivery session's player carries.
struct TJobItem {
  uint16_t ItemId = 0;
  int16_t Extra = 0;
  uint8_t Key = 0;
};

// One job-list line: "报酬" + (a blank below 1001) + reward + " " + "元的工作".
std::string JobRewardLine(int32_t reward);

// Least version: the escort session keeps its mode, carried job item, consignments and rewards and shows its job list in the list dialog; the consign, job-kind and hand-in steps are recorded calls only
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
  // Hand-in: [41] with the carried job item (the session waits for the
  // server's answer); without one "您的身上没有打工物品" and the session ends
  // (the handle is freed: nothing may use it after this call).
  void HandInJobItem();
  // The first job item of bag 3, then bag 5, becomes JobItem; false when
  // none is carried.
  bool CarriesJobItem();
  // The valuable escort conditions in order; the first failure is noticed.
  bool CheckValuableEscort() const;
  // Mode 0: 2 when 50522, 1 when 51321 is found first in bag 3, then bag 5;
  // mode 1: 2 when the hovered map character escorts a valuable cart;
  // 0 otherwise.
  static uint8_t ValuableEscortState(int32_t mode);
  // The own character's attribute against the threshold: 0 below, 1 equal,
  // 2 above.
  static uint8_t CombatExperienceAtLeast(int32_t threshold);
  static uint8_t FameAtLeast(int32_t threshold);
  static uint8_t WorldlyExperienceAtLeast(int32_t threshold);
  // The job list window: one line per reward (JobRewardLine); the NPC talk
  // window is hidden.
  void ShowJobs();
  uint8_t Mode = 0;
  TJobItem JobItem;
  std::vector<LBW_BodyGaurdSelfBoj> Consignments;
  std::vector<int32_t> Rewards;
  bool ListReady = false;
  std::vector<std::string> JobLines;
  std::vector<std::string> Calls;
};

// Least version: the received-consignments window keeps its lines and shows them in the list dialog; no choice or taking of its own
class LBW_BodyGaurdReciveObjForm : public TServiceWindow {
 public:
  bool Flag = false;
  std::vector<std::string> ListLines;
};

extern LBW_BodyGaurdReciveObjForm* BodyGaurdReciveObjForm;

extern LBW_BodyGaurdHandle* BodyGaurdHandle;

// Sets EscortSessionHooks (the NPC services' steps) to these sessions,
// cleared when the stage ends.
void InstallEscortSessionHooks();

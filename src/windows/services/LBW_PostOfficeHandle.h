#pragma once
// A visit to the post office: made by the NPC's post-office or hand-in
// choice, it holds the job item found in the bag and the pay of each job the
// server offers. Making it makes the job window (hidden); its end removes
// and frees that window.
//
// ShowJobs refuses while a job item is carried ("您的身上已经有打工物品");
// otherwise it hides the NPC talk and shows one line per job
// (JobRewardLine). HandInJobItem sends the carried job item [3C] and keeps
// the visit; without one it tells "您的身上没有打工物品" and ends the visit.
#include <cstdint>
#include <vector>

#include "windows/services/LBW_EscortSessions.h"

class LBW_PostOfficeHandle {
 public:
  LBW_PostOfficeHandle();
  ~LBW_PostOfficeHandle();
  LBW_PostOfficeHandle(const LBW_PostOfficeHandle&) = delete;
  LBW_PostOfficeHandle& operator=(const LBW_PostOfficeHandle&) = delete;

  // The delivery job items: 47073-47084, 47139-47146 and 47162.
  static bool IsJobItem(uint16_t itemId);
  // Finds the first job item in the own bag 3 (its slots in use); found, its
  // id, extra value and key are kept in JobItem.
  bool HasJobItem();
  void ShowJobs();
  void HandInJobItem();

  TJobItem JobItem;
  std::vector<int32_t> Rewards;
};

extern LBW_PostOfficeHandle* PostOfficeHandle;

// The visit, made when there is none.
LBW_PostOfficeHandle& PostOfficeWhenAbsent();
// Ends the visit (from any handler, the job window's own included).
void EndPostOfficeVisit();

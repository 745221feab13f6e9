#pragma once
// The escort agency's dialogue: one handle (BodyGaurdHandle) while a
// consignment, a collection, a job choice or a hand-in is in progress,
// absent otherwise. The NPC services, the portable escort menu and the
// server's messages make it with their mode when there is none (the
// valuable job menu always makes a new one in mode 3).
//
// Consigning (mode 1): the consign window (LBW_BodyGaurdItemForm) shows the
// own bags; a left click picks one item, a right click every slot of the
// same item id and extra value (at most 255, the count then asked). The fee
// per item is 5 % of the price (halves to even, at least 100); the own
// money must cover the fee of one item. "镖局老板" asks the total; "是"
// asks the receiver's name, and the picks go out as one [3D] per run of
// equal keys.
//
// Collecting (mode 2): [3E] asks the server, whose list fills the
// consignments window (LBW_BodyGaurdReciveObjForm); its "get002" sends the
// selected lines [3F].
//
// Jobs (mode 3): the job menus ("镖局老板") send [40] with the job kind;
// the server's job list shows in LBW_BodyGaurdListCanSendForm, whose click
// accepts the job [43]. Hand-in (mode 4): [41] with the carried job item.
//
// Finish closes every escort window that exists, whatever the mode (a
// handle reused with another mode must not leave a modal window behind),
// frees the handle in modes 1-3 and allows the command panel's inventory
// key again. It also runs without a handle (a window's close box after the
// server ended the dialogue).
#include <cstdint>
#include <string>
#include <vector>

#include "world/trade/EscortRoleQueries.h"

// A consignment waiting for the player: the consignor's name and the item.
struct LBW_BodyGaurdSelfBoj {
  std::string Name;
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
};

// An item instance of the own bags.
struct TJobItem {
  uint16_t ItemId = 0;
  int16_t Extra = 0;
  uint8_t Key = 0;
};

// One job-list line: "报酬" + (a blank up to 1000) + payment + " " + "元的工作".
std::string JobRewardLine(int32_t reward);

class LBW_BodyGaurdHandle {
 public:
  static constexpr uint8_t kConsign = 1;
  static constexpr uint8_t kReceive = 2;
  static constexpr uint8_t kJobs = 3;
  static constexpr uint8_t kHandIn = 4;
  static constexpr uint8_t kLeftClick = 1, kRightClick = 2;
  // The job kinds of [40] and [43].
  static constexpr uint8_t kParcel = 2, kCart = 3, kGuard = 4, kValuableGuard = 5, kValuableCart = 6;
  static constexpr int32_t kPortrait = 39009;

  LBW_BodyGaurdHandle() { Create(0); }
  explicit LBW_BodyGaurdHandle(uint8_t mode) { Create(mode); }
  LBW_BodyGaurdHandle(const LBW_BodyGaurdHandle&) = delete;
  LBW_BodyGaurdHandle& operator=(const LBW_BodyGaurdHandle&) = delete;

  // Job kind 0, receive state -1, the mode; empty picks; click kind 1.
  void Create(uint8_t mode);

  // Mode 1: empty picks, the consign window shown modal with its ranges.
  void OpenConsignWindow();
  // The consign window's cell (bag, slot item): the transfer rules, then a
  // left click asks the fee of one, a right click collects the same items
  // and asks the count.
  void PickItem(int32_t bag, uint16_t itemId, uint8_t key, uint16_t extra);
  // Every used slot of the bag with this item id and extra value goes into
  // the picks (InsertConsignEntry); the count, at most 255.
  uint8_t CollectSameItems(int32_t bag, uint16_t itemId, uint16_t extra);
  // The count's answer: below the pick count it becomes the count, then the
  // fee; cancel or no positive number empties the picks (the window stays).
  void OnQuantityEntered(bool ok, int32_t number);
  // The fee question, or "您的钱不够喔" when the money is below one item's fee.
  void ConfirmFee(uint16_t itemId);
  // 0 ("是"): the receiver's name is asked; otherwise the dialogue ends.
  void OnFeeAnswer(int32_t choice);
  void OnReceiverEntered(bool ok, const std::string& name);
  // One [3D] per run of equal keys over the first pick-count entries, then
  // Finish; an empty name ("姓名不可为空白") or no picks end the dialogue.
  void SendConsignment(const std::string& name);

  // Mode 2: [3E].
  void RequestReceivable();

  // The job menus: refused while a job item is carried ("您的身上已经有打工物品").
  void ShowJobMenu();
  void ShowValuableJobMenu();
  void OnJobMenuChoice(int32_t choice);
  void OnValuableJobMenuChoice(int32_t choice);
  // The job kind kept and [40] sent with it.
  void RequestJobs(uint8_t kind);
  // The server's jobs (Jobs) in the job list window, shown modal.
  void ShowJobList();

  // Hand-in: [41] with the carried job item (the handle stays for the
  // server's answer); without one "您的身上没有打工物品" and the handle is
  // freed (nothing may use it after this call).
  void HandInJobItem();
  // The first job item of bag 3, then bag 5, becomes JobItem.
  bool CarriesJobItem();
  // The valuable escort conditions in order; the first failure is noticed.
  bool CheckValuableEscort() const;
  // Mode 0: 2 when 50522, 1 when 51321 is found first in bag 3, then bag 5;
  // mode 1: 2 when the hovered map character escorts a valuable cart;
  // 0 otherwise.
  static uint8_t ValuableEscortState(int32_t mode);
  // The own character's attribute against the threshold (64-bit): 0 below,
  // 1 equal, 2 above.
  static uint8_t CombatExperienceAtLeast(int32_t threshold);
  static uint8_t FameAtLeast(int32_t threshold);
  static uint8_t WorldlyExperienceAtLeast(int32_t threshold);

  // See the top of this file. The handle may be gone afterwards.
  void Finish();

  int32_t ReceiveState = -1;
  uint8_t PickCount = 0;
  uint8_t Mode = 0;
  TJobItem PickedItem;
  TJobItem JobItem;
  uint8_t JobKind = 0;
  std::vector<LBW_BodyGaurdSelfBoj> Consignments;
  std::vector<int32_t> Jobs;
  TConsignPicks Picks;
  uint8_t ClickKind = kLeftClick;
};

extern LBW_BodyGaurdHandle* BodyGaurdHandle;

// The job list's click: a negative line or a job paying 0 does nothing;
// otherwise [43] with the handle's job kind and the payment, then Finish.
void AcceptSelectedJob(int32_t line);
// Finish of the handle when there is one; without one the escort windows
// still close and the inventory key is allowed again.
void FinishEscort();
// The handle made with `mode` when there is none; a handle left over from
// an earlier dialogue takes the opener's mode.
LBW_BodyGaurdHandle& EscortHandleFor(uint8_t mode);

// Sets EscortSessionHooks (the NPC services' steps) to these sessions,
// cleared when the stage ends.
void InstallEscortSessionHooks();

#pragma once
// The bounty office's handler object (no window of its own): it posts a
// bounty on a player and applies for the hunter's permit, checking what
// the client can check first. One global instance (PrizeHunterHandle),
// made in the stage lifetime by the first of the two services and kept
// afterwards (the permit's answer frees it). It owns one number dialog,
// made and registered with the window manager with the handler and
// removed and freed with it.
//
// Posting: the standard text dialog asks "请输入悬赏对象姓名"; OK keeps the
// name and the handler's own number dialog asks "请输入悬赏金额"; OK keeps
// the amount, and when the own money (unsigned 32 bits) is at least the
// amount, compared as 64-bit numbers, [64] + name length + name + amount
// goes out, else the notice "您的钱不够喔". Cancel at either step ends the
// posting quietly. An amount of 0 or below (the dialog answers -1 for a
// text that is not a number) is a mistyping: nothing is sent or shown, a
// log line is written.
//
// The permit: a PK value other than 0 gives "您的PK值需为零"; a permit
// (item 40147) among the counted entries of the bags gives
// "您身上已经有赏金猎人执照了"; otherwise [65] goes out.
#include <cstdint>
#include <string>

class Tqo_TextInputForm;

class LBW_PrizeHunterHandle {
 public:
  static constexpr uint16_t kPermitItem = 40147;

  // Makes and registers the number dialog.
  LBW_PrizeHunterHandle();
  // Removes the number dialog from the window manager and frees it.
  ~LBW_PrizeHunterHandle();
  LBW_PrizeHunterHandle(const LBW_PrizeHunterHandle&) = delete;
  LBW_PrizeHunterHandle& operator=(const LBW_PrizeHunterHandle&) = delete;

  void ApplyPermit();
  void PostBounty();
  void OnTargetName(bool ok, const std::string& text);
  void OnAmount(bool ok, int32_t number);

  // The permit is among the first Length slots (at most 515) of a bag.
  static bool HoldsPermit();

  std::string TargetName;
  int32_t Amount = 0;
  Tqo_TextInputForm* NumberDialog = nullptr;
};

extern LBW_PrizeHunterHandle* PrizeHunterHandle;

// The handler, made in the stage lifetime when absent.
LBW_PrizeHunterHandle& GetPrizeHunterHandle();

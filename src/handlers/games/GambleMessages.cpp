// The dice gambles and the number lottery (字花): the house gamble and the
// group gamble start in the dice scene mode (154), take the house roll
// (155) and the group's turns (171); the lottery reports a purchase (164)
// and a draw (165). A money value below 0, or a field past the end of the
// payload, ends the message there.
#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "games/model/DiceGames.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/chat/Tmek_ImportantMes.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/character/Tqo_InfoForm.h"
#include "windows/character/Tqo_InfoForm2.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/controlbar/Tqo_SysForm.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kDiceSceneMode = 4;
constexpr uint16_t kGambleMessagesLotteryTicket = 40322;
constexpr int32_t kGambleMessagesLotteryBag = 3;

int32_t Money(const TPayloadReader& r, size_t offset) {
  const int32_t v = r.Int32(offset);
  if (v < 0) throw TProtocolError("a money value below 0");
  return v;
}

// The six side windows of the game screen and the important-message window
// give the dice table the screen while a gamble runs.
void ShowSideWindows(bool shown) {
  Tqo_GrBasic* const windows[] = {InfoForm, InfoForm2, CommandForm, SysForm, ItemForm, ControlForm, mek_ImportantMes};
  for (Tqo_GrBasic* w : windows)
    if (w) w->SetVisible(shown);
}

void EnterDiceMode(uint8_t& previous, int32_t group) {
  if (!SceneCtrl) return;
  previous = SceneCtrl->SceneMode;
  SceneCtrl->SceneMode = kDiceSceneMode;
  SceneCtrl->DiceKind = group;
  ShowSideWindows(false);
}

void EndGroupGamble(const std::string& text) {
  Notice(text);
  if (SceneCtrl && MultiDiceHandle) SceneCtrl->SceneMode = MultiDiceHandle->PreviousSceneMode;
  ShowSideWindows(true);
  FreeGlobal(&MultiDiceHandle);
}

}  // namespace

void OnDiceGame(const std::string& payload) {
  TPayloadReader r(payload);
  switch (r.Byte(0)) {
    case 1:
      if (DiceHandle) return;
      CreateGlobal(StageLifetime(), DiceHandle, "DiceHandle");
      EnterDiceMode(DiceHandle->PreviousSceneMode, 0);
      return;
    case 3:
      if (MultiDiceHandle) return;
      CreateGlobal(StageLifetime(), MultiDiceHandle, "MultiDiceHandle");
      EnterDiceMode(MultiDiceHandle->PreviousSceneMode, 1);
      return;
    case 4:
      if (StageCtrl) StageCtrl->ShowLockedList(r.Rest(1));
      return;
    default:
      return;
  }
}

void OnDiceResult(const std::string& payload) {
  TPayloadReader r(payload);
  if (!DiceHandle) return;
  const uint8_t d0 = r.Byte(0), d1 = r.Byte(1), d2 = r.Byte(2);
  const int32_t money = Money(r, 3);
  const int32_t own = Role ? static_cast<int32_t>(Role->Money) : 0;
  DiceHandle->State = 2;
  DiceHandle->Dice = {d0, d1, d2};
  DiceHandle->Win = money - own - DiceHandle->Stake;
  DiceHandle->ShownMoney = money;
  if (Role) Role->Money = static_cast<uint32_t>(money);
}

void OnLotteryBought(const std::string& payload) {
  TPayloadReader r(payload);
  const uint16_t item = r.Word(0);
  const int16_t extra = static_cast<int16_t>(r.Word(2));
  const uint8_t key = r.Byte(4);
  const int32_t money = Money(r, 5);
  const int32_t value = r.Int32(9);
  if (Role) Role->Money = static_cast<uint32_t>(money);
  Notice("您已经成功购得字花");
  if (!Role) return;
  Role->AddItem(item, extra, Tqo_Role::kNormal, key);
  Role->LotteryValue = value;
}

void OnLotteryDrawn(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t money = Money(r, 0);
  const int64_t win = int64_t{money} - (Role ? int64_t{Role->Money} : 0);
  if (Role) Role->Money = static_cast<uint32_t>(money);
  Notice(win <= 0 ? std::string("您未中奖") : "本期字花开奖您共赢得" + std::to_string(win) + "元");
  if (!Role) return;
  Tqo_Role::TBag& bag = Role->Bags[kGambleMessagesLotteryBag];
  for (int32_t slot = 0; slot < bag.Length; ++slot)
    if (bag.Slots[static_cast<size_t>(slot)].ItemId == kGambleMessagesLotteryTicket) Role->ClearBagSlot(kGambleMessagesLotteryBag, slot);
}

void OnGambleRound(const std::string& payload) {
  TPayloadReader r(payload);
  if (!MultiDiceHandle) return;
  LBW_MultiDiceHandle& g = *MultiDiceHandle;
  const int32_t ownId = Role ? Role->RoleId : 0;
  switch (r.Byte(0)) {
    case 1: {
      const int32_t id = r.Int32(1);
      if (id == ownId && g.State == 2) g.State = 3;
      const int32_t slot = g.SlotOf(id);
      if (slot >= 0) g.Members[static_cast<size_t>(slot)].Confirmed = 1;
      g.Pot += g.Stake;
      return;
    }
    case 2: {
      const int32_t id = r.Int32(1);
      const int32_t slot = g.SlotOf(id);
      if (slot == 0) {
        EndGroupGamble("队长结束赌局");
        return;
      }
      g.RemoveSlot(slot);
      return;
    }
    case 3: {
      const int32_t id = r.Int32(1);
      const uint8_t die1 = r.Byte(5), die2 = r.Byte(6);
      g.State = id == ownId ? 7 : 6;
      g.Die1 = die1;
      g.Die2 = die2;
      const int32_t slot = g.SlotOf(id);
      if (slot >= 0) g.Members[static_cast<size_t>(slot)].Total = die1 + die2;
      return;
    }
    case 4: {
      const int32_t stake = Money(r, 1);
      g.Stake = stake;
      if (g.State == 1)
        g.State = 2;
      else if (g.State == 0)
        g.State = 3;
      g.Pot = stake;
      g.Members[0].Confirmed = 1;
      return;
    }
    case 5: {
      const int32_t money = Money(r, 1);
      g.MoneyAfter = money;
      if (Role) Role->Money = static_cast<uint32_t>(money);
      return;
    }
    case 6:
      g.State = 5;
      g.StopwatchStart = GameClockMs();
      g.StopwatchRunning = true;
      return;
    case 7:
      EndGroupGamble("赌局取消");
      return;
    case 8:
      g.State = 4;
      return;
    case 9:
      g.State = 8;
      return;
    case 10:
      if (r.Byte(1) == 1) {
        const int32_t stake = Money(r, 2);
        g.Stake = stake;
        g.Pot = stake;
        g.Members[0].Confirmed = 1;
      } else {
        Notice("已有人确认赌注不可变更赌注");
      }
      return;
    default:
      return;
  }
}

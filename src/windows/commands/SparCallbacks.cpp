#include "windows/commands/SparCallbacks.h"

#include <array>

#include "core/NetCommon.h"
#include "media/Tqo_Chinese.h"
#include "requests/SmallRequests.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/GameRules.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kSparCallbacksSparSeconds = 60;
constexpr int32_t kSparCursorKind = 1;
constexpr uint8_t kNameSuggestions = 2;
constexpr int32_t kSingleInvite = 20, kTeamInvite = 23, kSingleWithdraw = 22, kTeamWithdraw = 25;
constexpr int32_t kTicketDuelRefusal = 101;
constexpr int32_t kSparCallbacksLifeAndDeathMap = 2807;
constexpr int32_t kSparCallbacksSingleCancelLeft = 70, kSparCallbacksTeamCancelLeft = 100;

constexpr std::array<std::array<uint16_t, 4>, kFurnaceRows> kFurnace = {{
    {45317, 45318, 45319, 45320}, {45322, 45323, 45324, 0}, {45349, 45350, 0, 0}, {45321, 45328, 0, 0},
    {45321, 45329, 0, 0},         {45321, 45330, 0, 0},     {45351, 45340, 0, 0}, {45352, 45341, 0, 0},
    {45353, 45342, 0, 0},         {45337, 45340, 0, 0},     {45338, 45341, 0, 0}, {45339, 45342, 0, 0},
    {45343, 45340, 0, 0},         {45344, 45341, 0, 0},     {45345, 45342, 0, 0}, {45331, 45334, 0, 0},
    {45332, 45335, 0, 0},         {45333, 45336, 0, 0},     {45325, 45334, 45346, 0}, {45326, 45335, 45347, 0},
    {45327, 45336, 45348, 0},     {45308, 45311, 45312, 0}, {45309, 45311, 45355, 0}, {45310, 45311, 45356, 0},
    {45313, 45316, 45354, 0},     {45314, 45357, 45354, 0}, {45315, 45358, 45354, 0},
}};
constexpr uint16_t kFurnaceToken = 58239;
constexpr int32_t kFurnaceExchangeSub = 18;
constexpr uint8_t kFurnaceMark = 0xC8;

void SparPending() {
  if (Session) Session->WaitingForAnswer = 1;
}

}  // namespace

void AskSparWaiting(int32_t tag, const std::string& text, int32_t cancelLeft) {
  if (!Dru_OKCancelForm) return;
  Dru_OKCancelForm->Counting = 1;
  Dru_OKCancelForm->AskWithCountdown(tag, text, kSparCallbacksSparSeconds, [](bool ok, int32_t answered) {
    OnSparWaitAnswer(CommandForm, ok, answered);
  }, CommandForm);
  if (Dru_OKCancelForm->OkButton) Dru_OKCancelForm->OkButton->SetVisible(false);
  if (Dru_OKCancelForm->CancelButton) Dru_OKCancelForm->CancelButton->SetLeft(cancelLeft);
}

void OnSparMethodChosen(Tqo_CommandForm* owner, int32_t choice) {
  if (choice == 1) {
    if (owner) owner->ChallengeKind = 0;
    if (!Cursor) return;
    Cursor->SetKind(kSparCursorKind);
    Cursor->SetClickHandler([](TPoint) {
      if (CommandForm) CommandForm->SparClick();
    }, owner);
    return;
  }
  if (choice != 2) return;
  if (!Dru_TextInputForm) CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, kNameSuggestions);
  Dru_TextInputForm->AskText("请输入对方姓名", [](bool ok, const std::string& name) {
    OnSparNameEntered(CommandForm, ok, name);
  }, owner);
}

void OnSparNameEntered(Tqo_CommandForm* owner, bool ok, const std::string& name) {
  if (!ok) return;
  if (name.empty()) return Notice("姓名不可为空白");
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerAt(PlayerManager->IndexOfName(name)) : nullptr;
  if (!player) return Notice("输入名称错误或玩家不在线上");
  const int32_t ownId = OwnCharacterId();
  if (player->Id == ownId) return Notice("切磋对象不能是自己");
  if (const Tqo_Man* man = qo_Mans ? qo_Mans->ManAt(qo_Mans->IndexOfId(player->Id)) : nullptr;
      man && IsMerchantStatusByte(man->PlayerLook()))
    return Notice("无法与商人进行切磋");
  const std::string target = Int32ToBytes(static_cast<uint32_t>(player->Id));
  if (Role && Role->Team.InTeam) {
    if (Role->Team.LeaderId != ownId) return Notice("你不是队长");
    if (Role->Team.MemberCount <= 0) return Notice("人数不对");
    AskSparWaiting(1, "等待对方回应中", kSparCallbacksTeamCancelLeft);
    if (MsgSender) MsgSender->SendFamily9B(kTeamInvite, target);
    if (owner) owner->ChallengeKind = 0;
    return SparPending();
  }
  if (owner) owner->ChallengeKind = 0;
  std::string text = "等待对方回应中";
  if (SceneCtrl && SceneCtrl->MapNumber == kSparCallbacksLifeAndDeathMap) text += "，需扣除一张生死帖";
  AskSparWaiting(0, text, kSparCallbacksSingleCancelLeft);
  if (MsgSender) MsgSender->SendFamily9B(kSingleInvite, target);
  SparPending();
}

void OnSparWaitAnswer(Tqo_CommandForm*, bool ok, int32_t tag) {
  if (ok || !MsgSender) return;
  switch (tag) {
    case 0: MsgSender->SendFamily9B(kSingleWithdraw, std::string()); break;
    case 1: MsgSender->SendFamily9B(kTeamWithdraw, std::string()); break;
    // The partner of the one-on-one reply is the tag itself, as the game
    // has it.
    case 2: SendSparReply(2, kTicketDuelRefusal); break;
    default: break;
  }
}

void OnGuessWrong() {
  if (Tqo_Man* own = OwnMan()) {
    own->Transformed = 1;
    own->TransformLook = Session ? Session->GuessLook : 0;
  }
  Notice("猜错了");
}

void DrawFurnaceRow(const platform::Surface16& target, int32_t left, int32_t top, int32_t row) {
  if (row < 0 || row >= kFurnaceRows || !ChineseText) return;
  for (size_t i = 0; i < 4; ++i) {
    const uint16_t item = kFurnace[static_cast<size_t>(row)][i];
    if (item == 0) break;
    ChineseText->DrawText(left + 220, top + 120 + 20 * static_cast<int32_t>(i), 1, target, ItemRecord(item).Name(), 20,
                          150, 0, 0x07FF, 0);
  }
}

std::string FurnaceRowNames(int32_t choice) {
  if (choice < 1 || choice > kFurnaceRows) return {};
  std::string names;
  bool first = true;
  for (uint16_t item : kFurnace[static_cast<size_t>(choice - 1)]) {
    if (item == 0) break;
    if (!first) names += ",";
    names += ItemRecord(item).Name();
    first = false;
  }
  return names;
}

void OnFurnaceRowChosen(Tqo_CommandForm* owner, int32_t choice) {
  if (choice < 1 || choice > kFurnaceRows || !OKCancelForm) return;
  OKCancelForm->AskYesNo(choice + 2, "确定要兑换" + FurnaceRowNames(choice) + "?", [](bool ok, int32_t tag) {
    OnFurnaceExchangeAnswer(CommandForm, ok, tag);
  }, owner);
}

void OnFurnaceExchangeAnswer(Tqo_CommandForm*, bool ok, int32_t tag) {
  if (!ok || !MsgSender) return;
  MsgSender->SendFamilyA3(kFurnaceExchangeSub, Int16ToBytes(kFurnaceToken) + Int16ToBytes(0) +
                                                   std::string(1, static_cast<char>(kFurnaceMark)) +
                                                   std::string(1, static_cast<char>(tag)));
}

void OnUseItemConfirmed(Tqo_CommandForm*, bool ok, int32_t tag) {
  if (ok && Role) Role->UseBagItem(3, tag, 0);
}

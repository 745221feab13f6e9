// The yes/no and text answers and the map-click handlers the command
// panel provides to handlers, scene effects and other windows.
#include <cstdint>
#include <string>

#include "core/NetCommon.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/EventRules.h"
#include "scene/TEffectSource.h"
#include "scene/TZil_EventPack.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/map/DeckPositions.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr size_t kNameBytes = 16;
constexpr int32_t kTitleNameBytes = 8;
constexpr int32_t kNpcIdOffset = 100000000;
constexpr int32_t kHighestBeggedNpc = 40000;
constexpr int64_t kCoupleReach = 12101;  // squared distance that is too far
constexpr int64_t kPartnerReach = 12099;

bool CommandFormAnswersIn(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

bool CommandFormAnswersIsMerchantLook(uint8_t look) { return CommandFormAnswersIn(look, 11, 18) || CommandFormAnswersIn(look, 138, 145); }

Tqo_Man* ClickedMan() { return MenuHandler ? dynamic_cast<Tqo_Man*>(MenuHandler->HoverObject) : nullptr; }
Tqo_NPC* ClickedNpc() { return MenuHandler ? dynamic_cast<Tqo_NPC*>(MenuHandler->HoverObject) : nullptr; }

Tqo_Player* PlayerNamed(const std::string& name) {
  return PlayerManager ? PlayerManager->PlayerAt(PlayerManager->IndexOfName(name)) : nullptr;
}

uint16_t OwnSect() {
  const Tqo_Player* me = OwnPlayer();
  return me ? me->SectId : 0;
}

std::string CutName(const std::string& text) { return text.size() > kNameBytes ? text.substr(0, kNameBytes) : text; }

int64_t SquaredDistance(const Tqo_Man& a, const Tqo_Man& b) {
  const int64_t dx = int64_t{a.X()} - b.X();
  const int64_t dy = int64_t{a.Y()} - b.Y();
  return dx * dx + dy * dy;
}

// The first NPC of the map, as an event source.
TEffectSource FirstNpcSource() {
  return TEffectSource::OfNpc(NPCManager && NPCManager->Top > 0 ? NPCManager->NpcAt(0) : nullptr);
}

int32_t TeamOf(const Tqo_Man& man) { return man.Group ? man.GroupId : 0; }

void CommandFormAnswersResetCursor() {
  if (Cursor) Cursor->Reset();
}

}  // namespace

// --- Yes/no answers ----------------------------------------------------------------------------

void Tqo_CommandForm::TeamInviteAnswer(bool ok, int32_t inviter) {
  if (!MsgSender) return;
  if (!ok) return MsgSender->SendTeamRequest(0, inviter);
  const Tqo_Man* own = OwnMan();
  if (own && own->Riding) {
    MsgSender->SendTeamRequest(0, inviter);
    return Notice("骑马不可组队");
  }
  // An inviter busy on the map (any state of its map character) is not
  // answered.
  if (const Tqo_Man* man = ManOfId(inviter); man && man->MapState() != 0) return;
  MsgSender->SendTeamRequest(1, inviter);
  if (Dru_StudyWugon) {
    if (MenuHandler) {
      MenuHandler->SetModal(false, nullptr);
      MenuHandler->RemoveWindow(Dru_StudyWugon);
    }
    FreeGlobal(&Dru_StudyWugon);
    if (SceneCtrl) SceneCtrl->PopEffect();
  }
}

void Tqo_CommandForm::ChallengeAnswer(bool ok, int32_t challenger) {
  if (MsgSender) MsgSender->SendDuelAnswer(ok ? 1 : 2, challenger);
}

void Tqo_CommandForm::DivorceAnswer(bool ok) {
  if (!ok || !Role || !MsgSender) return;
  const Tqo_Player* spouse = PlayerNamed(Role->SpouseName);
  if (!spouse) return Notice("此人目前不在线上");
  MsgSender->SendDivorce(spouse->Id);
}

void Tqo_CommandForm::SoleDivorceAnswer(bool ok) {
  if (ok && MsgSender) MsgSender->SendFamily8A(18, std::string());
}

void Tqo_CommandForm::DivorceRequestAnswer(bool ok, int32_t requester) {
  if (MsgSender) MsgSender->SendDivorceAnswer(requester, ok ? 1 : 2);
}

void Tqo_CommandForm::DieForLoveAnswer(bool ok) {
  constexpr int32_t kLoversMap = 4345;
  constexpr int32_t kDieForLoveEvent = 17;
  if (!ok || !SceneCtrl || SceneCtrl->MapNumber != kLoversMap || !Zil_Event) return;
  Zil_Event->RunEvent(kDieForLoveEvent, FirstNpcSource());
}

void Tqo_CommandForm::JointTrainingAnswer(bool ok, int32_t asker) {
  if (MsgSender) MsgSender->SendFamily94(2, asker, std::string(), ok ? 1 : 2);
}

void Tqo_CommandForm::BuyBombBoatAnswer(bool ok) {
  if (ok && MsgSender) MsgSender->SendCommand9E48();
}

void Tqo_CommandForm::SectSuccessionAnswer(bool ok) {
  if (ok && MsgSender) MsgSender->SendFamilyA1(6, Int32ToBytes(static_cast<uint32_t>(PendingPlayerId)));
}

// The dolls are joined with the item the inventory remembered in the panel
// before it asked.
void Tqo_CommandForm::DollCarAnswer(bool ok) {
  if (!ok || !MsgSender || !CommandPanelState) return;
  const TCommandPanelState& p = *CommandPanelState;
  MsgSender->SendCommand9E52(Int16ToBytes(p.UsedItemNumber) + Int16ToBytes(p.UsedItemValue) +
                             std::string(1, static_cast<char>(p.UsedItemQuality)));
}

// --- Text answers ------------------------------------------------------------------------------

void Tqo_CommandForm::SectTitleName(bool ok, const std::string& text) {
  if (!ok || text.empty()) return;
  const Tqo_Player* player = PlayerNamed(text);
  if (!player) return Notice("此人不在线上");
  if (player->SectId != OwnSect()) return Notice("此人非本门派");
  PendingPlayerId = player->Id;
  if (!TextInputForm) return;
  if (TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(kTitleNameBytes);
  TextInputForm->AskText(
      "请输入要给门派弟子的封号",
      [](bool answered, const std::string& title) {
        if (CommandForm) CommandForm->SectTitleText(answered, title);
      },
      this);
}

void Tqo_CommandForm::SectTitleText(bool ok, const std::string& text) {
  if (TextInputForm && TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(Tqo_TextInputForm::kEditorBytes);
  if (!ok || text.empty() || !MsgSender) return;
  MsgSender->SendFamilyA1(13, Int32ToBytes(static_cast<uint32_t>(PendingPlayerId)) + text);
}

void Tqo_CommandForm::SectWarnName(bool ok, const std::string& text) {
  if (!ok || text.empty() || !MsgSender) return;
  const std::string name = CutName(text);
  if (const Tqo_Player* player = PlayerNamed(name)) {
    if (player->SectId != OwnSect()) return Notice("此人非本门派");
    const Tqo_Man* own = OwnMan();
    if (own && player->Id == own->Id) return Notice("掌门不能警告自己");
    if (Role && player->Id == Role->MasterId) return Notice("不能警告自己的师父");
  }
  MsgSender->SendFamilyA1(26, name);
}

void Tqo_CommandForm::SectUnwarnName(bool ok, const std::string& text) {
  if (!ok || text.empty() || !MsgSender) return;
  MsgSender->SendFamilyA1(30, CutName(text));
}

void Tqo_CommandForm::SectSuccessorName(bool ok, const std::string& text) {
  if (!ok || text.empty()) return;
  const std::string name = CutName(text);
  const Tqo_Player* player = PlayerNamed(name);
  if (!player) return Notice("此人不在线上");
  if (player->SectId != OwnSect()) return Notice("此人非本门派");
  PendingPlayerId = player->Id;
  if (!OKCancelForm) return;
  OKCancelForm->AskYesNo(
      0, "确定要把掌门的位置让给" + name + "(会扣名声喔)",
      [](bool answered, int32_t) {
        if (CommandForm) CommandForm->SectSuccessionAnswer(answered);
      },
      this);
}

// --- Map clicks armed by other code ----------------------------------------------------------

void Tqo_CommandForm::ProposeClick() {
  const Tqo_Man* man = ClickedMan();
  const Tqo_Man* own = OwnMan();
  if (!man || man == own || !MsgSender) return;
  if (CommandFormAnswersIsMerchantLook(man->PlayerBattleLook())) return Notice("选择的对象无法联姻");
  if (!PlayerManager || !PlayerManager->PlayerOfId(man->Id)) return;
  MsgSender->SendMarriageChoose(man->Id);
  Notice("讯息已送出等待回应");
}

void Tqo_CommandForm::MarriageClick() {
  const Tqo_Man* man = ClickedMan();
  if (!man || man == OwnMan() || !MsgSender) return;
  if (PlayerManager && PlayerManager->PlayerOfId(man->Id)) MsgSender->SendMarriageTarget0E(man->Id);
}

void Tqo_CommandForm::CoupleActionClick() {
  const Tqo_Man* man = ClickedMan();
  const Tqo_Man* own = OwnMan();
  if (!own || !Role) return;
  if (!man || man->Id != Role->SpouseId) {
    if (man == own) return EndCoupleAction();
    Notice("对方必须是自己的配偶");
    return EndCoupleAction();
  }
  if (((man->PlayerBattleLook() ^ own->PlayerBattleLook()) & 0x80) == 0) {
    Notice("请选择适当人选");
    return EndCoupleAction();
  }
  // Aboard a boat both stand on its deck.
  int32_t mx = 0, my = 0, ox = 0, oy = 0;
  ActionPosition(*man, mx, my);
  ActionPosition(*own, ox, oy);
  const int64_t dx = int64_t{mx} - ox;
  const int64_t dy = int64_t{my} - oy;
  if (dx * dx + dy * dy >= kCoupleReach) {
    Notice("距离太远");
    return EndCoupleAction();
  }
  if (dx > 85 || dx < -85 || dy >= 41 || dy <= -41) {
    Notice("对方要站在圈圈内");
    return EndCoupleAction();
  }
  if (MsgSender) MsgSender->SendFamilyA3(9, Int32ToBytes(static_cast<uint32_t>(Role->SpouseId)));
  Notice("爱的讯息已送出，请耐心等候");
}

void Tqo_CommandForm::EndCoupleAction() { CancelCursorAction(); }

void Tqo_CommandForm::AskPartnerClick() {
  constexpr uint16_t kFirstAskItem = 23045, kSecondAskItem = 23046;
  const Tqo_Man* man = ClickedMan();
  const Tqo_Man* own = OwnMan();
  if (!man || !own || man == own) return CommandFormAnswersResetCursor();
  if (SquaredDistance(*man, *own) > kPartnerReach) {
    Notice("距离太远");
    return CommandFormAnswersResetCursor();
  }
  const bool asking = [](uint16_t item) { return item == kFirstAskItem || item == kSecondAskItem; }(
      Role ? Role->PendingItem : 0);
  if (!asking && Cursor && (Cursor->PendingItem == kFirstAskItem || Cursor->PendingItem == kSecondAskItem) &&
      MsgSender) {
    MsgSender->SendFamily9B(0x33, Int32ToBytes(static_cast<uint32_t>(man->Id)) + Int16ToBytes(Cursor->PendingItem));
    Notice("询问讯息已送出，请耐心等候");
  }
  CommandFormAnswersResetCursor();
}

void Tqo_CommandForm::EvaluateClick() {
  if (!MsgSender) return;
  if (const Tqo_Man* man = ClickedMan()) {
    if (man == OwnMan()) return;
    if (const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(man->Id) : nullptr)
      AssessedName = player->Name();
    MsgSender->SendAppraise(man->Id);
    return;
  }
  if (const Tqo_NPC* npc = ClickedNpc()) {
    AssessedName = npc->Name;
    MsgSender->SendAppraise(npc->KindId + kNpcIdOffset);
  }
}

void Tqo_CommandForm::IntimidateClick() {
  const Tqo_NPC* npc = ClickedNpc();
  if (!npc) return;
  PendingNpcId = npc->KindId;
  PendingNpcNumber = npc->Number;
  if (npc->KindId <= kHighestBeggedNpc && MsgSender) MsgSender->SendIntimidateNpc(npc->KindId);
}

void Tqo_CommandForm::RecruitClick() {
  Tqo_Man* man = ClickedMan();
  if (!man) return;
  if (!IsStaffCharacter(man->Id) && man != OwnMan() && TeamOf(*man) == 0 && qo_Mans && qo_Mans->CanReachMan(man)) {
    if (MsgSender) MsgSender->SendTeamRecruit(man->Id);
    return;
  }
  Notice("所选对象无法加入队伍");
}

void Tqo_CommandForm::ExpelClick() {
  const Tqo_Man* man = ClickedMan();
  const Tqo_Man* own = OwnMan();
  if (!man) return;
  if (own && man != own && TeamOf(*man) != 0 && TeamOf(*man) == TeamOf(*own)) {
    if (MsgSender) MsgSender->SendTeamExpel(man->Id);
    return;
  }
  Notice("所选对象无法加入队伍");
}

void Tqo_CommandForm::BegClick() {
  const Tqo_NPC* npc = ClickedNpc();
  if (npc && npc->KindId <= kHighestBeggedNpc && MsgSender) MsgSender->SendBegNpc(npc->KindId);
}

void Tqo_CommandForm::AlmsClick() {
  const Tqo_NPC* npc = ClickedNpc();
  if (!npc) return;
  if (CommandFormAnswersIn(npc->Sect, 10, 37)) return Notice("你找错对象了");
  if (npc->KindId <= kHighestBeggedNpc && MsgSender) MsgSender->SendNpcNumber(npc->KindId);
}

void Tqo_CommandForm::BondClick() {
  const Tqo_Man* man = ClickedMan();
  if (!man || !MsgSender) return;
  const int32_t id = man->ClickTargetId();
  if (id > 0) MsgSender->SendRapportInvite(id);
}

void Tqo_CommandForm::CancelBondAnswer(bool ok) {
  if (ok && MsgSender) MsgSender->SendRapportCommand(4);
}

void Tqo_CommandForm::CancelCursorAction() {
  // The own character's couple flight ends with the action; the cursor's
  // reset ends the rest.
  if (MsgSender) MsgSender->SendFamilyA3(11, std::string());
  if (const Tqo_Man* own = qo_Mans ? qo_Mans->MyRole : nullptr; own && (own->EffectMarks & Tqo_Man::kFlyingCircle))
    qo_Mans->ClearFlight(qo_Mans->IndexOfId(own->Id));
  CommandFormAnswersResetCursor();
}

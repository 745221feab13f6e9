// The map clicks the fight commands arm: PK (with its questions), the
// challenge, joining and watching a fight, the capture of a public enemy
// (with the fight on the server's positive answer) and the sparring
// invitation. Each reads the clicked object (the window
// manager's hovered object), tests the map and sends the fight request with
// the set-up the scene controller prepares.
//
// The prepared set-up: side 1 (one fighter), the sub-kind, the player flag
// (0 for an NPC, whose id the preparation raises by 100,000,000), the last
// flag and the fight kind (1 PK, 2 challenge, 5 join, 6 watch, 8 join as
// one of several sides).
#include <cstdint>
#include <string>

#include "battle/model/TVH.h"
#include "core/NetCommon.h"
#include "requests/SmallRequests.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/LBW_EscortSessions.h"
#include "windows/commands/SparCallbacks.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/role/RoleRequests.h"
#include "world/characters/Tqo_Car.h"
#include "world/npcs/Tqo_HunterManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kPk = 1, kChallenge = 2, kJoin = 5, kWatch = 6, kMultiJoin = 8;
constexpr int32_t kChallengeCursor = 1, kPkCursor = 2, kJoinCursor = 6, kWatchCursor = 12, kMultiJoinCursor = 31;
constexpr int32_t kPkCommandCursor = 10, kTicketDuelCursor = 105;
constexpr int32_t kHarbourMap = 66, kNoQuestionMap = 1801, kCommandFormFightClicksLifeAndDeathMap = 2807;
constexpr int64_t kEscortRobberyExp = 100000;
constexpr int32_t kLowestFightNpc = 10000;
constexpr uint16_t kLifeAndDeathCard = 37840;
constexpr int32_t kCommandFormFightClicksSingleCancelLeft = 70, kCommandFormFightClicksTeamCancelLeft = 100;
constexpr int32_t kNothingToWithdraw = 3;  // a waiting-dialog tag whose Cancel sends nothing

bool CommandFormFightClicksIn(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }
bool CommandFormFightClicksIsMerchantLook(uint8_t look) { return CommandFormFightClicksIn(look, 11, 18) || CommandFormFightClicksIn(look, 138, 145); }

int32_t CommandFormFightClicksMap() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }
bool IsInnMap(int32_t map) {
  return map == 1309 || map == 1310 || map == 2822 || map == 2823 || map == 3309 || map == 3310 || map == 3320 ||
         map == 3321;
}
bool IsNoAttackMap(int32_t map) {
  return map == 1312 || map == 1315 || map == 2804 || map == 2827 || map == 3312 || map == 3315 || map == 8107 ||
         map == 8116 || map == 8117 || map == 8122 || CommandFormFightClicksIn(map, 10710, 10713);
}
bool CommandFormFightClicksContest() { return Session && Session->InMatch != 0; }
int32_t ArmedKind() { return Cursor ? Cursor->Kind : 0; }
void CommandFormFightClicksResetCursor() {
  if (Cursor) Cursor->Reset();
}
void StopWalking() {
  if (Tqo_Man* own = OwnMan()) own->StopWalking();
}

Tqo_HoverObject* Clicked() { return MenuHandler ? MenuHandler->HoverObject : nullptr; }

// A merchant standing on the map.
bool MerchantOnMap(int32_t id) {
  const Tqo_Man* man = ManOfId(id);
  return man && CommandFormFightClicksIsMerchantLook(man->PlayerLook());
}

// The fight request with the prepared set-up; `npcNumber` for an NPC.
void SendFight(int32_t target, uint8_t kind, uint8_t playerFlag, uint8_t subKind = 0, uint8_t lastFlag = 0,
               int32_t npcNumber = -1) {
  if (!SceneCtrl || !MsgSender) return;
  const int32_t id = target;
  int32_t opponent = target;
  SceneCtrl->PrepareBattleRequest(opponent, 1, subKind, playerFlag, lastFlag, kind);
  const Tqo_SceneCtrl::TBattleRequest& r = SceneCtrl->BattleRequest;
  if (npcNumber >= 0)
    SendFightRequest(opponent, r.Side, r.Field, r.OpponentKind, r.FlagB, r.FlagC, r.Purpose, id, npcNumber,
                     0, 0, OwnRoleId());
  else
    SendFightRequest(opponent, r.Side, r.Field, r.OpponentKind, r.FlagB, r.FlagC, r.Purpose, r.Terrain,
                     r.Seed, 0, 0, OwnRoleId());
}

bool EscortExpTooLow() {
  if (Role && Role->TotalCombatExp() >= kEscortRobberyExp) return false;
  Notice("实战经验不足100000,无法劫镖");
  return true;
}

bool MedicineRunning() { return Role && (Role->TrainingPillTimer.Armed || Role->InnerTrainingPillTimer.Armed); }

// The fight a character is in: its team leader's id in a team, else its
// own; -1 when it is not fighting (work state 1 marks a character in a
// battle), or for the own character and the own team's fight.
int32_t FightTargetIdOfMan(const Tqo_Man& man) {
  constexpr uint8_t kFightingState = 1;
  if (man.IsOwn() || man.MapState() != kFightingState) return -1;
  const int32_t fight = man.Group ? man.GroupId : man.Id;
  if (const Tqo_Man* own = OwnMan(); own && (fight == own->Id || (own->Group && fight == own->GroupId))) return -1;
  return fight;
}

// The valuable carts (classes 0 and 6) are the ones that may be robbed.
bool CartRobbable(const Tqo_Car& car) {
  return car.Class == Tqo_Car::kPreciousConvoy || car.Class == Tqo_Car::kCarriageRichOfficial;
}

// A hovered character escorting a valuable cart may be attacked only with
// 100000 combat experience.
bool EscortRobberyRefused() {
  if (LBW_BodyGaurdHandle::ValuableEscortState(1) != 2) return false;
  if (LBW_BodyGaurdHandle::CombatExperienceAtLeast(100000)) return false;
  Notice("实战经验不足100000,无法劫镖");
  return true;
}

}  // namespace

void Tqo_CommandForm::FightClick() {
  switch (ArmedKind()) {
    case kChallengeCursor: return ChallengeClick();
    case kPkCursor: return PkClick();
    case kJoinCursor: return JoinFightClick();
    case kWatchCursor: return WatchFightClick();
    case kMultiJoinCursor: return MultiJoinClick();
    default: return;
  }
}

void Tqo_CommandForm::PkClick() {
  Tqo_HoverObject* object = Clicked();
  if (!object) return;
  if (CommandFormFightClicksMap() == kHarbourMap) return Notice("港口禁止战斗");
  const int32_t kind = ArmedKind();
  if (auto* npc = dynamic_cast<Tqo_NPC*>(object)) {
    if (CommandFormFightClicksIn(npc->KindId, 60028, 60063)) return;
    const Tqo_Player* me = OwnPlayer();
    const uint16_t sect = me ? me->SectId : 0;
    if (sect != 0 && npc->Sect == sect) {
      if (kind != kPkCursor) return;
      StopWalking();
      if (OKCancelForm)
        OKCancelForm->AskYesNo(npc->Number, "PK同门派NPC会有严重后果，确定要攻击吗？", [](bool ok, int32_t number) {
          if (CommandForm) CommandForm->NpcPkAnswer(ok, number);
        }, this);
      return;
    }
    if ((kind != kPkCursor && kind != kPkCommandCursor) || !(CommandFormFightClicksIn(npc->Sect, 10, 40) || CommandFormFightClicksIn(npc->Sect, 56, 64))) return;
    CommandFormFightClicksResetCursor();
    if (npc->KindId < kLowestFightNpc) return;
    StopWalking();
    return SendFight(npc->KindId, kPk, 0, 0, 0, npc->Number);
  }
  if (auto* hunter = dynamic_cast<Tqo_Hunter*>(object)) return hunter->ClickWithCursor(kind);
  if (auto* car = dynamic_cast<Tqo_Car*>(object)) {
    if (!CartRobbable(*car) || EscortExpTooLow()) return;
    const int32_t map = CommandFormFightClicksMap();
    if (map == 1309 || map == 3309 || map == 3320) return Notice("客栈内无法攻击");
    if (CommandFormFightClicksContest()) return Notice("比赛中无法PK其他玩家");
    const int32_t owner = car->TargetId();
    if (owner <= 0) return;
    StopWalking();
    CommandFormFightClicksResetCursor();
    if (OKCancelForm)
      OKCancelForm->AskYesNo(owner, "是否要劫走玩家的镖?", [](bool ok, int32_t id) {
        if (CommandForm) CommandForm->PkAnswer(ok, id);
      }, this);
    return;
  }
  auto* man = dynamic_cast<Tqo_Man*>(object);
  if (!man || kind != kPkCursor) return;
  // While a game master's command repeats, players are not attacked.
  if (ProgramSettings && ProgramSettings->GmRepeatOn) return;
  if (EscortRobberyRefused()) return;
  const int32_t map = CommandFormFightClicksMap();
  if (IsInnMap(map)) return Notice("客栈内无法攻击");
  if (IsNoAttackMap(map)) return Notice("该场景无法攻击");
  if (CommandFormFightClicksContest()) return Notice("比赛中无法PK其他玩家");
  const int32_t target = man->TargetIdOfMan();
  if (target <= 0) return;
  if (map == kNoQuestionMap) return PkAnswer(true, target);
  StopWalking();
  CommandFormFightClicksResetCursor();
  if (OKCancelForm)
    OKCancelForm->AskYesNo(target, "PK其它玩家会有严重后果，确定要攻击吗？", [](bool ok, int32_t id) {
      if (CommandForm) CommandForm->PkAnswer(ok, id);
    }, this);
}

void Tqo_CommandForm::PkAnswer(bool ok, int32_t target) {
  if (!ok) return;
  const Tqo_Man* man = ManOfId(target);
  if (!man || man->MapState() != 0 || man->State == 2 || man->State == 3) return;
  if (CommandFormFightClicksIsMerchantLook(man->PlayerLook())) return Notice("无法攻击商人");
  if (MedicineRunning()) return Notice("药效期间内，不得PK其他玩家");
  if (!qo_Mans || !qo_Mans->CanReach(target)) return;
  StopWalking();
  CommandFormFightClicksResetCursor();
  SendFight(target, kPk, 1);
}

void Tqo_CommandForm::NpcPkAnswer(bool ok, int32_t npcNumber) {
  if (!ok || !NPCManager) return;
  const Tqo_NPC* npc = NPCManager->NpcOfNumber(static_cast<uint16_t>(npcNumber));
  if (!npc) return;
  CommandFormFightClicksResetCursor();
  if (npc->KindId < kLowestFightNpc) return;
  StopWalking();
  SendFight(npc->KindId, kPk, 0, 0, 0, npc->Number);
}

void Tqo_CommandForm::ChallengeClick() {
  if (CommandFormFightClicksMap() == kHarbourMap) return Notice("港口禁止战斗");
  const auto* man = dynamic_cast<const Tqo_Man*>(Clicked());
  if (!man) return;
  if (IsInnMap(CommandFormFightClicksMap())) return Notice("客栈内无法攻击");
  const int32_t target = man->TargetIdOfMan();
  if (target <= 0) return;
  if (MerchantOnMap(target)) return Notice("无法对商人进行叫战");
  StopWalking();
  CommandFormFightClicksResetCursor();
  SendFight(target, kChallenge, 1);
}

namespace {

// Joining or watching: the clicked character's fight.
void JoinFight(uint8_t kind, uint8_t subKind, uint8_t lastFlag) {
  const auto* man = dynamic_cast<const Tqo_Man*>(Clicked());
  if (!man) return;
  const int32_t fight = FightTargetIdOfMan(*man);
  if (fight <= 0) return;
  StopWalking();
  CommandFormFightClicksResetCursor();
  SendFight(fight, kind, 1, subKind, lastFlag);
}

}  // namespace

void Tqo_CommandForm::JoinFightClick() { JoinFight(kJoin, 0, 0); }
void Tqo_CommandForm::MultiJoinClick() { JoinFight(kMultiJoin, 0, 0); }
void Tqo_CommandForm::WatchFightClick() { JoinFight(kWatch, 2, 0); }

void Tqo_CommandForm::ArrestClick() {
  Tqo_HoverObject* object = Clicked();
  if (!object) return;
  const auto* man = dynamic_cast<const Tqo_Man*>(object);
  if (!man) return Notice("欲抓拿门派公敌请点选玩家");
  if (IsInnMap(CommandFormFightClicksMap())) return Notice("客栈内无法攻击");
  if (man->IsOwn()) return Notice("欲抓拿门派公敌请点选玩家");
  const Tqo_Player* me = OwnPlayer();
  if (!me || me->SectId == 0) return Notice("你目前未加入任何门派，不可使用抓拿公敌指令");
  // No character carries an id below 1 (-1 marks a character not named yet).
  if (man->Id <= 0) return;
  CaptureTarget = qo_Mans ? qo_Mans->IndexOfId(man->Id) : -1;
  CaptureTargetId = man->Id;
  if (MsgSender) MsgSender->SendArrestEnemy(man->Id);
}

void Tqo_CommandForm::ChallengeSelectedMan() {
  if (!qo_Mans || !SceneCtrl) return;
  // The answer comes later than the click: the slot may hold another
  // character by now, who must not be fought instead.
  const Tqo_Man* man = qo_Mans->ManAt(CaptureTarget);
  if (!man || CaptureTargetId == 0 || man->Id != CaptureTargetId) return;
  const int32_t id = man->TargetIdOfMan();
  if (!qo_Mans->CanReach(id)) return;
  StopWalking();
  CommandFormFightClicksResetCursor();
  // The preparation raises an opponent of kind 0 as an NPC; the opponent
  // is the player, whose id goes out as it is.
  constexpr uint8_t kCaptureSide = 1, kCaptureFlagB = 7, kCaptureOpponentKind = 0, kCaptureFlagC = 1,
                    kCapturePurpose = 1;
  int32_t prepared = id;
  SceneCtrl->PrepareBattleRequest(prepared, kCaptureSide, kCaptureFlagB, kCaptureOpponentKind, kCaptureFlagC,
                                  kCapturePurpose);
  const Tqo_SceneCtrl::TBattleRequest& r = SceneCtrl->BattleRequest;
  SendFightRequest(id, 1, 1, 1, r.Field, 0, 7, r.Terrain, r.Seed, 0, 0, OwnRoleId());
}

void Tqo_CommandForm::SparClick() {
  const auto* man = dynamic_cast<const Tqo_Man*>(Clicked());
  if (!man) return;
  const int32_t target = man->TargetIdOfMan();
  if (target <= 0) return;
  if (MerchantOnMap(target)) return Notice("无法与商人进行切磋");
  const bool inTeam = Role && Role->Team.InTeam;
  if (ArmedKind() == kTicketDuelCursor) {
    if (inTeam) return;
    AskSparWaiting(2, "等待对方回应中，需扣除一张比武帖", kCommandFormFightClicksSingleCancelLeft);
    SendSparRequest(target);
    if (Session) Session->WaitingForAnswer = 1;
    return;
  }
  const std::string id = Int32ToBytes(static_cast<uint32_t>(target));
  if (inTeam) {
    if (Role->Team.LeaderId != OwnCharacterId()) return Notice("你不是队长");
    if (Role->Team.MemberCount <= 0) return Notice("人数不对");
    AskSparWaiting(1, "等待对方回应中", kCommandFormFightClicksTeamCancelLeft);
    if (MsgSender) MsgSender->SendFamily9B(23, id);
    if (Session) Session->WaitingForAnswer = 1;
    return;
  }
  std::string text = "等待对方回应中";
  if (CommandFormFightClicksMap() == kCommandFormFightClicksLifeAndDeathMap) {
    if (!(Role && Role->CheckItemCount(kLifeAndDeathCard, 0, 1))) {
      // The countdown tells the player why nothing is sent; with no
      // invitation out, its end withdraws nothing either.
      AskSparWaiting(kNothingToWithdraw, "没有生死帖，无法进行生死擂台赛", kCommandFormFightClicksSingleCancelLeft);
      return;
    }
    text += "，需扣除一张生死帖";
  }
  AskSparWaiting(0, text, kCommandFormFightClicksSingleCancelLeft);
  if (MsgSender) MsgSender->SendFamily9B(20, id);
  if (Session) Session->WaitingForAnswer = 1;
}

void Tqo_CommandForm::SparWaitAnswer(bool ok, int32_t tag) { OnSparWaitAnswer(this, ok, tag); }

void Tqo_CommandForm::InviteToSparByName(const std::string& name) {
  SparInvitedName = name;
  OnSparNameEntered(this, true, name);
}

void Tqo_CommandForm::ChallengeHoveredNpc() { ++HoveredNpcChallenges; }

// The command panel's group 2: fights, teams, the sect skills (begging,
// alms, intimidation), pets, mercenaries, servants, houses and the game
// tables. Each command tests its conditions in order; the first that fails
// gives its notice (or nothing) and the command ends.
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "games/model/DiceGames.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/EventRules.h"
#include "scene/SceneRequests.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/CommandMaps.h"
#include "windows/commands/CompanionWindows.h"
#include "windows/items/EquipmentWorkChoices.h"
#include "windows/commands/PanelLists.h"
#include "windows/pets/PetKeeperChoices.h"
#include "windows/commands/SparCallbacks.h"
#include "windows/storage/StorageLists.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/arts/TN_PracticeSKillForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "world/map/DeckPositions.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

namespace {

constexpr uint32_t kHelpCallSpacingMs = 2001;
constexpr uint8_t kBeggarSect = 26, kShaolinSect = 10, kIntimidatingSect = 32;
constexpr int32_t kPageBoyPrice = 1000;
constexpr int32_t kCoupleEdge = 150;
constexpr int32_t kCompanionTest = 2;  // the inventory's test for a companion unrelated to the couple
constexpr uint8_t kGhostShip = 7, kSeaWar = 8;
constexpr int32_t kTableGamesCursorWork = 22, kTableGamesCursorTool = 47, kTableGamesCursorSkill = 88;

int32_t CommandFormFightCommandsMap() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }

bool Forbids(int32_t action) { return SceneCtrl && SceneCtrl->MapForbidsAction(action); }

bool Staff(const Tqo_Man& own) { return IsStaffCharacter(own.Id); }

// The own map character's team: its group id while it walks in a group.
bool InTeam(const Tqo_Man& own) { return own.Group && own.GroupId != 0; }
bool TeamLeader(const Tqo_Man& own) { return InTeam(own) && own.GroupLeader != 0; }
int32_t TeamMembers(const Tqo_Man& own) { return own.Group ? own.Group->Count : 0; }
bool Riding(const Tqo_Man& own) { return own.Horse != nullptr; }

bool BattleRunning() { return VH_Fight != nullptr; }

// Below a fifth of the maximum (integer division).
bool BelowFifth(uint16_t value, uint16_t maximum) { return value < maximum / 5; }

uint16_t OwnSectNumber() {
  const Tqo_Player* me = OwnPlayer();
  return me ? me->SectId : 0;
}

bool CommandFormFightCommandsIsMerchantLook(uint8_t look) { return (look >= 11 && look <= 18) || (look >= 138 && look <= 145); }

// The protective items: holding one while the experience is below its
// limit forbids attacking.
bool ProtectedFromAttacking() {
  struct TProtection {
    uint16_t Item;
    int64_t Limit;
  };
  static constexpr TProtection kItems[] = {{58528, 10000000}, {37714, 300000000}, {37715, 500000000}};
  if (!Role) return false;
  for (const TProtection& p : kItems)
    if (Role->CheckItemCount(p.Item, 0, 1) && Role->TotalCombatExp() < p.Limit) {
      Notice("你身上有" + ItemRecord(p.Item).Name() + " 无法攻击别人");
      return true;
    }
  return false;
}

// Not cart free: the own character may not start an attack now.
bool CartBusy(const Tqo_Man& own) {
  if (own.CanActAlone()) return false;
  Notice("目前无法攻击别人");
  return true;
}

template <typename Handler>
void Arm(int32_t kind, Handler handler, Tqo_CommandForm* panel) {
  if (!Cursor) return;
  Cursor->SetKind(kind);
  Cursor->SetClickHandler([handler](TPoint) {
    if (CommandForm) (CommandForm->*handler)();
  }, panel);
}

// The animated cursor of the sect skills as screen cursor 45.
constexpr int32_t kSectSkillCursor = 45;
template <typename Handler>
void ArmSectSkill(Handler handler, Tqo_CommandForm* panel) {
  if (!Cursor) return;
  Cursor->LoadCursorFile(1, kSectSkillCursor, "cursor\\cur48_01.ani");
  Cursor->SetClickHandler([handler](TPoint) {
    if (CommandForm) (CommandForm->*handler)();
  }, panel);
}

// The own standing point lies closer than 150 px to an edge of the map.
bool NearMapEdge(const Tqo_Man& own) {
  int32_t x = 0, y = 0;
  ActionPosition(own, x, y);
  const int64_t width = MapCtrl ? MapCtrl->MapWidth : 0, height = MapCtrl ? MapCtrl->MapHeight : 0;
  return x < kCoupleEdge || y < kCoupleEdge || width - x < kCoupleEdge || height - y < kCoupleEdge;
}

bool PkRefused(const Tqo_Man& own) {
  const int32_t map = CommandFormFightCommandsMap();
  if (map == kArenaMap) return Notice("比武场内只能切磋"), true;
  if (map == kJailMap) return Notice("监狱内无法战斗"), true;
  if (IsTournamentMap(map)) return Notice("武林大会中无法PK"), true;
  if (IsNoFightMap(map)) return Notice("此场景不能使用此指令"), true;
  if (IsHeadquartersMap(map, true)) return Notice("总坛内无法战斗"), true;
  if (IsHomeMap(map)) return Notice("玩家的家内无法战斗"), true;
  if (IsNoPrivateFightMap(map)) return Notice("此处不能私自战斗"), true;
  if (Forbids(1)) return true;
  if (CartBusy(own)) return true;
  // A ghost ship's crew cannot board an enemy in a sea battle.
  if (VH && VH->warKind == kSeaWar && Dru_BoatManager && Dru_BoatManager->VoyageKind() == kGhostShip)
    return Notice("幽灵船不能肉搏"), true;
  return ProtectedFromAttacking();
}

bool ChallengeRefused(const Tqo_Man& own) {
  const int32_t map = CommandFormFightCommandsMap();
  if (map == kArenaMap) return Notice("比武场内只能切磋"), true;
  if (IsNoFightMap(map)) return Notice("此场景不能使用此指令"), true;
  if (IsTournamentMap(map)) return Notice("武林大会中无法叫战"), true;
  if (map == kJailMap) return Notice("监狱内无法战斗"), true;
  if (IsHeadquartersMap(map)) return Notice("总坛内无法战斗"), true;
  if (IsHomeMap(map)) return Notice("玩家的家内无法战斗"), true;
  if (IsNoPrivateFightMap(map)) return Notice("此处不能私自战斗"), true;
  if (CartBusy(own)) return true;
  return Forbids(7);
}

bool ArrestRefused(const Tqo_Man& own) {
  const int32_t map = CommandFormFightCommandsMap();
  if (map == kArenaMap) return Notice("比武场内只能切磋"), true;
  if (map == 64 || IsNoPrivateFightMap(map) || map == 1744 || (map >= 6460 && map <= 6462) || map == 17108)
    return Notice("特殊场景不能使用此指令"), true;
  if (map == kJailMap) return Notice("监狱内无法战斗"), true;
  if (CartBusy(own)) return true;
  return Forbids(6);
}

// 2005 and 2006: joining a fight.
bool JoinRefused(const char* tournamentNotice) {
  const int32_t map = CommandFormFightCommandsMap();
  if (IsTournamentMap(map)) return Notice(tournamentNotice), true;
  if (IsHeadquartersMap(map)) return Notice("总坛内无法战斗"), true;
  if (IsHomeMap(map)) return Notice("玩家的家内无法战斗"), true;
  return false;
}

// The pet following the own character is away or training.
bool CommandFormFightCommandsPetAway(const Tqo_Man& own) { return own.Pet && (own.Pet->Outing || own.Pet->Busy); }
bool CommandFormFightCommandsPetFollows(const Tqo_Man& own) { return own.Pet != nullptr; }

}  // namespace

bool Tqo_CommandForm::PracticeCommand(int32_t command) {
  constexpr int32_t kFirst = 2028;
  constexpr int32_t kPracticeKinds[] = {8, 4, 2, 3, 7};
  if (command < kFirst || command >= kFirst + static_cast<int32_t>(std::size(kPracticeKinds))) return false;
  const int32_t kind = kPracticeKinds[command - kFirst];
  if (Tmek_HighLevelSkill::PracticeLevelOf(0, kind) == 0) return Notice("职业不符"), true;
  OpenPracticeSkillForm(kind);
  ShowPracticeSkillForm();
  return true;
}

bool Tqo_CommandForm::RunFightCommand(int32_t command) {
  Tqo_Man* own = OwnMan();
  if (!own) return true;
  switch (command) {
    case 2000:
      if (IsNarrowStaffCharacter(own->Id) || PkRefused(*own)) return true;
      Arm(10, &Tqo_CommandForm::PkClick, this);
      return true;
    case 2001:
      Arm(6, &Tqo_CommandForm::EvaluateClick, this);
      return true;
    case 2002: {
      if (Staff(*own)) return true;
      if (!SceneCtrl || SceneCtrl->SceneMode != Tqo_SceneCtrl::kBattleMode) return Notice("非战斗中，不得执行本指令"), true;
      if (InTeam(*own)) return Notice("组队无法求救"), true;
      const uint32_t now = GameClockMs();
      if (now - HelpCallTime < kHelpCallSpacingMs) return true;
      // The characters on the screen: the rectangle from the map
      // viewport's top-left corner.
      const int64_t vx = MapCtrl ? MapCtrl->ViewLeft : 0, vy = MapCtrl ? MapCtrl->ViewTop : 0;
      std::vector<int32_t> ids;
      if (qo_Mans)
        for (int32_t i = 0; i < qo_Mans->Top && ids.size() < 255; ++i) {
          const Tqo_Man* man = qo_Mans->ManAt(i);
          if (!man || man == own || man->MapNo != own->MapNo) continue;
          if (man->X() < vx || man->X() >= vx + Tqo_MapCtrl::kScreenWidth || man->Y() < vy ||
              man->Y() >= vy + Tqo_MapCtrl::kScreenHeight)
            continue;
          ids.push_back(man->Id);
        }
      if (Session) Session->SendCallForHelp(ids);
      HelpCallTime = now;
      return true;
    }
    case 2003:
      if (IsNarrowStaffCharacter(own->Id) || ChallengeRefused(*own)) return true;
      Arm(1, &Tqo_CommandForm::ChallengeClick, this);
      return true;
    case 2004: {
      const int32_t map = CommandFormFightCommandsMap();
      if (IsTournamentMap(map)) return Notice("武林大会中无法切磋"), true;
      if (IsNoFightMap(map)) return Notice("此场景不能使用此指令"), true;
      if (Forbids(2) || IsNarrowStaffCharacter(own->Id)) return true;
      TDru_Form* d = PanelList(300, 200, 133, 194, "add009", "请选择要切磋的方式");
      if (!d) return true;
      d->AddLine("1.近距离切磋");
      d->AddLine("2.远距离切磋");
      d->OnLineClick = [](int32_t line) { OnSparMethodChosen(CommandForm, line); };
      d->SetTextTop(56);
      d->SetLineHeight(30);
      d->ShowList(1);
      return true;
    }
    case 2005:
    case 2006:
      if (Staff(*own) || JoinRefused(command == 2005 ? "武林大会中无法交战" : "武林大会中无法参战")) return true;
      Arm(command == 2005 ? 31 : 6, &Tqo_CommandForm::FightClick, this);
      return true;
    case 2007: {
      const int32_t map = CommandFormFightCommandsMap();
      if (own->Id > kLastStaffCharacter) {
        if (IsHeadquartersMap(map)) return Notice("总坛内无法战斗"), true;
        if (IsHomeMap(map)) return Notice("玩家的家内无法战斗"), true;
      }
      if (IsNoFightMap(map)) return Notice("此场景不能使用此指令"), true;
      Arm(12, &Tqo_CommandForm::FightClick, this);
      return true;
    }
    case 2008: {
      if (Riding(*own)) return Notice("骑马不可组队"), true;
      const int32_t map = CommandFormFightCommandsMap();
      if (IsNoFightMap(map)) return Notice("此场景不能使用此指令"), true;
      if (IsHomeMap(map) && GroupManager && GroupManager->OwnGroup) return Notice("玩家的家无法组队"), true;
      if (Forbids(0) || IsNarrowStaffCharacter(own->Id)) return true;
      if (InTeam(*own)) return Notice("无法组队"), true;
      if (TextInputForm)
        TextInputForm->AskText("请输入队伍名称", [](bool ok, const std::string& name) {
          if (ok && !name.empty() && MsgSender && !(Role && Role->CoachId != 0)) MsgSender->SendCreateTeam(name);
        }, this);
      return true;
    }
    case 2009:
      if (Staff(*own)) return true;
      if (Riding(*own)) return Notice("骑马不可组队"), true;
      if (IsNoFightMap(CommandFormFightCommandsMap())) return Notice("此场景不能使用此指令"), true;
      if (!TeamLeader(*own)) return Notice("你不是队长"), true;
      if (Forbids(0)) return true;
      Arm(6, &Tqo_CommandForm::RecruitClick, this);
      return true;
    case 2010:
      if (Staff(*own)) return true;
      if (Riding(*own)) return Notice("骑马不可组队"), true;
      if (!TeamLeader(*own)) return Notice("你不是队长"), true;
      Arm(6, &Tqo_CommandForm::ExpelClick, this);
      return true;
    case 2011:
      if (Staff(*own) || MultiDiceHandle || !InTeam(*own) || !MsgSender) return true;
      if (TeamLeader(*own)) MsgSender->SendDisbandTeam();
      else MsgSender->SendLeaveTeam();
      return true;
    case 2012:
      if (Staff(*own) || MultiDiceHandle || !MsgSender) return true;
      if ((SceneCtrl && SceneCtrl->SceneMode == 4) || !TeamLeader(*own)) return true;
      MsgSender->SendDisbandTeam();
      return true;
    case 2013: {
      if (Staff(*own)) return true;
      const int32_t map = CommandFormFightCommandsMap();
      if (IsHeadquartersMap(map)) return Notice("总坛内无法威吓"), true;
      if (IsHomeMap(map)) return Notice("玩家的家内无法威吓"), true;
      if (OwnSectNumber() != kIntimidatingSect) return Notice("你不具备此项技能"), true;
      if (!Role) return true;
      if (BelowFifth(Role->Essence, Role->MaxEssence)) return Notice("精不足"), true;
      if (BelowFifth(Role->Spirit, Role->MaxSpirit)) return Notice("神不足"), true;
      if (InTeam(*own)) return Notice("组队不能威吓"), true;
      Arm(6, &Tqo_CommandForm::IntimidateClick, this);
      return true;
    }
    case 2014:
      if (IsNarrowStaffCharacter(own->Id) || ArrestRefused(*own)) return true;
      Arm(10, &Tqo_CommandForm::ArrestClick, this);
      return true;
    case 2015:
      if (Staff(*own)) return true;
      if (OwnSectNumber() != kBeggarSect) return Notice("非丐帮"), true;
      ArmSectSkill(&Tqo_CommandForm::BegClick, this);
      return true;
    case 2016:
      if (Staff(*own)) return true;
      if (!TeamLeader(*own) || TeamMembers(*own) <= 0) return Notice("非队长或无队员"), true;
      if (BattleRunning() || own->MapState() != 0) return Notice("目前无法进行康乐活动"), true;
      if (MsgSender) MsgSender->SendRecreation(2);
      return true;
    case 2017:
      if (Staff(*own)) return true;
      if (!CommandFormFightCommandsPetFollows(*own)) return Notice("目前无Q宝跟随,无法使用此指令"), true;
      if (CommandFormFightCommandsPetAway(*own)) return Notice("Q宝外出或修行去,无法使用此指令"), true;
      if (!Role || Role->CurrentPet == 0) return Notice("目前无Q宝跟随,无法使用此指令"), true;
      WindowOnce(PetForm, "PetForm");
      if (MsgSender) MsgSender->SendQPetInfoRequest();
      PetForm->Show();
      return true;
    case 2018:
      if (Staff(*own)) return true;
      if (Session && Session->InMatch) return Notice("比赛中无法使用本指令"), true;
      if (Role && (Role->PetMoney() > 0 || Role->PetHasItems())) return Notice("目前Q宝还有金钱或物品,无法进行Q宝交易"), true;
      if (!CommandFormFightCommandsPetFollows(*own)) return Notice("目前无Q宝跟随,无法使用此指令"), true;
      if (CommandFormFightCommandsPetAway(*own)) return Notice("Q宝外出或修行去,无法使用此指令"), true;
      if (!(GameSet && GameSet->Option(Tqo_GameSet::kPetTradeSwitch) != 0)) return Notice("请先打开Q宝交易开关"), true;
      if (Cursor) {
        Cursor->SetKind(6);
        Cursor->SetClickHandler([](TPoint) { PickPetTradePartner(); }, this);
      }
      return true;
    case 2019: {
      if (Staff(*own)) return true;
      if (!Role || Role->CurrentMercenary == 0) return Notice("目前无佣兵跟随,无法使用此指令"), true;
      Tux_MercenaryForm& form = Tux_MercenaryForm::Open();
      TMercenaryEntry entry;
      entry.Kind = Role->MercenaryKind();
      entry.Name = Role->CurrentMercenaryName().substr(0, 10);
      entry.Level = Role->MercenaryLevel();
      entry.Exp = Role->MercenaryExp();
      entry.Hp = Role->MercenaryHp();
      entry.MaxHp = Role->MercenaryMaxHp();
      entry.State = Role->CurrentMercenaryByte();
      form.OpenAttributes({entry}, SceneCtrl && SceneCtrl->SceneMode == Tqo_SceneCtrl::kBattleMode);
      if (MsgSender) MsgSender->SendMercenaryRequest();
      return true;
    }
    case 2020:
      if (Staff(*own)) return true;
      if (OwnSectNumber() != kShaolinSect) return Notice("非少林弟子"), true;
      if (Role && BelowFifth(Role->Essence, Role->MaxEssence)) return Notice("精不足"), true;
      if (Role && BelowFifth(Role->Spirit, Role->MaxSpirit)) return Notice("神不足"), true;
      ArmSectSkill(&Tqo_CommandForm::AlmsClick, this);
      return true;
    case 2022: {
      const int32_t map = CommandFormFightCommandsMap();
      if (!((map >= 23001 && map <= 23946) || (map >= 24001 && map <= 24644)))
        return Notice("目前你不在家里面或没有任何房子 无法使用此指令"), true;
      if (mek_homeHandle) {
        const Tmek_homeHandle& house = *mek_homeHandle;
        if (house.CurrentTenantId != 0 && house.CurrentTenantId != own->Id)
          return Notice("此屋已出租...你不是租贷人 无法使用此指令"), true;
        if (house.CurrentTenantId == 0 && house.CurrentOwnerId != own->Id) return Notice("你不是屋主 无法使用此指令"), true;
      }
      OpenHomeAttForm();
      return true;
    }
    case 2023:
      if (MsgSender) MsgSender->SendHomeCommand();
      if (mek_homeHandle) mek_homeHandle->ListOpensTaxMenu = 1;
      return true;
    case 2024:
      if (Staff(*own)) return true;
      if (InTeam(*own)) return Notice("组队中 无法进入小游戏"), true;
      if (OwnRoleOnDeck() || (Role && Role->CoachId != 0)) return Notice("目前状态无法使用"), true;
      EndPendingCursorAction();
      WindowOnce(Dru_CasinoMenu, "Dru_CasinoMenu").Kind = 1;
      Dru_CasinoMenu->ShowWith("Show", {1});
      return true;
    case 2025:
      if (MsgSender) MsgSender->SendFamilyA3(3, std::string());
      return true;
    case 2027: {
      if (!Role) return true;
      if (ItemForm && ItemForm->ActionBlockCode(kCompanionTest) != 0) return Notice("请勿携带非相关者"), true;
      if (Role->CoachId != 0) return Notice("目前状态，无法使用此指令"), true;
      const bool male = Role->Sex == 1;
      if (male && Role->Essence < 50) return Notice("精不足,无法使用"), true;
      if (!male && Role->Spirit < 50) return Notice("神不足,无法使用"), true;
      if (Role->Condition(Tqo_Role::kComaCondition) >= 31) return Notice("昏迷中......"), true;
      if (NearMapEdge(*own)) return Notice("此位置不行"), true;
      if (MsgSender) MsgSender->SendFamilyA3(13, std::string());
      return true;
    }
    case 2028:
    case 2029:
    case 2030:
    case 2031:
    case 2032:
      return PracticeCommand(command);
    case 2033:
      if (CommandFormFightCommandsIsMerchantLook(own->PlayerBattleLook())) {
        if (mek_HighLevelSkill && mek_HighLevelSkill->ServantHired) return Notice("已经有雇用仆人了"), true;
        if (MsgSender) MsgSender->SendCommand9E34();
        if (mek_HighLevelSkill) mek_HighLevelSkill->ServantHired = 1;
        Notice("已经成功雇用仆人了");
        return true;
      }
      if (mek_HighLevelSkill && mek_HighLevelSkill->PorterHired) return Notice("脚夫雇用中..."), true;
      if (IsNoPorterMap(CommandFormFightCommandsMap())) return Notice("此处不可使用脚夫指令"), true;
      if (BattleRunning() || InTeam(*own) || OwnRoleOnDeck() || (Role && Role->CoachId != 0) || Riding(*own))
        return Notice("目前状态无法使用"), true;
      ShowPorterStorageChoice();
      if (MsgSender) MsgSender->SendCommand9E25();
      return true;
    case 2034:
      if (CommandFormFightCommandsIsMerchantLook(own->PlayerBattleLook())) {
        if (mek_HighLevelSkill && mek_HighLevelSkill->ServantHired) Notice("脚夫功能已取消");
        if (mek_HighLevelSkill) mek_HighLevelSkill->ServantHired = 0;
        if (MsgSender) MsgSender->SendServantDismiss();
        return true;
      }
      if (mek_HighLevelSkill && mek_HighLevelSkill->PorterHired) {
        mek_HighLevelSkill->PorterHired = 0;
        mek_HighLevelSkill->PorterValue = 0;
        mek_HighLevelSkill->PorterEntries = {};
        // The request's routine adds "脚夫功能已取消" itself.
        RequestCancelPorter();
        Notice("成功取消雇用脚夫");
      }
      return true;
    case 2035:
      if (TDru_Form* d = PanelList(280, 120, 130, 238, "add005", "镶嵌强化")) {
        d->AddLine("武防镶嵌");
        d->AddLine("石头强化");
        d->OnLineClick = InlayMenuChoice;
        d->SetLineHeight(30);
        d->SetTextTop(75);
        d->ShowList(1);
      }
      return true;
    case 2036:
      if (!Role) return true;
      if (Role->Money < kPageBoyPrice) return Notice("金钱不足 无法雇用书僮"), true;
      if (Role->PageBoyHired) return Notice("已经有雇用书僮了"), true;
      if (MsgSender) MsgSender->SendSkillCreation(1);
      Role->PageBoyHired = 1;
      return true;
    case 2037:
      if (!Role || !Role->PageBoyHired) return true;
      if (MsgSender) MsgSender->SendSkillCreation(2);
      Role->PageBoyHired = 0;
      return true;
    default: return false;
  }
}

void Tqo_CommandForm::EndPendingCursorAction() {
  if (!Cursor) return;
  if (Dru_DrillWugon) {
    Cursor->ActivityCode = 1;
    Cursor->Reset();
  } else if (Cursor->Kind == kTableGamesCursorWork) {
    Cursor->ActivityCode = 2;
    Cursor->SetKind(0);
  } else if (Cursor->Kind == kTableGamesCursorTool || Cursor->DragKind == 1 || Cursor->DragKind == 2 ||
             (Cursor->Kind == kTableGamesCursorSkill && mek_HighLevelSkill && mek_HighLevelSkill->State == 2)) {
    Cursor->ActivityCode = 3;
    Cursor->SetKind(0);
  }
}

// The effects that move the player: a change of map (a door, a ferry, a
// headquarters gate) and the fight of an event war; and the battle request
// set-up that fills the fight request from the scene.
#include <algorithm>
#include <string>

#include "battle/model/TVH.h"
#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "media/DataFolders.h"
#include "media/Tqo_MrgFile.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/EventRules.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/MapRules.h"
#include "scene/SceneRequests.h"
#include "scene/TN_WeatherManager.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_Effect.h"
#include "scene/TZil_EventPack.h"
#include "scene/TZil_objArray.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/role/RoleRequests.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/npcs/Tqo_HunterManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

// The one character id kept for tests of the live service.
constexpr int32_t kReservedTestId = 1;

bool SceneEffectsInRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

bool SceneEffectsInTeam() { return Role && Role->Team.InTeam; }
bool TeamLeader() {
  const Tqo_Man* own = OwnMan();
  return SceneEffectsInTeam() && own && Role->Team.LeaderId == own->Id;
}

uint16_t OwnOrg() {
  const Tqo_Player* me = OwnPlayer();
  return me ? me->OrgId : 0;
}

// The maps where no porter may be hired.
bool BansPorters(int32_t d) {
  return SceneEffectsInRange(d, 9116, 9124) || d == 9134 || d == 9141 || SceneEffectsInRange(d, 9801, 9825) || SceneEffectsInRange(d, 10100, 10109) ||
         d == 10200 || d == 10201 || SceneEffectsInRange(d, 10300, 10311) || SceneEffectsInRange(d, 10400, 10404);
}

}  // namespace

bool IsClosedSignUpFight(int32_t fightId) {
  if (FactionManager && FactionManager->SignUpOpen) return false;
  if (!Role) return false;
  switch (Role->Profession()) {
    case 10: return fightId == 24029;
    case 11: case 21: case 22: return fightId == 11415;
    case 12: return fightId == 55207;
    case 15: return fightId == 22021;
    case 19: return fightId == 21101;
    case 23: return fightId == 23104;
    case 25: return fightId == 46046;
    case 26: return fightId == 52041;
    case 32: return fightId == 32019;
    case 33: return fightId == 33101;
    case 36: return fightId == 36009;
    default: return false;
  }
}

bool IsClosedSignUpDesk(uint16_t sectKind, const std::string& npcName) {
  if (FactionManager && FactionManager->SignUpOpen) return false;
  return (sectKind == 21 && npcName == "门派比武") || (sectKind == 22 && npcName == "明教门派比武报名");
}

void LoadFightLimits(const std::string& name) {
  if (!VH) return;
  VH->FolderText = DataPath("");
  const size_t slash = name.find_last_of('\\');
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = name.find_last_of('.');
  const std::string entry = name.substr(start, dot == std::string::npos || dot < start ? std::string::npos : dot - start);
  // The fight-limit archive lies with the other data files, under the data
  // folder.
  Tqo_MrgFile archive("rol\\Lim.mrg");
  if (!archive.IsOpen()) return;
  std::string data;
  if (!archive.ReadEntry(entry, data)) return;
  // A short entry would leave the records half written: they stay as they were.
  if (data.size() < 52) {
    WriteErrorLog("fight limits: entry " + entry + " holds " + std::to_string(data.size()) + " bytes; kept the old");
    return;
  }
  for (size_t i = 0; i < 26; ++i) {
    VH->limitRecords[0][i] = static_cast<uint8_t>(data[i]);
    VH->limitRecords[1][i] = static_cast<uint8_t>(data[26 + i]);
  }
}

// --- Battle request set-up ------------------------------------------------------------------

void Tqo_SceneCtrl::PrepareBattleField(uint8_t side, uint8_t flagB, uint8_t opponentKind, uint8_t flagC,
                                       uint8_t purpose) {
  int32_t none = 0;
  PrepareBattleRequest(none, side, flagB, opponentKind, flagC, purpose);
  const bool noShips = !Dru_BoatManager;
  if (MapNumber == 9851 || (MapNumber == 9852 && noShips)) return;
  if (MapNumber == 1801 || MapNumber / 100 == 98) {
    BattleRequest.Field = 8;
    BattleRequest.Terrain = 990200;
  }
  if (MapNumber / 100 == 98 && Dru_BoatManager && Dru_BoatManager->HasOwnShip() &&
      (Dru_BoatManager->VoyageKind() == 1 || Dru_BoatManager->VoyageKind() == 2))
    BattleRequest.Terrain = 990300;
}

// --- Fight of an event war ------------------------------------------------------------------

void Tqo_SceneCtrl::RunFightEffect(const TZil_Effect& effect, const TEffectSource& source) {
  Tqo_Man* own = OwnMan();
  if (!own || IsGameMasterId(own->Id) || own->Id == kReservedTestId || OwnIsMerchant()) {
    PopEffect();
    return;
  }
  const Tqo_Player* me = OwnPlayer();
  const Tqo_NPC* npc = source.Npc();
  if (IsClosedSignUpFight(effect.War.FightId) ||
      (npc && IsClosedSignUpDesk(me ? me->SectId : 0, npc->Name))) {
    Notice("目前非报名时间");
    PopEffect();
    return;
  }
  if (SceneEffectsInTeam()) {
    if (TeamLeader() && effect.War.FightId == 46099) Notice("请解散队伍");
    if (!TeamLeader() || effect.War.FightId == 46099) {
      PopEffect();
      return;
    }
  }
  if (MsgSender) MsgSender->SendEventEffect(OwnMapNo(), effect.SourceEvent, effect.EffIndex);
  own->StopWalking();
  FightRequestPending = 1;
  FightRequestTime = GameClockMs();
  const TZil_EventPack* pack = Zil_Event;
  const int32_t object = pack && pack->FromMonster ? std::max(pack->SourceObject.Slot(), 0) : 0;
  RequestEventFight(effect.EffIndex, own->X(), own->Y(), own->Direction, object);
  if (Role) {
    Role->EncounterState = 0;
    Role->EncounterDistance = 0;
  }
}

void Tqo_SceneCtrl::RequestEventFight(int32_t effectIndex, int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/,
                                      int32_t objectIndex) {
  uint8_t kind = 0;
  if (Zil_objArray && objectIndex >= 0 && objectIndex < TZil_objArray::kSlots &&
      Zil_objArray->Items[static_cast<size_t>(objectIndex)].objType == 3)
    kind = 2;
  PrepareBattleField(1, 1, kind, 0, 0);
  TZil_War war;
  if (Zil_Event && TZil_EffectTable::ValidId(effectIndex))
    war = Zil_Event->EffectTable.Items[static_cast<size_t>(effectIndex)].War;
  if (war.FightId == 0) {
    BattleRequest.FlagC = BattleRequest.Purpose = war.HasWarValue ? 1 : 0;
    if (war.HasWarValue) BattleRequest.Purpose = 3;
    RefreshEventsAfterBattle = 0;
  } else {
    BattleRequest.Field = 3;
    BattleRequest.Terrain = war.FightId;
    RefreshEventsAfterBattle = 1;
  }
  if (BattleRequest.Field == 3) {
    BattleRequest.FlagC = 0;
    BattleRequest.Purpose = 1;
    LoadFightLimits("rol\\" + std::to_string(war.FightId) + ".xxx");
    if (VH) {
      BattleRequest.FlagC = VH->limitRecords[0][16];
      if (BattleRequest.FlagC == 1) BattleRequest.Purpose = 3;
    }
  }
  const int32_t item = kind == 2 && HunterManager ? HunterManager->CurrentMonsterId : 0;
  const TBattleRequest& r = BattleRequest;
  if (MsgSender)
    SendFightRequest(0, r.Side, r.FlagB, r.OpponentKind, r.Field, r.FlagC, r.Purpose, r.Terrain, r.Seed,
                     effectIndex, item, OwnRoleId());
}

// --- Change of map ------------------------------------------------------------------------------

void Tqo_SceneCtrl::RunChangeSceneEffect(const TZil_Effect& effect) {
  Tqo_Man* own = OwnMan();
  int32_t d = static_cast<uint16_t>(effect.DestMap);
  if ((SceneEffectsInTeam() && !TeamLeader()) || FightRequestPending || SceneMode == kBattleMode || !own) {
    PopEffect();
    return;
  }
  if (Session) Session->ClearResumeState();
  if (BansPorters(d) && mek_HighLevelSkill && mek_HighLevelSkill->PorterHired) {
    mek_HighLevelSkill->PorterValue = 0;
    mek_HighLevelSkill->PorterHired = 0;
    RequestCancelPorter();
    Notice("此地不能雇用脚夫 脚夫功能已被取消");
  }
  if (HomeLoaded) {
    const int32_t current = MapNumber;
    for (int32_t m : {23001, 23004, 23006, 23037, 24001, 24003, 24007, 24025})
      if (d == m) d = current - 1;
    for (int32_t m : {23002, 23038, 24002, 24026})
      if (d == m) d = current + 1;
  }
  const bool home = SceneEffectsInRange(d, 21000, 21009) || SceneEffectsInRange(d, 22000, 22006) || SceneEffectsInRange(d, 23001, 24500);
  if (home && own->Group) {
    Notice("组队中,无法进入玩家的家");
    PopEffect();
    return;
  }
  if (SceneEffectsInRange(d, 10600, 10609) || SceneEffectsInRange(d, 16001, 16100)) {
    PopEffect();
    return;
  }
  if (MapNumber == 66 && d == 2885) {
    const char* refusal = nullptr;
    if (own->Pet) refusal = "宠物不能带上船";
    else if (Role && Role->CurrentMercenary != 0) refusal = "佣兵不能带上船";
    else if (Role && Role->HasQuestItem()) refusal = "运镖不能上船";
    else if (own->Horse) refusal = "带马不能上船";
    if (refusal) {
      Notice(refusal);
      PopEffect();
      return;
    }
  }
  if (d / 100 == 96 || d / 100 == 97) {
    int32_t n = d % 100;
    if (n > 5) n -= 5;
    if (n < 1 || n > 8) {
      PopEffect();
      return;
    }
    if (VH && VH->SiegeOn[static_cast<size_t>(n)]) {
      NoticeOnce("开战期间,请找总坛看守员");
      PopEffect();
      return;
    }
    if (SceneEffectsInTeam()) {
      Notice("组队不能进入");
      PopEffect();
      return;
    }
    const uint16_t owner = OrgManager ? OrgManager->SiteHolders[static_cast<size_t>(n)] : 0;
    if (owner == 0 || owner != OwnOrg()) {
      PopEffect();
      return;
    }
  }
  ApplySceneWeather(static_cast<uint16_t>(d));
  if (d % 2 == 1 && SceneEffectsInRange(d, 23000, 25000) && !(mek_homeHandle && mek_homeHandle->IsHouseMap(d))) {
    PopEffect();
    return;
  }
  const bool tileCells = (d % 1000 == 0 && SceneEffectsInRange(d, 1000, 8000)) || SceneEffectsInRange(d, 9000, 9359) || SceneEffectsInRange(d, 9364, 9999);
  const int32_t s = tileCells ? 48 : 20;
  const int32_t x = effect.DestX * s + s / 2, y = effect.DestY * s + s / 2;
  const uint8_t facing = effect.DestFlag;
  if (ChangeRequestPending) {
    PopEffect();
    return;
  }
  const bool leader = own->Group && own->GroupLeader;
  if (d == MapNumber) {
    if (!(SceneEffectsInTeam() && !TeamLeader())) {
      if (MsgSender) MsgSender->SendTeamState(3);
      if (Session) Session->SendMoveStep(x, y, facing);
      own->PlaceAt(x, y, facing);
      CenterView(x, y);
      if (leader) own->Group->SendStopTargets(x, y, facing);
    }
    PopEffect();
    return;
  }
  const bool local = SameAreaGroup(d, MapNumber);
  if (!local && own->Horse) {
    if (Role && Role->HorseBarredOnMap(d)) {
      if (own->Riding && MsgSender) MsgSender->SendDismount();
      Notice("马匹寄放至马厩");
      if (MsgSender) MsgSender->SendHorseStable();
    } else if (qo_Mans) {
      // The horse comes along: the character table hands it to the new map.
      qo_Mans->KeepHorse();
    }
  }
  if (MsgSender) MsgSender->SendSceneState(2);
  ChangeRequestPending = 1;
  PendingMap = static_cast<uint16_t>(d);
  PendingX = static_cast<int16_t>(x);
  PendingY = static_cast<uint16_t>(y);
  PendingDirection = facing;
  ChangeRequestTime = GameClockMs();
  own->StopWalking();
  if (local) {
    const std::string account = Session ? Session->Account : std::string();
    WriteLog("Tqo_SceneCtrl.RunEffect(ChangeScene)! map=" + std::to_string(d) + ", account=" + account);
    if (MsgSender) MsgSender->SendChangeSceneInArea(d, x, y, facing);
  } else if (Session) {
    Session->RequestSceneChange(d, x, y, facing);
  }
  if (leader) own->Group->SendChangeSceneTargets(d, x, y, facing);
  // Boarding at the harbour of the organisation holding headquarters 9.
  constexpr size_t kHarbourHeadquarters = 9;
  if (!local && MapNumber == 66 && d == 2885 && OrgManager && OwnOrg() != 0 &&
      OrgManager->SiteHolders[kHarbourHeadquarters] == OwnOrg() && MsgSender)
    MsgSender->SendFamilyA6(4, std::string());
  PopEffect();
}

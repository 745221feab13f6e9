// The character messages: appearing, leaving, walking and placed
// characters, and the own character entering a map.
// Least version: of the scene entry the clearing of the bottom bar's war field waits for the war mode, whose bar keeps none yet
#include "handlers/world/CharacterMessages.h"

#include "battle/model/TFal_GushItemMrg.h"
#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "games/windows/TableGameWindows.h"
#include "net/RequestChecks.h"
#include "net/TPayloadReader.h"
#include "net/Tqo_Commute.h"
#include "scene/TDru_AmmuManager.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "shell/MessageTable.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/contests/TQV_KingBox.h"
#include "windows/lifeskills/Tmek_GoldStoveForm.h"
#include "windows/social/HideSocialWindows.h"
#include "windows/trade/TN_StallInOutItemForm.h"
#include "windows/chat/Tmek_ImportantMes.h"
#include "windows/chat/Tqo_ChannelPop.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/character/Tqo_InfoForm.h"
#include "windows/character/Tqo_InfoForm2.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/chat/Tqo_NoteForm2.h"
#include "windows/controlbar/Tqo_SysForm.h"
#include "windows/contests/Trov_Pop_5.h"
#include "windows/gm/Trov_Warkind_19_Form.h"
#include "world/events/TDru_GuessLight.h"
#include "world/travel/TDru_CartManager.h"
#include "world/children/TDru_ChildManager.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/children/TDru_KidManager.h"
#include "world/events/TDru_LetCashGift.h"
#include "world/SceneInteractions.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Car.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr size_t kRecordHead = 6;  // id and map number
constexpr size_t kWalkRecord = 12;
constexpr uint16_t kSubstituteMap = 3345;
constexpr uint16_t kSubstituteFigure = 10102;
constexpr uint16_t kHorseMap = 8119;
// The shark arena and the hall its race room opens from.
constexpr uint16_t kSharkArenaMap = 8208, kSharkHallMap = 8206;

// Carts whose arrival on the map is marked (they come in running).
constexpr uint16_t kRunningCarts[][2] = {{43001, 43010}, {47037, 47072}, {47085, 47090}, {47115, 47138},
                                         {47147, 47160}, {51019, 51054}, {51204, 51209}, {51283, 51320}};

bool RunningCart(int32_t kind) {
  for (const auto& r : kRunningCarts)
    if (kind >= r[0] && kind <= r[1]) return true;
  return false;
}

void ShowSubstituteFigure(Tqo_Man& man) {
  if (man.MapNo != kSubstituteMap) return;
  man.Transformed = 1;
  man.TransformLook = kSubstituteFigure;
}

// The record at `at`: its id, its map and a copy of its body, which the
// character's reader takes from the front; `at` moves past it.
// TProtocolError unless the whole record (head and body) is there, so a cut
// record adds nothing. Each record is copied alone: a long message is never
// moved as a whole.
struct TRecord {
  int32_t Id = 0;
  uint16_t Map = 0;
  std::string Body;
};

TRecord TakeRecord(const std::string& payload, size_t& at, size_t bodyBytes) {
  TPayloadReader r(payload);
  if (!r.Has(at, kRecordHead + bodyBytes))
    throw TProtocolError("character record cut short: " + std::to_string(payload.size() - at) + " bytes left");
  TRecord record{r.Int32(at), r.Word(at + 4), r.Bytes(at + kRecordHead, bodyBytes)};
  at += kRecordHead + bodyBytes;
  return record;
}

Tqo_Man* AddedMan(int32_t id) { return qo_Mans ? qo_Mans->ManAt(qo_Mans->AddMan(id)) : nullptr; }

void AnswerProbe(std::string_view reply) {
  if (Commute) Commute->Send(std::string(reply));
}

constexpr uint16_t kStallMap = 66;
constexpr uint16_t kFirstSeaMap = 9800, kLastSeaMap = 9899;
constexpr uint8_t kStallCloseSub = 25;

// The maps of the war mode.
constexpr uint16_t kWarMaps[][2] = {{17001, 17005}, {17011, 17090}, {17128, 17129}, {17164, 17172},
                                    {17174, 17175}, {17316, 17333}, {17339, 17341}};

bool IsWarMap(uint16_t map) {
  for (const auto& r : kWarMaps)
    if (map >= r[0] && map <= r[1]) return true;
  return false;
}

void SetShown(Tqo_GrBasic* window, bool shown) {
  if (window) window->SetVisible(shown);
}

// The windows of the war mode take the place of the bottom bar and the
// second message log; leaving it brings them back.
void ArrangeWarModeWindows(uint16_t map) {
  constexpr int32_t kWarChannelLeft = 510, kChannelLeft = 160;
  if (IsWarMap(map)) {
    SetShown(ControlForm, false);
    if (!rov_Warkind_19_Form) CreateGlobalWindow(rov_Warkind_19_Form, "rov_Warkind_19_Form", true);
    SetShown(rov_Warkind_19_Form, true);
    SetShown(mek_ImportantMes, false);
    if (ChannelPop) ChannelPop->SetLeft(kWarChannelLeft);
    SetShown(NoteForm2, false);
    if (Role) Role->HeroChosen = 0;
    if (IsResetSceneMap(map)) {
      // The team war takes the whole screen.
      SetShown(InfoForm, false);
      SetShown(InfoForm2, false);
      SetShown(CommandForm, false);
      SetShown(SysForm, false);
      SetShown(ItemForm, false);
      // What the own character was doing stops before a team war.
      ResetSceneInteractions();
    }
    return;
  }
  WarRoster.fill(TWarRosterEntry{});
  SetShown(ControlForm, true);
  FreeGlobal(&rov_Warkind_19_Form);
  SetShown(mek_ImportantMes, true);
  if (ChannelPop) ChannelPop->SetLeft(kChannelLeft);
  SetShown(NoteForm2, true);
}

}  // namespace

void RegisterCharacterMessages(TMessageTable& table) {
  constexpr TMessageScope kWorld = TMessageScope::World;
  table.Add(2, kWorld, OnCharactersAppear, "OnCharactersAppear");
  table.Add(6, kWorld, OnCharactersWalk, "OnCharactersWalk");
  table.Add(7, kWorld, OnCharacterMove, "OnCharacterMove");
  table.Add(8, kWorld, OnSceneEnter, "OnSceneEnter");
  table.Add(48, kWorld, OnCharactersUpdate, "OnCharactersUpdate");
  table.Add(97, kWorld, OnPlayersAppear, "OnPlayersAppear");
  table.Add(98, kWorld, OnCharacterLeft, "OnCharacterLeft");
}

void OnCharactersAppear(const std::string& payload) {
  for (size_t at = 0; at < payload.size();) {
    TRecord record = TakeRecord(payload, at, Tqo_Man::kFullRecordBytes);
    Tqo_Man* man = AddedMan(record.Id);
    if (!man) continue;  // a full table: the record is passed over
    man->SetMapNo(record.Map);
    man->ReadFullRecord(record.Body);
    ShowSubstituteFigure(*man);
  }
}

void OnCharactersUpdate(const std::string& payload) {
  for (size_t at = 0; at < payload.size();) {
    TRecord record = TakeRecord(payload, at, Tqo_Man::kFullRecordBytes);
    Tqo_Man* man = ManOfId(record.Id);
    if (!man) man = AddedMan(record.Id);
    if (!man) continue;
    man->ReadFullRecord(record.Body);
    man->SetMapNo(record.Map);
  }
}

void OnPlayersAppear(const std::string& payload) {
  for (size_t at = 0; at < payload.size();) {
    TRecord record = TakeRecord(payload, at, Tqo_Man::kShortRecordBytes);
    Tqo_Man* man = ManOfId(record.Id);
    const bool arrived = man == nullptr;
    if (!man) man = AddedMan(record.Id);
    if (!man) continue;
    man->ReadShortRecord(record.Body);
    man->SetMapNo(record.Map);
    // During a map change the groups wait for the new map's party list.
    if (GroupManager && !(SceneCtrl && SceneCtrl->SceneChanging)) GroupManager->JoinPartyGroup(*man);
    if (arrived && man->Car && RunningCart(man->Car->Kind)) man->Car->ArrivalTime = GameClockMs();
    ShowSubstituteFigure(*man);
    // A following child comes back beside its owner.
    if (Dru_KidManager) Dru_KidManager->OwnerAppeared(record.Id, qo_Mans->IndexOfId(record.Id));
  }
}

void OnCharacterLeft(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t id = r.Int32(0);
  Tqo_Man* man = ManOfId(id);
  if (!man) return;
  if (man->GroupLeader && GroupManager) GroupManager->RemoveGroup(id);
  qo_Mans->RemoveMan(id);
}

void OnCharactersWalk(const std::string& payload) {
  TPayloadReader r(payload);
  for (size_t at = 0; at < payload.size(); at += kWalkRecord) {
    if (!r.Has(at, kWalkRecord)) throw TProtocolError("walk record cut short at " + std::to_string(at));
    const int32_t id = r.Int32(at);
    if (r.Word(at + 4) == kWalkProbeX && r.Word(at + 6) == kWalkProbeY) {
      AnswerProbe(kWalkProbeReply);
      continue;
    }
    if (IsOwnManId(id)) continue;
    if (Tqo_Man* man = ManOfId(id))
      man->MoveHalfwayTo(r.Word(at + 4), r.Word(at + 6), r.Word(at + 8), r.Word(at + 10));
  }
}

void OnCharacterMove(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t id = r.Int32(0);
  const uint16_t x = r.Word(4), y = r.Word(6);
  const uint8_t facing = r.Byte(8);
  if (facing == kFacingProbe) {
    AnswerProbe(kFacingProbeReply);
    return;
  }
  if (Tqo_Man* man = ManOfId(id)) man->PlaceAt(x, y, facing);
  if (!IsOwnManId(id) && !(Role && Role->RoleId == id)) return;
  if (MsgSender) MsgSender->ResetWalkTarget();
  if (SceneCtrl) SceneCtrl->CenterView(x, y);
}

void OnSceneEnter(const std::string& payload) {
  TPayloadReader r(payload);
  const uint16_t map = r.Word(0), x = r.Word(2), y = r.Word(4);
  const uint8_t facing = r.Byte(6);
  if (!qo_Mans) return;

  constexpr uint16_t kWarningMap = 2496, kHeroChoiceMap = 17347;
  // A running advanced-skill work step does not go along to the new map.
  if (mek_HighLevelSkill) mek_HighLevelSkill->Step = 0;
  const uint16_t oldMap = SceneCtrl ? SceneCtrl->MapNumber : 0;
  if ((oldMap == kHorseMap || map == kHorseMap) && qo_Mans->MyRole && qo_Mans->MyRole->Horse) qo_Mans->KeepHorse();
  // The bar's map timer runs from the entry into the warning map.
  if (ControlBarState) ControlBarState->WarningTime = map == kWarningMap ? GameClockMs() : 0;
  if (map == kHeroChoiceMap && Role) Role->HeroChosen = 0;
  ArrangeWarModeWindows(map);
  // Back from the arena in the hall, the race room's dialogs are over.
  if (oldMap == kSharkArenaMap && map == kSharkHallMap && SharkRaceMenu) SharkRaceMenu->CloseDialogs();
  if (SceneCtrl && SceneCtrl->SceneMode == Tqo_SceneCtrl::kBattleMode) SceneCtrl->ReturnFromBattle();
  if (GroupManager) GroupManager->Clear();
  if (Dru_CartManager) Dru_CartManager->Clear();  // the coaches and boats of the old map
  // Gifts still in the air fall on the old map: the scatter ends with its next update.
  if (Dru_LetCashGift) Dru_LetCashGift->ClearGifts();
  TFal_GushItemMrg::FreeInstance();  // the thrown icons belong to the old map
  TDru_AmmuManager::Release();  // and the snowballs in the air
  // and so do the server's world objects and their pictures; the table
  // itself stays for the game stage.
  if (Dru_ItemNpcManager) Dru_ItemNpcManager->Clear();
  // The riddle lanterns end with the scene they hung in.
  TDru_GuessLightHandler::Clear();
  if (Session) Session->GroupRebuildDue = true;
  if (SceneCtrl) SceneCtrl->CancelPendingActions();
  if (Dru_ChildManager) Dru_ChildManager->KeepOwnChildOnly();
  if (qo_Mans->MyRole) qo_Mans->MyRole->EndTeleportWhenPlaced();
  // Every map entry keeps only the ship the own character is aboard (its
  // ship link, which the new own figure takes over).
  const int32_t shipLink = qo_Mans->MyRole ? qo_Mans->MyRole->ShipId : 0;
  if (Dru_BoatManager) Dru_BoatManager->ClearShips();
  qo_Mans->SaveMyRoleAndClear();
  qo_Mans->RestoreMyRole(x, y);
  Tqo_Man* own = qo_Mans->MyRole;
  if (own && Dru_BoatManager) own->ShipId = shipLink;
  if (own) {
    own->PlaceAt(x, y, facing);
    own->SetMapNo(map);
    if (Dru_ChildManager) Dru_ChildManager->PlaceOwnChildBeside(*own, map);
  }
  qo_Mans->PathStep = -1;
  if (MsgSender) MsgSender->ResetWalkTarget();
  if (own && Role && Role->MarkValue != 0) qo_Mans->SetEffectMark(own->Id);
  if (SceneCtrl) SceneCtrl->ChangeScene(map);
  HideSocialWindowsOnSceneEnter();
  // A task decision pop-up of kinds 3 and 4 belongs to the map it was
  // asked on.
  ClosePop5OnSceneEntry();
  // The champion-king prize box is the lobby's.
  if (QV_KingBox) QV_KingBox->Close();
  if (MenuHandler) {
    MenuHandler->HoverObject = nullptr;
    MenuHandler->SceneChangeTime = GameClockMs();
  }
  // Ships belong to the sea maps: elsewhere the control panel closes and
  // the ship manager goes.
  if (map < kFirstSeaMap || map > kLastSeaMap) {
    FreeGlobal(&Dru_CtrlBoat);
    FreeGlobal(&Dru_BoatManager);
  }
  if (own) ShowSubstituteFigure(*own);
  // The stall market: a stall left open elsewhere is closed.
  if (map == kStallMap) {
    // No automatic work goes on at the stalls, nor the alchemy furnace.
    if (Role) Role->StopAutoSkill(false);
    Tmek_GoldStoveForm::CloseWithCursorReset();
    if (MsgSender) MsgSender->SendFamilyA0(kStallCloseSub, std::string());
    CloseFirstEditionStallWindows();
  }
}

#include "scene/Tqo_SceneCtrl.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>

#include "battle/model/BattleScreenHooks.h"
#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "games/model/TMiniGame.h"
#include "media/Blit16.h"
#include "media/SharedPictures.h"
#include "media/Tmainrole.h"
#include "media/Tqo_PlainPic.h"
#include "media/TsoundForm.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/BattleRosters.h"
#include "scene/FurnaceWindowHooks.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/LightPreviewHooks.h"
#include "scene/LightChooserHooks.h"
#include "scene/MapDecorations.h"
#include "scene/MapRules.h"
#include "scene/MapTables.h"
#include "scene/TFlashPicManager.h"
#include "scene/TN_WeatherManager.h"
#include "scene/TParticleSystem.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_Effect.h"
#include "scene/TZil_EventPack.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/TZil_Work.h"
#include "scene/TZil_objArray.h"
#include "scene/ThrowClick.h"
#include "scene/TDru_AmmuManager.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/StageStorage.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "ui/TInputFilter.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_HoverObject.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/events/TDru_GuessLight.h"
#include "world/characters/FollowerClick.h"
#include "world/events/TDru_LetCharFire.h"
#include "world/children/TChild_Route.h"
#include "world/travel/TDru_CartManager.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/children/TDru_ChildManager.h"
#include "world/children/TDru_KidManager.h"
#include "world/role/TEffectManager.h"
#include "world/map/TMapClick.h"
#include "world/map/TMapDrawSink.h"
#include "world/arts/TROV_CooperateLight.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/map/Tqo_BodyManager.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/map/Tqo_FindPath.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/npcs/Tqo_HunterManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PartyManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/social/Tux_AirLight.h"
#include "world/objects/WorldObjectActions.h"

Tqo_SceneCtrl* SceneCtrl = nullptr;
TLightPreviewHooks LightPreviewHooks;
TFurnaceWindowHooks FurnaceWindowHooks;
int32_t ClockSteps = 0;
uint8_t Resting = 0;
uint8_t RestRecovering = 0;

namespace {

constexpr uint32_t kLightFlashLevel = 78;
constexpr int32_t kFlashesPerBurst = 30;
constexpr uint32_t kBurstQuietMs = 38000;
constexpr uint32_t kRestRecoveryMs = 15000;
constexpr uint32_t kSteps = Tqo_SceneCtrl::kClockStepMs;
constexpr const char* kFallNotice = "咻~你哇的一声跌入洞内";

bool SceneCtrlIsGameMaster() { return Role && Role->GmFlag; }

// The window manager hands the mouse to the mini-game in scene mode 3 and
// to the dice in scene mode 4, and does nothing further with it. In scene
// mode 11 the light chooser sees every press and release, and the windows
// over its scene (its strip and buttons) still take theirs; one on the
// scene itself goes no further (there is no map to walk on) but closes an
// open pop-up.
class TSceneGameInput : public TInputFilter {
 public:
  explicit TSceneGameInput(Tqo_SceneCtrl& scene) : scene_(scene) {}
  bool FilterMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override {
    if (scene_.SceneMode == Tqo_SceneCtrl::kMiniGameMode) scene_.MiniGameMouseDown(button, shift, x, y);
    else if (scene_.SceneMode == kDiceMode) scene_.DiceMouseDown(button, shift, x, y);
    else if (scene_.SceneMode == kLightChooserMode) {
      LightChooserHooks.MouseDown(button, x, y);
      if (OverWindow()) return false;
      if (MenuHandler->PopupShown()) MenuHandler->SetPopup(nullptr);  // a press beside a pop-up closes it
      return true;
    } else return false;
    return true;
  }
  bool FilterMouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override {
    if (scene_.SceneMode == Tqo_SceneCtrl::kMiniGameMode) scene_.MiniGameMouseUp(button, shift, x, y);
    else if (scene_.SceneMode == kDiceMode) scene_.DiceMouseUp(button, shift, x, y);
    else if (scene_.SceneMode == kLightChooserMode) {
      LightChooserHooks.MouseUp(button, x, y);
      return !OverWindow() && !(MenuHandler && MenuHandler->DragSource);
    } else return false;
    return true;
  }
  bool FilterMouseMove(uint8_t shift, int32_t x, int32_t y) override {
    if (scene_.SceneMode == Tqo_SceneCtrl::kMiniGameMode) scene_.MiniGameMouseMove(shift, x, y);
    else if (scene_.SceneMode == kDiceMode) scene_.DiceMouseMove(shift, x, y);
    else if (scene_.SceneMode == kLightChooserMode) LightChooserHooks.MouseMove(x, y);
    return false;  // the mouse point and hover stay the window manager's
  }
  // A key the scene's hook keeps from the focused widget ends here; the
  // window manager hands the others on as usual.
  bool FilterKeyDown(uint16_t& key, uint8_t shift) override { return !scene_.KeyDownHook(key, shift); }
  bool FilterKeyUp(uint16_t& key, uint8_t shift) override {
    scene_.KeyUpHook(key, shift);
    return false;
  }

  static bool OverWindow() { return !MenuHandler || MenuHandler->HoveredWidget(); }

 private:
  Tqo_SceneCtrl& scene_;
};

template <typename T>
void Raise(T& value, T maximum, uint64_t elapsed, uint64_t span) {
  if (span == 0) return;
  const uint64_t raised = static_cast<uint64_t>(value) + static_cast<uint64_t>(maximum) * elapsed / span;
  value = static_cast<T>(std::min<uint64_t>(raised, maximum));
}

// Numbers joined by "-"; false on anything else or a number outside int32.
// Least version: SplitNumbers serves only OnGotoInput and OnWarTestInput, whose game-master keys are not known
bool SplitNumbers(const std::string& text, std::vector<int64_t>& out) {
  out.clear();
  size_t at = 0;
  while (true) {
    size_t end = text.find('-', at);
    const std::string part = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    int64_t value = 0;
    const char* first = part.data();
    const char* last = first + part.size();
    auto [p, ec] = std::from_chars(first, last, value);
    if (part.empty() || ec != std::errc() || p != last) return false;
    out.push_back(value);
    if (end == std::string::npos) return true;
    at = end + 1;
  }
}

}  // namespace

Tqo_SceneCtrl::Tqo_SceneCtrl() {
  // A rest of an earlier game stage does not carry into this one (its start
  // time was that controller's).
  Resting = 0;
  RestRecovering = 0;
  // Nor do the battle rosters the earlier stage's messages filled.
  BattleRosters().Clear();
  CreateGlobal(StageLifetime(), Zil_Work, "Zil_Work");
  CreateGlobal(StageLifetime(), ParticleSystem, "ParticleSystem");
  if (MenuHandler) {
    gameInput_ = std::make_unique<TSceneGameInput>(*this);
    MenuHandler->AddInputFilter(gameInput_.get(), kFilterSceneMode);
  }
}

Tqo_SceneCtrl::~Tqo_SceneCtrl() {
  gameInput_.reset();
  FreeGlobal(&MiniGames);
  FreeGlobal(&ParticleSystem);
  FreeGlobal(&Zil_Work);
}

// --- World ---------------------------------------------------------------------------

// The action-complete step of the advanced work's cursor: the work object's
// continue-or-stop step; its map click hands a hovered world object its
// click (the kind stays).
void Tqo_SceneCtrl::InstallAdvancedWorkStep() {
  if (!Cursor) return;
  TCursorKindActions actions;
  actions.MapClick = [](TPoint) { return WorldObjectCursorClick(kAdvancedWorkCursor); };
  actions.Complete = [] {
    if (mek_HighLevelSkill) mek_HighLevelSkill->WorkStepDue();
  };
  Cursor->SetKindActions(kAdvancedWorkCursor, std::move(actions));
}

void Tqo_SceneCtrl::CreateWorld() {
  TLifetime& stage = StageLifetime();
  const int32_t ownId = Session ? Session->OwnId : 0;
  CreateGlobal(stage, PathFinders, "PathFinders");
  CreateGlobal(stage, Zil_Draw, "Zil_Draw");
  // The flashing pictures, the home renderer and the sky lanterns outlive
  // FreeWorld: made again (the old ones freed first) when the world is,
  // and freed with the game stage.
  CreateGlobal(stage, FlashPicManager, "FlashPicManager");
  FlashPicManager->Load();
  Zil_Draw->SetPictureBudget(3145728);
  CreateGlobal(stage, SceneHandle, "SceneHandle");
  CreateGlobal(stage, ROV_KDraw, "ROV_KDraw");
  ROV_KDraw->Create();
  CreateGlobal(stage, Zil_KDraw, "Zil_KDraw");
  Zil_KDraw->Create();
  CreateGlobal(stage, PlayerManager, "PlayerManager");
  CreateGlobal(stage, Dru_KidManager, "Dru_KidManager");
  CreateGlobal(stage, FactionManager, "FactionManager");
  CreateGlobal(stage, OrgManager, "OrgManager");
  CreateGlobal(stage, PartyManager, "PartyManager");
  CreateGlobal(stage, qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(ownId));
  CreateGlobal(stage, Dru_ChildManager, "Dru_ChildManager");
  CreateGlobal(stage, Child_Route, "Child_Route");
  CreateGlobal(stage, Role, "Role");
  Role->RoleId = ownId;
  CreateGlobal(stage, NPCManager, "NPCManager");
  CreateGlobal(stage, HunterManager, "HunterManager");
  CreateGlobal(stage, GroupManager, "GroupManager");
  CreateGlobal(stage, Dru_CartManager, "Dru_CartManager");
  CreateGlobal(stage, Zil_objArray, "Zil_objArray");
  CreateGlobal(stage, Zil_Event, "Zil_Event");
  CreateGlobal(stage, GdItemManager, "GdItemManager");
  CreateGlobal(stage, BodyManager, "BodyManager");
  CreateGlobal(stage, Dru_SkyLanternManager, "Dru_SkyLanternManager");
  CreateGlobal(stage, mek_homeHandle, "mek_homeHandle");
  CreateGlobal(stage, mek_HighLevelSkill, "mek_HighLevelSkill");
  CreateGlobal(stage, MapCtrl, "MapCtrl");
  CreateGlobal(stage, MapClick, "MapClick");
  InstallNpcClick(*MapClick);
  InstallFollowerClick(*MapClick);
  InstallWishLanternClick(*MapClick);
  InstallGuessLanternClick(*MapClick);
  InstallWorldObjectClicks(*MapClick);
  InstallThrowClick();
  InstallAdvancedWorkStep();
}

void Tqo_SceneCtrl::FreeWorld() {
  // The viewport's draw list points at the map objects: it goes first.
  FreeGlobal(&MapClick);
  FreeGlobal(&MapCtrl);
  FreeGlobal(&SceneHandle);
  FreeGlobal(&PathFinders);
  FreeGlobal(&Zil_Draw);
  FreeGlobal(&Zil_KDraw);
  FreeGlobal(&BodyManager);
  FreeGlobal(&GdItemManager);
  FreeGlobal(&Role);
  FreeGlobal(&GroupManager);
  FreeGlobal(&PartyManager);
  FreeGlobal(&qo_Mans);
  FreeGlobal(&OrgManager);
  FreeGlobal(&FactionManager);
  FreeGlobal(&PlayerManager);
  FreeGlobal(&NPCManager);
  FreeGlobal(&HunterManager);
  FreeGlobal(&Dru_CartManager);
  FreeGlobal(&Zil_objArray);
  FreeGlobal(&Zil_Event);
  FreeGlobal(&mek_homeHandle);
  FreeGlobal(&mek_HighLevelSkill);
  FreeGlobal(&Dru_ChildManager);
  FreeGlobal(&Dru_KidManager);
  FreeGlobal(&Child_Route);
}

// --- Map changes -----------------------------------------------------------------------

void Tqo_SceneCtrl::ChangeScene(uint16_t map) {
  const uint32_t now = GameClockMs();
  Tqo_Man* own = OwnMan();
  // 1. Maps kept for game masters: the end is only asked for, so the rest
  // of the change (and the handler that called it) still runs on live
  // objects.
  if (!SceneCtrlIsGameMaster() && (map == 1800 || map == 1801)) StageHooks.QuitGame();
  // 2. Home plots.
  const uint32_t thousands = map / 1000u;
  HomeArea = thousands == 21 || thousands == 22;
  if (mek_homeHandle) {
    mek_homeHandle->OnStreet = HomeArea;
    if (HomeArea) HousingWindowHooks.CloseAttributeWindow();
  }
  // 3-4. The quiz event holds only on its four maps; the horse race's
  // state only on the race map, which is entered ready to ride (its route
  // markers load with every map, Tqo_Role::LoadRouteMarkers below).
  if (Role) {
    if (map != 1300 && map != 2800 && map != 3300 && map != 8100) Role->QuizRunning = 0;
    const bool raceMap = map == 6457;
    Role->Map6457FlagA = 0;
    Role->Map6457FlagB = raceMap;
    if (!raceMap) Role->Map6457FlagC = 0;
  }
  // 5. A fresh start of the map.
  if (ParticleSystem) ParticleSystem->Clear();
  if (Session) Session->ClearPendingWalk();
  ChangeRequestPending = 0;
  if (WorkPicture) FillBuffer16(WorkPicture->Pixels(), 0, std::min(WorkPicture->Height(), 600));
  ClearEffects();
  // 6-7.
  SceneMode = SceneModeOfMap(map);
  if (ControlBarState) ControlBarState->PlaceName = MapPlaceName(map);
  // 8-9. Riding a coach line aboard a ship waits for nothing.
  const bool coachOnShip = Role && Role->CoachId != 0 && own && own->ShipId != 0;
  if (!coachOnShip) SceneChanging = 1;
  SceneChangeTime = now;
  if (Cursor) Cursor->SetKind(kWaitingCursor);
  // 10.
  if (MapNumber == 9000 && map == 9135 && NoteLog) NoteLog->AddSystemMessage(kFallNotice, 0);
  // 11.
  MapNumber = map;
  if (SceneMode == kTileMapMode) LastTileMap = map;
  LoadRegionOrigin();
  // 12. Music: the player's own track, else the map's when its kind changed.
  const int32_t kind = MusicKindOfMap(own ? own->MapNo : map, now);
  MapMusicKind = static_cast<uint8_t>(kind);
  if (SoundForm && SoundForm->CustomTrackOn()) {
    PlayMusic(SoundForm->CustomTrackName());
  } else if (kind != CurrentMusicKind) {
    if (const char* track = MusicTrackOfKind(kind)) PlayMusic(track);
  }
  CurrentMusicKind = static_cast<uint8_t>(kind);
  // 13-14.
  if (Zil_Draw) Zil_Draw->FreeGroundSheets();
  if (SceneMode == kTileMapMode && (map == 9902 || map == 9903)) {
    LoadSpecialSceneMap(map);
    return;
  }
  LoadAndPlace(false);
  if (SceneMode == kTileMapMode && own) FollowOwnShip(*own);
  if (SceneMode == kHomeViewMode) return;
  // 15. Map objects and the event pack, with the object directories.
  if (thousands == 21 || thousands == 22) HomeLoaded = 0;
  if (thousands != 23 && thousands != 24 && Zil_objArray) Zil_objArray->LoadMapObjects(map);
  // 16. NPCs and roaming monsters of the new map, from the directories.
  if (NPCManager) {
    NPCManager->Clear();
    NPCManager->LoadMapNpcs();
  }
  if (SceneMode != kHeadquartersViewMode && HunterManager) HunterManager->Refresh(map);
  // The race's route markers start again at the first point.
  if (Role) Role->LoadRouteMarkers();
  // 18. Weather, unless the scene map runs its own.
  if (SceneWeather == 0) ApplySceneWeather(map);
}

// A character standing on a blocked cell of the scene map moves to the
// nearest free position; told to the server (team state 3 and the move)
// when `report`.
static void PlaceOnFreeSceneCell(Tqo_Man& own, bool report) {
  int32_t x = own.X(), y = own.Y();
  if (!SceneHandle || !SceneCellBlockedAt(x, y)) return;
  SceneHandle->NearestFreePos(x, y);
  if (x == own.X() && y == own.Y()) return;
  own.PlaceAt(x, y, own.Direction);
  if (report && MsgSender) {
    MsgSender->SendTeamState(3);
    RequestMoveStep(x, y, own.Direction);
  }
}

void Tqo_SceneCtrl::LoadAndPlace(bool afterBattle) {
  Tqo_Man* own = OwnMan();
  MapWidth = MapHeight = 0;  // the load of the mode sets its map's size
  switch (SceneMode) {
    case kTileMapMode:
      if (Zil_Draw) {
        Zil_Draw->LoadTileMap(MapNumber);
        MapWidth = Zil_Draw->Width * TZil_Draw::kTile;
        MapHeight = Zil_Draw->Height * TZil_Draw::kTile;
        PlaceOnTileMap();
      }
      break;
    case kSceneMapMode:
      if (SceneHandle) {
        SceneHandle->LoadScene(MapNumber);
        const std::vector<uint32_t>* states = Session ? &Session->HomeElementStates : nullptr;
        if ((MapNumber / 1000 == 21 || MapNumber / 1000 == 22) && states && !states->empty())
          SceneHandle->ApplyElementStates(*states, static_cast<uint8_t>(states->size() - 1));
        if (own) PlaceOnFreeSceneCell(*own, true);
        MapWidth = SceneHandle->WidthPx;
        MapHeight = SceneHandle->HeightPx;
      }
      break;
    case kHomeViewMode:
      if (!afterBattle) HomeLoaded = 1;
      // The house of the home, on entering and on the return from a battle.
      if (mek_homeHandle) mek_homeHandle->LoadCurrentHouse();
      if (!afterBattle && Zil_objArray) {
        // A home interior's objects are the pack of its house style and
        // floor, not of its own map number (style 0 or unknown: pack 0).
        const int32_t style = mek_homeHandle ? mek_homeHandle->CurrentStyle : 0;
        StageStorage.HomeBaseMap = TROV_KBuildingNPC::HomeBaseMap(style, static_cast<int32_t>(MapNumber), 0);
        Zil_objArray->LoadMapObjects(static_cast<uint16_t>(StageStorage.HomeBaseMap));
      }
      if (ROV_KDraw) {
        // The stored layout of the home's slot placed again, then the view.
        if (ROV_KBuildingNPC) ROV_KBuildingNPC->EnterHome(static_cast<int32_t>(MapNumber));
        else ROV_KDraw->LoadHome(static_cast<int32_t>(MapNumber));
        if (SceneHandle) {
          MapWidth = SceneHandle->WidthPx;
          MapHeight = SceneHandle->HeightPx;
        }
      }
      break;
    case kHeadquartersViewMode:
    case kHeadquartersEditorMode:
      // The zone, on entering, re-entering and the return from a battle.
      if (Zil_KDraw) {
        Zil_KDraw->LoadZone(static_cast<int32_t>(MapNumber));
        if (SceneHandle) {
          MapWidth = SceneHandle->WidthPx;
          MapHeight = SceneHandle->HeightPx;
        }
      }
      break;
    default:
      break;
  }
  if (MapCtrl)
    MapCtrl->SetMapSize(MapWidth > 0 ? MapWidth : kDefaultMapWidth, MapHeight > 0 ? MapHeight : kDefaultMapHeight);
  if (own) CenterView(own->X(), own->Y());
}

void Tqo_SceneCtrl::FollowOwnShip(const Tqo_Man& own) {
  if (own.ShipId == 0 || !Dru_BoatManager) return;
  TDru_BoatManager& ships = *Dru_BoatManager;
  // Under way the ship comes along to where its crew arrives.
  if (ships.Sailing) ships.ReseatOnShip();
  const TDru_Boat* ship = ships.BoatOfId(ships.OwnShipId);
  // Aboard another's ship the view shows the own ship.
  if (own.ShipId == own.Id) return;
  if (ship) CenterView(ship->X, ship->Y);
}

void Tqo_SceneCtrl::PlaceOnTileMap() {
  Tqo_Man* own = OwnMan();
  if (!own || !Zil_Draw) return;
  const int32_t x = own->X(), y = own->Y();
  if (!Zil_Draw->IsCellBlocked(x / TZil_Draw::kWalkCell, y / TZil_Draw::kWalkCell)) return;
  int32_t nx = x, ny = y;
  TZil_Draw::SafeSpotFor(MapNumber, nx, ny);
  if (nx == x && ny == y) return;
  own->PlaceAt(nx, ny, own->Direction);
  if (MsgSender) {
    MsgSender->SendTeamState(3);
    RequestMoveStep(nx, ny, own->Direction);
  }
}

void Tqo_SceneCtrl::CenterView(int32_t x, int32_t y) {
  ViewX = x;
  ViewY = y;
  if (MapCtrl) MapCtrl->CenterOn(x, y);
}

void Tqo_SceneCtrl::LoadSpecialSceneMap(uint16_t map) {
  Tqo_Man* own = OwnMan();
  if (SceneHandle) {
    SceneHandle->LoadScene(map);
    if (own) PlaceOnFreeSceneCell(*own, false);
    if (MapCtrl)
      MapCtrl->SetMapSize(SceneHandle->WidthPx > 0 ? SceneHandle->WidthPx : kDefaultMapWidth,
                          SceneHandle->HeightPx > 0 ? SceneHandle->HeightPx : kDefaultMapHeight);
  }
  if (own) CenterView(own->X(), own->Y());
}

void Tqo_SceneCtrl::ReturnFromBattle() {
  EndBattle();
  Tqo_Man* own = OwnMan();
  BattleKind = 0;
  SceneMode = SceneModeOfMap(own ? own->MapNo : MapNumber, true);
  LoadAndPlace(true);
  EndSceneChange();
}

void Tqo_SceneCtrl::EndSceneChange() {
  SceneChanging = 0;
  if (Cursor && Cursor->Kind == kWaitingCursor) Cursor->SetKind(0);
}

void Tqo_SceneCtrl::SendPendingChange(bool local) {
  char line[160];
  const std::string account = Session ? Session->Account : std::string();
  std::snprintf(line, sizeof line, "Tqo_SceneCtrl.RechangeScene(%s)! map=%d, account=%s",
                local ? "ChangeScene" : "Sd_ChangeScene", PendingMap, account.c_str());
  WriteLog(line);
  if (MsgSender) MsgSender->SendSceneState(2);
  ChangeRequestTime = GameClockMs();
  if (Tqo_Man* own = OwnMan()) own->StopWalking();
  if (local) {
    if (MsgSender) MsgSender->SendChangeSceneInArea(PendingMap, PendingX, PendingY, PendingDirection);
  } else if (Session) {
    Session->RequestSceneChange(PendingMap, PendingX, PendingY, PendingDirection);
  }
  // The members of the own walking group go along, to their places around
  // the destination.
  if (Tqo_Man* own = OwnMan(); own && own->GroupLeader && own->Group) {
    own->Group->SendChangeSceneTargets(PendingMap, PendingX, PendingY, PendingDirection);
  }
}

void Tqo_SceneCtrl::RechangeScene() {
  Tqo_Man* own = OwnMan();
  SendPendingChange(SameAreaGroup(PendingMap, own ? own->MapNo : MapNumber));
}

// --- Tick ------------------------------------------------------------------------------

void Tqo_SceneCtrl::Update() {
  const uint32_t now = GameClockMs();
  if (ParticleSystem) ParticleSystem->Update();
  // The map-object hit test of the next frame sets it again while the mouse
  // stays over a house door.
  if (mek_homeHandle) mek_homeHandle->DoorHovered = 0;
  if (ChangeRequestPending && now - ChangeRequestTime > kServerWaitMs) RechangeScene();
  if (SceneChanging && now - SceneChangeTime > kServerWaitMs) {
    // Without a session controller (a scene alone) the change ends here.
    if (StageHooks.SceneReady.IsSet()) StageHooks.SceneReady();
    else EndSceneChange();
  }
  if (SceneChanging || ChangeRequestPending) return;
  if (FightRequestPending && BattleKind == 0 && now - FightRequestTime > kServerWaitMs) FightRequestPending = 0;
  if (Zil_Event && Zil_Event->EventStartLock && now - Zil_Event->EventStartTime >= kEventLockMs)
    Zil_Event->EventStartLock = 0;
  if (!SceneCtrlIsGameMaster()) CheckHeadquartersAccess();
  UpdateGameClock();
  UpdateDayLight();
  UpdateRest(now);
  UpdateTimedAction(now);
  // The alchemy furnace burns on whatever the scene mode.
  if (FurnaceWindowHooks.TimerTick.IsSet()) FurnaceWindowHooks.TimerTick();
  if (!EffectRunning && EffectCount > 0) RunEffect();
  switch (SceneMode) {
    case kTileMapMode:
    case kSceneMapMode:
    case kHeadquartersViewMode:
    case kHomeViewMode:
      UpdateWorldModes();
      break;
    case kBattleSceneMode:
      // The battle screen's logic frame; a decided battle returns to the map.
      if (BattleScreenHooks.LogicFrame()) ReturnFromBattle();
      break;
    case kMiniGameMode:
      UpdateMiniGame();
      break;
    case kLightChooserMode:
      LightChooserHooks.Animate();
      break;
    case kHomeEditorMode:
      // The held mouse button places, deletes or moves at the mouse cell.
      if (ROV_KDraw) ROV_KDraw->EditorTick();
      break;
    case kHeadquartersEditorMode:
      if (Zil_KDraw) Zil_KDraw->EditorTick();
      break;
    default:
      // Modes 4, 10 and 12 run nothing; the shipyard and the editors
      // advance through their own objects.
      break;
  }
}

void Tqo_SceneCtrl::UpdateWorldModes() {
  // The advanced skills' timers run whatever the own character does.
  if (mek_HighLevelSkill) mek_HighLevelSkill->Tick();
  if (qo_Mans) qo_Mans->Update();
  if (Dru_ChildManager) Dru_ChildManager->Update();
  if (NPCManager) NPCManager->UpdateAll();
  if (HunterManager) HunterManager->Update();
  if (Dru_ItemNpcManager) Dru_ItemNpcManager->AnimateAll();
  if (Dru_CartManager) Dru_CartManager->Tick();
  if (Dru_BoatManager) Dru_BoatManager->Update();
  if (Dru_AmmuManager) Dru_AmmuManager->UpdateProjectiles();
  // A held crafting tool shows whether the NPC under the mouse takes it.
  if (Role) Role->UpdateSecondToolCursor();
  Tqo_Man* own = OwnMan();
  if (own) {
    // The view follows the own character (its deck point in the boat view).
    if (!MapCtrl) CenterView(own->X(), own->Y());
    else if (BoatViewActive()) MapCtrl->FollowPoint(own->DeckX, own->DeckY);
    else MapCtrl->FollowPoint(own->X(), own->Y());
    if (own->Group && !own->GroupLeader) return;
    TouchStep(*own);
  }
  if (Zil_Work && Role && Role->WorkActivity == 5)
    Zil_Work->WorkTick(Role->AdvancedToolId, Role->AdvancedToolExtra, Role->AdvancedToolKey);
  if (MapNumber / 100 == 95 && Zil_Work) Zil_Work->GrowPlots();
  UpdateWorkCursor();
}

void Tqo_SceneCtrl::UpdateWorkCursor() {
  if (!Cursor || !Zil_Draw) return;
  const int32_t kind = Zil_Draw->HoveredWorkKind;
  if (kind == -1) {
    if (Cursor->Kind == kWorkReadyCursor) Cursor->SetKind(kWorkToolCursor);
  } else if (kind >= 1 && kind <= 4) {
    if (Cursor->Kind == kWorkToolCursor && Role && TZil_Work::ToolFitsArea(Role->AdvancedToolId, kind))
      Cursor->SetKind(kWorkReadyCursor);
  }
}

void Tqo_SceneCtrl::UpdateRest(uint32_t now) {
  if (!Resting || !RestRecovering || !Role) return;
  const uint32_t e = now - RestStartTime;
  Raise(Role->Essence, Role->MaxEssence, e, kRestRecoveryMs);
  Raise(Role->Spirit, Role->MaxSpirit, e, kRestRecoveryMs);
  Raise(Role->Qi, Role->MaxQi, e, kRestRecoveryMs);
  Raise(Role->InnerForce, Role->MaxInnerForce, e, kRestRecoveryMs);
  if (e <= kRestRecoveryMs) return;
  RestRecovering = 0;
  Tqo_Man* own = OwnMan();
  if (MsgSender && (!own || !own->Group || own->GroupLeader)) MsgSender->SendRestDone();
}

uint32_t Tqo_SceneCtrl::TimedActionDuration() const {
  const int32_t kind = Cursor ? Cursor->Kind : 0;
  // A negative test duration is no duration: the table's own applies.
  const bool test = Sp_Wugon_Open != 0 && Sp_Wugon_ProcessTime >= 0;
  const uint32_t testMs = static_cast<uint32_t>(Sp_Wugon_ProcessTime);
  switch (kind) {
    case 22: return Cursor && Cursor->ActionSubKind == 2 ? 8000 : 5000;
    case 47: return test ? testMs : FeatureFlag1 ? 180000 : 360000;
    case 48: return 2500;
    case 49: return 1500;
    case 53: return Cursor ? Cursor->Kind53Duration : 5000;
    case 55:
    case 60: return 15000;
    case 63:
    case 78: return 8000;
    case 65: return test ? testMs : FeatureFlag1 ? 600000 : 1200000;
    case 66: return 18000;
    case 67: return test ? testMs : FeatureFlag1 ? 450000 : 900000;
    case 102: return 10000;
    default: return 5000;
  }
}

void Tqo_SceneCtrl::UpdateTimedAction(uint32_t now) {
  if (!ActionRunning || !Cursor) return;
  const uint32_t d = TimedActionDuration();
  if (now - ActionStartTime > d) {
    // The advanced work's step: the kind's action-complete step starts the
    // next interval or ends the work itself.
    if (Cursor->Kind == kAdvancedWorkCursor) return Cursor->ActionComplete();
    ActionRunning = 0;
    Cursor->FinishTimedAction();
    return;
  }
  Cursor->TimedActionTick();
  if (ActionRunning && Cursor->Kind == 60) MeditationRegen(ActionStartTime, static_cast<uint16_t>(std::min<uint32_t>(d, 65535)));
}

void Tqo_SceneCtrl::MeditationRegen(uint32_t start, uint16_t duration) {
  if (!Role) return;
  const uint32_t e = GameClockMs() - start;
  auto regen = [&](auto& value, auto maximum) {
    if (value >= maximum) {
      value = maximum;
      return;
    }
    Raise(value, maximum, e, duration);
  };
  regen(Role->Essence, Role->MaxEssence);
  regen(Role->Spirit, Role->MaxSpirit);
  regen(Role->Qi, Role->MaxQi);
  regen(Role->InnerForce, Role->MaxInnerForce);
}

// --- Frame -------------------------------------------------------------------------------

void Tqo_SceneCtrl::Draw() {
  if (LightMap && LightMap->Width() == 800 && LightMap->Height() >= 600) {
    const bool neutral = SceneMode == kMiniGameSceneMode || SceneMode == kLightPreviewMode ||
                         SceneMode == kLightChooserMode ||
                         (SceneMode == kBattleSceneMode &&
                          (BattleKind == 11 || BattleKind == 13 || BattleKind == 15 || BattleKind == 19 ||
                           (BattleKind == 12 && MapNumber >= 9601 && MapNumber <= 9603)));
    const auto level = static_cast<uint16_t>(neutral ? 64 : LightLevel);
    if (!neutral && ComaValue() != 0) FillBufferDizzy(LightMap->Pixels(), level, 600);
    else FillBuffer16(LightMap->Pixels(), level, 600);
  }
  switch (SceneMode) {
    case kTileMapMode:
    case kSceneMapMode:
    case kHeadquartersViewMode:
    case kHomeViewMode:
    case kSeaZoneEditorMode:
      DrawMapView();
      DrawWeather();
      DrawSceneDecorations();
      break;
    case kBattleSceneMode:
      BattleScreenHooks.DrawFrame();
      // The cooperative-skill light plays over the battle's frame while it
      // exists (its last frame may free it).
      if (ROV_CooperateLight) ROV_CooperateLight->Draw(WorkPicture);
      // A weather the scene keeps falls over the battle too.
      if (SceneWeather != 0 && WeatherManager) WeatherManager->DrawFrame();
      break;
    case kMiniGameSceneMode:
      DrawMiniGame();
      break;
    case kDiceMode:
      DrawDice();
      break;
    case kLightPreviewMode:
      // The preview scene in place of the map, then its timeline's step.
      LightPreviewHooks.Draw();
      LightPreviewHooks.Animate();
      break;
    case kLightChooserMode:
      LightChooserHooks.Draw();
      break;
    case kHeadquartersEditorMode:
      // The headquarters layout editor, likewise.
      if (Zil_KDraw && MapCtrl) {
        TTargetDrawSink& sink = ProductionDrawSink();
        sink.SetTarget(WorkPicture);
        Zil_KDraw->DrawEditor(Zil_KDraw->ViewX, Zil_KDraw->ViewY);
        sink.SetTarget(nullptr);
      }
      break;
    case kHomeEditorMode:
      // The layout editor draws on the work picture with its own origin.
      if (ROV_KDraw && MapCtrl) {
        TTargetDrawSink& sink = ProductionDrawSink();
        sink.SetTarget(WorkPicture);
        ROV_KDraw->DrawEditor(ROV_KDraw->ViewX, ROV_KDraw->ViewY);
        sink.SetTarget(nullptr);
      }
      break;
    default:
      break;
  }
  // The timed effects count down here, once a second at most.
  if (EffectManager) EffectManager->Tick();
}

void Tqo_SceneCtrl::DrawMapView() {
  if (!MapCtrl) return;
  if (Mainrole && MenuHandler) Mainrole->SetMousePoint(MenuHandler->MouseX, MenuHandler->MouseY);
  TTargetDrawSink& sink = ProductionDrawSink();
  sink.SetTarget(WorkPicture);
  MapCtrl->DrawMap();
  sink.SetTarget(nullptr);
}

namespace scene_overlays {
// The projectile manager's projectiles, then their splashes and bursts.
void DrawThrownProjectiles(int32_t viewLeft, int32_t viewTop) {
  if (!Dru_AmmuManager) return;
  Dru_AmmuManager->DrawProjectiles();
  Dru_AmmuManager->DrawEffects(viewLeft, viewTop);
}
}  // namespace scene_overlays

void Tqo_SceneCtrl::DrawOverlays() {
  if (!IsWorldMode(SceneMode)) return;
  // The particles are placed in map pixels: they are drawn relative to the
  // map viewport's top-left corner, which follows the own character, not
  // the point the view was last centred on.
  const int32_t viewLeft = MapCtrl ? MapCtrl->ViewLeft : ViewX, viewTop = MapCtrl ? MapCtrl->ViewTop : ViewY;
  if (MapCtrl && platform::HostReady()) {
    Tqo_PlainPic screen;
    screen.Attach(platform::host().BackBuffer());
    TTargetDrawSink& sink = ProductionDrawSink();
    sink.SetTarget(&screen);
    scene_overlays::DrawThrownProjectiles(viewLeft, viewTop);
    MapCtrl->DrawOverlays();
    MapCtrl->DrawBattleMarks();
    DrawHousingLabels();
    // The hovered headquarters item's label (a guardian beast's name).
    if (SceneMode == kHeadquartersViewMode && MenuHandler)
      if (auto* target = dynamic_cast<TZil_NPCModule*>(MenuHandler->HoverObject)) target->DrawLabel();
    // The rockets and the character fireworks come last, over everything.
    if (ParticleSystem) ParticleSystem->Draw(viewLeft, viewTop);
    sink.SetTarget(nullptr);
  } else {
    scene_overlays::DrawThrownProjectiles(viewLeft, viewTop);
    if (ParticleSystem) ParticleSystem->Draw(viewLeft, viewTop);
  }
}


void Tqo_SceneCtrl::DrawHousingLabels() {
  const bool labelMode = SceneMode == 0 || SceneMode == 1 || SceneMode == 6 || SceneMode == 8;
  if (!labelMode || !mek_homeHandle || !MapCtrl) return;
  Tmek_homeHandle& homes = *mek_homeHandle;
  if (homes.OnStreet) {
    homes.DrawSoldLabels(MapCtrl->ViewLeft, MapCtrl->ViewTop);
    homes.DrawSignboards(MapCtrl->ViewLeft, MapCtrl->ViewTop);
  }
  if (homes.DoorHovered) homes.DrawPlotLabels(MapCtrl->ViewLeft, MapCtrl->ViewTop);
  // The hovered furnishing's name.
  if (ROV_KDraw && MenuHandler)
    if (const auto* furnishing = dynamic_cast<const TROV_NPCModule*>(MenuHandler->HoverObject))
      ROV_KDraw->DrawFurnitureLabel(furnishing->Index);
}

void Tqo_SceneCtrl::DrawWeather() {
  if (WeatherManager) WeatherManager->DrawFrame();
  if (ConfettiManager) ConfettiManager->DrawFrame();
}

bool Tqo_SceneCtrl::KeyDownHook(uint16_t key, uint8_t shift) {
  if (SceneMode != kMiniGameMode) return true;
  MiniGameKeyDown(key, shift);
  // During a game the keyboard is the game's: only the chat line's editing
  // keys still reach a focused editor, so the line can be typed and sent
  // while the arrows steer the game.
  if (key != platform::VK_BACK && key != platform::VK_RETURN && key != platform::VK_LEFT && key != platform::VK_RIGHT)
    return false;
  return MenuHandler && dynamic_cast<Tqo_Editor*>(MenuHandler->FocusWidget);
}

void Tqo_SceneCtrl::KeyUpHook(uint16_t key, uint8_t shift) {
  if (SceneMode == kMiniGameMode) MiniGameKeyUp(key, shift);
}

// --- Callbacks ------------------------------------------------------------------------------

void Tqo_SceneCtrl::OnGotoInput(bool ok, const std::string& text) {
  if (!ok) return;
  std::vector<int64_t> numbers;
  if (!SplitNumbers(text, numbers) || numbers.size() != 3) return;
  // Numbers outside 16 bits are refused before anything is stored: a stored
  // one would be re-sent every 20 s.
  for (int64_t n : numbers)
    if (n < 0 || n > 0xFFFF) return;
  if (ChangeRequestPending) return;
  PendingMap = static_cast<uint16_t>(numbers[0]);
  PendingX = static_cast<int16_t>(static_cast<uint16_t>(numbers[1]));
  PendingY = static_cast<uint16_t>(numbers[2]);
  PendingDirection = 4;
  ChangeRequestTime = GameClockMs();
  if (MsgSender) MsgSender->SendGotoMap(PendingMap, static_cast<uint16_t>(PendingX), PendingY);
  ChangeRequestPending = 1;
}

void Tqo_SceneCtrl::OnWarTestInput(bool ok, const std::string& text) {
  if (!ok || SceneMode == kBattleSceneMode || !MenuHandler) return;
  std::vector<int64_t> numbers;
  if (!SplitNumbers(text, numbers) || numbers.size() != 2) return;
  for (int64_t n : numbers)
    if (n < INT32_MIN || n > INT32_MAX) return;
  MenuHandler->WarTestMap = static_cast<int32_t>(numbers[0]);
  MenuHandler->WarTestValue = static_cast<int32_t>(numbers[1]);
}

void Tqo_SceneCtrl::OnAskHoveredPlayer() {
  if (!MenuHandler || !MsgSender) return;
  const auto* man = dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject);
  if (!man || man == OwnMan() || man->MapNo != MapNumber) return;
  std::string id;
  for (int shift = 0; shift < 32; shift += 8) id += static_cast<char>((static_cast<uint32_t>(man->Id) >> shift) & 0xFF);
  MsgSender->SendOpcodeText(0x31, std::string("\xB3\x01", 2) + id);
}

int32_t Tqo_SceneCtrl::GameMinuteOfDay() const {
  const int64_t steps = ClockSteps;
  return static_cast<int32_t>(((steps % 96 + 96) % 96) * 15 + (GameClockMs() - ClockBaseTime) / 5000);
}

void Tqo_SceneCtrl::StartCharFirework(int32_t x, int32_t y, const std::string& text) {
  constexpr int32_t kRockets = 8, kColours = 6;
  if (ParticleSystem) ParticleSystem->StartCharFirework(TDru_LetCharFire::kSmall, x, y, text, ProgramRandom(kColours) + 1, kRockets);
}

// --- Calendar and light ------------------------------------------------------------------------

void Tqo_SceneCtrl::SetGameClock(int32_t value) {
  const uint32_t passed = static_cast<uint32_t>(value) & 3;
  ClockSteps = value - static_cast<int32_t>(passed);
  ClockBaseTime = GameClockMs() - passed * kSteps;
  clockStarted_ = true;
  UpdateGameClock();
}

void Tqo_SceneCtrl::SetGameClockBase(int32_t value) {
  ClockSteps = value;
  ClockBaseTime = GameClockMs();
  clockStarted_ = true;
}

void Tqo_SceneCtrl::UpdateGameClock() {
  const uint32_t e = GameClockMs() - ClockBaseTime;
  const uint32_t a = std::min<uint32_t>(e / kSteps, 3);
  int64_t v = static_cast<int64_t>(ClockSteps) + a;
  if (v < 0) v = 0;  // before the calendar's origin
  const uint8_t oldShichen = Shichen, oldKe = Ke;
  Year = static_cast<uint16_t>(v / 34560);
  int64_t r = v % 34560;
  Month = static_cast<uint8_t>(r / 2880);
  r %= 2880;
  Day = static_cast<uint8_t>(r / 96);
  const int64_t s = r % 96;
  Shichen = static_cast<uint8_t>(s / 8);
  Ke = static_cast<uint8_t>(s % 8);
  if (Ke == 0) LightEdgeTime = ClockBaseTime + a * kSteps;
  if (Ke == 7) LightEdgeTime = ClockBaseTime + (a + 1) * kSteps;
  if (Shichen != oldShichen) OnShichenChanged();
  if (Ke != oldKe) OnKeChanged();
}

void Tqo_SceneCtrl::OnShichenChanged() {
  if (NPCManager) NPCManager->OnShichenChanged(Shichen);
}

void Tqo_SceneCtrl::OnKeChanged() {
  if (NPCManager) NPCManager->OnKeChanged();
}

void Tqo_SceneCtrl::PrepareBattleRequest(int32_t& opponent, uint8_t side, uint8_t flagB, uint8_t opponentKind,
                                         uint8_t flagC, uint8_t purpose) {
  BattleRequest.Side = side;
  BattleRequest.FlagB = flagB;
  BattleRequest.OpponentKind = opponentKind;
  if (opponentKind == 0) opponent += 100000000;
  const Tqo_Man* own = OwnMan();
  switch (SceneMode) {
    case kTileMapMode:
      BattleRequest.Field = 4;
      BattleRequest.Terrain = 0;
      if (Zil_Draw && own) {
        Zil_Draw->BattleTerrainAt(static_cast<uint16_t>(own->X()), static_cast<uint16_t>(own->Y()), own->Direction);
        BattleRequest.Terrain = Zil_Draw->BattleTerrain;
      }
      break;
    case kSceneMapMode:
      BattleRequest.Field = 1;
      BattleRequest.Terrain = (SceneHandle && own ? SceneHandle->NearestBattleArea(own->X(), own->Y()) : 0) +
                              MapNumber * 100;
      break;
    case kHeadquartersViewMode: BattleRequest.Field = 5; BattleRequest.Terrain = MapNumber; break;
    default: break;
  }
  if (MapNumber == 1801) {
    BattleRequest.Field = 8;
    BattleRequest.Terrain = 990200;
  }
  BattleRequest.FlagC = flagC;
  BattleRequest.Purpose = purpose;
  BattleRequest.Seed = ProgramRandom(113465536);
}

void Tqo_SceneCtrl::UpdateDayLight() {
  const uint32_t now = GameClockMs();
  const bool cycle = MapHasDayCycle(MapNumber);
  if (LightningOn && LastFlashTime != 0) {
    if (FlashCount < kFlashesPerBurst) {
      const uint32_t threshold = 1 + static_cast<uint32_t>(ProgramRandom(300));
      const uint32_t since = now - LastFlashTime;
      if (since > threshold) {
        if (since >= 301) LastFlashTime = now;
        SetLightLevel(kLightFlashLevel);
        return;
      }
      LastFlashTime = now;
      ++FlashCount;
    } else if (now - LastFlashTime > kBurstQuietMs) {
      PlaySoundEffect("lighten", true);
      LastFlashTime = now;
      FlashCount = 0;
    }
  }
  const bool neutral = (!cycle && SceneMode != kTileMapMode) || (SceneMode == kBattleSceneMode && BattleKind == 5) ||
                       (MapNumber >= 9601 && MapNumber <= 9613) || SceneMode == kDiceMode ||
                       SceneMode == kHeadquartersEditorMode;
  if (neutral) {
    LightLevel = 64;
    LightTint = 0;
    return;
  }
  const uint32_t c = Shichen % 12;
  const TShichenLight& cur = ShichenLight(c);
  if (Ke >= 1 && Ke <= 6) {
    LightLevel = cur.Level;
    LightTint = cur.Red * 2048 + cur.Green * 32 + cur.Blue;
    return;
  }
  // The first and the last step of a shichen blend with its neighbour.
  uint32_t wCur, wOther;
  const TShichenLight* other;
  if (Ke == 0) {
    const uint32_t e = std::min<uint32_t>(now - LightEdgeTime, kSteps);
    other = &ShichenLight(c == 0 ? 11 : c - 1);
    wCur = e + kSteps;
    wOther = kSteps - e;
  } else {
    const uint32_t d = static_cast<int32_t>(LightEdgeTime - now) < 0 ? 0 : std::min<uint32_t>(LightEdgeTime - now, kSteps);
    other = &ShichenLight(c == 11 ? 0 : c + 1);
    wCur = d + kSteps;
    wOther = kSteps - d;
  }
  auto mix = [&](uint32_t mine, uint32_t theirs) { return (mine * wCur + theirs * wOther) / (2 * kSteps); };
  LightLevel = mix(cur.Level, other->Level);
  LightTint = mix(cur.Red, other->Red) * 2048 + mix(cur.Green, other->Green) * 32 + mix(cur.Blue, other->Blue);
}

// --- Map rules ----------------------------------------------------------------------------------

int32_t Tqo_SceneCtrl::ComaValue() const { return Role ? Role->Condition(Tqo_Role::kComaCondition) : 0; }

bool Tqo_SceneCtrl::SameAreaGroup(int32_t first, int32_t second) const {
  return MapAreaGroup(first) == MapAreaGroup(second);
}

void Tqo_SceneCtrl::LoadRegionOrigin() {
  RegionOriginX = 0;
  RegionOriginY = 0;
  if (MapTables) MapTables->Origin(MapNumber, RegionOriginX, RegionOriginY);
}

bool Tqo_SceneCtrl::MapForbidsAction(int32_t action) const {
  const uint32_t bit = 1u << (static_cast<uint32_t>(action) % 32);
  if ((MapForbiddenMask(MapNumber) & bit) == 0) return false;
  if (NoteLog) NoteLog->AddSystemMessage(ForbiddenActionNotice(static_cast<uint8_t>(action)), 0);
  return true;
}

void Tqo_SceneCtrl::CheckHeadquartersAccess() {
  if (HeadquartersCheckOff) return;
  const int32_t slot = HeadquartersSlot(MapNumber);
  if (slot < 1 || slot > 8) return;
  const uint16_t owner = OrgManager ? OrgManager->SiteHolders[static_cast<size_t>(slot)] : 0;
  const Tqo_Player* me = OwnPlayer();
  const uint16_t mine = me ? me->OrgId : 0;
  // Asking for the end frees nothing this tick still uses.
  if ((owner == 0 || owner != mine)) StageHooks.QuitGame();
}

// The touch step of the tick: the objects under the own character are
// offered to the event pack in slot order until one triggers; a touch
// object under the mouse shows the touch cursor.
void Tqo_SceneCtrl::TouchStep(Tqo_Man& own) {
  if (!Zil_Event) return;
  std::vector<int32_t>& slots = touchSlots_;
  int32_t mouseX = 0, mouseY = 0;
  if (MenuHandler) {
    mouseX = MenuHandler->MouseX;
    mouseY = MenuHandler->MouseY;
  }
  const int32_t viewLeft = MapCtrl ? MapCtrl->ViewLeft : 0, viewTop = MapCtrl ? MapCtrl->ViewTop : 0;
  const int32_t under = Zil_Event->ObjectsAt(own.X(), own.Y(), mouseX + viewLeft, mouseY + viewTop, slots);
  if (Cursor) {
    const bool hovered = MenuHandler && MenuHandler->HoverObject && !MenuHandler->HoverObject->IsWidget();
    if (under == 1 && !hovered && Cursor->Kind == 0) Cursor->SetKind(kTouchCursor);
    else if (under != 1 && Cursor->Kind == kTouchCursor) Cursor->SetKind(0);
  }
  // A running ceremony (a wedding, a duel) holds the map's events off.
  if (EffectRunning || (Role && Role->CoachId != 0) || (Cursor && Cursor->CeremonyLock)) return;
  for (int32_t slot : slots)
    if (slot < TZil_objArray::kSlots && Zil_Event->Happen(slot, TEffectSource::OfSlot(slot))) break;
}

bool CursorOrSceneBusy() { return (Cursor && Cursor->Kind != 0) || (SceneCtrl && SceneCtrl->ActionRunning); }

void ArmTimedActionCursor(int32_t kind, const std::string& file) {
  if (Cursor) Cursor->LoadCursorFile(1, kind, file);
  if (SceneCtrl) {
    SceneCtrl->ActionStartTime = GameClockMs();
    SceneCtrl->ActionRunning = 1;
  }
}

#include "battle/model/TVH.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "battle/model/BattleScreenHooks.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/SystemInfo.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/NpcServiceHooks.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/MapDecorations.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/crafting/CraftWindowHooks.h"
#include "world/arts/LBW_KFManager.h"
#include "world/StandardDialogHooks.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/trade/TZil_Store.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/RoleRequests.h"
#include "world/role/Tqo_Role.h"

TVH* VH = nullptr;
TBattleScreenHooks BattleScreenHooks;

namespace {
constexpr size_t kRandomRowBytes = 256;
constexpr const char* kRandomTableFile = "FightDat\\RandomTab.Dat";
constexpr uint64_t kLowMemoryBytes = 4000000;
constexpr uint8_t kSectCompetition = 10;
constexpr size_t kFirstEffectSlot = 84, kLastEffectSlot = 90;
constexpr size_t kFirstSceneEffect = 91, kLastSceneEffect = 120;

constexpr int32_t kFirstWarModeMap = 17011, kLastWarModeMap = 17090;

void RefreshCursorShortcut() {
  if (Role && Cursor) Role->RefreshShortcut(Cursor->PendingShortcut);
}

constexpr uint8_t kChallengeWar = 12;

bool VoyageInProgress() { return Dru_BoatManager && Dru_BoatManager->Sailing; }

// The ship control panel and the bottom control bar take each other's place.
void ShowShipPanel(bool show) {
  if (Dru_CtrlBoat) Dru_CtrlBoat->PanelVisible = show;
  ControlBarHooks.SetVisible(!show);
}

bool OwnOnWarModeMap() {
  const Tqo_Man* own = OwnMan();
  return own && own->MapNo >= kFirstWarModeMap && own->MapNo <= kLastWarModeMap;
}

uint8_t FighterLimitOf(uint8_t warKind, int32_t battleMapId) {
  switch (warKind) {
    case 5: case 11: case 12: case 13: case 14: case 15: case 28: case 29:
      return 250;
    case 3:
      if (battleMapId == 21208) return 55;
      if ((battleMapId >= 5601 && battleMapId <= 5603) || (battleMapId >= 16015 && battleMapId <= 16017)) return 250;
      return 50;
    default:
      return 50;
  }
}
}  // namespace

void TVH::LoadRandomTable() {
  std::string path = platform::JoinPath(dataFolder, kRandomTableFile);
  if (!platform::FileExists(path)) return;
  std::string bytes;
  bool read = platform::ReadWholeFile(path, bytes);
  size_t rows = std::min(bytes.size() / kRandomRowBytes, randomTable.size() / kRandomRowBytes);
  std::memcpy(randomTable.data(), bytes.data(), rows * kRandomRowBytes);
  if (!read || bytes.size() % kRandomRowBytes != 0) {
    WriteErrorLog(std::string(kRandomTableFile) + " is damaged: " + std::to_string(bytes.size()) + " bytes");
    platform::host().MessageBox("RandomTab.Dat Error", "", platform::MsgButtons::Ok);
  }
}

TVH::TVH() = default;
// The battle music's saved track goes with the program.
TVH::~TVH() { savedMusicName.clear(); }

bool TVH::InBattle() const { return VH_Fight != nullptr; }

void TVH::EnterBattle() {
  // A challenge's countdown dialog is answered as if its time ran out.
  if (warKind == kChallengeWar && Session && Session->WaitingForAnswer) {
    StandardDialogHooks.PressCountdownButton();
    Session->WaitingForAnswer = 0;
  }
  // A running martial-art effect of the own character ends with the battle.
  Tqo_Man* own = OwnMan();
  if (own && own->TeleportOn) own->SetTeleportEffect(0, 0);
  CloseFormsForBattle();
  stepAutomationOff = 0;
  objectAnimationPhase = 0;
  if (VoyageInProgress()) ShowShipPanel(false);
  // A rider fights on foot.
  if (own && own->Riding && MsgSender) MsgSender->SendDismount();
  // The martial-arts window rebuilds its skill list.
  if (Tqo_Role::RefreshSkillsHook) Tqo_Role::RefreshSkillsHook();
  if (!VH_Fight) {
    try {
      CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    } catch (const std::exception& e) {
      VH_Fight = nullptr;
      WriteErrorLog(std::string("the battle model could not be made: ") + e.what());
    }
  }
  if (!VH_Fight) {
    // Every later step works on the model.
    WriteErrorLog("battle start: no battle model, the battle state is not reset");
    return;
  }
  TVH_Fight& f = *VH_Fight;
  talkPlaying = sceneReady = rosterReady = 0;
  marksPending = 1;
  // The next logic frame sets up the war map once.
  warMapSetUpPending = 1;
  BattleScreenHooks.LoadThirteenPictures();
  ResetEventCounters();
  f.spectatorCameraDone = 0;
  f.watchTargetId = 0;
  f.autoActive = 0;
  f.bodyguardSummoned1 = f.bodyguardSummoned2 = 0;
  f.escapeGranted = 0;
  f.cellOverlayShown = 0;
  // No hot-key skill is awaited and the game master's labels show every
  // fighter again.
  f.hotkeySelectA = f.hotkeySelectB = 0;
  f.TargetIdFilter = 0;
  f.highestCamp = 0;
  listScroll = listScrollMax = 0;
  torchCount = 0;
  warModeState.fill(0);
  // The linked-object walk starts over with every battle.
  linkedAnchorRow = linkedAnchorCol = 0;
  linkedCounter = linkedFlag = 0;
  f.fighterLimit = FighterLimitOf(warKind, battleMapId);
  if (warKind == kSectCompetition && Role) Role->DropForeignEquippedArts();
  for (size_t i = kFirstEffectSlot; i <= kLastEffectSlot; ++i) screenState[i] = -1;
  if (Role) {
    f.startLearnPoints = static_cast<int16_t>(Role->LearningPoints);
    f.startExperience = Role->TotalCombatExp();
  }
  f.mouseX = 400;
  f.mouseY = 300;
  f.battleEnded = 0;
  f.StartClocks();
  f.lastFrameTime = 0;
  f.closingStarted = f.outcomeDecided = 0;
  for (int32_t slot = 0; slot < TVH_Fight::kSideSlots; ++slot) {
    Human& a = f.sideA[slot];
    a.score = 0;
    a.companionSlot = a.followerSlot = a.ownerSlot = -1;
    Human& b = f.sideB[slot];
    b.companionSlot = b.followerSlot = b.ownerSlot = -1;
    b.ownerId = 0;
    b.fleeing = 0;
  }
  f.BuildCombinedList();
}

void TVH::LeaveBattle() {
  // The system buttons come back after the battle.
  StageHooks.SysButtonsLater(true);
  // A battle that ends inside its talk gives the bottom bar back.
  if (talkPlaying) ControlBarHooks.ShowLater();
  talkPlaying = 0;
  if (VoyageInProgress()) ShowShipPanel(true);
  if (SceneCtrl) SceneCtrl->FightRequestPending = 0;
  // The window manager counts the battle's end as a scene change.
  if (MenuHandler) MenuHandler->SceneChangeTime = GameClockMs();
  if (Role) Role->BattleStates.fill(0);
  objectAnimationState.fill(0);
  stepAutomationOff = 0;
  objectAnimationPhase = 0;
  movingPictureActive = 0;
  // The fog belongs to the battle it drifts over.
  FreeGlobal(&mek_MovingPic);
  BattleScreenHooks.FreeThirteenPictures();
  ClearEffectSlots();
  if (VH_Fight) {
    // The battle's effects go with it: the effect cache, its handles and
    // the decoded effect pictures.
    if (KFManager) KFManager->ClearEffects();
    VH_Fight->Destroy();
    FreeGlobal(&VH_Fight);
  }
  for (size_t i = kFirstSceneEffect; i <= kLastSceneEffect; ++i) screenState[i] = 0;
  if (SceneCtrl) SceneCtrl->PopEffect();
}

void TVH::CloseFormsForBattle() {
  // The chat log's background mode does not stay over a battle.
  if (NoteLog && NoteLog->DisplayMode == 2) NoteLog->BackgroundMode = 0;
  ServiceWindowHooks.HideContestWindows();
  ServiceWindowHooks.CloseBank();
  // The shop's stock, its window and the shop's effect go together.
  if (Zil_Store) {
    FreeGlobal(&Zil_Store);
    ServiceWindowHooks.CloseShopWindow();
    if (SceneCtrl) SceneCtrl->PopEffect();
  }
  // The crafting windows go with their recipe table; the shortcut slot the
  // cursor holds shows its item again.
  FreeGlobal(&CraftRecipeTable);
  CraftWindowHooks.CloseCategoryChooser();
  RefreshCursorShortcut();
  CraftWindowHooks.CloseRecipeWindow();
  RefreshCursorShortcut();
  if (OwnOnWarModeMap()) ServiceWindowHooks.CloseDotaStore();
}

bool TVH::LowMemory(uint8_t showNotice) {
  if (VH_Fight) return false;
  const uint64_t free = platform::FreeMemoryBytes();
  if (free >= kLowMemoryBytes) return false;
  if (showNotice == 1 && NoteLog) NoteLog->AddSystemMessage(" 所剩记忆体不足", 0);
  return true;
}

void TVH::ResetEventCounters() {
  escortedCount = 0;
  villagersKilled = 0;
  killCount = 0;
  eventScore1 = eventScore2 = eventScore3 = 0;
}

void SendFightRequest(int32_t opponent, int32_t kind, int32_t byte4, int32_t byte3, int32_t war, int32_t byte5,
                      int32_t mode, int32_t mapId, int32_t value, int32_t value1, int32_t value2, int32_t ownId) {
  if (VH) {
    VH->requestKind = static_cast<uint8_t>(kind);
    VH->requestByte4 = static_cast<uint8_t>(byte4);
    VH->requestByte3 = static_cast<uint8_t>(byte3);
    VH->warKind = static_cast<uint8_t>(war);
    VH->requestByte5 = static_cast<uint8_t>(byte5);
    VH->requestMode = static_cast<uint8_t>(mode);
    VH->battleMapId = mapId;
    VH->requestValue = value;
  }
  if (MsgSender)
    MsgSender->SendFightRequest(opponent, kind, byte4, byte3, war, byte5, mode, mapId, value, value1, value2, ownId);
}

int32_t TVH::SceneOrigin(int32_t view, int32_t sceneOffset) {
  return static_cast<int32_t>(0u - static_cast<uint32_t>(view) - static_cast<uint32_t>(sceneOffset));
}

TVH::TSceneElementAt TVH::SceneElementAt(int32_t index) const {
  TSceneElementAt e;
  if (!SceneHandle || !VH_Fight) return e;
  std::string name;
  int32_t count = 0;
  SceneHandle->GetMiddleElement(SceneOrigin(VH_Fight->viewX, VH_Fight->sceneOffsetX),
                                SceneOrigin(VH_Fight->viewY, VH_Fight->sceneOffsetY), index, e.x, e.y, name, count);
  e.value = count;
  int32_t number = 0;
  for (char c : name) {
    if (c < '0' || c > '9') break;
    number = (number * 10 + (c - '0')) % 1000000;
  }
  e.code = number % 1000;
  return e;
}

void TVH::DrawSceneBelow() const {
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  // Without a scene there are no scene entries this frame.
  f.sceneElementCount = 0;
  if (SceneHandle)
    SceneHandle->DrawLowerLayers(SceneOrigin(f.viewX, f.sceneOffsetX), SceneOrigin(f.viewY, f.sceneOffsetY),
                                 f.sceneElements, f.sceneElementCount);
  f.sceneEntryCount = f.sceneElementCount;
}

void TVH::DrawSceneAbove() const {
  if (!SceneHandle || !VH_Fight) return;
  const TVH_Fight& f = *VH_Fight;
  if (f.warKind == 5 || f.warKind == 11 || f.warKind == 13 || f.warKind == 15) return;
  if (f.GameMasterViewing()) return;
  SceneHandle->DrawUpperLayers(SceneOrigin(f.viewX, f.sceneOffsetX), SceneOrigin(f.viewY, f.sceneOffsetY));
}

void TVH::DrawObjectSurroundings(int32_t objectIndex) const {
  constexpr int32_t kReach = 3;
  if (!VH_Fight || !Zil_KDraw) return;
  const TVH_Fight& f = *VH_Fight;
  const TBattleObject* object = VH_Fight->Object(objectIndex);
  if (!object) return;
  const int32_t r = object->anchorRow, c = object->anchorCol;
  const int32_t last = f.areaSizeMinus1;
  for (int32_t row = std::max(r - kReach, 0); row <= std::min(r + kReach, last); ++row)
    for (int32_t col = std::max(c - kReach, 0); col <= std::min(c + kReach, last); ++col)
      if (f.IsObjectAtCell(objectIndex, row, col)) Zil_KDraw->DrawCell(row, col, -f.viewX, -f.viewY);
}

void TVH::AnimateStructures() const {
  constexpr uint8_t kAnimating = 2, kDestroyed = 2;
  constexpr uint8_t kLastFrame = 20;
  if (!VH_Fight || !Zil_KDraw) return;
  TVH_Fight& f = *VH_Fight;
  if (f.warKind != 5 && f.warKind != 15) return;
  for (size_t i = 0; i < Zil_KDraw->VisibleItems.size(); ++i) {
    const TZil_KDraw::TVisibleItem item = Zil_KDraw->VisibleItems[i];
    TBattleObject* object = f.Object(item.Object);
    if (!object || object->animState != kAnimating || object->state == kDestroyed) continue;
    Zil_KDraw->DrawItem(i, -f.viewX, -f.viewY, 0);
    DrawObjectSurroundings(item.Object);
    ++object->frame;
    Zil_KDraw->FrameByte = object->frame;
    if (object->frame <= kLastFrame) continue;
    object->animState = 0;
    if (object->durability < 1) {
      object->state = kDestroyed;
      ZilBattleItems::SetItemState(item.ZoneItem, kDestroyed);
    }
  }
}

void RequestGmWatch(int32_t sub, int32_t value) {
  if (!MsgSender) return;
  if (sub >= 0 && sub <= 3 && VH) VH->WatchSlots[sub] = 0;
  MsgSender->SendGmWatch(sub, value);
}

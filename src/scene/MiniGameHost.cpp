// The scene's mini-game host: the start of a game (scene mode 3, the side
// windows hidden, the game object of the id created into its slot), the
// routing of the tick, the frame, the mouse and the keys to it, the dice
// games of scene mode 4, and the end of a game (its result reported to the
// server or run as the success or failure event of the effect that started
// it, the object freed, the scene put back).
#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "games/model/TMiniGame.h"
#include "media/DataFolders.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/DrillWindowHooks.h"
#include "scene/EventWindowHooks.h"
#include "scene/ImportantNewsHooks.h"
#include "scene/SceneRequests.h"
#include "scene/TN_WeatherManager.h"
#include "scene/TZil_Effect.h"
#include "scene/TZil_EventPack.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

uint8_t TesterFlag = 0;
TDrillWindowHooks DrillWindowHooks;
TImportantNewsHooks ImportantNewsHooks;
TEventWindowHooks EventWindowHooks;

namespace {

using S = TMiniGameSlot;
constexpr int32_t kOriginX = Tqo_SceneCtrl::kMiniGameOriginX, kOriginY = Tqo_SceneCtrl::kMiniGameOriginY;
constexpr uint8_t kLeft = 1, kRight = 2;  // the buttons as the window manager numbers them
constexpr uint32_t kCountedGapMs = 10000;

bool MiniGameHostIn(int32_t v, int32_t first, int32_t last) { return v >= first && v <= last; }

// Ids that send neither the start notice [8A 0F] nor, mostly, the end notice.
bool QuietStart(int32_t id) {
  return MiniGameHostIn(id, 36, 45) || id == 49 || id == 50 || id == 51 || id == 55 || id == 56 || MiniGameHostIn(id, 61, 64);
}
bool QuietEnd(int32_t id) { return MiniGameHostIn(id, 36, 45) || id == 49 || id == 55 || id == 56 || MiniGameHostIn(id, 61, 64); }

// The slot of the game object an id plays (the first of two for 3 and 4);
// false for ids without one.
bool SlotOf(int32_t id, TMiniGameSlot& slot) {
  switch (id) {
    case 1: case 62: slot = S::DrinkWine; return true;
    case 2: case 18: case 46: slot = S::HitLight; return true;
    case 3: slot = S::Player; return true;
    case 4: slot = S::FlyStone; return true;
    case 5: case 25: case 64: slot = S::Bird; return true;
    case 6: case 26: case 51: case 63: slot = S::Paper; return true;
    case 7: case 49: slot = S::Poison; return true;
    case 8: slot = S::BigEagle; return true;
    case 9: case 19: slot = S::CarveBee; return true;
    case 11: case 53: slot = S::CatchFish; return true;
    case 12: case 54: slot = S::Fruit; return true;
    case 13: slot = S::Bee; return true;
    case 14: case 47: case 48: case 52: case 60: slot = S::CatchMan; return true;
    case 15: slot = S::FireToad; return true;
    case 16: slot = S::Hos; return true;
    case 20: slot = S::MagicBall; return true;
    case 21: slot = S::OddEven; return true;
    case 22: slot = S::WantCake; return true;
    case 23: slot = S::FindDirtDoll; return true;
    case 24: case 33: case 34: case 35: case 50: slot = S::Jigsaw; return true;
    case 27: slot = S::FlapFly; return true;
    case 28: slot = S::FastBlade; return true;
    case 29: slot = S::InterForce; return true;
    case 30: case 61: slot = S::KillAssassin; return true;
    case 31: slot = S::PassRiver; return true;
    case 32: slot = S::FindError; return true;
    case 36: slot = S::GoGame; return true;
    case 37: slot = S::ChessMan; return true;
    case 38: slot = S::Mj; return true;
    case 39: slot = S::GoBang; return true;
    case 55: slot = S::ChessMJ; return true;
    case 56: slot = S::Poker; return true;
    case 57: slot = S::TrainShark; return true;
    case 58: slot = S::SharkGame; return true;
    case 59: slot = S::SharkRace; return true;
    default: return false;
  }
}

TMiniGame* GameOf(int32_t id) {
  TMiniGameSlot slot;
  return MiniGames && SlotOf(id, slot) ? MiniGames->Get(slot) : nullptr;
}

// The mouse events an id's game takes (bits of kLeft / kRight for presses).
struct TMouseRoute {
  uint8_t presses = 0;
  bool leftRelease = false;
  bool rightRelease = false;
  bool moves = false;
  bool gamePoint = false;  // handed on as game points, else as screen points
};

TMouseRoute MouseRouteOf(int32_t id) {
  switch (id) {
    case 1: case 62: return {kLeft, true, false, false, true};
    case 2: case 18: case 46: return {kLeft, false, false, false, true};
    case 4: return {kLeft | kRight, false, false, false, true};
    case 5: case 25: case 64: return {kLeft, true, false, false, true};
    case 6: case 26: case 51: case 63: return {kLeft, true, false, false, true};
    case 7: case 49: return {kLeft, true, false, false, true};
    case 8: return {kLeft, false, false, false, true};
    case 9: case 19: return {kLeft, true, false, false, false};
    case 11: case 53: case 13: case 14: case 47: case 48: case 52: case 60: return {kLeft, true, false, false, false};
    case 12: case 54: return {kLeft, false, false, false, false};
    case 15: return {kLeft, true, false, true, false};
    case 16: return {kLeft | kRight, false, false, false, false};
    case 21: case 23: case 29: case 30: case 61: case 31: case 22: case 32: case 36: case 39: case 56:
      return {kLeft, false, false, false, false};
    case 24: case 33: case 34: case 35: case 50: return {kLeft, true, false, false, false};
    case 37: return {kLeft, true, false, true, false};
    case 38: return {kLeft | kRight, true, true, true, false};
    case 55: return {kLeft, false, false, true, false};
    case 57: return {kRight, false, false, true, false};
    case 58: return {0, false, false, true, false};
    default: return {};
  }
}

// Ids whose tick is not routed.
bool NoTick(int32_t id) {
  switch (id) {
    case 15: case 21: case 23: case 29: case 30: case 61: case 31: case 22: case 36: case 39: case 37: case 38:
      return true;
    default: return false;
  }
}

void SetScreenCursor(int32_t index) {
  if (Cursor) Cursor->ApplyCursor(index);
}

// The six system buttons and the important-news window, hidden or shown at
// the end of the frame.
void SideWindowsLater(bool show) {
  if (!MenuHandler) return;
  StageHooks.SysButtonsLater(show);
  ImportantNewsHooks.ShowLater(show);
}

uint16_t OwnSkillLevel(uint16_t skill) { return Role ? Role->SkillLevel(skill) : 0; }

// The paper game looks at every skill slot and the last one holding the
// skill decides, unlike the bird game's first learned slot.
uint16_t LastSlotSkillLevel(uint16_t skill) {
  uint16_t level = 0;
  if (Role)
    for (const TArt& art : Role->Arts)
      if (art.SkillId == skill) level = art.Level;
  return level;
}

int32_t OwnSect() {
  const Tqo_Man* own = OwnMan();
  return own && own->Player ? own->Player->SectId : 0;
}

void NoticeWithNumber(const std::string& text, int32_t number) { Notice(text + std::to_string(number)); }

void Report(int32_t kind, int32_t value) {
  ReportMiniGameResult(kind, value);
}

// The difficulty of the bird game from skill 2503.
int32_t BirdDifficulty() {
  const uint16_t level = OwnSkillLevel(2503);
  if (MiniGameHostIn(level, 1, 20)) return 9;
  if (MiniGameHostIn(level, 21, 45)) return 18;
  if (MiniGameHostIn(level, 46, 70)) return 27;
  if (MiniGameHostIn(level, 71, 300)) return 36;
  return 18;
}

void StartBirds(int32_t difficulty, int32_t birdArg) {
  if (Cursor) {
    Cursor->LoadCursorFile(0, 16, "cursor\\Cur80_01.ani");
    Cursor->LoadCursorFile(0, 17, "cursor\\Cur80_03.ani");
    Cursor->LoadCursorFile(0, 18, "cursor\\Cur80_04.ani");
    Cursor->SetActionMode(false);
  }
  SetScreenCursor(16);
  MiniGames->BirdList.assign(static_cast<size_t>(difficulty), 0);
  MiniGames->Create(S::Bird, {birdArg, 0});
}

}  // namespace

// --- Start -------------------------------------------------------------------------------------

void Tqo_SceneCtrl::StartMiniGame(int32_t id) {
  SavedSceneMode = SceneMode;
  if (id != 17) SceneMode = kMiniGameMode;
  MiniGameId = id;
  MiniGameRunning = true;
  if (!QuietStart(id) && MsgSender) MsgSender->SendFamily8A(0x0F, "");
  SideWindowsLater(false);
  if (NoteLog) {
    // The plain log over the game: no background of its own.
    NoteLog->DisplayMode = 1;
    NoteLog->BackgroundMode = 0;
  }
  ControlBarHooks.FocusChatEditor();

  if (!MiniGames) CreateGlobal(StageLifetime(), MiniGames, "MiniGames");
  TMiniGameRegistry& g = *MiniGames;
  switch (id) {
    case 1: case 62: g.Create(S::DrinkWine, {1, 150}); break;
    case 2: g.Create(S::HitLight, {0, 0}); break;
    case 3:
      g.Create(S::Player);
      g.EnemyList.assign(7, 0);
      g.Create(S::EnemyFight);
      break;
    case 4:
      g.Create(S::FlyStone);
      g.Create(S::PlayerJump);
      break;
    case 5: {
      const int32_t d = BirdDifficulty();
      StartBirds(d, d / 9);
      break;
    }
    case 25: case 64: StartBirds(15, 5); break;
    case 6: {
      const uint16_t level = LastSlotSkillLevel(3202);
      const int32_t n = level == 0 ? 0 : level >= 49 ? 9 : level % 40;
      g.Create(S::Paper, {n + 1, 0});
      break;
    }
    case 26: case 51: case 63: g.Create(S::Paper, {1, 0}); break;
    case 7: case 49:
      SetScreenCursor(-1);
      g.Create(S::Poison);
      break;
    case 8: g.Create(S::BigEagle); break;
    case 9: g.Create(S::CarveBee); break;
    case 19: g.CreateIfNone(S::CarveBee)->SetFlag(1); break;
    case 11: case 53: g.Create(S::CatchFish); break;
    case 12: case 54: g.Create(S::Fruit); break;
    case 13: g.Create(S::Bee); break;
    case 14: g.Create(S::CatchMan, {0, 0}); break;
    case 47: g.Create(S::CatchMan, {1, 0}); break;
    case 48: g.Create(S::CatchMan, {2, 0}); break;
    case 52: g.Create(S::CatchMan, {3, 0}); break;
    case 60: g.Create(S::CatchMan, {4, 0}); break;
    case 15: g.Create(S::FireToad); break;
    case 16: g.Create(S::Hos); break;
    case 17:
      if (MsgSender) MsgSender->SendFamily94(13, 0, "", 0);
      break;
    case 18: {
      int32_t level = 3;
      if (Role) {
        if (Role->CheckItemCount(50659, 2, 1)) level = 9;
        else if (Role->CheckItemCount(50658, 2, 1)) level = 7;
        else if (Role->CheckItemCount(50657, 2, 1)) level = 5;
      }
      g.Create(S::HitLight, {level, 0});
      break;
    }
    case 46: g.Create(S::HitLight, {0, 1}); break;
    case 20: g.CreateIfNone(S::MagicBall, {0, 0})->SetFlag(1); break;
    case 21: g.Create(S::OddEven); break;
    case 22: g.Create(S::WantCake); break;
    case 23: g.Create(S::FindDirtDoll); break;
    case 24: g.Create(S::Jigsaw, {0, 0})->SetFlag(1); break;
    case 33: case 34: case 35: g.Create(S::Jigsaw, {id - 32, 0})->SetFlag(1); break;
    case 50: g.Create(S::Jigsaw, {1, 0})->SetFlag(1); break;
    case 27: g.Create(S::FlapFly); break;
    case 28: g.Create(S::FastBlade); break;
    case 29: g.Create(S::InterForce); break;
    case 30: case 61: g.Create(S::KillAssassin); break;
    case 31: g.Create(S::PassRiver); break;
    case 32: g.Create(S::FindError); break;
    case 36: g.Create(S::GoGame); break;
    case 37: g.Create(S::ChessMan); break;
    case 38: g.CreateIfNone(S::Mj); break;
    case 39: g.Create(S::GoBang); break;
    case 55: g.CreateIfNone(S::ChessMJ, {10, 0}); break;
    case 56: g.CreateIfNone(S::Poker); break;
    case 57: g.CreateIfNone(S::TrainShark); break;
    case 58: g.CreateIfNone(S::SharkGame); break;
    case 59: g.CreateIfNone(S::SharkRace); break;
    default: break;  // 0, 10, 40-45 and unknown ids create nothing
  }
}

// --- Tick, frame, mouse ------------------------------------------------------------------------

void Tqo_SceneCtrl::UpdateMiniGame() {
  if (!MiniGames || NoTick(MiniGameId)) return;
  TMiniGameCall call(*MiniGames);
  const int32_t mx = (MenuHandler ? MenuHandler->MouseX : 0), my = (MenuHandler ? MenuHandler->MouseY : 0);
  const int32_t gx = mx - kOriginX, gy = my - kOriginY;
  switch (MiniGameId) {
    case 3:
      if (TMiniGame* p = MiniGames->Get(S::Player)) p->Update(gx, gy, 0, 0);
      if (TMiniGame* e = MiniGames->Get(S::EnemyFight)) e->Update(gx, gy, 0, 0);
      return;
    case 4:
      if (TMiniGame* s = MiniGames->Get(S::FlyStone)) s->Update(gx, gy, 0, 0);
      if (TMiniGame* j = MiniGames->Get(S::PlayerJump)) j->Update(gx, gy, 0, 0);
      return;
    case 5: case 25: case 64:
      // The stored release point is already a game point; the origin is
      // taken off it once more, as the bird game expects.
      if (TMiniGame* b = MiniGames->Get(S::Bird))
        b->Update(gx, gy, BirdReleaseX - kOriginX, BirdReleaseY - kOriginY);
      return;
    case 9: case 19:
      if (TMiniGame* c = MiniGames->Get(S::CarveBee)) c->Update(mx, my, 0, 0);
      return;
    default:
      if (TMiniGame* game = GameOf(MiniGameId)) game->Update(gx, gy, 0, 0);
  }
}

void Tqo_SceneCtrl::DrawMiniGame() {
  if (!MiniGames) return;
  TMiniGameCall call(*MiniGames);
  const int32_t mx = (MenuHandler ? MenuHandler->MouseX : 0), my = (MenuHandler ? MenuHandler->MouseY : 0);
  const int32_t gx = mx - kOriginX, gy = my - kOriginY;
  switch (MiniGameId) {
    case 3:
      if (TMiniGame* e = MiniGames->Get(S::EnemyFight)) e->Draw(gx, gy);
      if (TMiniGame* p = MiniGames->Get(S::Player)) p->Draw(gx, gy);
      return;
    case 4:
      if (TMiniGame* s = MiniGames->Get(S::FlyStone)) s->Draw(gx, gy);
      if (TMiniGame* j = MiniGames->Get(S::PlayerJump)) j->Draw(gx, gy);
      return;
    default:
      if (TMiniGame* game = GameOf(MiniGameId)) game->Draw(gx, gy);
  }
}

void Tqo_SceneCtrl::DrawMiniGameOverlay() {
  if (!MiniGames || SceneMode != kMiniGameMode) return;
  TMiniGameCall call(*MiniGames);
  if (MiniGameId == 4) {
    if (TMiniGame* j = MiniGames->Get(S::PlayerJump)) j->DrawOverlay();
  } else if (MiniGameHostIn(MiniGameId, 33, 35) || MiniGameId == 24 || MiniGameId == 50) {
    if (TMiniGame* j = MiniGames->Get(S::Jigsaw)) j->DrawOverlay();
  }
}

void Tqo_SceneCtrl::MiniGameMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (MiniGames) {
    TMiniGameCall call(*MiniGames);
    const TMouseRoute route = MouseRouteOf(MiniGameId);
    const uint8_t bit = button == platform::mbLeft ? kLeft : button == platform::mbRight ? kRight : 0;
    const int32_t px = route.gamePoint ? x - kOriginX : x, py = route.gamePoint ? y - kOriginY : y;
    TMiniGame* game = GameOf(MiniGameId);
    if (MiniGameId == 4) game = MiniGames->Get(S::PlayerJump);
    if ((route.presses & bit) && game) game->MouseDown(button, shift, px, py);
    if (bit == kLeft && (MiniGameId == 5 || MiniGameId == 25 || MiniGameId == 64)) SetScreenCursor(17);
  }
  if (button != platform::mbLeft) return;
  // The chat line of the bottom bar stays usable during a game.
  const bool onChatLine = x >= 281 && x <= 617 && y >= 581 && y <= 595;
  if (onChatLine && !(shift & platform::ssCtrl) && SceneMode != 5 && ControlBarHooks.Visible()) {
    ControlBarHooks.FocusChatEditor();
    return;
  }
  if (MenuHandler) MenuHandler->ClickFocused(button, shift, x, y);
}

void Tqo_SceneCtrl::MiniGameMouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (!MiniGames) return;
  TMiniGameCall call(*MiniGames);
  const TMouseRoute route = MouseRouteOf(MiniGameId);
  const bool left = button == platform::mbLeft;
  if (!(left ? route.leftRelease : route.rightRelease)) return;
  const int32_t px = route.gamePoint ? x - kOriginX : x, py = route.gamePoint ? y - kOriginY : y;
  if (left && (MiniGameId == 5 || MiniGameId == 25 || MiniGameId == 64)) {
    BirdReleaseX = px;
    BirdReleaseY = py;
    SetScreenCursor(16);
  }
  if (TMiniGame* game = GameOf(MiniGameId)) game->MouseUp(button, shift, px, py);
}

void Tqo_SceneCtrl::MiniGameMouseMove(uint8_t shift, int32_t x, int32_t y) {
  if (!MiniGames || !MouseRouteOf(MiniGameId).moves) return;
  TMiniGameCall call(*MiniGames);
  if (TMiniGame* game = GameOf(MiniGameId)) game->MouseMove(shift, x, y);
}

void Tqo_SceneCtrl::MiniGameKeyDown(uint16_t key, uint8_t shift) {
  if (!MiniGames) return;
  TMiniGameCall call(*MiniGames);
  TMiniGame* game = GameOf(MiniGameId);
  if (!game) return;
  switch (MiniGameId) {
    // The carving game's extra lives (Ctrl+Alt+Shift+Insert), the fire toad,
    // the falling balls and the flies read the shift state too.
    case 9: case 19: case 15: case 20: case 27: game->KeyDown(key, shift); return;
    // The catching game and the quick blade read the key alone.
    case 14: case 47: case 48: case 52: case 60: case 28: game->KeyDown(key, 0); return;
    default: return;  // the other games take no keys
  }
}

void Tqo_SceneCtrl::MiniGameKeyUp(uint16_t key, uint8_t shift) {
  if (!MiniGames || (MiniGameId != 15 && MiniGameId != 27)) return;
  TMiniGameCall call(*MiniGames);
  if (TMiniGame* game = GameOf(MiniGameId)) game->KeyUp(key, shift);
}

// --- Dice (scene mode 4) -----------------------------------------------------------------------

static TMiniGame* DiceGame(int32_t kind) {
  if (!MiniGames) return nullptr;
  if (kind == 0) return MiniGames->Get(S::Dice);
  if (kind == 1) return MiniGames->Get(S::MultiDice);
  return nullptr;
}

void Tqo_SceneCtrl::DrawDice() {
  if (!MiniGames) return;
  TMiniGameCall call(*MiniGames);
  if (TMiniGame* dice = DiceGame(DiceKind)) dice->Draw(0, 0);
}

void Tqo_SceneCtrl::DiceMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (!MiniGames) return;
  TMiniGameCall call(*MiniGames);
  if (TMiniGame* dice = DiceGame(DiceKind)) dice->MouseDown(button, shift, x, y);
}

void Tqo_SceneCtrl::DiceMouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (!MiniGames) return;
  TMiniGameCall call(*MiniGames);
  if (TMiniGame* dice = DiceGame(DiceKind)) dice->MouseUp(button, shift, x, y);
}

void Tqo_SceneCtrl::DiceMouseMove(uint8_t shift, int32_t x, int32_t y) {
  if (!MiniGames) return;
  TMiniGameCall call(*MiniGames);
  if (TMiniGame* dice = DiceGame(DiceKind)) dice->MouseMove(shift, x, y);
}

// --- End ---------------------------------------------------------------------------------------

void Tqo_SceneCtrl::FreeMiniGameObjects(int32_t id) {
  if (!MiniGames) return;
  TMiniGameRegistry& g = *MiniGames;
  switch (id) {
    case 3:
      g.Free(S::Player);
      g.Free(S::EnemyFight);
      g.EnemyList.clear();
      return;
    case 4:
      g.Free(S::FlyStone);
      g.Free(S::PlayerJump);
      g.StoneList.clear();
      return;
    case 5: case 25: case 64:
      SetScreenCursor(0);
      g.BirdList.clear();
      g.Free(S::Bird);
      return;
    case 7: case 49:
      SetScreenCursor(0);
      g.Free(S::Poison);
      return;
    case 14: case 47: case 48: case 52: case 60:
      g.Free(S::CatchMan);
      if (WeatherManager) FreeGlobal(&WeatherManager);
      return;
    default: {
      TMiniGameSlot slot;
      if (SlotOf(id, slot)) g.Free(slot);
    }
  }
}

void Tqo_SceneCtrl::EndMiniGame() {
  // A second end of the same game (or an end without a game) does nothing.
  if (!MiniGameRunning) return;
  MiniGameRunning = false;
  const int32_t id = MiniGameId;
  const bool itemStarted = CommandPanelState && CommandPanelState->ItemStartedGame;
  const bool boardStarted = mek_homeHandle && mek_homeHandle->GameBoardInUse;
  if (itemStarted || boardStarted) {
    AbortMiniGame();
    if (WeatherManager) FreeGlobal(&WeatherManager);
    return;
  }
  SceneMode = SavedSceneMode;
  const uint32_t now = GameClockMs();
  const bool counted = now - LastMiniGameEnd >= kCountedGapMs;
  SideWindowsLater(true);
  if (NoteLog) NoteLog->DisplayMode = 1;

  if (TesterFlag) {
    switch (id) {
      case 3: case 9: case 14: case 16: case 17: case 19: case 22: case 23: case 25: case 27: case 28: case 30:
      case 31: case 32:
        MiniGameResult = 1;
        break;
      case 26: MiniGameResult = 10; break;
      case 46: MiniGameResult = 7; break;
      case 49: MiniGameResult = 20; break;
      default: break;
    }
  }

  // The effect that started the game is at the front of the queue; an
  // empty queue counts as "not of type 18" and runs no event.
  const TZil_Effect* front = EffectCount > 0 && !Effects.empty() ? Effects.front().get() : nullptr;
  const bool type18 = front && front->EffType == 18;
  auto event = [&](int32_t v) {
    if (front && Zil_Event) Zil_Event->RunMiniGameResultEvent(v, *front);
  };
  int32_t& r = MiniGameResult;
  TMiniGame* game = GameOf(id);
  switch (id) {
    case 1:
      if (!counted) break;
      if (r == 1) {
        if (type18) {
          Report(4, 1);
          Notice("基本内功熟练度加10，酒醉度加最大的一半");
        } else {
          event(1);
        }
      } else if (type18) {
        Report(4, 0);
        Notice("酒量尚需练习");
      } else {
        event(0);
      }
      break;
    case 2: {
      if (!counted) break;
      int32_t level = 0, bonus = 0;
      switch (r) {
        case 3: level = 1; bonus = 3; break;
        case 5: level = 2; bonus = 8; break;
        case 7: level = 3; bonus = 12; break;
        case 9: level = 4; bonus = 17; break;
        case 11: level = 5; bonus = 25; break;
        default: Notice("能力太差尚待加强"); break;
      }
      Report(1, level);
      if (bonus > 0) {
        const int32_t sect = OwnSect();
        if (sect == 19) NoticeWithNumber("恒山身法熟练度加", bonus);
        else if (sect == 25) NoticeWithNumber("基本暗器熟练度加", bonus);
        else if (sect == 36) NoticeWithNumber("搏击格斗熟练度加", bonus);
      }
      break;
    }
    case 3: case 14: case 47: case 48: case 52: case 60: case 15: case 16:
      if (counted && !type18) event(r);
      break;
    case 4: {
      if (!counted) break;
      const bool won = r == 1;
      if (type18) Report(3, won ? 1 : 0);
      else event(won ? 1 : 0);
      const int32_t sect = OwnSect();
      int32_t bonus = 0;
      const char* text = nullptr;
      switch (sect) {
        case 11: bonus = won ? 15 : 3; text = "武当身法熟练度加"; break;
        case 12: bonus = won ? 12 : 2; text = "峨嵋身法熟练度加"; break;
        case 15: bonus = won ? 15 : 2; text = "华山身法熟练度加"; break;
        case 19: bonus = won ? 12 : 3; text = "基本轻功熟练度加"; break;
        case 32: bonus = won ? 10 : 2; text = "雪遁步行熟练度加"; break;
        case 33: bonus = won ? 10 : 2; text = "基本身法熟练度加"; break;
        case 36: bonus = won ? 10 : 2; text = "月影舞步熟练度加"; break;
        default: break;
      }
      if (text) NoticeWithNumber(text, bonus);
      break;
    }
    case 5: {
      if (!counted) break;
      int32_t value = 0, bonus = 0;
      switch (r) {
        case 9: value = 10; bonus = 5; break;
        case 18: value = 20; bonus = 20; break;
        case 27: value = 30; bonus = 50; break;
        case 36: value = 40; bonus = 100; break;
        default: break;
      }
      Report(6, value);
      if (bonus > 0) NoticeWithNumber("天罗地网势熟练度加", bonus);
      else Notice("古墓弟子为你感到惭愧");
      break;
    }
    case 6:
      if (!counted) break;
      if (type18) Report(2, MiniGameHostIn(r, 1, 10) ? r : 0);
      else event(r + 2);
      if (r != 0) NoticeWithNumber("血刀刀法熟练度加", r * 10);
      else Notice("血刀弟子为你感到惭愧");
      break;
    case 7:
      if (!counted) break;
      if (r >= 127) {
        r = 127;
        Report(5, 127);
        NoticeWithNumber("毒术熟练度加", 127);
      } else if (MiniGameHostIn(r, 10, 126)) {
        Report(5, r);
        NoticeWithNumber("毒术熟练度加", r);
      } else if (MiniGameHostIn(r, 1, 9)) {
        Report(5, r);
        NoticeWithNumber("毒术熟练度加", 5);
      } else {
        Notice("星宿弟子全部倒下被你打败，齐喊有够逊");
      }
      break;
    case 8:
      if (!counted) break;
      if (type18) {
        if (r > 8) r = 9;
        Report(7, r);
        const int32_t sect = OwnSect();
        if (sect == 10) NoticeWithNumber("翻腾术熟练度加", r * 10);
        else if (sect == 23) NoticeWithNumber("金雁功熟练度加", r * 10);
      } else {
        event(r < 9 ? 0 : 1);
      }
      break;
    case 9:
      if (!counted) break;
      r = game && game->Outcome(0) == 88 ? 1 : 0;
      if (TesterFlag) r = 1;
      if (!type18 && r == 1) event(1);
      else Report(8, r);
      break;
    case 11: {
      if (!counted) break;
      const int32_t total = game ? game->Outcome(1) + 3 * game->Outcome(2) : 0;
      Report(10, total & 0xFF);
      Notice("基本内功熟练度上升" + std::to_string(10 * total) + "点");
      break;
    }
    case 12:
      if (!counted) break;
      Report(11, r);
      NoticeWithNumber("基本身法熟练度加", r);
      Notice("门派技能熟练度加50");
      break;
    case 13:
      if (!counted) break;
      Report(9, r);
      NoticeWithNumber("天罗地网势熟练度加", r * 10);
      Notice("门派技能熟练度加50");
      break;
    case 17:
      if (counted && !type18) event(r);
      // The timed quiz's window goes whether the result counted or not.
      EventWindowHooks.CloseQuiz();
      break;
    case 19:
      if (!counted) break;
      r = game && game->Outcome(0) == 88 ? 1 : 0;
      if (!type18) event(r);
      break;
    case 20:
      if (!counted) break;
      r = game && game->Outcome(0) == 0 ? 1 : 0;
      if (!type18) event(r);
      break;
    case 53:
      if (counted && !type18) {
        r = game && game->Outcome(1) + game->Outcome(2) >= 10 ? 1 : 0;
        event(r);
      }
      break;
    case 54:
      if (counted && !type18) {
        r = game && game->Outcome(0) >= 20 ? 1 : 0;
        event(r);
      }
      break;
    case 18: case 21: case 22: case 23: case 24: case 33: case 34: case 35: case 27: case 28: case 29: case 30:
    case 31: case 32:
      if (!type18) event(r);
      break;
    case 25:
      if (!type18) event(r != 0 ? 1 : 0);
      break;
    case 26:
      if (!type18) event(r == 10 ? 1 : 0);
      break;
    case 46:
      r = r >= 7 ? 1 : 0;
      if (!type18) event(r);
      break;
    case 49:
      if (front && front->EffType == 26) event(r < 25 ? 0 : 1);
      break;
    default: break;
  }
  FreeMiniGameObjects(id);

  if (id == 57 || id == 58 || id == 59) {
    if (MsgSender) MsgSender->SendFamily8A(0x13, "");
    return;
  }
  if (!QuietEnd(id) && !type18 && MsgSender) MsgSender->SendFamily8A(0x13, "");
  PopEffect();
  LastMiniGameEnd = GameClockMs();
  if (MsgSender) MsgSender->SendStateValue(5, 1);
  RestoreCursorAfterGame();
}

void Tqo_SceneCtrl::RestoreCursorAfterGame() {
  if (!Cursor) return;
  if (Cursor->ActivityCode == 1 && DrillWindowHooks.HiddenWhileOpen()) {
    DrillWindowHooks.Show();
    Cursor->LoadCursorFile(0, 45, "cursor\\cur36_02.ani");
    Cursor->SetKind(45);
    Cursor->SetActionMode(true);
  } else if (Cursor->ActivityCode == 2 && Role && Role->WorkActivity == 5) {
    if (Role->WorkActivity2 >= 2 && Role->WorkActivity2 <= 4) Role->StartAutoSkill(2);
    if (Role->WorkActivity2 >= 1 && Role->WorkActivity2 <= 4) Cursor->ApplyCursor(22);
  } else if (Cursor->ActivityCode == 3 && Cursor->Kind == 47) {
    Cursor->ApplyCursor(47);
  }
  Cursor->ActivityCode = 0;
}

void Tqo_SceneCtrl::AbortMiniGame() {
  const int32_t id = MiniGameId;
  SceneMode = SavedSceneMode;
  SideWindowsLater(true);
  if (NoteLog) NoteLog->DisplayMode = 1;
  // Every game's object is freed, not only those of the games an item or
  // the game board starts: a game kept here would otherwise linger until
  // its next start.
  FreeMiniGameObjects(id);
  LastMiniGameEnd = GameClockMs();
  if (CommandPanelState && CommandPanelState->ItemStartedGame) {
    CommandPanelState->ItemStartedGame = false;
  } else {
    if (MsgSender) MsgSender->SendStateValue(5, 1);
    if (mek_homeHandle) mek_homeHandle->GameBoardInUse = 0;
  }
}

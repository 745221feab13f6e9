#include "scene/Tqo_SceneCtrl.h"

#include "core/Lifetime.h"
#include "media/Blit16.h"
#include "media/SharedPictures.h"
#include "media/Tmainrole.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Host.h"
#include "sea/TDru_BoatManager.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/TMapDrawSink.h"
#include "world/Tqo_MapCtrl.h"
#include "world/Tqo_Man.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_KDraw.h"
#include "scene/TZil_Effect.h"
#include "shell/Tqo_StageCtrl.h"
#include "world/Tmek_HighLevelSkill.h"
#include "world/Tqo_FactionManager.h"
#include "world/Tqo_GroupManager.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_NPCManager.h"
#include "world/Tqo_OrgManager.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_Role.h"
#include "world/TMapClick.h"
#include "world/Tqo_FindPath.h"
#include "world/Tqo_PartyManager.h"

Tqo_SceneCtrl* SceneCtrl = nullptr;

Tqo_SceneCtrl::Tqo_SceneCtrl() = default;
Tqo_SceneCtrl::~Tqo_SceneCtrl() = default;

void Tqo_SceneCtrl::CreateWorld() {
  int32_t ownId = StageCtrl ? StageCtrl->OwnId : 0;
  CreateGlobal(StageLifetime(), PathFinders, "PathFinders");
  CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
  CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
  CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
  CreateGlobal(StageLifetime(), ROV_KDraw, "ROV_KDraw");
  CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  CreateGlobal(StageLifetime(), FactionManager, "FactionManager");
  CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
  CreateGlobal(StageLifetime(), PartyManager, "PartyManager");
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(ownId));
  CreateGlobal(StageLifetime(), Role, "Role");
  Role->RoleId = ownId;
  CreateGlobal(StageLifetime(), NPCManager, "NPCManager");
  CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
  CreateGlobal(StageLifetime(), GroupManager, "GroupManager");
  CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
  CreateGlobal(StageLifetime(), MapClick, "MapClick");
}

void Tqo_SceneCtrl::Update() {
  if (qo_Mans) qo_Mans->Update();
  Tqo_Man* own = OwnMan();
  if (MapCtrl && own) {
    if (BoatViewActive())
      MapCtrl->FollowPoint(own->DeckX, own->DeckY);
    else
      MapCtrl->FollowPoint(own->X(), own->Y());
  }
}

void Tqo_SceneCtrl::ChangeScene(uint16_t map) {
  MapNumber = map;
  if (!MapCtrl) return;
  MapCtrl->SetMapSize(MapWidth > 0 ? MapWidth : kDefaultMapWidth, MapHeight > 0 ? MapHeight : kDefaultMapHeight);
  Tqo_Man* own = OwnMan();
  MapCtrl->CenterOn(own ? own->X() : 0, own ? own->Y() : 0);
}

void Tqo_SceneCtrl::CenterView(int32_t x, int32_t y) {
  ViewX = x;
  ViewY = y;
  if (MapCtrl) MapCtrl->CenterOn(x, y);
}

namespace {

bool DrawsMap(uint8_t mode) { return mode == 0 || mode == 1 || mode == 6 || mode == 8 || mode == 12; }
bool DrawsOverlays(uint8_t mode) { return mode == 0 || mode == 1 || mode == 6 || mode == 8; }
// The light map's full light (each channel x 64 / 64).
constexpr uint16_t kFullLight = 64;

}  // namespace

void Tqo_SceneCtrl::Draw() {
  if (!MapCtrl || !DrawsMap(SceneMode)) return;
  if (LightMap && LightMap->Width() == platform::kScreenWidth && LightMap->Height() >= platform::kScreenHeight)
    FillBuffer16(LightMap->Pixels(), kFullLight, platform::kScreenHeight);
  if (Mainrole && MenuHandler) Mainrole->SetMousePoint(MenuHandler->MouseX, MenuHandler->MouseY);
  TTargetDrawSink& sink = ProductionDrawSink();
  sink.SetTarget(WorkPicture);
  MapCtrl->DrawMap();
  sink.SetTarget(nullptr);
}

void Tqo_SceneCtrl::DrawOverlays() {
  if (!MapCtrl || !DrawsOverlays(SceneMode) || !platform::HostReady()) return;
  Tqo_PlainPic screen;
  screen.Attach(platform::host().BackBuffer());
  TTargetDrawSink& sink = ProductionDrawSink();
  sink.SetTarget(&screen);
  MapCtrl->DrawOverlays();
  MapCtrl->DrawBattleMarks();
  sink.SetTarget(nullptr);
}

TZil_Effect* Tqo_SceneCtrl::AddEffect(void* source) {
  EffectSources.push_back(source);
  Effects.push_back(std::make_unique<TZil_Effect>());
  EffectCount = static_cast<int32_t>(Effects.size());
  return Effects.back().get();
}

void Tqo_SceneCtrl::PopEffect() {
  EffectRunning = 0;
  if (EffectCount == 0) return;
  Effects.erase(Effects.begin());
  EffectSources.erase(EffectSources.begin());
  EffectCount = static_cast<int32_t>(Effects.size());
}

void Tqo_SceneCtrl::SetGameClock(int32_t value) {
  GameClock = value;
  // The two low bits are steps that already passed; a negative count shows
  // the calendar's origin.
  const int64_t steps = value < 0 ? 0 : static_cast<int64_t>(value) - (value & 3);
  constexpr int64_t kYear = 34560, kMonth = 2880, kDay = 96, kShichen = 8;
  Year = static_cast<uint16_t>(steps / kYear);
  int64_t rest = steps % kYear;
  Month = static_cast<uint8_t>(rest / kMonth);
  rest %= kMonth;
  Day = static_cast<uint8_t>(rest / kDay);
  rest %= kDay;
  Shichen = static_cast<uint8_t>(rest / kShichen);
  Ke = static_cast<uint8_t>(rest % kShichen);
}

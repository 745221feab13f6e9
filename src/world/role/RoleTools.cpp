// Tools and work items used on a point of the map: the tool kind, the two
// target modes and their clicks, the release of the held tool, and the
// automatic work that repeats a gathering work while its items last.
#include <cstdint>

#include "scene/EventRules.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_Work.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/crafting/CraftWindowHooks.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/role/Tqo_Role.h"
#include "world/map/Tqo_MapCtrl.h"

TCraftWindowHooks CraftWindowHooks;

namespace {

constexpr int32_t kTargetKind = 20;
constexpr int32_t kWorkKind = 21;
constexpr int32_t kWorkingKind = 22;
constexpr int32_t kSecondToolKind = 23;
constexpr int32_t kSecondToolOverKind = 24;

struct TToolCode {
  int32_t Code;
  int32_t Tools[6];
};

constexpr TToolCode kToolCodes[] = {
    {1, {45010, 45023, 45035, 45039}},
    {2, {45011, 45012, 45024}},
    {3, {45009, 45022}},
    {4, {45006, 45020}},
    {5, {45008}},
    {6, {45007, 45021, 45034, 45038}},
    {7, {45013, 45025}},
    {9, {45014, 45015, 45026, 45027, 45036, 45040}},
    {10, {45001, 45002, 45018, 45033, 45037}},
    {11, {45003, 45004, 45019}},
    {201, {45403, 45423}},
    {206, {45401, 45421}},
    {209, {45408, 45428}},
    {210, {45405, 45425}},
};

struct TAutoMode {
  uint8_t Mode;
  int32_t Tools[9];
};

constexpr TAutoMode kAutoModes[] = {
    {1, {45014, 45026, 45036, 45040, 45214, 45269, 45321, 45408, 45428}},
    {2, {45001, 45002, 45018, 45033, 45037, 45405, 45425}},
    {3, {45007, 45021, 45034, 45038, 45401, 45421}},
    {4, {45010, 45023, 45035, 45039, 45403, 45423}},
};

template <size_t N>
bool RoleToolsIn(int32_t id, const int32_t (&ids)[N]) {
  for (int32_t x : ids)
    if (x != 0 && x == id) return true;
  return false;
}

constexpr int32_t kHoes[] = {45014, 45026, 45214, 45269, 45321, 45408, 45428};
constexpr int32_t kAdvancedHoes[] = {45214, 45269, 45321};
constexpr int32_t kSecondTierHoes[] = {45408, 45428};
// The tools the automatic work of mode 2 holds again.
constexpr int32_t kRepeatTools[] = {45001, 45002, 45007, 45010, 45014, 45018, 45021, 45023, 45026, 45033,
                                    45034, 45035, 45036, 45037, 45038, 45039, 45040, 45214, 45269, 45321,
                                    45401, 45403, 45405, 45408, 45421, 45423, 45425, 45428};

bool WorkItem(int32_t itemId) { return IsWorkItem(itemId); }

// Scene modes where a tool works: tile maps (0); ContinueWork also allows
// the mini-game scene (3).
bool ToolScene(bool miniGameToo) {
  return SceneCtrl && (SceneCtrl->SceneMode == 0 || (miniGameToo && SceneCtrl->SceneMode == 3));
}

int32_t CursorKind() { return Cursor ? Cursor->Kind : 0; }

void RoleToolsSetCursorKind(int32_t kind) {
  if (Cursor) Cursor->SetKind(kind);
}

// The kind of the shown map NPC under the mouse (the window manager's
// hovered object of the last paint); 0 when the mouse is over anything else.
int32_t HoveredNpcKind() {
  const auto* npc = MenuHandler ? dynamic_cast<const Tqo_NPC*>(MenuHandler->HoverObject) : nullptr;
  return npc && npc->Visible ? npc->KindId : 0;
}

}  // namespace

void Tqo_Role::SetToolKind(int32_t toolId) {
  CraftTool = 0;
  for (const TToolCode& t : kToolCodes)
    if (RoleToolsIn(toolId, t.Tools)) CraftTool = static_cast<uint8_t>(t.Code);
  ShortcutCursorValue = CraftTool != 0 ? static_cast<int16_t>(toolId) : 0;
}

void Tqo_Role::ArmTool(uint16_t itemId, int16_t extra, uint8_t key) {
  SetToolKind(itemId);
  AdvancedToolId = itemId;
  AdvancedToolExtra = extra;
  AdvancedToolKey = key;
  // The tile map looks for the work object under the mouse from now on.
  if (Zil_Draw) Zil_Draw->WorkTargeting = true;
}

void Tqo_Role::BeginItemTargeting(uint16_t itemId, int16_t extra, uint8_t key) {
  ArmTool(itemId, extra, key);
  if (!Cursor) return;
  Cursor->LoadToolCursors(itemId);
  Cursor->SetKind(kTargetKind);
  Cursor->SetClickHandler([this](TPoint p) { ToolClick(p.X, p.Y); }, this);
}

void Tqo_Role::BeginSecondTargeting(uint16_t toolId, int16_t extra, uint8_t key) {
  WorkToolId = toolId;
  WorkToolExtra = extra;
  WorkToolKey = key;
  if (!Cursor) return;
  Cursor->LoadWorkToolCursors(toolId);
  Cursor->SetKind(kSecondToolKind);
  // The click names the workshop NPC it lands on (0 elsewhere).
  Cursor->SetClickHandler([this](TPoint p) { SecondTargetClick(p.X, p.Y, HoveredNpcKind()); }, this);
}

void Tqo_Role::UpdateSecondToolCursor() {
  const int32_t kind = CursorKind();
  if (kind != kSecondToolKind && kind != kSecondToolOverKind) return;
  const int32_t npc = HoveredNpcKind();
  const int32_t wanted = npc != 0 && ToolFitsNpc(npc) ? kSecondToolOverKind : kSecondToolKind;
  if (wanted != kind) RoleToolsSetCursorKind(wanted);
}

bool Tqo_Role::ReleaseAdvancedTool() {
  const uint8_t state = WorkItem(AdvancedToolId) ? kInUse : kUsableBag3;
  const bool released = ReleaseItemState(static_cast<uint16_t>(AdvancedToolId), AdvancedToolExtra, state, AdvancedToolKey);
  CraftTool = 0;
  if (Zil_Draw) Zil_Draw->WorkTargeting = false;
  return released;
}

bool Tqo_Role::ReleaseWorkTool() {
  return ReleaseItemState(static_cast<uint16_t>(WorkToolId), WorkToolExtra, kUsableBag3, WorkToolKey);
}

void Tqo_Role::ToolClick(int32_t mapX, int32_t mapY) {
  // A world object under the click takes it itself.
  if (WorldObjectClickHook && WorldObjectClickHook(mapX, mapY)) return;
  // The own farm plot takes only the hoe of its stage.
  if (RoleToolsIn(AdvancedToolId, kHoes) && Zil_Work && mek_HighLevelSkill) {
    const int32_t spot = Zil_Work->SpotAtPoint(mapX, mapY, 4);
    const TFarmPlot* plot = Zil_Work->Plot(spot);
    if (plot && plot->Seed != 0) {
      const uint8_t state = mek_HighLevelSkill->State;
      if (state == 3 && !RoleToolsIn(AdvancedToolId, kSecondTierHoes)) {
        Notice("锄头工具不符");
        return;
      }
      if (state == 2 && !RoleToolsIn(AdvancedToolId, kAdvancedHoes)) {
        Notice("锄头工具不符");
        return;
      }
      if (state == 3) {
        mek_HighLevelSkill->SetState(1);
        Notice("锄头工具不符");
        return;
      }
    }
  }
  if (!ToolScene(false)) {
    ReleaseAdvancedTool();
    return;
  }
  const int32_t kind = CursorKind();
  if (kind == kTargetKind) {
    ReleaseAdvancedTool();
    WorkActivity = 0;
    return;
  }
  if (kind != kWorkKind) return;
  const Tqo_Man* own = qo_Mans ? qo_Mans->MyRole : nullptr;
  const int32_t left = MapCtrl ? MapCtrl->ViewLeft : 0, top = MapCtrl ? MapCtrl->ViewTop : 0;
  if (!BoatViewActive() && own && !own->InSkillRange(mapX - left, mapY - top)) {
    Notice("距离太远，无法工作");
    WorkActivity = 0;
    ReleaseAdvancedTool();
    return;
  }
  if (WorkActivity == 5) return;
  if (!Zil_Work || !Zil_Work->StartWork(mapX, mapY, AdvancedToolId, AdvancedToolExtra, AdvancedToolKey)) {
    ReleaseAdvancedTool();
    WorkActivity = 0;
    return;
  }
  if (WorkItem(AdvancedToolId)) {
    AutoSkillC = static_cast<int16_t>(AdvancedToolId);
    if (Session) Session->Resume.WorkValueC = static_cast<uint16_t>(AdvancedToolId);
    return;
  }
  WorkActivity = 5;
  RoleToolsSetCursorKind(kWorkingKind);
  for (const TAutoMode& m : kAutoModes)
    if (RoleToolsIn(AdvancedToolId, m.Tools)) AutoSkillMode = m.Mode;
  AutoSkillA = static_cast<int16_t>(mapX);
  AutoSkillB = static_cast<int16_t>(mapY);
  AutoSkillKind = static_cast<uint8_t>(Zil_Work->AreaKind);
  AutoSkillSpot = Zil_Work->Spot;
  AutoMode = 2;
  if (Session) {
    TResumeRecord& r = Session->Resume;
    r.AutoWorkMode = AutoSkillMode;
    r.WorkValueA = static_cast<uint16_t>(mapX);
    r.WorkValueB = static_cast<uint16_t>(mapY);
    r.WorkByte = AutoSkillKind;
    r.WorkValue = AutoSkillSpot;
    r.AutoRefillMode = 2;
    r.ToolItem = static_cast<uint16_t>(AdvancedToolId);
  }
  Notice("自动做技能启动");
}

void Tqo_Role::SecondTargetClick(int32_t mapX, int32_t mapY, int32_t objectNumber) {
  if (CursorKind() != kSecondToolOverKind) {
    ReleaseWorkTool();
    return;
  }
  const Tqo_Man* own = qo_Mans ? qo_Mans->MyRole : nullptr;
  const int32_t vx = MapCtrl ? MapCtrl->ViewLeft : 0, vy = MapCtrl ? MapCtrl->ViewTop : 0;
  if (own && !own->InSecondSkillRange(mapX - vx, mapY - vy)) {
    ReleaseWorkTool();
    Notice("距离太远，无法合成物品");
    return;
  }
  const bool workbench = WorkToolId == 45013 || WorkToolId == 45025;
  if (workbench && (objectNumber == 41002 || objectNumber == 41008 || objectNumber == 41026)) {
    CraftWindowHooks.OpenCategoryChooser(41002);
    return;
  }
  int32_t recipeKind = 0;
  if (workbench) recipeKind = 41001;
  else if (WorkToolId == 45003 || WorkToolId == 45004 || WorkToolId == 45019) recipeKind = 41010;
  else if (WorkToolId == 45009 || WorkToolId == 45022) recipeKind = 41011;
  else if (WorkToolId == 45012) recipeKind = 41037;
  if (recipeKind != 0) CraftWindowHooks.OpenRecipeWindow(recipeKind);
}

bool Tqo_Role::FindToolSlot(uint16_t itemId, int16_t& extra, uint8_t& key) {
  int32_t bag = 0;
  TBagSlot* slot = FindToolSlot(itemId, &bag);
  if (slot == nullptr) return false;
  extra = slot->Extra;
  key = slot->Key;
  if (bag == 4) slot->State = static_cast<uint8_t>((slot->State & 0x80) | kInUse);
  return true;
}

bool Tqo_Role::StartAutoSkill(int32_t mode) {
  if (AutoSkillMode < 1 || AutoSkillMode > 4) return false;
  uint16_t item = 0;
  if (mode == 1) {
    AutoSkillD = static_cast<int16_t>(AdvancedToolId);
    item = static_cast<uint16_t>(AutoSkillC);
  } else if (mode == 2) {
    if (RoleToolsIn(AdvancedToolId, kRepeatTools)) AutoSkillD = static_cast<int16_t>(AdvancedToolId);
    item = static_cast<uint16_t>(AutoSkillD);
  } else {
    return false;
  }
  int16_t extra = 0;
  uint8_t key = 0;
  if (!FindToolSlot(item, extra, key)) {
    // Ending the work without going on: StopAutoSkill(false) never comes
    // back here, so the chain ends.
    StopAutoSkill(false);
    return false;
  }
  if (mode == 2) WorkActivity = 0;
  ArmTool(item, extra, key);
  if (Zil_Work) Zil_Work->AreaKind = AutoSkillKind;
  RoleToolsSetCursorKind(kWorkKind);
  ContinueWork();
  return true;
}

void Tqo_Role::ContinueWork() {
  if (!ToolScene(true)) {
    ReleaseAdvancedTool();
    return;
  }
  const int32_t kind = CursorKind();
  if (kind == kWorkKind) {
    if (WorkActivity == 5) return;
    if (Zil_Work && Zil_Work->StartWork(AutoSkillA, AutoSkillB, AdvancedToolId, AdvancedToolExtra, AdvancedToolKey)) {
      if (!WorkItem(AdvancedToolId)) {
        RoleToolsSetCursorKind(kWorkingKind);
        WorkActivity = 5;
      }
    } else {
      ReleaseAdvancedTool();
      WorkActivity = 0;
    }
  } else if (kind == kTargetKind) {
    ReleaseAdvancedTool();
    WorkActivity = 0;
  }
}

void Tqo_Role::StopAutoSkill(bool continueWork) {
  if (AutoSkillMode != 0) {
    if (!continueWork) {
      Notice("取消自动");
    } else if (AutoSkillMode == 1) {
      if (SlotCountOfItem(static_cast<uint16_t>(AutoSkillC)) > 0) {
        if (SlotCountOfItem(static_cast<uint16_t>(AutoSkillD)) > 0) {
          // One restart per finished step: StartAutoSkill either re-arms the
          // work or ends it with StopAutoSkill(false), which does not restart.
          StartAutoSkill(1);
          return;
        }
        Notice("取消自动");
      }
    } else if (SlotCountOfItem(static_cast<uint16_t>(AdvancedToolId)) > 0) {
      StartAutoSkill(2);
      return;
    }
  }
  AutoSkillMode = 0;
  AutoSkillA = AutoSkillB = AutoSkillC = AutoSkillD = 0;
  AutoSkillSpot = 0;
  AutoMode = 0;
  if (Session) Session->ClearResumeState();
  CraftTool = 0;
  if (Cursor && (Cursor->WorkKind == 1 || Cursor->WorkKind == 2)) SendWorkStep(3);
}

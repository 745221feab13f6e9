#pragma once
// The map-NPC tests' world: the map-drawing world (viewport, recording
// sink, connection queues) with the NPC table, the event pack's NPC
// directory, the control bar's and the command panel's state, the cursor
// and the window manager; the own character on scene map 1001 (scene mode
// 1, 20-pixel placement cells). The program random answers 0 unless a test sets it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ProgramRandom.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_EventPack.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "support/MapDrawWorld.h"
#include "testkit/EventPackWriter.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/npcs/Tqo_NPCManager.h"

namespace character_test {

class NpcWorld : public MapDrawWorld {
 protected:
  explicit NpcWorld(TSessionMaker makeSession = MakeSession) : MapDrawWorld(makeSession) {
    SetProgramRandomHook([](int32_t) { return 0; });
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
    CreateGlobal(StageLifetime(), CommandPanelState, "CommandPanelState");
    CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
    CreateGlobal(StageLifetime(), Zil_Event, "Zil_Event");
    CreateGlobal(StageLifetime(), NPCManager, "NPCManager");
    OnMap(1001, 1);
    // An open scene: no scene map is read, and an unread one blocks every cell.
    if (SceneHandle) SceneHandle->SetBlockGrid(LBW_SceneHandle::kGridSide, LBW_SceneHandle::kGridSide, {});
  }
  ~NpcWorld() override { SetProgramRandomHook(nullptr); }

  // The own character and the scene on `map` in scene mode `mode`.
  void OnMap(uint16_t map, uint8_t mode) {
    Own().MapNo = map;
    SceneCtrl->MapNumber = map;
    SceneCtrl->SceneMode = mode;
  }
  // An NPC entry appended to the directory (cells), its index.
  int32_t Place(uint16_t number, uint16_t kind, int32_t x, int32_t y, uint8_t wander = 0, int32_t secondX = 0,
                int32_t secondY = 0, const std::string& name = "npc") {
    NpcEntry& p = Zil_Event->NpcDirectory.Writable(static_cast<size_t>(Zil_Event->NpcCount));
    p = NpcEntry{};
    p.ObjID = number;
    p.PicId = kind;
    p.ObjName = name;
    p.CellX = x;
    p.CellY = y;
    p.WanderMode = wander;
    p.PatrolX = secondX;
    p.PatrolY = secondY;
    return Zil_Event->NpcCount++;
  }
  // The event texts of text table 2.
  void Texts(const std::vector<std::pair<int32_t, std::string>>& texts) {
    Zil_Event->LoadTextTable(2, testkit::TextArchiveEntry(texts));
  }
  Tqo_NPCManager& Npcs() { return *NPCManager; }
  Tqo_NPC& At(int32_t slot) { return *NPCManager->NpcAt(slot); }
  // A shown NPC of the kind at a map point, added straight to the table.
  Tqo_NPC& Standing(uint16_t number, uint16_t kind, int32_t x, int32_t y) {
    Tqo_NPC& npc = At(Npcs().AddNpc(number, kind, ""));
    npc.X = npc.HomeX = npc.LegStartX = npc.TargetX = x;
    npc.Y = npc.HomeY = npc.LegStartY = npc.TargetY = y;
    npc.Visible = 1;
    return npc;
  }
  void Tick(int64_t ms) {
    Advance(ms);
    Npcs().UpdateAll();
  }
};

}  // namespace character_test

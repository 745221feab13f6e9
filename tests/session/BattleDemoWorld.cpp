#include "BattleDemoWorld.h"

#include <vector>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "ui/Tqo_MenuHandler.h"
#include "core/Lifetime.h"
#include "media/TsoundForm.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "testkit/BattleFighterList.h"
#include "testkit/ButtonLayouts.h"
#include "testkit/SceneMapWriter.h"
#include "testkit/WorldTableWriters.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_ManManager.h"

namespace session_test {

BattleDemoWorld::BattleDemoWorld() {
  testkit::WriteStartupTables(world.Data().Path());
  if (!testkit::WriteSampleMapNpcs(world.Data().Path())) SetUpError = "the sample NPC table was not written";
  // NPCs without a start cell in the battle area are taken out of the battle.
  std::string error;
  if (!testkit::WriteSampleSceneMap(world.Data().Path(), error)) SetUpError = error;
  // The command buttons stand where the demo's layout puts them.
  if (!testkit::WriteSampleButtonLayouts(world.Data().Path(), error)) SetUpError = error;
  LoadNpcTable(0);
  BuildNpcIdIndex();
  if (!VH) CreateGlobal(ProgramLifetime(), VH, "VH");
  if (!SoundForm) CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", std::vector<std::string>{});
  // The demo's map: the battle's scene, and the map the battle returns to.
  server.MapNumber = 1101;
  server.EnterX = 290;
  server.EnterY = 370;
  accounts.Accounts["player"] = {"secret1", "侠客"};
}

bool BattleDemoWorld::LogIn() {
  if (!SetUpError.empty()) return false;
  world.LoginAtLoopback(server.Start());
  return world.StepUntil(
      [] {
        return OwnMan() && SceneCtrl && SoundForm && ControlForm && ManOfId(testkit::DemoBattleFighters::kZhaoId) &&
               ManOfId(testkit::DemoBattleFighters::kLinId) && SceneCtrl->SceneMode != Tqo_SceneCtrl::kBattleMode &&
               SceneCtrl->SceneChanging == 0;
      },
      100);
}

bool BattleBarUp() {
  return VH_Fight && VH_Fight->commandUi.screenReady == 1 && VH_Fight->commandUi.uiState == 1;
}

void BattleScreenFrame() {
  TVH_Fight* f = VH_Fight;
  if (!f) return;
  if (VH) VH->UpdateBattleEffects();
  if (TMyImage* layer = BattlePanelLayer()) return layer->PanelsFrame();
  if (f->openMenuRequest && f->CanAct()) {
    f->commandUi.screenReady = 1;
    f->commandUi.uiState = 1;
    f->openMenuRequest = 0;
  }
}

void ClickScreen(int32_t x, int32_t y) {
  constexpr uint8_t kLeft = 0;
  MenuHandler->MouseMove(0, x, y);
  MenuHandler->MouseDown(kLeft, 0, x, y);
  MenuHandler->MouseUp(kLeft, 0, x, y);
}

void ClickBattleButton(uint8_t button) {
  constexpr int32_t kButtonHalf = 24;  // the buttons are discs of radius 24
  if (!VH_Fight || button >= TVH_Fight::kButtons) return;
  const TableStructure& b = VH_Fight->buttons[button];
  ClickScreen(b.x + kButtonHalf, b.y + kButtonHalf);
}

void BattleDemoWorld::Type(const std::string& text) { Session->SendNearChatWithItems({10002}, ChatLinkBlock(), text); }

}  // namespace session_test

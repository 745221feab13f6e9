#include "support/ScreenInput.h"
#include "NpcTalkWorld.h"

#include <gtest/gtest.h>

#include "battle/model/TVH.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/TCommandPanelState.h"
#include "testkit/WorldTableWriters.h"
#include "windows/chat/TDru_NpcTalk.h"
#include "world/npcs/NpcTable.h"
#include "world/social/Tqo_OrgManager.h"

namespace npc_talk_world {

using W = TDru_NpcTalk;

NpcTalkWorld::NpcTalkWorld() {
  data_.Write("Dat\\Npc3.Dat", testkit::NpcFileHeader() + testkit::NpcFileRecord(kGuard, "看守员", 3000) +
                                   testkit::NpcFileRecord(kHost, "主持人", kHostFigure) +
                                   testkit::NpcFileRecord(kGuest, "少侠", kGuestFigure));
  data_.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
  LoadNpcTable(0);
  BuildNpcIdIndex();
  if (!VH) CreateGlobal(StageLifetime(), VH, "VH");
  if (!CommandPanelState) CreateGlobal(StageLifetime(), CommandPanelState, "CommandPanelState");
  AddMan(command_test::kOwnId, 100, 100, "阿飞");
  TakeRequests();
}

TDru_NpcTalk& NpcTalkWorld::Open(int32_t kind, const std::string& text, uint8_t value) {
  EXPECT_NE(OpenNewNpcTalk(kind, text, value), nullptr) << kind;
  return *Dru_NpcTalk;
}

void NpcTalkWorld::Choose(int32_t row) {
  ASSERT_NE(Dru_NpcTalk, nullptr);
  testing_support::ClickAt(W::kLeft + W::kRowX + 10, W::kTop + W::kRowY + W::kRowStep * row + W::kRowHeight / 2);

}

bool NpcTalkWorld::ClosedAfterFrame() {
  Frame();
  return Dru_NpcTalk == nullptr;
}

void NpcTalkWorld::Headquarters(uint8_t hq) { OrgManager->SiteChoice = hq; }

}  // namespace npc_talk_world

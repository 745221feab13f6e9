// Messages that reach the command panel's and the chat's world: the
// firework message's text fireworks, the mentor and land messages of the
// pet keeper's services and the cross-server activity's chat mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatTestSupport.h"
#include "commands/PanelWorlds.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/MessageRoutines.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "handlers/WorldMessages.h"
#include "net/Tqo_Commute.h"
#include "scene/TParticleSystem.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/storage/StorageLists.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/events/TDru_LetCharFire.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"

namespace {

using command_test::kOther;

void MakeStageController() { CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl"); }

class CelebrationMessages : public command_test::Celebrations {};

TEST_F(CelebrationMessages, TextFireworksOfTheMessageTakeTheFreeSlotsUntilTenBurn) {
  const std::string text = "恭喜";
  for (int i = 0; i < 11; ++i) OnFireEffect(std::string(1, 3) + text);
  EXPECT_EQ(Burning(), 10);
  EXPECT_EQ(ParticleSystem->CharFireworks.Fires[9]->OriginX, 1000 - 250);
  EXPECT_EQ(ParticleSystem->CharFireworks.Fires[9]->Mode, 2);
  EXPECT_EQ(ParticleSystem->CharFireworks.Fires[9]->Colour, 5);
}

class PetKeeperMessages : public command_test::PetKeeper {
 protected:
  PetKeeperMessages() : PetKeeper(MakeStageController) {}
};

// The apprentice request (the mentor message 185, sub-code 16) keeps the
// asker and asks only about a player in the directory.
TEST_F(PetKeeperMessages, AnApprenticeRequestAsksAboutAKnownPlayerAndItsAnswerGoesBack) {
  OKCancelForm->Prompt.clear();
  OnCartAndMentor(std::string{'\x10', '\x5A', '\x1B', '\x00', '\x00'});  // 7002, not in the directory
  EXPECT_EQ(Session->ApprenticeRequester, 7002);
  EXPECT_TRUE(OKCancelForm->Prompt.empty());
  AddMan(kOther, 60, 60, "Ann");
  OnCartAndMentor(std::string{'\x10', '\x59', '\x1B', '\x00', '\x00'});
  EXPECT_EQ(Session->ApprenticeRequester, kOther);
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "Ann要拜你为师");
  OKCancelForm->Cancel();
  EXPECT_EQ(TakeRequests(), One("[99 10 59 1B 00 00 02]"));
  EXPECT_THROW(OnCartAndMentor(std::string{'\x10', '\x59', '\x1B'}), TProtocolError);
}

// The strong box is owned once the land message (188) says so, and the
// porter may then store into it.
TEST_F(PetKeeperMessages, TheStrongBoxMessageLetsThePorterStoreIntoIt) {
  if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
  PorterStorageChoice(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你没有保险箱"});
  OnLandAndHouse(std::string(1, '\x2C'));
  EXPECT_EQ(mek_HighLevelSkill->HasStrongBox, 1);
  PorterStorageChoice(2);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(mek_HighLevelSkill->PorterStorage, 2);
}

class ChatActivity : public chat_test::ChatWorld {
 protected:
  ChatActivity() { MakeStageController(); }
};

TEST_F(ChatActivity, TheCrossServerActivityPutsTheChatInWcgMode) {
  ASSERT_EQ(Commute->WcgMode, 0);
  HandleActivityMessage(std::string(1, '\x42'));
  EXPECT_EQ(Commute->WcgMode, 1);
  EXPECT_FALSE(Commute->UseAlternate) << "the connection stays the one the message came on";
  Commute->WcgMode = 0;
  Commute->UseAlternate = false;
}

}  // namespace

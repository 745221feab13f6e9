// The whisper-target dialog and the recent partners' pop-up: the partner
// list's order, the shortened names, a click filling the editor, OK and
// Enter, and the receivers in their order.
#include <string>

#include "ChatTestSupport.h"
#include "platform/Input.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/chat/Tqo_SelectTalkerForm.h"
#include "windows/chat/Tqo_TalkerPop.h"
#include "world/social/Tqo_PlayerManager.h"

using namespace chat_test;

namespace {

class Whisper : public ChatWorld {
 protected:
  Whisper()
      : pop(*CreateGlobalWindow(TalkerPop, "TalkerPop", false)),
        dialog(*CreateGlobalWindow(SelectTalkerForm, "SelectTalkerForm", false)) {}

  std::string LastNotice() { return Notes().Notices.empty() ? std::string() : Notes().Notices.back().Text; }

  Tqo_TalkerPop& pop;
  Tqo_SelectTalkerForm& dialog;
};

}  // namespace

TEST_F(Whisper, TheEleventhPartnerDropsTheOldestAndAListedOneChangesNothing) {
  for (int i = 1; i <= 10; ++i) pop.AddTalker(100 + i, "p" + std::to_string(i));
  ASSERT_EQ(pop.TalkerCount, 10);
  pop.AddTalker(105, "renamed");
  EXPECT_EQ(pop.TalkerCount, 10);
  EXPECT_EQ(pop.TalkerNames[4], "p5");
  EXPECT_EQ(pop.TalkerIds[4], 105);
  pop.AddTalker(111, "p11");
  EXPECT_EQ(pop.TalkerCount, 10);
  EXPECT_EQ(pop.TalkerIds[0], 102);
  EXPECT_EQ(pop.TalkerNames[0], "p2");
  EXPECT_EQ(pop.TalkerIds[9], 111);
  EXPECT_EQ(pop.TalkerNames[9], "p11");
}

TEST_F(Whisper, LongNamesAreShownCutToWholeCharacters) {
  struct Case {
    std::string name;
    std::string shown;
  } cases[] = {
      {"abcdefghijk", "abcdefghijk"},                        // 11 bytes: whole
      {"abcdefghijkl", "abcdefghijk"},                       // 11th byte ASCII
      {"abcdefghij\xD6\xD0", "abcdefghij"},                  // 11th byte a lead byte
      {"abcdefghi\xD6\xD0z", "abcdefghi\xD6\xD0"},           // a character ends at 11
      {"\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0", "\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Tqo_TalkerPop::ShortName(c.name), c.shown) << c.name;
}

TEST_F(Whisper, AClickOnAPartnerPutsTheFullNameIntoTheEditor) {
  pop.AddTalker(7, "first");
  pop.AddTalker(8, "a-rather-long-name");
  dialog.NameEditor->SetText("typed");
  MenuHandler->SetWindowVisible(&dialog, true);
  dialog.ShowRecent();
  Frame();
  ASSERT_TRUE(pop.Visible);
  MoveTo(341 + 20, 222 + 12 + 18 + 4);
  MenuHandler->MouseDown(platform::mbLeft, 0, 341 + 20, 222 + 12 + 18 + 4);
  EXPECT_EQ(dialog.NameEditor->Text, "a-rather-long-name");
}

TEST_F(Whisper, OkHandsTheNameToTheFirstReceiverThatApplies) {
  AddPlayer(42, "Zhang");
  // The own character is in the directory under its own name.
  if (Tqo_Player* own = PlayerManager->PlayerOfId(kOwnId)) SetPlayerName(*own, "Me");
  ASSERT_TRUE(ControlForm->Visible);
  // An empty name with the bar shown: the empty name is not in the game.
  dialog.NameEditor->Clear();
  dialog.Confirm();
  EXPECT_EQ(LastNotice(), " 不在游戏中");
  dialog.NameEditor->SetText("zhang");
  dialog.Confirm();
  EXPECT_EQ(ControlForm->WhisperTargetId, 42);

  // The shown ship panel comes first; it tells a missing name alone.
  CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
  Dru_CtrlBoat->PanelVisible = true;
  ControlForm->WhisperTargetId = 0;
  dialog.Confirm();
  EXPECT_EQ(Dru_CtrlBoat->TalkTarget, 42);
  EXPECT_EQ(ControlForm->WhisperTargetId, 0);
  dialog.NameEditor->SetText("nobody");
  dialog.Confirm();
  EXPECT_EQ(LastNotice(), " 不在游戏中");
  EXPECT_EQ(Dru_CtrlBoat->TalkTarget, 42);
}

TEST_F(Whisper, EnterInTheEditorActsAsOkAndTheDialogCloses) {
  AddPlayer(42, "Zhang");
  MenuHandler->SetWindowVisible(&dialog, true);
  dialog.FocusName();
  EXPECT_EQ(dialog.NameRequests, 1);
  EXPECT_EQ(MenuHandler->FocusWidget, dialog.NameEditor);
  MenuHandler->KeyPress("Z");
  MenuHandler->KeyPress("h");
  MenuHandler->KeyPress("a");
  MenuHandler->KeyPress("n");
  MenuHandler->KeyPress("g");
  uint16_t enter = platform::VK_RETURN;
  MenuHandler->KeyDown(enter, 0);
  EXPECT_EQ(ControlForm->WhisperTargetId, 42);
  Wait(300);
  Frame();
  EXPECT_FALSE(dialog.Visible);
  // The next opening starts with an empty editor.
  dialog.FocusName();
  EXPECT_EQ(dialog.NameEditor->Text, "");
}

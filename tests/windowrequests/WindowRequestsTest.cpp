// The bytes of the requests a window's routine sends with the window's own
// values, and what each does to the window: the training window's request
// [63] with its practice item, the study window's lessons from an NPC
// teacher [5E] and from the master [99 12], the attribute window's seven
// values [8D] and the bottom bar's lotto issue [A2 1D]. Each window is made in its case's set-up, over the
// request builders' world.
#include "core/Lifetime.h"
#include "support/RequestTestSupport.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/character/LBWTransmigration.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/controlbar/Tqo_ControlForm.h"

namespace request_test {
namespace {

using S = Tqo_MsgSender;

void OpenStudyWindow(SenderWorld&) { CreateGlobal(StageLifetime(), Dru_StudyWugon, "Dru_StudyWugon"); }
void CloseStudyWindow(SenderWorld&) { FreeGlobal(&Dru_StudyWugon); }

// The attribute window open with the values 10, 20, ... 70.
void OpenAttributeWindow(SenderWorld&) {
  LBWTransmigration& window = *CreateGlobal(StageLifetime(), Transmigration, "Transmigration");
  for (int i = 0; i < 7; ++i) window.Values[i] = 10 * (i + 1);
}
void CloseAttributeWindow(SenderWorld&) { FreeGlobal(&Transmigration); }

void OpenControlBar(SenderWorld&) { CreateGlobal(StageLifetime(), ControlForm, "ControlForm"); }

TEST(RequestBytes, TheTrainingWindowsRequest) {
  RunRequestCases({
      {"[63] opened otherwise: no practice item, the window stays",
       [](S&) { Dru_DrillWugon->SendTraining(120, 5); }, "[63] + uint16 120 + uint8 5 + seq + chk + uint16 0",
       [](SenderWorld&) { CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", false); },
       [](SenderWorld&) {
         ASSERT_NE(Dru_DrillWugon, nullptr);
         EXPECT_TRUE(MenuHandler->HasWindow(Dru_DrillWugon));
         EXPECT_EQ(Dru_DrillWugon->Idle, 0);
         FreeGlobal(&Dru_DrillWugon);
       }},
      {"[63] the practice item sent, then the window leaves",
       [](S&) { Dru_DrillWugon->SendTraining(120, 11); }, "[63] + uint16 120 + uint8 11 + seq + chk + uint16 7",
       [](SenderWorld&) { CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", false)->PracticeItem = 7; },
       [](SenderWorld&) {
         EXPECT_EQ(Dru_DrillWugon, nullptr);
         RunDeferredFrees();
       }},
  });
}

TEST(RequestBytes, TheStudyWindowsLearning) {
  // The codes go out as given: the window has exchanged 8014 and 8015.
  RunRequestCases({
      {"[5E] learn from an NPC teacher", [](S&) { RequestLearnFromNpc(3, 8014, 1); },
       "[5E] + uint16 3 + uint16 8014 + uint16 1 + seq + chk", OpenStudyWindow, CloseStudyWindow},
      {"[5E] the other basic code unchanged too", [](S&) { RequestLearnFromNpc(3, 8015, 2); },
       "[5E] + uint16 3 + uint16 8015 + uint16 2 + seq + chk", OpenStudyWindow, CloseStudyWindow},
      {"[5E] study window closed: nothing", [](S&) { RequestLearnFromNpc(3, 100, 1); }, ""},
      {"[99 12] learn from the master", [](S&) { RequestLearnFromMaster(88, 1201, 1); },
       "[99 12] + uint32 88 + uint16 1201 + uint16 1 + seq + chk", OpenStudyWindow, CloseStudyWindow},
      {"[99 12] study window closed: nothing", [](S&) { RequestLearnFromMaster(88, 1201, 1); }, ""},
  });
}

TEST(RequestBytes, TheAttributeWindowsReincarnation) {
  RunRequestCases({
      {"[8D] kind 1: the seven values alone", [](S&) { RequestReincarnation(1); }, "[8D 0A 14 1E 28 32 3C 46]",
       OpenAttributeWindow, CloseAttributeWindow},
      {"[8D] kind 6 ends with 05", [](S&) { RequestReincarnation(6); }, "[8D 0A 14 1E 28 32 3C 46 05]",
       OpenAttributeWindow, CloseAttributeWindow},
      {"[8D] kind 13 ends with 0D", [](S&) { RequestReincarnation(13); }, "[8D 0A 14 1E 28 32 3C 46 0D]",
       OpenAttributeWindow, CloseAttributeWindow},
      {"[8D] value beyond a byte: nothing", [](S&) { RequestReincarnation(1); }, "",
       [](SenderWorld& w) {
         OpenAttributeWindow(w);
         Transmigration->Values[3] = 256;
       },
       CloseAttributeWindow},
      {"[8D] no attribute window: nothing", [](S&) { RequestReincarnation(2); }, ""},
  });
}

TEST(RequestBytes, TheBottomBarsLottoIssue) {
  RunRequestCases({
      {"[A2 1D] issue stored in the control bar", [](S&) { RequestLottoIssue(78); }, "[A2 1D] + uint16 78",
       OpenControlBar, [](SenderWorld&) { EXPECT_EQ(ControlForm->LottoIssue, 78); }},
      {"[A2 1D] issue beyond 16 bits: nothing stored", [](S&) { RequestLottoIssue(65536); }, "", OpenControlBar,
       [](SenderWorld&) { EXPECT_EQ(ControlForm->LottoIssue, 0); }},
  });
}

}  // namespace
}  // namespace request_test

// The bytes of the requests a window's routine sends with the window's own
// values, and what each does to the window: the drill window's practice
// value [63], the study window's skill exchange [5E] and teacher lesson
// [99 12], the attribute window's seven values [8D] and the bottom bar's
// lotto issue [A2 1D]. Each window is made in its case's set-up, over the
// request builders' world.
#include "core/Lifetime.h"
#include "support/RequestTestSupport.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/LBWTransmigration.h"
#include "windows/TDru_DrillWugon.h"
#include "windows/TDru_StudyWugon.h"
#include "windows/Tqo_ControlForm.h"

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

TEST(RequestBytes, TheDrillWindowsSelfPractice) {
  RunRequestCases({
      {"[63] self practice without a practice value", [](S&) { RequestSelfPractice(120, 5); },
       "[63] + uint16 120 + uint8 5 + seq + chk + uint16 0"},
      {"[63] practice value sent, then the window closes", [](S&) { RequestSelfPractice(120, 5); },
       "[63] + uint16 120 + uint8 5 + seq + chk + uint16 7",
       [](SenderWorld&) { CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", false)->PracticeValue = 7; },
       [](SenderWorld&) {
         EXPECT_FALSE(MenuHandler->HasWindow(Dru_DrillWugon));
         FreeGlobal(&Dru_DrillWugon);
       }},
  });
}

TEST(RequestBytes, TheStudyWindowsLearning) {
  RunRequestCases({
      {"[5E] study, skills 8014 and 8015 exchanged", [](S&) { RequestStudySkill(3, 8014, 1); },
       "[5E] + uint16 3 + uint16 8015 + uint16 1 + seq + chk", OpenStudyWindow, CloseStudyWindow},
      {"[5E] other skill unchanged", [](S&) { RequestStudySkill(3, 8015, 2); },
       "[5E] + uint16 3 + uint16 8014 + uint16 2 + seq + chk", OpenStudyWindow, CloseStudyWindow},
      {"[5E] study window closed: nothing", [](S&) { RequestStudySkill(3, 100, 1); }, ""},
      {"[99 12] learn from the teacher", [](S&) { RequestLearnFromTeacher(88, 1201, 1); },
       "[99 12] + uint32 88 + uint16 1201 + uint16 1 + seq + chk",
       [](SenderWorld&) { CreateGlobal(StageLifetime(), Dru_StudyWugon, "Dru_StudyWugon"); },
       [](SenderWorld&) { FreeGlobal(&Dru_StudyWugon); }},
      {"[99 12] learn window closed: nothing", [](S&) { RequestLearnFromTeacher(88, 1201, 1); }, ""},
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

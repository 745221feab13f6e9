// The list dialog's sect and harbour lists: pardons, expulsion votes,
// trainees, punishments, the online marker and the ship purchase.
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "sea/windows/TDru_MainSelForm.h"
#include "support/TextInputSteps.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"

using namespace command_test;

namespace {

class OrgLists : public CommandWorld {
 protected:
  // The list dialog shown with the lines (and their ids), kept open on a click.
  TDru_Form& Show(const std::vector<std::string>& lines, const std::vector<int32_t>& ids) {
    TDru_Form& d = *Dru_Form;
    d.SetBounds(100, 100, 400, 300);
    for (const std::string& line : lines) d.AddLine(line);
    d.Tags1 = ids;
    d.CloseOnClick = false;
    d.ShowList(2);
    return d;
  }
};

TEST_F(OrgLists, PardoningTheLastLineLeavesAnEmptyOpenList) {
  TDru_Form& d = Show({"Ann                 禁言                10  分"}, {777});
  d.AskPardon(1);
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要特赦Ann");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A1 0F] + uint32 777")});
  EXPECT_TRUE(d.Lines.empty());
  EXPECT_TRUE(d.Tags1.empty());
  EXPECT_TRUE(d.Shown);
  EXPECT_EQ(MenuHandler->ModalWindow, &d);
}

TEST_F(OrgLists, ASecondVoteOnTheSameMemberIsRefused) {
  std::string line = "Bob" + std::string(17, ' ') + std::string(7, ' ') + "2            " + "     3" + "/10";
  TDru_Form& d = Show({line, "Cid"}, {778, 779});
  d.LineData = {"1", "1"};
  d.AskExpelVote(1);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要投同意开除Bob");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A1 23] + uint32 778")});
  EXPECT_EQ(d.Lines[0].substr(40, 6), "     4");
  EXPECT_EQ(d.Lines[0].substr(46), "/10");
  EXPECT_EQ(d.LineData[0], "0");
  d.AskExpelVote(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此人已投过或无权投票"});
  // A line shorter than the vote field is padded before the count goes in.
  d.AskExpelVote(2);
  OKCancelForm->Confirm();
  ASSERT_EQ(d.Lines[1].size(), 46u);
  EXPECT_EQ(d.Lines[1].substr(0, 3), "Cid");
  EXPECT_EQ(d.Lines[1].substr(40), "     1");
  EXPECT_EQ(MenuHandler->ModalWindow, &d);
}

TEST_F(OrgLists, TraineesPunishmentsAndTheOnlineMarker) {
  TDru_Form& d = Show({"Ann", "Bob"}, {777, 778});
  d.AskExpelApprentice(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要开除Bob");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[99] + text \"*\" + uint32 778")});
  EXPECT_EQ(d.Lines, std::vector<std::string>{"Ann"});
  d.AskExpelApprentice(1);
  OKCancelForm->Cancel();
  EXPECT_EQ(d.Lines.size(), 1u);
  EXPECT_TRUE(TakeRequests().empty());

  d.AddLine("Cid");  // the hovered row 2 is a row of the list
  d.Tags1 = {2};
  d.LineHeight = 18;
  d.DrawOnlineMark(0);
  EXPECT_FALSE(d.OnlineMarker.Shown);
  d.DrawOnlineMark(1);
  EXPECT_TRUE(d.OnlineMarker.Shown);
  EXPECT_EQ(d.OnlineMarker.X, d.Left - 23);
  EXPECT_EQ(d.OnlineMarker.Y, d.Top + d.TextTop + 18);
  // Painted: hovering the line of an online member draws the word left of
  // the window; the same line of a member not online leaves that strip dark.
  d.OnLineHover = [&d](int32_t index) { d.DrawOnlineMark(index); };
  const TLineBox box = d.LineBoxOf(0);
  MoveTo(box.Left + 2, box.Top + 2);
  for (bool online : {false, true}) {
    SCOPED_TRACE(online);
    d.Tags1 = online ? std::vector<int32_t>{1} : std::vector<int32_t>{};
    Frame();
    const int lit = LitPixels(d.Left - 23, box.Top, 22, 18);
    if (online) EXPECT_GT(lit, 0);
    else EXPECT_EQ(lit, 0);
  }

  d.ConfirmPunishList();
  EXPECT_FALSE(d.Shown);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A1 05]")});
}

TEST_F(OrgLists, AShipSoldMeanwhileReturnsToTheHarbourMenu) {
  CreateGlobalWindow(Dru_MainSelForm, "Dru_MainSelForm", true, 3, 1);
  Dru_MainSelForm->RowTexts = {"飞云号          100", "踏浪号          200"};
  Dru_MainSelForm->RowTags = {1, 1};
  Dru_MainSelForm->HarbourType = 1;
  Dru_MainSelForm->ChosenRow = 1;
  Dru_MainSelForm->ChosenShipName = "踏浪号";
  TDru_Form& d = Show({"炮  100"}, {});
  d.ConfirmShipBuy();
  EXPECT_EQ(TextInputForm->Prompt, "请为你买下的船取名");
  testing_support::AnswerTextInput(*TextInputForm, true, "我的船");
  EXPECT_EQ(Dru_MainSelForm->LastCall(), "ShipNameAnswer 1 我的船");

  Show({"炮  100"}, {});
  Dru_MainSelForm->RowTexts[1] = "飞云号          100";  // the row changed
  d.ConfirmShipBuy();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"船已售出"});
  EXPECT_FALSE(d.Shown);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_MainSelForm);

  Show({"芥    差", "买    船"}, {});
  d.OnShipTradeChoice(1);
  d.OnShipTradeChoice(2);
  EXPECT_EQ(d.Tags1, std::vector<int32_t>{156});
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[9C 1B]"), Request("[9C 42]")}));
}

}  // namespace

// The sect status window: the status answer read into the record, the
// holder names and the members (a short answer as far as it goes), the
// duty and member lines, the holder checks of the duty assignment, Save
// with its request and the sect table, revert, the whisper-target clicks
// and the status view's list with its two header rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SectWindowWorld.h"
#include "core/GameCalendar.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "testkit/LittleEndian.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/sects/TDru_MyFactionMember.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/social/Tqo_FactionManager.h"

namespace sect_windows_test {
namespace {

using testkit::Byte;
using testkit::Le32;
using M = TDru_MyFactionMember;

std::string DutyLine(const std::string& duty, const std::string& holder) {
  return PadRight(duty, 12) + PadRight(holder, 16);
}

class SectStatus : public SectWindowWorld {
 protected:
  M& Open(int32_t mode, const std::string& payload) {
    CreateGlobalWindow(Dru_MyFactionMember, "Dru_MyFactionMember", false, mode);
    Dru_MyFactionMember->Fill(payload);
    MoveTo(5, 5);
    Frame();
    return *Dru_MyFactionMember;
  }
  // The usual answer: 张三 holds duty 1's first place and duty 2's first,
  // 王五 duty 3's second; 张三 and 王五 are formal, 李四 a probationer.
  M& OpenAssignment() {
    Tqo_Faction& sect = *FactionManager->FactionOfId(kSect);
    sect.Officers = {kZhang, 0, kZhang, 0, 0, kWang, 0, 0};
    return Open(M::kAssign, StatusPayload({"张三", "", "张三", "", "", "王五"},
                                          {{"张三", "师兄", 1}, {"李四", "", 0}, {"王五", "师弟", 1}}));
  }
  // The click on list row k (0-based among the shown rows) of a list.
  void ClickRow(int32_t x, int32_t top, int32_t k) { ClickAt(M::kLeft + x + 4, M::kTop + top + 20 * k + 6); }
  // Place p chosen and answered with `name`.
  void Assign(int32_t p, const std::string& name) {
    Dru_MyFactionMember->Selected = p;
    Dru_MyFactionMember->OnHolderName(true, name);
  }
};

TEST_F(SectStatus, TheAnswerFillsTheRecordTheLinesAndTheHolders) {
  const uint32_t payday = 34560 * 2 + 2880 + 96 * 4 + 9;
  M& w = Open(M::kAssign, StatusPayload({"张三", "", "", "王五"}, {{"张三", "师兄", 1}, {"李四", "新人", 0}},
                                        {-30, 20}, payday));
  EXPECT_EQ(w.Status.SectName, "逍遥门");
  EXPECT_EQ(w.Status.LeaderName, "Me");
  EXPECT_EQ(w.Status.Money, 123456u);
  EXPECT_EQ(w.Status.FreePoints, 7);
  EXPECT_EQ(w.Status.SkillCount, 42u);
  EXPECT_EQ(w.Status.DismissalVotes, 2);
  EXPECT_EQ(w.Status.MergeVotes, 1);
  EXPECT_EQ(w.Status.Features[0], -30);
  ASSERT_EQ(w.DutyLines.size(), 8u);
  EXPECT_EQ(w.DutyLines[0], DutyLine("位阶封号", "张三"));
  EXPECT_EQ(w.DutyLines[1], DutyLine("", ""));
  EXPECT_EQ(w.DutyLines[3], DutyLine("", "王五"));
  EXPECT_EQ(w.DutyLines[6], DutyLine("物品管理", ""));
  EXPECT_EQ(w.MemberLines, (std::vector<std::string>{PadRight("张三", 16) + "师兄",
                                                     PadRight("李四", 16) + "新人(见习生)"}));
  EXPECT_EQ(w.MemberBar->Count, 2);
  EXPECT_EQ(w.DutyBar->Count, 8);
  const std::string date = FormatGameDateText(payday);
  EXPECT_EQ(w.PaymentDayText, date.substr(date.find("年") + 2));
  EXPECT_EQ(w.SignTexts[0], "");
  EXPECT_EQ(w.SignTexts[1], "+");
  EXPECT_EQ(w.SignTexts[0] + std::to_string(w.Status.Features[0]), "-30");
  EXPECT_EQ(w.SignTexts[1] + std::to_string(w.Status.Features[1]), "+20");
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_MyFactionMember);
  w.CloseWindow();
  Frame();
  EXPECT_EQ(Dru_MyFactionMember, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(SectStatus, AShortAnswerIsReadAsFarAsItGoes) {
  const std::string full = StatusPayload({"张三"}, {{"张三", "a", 1}, {"王五", "b", 1}});
  struct Case {
    size_t bytes;
    size_t members;
  } cases[] = {{0, 0}, {50, 0}, {104, 0}, {241, 0}, {242, 0}, {242 + 26, 0}, {242 + 27, 1}, {full.size() - 1, 1},
               {full.size(), 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    M& w = Open(M::kAssign, full.substr(0, c.bytes));
    EXPECT_EQ(w.Members.size(), c.members);
    EXPECT_EQ(w.MemberLines.size(), c.members);
    EXPECT_EQ(w.Status.SectName, c.bytes >= 49 ? "逍遥门" : c.bytes > 41 ? std::string("逍遥门").substr(0, c.bytes - 41) : "");
    EXPECT_EQ(w.HolderNames[0], c.bytes >= 121 ? "张三" : "");
    w.CloseWindow();
    Frame();
  }
  // A member count beyond the records present lists only those present;
  // overlong names are cut to their fields.
  std::string bad = StatusPayload({}, {{"张三", "a", 1}});
  bad[240] = static_cast<char>(200);
  bad[242] = static_cast<char>(40);
  M& w = Open(M::kAssign, bad);
  ASSERT_EQ(w.Members.size(), 1u);
  EXPECT_EQ(w.Members[0].Name.size(), 16u);
  w.CloseWindow();
}

TEST_F(SectStatus, TheHolderChecksComeInTheirOrder) {
  struct Case {
    int32_t place;
    std::string name;
    const char* notice;
  } cases[] = {
      {1, "无名", "此人不在线上"},
      {3, "张三", "同一指令不能同一个人"},      // duty 2's first place is 张三's
      {7, "李四", "不能设定见习生"},
      {7, "王五", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    M& w = OpenAssignment();
    const std::string before = w.DutyLines[static_cast<size_t>(c.place)];
    Assign(c.place, c.name);
    if (c.notice) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice});
      EXPECT_EQ(w.DutyLines[static_cast<size_t>(c.place)], before);
      EXPECT_EQ(w.HolderIds[static_cast<size_t>(c.place)], 0);
    } else {
      EXPECT_TRUE(TakeNotices().empty());
      EXPECT_EQ(w.DutyLines[static_cast<size_t>(c.place)], DutyLine("", c.name));
      EXPECT_EQ(w.HolderIds[static_cast<size_t>(c.place)], kWang);
    }
    w.CloseWindow();
    Frame();
  }
}

TEST_F(SectStatus, APlayerHoldsAtMostThreePlaces) {
  M& w = OpenAssignment();
  Assign(4, "张三");  // 张三 holds places 0, 2 and now 4
  EXPECT_TRUE(TakeNotices().empty());
  Assign(6, "张三");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"一人最多只能有三项指令"});
  EXPECT_EQ(w.HolderIds[6], 0);
  // Giving one of his own places to him again is no fourth place.
  Assign(4, "张三");
  EXPECT_TRUE(TakeNotices().empty());
  w.CloseWindow();
}

TEST_F(SectStatus, AnEmptyAnswerClearsThePlaceAndSaveSendsTheEightIds) {
  M& w = OpenAssignment();
  Assign(2, "  ");
  EXPECT_EQ(w.DutyLines[2], DutyLine("门派发信", ""));
  EXPECT_EQ(w.HolderIds[2], 0);
  Assign(7, "王五");
  Press(w.SaveButton);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A1 07] + int32 6001 + int32 0 + int32 0 + int32 0 + "
                                                             "int32 0 + int32 6003 + int32 0 + int32 6003")});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"权责分配设定完成"});
  EXPECT_EQ(FactionManager->FactionOfId(kSect)->Officers, (std::array<int32_t, 8>{kZhang, 0, 0, 0, 0, kWang, 0, kWang}));
  EXPECT_EQ(Dru_MyFactionMember, nullptr);
}

TEST_F(SectStatus, RevertReadsTheIdsAndShowsTheNamesTheWindowCameWith) {
  M& w = OpenAssignment();
  Assign(0, "");
  Assign(7, "王五");
  Push(w.RevertButton);
  EXPECT_EQ(w.HolderIds, (std::array<int32_t, 8>{kZhang, 0, kZhang, 0, 0, kWang, 0, 0}));
  EXPECT_EQ(w.DutyLines[0], DutyLine("位阶封号", "张三"));
  EXPECT_EQ(w.DutyLines[7], DutyLine("", ""));
  w.CloseWindow();
}

TEST_F(SectStatus, APlaceClickAsksForItsHolderWithTheFormalMembersOffered) {
  M& w = OpenAssignment();
  ClickRow(171, 190, 2);  // duty 2's first place
  EXPECT_EQ(w.Selected, 2);
  ASSERT_NE(Dru_TextInputForm, nullptr);
  EXPECT_EQ(Dru_TextInputForm->Prompt, "请输入指令「门派发信」的负责人员(清除此栏位请输入空白)");
  EXPECT_EQ(Dru_TextInputForm->Suggestions, (std::vector<std::string>{"张三", "王五"}));
  EXPECT_EQ(Dru_TextInputForm->Editor->Text, "张三");
  // The dialog answers names as they travel (BIG5 in the simplified
  // setting); the directory here holds GB names, so the answer is given as
  // the directory spells it.
  const TTextAnswer answer = Dru_TextInputForm->Callback;
  Dru_TextInputForm->Close();
  answer(true, "王五");
  Frame();
  EXPECT_EQ(w.HolderIds[2], kWang);
  EXPECT_EQ(w.DutyLines[2], DutyLine("门派发信", "王五"));
  // An empty place asks with an empty editor; Cancel changes nothing.
  ClickRow(171, 190, 1);
  ASSERT_NE(Dru_TextInputForm, nullptr);
  EXPECT_EQ(Dru_TextInputForm->Editor->Text, "");
  Dru_TextInputForm->Cancel();
  Frame();
  EXPECT_EQ(w.HolderIds[1], 0);
  w.CloseWindow();
}

TEST_F(SectStatus, AMemberClickPicksTheWhisperTarget) {
  M& w = OpenAssignment();
  ClickRow(390, 190, 1);  // 李四
  EXPECT_EQ(Dru_MyFactionMember, nullptr);
  EXPECT_EQ(ControlForm->WhisperTargetId, kLi);
  (void)w;
  M& again = Open(M::kAssign, StatusPayload({}, {{"无名", "", 1}}));
  ClickRow(390, 190, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此人不在线上"});
  EXPECT_EQ(Dru_MyFactionMember, &again);
  again.CloseWindow();
}

TEST_F(SectStatus, TheStatusViewListsTheDutiesAndMembersUnderTheirHeaders) {
  SetLeader(kZhang);
  M& w = Open(M::kStatus, StatusPayload({"张三"}, {{"王五", "师弟", 1}}));
  EXPECT_EQ(w.DutyBar, nullptr);
  ASSERT_EQ(w.MemberLines.size(), 11u);
  EXPECT_EQ(w.MemberLines[0], "    指令    负责人员");
  EXPECT_EQ(w.MemberLines[1], DutyLine("位阶封号", "张三"));
  EXPECT_EQ(w.MemberLines[9], std::string(10, ' ') + "门派人员清单");
  EXPECT_EQ(w.MemberLines[10], PadRight("王五", 16) + "师弟");
  const std::string date = FormatGameDateText(0);
  EXPECT_EQ(w.PaymentDayText, date);
  // The two header rows take no click.
  for (int32_t k : {0, 9}) {
    ClickRow(390, 87, k);
    EXPECT_TRUE(TakeNotices().empty()) << k;
    EXPECT_EQ(Dru_MyFactionMember, &w);
  }
  ClickRow(390, 87, 2);  // an empty duty place
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此人不在线上"});
  ClickRow(390, 87, 1);  // 张三 holds duty 1
  EXPECT_EQ(Dru_MyFactionMember, nullptr);
  EXPECT_EQ(ControlForm->WhisperTargetId, kZhang);
}

TEST_F(SectStatus, WithoutMembersOnlyTheHeadersAndDutiesShow) {
  M& status = Open(M::kStatus, StatusPayload({}, {}));
  EXPECT_EQ(status.MemberLines.size(), 10u);
  EXPECT_EQ(status.MemberBar->MaxPosition(), 0);
  status.CloseWindow();
  Frame();
  M& assign = Open(M::kAssign, StatusPayload({}, {}));
  EXPECT_TRUE(assign.MemberLines.empty());
  EXPECT_EQ(assign.MemberBar->Count, 0);
  EXPECT_EQ(assign.MemberBar->MaxPosition(), 0);
  ClickRow(390, 190, 0);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Dru_MyFactionMember, &assign);
  assign.CloseWindow();
}

}  // namespace
}  // namespace sect_windows_test

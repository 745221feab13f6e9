// The martial-arts record: the recorded arts the own character holds are
// listed with their recorded levels, the others are reported back in one
// [98 B5]; an empty record is only a notice; a record that arrives while
// the window is open is ignored; rows are picked by a click and the close
// box frees the window and its modal state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "testkit/LittleEndian.h"
#include "testkit/SkillTables.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/arts/TDru_RecordWugon.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace record_wugon_test {

using Lines = std::vector<std::string>;
using testkit::Le16;

constexpr uint16_t kSword = 1201, kBlade = 1001, kInner = 1501, kLostArt = 1022;

std::string Record(std::initializer_list<std::pair<uint16_t, uint16_t>> arts) {
  std::string out;
  for (const auto& [id, level] : arts) out += Le16(id) + Le16(level);
  return out;
}

class RecordWugon : public command_test::CommandWorld {
 protected:
  RecordWugon() {
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->LoadNameTable(testkit::EncodeSkillNames(
        {{kSword, "华山剑法"}, {kBlade, "五虎断门刀"}, {kInner, "纯阳内功"}, {kLostArt, "九阴真经"}}));
    Role->Arts = {};
    Role->Arts[0].SkillId = kSword;
    Role->Arts[3].SkillId = kBlade;
    Role->Arts[7].SkillId = kInner;
    TakeRequests();
    TakeNotices();
  }
  ~RecordWugon() override { FreeGlobal(&Dru_RecordWugon); }
  TDru_RecordWugon& Window() { return *Dru_RecordWugon; }
};

TEST_F(RecordWugon, ListsTheHeldArtsInRecordOrderAndReportsNothingWhenAllAreHeld) {
  OpenMartialRecord(Record({{kInner, 80}, {kSword, 45}, {kBlade, 300}}));
  ASSERT_NE(Dru_RecordWugon, nullptr);
  EXPECT_EQ(Window().Names, (Lines{"纯阳内功", "华山剑法", "五虎断门刀"}));
  EXPECT_EQ(Window().Levels, (std::vector<uint16_t>{80, 45, 300}));
  EXPECT_EQ(Window().RowCount, 3);
  EXPECT_EQ(Window().VisibleRows(), 3);
  EXPECT_TRUE(Window().Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_RecordWugon);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(RecordWugon, ReportsEveryLostArtInOneMessageAndListsOnlyTheHeldOnes) {
  OpenMartialRecord(Record({{kLostArt, 120}, {kSword, 45}, {2709, 9}}));
  ASSERT_NE(Dru_RecordWugon, nullptr);
  EXPECT_EQ(Window().Names, Lines{"华山剑法"});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 B5] + uint16 1022 + uint16 2709")});
}

TEST_F(RecordWugon, ARecordOfLostArtsOnlyOpensAnEmptyWindow) {
  OpenMartialRecord(Record({{kLostArt, 120}}));
  ASSERT_NE(Dru_RecordWugon, nullptr);
  EXPECT_EQ(Window().RowCount, 0);
  EXPECT_EQ(Window().VisibleRows(), 0);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 B5] + uint16 1022")});
  Frame();  // nothing to draw but the frame
}

TEST_F(RecordWugon, AnEmptyRecordIsANoticeAndOpensNothing) {
  OpenMartialRecord(std::string());
  EXPECT_EQ(Dru_RecordWugon, nullptr);
  EXPECT_EQ(TakeNotices(), Lines{"目前没有任何武功记录"});
}

TEST_F(RecordWugon, ARecordWhileTheWindowIsOpenIsIgnored) {
  OpenMartialRecord(Record({{kSword, 45}}));
  TDru_RecordWugon* first = Dru_RecordWugon;
  OpenMartialRecord(Record({{kBlade, 10}, {kLostArt, 1}}));
  OpenMartialRecord(std::string());
  EXPECT_EQ(Dru_RecordWugon, first);
  EXPECT_EQ(Window().Names, Lines{"华山剑法"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(RecordWugon, APartRecordAtTheEndIsDropped) {
  OpenMartialRecord(Record({{kSword, 45}}) + Le16(kBlade) + "\x05");
  ASSERT_NE(Dru_RecordWugon, nullptr);
  EXPECT_EQ(Window().Names, Lines{"华山剑法"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(RecordWugon, AClickPicksTheRowUnderItWithTheTopRowAdded) {
  Role->Arts = {};
  std::string record;
  for (uint16_t i = 0; i < 14; ++i) {
    Role->Arts[i].SkillId = static_cast<uint16_t>(3000 + i);
    record += Record({{static_cast<uint16_t>(3000 + i), i}});
  }
  OpenMartialRecord(record);
  TDru_RecordWugon& w = Window();
  EXPECT_EQ(w.VisibleRows(), 10);
  w.ScrollDown();
  w.ScrollDown();
  EXPECT_EQ(w.TopRow, 2);
  // The thumb travels from 58 to 260: two rows of four hidden.
  EXPECT_EQ(w.Thumb->Top, 58 + (260 - 58) * 2 / 4);
  const int32_t rowY = w.Top + TDru_RecordWugon::kRowTop + TDru_RecordWugon::kRowPitch * 3 + 5;
  testing_support::ClickAt(w.Left + 100, rowY);
  EXPECT_EQ(w.SelectedRow, 5);
  // Outside the rows' columns nothing changes.
  testing_support::ClickAt(w.Left + 230, rowY);

  EXPECT_EQ(w.SelectedRow, 5);
  for (int i = 0; i < 5; ++i) w.ScrollDown();
  EXPECT_EQ(w.TopRow, 4);
  EXPECT_EQ(w.VisibleRows(), 10);
  Frame();
}

TEST_F(RecordWugon, TheCloseBoxReleasesTheModalStateAndFreesTheWindow) {
  OpenMartialRecord(Record({{kSword, 45}}));
  Window().CloseWindow();
  EXPECT_EQ(Dru_RecordWugon, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();  // the deferred free runs
  // A new record opens a new window.
  OpenMartialRecord(Record({{kBlade, 10}}));
  ASSERT_NE(Dru_RecordWugon, nullptr);
  EXPECT_EQ(Window().Names, Lines{"五虎断门刀"});
}

}  // namespace record_wugon_test

// The shared list window's kinds filled from server messages: their rows,
// looks and handlers, and what a cut-short or lying payload leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "sea/windows/TDru_MainSelForm.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/items/ItemTable.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "support/ScreenInput.h"

namespace {

using command_test::CommandWorld;
using command_test::kOwnId;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
using Lines = std::vector<std::string>;

constexpr uint16_t kHerb = 30001;
constexpr uint16_t kRoot = 30002;
constexpr int32_t kGameMaster = 341;  // a game master's character
constexpr uint16_t kSect = 120;

// "關監獄" and "(※)" as BIG5 bytes.
const std::string kJailed = "\xC3\xF6\xBA\xCA\xBA\xBB";
const std::string kProbationerMark = "(\xA1\xB0)";

std::string Padded(const std::string& text, size_t width) {
  return text + std::string(text.size() < width ? width - text.size() : 0, ' ');
}
std::string RightAligned(const std::string& text, size_t width) {
  return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
}
// A length byte and the text.
std::string Counted(const std::string& text) { return Byte(static_cast<uint8_t>(text.size())) + text; }
// A fixed short-string field: the length byte, the text and zero bytes up
// to `capacity`.
std::string Field(const std::string& text, size_t capacity) {
  return Counted(text) + std::string(capacity - text.size(), '\0');
}
std::string Date(double value) {
  std::string bytes(8, '\0');
  std::memcpy(bytes.data(), &value, 8);
  return bytes;
}

// Records of the sect lists.
std::string RollRecord(const std::string& name, const std::string& title, uint8_t member) {
  return Field(name, 16) + Field(title, 8) + Byte(member);
}
std::string GoodsRecord(uint16_t item, uint16_t value, uint8_t flags, uint16_t quantity) {
  return Le16(item) + Le16(value) + Byte(flags) + Le16(quantity);
}
std::string PardonRecord(int32_t id, const std::string& name, uint8_t punishment, uint8_t minutes) {
  return Le32(static_cast<uint32_t>(id)) + Field(name, 16) + Byte(punishment) + Byte(minutes);
}
std::string WarningRecord(int32_t id, const std::string& name, uint8_t letters, uint16_t votes, uint8_t mayVote) {
  return Le32(static_cast<uint32_t>(id)) + Field(name, 16) + Byte(letters) + Le16(votes) + Byte(mayVote);
}
std::string PunishRecord(int32_t id, const std::string& name, uint8_t reasons) {
  return Le32(static_cast<uint32_t>(id)) + Field(name, 16) + Byte(reasons);
}
std::string MemberRecord(int32_t id, const std::string& master, uint8_t member) {
  return Le32(static_cast<uint32_t>(id)) + Counted(master) + Byte(member);
}

class ServerListKinds : public CommandWorld {
 protected:
  ServerListKinds() {
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kHerb, "草药") +
                                      testkit::ItemFileRecord(kRoot, "人参"));
    LoadItemTable(0);
    BuildItemIdIndex();
    Dru_Form->Close();
    TakeRequests();
    TakeNotices();
  }

  // A player in the players directory (online), with its sect rank title.
  static void Listed(int32_t id, const std::string& name, const std::string& title = {}) {
    const int32_t slot = PlayerManager->IndexOfId(id) >= 0 ? PlayerManager->IndexOfId(id) : PlayerManager->AddPlayer(id);
    Tqo_Player& p = *PlayerManager->PlayerAt(slot);
    SetPlayerName(p, name);
    SetPlayerSectTitle(p, title);
  }
  // The own character leads its sect (or only belongs to it).
  static void OwnSect(bool leader) {
    while (FactionManager->IndexOfId(kSect) >= 0) FactionManager->RemoveFaction(kSect);
    FactionManager->SetFaction(leader ? kOwnId : kOwnId + 1, kSect, "剑宗");
    Listed(kOwnId, "自己");
    PlayerManager->PlayerOfId(kOwnId)->SectId = kSect;
  }
  static void Fill(int32_t family, int32_t sub, const std::string& payload) {
    Dru_Form->Close();
    FillListWindow(family, sub, payload);
  }
  // The dialog's place of a scroll-bar part.
  static std::pair<int32_t, int32_t> PartAt(const Tqo_GrBasic* part) {
    return {Dru_Form->ScrollBar->Left + part->Left, Dru_Form->ScrollBar->Top + part->Top};
  }
};

// --- Names ------------------------------------------------------------------------------

TEST_F(ServerListKinds, TheNameListsWithAnEmptyPayloadShowEmpty) {
  const struct {
    int32_t family;
    const char* title;
  } cases[] = {{115, "悬赏名单"}, {121, "GM上线人员"}, {144, "观看新手导师名单"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    Fill(c.family, 0, "");
    ASSERT_TRUE(Dru_Form->Shown);
    EXPECT_EQ(Dru_Form->Title, c.title);
    EXPECT_TRUE(Dru_Form->Lines.empty());
    EXPECT_EQ(Dru_Form->Mode, 2);
    EXPECT_EQ((std::vector<int32_t>{Dru_Form->Left, Dru_Form->Top, Dru_Form->Width, Dru_Form->Height}),
              (std::vector<int32_t>{290, 85, 260, 350}));
  }
}

TEST_F(ServerListKinds, TheBountyListPadsItsColumnsAndIgnoresItsSubCode) {
  Fill(115, 9, Counted("张三") + Le32(1500) + Counted("无名氏的大哥") + Le32(0xFFFFFFFF));
  EXPECT_EQ(Dru_Form->Lines, (Lines{Padded("张三", 16) + "  " + RightAligned("1500", 9),
                                    Padded("无名氏的大哥", 16) + "  " + "4294967295"}));
  EXPECT_EQ(Dru_Form->SubTitle, "姓名");
  EXPECT_EQ(Dru_Form->Footer, "累积悬赏金额");
  EXPECT_FALSE(Dru_Form->HoverHighlight);
  EXPECT_FALSE(Dru_Form->OnLineClick);
}

TEST_F(ServerListKinds, TheGameMastersListOnlyOnlineGameMasters) {
  Listed(kGameMaster, "管理员");
  Listed(6001, "路人");
  Fill(121, 0, Counted("路人") + Counted("管理员") + Counted("不在线"));
  EXPECT_EQ(Dru_Form->Lines, Lines{"管理员"});
  EXPECT_FALSE(Dru_Form->HoverHighlight);
}

TEST_F(ServerListKinds, EveryMentorIsARowAndAClickWhispersToHim) {
  Listed(6001, "导师甲");
  Fill(144, 0, Counted("不在线") + Counted("导师甲"));
  EXPECT_EQ(Dru_Form->Lines, (Lines{"不在线", "导师甲"}));
  EXPECT_TRUE(Dru_Form->HoverHighlight);
  ASSERT_TRUE(Dru_Form->OnLineClick);
  Dru_Form->OnLineClick(1);
  EXPECT_EQ(ControlForm->WhisperTargetId, 0) << "not in the directory";
  Dru_Form->OnLineClick(2);
  EXPECT_EQ(ControlForm->WhisperTargetId, 6001);
}

// --- Ship equipment -----------------------------------------------------------------------

TEST_F(ServerListKinds, OnlySubCode107ListsAShipsEquipment) {
  for (int32_t sub : {0, 106, 108, 255}) {
    Fill(181, sub, Byte(1) + Counted("海龙"));
    EXPECT_FALSE(Dru_Form->Shown) << sub;
  }
  Fill(181, 107, Byte(1) + Counted("海龙"));
  EXPECT_TRUE(Dru_Form->Shown);
}

TEST_F(ServerListKinds, TheShipListNamesKindAndEquipmentAndOffersTheBuy) {
  CreateGlobalWindow(Dru_MainSelForm, "Dru_MainSelForm", false, 3, 1);
  Dru_MainSelForm->ShipItems = {{5, "铁炮"}, {9, "风帆"}};
  const struct {
    uint8_t kind;
    std::string kindName;
  } cases[] = {{3, "虎级战船"}, {8, "爆炸船"}, {0, ""}, {9, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Two rows, a row cut short.
    Fill(181, 107, Byte(c.kind) + Counted("海龙") + Byte(1) + Byte(5) + Byte(90) + Byte(1) + Byte(77) + Byte(7) + Byte(1));
    ASSERT_TRUE(Dru_Form->Shown);
    EXPECT_EQ(Dru_Form->Title, Padded(c.kindName, 14) + "海龙");
    EXPECT_FALSE(Dru_Form->LargeTitle);
    EXPECT_EQ(Dru_Form->Lines, (Lines{Padded("铁炮", 25) + "  90", Padded("", 25) + "   7"}));
  }
  EXPECT_FALSE(Dru_Form->CloseBox->Visible);
  EXPECT_TRUE(Dru_Form->OkButton->Visible);
  EXPECT_TRUE(Dru_Form->CancelButton->Visible);
  EXPECT_EQ((std::vector<int32_t>{Dru_Form->OkButton->Left, Dru_Form->OkButton->Top, Dru_Form->CancelButton->Left,
                                  Dru_Form->CancelButton->Top}),
            (std::vector<int32_t>{80, 385, 200, 385}));
  EXPECT_EQ((std::vector<int32_t>{Dru_Form->ScrollBar->Left, Dru_Form->ScrollBar->Top, Dru_Form->ScrollBar->Width,
                                  Dru_Form->ScrollBar->Height}),
            (std::vector<int32_t>{297, 140, 15, 208}));
  // The ship is no longer on offer: Cancel's way, the menu modal again.
  testing_support::ClickCentreOf(*Dru_Form->OkButton);
  EXPECT_EQ(TakeNotices(), Lines{"船已售出"});
  EXPECT_FALSE(Dru_Form->Shown);
  // The next list has its close box again.
  Fill(115, 0, "");
  EXPECT_TRUE(Dru_Form->CloseBox->Visible);
}

// --- Sect members -------------------------------------------------------------------------

TEST_F(ServerListKinds, TheMemberListSkipsMembersNotInTheDirectory) {
  Listed(6001, "弟子甲", "大师兄");
  Listed(6003, "弟子丙");
  CommandForm->PendingRequest = 111;
  Fill(185, 46, MemberRecord(6001, "师父", 1) + MemberRecord(6002, "师父", 1) + MemberRecord(6003, "", 0) +
                    Le32(6001) + Byte(9) + "cut");
  EXPECT_EQ(CommandForm->PendingRequest, 0);
  EXPECT_EQ(Dru_Form->Title, "门派成员名单");
  EXPECT_EQ(Dru_Form->SubTitle, "姓名            师承师父            位阶封号");
  EXPECT_EQ(Dru_Form->Lines, (Lines{Padded("弟子甲", 20) + Padded("师父", 20) + "大师兄",
                                    Padded("弟子丙", 20) + Padded("", 20) + "(见习生)"}));
  EXPECT_TRUE(Dru_Form->Tags1.empty());
  // A click names the whisper target by the row's name column.
  Dru_Form->OnLineClick(2);
  EXPECT_EQ(ControlForm->WhisperTargetId, 6003);
}

TEST_F(ServerListKinds, TheProbationerListExpelsAndTakesTheRowOut) {
  Listed(6001, "弟子甲");
  Listed(6003, "弟子丙");
  Listed(6004, "弟子丁");
  CommandForm->PendingRequest = 112;
  Fill(185, 47, MemberRecord(6001, "师父", 1) + MemberRecord(6002, "师父", 0) + MemberRecord(6003, "师父", 0) +
                    MemberRecord(6004, "师父", 0));
  EXPECT_EQ(CommandForm->PendingRequest, 0);
  EXPECT_EQ(Dru_Form->Title, "门派见习生名单");
  EXPECT_FALSE(Dru_Form->CloseOnClick);
  EXPECT_EQ(Dru_Form->Lines, (Lines{Padded("弟子丙", 20) + Padded("师父", 20), Padded("弟子丁", 20) + Padded("师父", 20)}));
  EXPECT_EQ(Dru_Form->Tags1, (std::vector<int32_t>{6003, 6004}));
  Dru_Form->OnLineClick(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要开除弟子丁");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), Lines{"\x99*" + Le32(6004)});
  EXPECT_EQ(Dru_Form->Tags1, std::vector<int32_t>{6003});
  EXPECT_EQ(Dru_Form->Lines.size(), 1u);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_Form);
}

TEST_F(ServerListKinds, TheRollMarksProbationersAndItsOnlineRows) {
  Listed(6001, "弟子乙");
  Fill(191, 8, Le16(99) + RollRecord("弟子甲", "护法", 1) + RollRecord("弟子乙", "", 0) + RollRecord("x", "y", 1).substr(0, 26));
  EXPECT_EQ(Dru_Form->Title, "门派人员清单");
  EXPECT_EQ(Dru_Form->Footer, "(※见习生)");
  EXPECT_EQ(Dru_Form->Lines, (Lines{Padded("弟子甲", 18) + "护法", Padded("弟子乙", 18) + kProbationerMark}));
  EXPECT_EQ(Dru_Form->Tags1, std::vector<int32_t>{2});
  Dru_Form->DrawOnlineMark(0);
  EXPECT_FALSE(Dru_Form->OnlineMarker.Shown);
}

TEST_F(ServerListKinds, TheOnlineWordStandsBesideTheRowAsScrolled) {
  Listed(6001, "在线者");
  std::string payload = Le16(0);
  for (int i = 0; i < 14; ++i) payload += RollRecord(i == 13 ? "在线者" : "弟子" + std::to_string(i), "", 1);
  Fill(191, 8, payload);
  EXPECT_EQ(Dru_Form->Tags1, std::vector<int32_t>{14});
  for (int32_t position : {0, 4}) {
    SCOPED_TRACE(position);
    Dru_Form->ScrollBar->SetPosition(position);
    ASSERT_EQ(Dru_Form->ScrollBar->Position, position);
    Dru_Form->DrawOnlineMark(13);
    ASSERT_TRUE(Dru_Form->OnlineMarker.Shown);
    EXPECT_EQ(Dru_Form->OnlineMarker.X, Dru_Form->Left - 23);
    EXPECT_EQ(Dru_Form->OnlineMarker.Y, Dru_Form->Top + Dru_Form->TextTop + (13 - position) * 20);
  }
}

// --- Sect goods ---------------------------------------------------------------------------

TEST_F(ServerListKinds, TheGoodsListSortsByItsKeyAndSitsBesideItsScrollBar) {
  OwnSect(true);
  Fill(191, 17, Le16(3) + GoodsRecord(kRoot, 1, 0, 4) + GoodsRecord(kHerb, 70, 3, 12) + GoodsRecord(kHerb, 9, 3, 2));
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Lines, (Lines{Padded("草药", 20) + "X 2", Padded("草药", 20) + "X 12", Padded("人参", 20) + "X 4"}));
  EXPECT_EQ(Dru_Form->LineData, (Lines{"30001@9@3", "30001@70@3", "30002@1@0"}));
  EXPECT_EQ(Dru_Form->Tags1, (std::vector<int32_t>{2, 12, 4}));
  EXPECT_EQ((std::vector<int32_t>{Dru_Form->Left, Dru_Form->Top, Dru_Form->Width, Dru_Form->Height}),
            (std::vector<int32_t>{340, 85, 411, 368}));
  EXPECT_EQ(Dru_Form->BackPicture, "get003");
  EXPECT_EQ(Dru_Form->Title, "按右键可输入数量");
  EXPECT_EQ(Dru_Form->TitleColor, 0xFE04);
  EXPECT_EQ(Dru_Form->TitleTop, 22);
  EXPECT_FALSE(Dru_Form->LargeTitle);
  EXPECT_EQ(Dru_Form->LineLeft, 45);
  EXPECT_FALSE(Dru_Form->CloseOnClick);
  EXPECT_FALSE(Dru_Form->CloseOnRightClick);
  // The parts at x 362 and the down arrow at y 313, then 2 left and 28 up
  // with the first row.
  const TDru_ScrollBar& bar = *Dru_Form->ScrollBar;
  EXPECT_EQ(PartAt(bar.UpButton), std::make_pair(360, 42));
  EXPECT_EQ(PartAt(bar.DownButton), std::make_pair(360, 285));
  EXPECT_EQ(PartAt(bar.Thumb), std::make_pair(360, 62));
  EXPECT_EQ(Dru_Form->TextTop, 62);
  EXPECT_EQ(bar.PageSize, 10);
}

TEST_F(ServerListKinds, TakingTheLastPieceStepsTheScrollBackOnlyWhenAbove0) {
  OwnSect(true);
  std::string payload = Le16(12);
  for (uint16_t i = 0; i < 12; ++i) payload += GoodsRecord(static_cast<uint16_t>(kHerb + i), i, 0, 1);
  const struct {
    int32_t position;
    int32_t line;
    int32_t after;
  } cases[] = {{0, 1, 0}, {1, 12, 0}, {2, 5, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    Fill(191, 17, payload);
    Dru_Form->ScrollBar->SetPosition(c.position);
    ASSERT_EQ(Dru_Form->ScrollBar->Position, c.position);
    const std::string key = Dru_Form->LineData[static_cast<size_t>(c.line - 1)];
    Dru_Form->OnLineClick(c.line);
    EXPECT_EQ(Dru_Form->Lines.size(), 11u);
    EXPECT_EQ(std::find(Dru_Form->LineData.begin(), Dru_Form->LineData.end(), key), Dru_Form->LineData.end());
    EXPECT_EQ(Dru_Form->ScrollBar->Position, c.after);
    EXPECT_EQ(Dru_Form->ScrollBar->Count, 11);
    EXPECT_TRUE(Dru_Form->Shown);
    const uint16_t item = static_cast<uint16_t>(kHerb + c.line - 1);
    EXPECT_EQ(TakeRequests(), Lines{"\xA1\x12" + Le16(item) + Le16(static_cast<uint16_t>(c.line - 1)) + Byte(0) + Le16(1)});
  }
}

TEST_F(ServerListKinds, OnlyTheLeaderTakesSectGoods) {
  OwnSect(false);
  Fill(191, 17, Le16(1) + GoodsRecord(kHerb, 70, 3, 2));
  EXPECT_EQ(Dru_Form->Lines.size(), 1u);
  EXPECT_FALSE(Dru_Form->OnLineClick);
  EXPECT_FALSE(Dru_Form->OnLineRightClick);
  EXPECT_TRUE(Dru_Form->OnLineHover);
}

// --- Pardon, warnings, punishments -----------------------------------------------------------

TEST_F(ServerListKinds, APunishmentWithoutItsOwnTextRepeatsThePreviousOne) {
  const struct {
    uint8_t punishment;
    std::string text;
  } rows[] = {{0, ""}, {1, kJailed}, {0, kJailed}, {2, "无法学习武功"}, {7, "无法学习武功"}, {3, "无法使用门频"}, {4, "无法使用门频"}};
  std::string payload = Le16(0);
  for (size_t i = 0; i < std::size(rows); ++i)
    payload += PardonRecord(7000 + static_cast<int32_t>(i), "犯人" + std::to_string(i), rows[i].punishment, 30);
  Fill(191, 24, payload);
  ASSERT_EQ(Dru_Form->Lines.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(Dru_Form->Lines[i], Padded("犯人" + std::to_string(i), 20) + Padded(rows[i].text, 20) + "30  分") << i;
  EXPECT_EQ(Dru_Form->Tags1.front(), 7000);
  EXPECT_FALSE(Dru_Form->CloseOnClick);
  // Pardoning the second: the question, then [A1 0F] + its id and the row
  // leaves.
  Dru_Form->OnLineClick(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要特赦犯人1");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), Lines{"\xA1\x0F" + Le32(7001)});
  EXPECT_EQ(Dru_Form->Lines.size(), std::size(rows) - 1);
  EXPECT_EQ(Dru_Form->Tags1[1], 7002);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_Form);
}

TEST_F(ServerListKinds, AnExpelVoteCountsOncePerRow) {
  Fill(191, 43, Le16(8) + Le16(0) + WarningRecord(7001, "甲", 2, 3, 1) + WarningRecord(7002, "乙", 1, 0, 0));
  EXPECT_EQ(Dru_Form->Lines[0], Padded("甲", 20) + std::string(7, ' ') + Padded("2", 13) + RightAligned("3", 6) + "/8");
  EXPECT_EQ(Dru_Form->LineData, (Lines{"1", "0"}));
  Dru_Form->OnLineClick(2);
  EXPECT_EQ(TakeNotices(), Lines{"此人已投过或无权投票"});
  Dru_Form->OnLineClick(1);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要投同意开除甲");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), Lines{"\xA1\x23" + Le32(7001)});
  EXPECT_EQ(Dru_Form->Lines[0].substr(40, 6), RightAligned("4", 6));
  EXPECT_EQ(Dru_Form->LineData[0], "0");
}

TEST_F(ServerListKinds, ThePunishListJoinsItsReasonsAndConfirms) {
  Fill(191, 49, Le16(0) + PunishRecord(7001, "甲", 0x1F) + PunishRecord(7002, "乙", 0x0A) + PunishRecord(7003, "丙", 0xE0));
  EXPECT_EQ(Dru_Form->Lines, (Lines{Padded("甲", 18) + "PK 值,同门相残,不准吃荤,杀气,善恶值", Padded("乙", 18) + "同门相残,杀气",
                                    Padded("丙", 18)}));
  EXPECT_EQ((std::vector<int32_t>{Dru_Form->ScrollBar->Left, Dru_Form->ScrollBar->Top, Dru_Form->ScrollBar->Height}),
            (std::vector<int32_t>{475, 70, 269}));
  EXPECT_FALSE(Dru_Form->CloseBox->Visible);
  EXPECT_EQ((std::vector<int32_t>{Dru_Form->OkButton->Left, Dru_Form->OkButton->Top, Dru_Form->CancelButton->Left}),
            (std::vector<int32_t>{170, 330, 290}));
  testing_support::ClickCentreOf(*Dru_Form->CancelButton);
  EXPECT_FALSE(Dru_Form->Shown);
  EXPECT_TRUE(TakeRequests().empty());
  Fill(191, 49, Le16(0));
  testing_support::ClickCentreOf(*Dru_Form->OkButton);
  EXPECT_FALSE(Dru_Form->Shown);
  EXPECT_EQ(TakeRequests(), Lines{"\xA1\x05"});
}

// --- Lying payloads -----------------------------------------------------------------------

TEST_F(ServerListKinds, OnlyWholeRecordsAreRead) {
  Listed(6001, "弟子甲");
  OwnSect(true);
  const struct {
    int32_t family, sub;
    std::string payload;
  } cases[] = {
      {115, 0, Counted("甲") + Le32(1) + Counted("乙") + Le32(2) + Counted("丙") + Le16(3)},
      {115, 0, Counted("甲") + Le32(1) + Counted("乙") + Le32(2) + Byte(40) + "short"},
      {144, 0, Counted("甲") + Counted("乙") + Byte(9) + "abc"},
      {185, 46, MemberRecord(6001, "a", 1) + MemberRecord(6001, "b", 1) + Le32(6001) + Byte(5) + "ab"},
      {181, 107, Byte(1) + Counted("船") + Byte(0) + Byte(1) + Byte(2) + Byte(0) + Byte(1) + Byte(2) + Byte(0) + Byte(1)},
      {191, 8, Le16(500) + RollRecord("甲", "", 1) + RollRecord("乙", "", 1) + std::string(26, 'x')},
      {191, 17, Le16(60000) + GoodsRecord(kHerb, 1, 0, 1) + GoodsRecord(kRoot, 1, 0, 1) + std::string(6, 'x')},
      {191, 24, Le16(0) + PardonRecord(1, "甲", 1, 1) + PardonRecord(2, "乙", 1, 1) + std::string(22, 'x')},
      {191, 43, Le16(1) + Le16(0) + WarningRecord(1, "甲", 0, 0, 0) + WarningRecord(2, "乙", 0, 0, 0) + std::string(24, 'x')},
      {191, 49, Le16(0) + PunishRecord(1, "甲", 1) + PunishRecord(2, "乙", 1) + std::string(21, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.sub));
    CommandForm->PendingRequest = 111;
    Fill(c.family, c.sub, c.payload);
    ASSERT_TRUE(Dru_Form->Shown);
    EXPECT_EQ(Dru_Form->Lines.size(), 2u);
  }
  // A count below the records present reads only the counted ones.
  Fill(191, 17, Le16(1) + GoodsRecord(kHerb, 1, 0, 1) + GoodsRecord(kRoot, 1, 0, 1));
  EXPECT_EQ(Dru_Form->Lines.size(), 1u);
  // A header cut short leaves no rows.
  for (const std::string& header : {std::string(), Byte(1), Byte(1) + Byte(6) + "ab"}) {
    Fill(181, 107, header);
    ASSERT_TRUE(Dru_Form->Shown);
    EXPECT_TRUE(Dru_Form->Lines.empty());
  }
}

TEST_F(ServerListKinds, PregnancyDatesOutsideTheCalendarShowNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double good = 45658.5;  // 1 Jan 2025, noon
  for (const std::string& payload :
       {Date(nan) + Date(good), Date(good) + Date(inf), Date(-inf) + Date(good), Date(good) + Date(1e300),
        Date(-693594.0) + Date(good), Date(good) + Date(2958466.0), Date(good), Date(good) + Date(good).substr(0, 7),
        std::string()}) {
    Fill(191, 63, payload);
    EXPECT_FALSE(Dru_Form->Shown) << payload.size();
  }
  Fill(191, 63, Date(good) + Date(45700.0 + 3723.0 / 86400));
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Lines, (Lines{"怀孕开始的时间_", "2025/1/1 , 12:00:00", "", "预产期_", "2025/2/12 , 01:02:03"}));
  EXPECT_EQ(Dru_Form->Mode, 1);
  EXPECT_EQ(Dru_Form->TextTop, 20);
  EXPECT_TRUE(Dru_Form->Title.empty());
}

TEST_F(ServerListKinds, AFillWhileTheDialogShowsIsDropped) {
  Fill(144, 0, Counted("导师甲"));
  FillListWindow(115, 0, Counted("张三") + Le32(5));
  EXPECT_EQ(Dru_Form->Title, "观看新手导师名单");
  EXPECT_EQ(Dru_Form->Lines, Lines{"导师甲"});
}

}  // namespace

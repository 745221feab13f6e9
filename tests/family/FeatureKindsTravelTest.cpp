// The travel kinds of the feature list: the fast-walking menu (8) and its
// chain into the memory points (9), the memory points by their mode byte,
// the islands (17) and the server migration (18): placement, lines and
// per-line values from the data, short data, each pick's question and
// request, and a frame painted for each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FeatureListWorld.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "testkit/LittleEndian.h"
#include "text/GbBig5Order.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/lists/ServerMoveList.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/role/RoleChoices.h"
#include "world/role/Tqo_Role.h"

namespace feature_kinds_travel_test {

using feature_list_world::Placement;
using testkit::Le16;
using Lines = std::vector<std::string>;

constexpr Placement kSmall{"cwugon1", 290, 115, 274, 184, 30, 1, true};
constexpr Placement kWugon{"cwugon2", 285, 85, 295, 326, 30, 1, true};
constexpr Placement kChildList{"child02", 280, 120, 290, 340, 20, 2, true};

constexpr uint16_t kRememberable = 1000;  // a map where places may be remembered
constexpr int16_t kQuickStepArt = 1305;

// A remembered place: map, x, y.
std::string Place(uint16_t map, uint16_t x, uint16_t y) { return Le16(map) + Le16(x) + Le16(y); }

class FeatureKindsTravel : public feature_list_world::FeatureListWorld {
 protected:
  FeatureKindsTravel() { RoleChoices = {}; }
  ~FeatureKindsTravel() override { RoleChoices = {}; }
};

TEST_F(FeatureKindsTravel, TheQuickStepMenuKeepsItsDataAndWalksFaster) {
  const std::string places = Place(1000, 10, 20);
  FillFeatureListWindow(0, 8, places);
  ExpectPlaced(kSmall);
  EXPECT_EQ(D().Title, "凌波微步");
  EXPECT_EQ(D().Lines, (Lines{"加速行走", "记忆此地", "选择欲前往的记忆点"}));
  ASSERT_FALSE(D().LineData.empty());
  EXPECT_EQ(D().LineData[0], places);
  Frame();
  Pick(1);
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), Request("[62 05]")) << "the inner-power use of kind 5, no target";
  EXPECT_EQ(sent[0].size(), Request("[62 05] + uint32 0 + uint8 0").size()) << "sequence and check byte only";
  EXPECT_FALSE(D().Shown);
}

TEST_F(FeatureKindsTravel, TheQuickStepPicksTwoAndThreeOpenThePlacesWithThePickAsTheirMode) {
  const std::string places = Place(1000, 10, 20) + Place(0, 0, 0);
  Role->SetStatusValue(38, kQuickStepArt);
  SceneCtrl->MapNumber = kRememberable;
  for (int32_t pick : {2, 3}) {
    SCOPED_TRACE(pick);
    FillFeatureListWindow(0, 8, places);
    Pick(pick);
    ASSERT_TRUE(D().Shown);
    ExpectPlaced(kWugon);
    EXPECT_EQ(D().Title, pick == 2 ? "记忆此地" : "前往此记忆点");
    // Both records whole: no byte of the pick shifted into them.
    EXPECT_EQ(D().Lines, (Lines{"1.野外1       X:10    Y:20    ", "2.无纪录"}));
    EXPECT_EQ(D().Tags1, (std::vector<int32_t>{1000, 0}));
    D().Close();
  }
  // Without the art ready the picks do nothing; on a refused map pick 3 tells why.
  Role->SetStatusValue(38, 0);
  FillFeatureListWindow(0, 8, places);
  Pick(2);
  EXPECT_FALSE(D().Shown);
  Role->SetStatusValue(38, kQuickStepArt);
  SceneCtrl->MapNumber = 2;
  FillFeatureListWindow(0, 8, places);
  Pick(3);
  EXPECT_FALSE(D().Shown);
  EXPECT_EQ(TakeNotices(), Lines{"此场景无法使用此物品"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FeatureKindsTravel, TheMemoryPointsNameTheirPlacesAndPadTheColumns) {
  // Map 9350 has its own name; a map without a place name and a partial
  // record at the end.
  const std::string data = std::string(1, '\x02') + Place(1000, 10, 20) + Place(77, 1, 2) + Place(9350, 12345, 7) +
                           Place(5000, 65535, 0) + std::string("\x10\x27\x01", 3);
  FillFeatureListWindow(0, 9, data);
  ExpectPlaced(kWugon);
  EXPECT_EQ(D().Title, "记忆此地");
  EXPECT_EQ(D().Lines, (Lines{"1.野外1       X:10    Y:20    ", "2.无纪录", "3.西伯利亚    X:12345 Y:7     ",
                              "4.京城外      X:65535 Y:0     "}));
  EXPECT_EQ(D().Tags1, (std::vector<int32_t>{1000, 0, 9350, 5000}));
  Frame();
}

TEST_F(FeatureKindsTravel, TheMemoryPointsModeByteChoosesTitleAndHandler) {
  const std::string places = Place(1000, 10, 20) + Place(2000, 3, 4);
  SceneCtrl->MapNumber = kRememberable;
  // Mode 2: remember, after the question.
  FillFeatureListWindow(0, 9, "\x02" + places);
  Pick(2);
  EXPECT_EQ(OKCancelForm->IntTag, 2);
  EXPECT_EQ(AskedYes(), "您想记忆这个地点吗？");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[99 1F 02]")});
  // Not on a map that forbids it.
  SceneCtrl->MapNumber = command_test::kHomeMap;
  FillFeatureListWindow(0, 9, "\x02" + places);
  Pick(1);
  EXPECT_EQ(TakeNotices(), Lines{"无法记忆这个地点"});
  EXPECT_TRUE(TakeRequests().empty());
  // Mode 3: go there at once.
  FillFeatureListWindow(0, 9, "\x03" + places);
  EXPECT_EQ(D().Title, "前往此记忆点");
  Frame();
  Pick(2);
  EXPECT_FALSE(OKCancelForm->Visible);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[99 20 02]")});
  EXPECT_EQ(RoleChoices.ChosenRememberedPlace, 2);
  // Any other mode: the places without a title or a pick.
  for (char mode : {'\x00', '\x01', '\x04', '\xFF'}) {
    SCOPED_TRACE(static_cast<int>(mode));
    FillFeatureListWindow(0, 9, std::string(1, mode) + places);
    EXPECT_TRUE(D().Shown);
    EXPECT_EQ(D().Title, "");
    EXPECT_FALSE(D().OnLineClick);
    EXPECT_EQ(D().Lines.size(), 2u);
    Frame();
    Pick(1);
    EXPECT_TRUE(D().Shown) << "nothing picks";
    D().Close();
  }
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FeatureKindsTravel, MemoryPointsWithoutTheirModeByteShowNothing) {
  FillFeatureListWindow(0, 9, "");
  EXPECT_FALSE(D().Shown);
  // The mode byte alone: an empty list.
  FillFeatureListWindow(0, 9, "\x02");
  EXPECT_TRUE(D().Shown);
  EXPECT_TRUE(D().Lines.empty());
}

TEST_F(FeatureKindsTravel, AShownDialogTakesThePlacesUnderTheNewTitleWithoutAnOldPick) {
  FillFeatureListWindow(0, 8, "menu");
  FillFeatureListWindow(0, 9, "\x05" + Place(1000, 1, 2));
  EXPECT_EQ(D().Title, "");
  EXPECT_FALSE(D().OnLineClick) << "the menu's pick would read the places' lines";
  EXPECT_EQ(D().Lines.size(), 4u);
  EXPECT_EQ(D().LineData[0], "menu");
  EXPECT_EQ(D().Tags1, (std::vector<int32_t>{0, 0, 0, 1000}));
  Frame();
}

TEST_F(FeatureKindsTravel, TheIslandsAskAndSendTheirNumber) {
  FillFeatureListWindow(0, 17, "ferry");
  ExpectPlaced(kSmall);
  EXPECT_EQ(D().Title, "请选择欲前往岛屿");
  EXPECT_EQ(D().Lines, (Lines{"神龙岛", "侠客岛", "冰火岛", "桃花岛"}));
  EXPECT_EQ(D().LineData[0], "ferry");
  Frame();
  Pick(2);
  EXPECT_EQ(OKCancelForm->IntTag, 12);
  EXPECT_EQ(AskedYes(), "确定选择「侠客岛」？");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 48 02]")});
  EXPECT_TRUE(D().LineData.empty());
  FillFeatureListWindow(0, 17, "");
  Pick(4);
  OKCancelForm->Cancel();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(D().LineData.empty()) << "Cancel keeps the line names";
}

class FeatureKindsServerMove : public FeatureKindsTravel {
 protected:
  FeatureKindsServerMove() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    Session->ServerHost = "10.0.0.1";
  }
  // A name as the list shows it in the character set in use.
  static std::string Shown(const std::string& name) {
    return IsSimplifiedChinese(false) ? GbToBig5Text(name, true) : name;
  }
};

TEST_F(FeatureKindsServerMove, TheListNamesTheNamedServersAndMarksTheOneInUse) {
  testing_support::TempDir program;
  program.Write("server.ini", "一服*10.0.0.1*7000\r\n*10.0.0.9\r\n二服*10.0.0.2\r\n三服*10.0.0.1\r\n");
  testing_support::ScopedExecutableFolder folder(program.Path());
  FillFeatureListWindow(0, 18, "");
  ExpectPlaced(kChildList);
  EXPECT_EQ(D().Title, "转伺服器");
  EXPECT_EQ(D().SubTitle, "请选择即将「移民」到哪台伺服器");
  EXPECT_EQ(D().SubTitleColor, 0xF800);
  EXPECT_EQ(D().SubTitleLeft, 16);
  EXPECT_EQ(D().Lines, (Lines{Shown("一服") + " (※目前)", Shown("二服"), Shown("三服") + " (※目前)"}));
  EXPECT_EQ(D().Tags1, (std::vector<int32_t>{1, 3, 4})) << "each line names its entry";
  Frame();
  // The server in use is refused.
  Pick(1);
  EXPECT_EQ(TakeNotices(), Lines{"不可「移民」至原伺服器,请重新设定"});
  EXPECT_FALSE(OKCancelForm->Visible);
  // Line 2 is entry 3, past the entry without a name.
  FillFeatureListWindow(0, 18, "");
  Pick(2);
  EXPECT_EQ(OKCancelForm->IntTag, 19);
  EXPECT_EQ(AskedYes(), "确定选择「" + Shown("二服") + "」？");
  EXPECT_EQ(ServerText(D(), 201), "10.0.0.2");
  ASSERT_NE(DeleteRoleForm, nullptr);
  EXPECT_EQ(DeleteRoleForm->Mode, 8);
  EXPECT_TRUE(TakeRequests().empty()) << "the password confirmation sends the move";
}

TEST_F(FeatureKindsServerMove, WithoutAServerListTheListIsEmpty) {
  testing_support::TempDir program;
  testing_support::ScopedExecutableFolder folder(program.Path());
  FillFeatureListWindow(0, 18, "");
  EXPECT_TRUE(D().Shown);
  EXPECT_TRUE(D().Lines.empty());
  Frame();
}

}  // namespace feature_kinds_travel_test

// The inner-power menu: the optional rows and their places, every row's
// checks and notices as a press meets them, the request bytes, the costs,
// the press between rows, the patient click, the ways the window closes,
// the command that opens it and a painted frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/MapMouse.h"
#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/ProgramRandom.h"
#include "platform/Input.h"
#include "testkit/RequestNotation.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/character/TDru_UseForce.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/role/InnerPowerRules.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace use_force_test {

using W = TDru_UseForce;

constexpr uint16_t kTendonArt = 1002, kLightFootArt = 1305, kNineYin = 3803, kNineYinSecond = 3843;
constexpr uint16_t kOneYang = 2708, kMercyHealing = 1906;
constexpr size_t kInnerClass = 5, kPiercingClass = 6, kLightFootClass = 7;  // basic classes 6, 7, 8

class UseForceWindow : public command_test::CommandWorld {
 protected:
  UseForceWindow() {
    // Sequence numbers step by one.
    SetProgramRandomHook([](int32_t) { return 0; });
    Tqo_Role& r = *Role;
    r.InnerForce = 500;
    r.MaxInnerForce = 1000;
    r.InnerForceSetting = 30;  // rows 3, 5 and 6 cost 100
    r.Essence = 100;
    r.Spirit = 100;
    r.EquippedArts[kInnerClass] = 1101;  // the inner art ticked for use
    r.BasicSkills[kLightFootClass].Level = 10;
    Learn({});
  }
  ~UseForceWindow() override { SetProgramRandomHook(nullptr); }

  // The arts (id, level) in the first skill slots.
  static void Learn(std::initializer_list<std::pair<uint16_t, uint16_t>> arts) {
    Role->Arts = {};
    size_t i = 0;
    for (auto [id, level] : arts) Role->Arts[i++] = {0, level, 0, id};
  }
  static void Equip(size_t basicClass, uint16_t art) { Role->EquippedArts[basicClass] = static_cast<int16_t>(art); }

  static W& Open() {
    CreateGlobalWindow(Dru_UseForce, "Dru_UseForce", false);
    Dru_UseForce->Open();
    return *Dru_UseForce;
  }
  static TPoint RowPoint(int32_t row) { return {W::kLeft + W::kRowLeft + 10, W::kTop + W::kRowTop + W::kRowPitch * row + 5}; }
  // A press as the player makes it: the mouse moved there, a frame drawn
  // (which finds the widget under it), the press through the window manager.
  void ClickAt(TPoint p) {
    testing_support::ClickAt(p.X, p.Y);
  }
  // Opens the window and presses the row.
  void Press(int32_t row) {
    Open();
    ClickAt(RowPoint(row));
  }
  // The window is gone: out of the window manager, no modal state, the
  // global cleared (and freed with the next frame).
  void ExpectClosed(const W* w) {
    EXPECT_EQ(Dru_UseForce, nullptr);
    EXPECT_FALSE(MenuHandler->HasWindow(w));
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    Frame();
  }
  // The inner-power request with the sequence number `seq`.
  static std::string InnerPower(int32_t useCode, int32_t target = 0, int64_t seq = 1) {
    testkit::NotationContext c;
    c.nextSeq = seq;
    std::string notation = "[62] + uint8 " + std::to_string(useCode) + " + seq + chk";
    if (target != 0) notation += " + uint32 " + std::to_string(target);
    return testkit::EncodeRequest(notation, c);
  }
  std::vector<std::string> Sent() { return TakeRequests(); }
  std::string OnlyNotice() {
    const std::vector<std::string> n = TakeNotices();
    return n.size() == 1 ? n[0] : "(" + std::to_string(n.size()) + " notices)";
  }
  // Arts and equipment with which "点穴疗伤" (row 8) passes every check.
  static void ReadyForAcupoints() {
    Learn({{kNineYin, 10}, {kOneYang, 10}});
    Equip(kInnerClass, kNineYin);
    Equip(kPiercingClass, kOneYang);
  }
};

// --- Rows ---------------------------------------------------------------------------------------------

TEST_F(UseForceWindow, OpenCountsTheOptionalRowsAfterRowSeven) {
  struct Case {
    const char* name;
    std::initializer_list<std::pair<uint16_t, uint16_t>> arts;
    int32_t lastRow, tendonRow, acupointRow;
  } cases[] = {
      {"no art", {}, 7, 100, 100},
      {"1002 at 49", {{kTendonArt, 49}}, 7, 100, 100},
      {"1002 at 50", {{kTendonArt, 50}}, 8, 8, 100},
      {"3843 at 12 alone", {{kNineYinSecond, 12}}, 8, 100, 8},
      {"3803 at 9, 3843 at 9", {{kNineYin, 9}, {kNineYinSecond, 9}}, 7, 100, 100},
      {"3803 at 10", {{kNineYin, 10}}, 8, 100, 8},
      {"both", {{kTendonArt, 100}, {kNineYinSecond, 12}}, 9, 8, 9},
      {"3803 at 5, 3843 at 20", {{kNineYin, 5}, {kNineYinSecond, 20}}, 8, 100, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Learn(c.arts);
    W& w = Open();
    EXPECT_EQ(w.LastRow, c.lastRow);
    EXPECT_EQ(w.TendonRow, c.tendonRow);
    EXPECT_EQ(w.AcupointRow, c.acupointRow);
    if (c.tendonRow != 100) {
      EXPECT_EQ(w.RowLabel(c.tendonRow), "易筋经");
    }
    if (c.acupointRow != 100) {
      EXPECT_EQ(w.RowLabel(c.acupointRow), "点穴疗伤");
    }
    EXPECT_EQ(w.RowLabel(c.lastRow + 1), "");
    EXPECT_EQ(w.RowLabel(W::kNoRow), "");
    // Opened again, the rows are the same, not counted twice.
    w.Open();
    EXPECT_EQ(w.LastRow, c.lastRow);
  }
  W& w = *Dru_UseForce;
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.RowLabel(0), "恢复精");
  EXPECT_EQ(w.RowLabel(7), "施展医术");
  EXPECT_EQ(w.RowLabelX(3), 124);
  EXPECT_EQ(w.RowLabelX(4), 116);
  EXPECT_EQ(w.RowLabelX(w.AcupointRow), 116);
}

TEST_F(UseForceWindow, APressBetweenOrBesideTheRowsDoesNothingAndKeepsTheWindowModal) {
  Learn({{kTendonArt, 60}});
  W& w = Open();
  const int32_t left = W::kLeft + W::kRowLeft, top = W::kTop + W::kRowTop;
  std::vector<TPoint> misses;
  for (int32_t gap = 16; gap < 20; ++gap) misses.push_back({left + 10, top + gap});  // below row 0
  misses.push_back({left + 10, top + W::kRowPitch * 8 + 16});                       // below the last row
  misses.push_back({left + 10, top - 1});
  misses.push_back({left - 1, top + 5});
  misses.push_back({W::kLeft + W::kRowRight + 1, top + 5});
  for (TPoint p : misses) {
    SCOPED_TRACE(std::to_string(p.X) + "," + std::to_string(p.Y));
    ClickAt(p);
    ASSERT_EQ(Dru_UseForce, &w);
    EXPECT_TRUE(w.Visible);
    EXPECT_EQ(MenuHandler->ModalWindow, &w);
    EXPECT_EQ(w.HitRow, 100);
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
  // The rows' edges are theirs: the last line of row 0, the right edge.
  ClickAt({W::kLeft + W::kRowRight, top + 15});
  EXPECT_EQ(Sent(), (std::vector<std::string>{InnerPower(2)}));
  ExpectClosed(&w);
}

TEST_F(UseForceWindow, TheRestoringRowsSendTheirUseCodeWithoutATargetAndClose) {
  const std::pair<int32_t, int32_t> rows[] = {{0, 2}, {1, 3}, {2, 4}};
  for (auto [row, useCode] : rows) {
    SCOPED_TRACE(row);
    Role->InnerForce = 0;  // nothing is tested for them
    Press(row);
    const W* w = Dru_UseForce;
    EXPECT_EQ(Sent(), (std::vector<std::string>{InnerPower(useCode, 0, row + 1)}));
    EXPECT_TRUE(TakeNotices().empty());
    ExpectClosed(w);
  }
  // "恢复精" is seven bytes: [62 02], the sequence number, the check byte.
  Press(0);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 7u);
  EXPECT_EQ(sent[0].substr(0, 2), std::string("\x62\x02", 2));
}

TEST_F(UseForceWindow, TheCostedRowsTestTheInnerPowerAgainstTheCostAndDeductNothing) {
  struct Case {
    int32_t row;
    int32_t useCode;
    uint16_t innerArt;
    int32_t innerForce;
    const char* notice;  // nullptr: the request goes out
  } cases[] = {
      {3, 6, 0, 500, "请在武功灯笼先指定使用内功"},
      {3, 6, 1101, 99, "内力不足"},
      {3, 6, 1101, 100, nullptr},
      {5, 7, 0, 99, "内力不足"},
      {5, 7, 0, 100, nullptr},
      {6, 8, 0, 99, "内力不足"},
      {6, 8, 0, 100, nullptr},
  };
  int64_t seq = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " " + std::to_string(c.innerForce));
    Equip(kInnerClass, c.innerArt);
    Role->InnerForce = c.innerForce;
    Press(c.row);
    const W* w = Dru_UseForce;
    if (c.notice) {
      EXPECT_EQ(OnlyNotice(), c.notice);
      EXPECT_TRUE(Sent().empty());
    } else {
      EXPECT_TRUE(TakeNotices().empty());
      EXPECT_EQ(Sent(), (std::vector<std::string>{InnerPower(c.useCode, 0, seq++)}));
    }
    EXPECT_EQ(Role->InnerForce, c.innerForce);
    ExpectClosed(w);
  }
}

TEST_F(UseForceWindow, TheCostIsTakenInSixtyFourBits) {
  // 255 x 2,000,000,000 overflows 32 bits; the cost is 1,700,000,000.
  Role->InnerForceSetting = 255;
  Role->MaxInnerForce = 2000000000;
  EXPECT_EQ(InnerPowerUseCost(*Role), 1700000000);
  Role->InnerForce = 1699999999;
  Press(5);
  EXPECT_EQ(OnlyNotice(), "内力不足");
  EXPECT_TRUE(Sent().empty());
  Frame();
  Role->InnerForce = 1700000000;
  Press(5);
  EXPECT_EQ(Sent(), (std::vector<std::string>{InnerPower(7)}));
  Frame();
  // The division truncates: 1 x 299 / 300 is nothing to pay.
  Role->InnerForceSetting = 1;
  Role->MaxInnerForce = 299;
  EXPECT_EQ(InnerPowerUseCost(*Role), 0);
}

// --- Light-foot and the medical art ---------------------------------------------------------------------

TEST_F(UseForceWindow, LightFootIsRefusedOnAHorseWithoutInnerPowerOrBelowLevelTen) {
  struct Case {
    const char* name;
    bool horse;
    int32_t innerForce;
    uint16_t level;
    const char* notice;
  } cases[] = {
      {"leading a horse", true, 0, 0, "带马时无法使用"},
      {"no inner power", false, 0, 50, "内力不足"},
      {"negative inner power", false, -5, 50, "内力不足"},
      {"level 9", false, 1, 9, "轻功等级不足"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.horse) Own().Horse = std::make_unique<Tqo_Horse>(&Own());
    else Own().Horse.reset();
    Role->InnerForce = c.innerForce;
    Role->BasicSkills[kLightFootClass].Level = c.level;
    Equip(kLightFootClass, kLightFootArt);
    Press(4);
    const W* w = Dru_UseForce;
    EXPECT_EQ(OnlyNotice(), c.notice);
    EXPECT_TRUE(Sent().empty());
    ExpectClosed(w);
  }
  Own().Horse.reset();
}

TEST_F(UseForceWindow, LightFootSendsUseCodeFiveOrWithArt1305TheFamilyRequest) {
  Role->InnerForce = 1;
  Equip(kLightFootClass, 1301);
  Press(4);
  EXPECT_EQ(Sent(), (std::vector<std::string>{InnerPower(5)}));
  ExpectClosed(nullptr);

  Equip(kLightFootClass, kLightFootArt);
  Press(4);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request("[99 2B]")}));
  EXPECT_TRUE(TakeNotices().empty());
  ExpectClosed(nullptr);
  // A remembered place still waiting: nothing goes out, and the window
  // closes all the same.
  Role->FamilyValue = 2;
  Press(4);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Role->FamilyValue, 2);
  ExpectClosed(nullptr);
}

TEST_F(UseForceWindow, TheMedicalArtRowHandsOverToTheRoleAndCloses) {
  Press(7);
  EXPECT_EQ(OnlyNotice(), "需装备恒山慈悲疗法或者逍遥仙鹤术");
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  ExpectClosed(nullptr);

  Equip(9, kMercyHealing);
  Press(7);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Cursor->Kind, 6);
  EXPECT_TRUE(Cursor->ClickHandlerArmed()) << "the role's own target cursor";
  EXPECT_TRUE(Sent().empty());
  ExpectClosed(nullptr);
  EXPECT_TRUE(Cursor->ClickHandlerArmed()) << "not the window's: the close leaves it";
}

// --- 易筋经 -----------------------------------------------------------------------------------------------

TEST_F(UseForceWindow, TheTendonArtCostsByItsLevel) {
  const std::pair<int32_t, int32_t> table[] = {{0, 0},   {49, 0},  {50, 60}, {59, 60}, {60, 50}, {69, 50},
                                               {70, 40}, {79, 40}, {80, 30}, {89, 30}, {90, 20}, {99, 20},
                                               {100, 10}, {101, 0}, {65535, 0}, {-1, 0}};
  for (auto [level, cost] : table) EXPECT_EQ(TendonArtCost(level), cost) << level;
}

TEST_F(UseForceWindow, TheTendonRowTestsItsCostAndTheEquippedArtThenSpendsAtOnce) {
  struct Case {
    uint16_t level;
    int32_t innerForce;
    uint16_t innerArt;
    std::vector<std::string> notices;
    bool sent;
    int32_t innerForceAfter;
  } cases[] = {
      {100, 9, kTendonArt, {"内力需要 10 以上"}, false, 9},
      {100, 10, 1101, {"尚未装备易筋经"}, false, 10},
      {100, 10, kTendonArt, {"使用易筋经治疗气血失调"}, true, 0},
      {55, 59, kTendonArt, {"内力需要 60 以上"}, false, 59},
      {55, 75, kTendonArt, {"使用易筋经治疗气血失调"}, true, 15},
      {101, 0, kTendonArt, {"使用易筋经治疗气血失调"}, true, 0},
  };
  int64_t seq = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.innerForce));
    Learn({{kTendonArt, c.level}});
    Equip(kInnerClass, c.innerArt);
    Role->InnerForce = c.innerForce;
    Press(8);
    const W* w = Dru_UseForce;
    EXPECT_EQ(TakeNotices(), c.notices);
    if (c.sent) EXPECT_EQ(Sent(), (std::vector<std::string>{InnerPower(11, 0, seq++)}));
    else EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Role->InnerForce, c.innerForceAfter);
    ExpectClosed(w);
  }
}

// --- 点穴疗伤 and the patient click --------------------------------------------------------------------------

TEST_F(UseForceWindow, TheAcupointRowRefusesUntilItsArtsAreLearnedAndEquipped) {
  struct Case {
    const char* name;
    std::initializer_list<std::pair<uint16_t, uint16_t>> arts;
    uint16_t innerArt, piercingArt;
    const char* notice;
  } cases[] = {
      {"3803 at 5 beside 3843 at 20", {{kNineYin, 5}, {kNineYinSecond, 20}, {kOneYang, 10}}, kNineYinSecond, kOneYang,
       "10级以上才能使用"},
      {"no 一阳指", {{kNineYin, 10}}, kNineYin, kOneYang, "必须搭配「一阳指」10级以上"},
      {"一阳指 at 9", {{kNineYin, 10}, {kOneYang, 9}}, kNineYin, kOneYang, "必须搭配「一阳指」10级以上"},
      {"another inner art", {{kNineYin, 10}, {kOneYang, 10}}, 1101, kOneYang, "尚未装备九阴真经"},
      {"another piercing art", {{kNineYin, 10}, {kOneYang, 10}}, kNineYin, 2701, "尚未装备一阳指"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Learn(c.arts);
    Equip(kInnerClass, c.innerArt);
    Equip(kPiercingClass, c.piercingArt);
    W& w = Open();
    ASSERT_EQ(w.AcupointRow, 8);
    ClickAt(RowPoint(8));
    EXPECT_EQ(OnlyNotice(), c.notice);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Cursor->Kind, 0);
    ExpectClosed(&w);
  }
}

TEST_F(UseForceWindow, TheAcupointRowArmsThePatientCursorAndHidesTheWindow) {
  // 3843 alone suffices: only a learned 3803 below level 10 refuses.
  Learn({{kTendonArt, 50}, {kNineYinSecond, 12}, {kOneYang, 10}});
  Equip(kInnerClass, kNineYinSecond);
  Equip(kPiercingClass, kOneYang);
  W& w = Open();
  ASSERT_EQ(w.AcupointRow, 9);
  ClickAt(RowPoint(9));
  EXPECT_EQ(OnlyNotice(), "选择需要医治内伤的人");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Cursor->Kind, 6);
  EXPECT_TRUE(Cursor->ClickHandlerArmed());
  EXPECT_EQ(Dru_UseForce, &w) << "hidden, not closed";
  EXPECT_TRUE(MenuHandler->HasWindow(&w));
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
  EXPECT_EQ(Dru_UseForce, &w);
}

TEST_F(UseForceWindow, ThePatientClickHealsAKnownPlayerAndClosesEitherWay) {
  ReadyForAcupoints();
  Tqo_Man& patient = AddMan(6001, 310, 300, "伤者");
  // A character on the map whose player record is gone.
  Tqo_Man& stranger = AddMan(6002, 420, 300);
  PlayerManager->RemovePlayer(6002);
  ASSERT_EQ(PlayerManager->IndexOfId(6002), -1);
  testing_support::MapMouse mouse(data_.Path());
  int64_t seq = 1;
  for (Tqo_Man* hovered : {static_cast<Tqo_Man*>(nullptr), &stranger, &patient}) {
    SCOPED_TRACE(hovered == &patient ? "patient" : hovered ? "stranger" : "nothing");
    Press(8);
    const W* w = Dru_UseForce;
    ASSERT_TRUE(Cursor->ClickHandlerArmed());
    TakeNotices();
    if (hovered == &stranger) {
      // Without its player record the character has no figure to hover:
      // the mouse on its place, the hover given.
      const TPoint at = testing_support::MapMouse::FigurePoint(stranger);
      mouse.FrameAt(at.X, at.Y);
      MenuHandler->HoverObject = &stranger;
      mouse.ClickAt(at.X, at.Y);
    } else if (hovered) {
      testing_support::MapMouse::GiveFigure(*hovered);
      mouse.FrameOn(*hovered);
      EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(hovered));
      mouse.ClickOn(*hovered);
    } else {
      mouse.ClickMapPoint(700, 60);
      EXPECT_EQ(MenuHandler->HoverObject, nullptr);
    }
    if (hovered == &patient) EXPECT_EQ(Sent(), (std::vector<std::string>{InnerPower(10, 6001, seq++)}));
    else EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Cursor->Kind, 0);
    EXPECT_FALSE(Cursor->ClickHandlerArmed());
    EXPECT_TRUE(TakeNotices().empty());
    ExpectClosed(w);
  }
}

// --- Close and the opener ---------------------------------------------------------------------------------

TEST_F(UseForceWindow, TheCloseBoxClosesTheWindow) {
  W& w = Open();
  ASSERT_NE(w.CloseBox, nullptr);
  testing_support::ClickCentreOf(*w.CloseBox);

  EXPECT_TRUE(Sent().empty());
  ExpectClosed(&w);
}

TEST_F(UseForceWindow, TheInnerPowerCommandChecksThenOpensTheWindow) {
  Role->InnerForce = 19;
  CommandForm->ExecuteCommand(3003);
  EXPECT_EQ(OnlyNotice(), "内力需20点以上");
  EXPECT_EQ(Dru_UseForce, nullptr);
  Role->InnerForce = 20;
  Role->EquippedArts[kInnerClass] = 0;
  CommandForm->ExecuteCommand(3003);
  EXPECT_EQ(OnlyNotice(), "请在武功灯笼先指定使用内功");
  EXPECT_EQ(Dru_UseForce, nullptr);
  Role->EquippedArts[kInnerClass] = 1101;
  Cursor->SetKind(45);  // another action holds the cursor
  CommandForm->ExecuteCommand(3003);
  EXPECT_EQ(Dru_UseForce, nullptr);
  Cursor->Reset();

  Learn({{kTendonArt, 70}});
  CommandForm->ExecuteCommand(3003);
  ASSERT_NE(Dru_UseForce, nullptr);
  W& w = *Dru_UseForce;
  EXPECT_TRUE(w.Visible);
  EXPECT_TRUE(MenuHandler->HasWindow(&w));
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.LastRow, 8);
  EXPECT_TRUE(TakeNotices().empty());
  ClickAt(RowPoint(1));
  EXPECT_EQ(Sent(), (std::vector<std::string>{InnerPower(3)}));
  ExpectClosed(&w);
}

TEST_F(UseForceWindow, TheCommandShowsAgainAWindowLeftHiddenForAPatient) {
  ReadyForAcupoints();
  Press(8);
  W& w = *Dru_UseForce;
  ASSERT_FALSE(w.Visible);
  // While the patient cursor is up, the command does nothing.
  CommandForm->ExecuteCommand(3003);
  EXPECT_FALSE(w.Visible);
  // The player gave the click up: the same window opens again.
  Cursor->Reset();
  CommandForm->ExecuteCommand(3003);
  EXPECT_EQ(Dru_UseForce, &w);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.LastRow, 8);
  EXPECT_EQ(w.AcupointRow, 8);
}

// --- Drawing ----------------------------------------------------------------------------------------------

TEST_F(UseForceWindow, TheFramePaintsTheTitleAndTheRowsWithTheHoveredRowInGreen) {
  constexpr uint16_t kBlue = 0x001F, kGreen = 0x07E0, kRed = 0xF800, kDarkGreen = 0x03E0;
  Learn({{kTendonArt, 50}});
  Open();
  auto count = [&](uint16_t colour, int32_t left, int32_t top, int32_t width, int32_t height) {
    int n = 0;
    for (int32_t y = top; y < top + height; ++y)
      for (int32_t x = left; x < left + width; ++x) n += frame_.Pixel(x, y) == colour;
    return n;
  };
  auto inRow = [&](int32_t row, uint16_t colour) {
    return count(colour, W::kLeft + W::kRowLeft - 2, W::kTop + W::kRowTop + W::kRowPitch * row - 2, 100, 20);
  };
  MoveTo(10, 590);  // away from the window
  EXPECT_GT(count(kDarkGreen, W::kLeft + 100, W::kTop + 35, 100, 30), 0) << "the title";
  for (int32_t row = 0; row <= 8; ++row) {
    EXPECT_GT(inRow(row, kBlue), 0) << row;
    EXPECT_EQ(inRow(row, kGreen), 0) << row;
  }
  EXPECT_EQ(inRow(9, kBlue), 0) << "no ninth row";
  // Rows 0-3 and 易筋经 start 8 pixels further right.
  const int32_t y0 = W::kTop + W::kRowTop - 2;
  EXPECT_EQ(count(kBlue, W::kLeft + W::kRowLeft - 2, y0, 8, 20), 0);
  EXPECT_GT(count(kBlue, W::kLeft + W::kRowLeft - 2, y0 + W::kRowPitch * 4, 8, 20), 0);

  MoveTo(RowPoint(4).X, RowPoint(4).Y);
  EXPECT_GT(inRow(4, kGreen), 0);
  EXPECT_GT(inRow(4, kRed), 0);
  EXPECT_EQ(inRow(4, kBlue), 0);
  EXPECT_GT(inRow(3, kBlue), 0);
  EXPECT_EQ(MenuHandler->HoveredWidget(), Dru_UseForce);

  // Hidden, it draws nothing.
  MenuHandler->SetWindowVisible(Dru_UseForce, false);
  MoveTo(10, 590);
  EXPECT_EQ(inRow(0, kBlue), 0);
}

}  // namespace use_force_test

// Message 189's radar reading (sub-code 1) and the resource zone's worker
// list (9): whole, cut inside a field, over-long and with unknown results
// or zones, through the family's dispatcher.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "support/MapMouse.h"
#include "core/ProtocolError.h"
#include "handlers/FeatureMessages.h"
#include "handlers/lifeskills/ResourceAreaMessages.h"
#include "handlers/lifeskills/ResourceZoneMessages.h"
#include "testkit/LittleEndian.h"
#include "windows/lifeskills/Tmek_PermitWorkerForm.h"
#include "windows/lifeskills/Tmek_Radar.h"
#include "session/TCommandPanelState.h"
#include "support/ScreenInput.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/social/Tqo_GroupManager.h"

namespace resource_zone_messages_test {

using Slots = std::array<int32_t, 4>;

using testkit::Le32;

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += testkit::Byte(b);
  return s;
}

class ResourceZoneMessages : public command_test::CommandWorld {
 protected:
  ResourceZoneMessages() {
    EnsureItemNpcManager().AddObject(0x0102, TDru_ItemNpc::kResourceNode, 500, 500, 1, TDru_ItemNpc::kOre);
    TakeNotices();
  }
  static Slots& ZoneSlots() { return Dru_ItemNpcManager->ObjectAt(0)->permittedWorkers; }
};

TEST_F(ResourceZoneMessages, AReadingOpensTheRadarWithItsLevelDirectionAndZone) {
  OnResourceArea(B({1, 1, 3, 5, 0x34, 0x12}));
  ASSERT_NE(mek_Radar, nullptr);
  EXPECT_EQ(mek_Radar->Level, 3);
  EXPECT_EQ(mek_Radar->Direction, 5);
  EXPECT_EQ(mek_Radar->ZoneId, 0x1234);
  EXPECT_EQ(mek_Radar->CellOffset, (TPoint{30, 54}));
  EXPECT_TRUE(TakeNotices().empty());
  // Over-long: the bytes after the zone are not read.
  OnResourceArea(B({1, 1, 0, 2, 9, 0, 0xEE, 0xEE}));
  EXPECT_EQ(mek_Radar->Level, 0);
  EXPECT_EQ(mek_Radar->ZoneId, 9);
}

TEST_F(ResourceZoneMessages, ResultsTwoAndThreeAreNoticesAndOthersNothing) {
  OnResourceArea(B({1, 2}));
  OnResourceArea(B({1, 3, 0xFF}));
  OnResourceArea(B({1, 0}));
  OnResourceArea(B({1, 4, 1, 1, 1, 1}));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"已经没有资源可探勘了", "你目前的资源区已经有3个了 不能在探勘了"}));
  EXPECT_EQ(mek_Radar, nullptr);
}

TEST_F(ResourceZoneMessages, AReadingCutInsideAFieldIsAProtocolErrorAndChangesNothing) {
  for (const std::string& cut : {B({1}), B({1, 1}), B({1, 1, 3}), B({1, 1, 3, 5}), B({1, 1, 3, 5, 0x34})}) {
    SCOPED_TRACE(cut.size());
    EXPECT_THROW(OnResourceArea(cut), TProtocolError);
    EXPECT_EQ(mek_Radar, nullptr);
  }
  ShowRadarReading(4, 2, 7);
  EXPECT_THROW(OnResourceArea(B({1, 1, 0, 5, 0x34})), TProtocolError);
  EXPECT_EQ(mek_Radar->Level, 4) << "an open radar keeps its reading";
  EXPECT_EQ(mek_Radar->ZoneId, 7);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ResourceZoneMessages, AWorkerListFillsTheZoneAndOpensTheWindow) {
  AddMan(6001, 300, 300, "甲工");
  OnResourceArea(B({9, 0x02, 0x01}) + Le32(6001) + Le32(6002));
  EXPECT_EQ(ZoneSlots(), (Slots{6001, 6002, 0, 0}));
  ASSERT_NE(mek_PermitWorkerForm, nullptr);
  EXPECT_EQ(mek_PermitWorkerForm->Names, (std::vector<std::string>{"甲工"}));
  FreeGlobal(&mek_PermitWorkerForm);
  // More than four ids: four slots; the names of the ids past them are
  // still listed.
  AddMan(7006, 320, 320, "乙工");
  std::string many = B({9, 0x02, 0x01});
  for (int32_t id = 7001; id <= 7006; ++id) many += Le32(id);
  OnResourceArea(many);
  EXPECT_EQ(ZoneSlots(), (Slots{7001, 7002, 7003, 7004}));
  EXPECT_EQ(mek_PermitWorkerForm->Names, (std::vector<std::string>{"乙工"}));
  // No ids: the slots empty, the window shows.
  OnResourceArea(B({9, 0x02, 0x01}));
  EXPECT_EQ(ZoneSlots(), (Slots{}));
  EXPECT_NE(mek_PermitWorkerForm, nullptr);
}

TEST_F(ResourceZoneMessages, AWorkerListCutInsideAFieldIsAProtocolErrorAndChangesNothing) {
  ZoneSlots() = {5, 6, 0, 0};
  for (const std::string& cut : {B({9}), B({9, 0x02}), B({9, 0x02, 0x01}) + Le32(6001) + B({1, 2, 3}),
                                 B({9, 0x02, 0x01, 0x71})}) {
    SCOPED_TRACE(cut.size());
    EXPECT_THROW(OnResourceArea(cut), TProtocolError);
    EXPECT_EQ(ZoneSlots(), (Slots{5, 6, 0, 0}));
    EXPECT_EQ(mek_PermitWorkerForm, nullptr);
  }
}

TEST_F(ResourceZoneMessages, TheDecodersReadTheFields) {
  const TProspectResult reading = DecodeProspectResult(B({1, 2, 8, 0xFF, 0xFF}));
  EXPECT_EQ(reading.Result, 1);
  EXPECT_EQ(reading.Level, 2);
  EXPECT_EQ(reading.Direction, 8);
  EXPECT_EQ(reading.Zone, 0xFFFF);
  const TWorkPermitList list = DecodeWorkPermitList(B({0x10, 0x00}) + Le32(static_cast<uint32_t>(-5)) + Le32(70000));
  EXPECT_EQ(list.Zone, 16);
  EXPECT_EQ(list.Ids, (std::vector<int32_t>{-5, 70000}));
  // Another sub-code of the family leaves both alone.
  OnResourceArea(B({7, 1, 1, 1, 1, 1}));
  OnResourceArea(B({}));
  EXPECT_EQ(mek_Radar, nullptr);
  EXPECT_EQ(mek_PermitWorkerForm, nullptr);
}

// The permit button arms the next map click; the pick of a character there
// asks the server, unless the character already works in the zone, the
// zone is full or the pick is the own character.
class PermitPick : public ResourceZoneMessages {
 protected:
  PermitPick() {
    CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    CommandPanelState->RememberedObjectId = 0x0102;
    AddMan(6001, 300, 300, "甲工");
    AddMan(6002, 420, 300);  // on the map, unknown to the directory
    Own().PlaceAt(540, 300, 4);
    TakeRequests();
  }
  // The worker list arrives, then the permit button is clicked at its
  // screen point (window 300, 200; button 88, 158, 48 x 20).
  void OpenAndPressPermit(const std::string& ids) {
    OnResourceArea(B({9, 0x02, 0x01}) + ids);
    ASSERT_NE(mek_PermitWorkerForm, nullptr);
    testing_support::ClickAt(300 + 88 + 24, 200 + 158 + 10);
  }
  // The map click on the character; true when the armed pick took it. A
  // character of the players directory is found under the mouse by a drawn
  // frame; one the directory does not hold has no figure: the mouse on its
  // place, the hover given.
  bool PickOnMap(Tqo_Man* man) {
    if (!mouse_) mouse_.emplace(data_.Path());
    if (!Cursor->ClickHandlerArmed()) return false;
    if (man->Player) {
      testing_support::MapMouse::GiveFigure(*man);
      mouse_->FrameOn(*man);
      EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(man));
      mouse_->ClickOn(*man);
    } else {
      const TPoint at = testing_support::MapMouse::FigurePoint(*man);
      mouse_->FrameAt(at.X, at.Y);
      MenuHandler->HoverObject = man;
      mouse_->ClickAt(at.X, at.Y);
    }
    return !Cursor->ClickHandlerArmed();
  }
  std::optional<testing_support::MapMouse> mouse_;
  Tqo_Man* Man(int32_t id) { return qo_Mans->ManAt(qo_Mans->IndexOfId(id)); }
};

TEST_F(PermitPick, ThePermitButtonArmsThePickAndThePickSendsTheRequest) {
  OpenAndPressPermit(Le32(6001));
  EXPECT_EQ(mek_PermitWorkerForm, nullptr) << "the button closes the window";
  EXPECT_EQ(Cursor->Kind, 6);
  EXPECT_TRUE(Cursor->ClickHandlerArmed());
  ASSERT_TRUE(PickOnMap(Man(6002)));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A0 03] + uint16 258 + uint32 6002")});
  EXPECT_EQ(ZoneSlots(), (Slots{6001, 0, 0, 0})) << "the slots wait for the next list";
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(PermitPick, APickIsRefusedForAWorkerAFullZoneOrTheOwnCharacter) {
  struct Case {
    std::string ids;
    int32_t picked;  // 0: the own character
    const char* notice;
  };
  const Case cases[] = {
      {Le32(0) + Le32(0) + Le32(6001), 6001, "此人已被授权在此资源区工作"},
      {Le32(7001) + Le32(7002) + Le32(7003) + Le32(7004), 6001, "授权人数已满"},
      {Le32(7001) + Le32(7002) + Le32(7003) + Le32(6002), 6002, "此人已被授权在此资源区工作"},
      {Le32(6001), 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked);
    OpenAndPressPermit(c.ids);
    ASSERT_TRUE(PickOnMap(c.picked ? Man(c.picked) : &Own()));
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    Frame();
  }
}

TEST_F(PermitPick, InATeamThePermitButtonOnlyTellsWhyAndCloses) {
  Tqo_Group group(command_test::kOwnId, "");
  group.Count = 2;
  Own().Group = &group;
  OpenAndPressPermit(Le32(6001));
  Own().Group = nullptr;
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"组队中 无法授权"});
  EXPECT_EQ(mek_PermitWorkerForm, nullptr);
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
}

TEST_F(PermitPick, TheCloseBoxClosesWithoutArmingThePick) {
  OnResourceArea(B({9, 0x02, 0x01}) + Le32(6001));
  ASSERT_NE(mek_PermitWorkerForm, nullptr);
  testing_support::ClickAt(300 + 205 + 8, 200 + 8);
  Frame();
  EXPECT_EQ(mek_PermitWorkerForm, nullptr);
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

}  // namespace resource_zone_messages_test

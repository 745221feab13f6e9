// The resource zone's worker window and the pick of a new worker: the
// window's layout and modal show, the worker list into the zone's slots
// and the known names, the permit button in and out of a team, and the
// pick's checks on the map click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "support/MapMouse.h"
#include "support/ScreenInput.h"
#include "core/Lifetime.h"
#include "session/TCommandPanelState.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lifeskills/Tmek_PermitWorkerForm.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"

namespace permit_worker_test {

using command_test::kOwnId;
using F = Tmek_PermitWorkerForm;
using Slots = std::array<int32_t, 4>;

constexpr int32_t kZone = 321;

class PermitWorker : public command_test::CommandWorld {
 protected:
  PermitWorker() {
    TDru_ItemNpcManager& table = EnsureItemNpcManager();
    // A camp fire with the zone's id first: only the node has worker slots.
    table.AddObject(kZone, TDru_ItemNpc::kCampFire, 400, 400, TDru_ItemNpc::kNoGrill, 0);
    table.ObjectAt(table.AddObject(kZone, TDru_ItemNpc::kResourceNode, 500, 500, 1, TDru_ItemNpc::kOre))->ownerId = kOwnId;
    CommandPanelState->RememberedObjectId = kZone;
    TakeNotices();
  }
  static Slots& ZoneSlots() { return Dru_ItemNpcManager->ObjectAt(1)->permittedWorkers; }
  // The pick armed as the player arms it: the worker window's permit
  // button (the window shown first when it is not).
  void ArmPick() {
    if (!mek_PermitWorkerForm) ShowPermittedWorkers(kZone, {});
    testing_support::ClickCentreOf(*mek_PermitWorkerForm->PermitButton);
    Frame();
    ASSERT_TRUE(Cursor->ClickHandlerArmed());
  }
  // A frame with the mouse on the character's figure (the character found
  // under the mouse), then the map click there.
  void ClickOn(Tqo_Man& man) {
    testing_support::MapMouse::GiveFigure(man);
    mouse_.FrameOn(man);
    EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&man));
    mouse_.ClickOn(man);
  }
  testing_support::MapMouse mouse_{data_.Path()};
};

TEST_F(PermitWorker, TheWorkerListFillsTheSlotsAndShowsTheKnownNamesModal) {
  AddMan(6001, 300, 300, "甲工");
  // 6002 is not in the players directory.
  ShowPermittedWorkers(kZone, {6001, 6002});
  EXPECT_EQ(ZoneSlots(), (Slots{6001, 6002, 0, 0}));
  ASSERT_NE(mek_PermitWorkerForm, nullptr);
  const F& w = *mek_PermitWorkerForm;
  EXPECT_EQ(w.Names, (std::vector<std::string>{"甲工"}));
  EXPECT_EQ((std::vector<int32_t>{w.Left, w.Top, w.Width, w.Height, w.BorderWidth}),
            (std::vector<int32_t>{300, 200, 238, 200, 8}));
  ASSERT_NE(w.PermitButton, nullptr);
  EXPECT_EQ((std::vector<int32_t>{w.PermitButton->Left, w.PermitButton->Top, w.PermitButton->Width, w.PermitButton->Height}),
            (std::vector<int32_t>{88, 158, 48, 20}));
  ASSERT_NE(w.CloseBox, nullptr);
  EXPECT_EQ(w.CloseBox->Left, 205);
  EXPECT_EQ(w.CloseBox->Top, 0);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, mek_PermitWorkerForm);
  EXPECT_TRUE(MenuHandler->HasWindow(mek_PermitWorkerForm));
  Frame();
  EXPECT_GT(LitPixels(F::kLeft + 30, F::kTop + 50, 36, 16), 0) << "the name is drawn";

  // A later list replaces the slots and the names; one shorter empties the
  // slots after it.
  ShowPermittedWorkers(kZone, {6002});
  EXPECT_EQ(ZoneSlots(), (Slots{6002, 0, 0, 0}));
  EXPECT_TRUE(mek_PermitWorkerForm->Names.empty());
}

// Ids past the zone's four places are not stored, but the window still
// names every id the directory knows.
TEST_F(PermitWorker, MoreThanFourIdsFillFourSlotsAndNameEveryKnownId) {
  for (int32_t id = 6001; id <= 6006; ++id)
    if (id != 6005) AddMan(id, 300, 300, "工" + std::to_string(id));
  ShowPermittedWorkers(kZone, {6001, 6002, 6003, 6004, 6005, 6006});
  EXPECT_EQ(ZoneSlots(), (Slots{6001, 6002, 6003, 6004}));
  EXPECT_EQ(mek_PermitWorkerForm->Names,
            (std::vector<std::string>{"工6001", "工6002", "工6003", "工6004", "工6006"}));
}

TEST_F(PermitWorker, AZoneNotOnTheMapStoresNoIdsButTheWindowShows) {
  AddMan(6001, 300, 300, "甲工");
  ShowPermittedWorkers(999, {6001});
  EXPECT_EQ(ZoneSlots(), (Slots{}));
  EXPECT_EQ(Dru_ItemNpcManager->ObjectAt(0)->permittedWorkers, (Slots{})) << "the camp fire has no slots to fill";
  ASSERT_NE(mek_PermitWorkerForm, nullptr);
  EXPECT_EQ(mek_PermitWorkerForm->Names, (std::vector<std::string>{"甲工"}));
  EXPECT_EQ(MenuHandler->ModalWindow, mek_PermitWorkerForm);
  // Without any world objects the window shows all the same.
  FreeGlobal(&Dru_ItemNpcManager);
  ShowPermittedWorkers(kZone, {6001});
  EXPECT_NE(mek_PermitWorkerForm, nullptr);
}

TEST_F(PermitWorker, ThePermitButtonArmsThePickAndCloses) {
  ShowPermittedWorkers(kZone, {});
  mek_PermitWorkerForm->PermitClick();
  EXPECT_EQ(mek_PermitWorkerForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr) << "the modal state is released";
  EXPECT_EQ(Cursor->Kind, 6);
  EXPECT_TRUE(Cursor->ClickHandlerArmed());
  EXPECT_TRUE(TakeNotices().empty());
  // The next map click picks.
  Tqo_Man& worker = AddMan(6001, 300, 300, "甲工");
  ClickOn(worker);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[A0 03] + uint16 321 + int32 6001")}));
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  EXPECT_EQ(ZoneSlots(), (Slots{})) << "the slots wait for the server's next list";
  Frame();
}

TEST_F(PermitWorker, InATeamThePermitButtonRefusesAndCloses) {
  Tqo_Group group(kOwnId, "");
  ShowPermittedWorkers(kZone, {});
  mek_PermitWorkerForm->PermitClick();
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"组队中 无法授权"}));
  EXPECT_EQ(mek_PermitWorkerForm, nullptr);
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  EXPECT_NE(Cursor->Kind, 6);
}

TEST_F(PermitWorker, TheCloseBoxClosesWithoutArming) {
  ShowPermittedWorkers(kZone, {});
  mek_PermitWorkerForm->Close();
  EXPECT_EQ(mek_PermitWorkerForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  Frame();
}

TEST_F(PermitWorker, TheOwnCharacterAWindowOrNothingPickedDoNothing) {
  Tqo_Man& stranger = AddMan(6009, 300, 300);
  PlayerManager->RemovePlayer(6009);  // on the map, not in the players directory
  Own().PlaceAt(500, 300, 4);
  for (int where = 0; where < 3; ++where) {
    SCOPED_TRACE(where);
    ArmPick();
    if (where == 0) {
      ClickOn(Own());
    } else if (where == 1) {
      // The worker window shown again over the map: the press is the window's.
      ShowPermittedWorkers(kZone, {});
      const TPoint at = testing_support::ScreenPointIn(*mek_PermitWorkerForm, 20, 120);
      mouse_.FrameAt(at.X, at.Y);
      ASSERT_NE(MenuHandler->HoverObject, nullptr);
      EXPECT_TRUE(MenuHandler->HoverObject->AsWidget()->IsInside(mek_PermitWorkerForm));
      mouse_.ClickAt(at.X, at.Y);
      mek_PermitWorkerForm->Close();
      Frame();
    } else {
      mouse_.ClickMapPoint(700, 60);
      EXPECT_EQ(MenuHandler->HoverObject, nullptr);
    }
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_TRUE(TakeNotices().empty());
    Cursor->Reset();
  }
  // Any other map character may be picked, whether or not the players
  // directory holds it (without the record it has no figure to hover: the
  // mouse on its place, the hover given).
  ArmPick();
  const TPoint at = testing_support::MapMouse::FigurePoint(stranger);
  mouse_.FrameAt(at.X, at.Y);
  MenuHandler->HoverObject = &stranger;
  mouse_.ClickAt(at.X, at.Y);
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(PermitWorker, ThePickChecksTheZonesFourSlots) {
  Tqo_Man& worker = AddMan(6001, 300, 300, "甲工");
  const struct {
    Slots slots;
    std::vector<std::string> notices;
    bool sent;
  } cases[] = {
      {{6001, 0, 0, 0}, {"此人已被授权在此资源区工作"}, false},
      {{0, 0, 0, 6001}, {"此人已被授权在此资源区工作"}, false},
      {{7001, 7002, 7003, 7004}, {"授权人数已满"}, false},
      {{7001, 7002, 7003, 6001}, {"此人已被授权在此资源区工作"}, false},
      {{7001, 7002, 7003, 0}, {}, true},
      {{0, 7002, 0, 7004}, {}, true},
      {{}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slots[0] << " " << c.slots[1] << " " << c.slots[2] << " " << c.slots[3]);
    ArmPick();
    ZoneSlots() = c.slots;
    ClickOn(worker);
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(TakeRequests(), c.sent ? std::vector<std::string>{Request("[A0 03] + uint16 321 + int32 6001")}
                                     : std::vector<std::string>{});
    EXPECT_EQ(ZoneSlots(), c.slots);
  }
  // The remembered zone is not on the map: nothing.
  CommandPanelState->RememberedObjectId = 1;
  ArmPick();
  ClickOn(worker);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace permit_worker_test

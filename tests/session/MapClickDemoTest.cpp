// The group picture strip and the armed map clicks over the loopback: the
// own character leads the walking group with the scripted 林月如 (10004),
// and the strip shows both heads; a pumpkin seed pressed on a shortcut
// slot is planted next to the character ([98 5A] recorded, the slot
// emptied, the cursor reset); the scripted 赵灵儿 (10003) is chosen for
// capture ([8B 03] recorded, answered with [175] 3 result 1), and the
// positive answer's fight request goes out; a talisman removal on her and
// a point of water to put to sea at are recorded. She is picked as the
// player does: the mouse on her drawn figure, a press there.
#include <gtest/gtest.h>

#include <string>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_PlainPic.h"
#include "core/Lifetime.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/WindowFrame.h"
#include "testkit/GroupStripPictures.h"
#include "testkit/WorldTableWriters.h"
#include "testkit/MapClickScript.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/social/TZil_GroupPicForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/controlbar/Tqo_ShortCutImage.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace map_click_demo_test {

using MapClickDemo = session_test::LoopbackDemo;

constexpr int32_t kMember = 10004, kLinger = 10003;
constexpr uint16_t kPumpkinSeed = 44232;

TEST_F(MapClickDemo, BothHeadsAPumpkinFromASlotAndACapturedPlayersFight) {
  // The strip's heads join the picture archives.
  testkit::MrgWriter heads;
  for (const testkit::UiPicture& p : testkit::GroupStripPictures())
    ASSERT_TRUE(heads.Add(p.Name, testkit::EncodePlainPic(p.Width, p.Height, p.Pixels)));
  ASSERT_TRUE(heads.Write(world.Data().File("pic/menu2.mrg")));
  session_test::UseMapSprites(world);  // the characters' figures, which the mouse hovers
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && qo_Mans && GroupManager && GroupManager->OwnGroup &&
           GroupManager->OwnGroup->Count == 1 && qo_Mans->IndexOfId(kLinger) >= 0 && Zil_GroupPicForm && CommandForm;
  })) << world.ErrorLog();

  // Both heads: the leader's at (2, 2), the member's 38 pixels further.
  const Tqo_Group& group = *GroupManager->OwnGroup;
  ASSERT_EQ(group.Members[0]->Id, kMember);
  group.Leader->SetPlayerBattleLook(3);
  group.Members[0]->SetPlayerBattleLook(130);
  // The picture cache of the drawing surface, with the heads' archive.
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  ASSERT_GE(TZil_GroupPicForm::HeadPictureOf(3), 0);
  Tqo_PlainPic frame(800, 600);
  testing_support::WindowsFrame(frame);
  EXPECT_EQ(frame.Pixel(2 + 18, 2 + 18), testkit::GroupStripHeadColour(0, 3));
  EXPECT_EQ(frame.Pixel(TZil_GroupPicForm::kStep + 2 + 18, 2 + 18), testkit::GroupStripHeadColour(1, 3));

  // A pumpkin seed on shortcut slot 0, planted where the character stands.
  UseItemRecords(testkit::ItemFileRecord(kPumpkinSeed, "南瓜种子", 20));
  Role->LifeSkills[8].Level = 5;
  Role->SetOrgId(3);
  ASSERT_TRUE(Role->AddItem(kPumpkinSeed, 0, 0, 0));
  const int32_t bag = Tqo_Role::BagOfItem(kPumpkinSeed);
  int32_t at = -1;
  for (int32_t i = 0; i < Role->Bags[bag].Length; ++i)
    if (Role->Bags[bag].Slots[i].ItemId == kPumpkinSeed) at = i;
  Role->PlaceShortcut(0, bag, at);
  ASSERT_EQ(Role->Shortcuts[0].ItemId, kPumpkinSeed);
  testing_support::ClickCentreOf(*ControlForm->ShortcutSlots[0], platform::mbRight);
  ASSERT_EQ(Cursor->Kind, 54);
  const Tqo_Man& own = *OwnMan();
  const int32_t x = own.X() + 32, y = own.Y() + 48;  // next to the character
  // The ground around the character is open (the click test looks at the
  // cell, two above and three below): the walk cells of a small tile map.
  Zil_Draw->Width = 100;
  Zil_Draw->Height = 100;
  for (int32_t dy = -2; dy <= 3; ++dy) Zil_Draw->SetWalkCell(x, y + 16 * dy, false);
  // The press on that ground, where the last frame found nothing under the
  // mouse.
  {
    const TPoint at = testing_support::ScreenPointOfMap(x, y);
    ASSERT_EQ(session_test::HoverAtMapPoint(world, x, y), nullptr);
    session_test::PressAndReleaseAt(at.X, at.Y);
  }
  ASSERT_TRUE(StepUntil([&] { return accounts.MapClicks.Placements.size() == 1; })) << world.ErrorLog();
  EXPECT_EQ(accounts.MapClicks.Placements[0].SubCode, testkit::MapClickScript::kPlant);
  EXPECT_EQ(accounts.MapClicks.Placements[0].X, x);
  EXPECT_EQ(accounts.MapClicks.Placements[0].Y, y);
  EXPECT_EQ(Role->Shortcuts[0].ItemId, 0);
  EXPECT_EQ(Cursor->Kind, 0);

  // Standing next to 赵灵儿, the mouse on her figure: she is hovered.
  Tqo_Man& linger = *qo_Mans->ManAt(qo_Mans->IndexOfId(kLinger));
  OwnMan()->SetX(linger.X() - 20);
  OwnMan()->SetY(linger.Y());
  const TPoint figure = session_test::FigurePointOf(linger);
  const int32_t figureX = figure.X, figureY = figure.Y;
  ASSERT_EQ(session_test::HoverAtMapPoint(world, figureX, figureY), &linger);

  // The talisman removal on her (the command armed, the press on her).
  Role->Arts[0].SkillId = 3607;  // 天山六阳掌 at level 60
  Role->Arts[0].Level = 60;
  Role->InnerForce = 40;
  CommandForm->ExecuteCommand(3008);
  ASSERT_EQ(session_test::HoverAtMapPoint(world, figureX, figureY), &linger);
  session_test::PressAndReleaseAtMapPoint(figureX, figureY);
  ASSERT_TRUE(StepUntil([&] { return accounts.MapClicks.TalismanRemovals.size() == 1; })) << world.ErrorLog();
  EXPECT_EQ(accounts.MapClicks.TalismanRemovals[0].SubCode, testkit::MapClickScript::kTalisman);
  EXPECT_EQ(accounts.MapClicks.TalismanRemovals[0].Id, kLinger);

  // Her capture: the check is answered positively.
  OwnPlayer()->SectId = 12;
  const int battles = accounts.Teams.BattlesStarted;
  CommandForm->ExecuteCommand(2014);
  ASSERT_EQ(session_test::HoverAtMapPoint(world, figureX, figureY), &linger);
  session_test::PressAndReleaseAtMapPoint(figureX, figureY);
  ASSERT_TRUE(StepUntil([&] { return accounts.MapClicks.CaptureChecks.size() == 1; })) << world.ErrorLog();
  EXPECT_EQ(accounts.MapClicks.CaptureChecks[0], kLinger);
  EXPECT_EQ(CommandForm->CaptureTargetId, kLinger);
  // The server's yes (175/3, handlers/JailMessages) starts the fight.
  ASSERT_TRUE(StepUntil([&] { return accounts.Teams.BattlesStarted == battles + 1; })) << world.ErrorLog();

  // A point of water to put to sea at.
  Zil_Draw->SetWalkCell(linger.X(), linger.Y() + 64, true);
  CommandForm->OnSeaPointClicked(linger.X(), linger.Y() + 64);
  ASSERT_TRUE(StepUntil([&] { return accounts.MapClicks.SeaPoints.size() == 1; })) << world.ErrorLog();
  EXPECT_EQ(accounts.MapClicks.TalismanRemovals.size(), 1u);
  EXPECT_EQ(accounts.MapClicks.SeaPoints[0].X, linger.X());
  EXPECT_EQ(accounts.MapClicks.SeaPoints[0].Y, linger.Y() + 64);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace map_click_demo_test

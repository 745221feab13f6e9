// The children's sub-codes of message 191 through the social handler: the
// own child's record, the other children, activities, work, items and
// equipment, and bodies cut short.
#include <gtest/gtest.h>

#include "StageWorlds.h"
#include "core/ProtocolError.h"
#include "handlers/family/ChildMessages.h"
#include "handlers/social/SocialMessages.h"
#include "support/ChildWorld.h"
#include "ui/TDru_Grid.h"
#include "windows/family/TDru_ChildMenu.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

using child_test::AppearanceRecord;
using child_test::ChildWorld;
using role_test::BlockWriter;
using child_test::kOwnChildId;
using child_test::OwnChildRecord;
using child_test::OwnRecord;

class ChildMessagesTest : public handler_test::ChildStageWorld {
 protected:
  ChildMessagesTest() {
    Kind(12020, 5, 80);
    Kind(12021, 5, 80);
    Kind(18000, 12, 40);
  }
  static std::string Msg(uint8_t sub, const std::string& body) { return std::string(1, static_cast<char>(sub)) + body; }
  static std::string Id(int32_t id) { return BlockWriter(4).I32(0, id).Bytes(); }
  static std::string Entry(uint16_t id, uint16_t extra, uint8_t key) {
    return BlockWriter(5).U16(0, id).U16(2, extra).U8(4, key).Bytes();
  }
  void Send(uint8_t sub, const std::string& body) { OnSect(Msg(sub, body)); }
};

TEST_F(ChildMessagesTest, TheOwnChildRecordMakesTheFigureBesideItsPoint) {
  OwnRecord o;
  o.bag = {{12020, 1, 80}, {0, 0, 0}, {18000, 2, 40}};
  o.equipment[1] = {12021, 3, 70};
  o.equipment[6] = {18000, 4, 30};
  o.minInnerForce = 25;
  Send(68, OwnChildRecord(o));
  TDru_ChildMan* c = M().OwnChild;
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Id, kOwnChildId);
  EXPECT_EQ(c->GetName(), "baby");
  EXPECT_EQ(c->X(), 300);
  EXPECT_EQ(c->Y(), 200);
  EXPECT_EQ(c->MapNo, 1000);
  EXPECT_EQ(c->GetBodyKind(), 4);
  EXPECT_EQ(c->Pieces[0].ItemId, 12021);
  EXPECT_EQ(c->Pieces[2].ItemId, 18000);
  EXPECT_EQ(M().MinInnerForce, 25);
  EXPECT_EQ(M().MotherId, 11);
  EXPECT_EQ(M().Bags[1][0].ItemId, 12020);
  EXPECT_EQ(M().Bags[2][0].ItemId, 18000);
  EXPECT_EQ(Own().HasChildren, 1);
  // A second record refreshes the figure where it stands.
  c->SetX(350);
  o.name = "bigger";
  o.bag = {{12021, 0, 5}};
  o.x = 10;
  Send(68, OwnChildRecord(o));
  EXPECT_EQ(M().OwnChild, c);
  EXPECT_EQ(M().Count, 1);
  EXPECT_EQ(c->GetName(), "bigger");
  EXPECT_EQ(c->X(), 350);
  EXPECT_EQ(M().Bags[1][0].ItemId, 12021);
  EXPECT_EQ(M().CountItem(1, 12020, 0, 0), 0);
}

TEST_F(ChildMessagesTest, BodiesCutShortChangeNothing) {
  // The own child, its activity, a bag entry and its key: what each body,
  // read in part, would change.
  Send(68, OwnChildRecord({}));
  TDru_ChildMan* own = M().OwnChild;
  ASSERT_NE(own, nullptr);
  own->Activity = 3;
  M().AddItem(12020, 1, 80);
  OwnRecord other;
  other.id = 30000009;
  const struct {
    uint8_t sub;
    std::string body;
  } cases[] = {{68, OwnChildRecord(other).substr(0, 1776)},
               {65, std::string(3, '\0')},
               {71, Id(kOwnChildId) + Entry(12021, 0, 1)},
               {76, Id(kOwnChildId)},
               {92, Entry(12021, 0, 5).substr(0, 4)},
               {93, Entry(12020, 1, 80).substr(0, 4)},
               {98, BlockWriter(6).U16(0, 12020).U16(2, 1).U8(4, 80).U8(5, 3).Bytes().substr(0, 5)},
               {73, std::string(23, '\x05')}};
  for (const auto& c : cases) {
    EXPECT_THROW(HandleChildMessage(Msg(c.sub, c.body)), TProtocolError) << int(c.sub);
    EXPECT_EQ(M().Count, 1) << int(c.sub);
    EXPECT_EQ(M().TotalItemCount(), 1) << int(c.sub);
    EXPECT_EQ(M().ItemCount(12020, 80), 1) << int(c.sub);
    EXPECT_EQ(own->Activity, 3) << int(c.sub);
    EXPECT_EQ(own->GetName(), "baby") << int(c.sub);
    EXPECT_EQ(M().Skills[1].Code, 0) << int(c.sub);
  }
  // A list of records stops at a partial one, which is an error once the
  // whole records are applied.
  M().RemoveChild(kOwnChildId);
  EXPECT_THROW(Send(82, BlockWriter(2).U16(0, 2).Bytes() + AppearanceRecord({.id = 30000001, .x = 5, .y = 5}) +
                            AppearanceRecord({.id = 30000002}).substr(0, 38)),
               TProtocolError);
  EXPECT_EQ(M().Count, 1);
  const int32_t held = Role->SlotCountOfItem(12020);
  EXPECT_THROW(HandleChildMessage(Msg(70, Entry(12020, 1, 80) + Entry(12020, 1, 80).substr(0, 3))), TProtocolError);
  EXPECT_EQ(Role->SlotCountOfItem(12020), held + 1);
}

TEST_F(ChildMessagesTest, OtherChildrenComeRenameWorkAndLeave) {
  Man(1);
  if (!PlayerManager->PlayerOfId(1)) PlayerManager->AddPlayer(1);
  Send(82, BlockWriter(2).U16(0, 1).Bytes() + AppearanceRecord({.id = 30000001, .x = 500, .y = 400}));
  TDru_ChildMan* c = M().ChildOfId(30000001);
  ASSERT_NE(c, nullptr);
  Send(65, Id(30000001) + "newname-longer-than-sixteen");
  EXPECT_EQ(c->GetName(), "newname-longer-t");
  Send(71, Id(30000001) + Entry(12020, 0, 1) + std::string(1, '\x03'));
  EXPECT_EQ(c->Pieces[1].ItemId, 12020);
  Send(72, Id(30000001) + Entry(12020, 0, 1) + std::string(1, '\x03'));
  EXPECT_EQ(c->Pieces[1].ItemId, 0);
  Send(76, Id(30000001) + std::string(1, '\x05'));
  EXPECT_EQ(c->Activity, 5);
  EXPECT_EQ(c->EffectKind, 1);
  EXPECT_NE(c->EffectFlags & TDru_ChildMan::kEffectBit, 0);
  Send(78, Id(30000001));
  EXPECT_EQ(M().IndexOfId(30000001), -1);
  EXPECT_FALSE(PlayerManager->PlayerOfId(1)->ChildShown);
  Send(78, Id(30000001));  // not present: nothing
}

TEST_F(ChildMessagesTest, TheOwnChildWorksStopsAndComesBack) {
  Send(68, OwnChildRecord({}));
  TDru_ChildMan* c = M().OwnChild;
  ASSERT_NE(c, nullptr);
  c->WorkSpot = 5;
  c->WorkItem = 44203;
  Send(76, Id(kOwnChildId) + std::string(1, '\x04'));
  EXPECT_EQ(c->Activity, 4);
  EXPECT_EQ(c->Working, 1);
  EXPECT_EQ(Zil_Work->Plot(5)->Seed, 44203);
  M().WorkMode = 4;
  Zil_Draw->ChildWork = true;
  Send(79, Id(kOwnChildId));
  EXPECT_EQ(c->Working, 0);
  EXPECT_EQ(c->Activity, 7);
  EXPECT_EQ(M().WorkMode, 0);
  EXPECT_FALSE(Zil_Draw->ChildWork);
  EXPECT_EQ(LastNotice(), "工具或种子用完，小孩停止做技能");
  Send(76, Id(kOwnChildId) + std::string(1, '\x06'));
  Send(77, Id(kOwnChildId));
  EXPECT_EQ(c->Activity, 0);
  EXPECT_EQ(c->EffectKind, 2);
  EXPECT_EQ(c->Fade, 40);
}

TEST_F(ChildMessagesTest, ItemsMoveBetweenThePlayerAndTheChild) {
  Send(68, OwnChildRecord({}));
  Hold(12020, 1, 80);
  Send(69, Entry(12020, 1, 80));
  EXPECT_EQ(LastNotice(), "放置物品成功");
  EXPECT_EQ(M().CountItem(2, 12020, 80, 1), 1);
  EXPECT_EQ(SlotOf(1, 12020), -1);
  Send(70, Entry(12020, 1, 80));
  EXPECT_EQ(LastNotice(), "取出物品成功");
  EXPECT_EQ(M().CountItem(1, 12020, 0, 0), 0);
  EXPECT_GE(SlotOf(1, 12020), 0);
  Send(74, std::string(1, '\0') + BlockWriter(8).U16(0, 12021).U16(2, 2).U16(4, 18000).U16(6, 1).Bytes());
  EXPECT_EQ(M().ItemCount(12021, 80), 2);
  EXPECT_EQ(M().ItemCount(18000, 40), 1);
  Send(92, Entry(12020, 7, 9));
  EXPECT_EQ(M().CountItem(2, 12020, 9, 7), 1);
  Send(98, BlockWriter(6).U16(0, 12020).U16(2, 7).U8(4, 9).U8(5, 3).Bytes());
  EXPECT_EQ(M().CountItem(2, 12020, 3, 7), 1);
  Send(93, Entry(12020, 7, 3));
  EXPECT_EQ(M().CountItem(1, 12020, 0, 0), 0);
  M().MarkItem(12021, 0, 16, 80);
  Send(75, BlockWriter(5).I32(0, 1234).Bytes() + Entry(12021, 0, 80));
  EXPECT_EQ(R().Money, 1234);
  EXPECT_EQ(M().ItemCount(12021, 80), 1);
  Send(80, BlockWriter(2).U16(0, 18000).Bytes());
  EXPECT_EQ(M().ItemCount(18000, 40), 2);
  EXPECT_EQ(LastNotice().rfind("小孩捡到", 0), 0u);
}

TEST_F(ChildMessagesTest, TheOwnChildsEquipmentAndSkills) {
  Send(68, OwnChildRecord({}));
  M().AddItem(12020, 0, 50);
  M().MarkItem(12020, 0, 18, 50);
  Send(71, Id(kOwnChildId) + Entry(12020, 0, 50) + std::string(1, '\x01'));
  EXPECT_EQ(M().Equipment[1].ItemId, 12020);
  EXPECT_EQ(M().OwnChild->Pieces[0].ItemId, 12020);
  EXPECT_EQ(M().CountItem(1, 12020, 0, 0), 0);
  Send(72, Id(kOwnChildId) + Entry(12020, 0, 50) + std::string(1, '\x01'));
  EXPECT_EQ(M().Equipment[1].ItemId, 0);
  EXPECT_EQ(M().CountItem(1, 12020, 0, 0), 1);
  std::string skills(24, '\0');
  skills[0] = 3;
  skills[1] = 9;
  Send(73, skills);
  EXPECT_EQ(M().Skills[1].Code, 3);
  EXPECT_EQ(M().Skills[1].Level, 9);
  ASSERT_NE(Dru_ChildMenu, nullptr);
  EXPECT_EQ(Dru_ChildMenu->Kind, TDru_ChildMenu::kSkillsPage);
  // A second answer while the window exists stores the skills and opens
  // nothing.
  TDru_ChildMenu* open = Dru_ChildMenu;
  skills[1] = 10;
  Send(73, skills);
  EXPECT_EQ(M().Skills[1].Level, 10);
  EXPECT_EQ(Dru_ChildMenu, open);
}

// The open equipment page shows the own child's slot byte in its slot grid
// (bytes 5 and 6 share the fifth); slot 0 and bytes above 9 name no grid,
// and a page other than the equipment's shows nothing.
TEST_F(ChildMessagesTest, TheEquipmentPageShowsASlotByteInItsSlotGrid) {
  Send(68, OwnChildRecord({}));
  OpenChildMenu(TDru_ChildMenu::kEquipmentPage);
  ASSERT_NE(Dru_ChildMenu, nullptr);
  const auto shown = [](int32_t grid) {
    const std::vector<TDru_GridCell>& cells = *Dru_ChildMenu->SlotGrids[static_cast<size_t>(grid)]->Tab(1);
    for (const TDru_GridCell& c : cells)
      if (c.Occupied) return c;
    return TDru_GridCell{};
  };
  const struct {
    uint8_t slot;
    int32_t grid;  // -1: no grid shows it
  } cases[] = {{1, 0}, {3, 2}, {5, 4}, {6, 4}, {7, 5}, {9, 7}, {0, -1}, {10, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.slot));
    M().AddItem(12020, 7, 50);
    Send(71, Id(kOwnChildId) + Entry(12020, 7, 50) + std::string(1, static_cast<char>(c.slot)));
    for (int32_t grid = 0; grid < TDru_ChildMenu::kSlotGrids; ++grid) {
      EXPECT_EQ(shown(grid).ItemId, grid == c.grid ? 12020 : 0) << grid;
      if (grid == c.grid) {
        EXPECT_EQ(shown(grid).Extra, 7);
      }
    }
    Send(72, Id(kOwnChildId) + Entry(12020, 7, 50) + std::string(1, static_cast<char>(c.slot)));
    for (int32_t grid = 0; grid < TDru_ChildMenu::kSlotGrids; ++grid) EXPECT_EQ(shown(grid).ItemId, 0) << grid;
  }
  // Another page of the window has no slot grids and is left as it was.
  FreeGlobal(&Dru_ChildMenu);
  OpenChildMenu(TDru_ChildMenu::kSkillsPage);
  ASSERT_NE(Dru_ChildMenu, nullptr);
  Send(71, Id(kOwnChildId) + Entry(12020, 7, 50) + std::string(1, '\x02'));
  EXPECT_EQ(Dru_ChildMenu->SlotGrids[1], nullptr);
  EXPECT_EQ(Dru_ChildMenu->BagGrid, nullptr);
}

TEST_F(ChildMessagesTest, SettingsAndNotices) {
  const struct {
    uint8_t sub;
    std::string body;
    std::string notice;
  } cases[] = {{86, "", "设定技能要保留的资源 完成"},  {87, "", "设定战斗时要捡的物品 完成"},
               {97, "", "小孩空间或负重不足"},        {103, std::string(1, '\0'), "设定资源放置小孩身上 完成"},
               {103, "\x01", "设定资源放置钱庄 完成"}, {103, "\x02", "设定资源放置保险箱 完成"},
               {90, "\x01", "设定技能要保留的资源 完成"}};
  for (const auto& c : cases) {
    Send(c.sub, c.body);
    EXPECT_EQ(LastNotice(), c.notice) << int(c.sub);
  }
  EXPECT_EQ(M().KeepAll, 1);
  Send(90, "\x02");
  EXPECT_EQ(M().KeepAll, 0);
  Send(91, "\x01");
  EXPECT_EQ(M().PickUpAll, 1);
  const size_t before = Notices().size();
  Send(103, "\x03");
  EXPECT_EQ(Notices().size(), before);
}

TEST_F(ChildMessagesTest, ASceneEntryKeepsTheOwnChildBesideTheOwnCharacter) {
  Send(68, OwnChildRecord({}));
  Send(82, BlockWriter(2).U16(0, 1).Bytes() + AppearanceRecord({.id = 30000001, .x = 5, .y = 5}));
  M().KeepOwnChildOnly();
  Own().PlaceAt(800, 600, 4);
  M().PlaceOwnChildBeside(Own(), 2000);
  EXPECT_EQ(M().Count, 1);
  ASSERT_NE(M().OwnChild, nullptr);
  EXPECT_EQ(M().OwnChild->MapNo, 2000);
  EXPECT_EQ(M().OwnChild->X(), 800);  // no free point on this map: the own point
  EXPECT_EQ(M().OwnChild->Speed, Own().Speed);
}

}  // namespace

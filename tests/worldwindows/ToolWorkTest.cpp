// Tools and work items used on the map: the tool kind, the target modes
// and their clicks, the release of the tool's bag mark, and the automatic
// work that repeats while its items last.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "WindowWorlds.h"
#include "support/ScreenInput.h"
#include "core/GameTickMs.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_Work.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "platform/Input.h"
#include "support/BagWorld.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/crafting/TZil_ComChooseForm1.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/map/TMapClick.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/npcs/Tqo_NPCManager.h"

namespace {

constexpr uint16_t kHoe = 45014;    // kind code 9, automatic mode 1
constexpr uint16_t kAxe = 45001;    // kind code 10, automatic mode 2 (a fishing tool)
constexpr uint16_t kSeed = 44201;   // a work item (bag 4)
constexpr uint16_t kBench = 45013;  // the workbench tool
constexpr uint16_t kStove = 45012;
// A point inside fishing spot 1, which map 1000 tests.
constexpr int32_t kX = 6400, kY = 4200;

class ToolWork : public window_test::BagWindowWorld {
 protected:
  ToolWork() {
    Item({kHoe, 35});
    Item({kAxe, 35});
    Item({kSeed, 34});
    CreateGlobal(StageLifetime(), Cursor, "Cursor");
    CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
    CreateGlobal(StageLifetime(), Zil_Work, "Zil_Work");
    CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    SceneCtrl->SceneMode = 0;
    // Standing in fishing spot 1 of map 1000, the mouse over fishing water.
    Own().MapNo = 1000;
    Own().PlaceAt(kX, kY, 4);
    Zil_Draw->HoveredWorkKind = 2;
    R().Essence = 100;
    TakeQueued();
  }
  // The work starts sent so far (gathering, sowing, tending), counted.
  int32_t WorkStarts() {
    for (const std::string& r : TakeQueued()) {
      const auto op = static_cast<uint8_t>(r.at(0));
      if ((op == 0x5A && static_cast<uint8_t>(r.at(5)) == 1) || op == 0x5B || op == 0x5C) {
        ++starts_;
        lastStart_ = r;
      }
    }
    return starts_;
  }
  int32_t starts_ = 0;
  std::string lastStart_;
  std::string LastNotice() {
    if (NoteLog->SystemMessages.size() == seen_) return "";
    seen_ = NoteLog->SystemMessages.size();
    return NoteLog->SystemMessages.back().Text;
  }
  // Holds the tool in bag 3 marked as usable (state 4), as the inventory
  // leaves it, and takes it up in the first target mode.
  int32_t TakeUp(uint16_t tool) {
    Hold(tool, 5, 90, Tqo_Role::kUsableBag3);
    R().CurrentArt = tool;
    R().BeginItemTargeting(tool, 5, 90);
    return SlotOf(3, tool);
  }
  size_t seen_ = 0;
};

TEST_F(ToolWork, ToolKinds) {
  struct Row {
    int32_t tool, code, value;
  } rows[] = {{45014, 9, 45014}, {45016, 0, 0}, {45408, 209, 45408}, {45001, 10, 45001}, {45025, 7, 45025}, {1, 0, 0}};
  for (const Row& row : rows) {
    R().SetToolKind(row.tool);
    EXPECT_EQ(R().CraftTool, row.code) << row.tool;
    EXPECT_EQ(static_cast<uint16_t>(R().ShortcutCursorValue), static_cast<uint16_t>(row.value)) << row.tool;
  }
}

TEST_F(ToolWork, TargetingArmsTheCursorAndTheWorkLayer) {
  TakeUp(kHoe);
  EXPECT_EQ(Cursor->Kind, 20);
  EXPECT_EQ(R().AdvancedToolId, kHoe);
  EXPECT_EQ(R().AdvancedToolExtra, 5);
  EXPECT_EQ(R().AdvancedToolKey, 90);
  EXPECT_TRUE(Zil_Draw->WorkTargeting);
  R().BeginSecondTargeting(kStove, 3, 200);
  EXPECT_EQ(Cursor->Kind, 23);
  EXPECT_EQ(R().WorkToolId, kStove);
}

// The scene tick readies a taken-up tool over a work object it fits (the
// tile map reports the object's work kind under the mouse) and unreadies it
// off every object; a click then starts the work.
TEST_F(ToolWork, ATakenUpToolIsReadyOverAWorkObjectItFits) {
  const struct {
    uint16_t tool;
    int32_t hovered;
    int32_t before, after;
  } cases[] = {{kAxe, 2, 20, 21},  {kAxe, 1, 20, 20}, {kAxe, 4, 20, 20}, {kHoe, 4, 20, 21}, {kSeed, 4, 20, 21},
               {kHoe, 3, 20, 20},  {kAxe, -1, 21, 20}, {kAxe, 0, 21, 21}, {kAxe, 2, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tool << " over " << c.hovered);
    R().AdvancedToolId = c.tool;
    Zil_Draw->HoveredWorkKind = c.hovered;
    Cursor->SetKind(c.before);
    SceneCtrl->Update();
    EXPECT_EQ(Cursor->Kind, c.after);
  }
  TakeUp(kAxe);
  Zil_Draw->HoveredWorkKind = 2;
  SceneCtrl->Update();
  R().ToolClick(kX + 10, kY + 20);
  EXPECT_EQ(WorkStarts(), 1);
  EXPECT_EQ(Cursor->Kind, 22);
  // A tool put down again stops looking for work objects.
  R().ReleaseAdvancedTool();
  EXPECT_FALSE(Zil_Draw->WorkTargeting);
}

TEST_F(ToolWork, AClickOutOfReachReleasesTheBagMark) {
  const int32_t slot = TakeUp(kHoe);
  Cursor->SetKind(21);
  R().WorkActivity = 5;
  R().ToolClick(kX + 2000, kY + 2000);
  EXPECT_EQ(LastNotice(), "距离太远，无法工作");
  EXPECT_EQ(R().WorkActivity, 0);
  EXPECT_EQ(R().Bags[3].Slots[slot].State, Tqo_Role::kNormal);
  EXPECT_EQ(R().CraftTool, 0);
  EXPECT_EQ(WorkStarts(), 0);
}

TEST_F(ToolWork, AWorkStartTurnsIntoAutomaticWork) {
  TakeUp(kAxe);
  Cursor->SetKind(21);
  R().ToolClick(kX + 10, kY + 20);
  EXPECT_EQ(WorkStarts(), 1);
  EXPECT_EQ(static_cast<uint8_t>(lastStart_.at(8)) | static_cast<uint8_t>(lastStart_.at(9)) << 8, kAxe);
  EXPECT_EQ(static_cast<uint8_t>(lastStart_.at(12)), 90);
  EXPECT_EQ(R().WorkActivity, 5);
  EXPECT_EQ(Cursor->Kind, 22);
  EXPECT_EQ(R().AutoSkillMode, 2);
  EXPECT_EQ(R().AutoSkillA, kX + 10);
  EXPECT_EQ(R().AutoSkillB, kY + 20);
  EXPECT_EQ(R().AutoSkillKind, 2);  // fishing
  EXPECT_EQ(R().AutoSkillSpot, 1);
  EXPECT_EQ(R().AutoMode, 2);
  EXPECT_EQ(Session->Resume.AutoWorkMode, 2);
  EXPECT_EQ(Session->Resume.ToolItem, kAxe);
  EXPECT_EQ(Session->Resume.AutoRefillMode, 2);
  EXPECT_EQ(LastNotice(), "自动做技能启动");
  // A second click while working does nothing.
  Cursor->SetKind(21);
  R().ToolClick(kX + 10, kY + 20);
  EXPECT_EQ(WorkStarts(), 1);
  EXPECT_EQ(LastNotice(), "");
}

TEST_F(ToolWork, AClickOnAWorldObjectIsLeftToTheObject) {
  const int32_t slot = TakeUp(kAxe);
  Cursor->SetKind(21);
  std::vector<std::pair<int32_t, int32_t>> asked;
  Tqo_Role::WorldObjectClickHook = [&](int32_t x, int32_t y) {
    asked.emplace_back(x, y);
    return x == kX + 10;
  };
  // On the object: no work, no release, even out of reach.
  R().ToolClick(kX + 10, kY + 20);
  R().ToolClick(kX + 10, kY + 8000);
  EXPECT_EQ(WorkStarts(), 0);
  EXPECT_EQ(R().WorkActivity, 0);
  EXPECT_EQ(R().Bags[3].Slots[slot].State, Tqo_Role::kUsableBag3);
  EXPECT_EQ(Cursor->Kind, 21);
  EXPECT_EQ(LastNotice(), "");
  // Beside it the click works the spot.
  R().ToolClick(kX, kY + 20);
  EXPECT_EQ(WorkStarts(), 1);
  EXPECT_EQ((asked.back()), (std::pair<int32_t, int32_t>{kX, kY + 20}));
  EXPECT_EQ(asked.size(), 3u);
}

TEST_F(ToolWork, AFailedStartOrTheTargetCursorReleaseTheTool) {
  int32_t slot = TakeUp(kAxe);
  Cursor->SetKind(21);
  Zil_Draw->HoveredWorkKind = -1;  // no work area under the mouse: the start fails
  R().ToolClick(kX, kY);
  EXPECT_EQ(R().Bags[3].Slots[slot].State, Tqo_Role::kNormal);
  EXPECT_EQ(R().WorkActivity, 0);
  R().Bags[3].Slots[slot].State = Tqo_Role::kUsableBag3;
  Cursor->SetKind(20);
  R().ToolClick(kX, kY);
  EXPECT_EQ(R().Bags[3].Slots[slot].State, Tqo_Role::kNormal);
  // Outside tile maps the tool is released too.
  R().Bags[3].Slots[slot].State = Tqo_Role::kUsableBag3;
  SceneCtrl->SceneMode = 1;
  Cursor->SetKind(21);
  R().ToolClick(kX, kY);
  EXPECT_EQ(R().Bags[3].Slots[slot].State, Tqo_Role::kNormal);
}

TEST_F(ToolWork, AWorkItemIsRememberedForTheRelogin) {
  Hold(kSeed, 1, 200, Tqo_Role::kInUse);
  R().BeginItemTargeting(kSeed, 1, 200);
  Cursor->SetKind(21);
  Zil_Draw->HoveredWorkKind = 4;  // sowing into plot 3 of a farm
  Zil_Draw->HoveredListEntry = 3;
  R().CurrentArt = kHoe;
  R().ToolClick(kX, kY);
  EXPECT_EQ(static_cast<uint16_t>(R().AutoSkillC), kSeed);
  EXPECT_EQ(Session->Resume.WorkValueC, kSeed);
  EXPECT_EQ(R().WorkActivity, 0);
  // Releasing a work item takes its in-use mark.
  EXPECT_TRUE(R().ReleaseAdvancedTool());
  EXPECT_EQ(R().Bags[4].Slots[SlotOf(4, kSeed)].State, Tqo_Role::kNormal);
}

TEST_F(ToolWork, HoesMustFitTheFarmPlotsStage) {
  TakeUp(kHoe);
  Cursor->SetKind(21);
  Zil_Draw->HoveredWorkKind = 4;  // the own plot 2, sown
  Zil_Draw->HoveredListEntry = 2;
  Zil_Work->Plot(2)->Seed = 44203;
  mek_HighLevelSkill->SetState(3);
  R().ToolClick(kX, kY);
  EXPECT_EQ(LastNotice(), "锄头工具不符");
  EXPECT_EQ(mek_HighLevelSkill->State, 3);
  mek_HighLevelSkill->SetState(2);
  R().ToolClick(kX, kY);
  EXPECT_EQ(LastNotice(), "锄头工具不符");
  EXPECT_EQ(WorkStarts(), 0);
  mek_HighLevelSkill->SetState(1);
  R().ToolClick(kX, kY);
  EXPECT_EQ(WorkStarts(), 1);
}

TEST_F(ToolWork, AutomaticWorkOfModeOneStopsWhenAnItemRunsOut) {
  // The tool is gone, the work item remains: a notice.
  Hold(kSeed, 1, 200);
  R().AutoSkillMode = 1;
  R().AutoSkillC = static_cast<int16_t>(kSeed);
  R().AutoSkillD = static_cast<int16_t>(kHoe);
  R().AutoMode = 2;
  R().StopAutoSkill(true);
  EXPECT_EQ(LastNotice(), "取消自动");
  EXPECT_EQ(R().AutoSkillMode, 0);
  EXPECT_EQ(R().AutoMode, 0);
  EXPECT_EQ(R().AutoSkillC, 0);
  // The work item is gone: silently.
  R().AutoSkillMode = 1;
  R().AutoSkillC = 12345;
  R().StopAutoSkill(true);
  EXPECT_EQ(LastNotice(), "");
  EXPECT_EQ(R().AutoSkillMode, 0);
  // Interrupted: a notice whatever is held.
  R().AutoSkillMode = 3;
  R().StopAutoSkill(false);
  EXPECT_EQ(LastNotice(), "取消自动");
}

TEST_F(ToolWork, AFinishedStepRestartsTheWorkOnce) {
  TakeUp(kAxe);
  Cursor->SetKind(21);
  R().ToolClick(kX + 10, kY + 20);
  ASSERT_EQ(R().WorkActivity, 5);
  // The server ends the step: the axe is still held, so the work goes on
  // at the same point.
  R().WorkActivity = 0;
  R().StopAutoSkill(true);
  EXPECT_EQ(WorkStarts(), 2);
  EXPECT_EQ(static_cast<uint8_t>(lastStart_.at(7)), 1) << "the same spot";
  EXPECT_EQ(R().AutoSkillMode, 2);
  EXPECT_EQ(static_cast<uint16_t>(R().AutoSkillD), kAxe);
  EXPECT_EQ(Cursor->Kind, 22);
  // The axe is gone: the work ends without a restart.
  R().Bags[3] = Tqo_Role::TBag{};
  R().TotalItemCount = 0;
  R().WorkActivity = 0;
  R().StopAutoSkill(true);
  EXPECT_EQ(R().AutoSkillMode, 0);
  EXPECT_EQ(WorkStarts(), 2);
}

TEST_F(ToolWork, StartAutoSkillNeedsAModeAndTheItem) {
  EXPECT_FALSE(R().StartAutoSkill(1));
  R().AutoSkillMode = 2;
  EXPECT_FALSE(R().StartAutoSkill(3));
  Hold(kSeed, 4, 150);
  int16_t extra = 0;
  uint8_t key = 0;
  EXPECT_TRUE(R().FindToolSlot(kSeed, extra, key));
  EXPECT_EQ(extra, 4);
  EXPECT_EQ(key, 150);
  EXPECT_EQ(R().Bags[4].Slots[SlotOf(4, kSeed)].State, Tqo_Role::kInUse);
  EXPECT_FALSE(R().FindToolSlot(12020, extra, key));
}

TEST_F(ToolWork, SecondTargetClickOpensTheCraftingWindows) {
  InstallCraftWindowHooks();
  R().BeginSecondTargeting(kBench, 1, 200);
  R().SecondArt = kBench;
  R().SecondTargetClick(kX, kY, 41008);
  EXPECT_EQ(Zil_ComChooseForm1, nullptr) << "not over a target";
  Cursor->SetKind(24);
  R().SecondTargetClick(kX, kY, 41008);
  ASSERT_NE(Zil_ComChooseForm1, nullptr);
  EXPECT_EQ(Zil_ComChooseForm1->Tool, 41002);
  R().BeginSecondTargeting(kStove, 1, 200);
  R().SecondArt = kStove;
  Cursor->SetKind(24);
  R().SecondTargetClick(kX, kY, 0);
  ASSERT_NE(Zil_ComChooseForm2, nullptr);
  EXPECT_EQ(Zil_ComChooseForm2->Kind, 41037);
  Cursor->SetKind(24);
  R().SecondTargetClick(kX + 3000, kY + 3000, 0);
  EXPECT_EQ(LastNotice(), "距离太远，无法合成物品");
}

// The second tool held over the map: the scene tick turns the cursor into
// its over-target form while the mouse rests on a workshop NPC the tool
// fits, and a press there reaches the crafting window of that NPC.
class SecondToolOverNpcs : public ToolWork {
 protected:
  SecondToolOverNpcs() {
    Item({kStove, 35});
    if (!MenuHandler) CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    CreateGlobal(StageLifetime(), NPCManager, "NPCManager");
    if (!MapCtrl) CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    MapCtrl->SetMapSize(4800, 3600);
    // The names shown (special setting 5): the mouse finds an NPC by its
    // name label.
    if (!GameSet) CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    GameSet->OptionSwitches[5 - 1] = 1;
    mapStage_ = std::make_unique<window_test::MapPressStage>();
    InstallCraftWindowHooks();
    // The own character in the middle of the screen, the view at the map's
    // corner (the map click's view origin and the scene's view agree).
    SceneCtrl->ViewX = SceneCtrl->ViewY = 0;
    MapCtrl->ViewLeft = MapCtrl->ViewTop = 0;
    Own().PlaceAt(kOwnX, kOwnY, 4);
  }
  ~SecondToolOverNpcs() override { mapStage_.reset(); }
  Tqo_NPC& Npc(uint16_t kind) {
    Tqo_NPC& npc = *NPCManager->NpcAt(NPCManager->AddNpc(++npcs_, kind, ""));
    npc.Name = "npc";
    npc.X = kOwnX + 30;
    npc.Y = kOwnY;
    npc.Visible = 1;
    return npc;
  }
  // One frame with the mouse on the name label of `npc` (nullptr: on bare
  // ground far from it), then the scene tick.
  void Hover(const Tqo_NPC* npc) {
    MapCtrl->ViewLeft = MapCtrl->ViewTop = 0;
    const TPoint at =
        npc ? testing_support::NpcNamePoint(*npc) : testing_support::ScreenPointOfMap(kOwnX + 250, kOwnY - 150);
    window_test::MapPressStage::FrameWithMouseAt(at);
    SceneCtrl->Update();
  }
  // A left press on the screen point of the map point (x, y).
  void Press(int32_t x, int32_t y) {
    MenuHandler->SceneChangeTime = static_cast<uint32_t>(GameTickMs()) - 100000;
    // The view as the fixture set it (the tick's follow step may have moved it).
    MapCtrl->ViewLeft = MapCtrl->ViewTop = 0;
    const TPoint at = testing_support::ScreenPointOfMap(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, at.X, at.Y);
  }
  static constexpr int32_t kOwnX = 400, kOwnY = 300;
  std::unique_ptr<window_test::MapPressStage> mapStage_;
  uint16_t npcs_ = 0;
};

TEST_F(SecondToolOverNpcs, TheOverTargetFormFollowsTheNpcUnderTheMouse) {
  struct Row {
    uint16_t tool, npc;
    int32_t kind;
  } rows[] = {{kBench, 41008, 24}, {kBench, 41001, 24}, {kBench, 41010, 23}, {45019, 41055, 24},
              {45022, 41029, 24},  {kStove, 41037, 24}, {kStove, 41011, 23}, {kStove, 500, 23}};
  for (const Row& row : rows) {
    R().BeginSecondTargeting(row.tool, 1, 200);
    Tqo_NPC& npc = Npc(row.npc);
    Hover(&npc);
    EXPECT_EQ(Cursor->Kind, row.kind) << row.tool << " on " << row.npc;
    Hover(nullptr);
    EXPECT_EQ(Cursor->Kind, 23) << row.tool << " off " << row.npc;
    npc.Visible = 0;
    Hover(&npc);
    EXPECT_EQ(Cursor->Kind, 23) << "a hidden NPC takes nothing";
  }
  Cursor->SetKind(21);
  Hover(&Npc(41008));
  EXPECT_EQ(Cursor->Kind, 21) << "other cursor kinds stay";
}

TEST_F(SecondToolOverNpcs, APressOnAWorkbenchOpensTheCategoryChooser) {
  Tqo_NPC& bench = Npc(41026);
  R().BeginSecondTargeting(kBench, 1, 200);
  R().SecondArt = kBench;
  Hover(&bench);
  ASSERT_EQ(Cursor->Kind, 24);
  Press(bench.X, bench.Y);
  EXPECT_EQ(LastNotice(), "");
  ASSERT_NE(Zil_ComChooseForm1, nullptr);
  EXPECT_EQ(Zil_ComChooseForm1->Tool, 41002);
  EXPECT_EQ(Zil_ComChooseForm2, nullptr);
}

TEST_F(SecondToolOverNpcs, APressOnAWorkshopOpensTheToolsRecipeWindow) {
  Tqo_NPC& stove = Npc(41037);
  R().BeginSecondTargeting(kStove, 1, 200);
  R().SecondArt = kStove;
  Hover(&stove);
  Press(stove.X, stove.Y);
  ASSERT_NE(Zil_ComChooseForm2, nullptr);
  EXPECT_EQ(Zil_ComChooseForm2->Kind, 41037);
  EXPECT_EQ(Zil_ComChooseForm1, nullptr);
}

TEST_F(SecondToolOverNpcs, APressBesideTheNpcReleasesTheTool) {
  Hold(kStove, 1, 200, Tqo_Role::kUsableBag3);
  const int32_t slot = SlotOf(3, kStove);
  R().Bags[3].Slots[slot].State = Tqo_Role::kUsableBag3;
  R().BeginSecondTargeting(kStove, 1, 200);
  Tqo_NPC& stove = Npc(41037);
  R().SecondArt = kStove;
  Hover(&stove);
  Hover(nullptr);
  Press(stove.X, stove.Y);
  EXPECT_EQ(Zil_ComChooseForm2, nullptr);
  EXPECT_EQ(R().Bags[3].Slots[slot].State, Tqo_Role::kNormal);
}

}  // namespace

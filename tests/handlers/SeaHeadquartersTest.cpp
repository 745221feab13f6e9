// The sea headquarters: the defence editor's placement rules, demolition,
// water gates and submit request; the editor window's rows and mouse
// slots; the messages of opcode 194 and the battle flag of 182/20; the
// holy beast's windows, the depot list and the conversion question.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "StageWorlds.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tmainrole.h"
#include "platform/Input.h"
#include "handlers/FeatureMessages.h"
#include "handlers/WorldMessages.h"
#include "scene/MapRules.h"
#include "scene/TGYT_SeaZoneEdit.h"
#include "scene/TZil_Draw.h"
#include "sea/model/TDru_Boat.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/Tmek_SeaZoneEqu.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/ScreenInput.h"
#include "ui/StageWindows.h"
#include "windows/headquarters/HolyBeastWindows.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/headquarters/TGYT_InquireDepotForm.h"
#include "windows/headquarters/TSea_Build.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "sea/windows/ShipWindows.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TDru_Editor.h"
#include "ui/Tqo_Form.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/TPoint.h"
#include "world/map/TMapClick.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/items/ItemTable.h"
#include "world/StandardDialogHooks.h"
#include "world/role/Tqo_Role.h"

namespace sea_headquarters_test {

using character_test::QueueProgramRandom;
using character_test::TDrawCall;

// Water (walk-blocked cells, ships free) over this pixel rectangle; land
// everywhere else on the 801 x 594 cell grid.
constexpr int32_t kWaterLeft = 7000, kWaterTop = 2000, kWaterRight = 9000, kWaterBottom = 4000;

std::string Word(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Int(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return Word(static_cast<uint16_t>(u & 0xFFFF)) + Word(static_cast<uint16_t>(u >> 16));
}
std::string Record(uint8_t kind, uint16_t x, uint16_t y, int32_t value) {
  return std::string(1, static_cast<char>(kind)) + Word(x) + Word(y) + Int(value);
}
std::string Layout(const std::vector<std::string>& records) {
  std::string out = Word(static_cast<uint16_t>(records.size()));
  for (const std::string& r : records) out += r;
  return out;
}
std::string Device(uint16_t id, uint16_t count) { return Word(id) + Word(7) + std::string(1, '\x09') + Word(count); }

class SeaHeadquarters : public handler_test::MapDrawStageWorld {
 protected:
  SeaHeadquarters() {
    // The window manager hands the windows their presses.
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    CreateGlobal(StageLifetime(), CommandPanelState, "CommandPanelState");
    // Bag 4 holds the beast's food, bag 3 the conversion's items.
    std::string items = testkit::ItemFileHeader();
    for (uint16_t id : {59010, 59200}) items += testkit::ItemFileRecord(id, "food", 34);
    for (uint16_t id : {58182, 63524}) items += testkit::ItemFileRecord(id, "stone", 20);
    dir.Write("Dat\\Item3.dat", items);
    LoadItemTable(0);
    BuildItemIdIndex();
    InstallSeaEditorHooks();
    StandardDialogHooks.ShowMessage.Set([this](const std::string& text) { boxes.push_back(text); });
    StandardDialogHooks.AskYesNo.Set([this](int32_t, const std::string& prompt, TYesNoAnswer answer, TDialogOwner) {
      asked = prompt;
      pending = std::move(answer);
    });
    Zil_Draw->SetWalkGrid(TGYT_SeaZoneEdit::kGridColumns, TGYT_SeaZoneEdit::kGridRows, {});
    for (int32_t x = kWaterLeft; x < kWaterRight; x += 16)
      for (int32_t y = kWaterTop; y < kWaterBottom; y += 16) Zil_Draw->SetWalkCell(x, y, true);
    MapCtrl->ViewLeft = 0;
    MapCtrl->ViewTop = 0;
    SceneCtrl->SceneMode = kSeaZoneEditorMode;
    SeaZoneEditor();
    SeaBuildWindow();
    for (size_t i = 0; i < 5; ++i) Sea_Build->DeviceCounts[i] = 3;
    // The map's input in the game stage, long after the scene began: the
    // presses on the map, the mouse moves and the arrow keys reach the
    // editor through the map click window, as in the running client.
    StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
    MenuHandler->SceneChangeTime = static_cast<uint32_t>(GameTickMs()) - 100000;
    mapClick_ = std::make_unique<TMapClick>();
    TakeQueued();
  }
  ~SeaHeadquarters() override {
    mapClick_.reset();
    StandardDialogHooks.ShowMessage.Clear();
    StandardDialogHooks.AskYesNo.Clear();
  }
  TGYT_SeaZoneEdit& E() { return *GYT_SeaZoneEdit; }
  std::string LastNotice() const {
    return NoteLog->SystemMessages.empty() ? std::string() : NoteLog->SystemMessages.back().Text;
  }
  size_t Notices() const { return NoteLog->SystemMessages.size(); }
  // The part of the screen left of the editor window (which stands at
  // x 520 and beyond): the map lies under it whether the window is shown
  // or not.
  static constexpr int32_t kMapRight = 500, kMapBottom = 580;
  // One arrow key through the window manager; false (and a failure) when
  // the view did not move.
  static bool Arrow(uint16_t key) {
    const TPoint before{MapCtrl->ViewLeft, MapCtrl->ViewTop};
    MenuHandler->KeyDown(key, 0);
    const bool moved = before.X != MapCtrl->ViewLeft || before.Y != MapCtrl->ViewTop;
    if (!moved) ADD_FAILURE() << "the arrow key " << key << " left the view at " << before.X << "," << before.Y;
    return moved;
  }
  // Scrolls the view with the arrow keys, as the player does, until the
  // world point (x, y) lies on the map's part of the screen; its screen
  // point.
  static TPoint ScrollTo(int32_t x, int32_t y) {
    while (x - MapCtrl->ViewLeft >= kMapRight && Arrow(platform::VK_RIGHT)) {}
    while (x < MapCtrl->ViewLeft && Arrow(platform::VK_LEFT)) {}
    while (y - MapCtrl->ViewTop >= kMapBottom && Arrow(platform::VK_DOWN)) {}
    while (y < MapCtrl->ViewTop && Arrow(platform::VK_UP)) {}
    return {x - MapCtrl->ViewLeft, y - MapCtrl->ViewTop};
  }
  // The mouse onto the screen point, over the map (no window under it).
  static void MoveOverMap(TPoint at) {
    testing_support::MoveMouseTo(at.X, at.Y);
    EXPECT_EQ(MenuHandler->HoveredWidget(), nullptr) << "a window over the map at " << at.X << "," << at.Y;
  }
  // The mouse onto the world point, the view scrolled to it first.
  static TPoint MoveOverWorld(int32_t x, int32_t y) {
    const TPoint at = ScrollTo(x, y);
    MoveOverMap(at);
    return at;
  }
  // A left click on the map at the world point, the view scrolled to it.
  static void ClickWorld(int32_t x, int32_t y) {
    const TPoint at = MoveOverWorld(x, y);
    testing_support::ClickAt(at.X, at.Y);
  }
  // Chooses the type and clicks the world point.
  void ClickWith(uint8_t type, int32_t x, int32_t y) {
    E().SelectedType = type;
    E().Placing = 1;
    ClickWorld(x, y);
  }
  // In demolish mode: the mouse onto the world point, a frame's overlay
  // (which finds the facility under the mouse), the click.
  void DemolishAt(int32_t x, int32_t y) {
    const TPoint at = MoveOverWorld(x, y);
    E().DrawOverlay();
    testing_support::ClickAt(at.X, at.Y);
  }
  // The cells the listed facilities' masks cover, against the grid.
  void ExpectGridMatchesList() {
    std::vector<uint8_t> expected(static_cast<size_t>(TGYT_SeaZoneEdit::kGridColumns) * TGYT_SeaZoneEdit::kGridRows, 0);
    for (int32_t i = 0; i < E().Count; ++i) {
      const TGYT_SZ_Element& e = E().At(i);
      const TGYT_SBMatrixDef m = TGYT_SeaZoneEdit::FootprintMask(TGYT_SeaZoneEdit::PictureOfType(e.Type));
      for (int32_t r = 0; r < m.Rows; ++r)
        for (int32_t c = 0; c < m.Columns; ++c) {
          const int32_t gx = e.Rect.Left / 16 + c, gy = e.Rect.Top / 16 + r;
          if (m.At(r, c) && gx >= 0 && gy >= 0 && gx < TGYT_SeaZoneEdit::kGridColumns && gy < TGYT_SeaZoneEdit::kGridRows)
            expected[static_cast<size_t>(gx) * TGYT_SeaZoneEdit::kGridRows + static_cast<size_t>(gy)] = 1;
        }
    }
    for (int32_t gx = 0; gx < TGYT_SeaZoneEdit::kGridColumns; ++gx)
      for (int32_t gy = 0; gy < TGYT_SeaZoneEdit::kGridRows; ++gy)
        ASSERT_EQ(E().CellTaken(gx, gy),
                  expected[static_cast<size_t>(gx) * TGYT_SeaZoneEdit::kGridRows + static_cast<size_t>(gy)] != 0)
            << gx << "," << gy;
  }

  std::vector<std::string> boxes;
  std::string asked;
  TYesNoAnswer pending;
  std::unique_ptr<TMapClick> mapClick_;
};

// --- Placement --------------------------------------------------------------------------------

TEST_F(SeaHeadquarters, EachRefusalHasItsNoticeAndChangesNothing) {
  struct Case {
    const char* what;
    uint8_t type;
    int32_t x, y;
    const char* notice;
  } cases[] = {
      {"a mine on land", 2, 3000, 3000, "该设施只能建设于海洋"},
      {"a mine whose top row lies on land", 2, 8000, kWaterTop + 8, "该设施只能建设于海洋"},
      {"a gun tower on water", 4, 8000, 3000, "该设施只能建设于陆地"},
      {"a battery on water", 5, 8000, 3000, "该设施只能建设于陆地"},
      {"the map's margin", 4, 300, 3000, "安全区域无法布置"},
      {"the lower margin", 4, 3000, 7201, "安全区域无法布置"},
      {"the first safe rectangle", 4, 6300, 4500, "安全区域无法布置"},
      {"the second safe rectangle", 4, 7350, 4450, "安全区域无法布置"},
      {"gate 1's surroundings", 2, 5300, 5500, "安全区域无法布置"},
      {"gate 2's surroundings", 2, 4800, 5900, "安全区域无法布置"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClickWith(c.type, c.x, c.y);
    EXPECT_EQ(LastNotice(), c.notice);
    EXPECT_EQ(E().Count, 0);
    EXPECT_EQ(E().RefuseReason, 0);
    EXPECT_EQ(E().Changed, 0);
  }
  // The first rectangle's right edge is open: (6400, 4500) is not in it.
  ClickWith(4, 6400, 4500);
  EXPECT_EQ(E().Count, 1);
}

TEST_F(SeaHeadquarters, TheFirstFailingCellRowByRowDecides) {
  // A mine's top-left masked cell is taken (water, so its terrain passes);
  // a later cell of the mask is land: the taken cell answers first.
  const int32_t x = 8000, y = 3000;  // mine type 2: cells (cx-1..cx+1, cy-2..cy)
  const TGYT_SZ_Rect r = TGYT_SeaZoneEdit::FootprintRect(x, y, 2);
  Zil_Draw->SetWalkCell(r.Left + 32, r.Top + 32, false);  // the last cell: land
  // A small mine whose footprint holds the first cell: type 3 covers
  // cx-1..cx+1, cy-1..cy+1, not the last cell.
  ClickWith(3, r.Left, r.Top);
  ASSERT_EQ(E().Count, 1);
  QueueProgramRandom({1});
  ClickWith(2, x, y);
  EXPECT_EQ(LastNotice(), "别逆天! 尺寸不合啦!");
  // The other way round: the land cell comes first in the next mask.
  Zil_Draw->SetWalkCell(r.Left, r.Top, false);
  ClickWith(2, x, y);
  EXPECT_EQ(LastNotice(), "该设施只能建设于海洋");
  EXPECT_EQ(E().Count, 1);
}

TEST_F(SeaHeadquarters, ASecondFacilityOverATakenCellIsTooSmallOrOutOfSize) {
  ClickWith(4, 3000, 3000);
  ASSERT_EQ(E().Count, 1);
  EXPECT_EQ(Sea_Build->DeviceCounts[0], 2) << "the placed tower's device is taken";
  EXPECT_TRUE(Sea_Build->Visible);
  EXPECT_EQ(E().Placing, 0);
  EXPECT_EQ(E().SelectedType, 0);
  QueueProgramRandom({0, 1});
  ClickWith(4, 3000, 3000);
  EXPECT_EQ(LastNotice(), "这个地方太小了");
  ClickWith(5, 3010, 3020);
  EXPECT_EQ(LastNotice(), "别逆天! 尺寸不合啦!");
  EXPECT_EQ(E().Count, 1);
  ExpectGridMatchesList();
}

TEST_F(SeaHeadquarters, AThousandFacilitiesRefuseEveryAddModeClick) {
  std::vector<std::string> records(1001, Record(50, 8000, 3000, 100));
  E().LoadLayout(Layout(records));
  EXPECT_EQ(E().Count, 1000) << "the first 1000 are kept";
  EXPECT_NE(logs.ErrorText().find("1000"), std::string::npos);
  for (const auto& [type, x, y] : std::vector<std::tuple<uint8_t, int32_t, int32_t>>{
           {4, 3000, 3000}, {2, 8500, 3500}, {4, 300, 300}, {4, 6300, 4500}}) {
    ClickWith(type, x, y);
    EXPECT_EQ(LastNotice(), "防守设施已达上限");
  }
  // Nor does the gate question place a gate in a full list.
  E().GateAnswer(true);
  EXPECT_EQ(E().Count, 1000);
  EXPECT_EQ(LastNotice(), "防守设施已达上限");
}

TEST_F(SeaHeadquarters, TheStoredLayoutIsReadBoundedAndKeptInDrawingOrder) {
  // Unknown kinds skipped, a count beyond the records present, a record
  // whose mask lies partly outside the grid.
  const std::string text = Layout({Record(30, 3000, 4000, 5000), Record(99, 100, 100, 1), Record(60, 3000, 2000, 100),
                                   Record(40, 12800, 9500, 2000)}) +
                           Record(50, 1, 1, 1).substr(0, 4);
  std::string claimed = text;
  claimed[0] = 9;
  E().LoadLayout(claimed);
  ASSERT_EQ(E().Count, 3);
  EXPECT_NE(logs.ErrorText().find("unknown kind"), std::string::npos);
  for (int32_t i = 1; i < E().Count; ++i)
    EXPECT_LE(std::pair(E().At(i - 1).Rect.Bottom, E().At(i - 1).Rect.Right),
              std::pair(E().At(i).Rect.Bottom, E().At(i).Rect.Right));
  EXPECT_EQ(E().At(0).Kind, 60);
  ExpectGridMatchesList();
}

TEST_F(SeaHeadquarters, DamagedFacilitiesGiveNoDeviceBackAndGatesStay) {
  E().LoadLayout(Layout({Record(30, 3000, 3000, 4999), Record(30, 4000, 3000, 5000), Record(20, 5344, 5584, 10000)}));
  E().Mode = 1;
  DemolishAt(3000, 3000);
  EXPECT_EQ(E().Count, 2);
  EXPECT_EQ(Sea_Build->DeviceCounts[0], 3) << "a damaged tower gives nothing back";
  DemolishAt(4000, 3000);
  EXPECT_EQ(E().Count, 1);
  EXPECT_EQ(Sea_Build->DeviceCounts[0], 4) << "an intact one gives its device back";
  DemolishAt(5344, 5584);
  EXPECT_EQ(E().Count, 1);
  EXPECT_EQ(boxes, std::vector<std::string>{"水闸门仅能新增与修复"});
  EXPECT_EQ(E().Changed, 1);
  ExpectGridMatchesList();
}

TEST_F(SeaHeadquarters, TheGateAnswerAddsOrRepairsOneGate) {
  E().GateAnswer(true);
  ASSERT_EQ(E().Count, 1);
  EXPECT_EQ(E().At(0).X, 4816) << "no gate: gate 2 first";
  E().GateAnswer(true);
  ASSERT_EQ(E().Count, 2);
  EXPECT_EQ(Sea_Build->DeviceCounts[2], 1);
  E().GateAnswer(true);
  EXPECT_EQ(LastNotice(), "不需新增或修复水闸门");
  EXPECT_EQ(E().Count, 2);
  // A damaged gate 1 is removed and placed again, costing one device.
  const int32_t g1 = E().FindGate(0);
  ASSERT_GE(g1, 0);
  const_cast<TGYT_SZ_Element&>(E().At(g1)).Value = 300;
  E().GateAnswer(true);
  EXPECT_EQ(E().Count, 2);
  EXPECT_EQ(E().At(E().FindGate(0)).Value, 10000);
  EXPECT_EQ(Sea_Build->DeviceCounts[2], 0);
  EXPECT_EQ(E().Mode, 0);
  EXPECT_EQ(E().SelectedType, 0);
  EXPECT_EQ(Sea_Build->SelectedRow, -1);
  ExpectGridMatchesList();
}

TEST_F(SeaHeadquarters, ConfirmSendsTheLayoutOrTheNoChangeRequest) {
  Sea_Build->Confirm();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"A6 03"});
  EXPECT_EQ(Sea_Build, nullptr);
  EXPECT_EQ(GYT_SeaZoneEdit, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, kSceneMapMode);

  SceneCtrl->SceneMode = kSeaZoneEditorMode;
  SeaZoneEditor();
  SeaBuildWindow();
  for (size_t i = 0; i < 5; ++i) Sea_Build->DeviceCounts[i] = static_cast<int32_t>(i + 1);
  ClickWith(5, 3000, 3000);
  ASSERT_EQ(E().Count, 1);
  const TGYT_SZ_Element placed = E().At(0);
  Sea_Build->Confirm();
  std::string expected = std::string("\xA6\x01") + Word(1) + Record(40, 3000, 3000, 2000);
  const uint16_t counts[5] = {1, 1, 3, 4, 5};  // the battery's row one lower
  for (uint16_t i = 0; i < 5; ++i) expected += Word(static_cast<uint16_t>(49053 + i)) + Word(0) + "\xC8" + Word(counts[i]);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{testing_support::ToHex(expected)});
  EXPECT_EQ(placed.Picture, 41200);
}

TEST_F(SeaHeadquarters, AChangedEmptyLayoutSendsTheCountZero) {
  E().LoadLayout(Layout({Record(50, 8000, 3000, 100)}));
  E().Mode = 1;
  DemolishAt(8000, 3000);
  ASSERT_EQ(E().Count, 0);
  Sea_Build->Confirm();
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 11), "A6 01 00 00");
  EXPECT_EQ(sent[0].size(), std::string("A6 01 00 00").size() + 35 * 3);
}

TEST_F(SeaHeadquarters, GateStatesSetTheShipCellsOfTheGateArea) {
  std::fill(Zil_Draw->SeaMask().begin(), Zil_Draw->SeaMask().end(), uint8_t{0xFF});
  const std::vector<uint8_t> before = Zil_Draw->SeaMask();
  SetGateState(0, 1, 1);
  EXPECT_EQ(Zil_Draw->SeaMask(), before) << "neither gate";
  SetGateState(0, 5344, 5584);
  // State 0: only the posts.
  const std::vector<std::pair<int32_t, std::vector<int32_t>>> posts = {
      {1, {1}}, {2, {0, 1, 2}}, {3, {0, 1, 2}}, {4, {0, 1, 2}}, {5, {1, 2}}, {7, {9, 10, 11}}, {8, {9, 10, 11}}, {9, {9, 10, 11}}};
  for (int32_t r = 0; r < 11; ++r)
    for (int32_t c = 0; c < 12; ++c) {
      bool post = false;
      for (const auto& [row, columns] : posts)
        post = post || (row == r && std::find(columns.begin(), columns.end(), c) != columns.end());
      EXPECT_EQ(Zil_Draw->IsShipBlockedAt((105 + c) * 48, (109 + r) * 48), post ? 1 : 0) << r << "," << c;
    }
  // Outside the area nothing moved; gate 2 untouched.
  EXPECT_EQ(Zil_Draw->IsShipBlockedAt(104 * 48, 109 * 48), 1);
  EXPECT_EQ(Zil_Draw->IsShipBlockedAt(94 * 48, 117 * 48), 1);
  // State 1 blocks the channel between the posts.
  SetGateState(1, 5344, 5584);
  EXPECT_EQ(Zil_Draw->IsShipBlockedAt((105 + 6) * 48, (109 + 5) * 48), 1);
  SetGateState(2, 5344, 5584);
  EXPECT_EQ(Zil_Draw->IsShipBlockedAt((105 + 6) * 48, (109 + 5) * 48), 0);
}

TEST_F(SeaHeadquarters, TheSceneDrawsTheFacilitiesInListOrderThenTheOverlay) {
  E().LoadLayout(Layout({Record(30, 4000, 3000, 5000), Record(50, 8000, 3000, 100)}));
  MapCtrl->ViewLeft = 100;
  MapCtrl->ViewTop = 50;
  const auto figures = [this] {
    std::vector<TDrawCall> out;
    for (const TDrawCall& c : sink.calls)
      if (c.Routine == "figure") out.push_back(c);
    sink.calls.clear();
    return out;
  };
  // A mine following the pointer over water: see-through; over land: tinted.
  E().SelectedType = 2;
  E().Placing = 1;
  const TPoint overWater = MoveOverWorld(8500, 3500);
  ASSERT_NE(MapCtrl->ViewLeft, 100) << "the view scrolled to the water";
  sink.calls.clear();
  MapCtrl->DrawMap();
  std::vector<TDrawCall> drawn = figures();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].Look, E().At(0).Picture);
  EXPECT_EQ(drawn[0].X, E().At(0).X - MapCtrl->ViewLeft);
  EXPECT_EQ(drawn[0].Y, E().At(0).Y - MapCtrl->ViewTop);
  EXPECT_EQ(drawn[2].Look, 41193);
  EXPECT_EQ(drawn[2].Style.Effect, kEffectSeeThrough);
  EXPECT_EQ(drawn[2].X, overWater.X) << "the mine at the pointer";
  MoveOverWorld(3100, 3050);
  MapCtrl->DrawMap();
  drawn = figures();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[2].Style.Effect, kEffectRed);
  // Demolish mode: the facility under the pointer drawn again, tinted.
  E().Mode = 1;
  MoveOverWorld(4000, 3000);
  MapCtrl->DrawMap();
  drawn = figures();
  ASSERT_EQ(drawn.size(), 3u);
  ASSERT_GE(E().HoverIndex, 0);
  EXPECT_EQ(E().At(E().HoverIndex).Kind, 30) << "the tower, drawn after the mine";
  EXPECT_EQ(drawn[2].Style.Effect, kEffectRed);
  // The battle flag: the viewport cancels the editing and draws nothing.
  CommandPanelState->HqEntryBlock = true;
  MapCtrl->DrawMap();
  EXPECT_TRUE(figures().empty());
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"A6 03"});
  EXPECT_EQ(GYT_SeaZoneEdit, nullptr);
  EXPECT_EQ(Sea_Build, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, kSceneMapMode);
}

// --- The editor window ---------------------------------------------------------------------------

TEST_F(SeaHeadquarters, TheWindowsRowsChooseWhatTheyHoldDevicesFor) {
  // A right press on the map goes to the editor window while it is hidden.
  const auto rightPressOnTheMap = [] { testing_support::ClickAt(400, 20, platform::mbRight); };
  TSea_Build& w = *Sea_Build;
  w.Show();
  const int32_t rowX = w.Left + 45, rowY = w.Top + 50;
  testing_support::ClickAt(rowX, rowY + 25);  // row 1, the battery
  EXPECT_EQ(E().SelectedType, 5);
  EXPECT_EQ(E().Placing, 1);
  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(w.Visible);
  rightPressOnTheMap();
  EXPECT_EQ(E().SelectedType, 0);
  EXPECT_EQ(w.SelectedRow, -1);
  EXPECT_TRUE(w.Visible);
  // No gate devices: "装置不足" and no question.
  w.DeviceCounts[2] = 0;
  testing_support::ClickAt(rowX, rowY + 50);
  EXPECT_EQ(LastNotice(), "装置不足");
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(w.SelectedRow, -1);
  // The gate question: a right click while it is open changes nothing.
  w.DeviceCounts[2] = 1;
  testing_support::ClickAt(rowX, rowY + 50);
  EXPECT_EQ(asked, "要新增或修复水闸门吗");
  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(w.Visible);
  rightPressOnTheMap();
  EXPECT_EQ(E().SelectedType, 6);
  EXPECT_EQ(w.SelectedRow, 2);
  EXPECT_FALSE(w.Visible);
  pending(true, 0);
  EXPECT_EQ(E().Count, 1);
  MenuHandler->ProcessDeferred();
  EXPECT_TRUE(w.Visible);
  // Page down: an empty page whose rows choose nothing.
  w.PageDown();
  EXPECT_TRUE(std::all_of(w.RowTexts.begin(), w.RowTexts.end(), [](const std::string& s) { return s.empty(); }));
  testing_support::ClickAt(rowX, rowY);
  EXPECT_EQ(E().SelectedType, 0);
  EXPECT_EQ(E().Placing, 0);
  w.PageUp();
  EXPECT_EQ(w.RowTexts[0], "炮塔碉堡");
}

TEST_F(SeaHeadquarters, TheCoordinatesFollowThePointerInEitherMode) {
  MapCtrl->ViewLeft = 6900;
  MapCtrl->ViewTop = 3700;
  // A point above the screen (the mouse carried past the window's top
  // edge) counts as the top row. A move inside the screen cannot show that
  // (the top row reads the same either way), so the editor takes this one
  // directly.
  E().MouseMove(120, -5);
  EXPECT_EQ(Sea_Build->CoordinatesText(), "座标：7020 3700");
  // Inside the screen the moves reach the editor through the map's input.
  testing_support::MoveMouseTo(30, 40);
  EXPECT_EQ(Sea_Build->CoordinatesText(), "座标：6930 3740");
  Sea_Build->DemolishMode();
  testing_support::MoveMouseTo(10, 20);
  EXPECT_EQ(Sea_Build->CoordinatesText(), "座标：6910 3720");
  EXPECT_EQ(Sea_Build->RowLine(0), std::string("炮塔碉堡") + std::string(11, ' ') + "3");
}

TEST_F(SeaHeadquarters, TheArrowsScrollWithinTheMap) {
  MapCtrl->ViewLeft = 12000;
  MapCtrl->ViewTop = 10;
  const auto arrow = [](uint16_t key) { MenuHandler->KeyDown(key, 0); };
  arrow(platform::VK_RIGHT);
  arrow(platform::VK_UP);
  EXPECT_EQ(MapCtrl->ViewLeft, 12016);
  EXPECT_EQ(MapCtrl->ViewTop, 0);
  arrow(platform::VK_LEFT);
  arrow(platform::VK_DOWN);
  EXPECT_EQ(MapCtrl->ViewLeft, 11920);
  EXPECT_EQ(MapCtrl->ViewTop, 32);
}

// --- Opcode 194 and 182/20 -----------------------------------------------------------------------

TEST_F(SeaHeadquarters, TheServerStartsAndAnswersTheEditing) {
  TSea_Build::CloseInstance();
  TGYT_SeaZoneEdit::CloseEditor();
  SceneCtrl->MapNumber = 9857;
  OnSeaZoneBase(std::string("\x01", 1) + Layout({Record(30, 3000, 3000, 5000)}));
  EXPECT_EQ(CommandPanelState->SeaHqLayout, Layout({Record(30, 3000, 3000, 5000)}));
  OnSeaZoneBase(std::string("\x02", 1) + Device(49053, 7) + Device(40000, 9) + Device(49057, 2) + "\x01\x02");
  ASSERT_NE(Sea_Build, nullptr);
  EXPECT_EQ(Sea_Build->DeviceCounts[0], 7);
  EXPECT_EQ(Sea_Build->DeviceCounts[4], 2);
  OnSeaZoneBase(std::string("\x03\x01", 2));
  ASSERT_NE(GYT_SeaZoneEdit, nullptr);
  EXPECT_EQ(E().Count, 1);
  EXPECT_EQ(SceneCtrl->SceneMode, kSeaZoneEditorMode);
  EXPECT_EQ(MapCtrl->ViewLeft, 6900);
  EXPECT_EQ(MapCtrl->ViewTop, 3700);
  EXPECT_TRUE(Sea_Build->Visible);
  OnSeaZoneBase(std::string("\x03\x02\x2A\x00\x00\x00\x00\x00", 8));
  OnSeaZoneBase(std::string("\x03\x03", 2));
  OnSeaZoneBase(std::string("\x03\x04", 2));
  EXPECT_EQ(boxes, (std::vector<std::string>{"42正在布置中!", "布置总坛失败", "布置总坛成功"}));
  EXPECT_EQ(SceneCtrl->SceneMode, kSeaZoneEditorMode) << "a failure leaves the scene as it is";
  // The battle flag closes the editing with the cancel request.
  OnSkillCreation(std::string("\x14\x01", 2));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"A6 03"});
  EXPECT_EQ(Sea_Build, nullptr);
  EXPECT_EQ(GYT_SeaZoneEdit, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, kSceneMapMode);
  EXPECT_TRUE(CommandPanelState->HqEntryBlock);
}

TEST_F(SeaHeadquarters, StartingWithoutAStoredLayoutLoadsNothing) {
  TSea_Build::CloseInstance();
  TGYT_SeaZoneEdit::CloseEditor();
  SceneCtrl->MapNumber = 9857;
  OnSeaZoneBase(std::string("\x03\x01", 2));
  ASSERT_NE(GYT_SeaZoneEdit, nullptr);
  EXPECT_EQ(E().Count, 0);
}

TEST_F(SeaHeadquarters, ASecondGoAheadWhileEditingReloadsTheStoredLayout) {
  TSea_Build::CloseInstance();
  TGYT_SeaZoneEdit::CloseEditor();
  SceneCtrl->MapNumber = 9857;
  OnSeaZoneBase(std::string("\x01", 1) + Layout({Record(30, 3000, 3000, 5000)}));
  OnSeaZoneBase(std::string("\x03\x01", 2));
  ASSERT_EQ(E().Count, 1);
  ASSERT_EQ(SceneCtrl->SceneMode, kSeaZoneEditorMode);
  const TGYT_SeaZoneEdit* editor = GYT_SeaZoneEdit;
  OnSeaZoneBase(std::string("\x01", 1) + Layout({Record(30, 4000, 3000, 5000), Record(50, 8000, 3000, 100)}));
  OnSeaZoneBase(std::string("\x03\x01", 2));
  EXPECT_EQ(GYT_SeaZoneEdit, editor) << "the editing state stays";
  EXPECT_EQ(SceneCtrl->MapNumber, 9857);
  EXPECT_EQ(SceneCtrl->SceneMode, kSeaZoneEditorMode);
  // The list is the second layout's, not both.
  ASSERT_EQ(E().Count, 2);
  EXPECT_EQ(E().At(0).X + E().At(1).X, 12000);
}

// The equipment list reaches the ship manager's table.
TEST_F(SeaHeadquarters, AnEquipmentListRebuildsTheShipManagersTable) {
  OnSeaZoneBase(std::string("\x01", 1) + Layout({Record(40, 7000, 3000, 100)}));
  EXPECT_EQ(CommandPanelState->SeaHqLayout, Layout({Record(40, 7000, 3000, 100)})) << "kept without a manager";
  CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
  TDru_BoatManager& m = *Dru_BoatManager;
  std::fill(Zil_Draw->SeaMask().begin(), Zil_Draw->SeaMask().end(), uint8_t{0xFF});
  const int32_t channelX = (105 + 6) * 48, channelY = (109 + 5) * 48;
  OnSeaZoneBase(std::string("\x01", 1) + Layout({Record(0, 0, 0, 0)}).substr(0, 2));  // count 0
  EXPECT_EQ(m.SeaZoneEquCount, 0);
  EXPECT_FALSE(m.SeaZoneListReceived);
  const Tmek_SeaZoneMark* firstMark = m.SeaZoneMark.get();
  OnSeaZoneBase(std::string("\x01", 1) +
                Layout({Record(20, 5344, 5584, 8000), Record(40, 7000, 3000, 100), Record(20, 4816, 5966, 0),
                        Record(20, 6000, 6000, 5000), Record(50, 7100, 3100, 1)}));
  ASSERT_EQ(m.SeaZoneEquCount, 5);
  EXPECT_TRUE(m.SeaZoneListReceived);
  EXPECT_NE(m.SeaZoneMark.get(), firstMark) << "a new zone mark";
  struct TWant {
    uint8_t Kind;
    const char* Name;
    uint32_t Look;
    bool HitNumber;
    uint8_t Shape;
  };
  const TWant want[] = {{20, "水闸门", 41195, true, 1}, {40, "炮台", 41200, true, 0}, {20, "水闸门", 41195, true, 2},
                        {20, "水闸门", 41195, true, 0}, {50, "大水雷", 41193, false, 0}};
  for (size_t i = 0; i < 5; ++i) {
    const Tmek_SeaZoneEqu& e = *m.SeaZoneEquipment[i];
    EXPECT_EQ(e.Kind, want[i].Kind) << i;
    EXPECT_EQ(e.Name, want[i].Name) << i;
    EXPECT_EQ(e.Look, want[i].Look) << i;
    EXPECT_EQ(e.ShowsHitNumber, want[i].HitNumber) << i;
    EXPECT_EQ(e.GateShape, want[i].Shape) << i;
    EXPECT_EQ(e.Number, static_cast<int32_t>(i) + 1);
  }
  EXPECT_EQ(m.SeaZoneEquipment[0]->Durability, 8000);
  EXPECT_EQ(m.SeaZoneEquipment[1]->X, 7000);
  EXPECT_EQ(m.SeaZoneEquipment[1]->Y, 3000);
  // Without an own ship on side 2 the gates' channels are open.
  EXPECT_EQ(Zil_Draw->IsShipBlockedAt(channelX, channelY), 0);
  // A second list replaces the first and numbers from 1 again; on side 2
  // the gates are closed.
  m.OwnShipId = 77;
  m.AddShip(77, 1, "", 5000, 5000, 100, 100);
  m.OwnShip->Side = 2;
  OnSeaZoneBase(std::string("\x01", 1) + Layout({Record(60, 100, 200, 3), Record(20, 5344, 5584, 8000)}));
  ASSERT_EQ(m.SeaZoneEquCount, 2);
  EXPECT_EQ(m.SeaZoneEquipment[0]->Kind, 60);
  EXPECT_EQ(m.SeaZoneEquipment[0]->Number, 1);
  EXPECT_EQ(m.SeaZoneEquipment[2], nullptr);
  EXPECT_EQ(Zil_Draw->IsShipBlockedAt(channelX, channelY), 1);
  // A cut list changes nothing.
  const std::string cut = Layout({Record(30, 1, 1, 1), Record(30, 2, 2, 2)});
  OnSeaZoneBase(std::string("\x01", 1) + cut.substr(0, cut.size() - 3));
  EXPECT_EQ(m.SeaZoneEquCount, 2);
  EXPECT_EQ(m.SeaZoneEquipment[0]->Kind, 60);
}

TEST_F(SeaHeadquarters, TheBeastStateAndTheContribution) {
  OnSeaZoneBase(std::string("\x04\x02", 2) + Int(3750) + Int(9));
  EXPECT_EQ(Session->SeaBeastLevel, 2);
  EXPECT_EQ(Session->SeaBeastFeedingValue, 9);
  CreateGlobalWindow(GYT_FeedStBeast, "GYT_FeedStBeast", false);
  OnSeaZoneBase(std::string("\x04\x02", 2) + Int(3750) + Int(11));
  EXPECT_EQ(GYT_FeedStBeast->BarWidth, 115);
  EXPECT_TRUE(GYT_FeedStBeast->Visible);
  EXPECT_EQ(Session->SeaBeastFeedingValue, 11);
  OnSeaZoneBase(std::string("\x04\x06", 2) + Int(1) + Int(1));
  EXPECT_EQ(GYT_FeedStBeast->Level, 2) << "no level above 5";
  EXPECT_NE(logs.ErrorText().find("above 5"), std::string::npos);
  OnSeaZoneBase(std::string("\x05", 1) + Int(-12));
  EXPECT_EQ(LastNotice(), "此次贡献喂养值:-12");
  EXPECT_EQ(NoteLog->SystemMessages.back().Colour, 2);
}

// --- The holy beast ----------------------------------------------------------------------------

TEST(SeaBeastBar, WidthByLevelAndValue) {
  struct Case {
    int32_t level, value;
    uint8_t width;
  } cases[] = {{2, 3750, 115}, {2, 9000, 0}, {0, 500, 230}, {5, 375000, 0}, {4, 21474837, 0}, {0, 2147483647, 0}, {3, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(TGYT_FeedStBeast::BarWidthOf(c.level, c.value), c.width) << c.level << " " << c.value;
}

TEST_F(SeaHeadquarters, TheTopLevelHasNoFeedButton) {
  CreateGlobalWindow(GYT_FeedStBeast, "GYT_FeedStBeast", true);
  GYT_FeedStBeast->SetState(5, 10, 0);
  EXPECT_EQ(GYT_FeedStBeast->Left, 180);
  testing_support::ClickAt(180 + 405 + 5, 70 + 253 + 5);
  testing_support::ClickAt(180 + 335 + 5, 70 + 215 + 5);
  EXPECT_EQ(GYT_FeedStBeastForm, nullptr);
  EXPECT_NE(GYT_FeedStBeast, nullptr);
  GYT_FeedStBeast->SetState(2, 10, 0);
  testing_support::ClickAt(185 + 335 + 5, 105 + 215 + 5);
  EXPECT_NE(GYT_FeedStBeastForm, nullptr);
  EXPECT_EQ(GYT_FeedStBeast, nullptr);
}

TEST_F(SeaHeadquarters, ThePickerAsksWithinTheSlotsHeld) {
  CreateGlobalWindow(TextInputForm, "TextInputForm", false);
  for (int32_t s = 0; s < 3; ++s) Role->Bags[4].Slots[static_cast<size_t>(s)].ItemId = 59010;
  Role->Bags[4].Length = 10;
  CreateGlobalWindow(GYT_FeedStBeastForm, "GYT_FeedStBeastForm", true);
  EXPECT_TRUE(TGYT_FeedStBeastForm::IsFeedable(59010));
  EXPECT_FALSE(TGYT_FeedStBeastForm::IsFeedable(59200));
  GYT_FeedStBeastForm->ChooseItem(59010);
  EXPECT_NE(TextInputForm->Prompt.find("(1..3)"), std::string::npos) << TextInputForm->Prompt;
  EXPECT_FALSE(GYT_FeedStBeastForm->Visible);
  GYT_FeedStBeastForm->Answer(true, 4);
  EXPECT_EQ(LastNotice(), "请输入正确数量");
  EXPECT_TRUE(GYT_FeedStBeastForm->Visible);
  EXPECT_TRUE(TakeQueued().empty());
  GYT_FeedStBeastForm->Answer(true, 3);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"A6 05 " + testing_support::ToHex(Word(59010)) + " 03 00"});
  EXPECT_EQ(GYT_FeedStBeastForm, nullptr);
}

TEST_F(SeaHeadquarters, TheFeedingPriceWindow) {
  struct Case {
    const char* text;
    const char* notice;
    const char* sent;
    bool stays;
  } cases[] = {{"0", "", "", true},
               {"10001", "喂养单位值不可大于 1 万", "", true},
               {"12a", "别闹了！", "", false},
               {"", "别闹了！", "", false},
               {"250", "", "A6 07 FA 00 00 00", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CreateGlobalWindow(GYT_RewardFeedForm, "GYT_RewardFeedForm", true);
    const size_t before = Notices();
    GYT_RewardFeedForm->AmountEditor->SetText(c.text);
    testing_support::ClickCentreOf(*GYT_RewardFeedForm->OkButton);
    EXPECT_EQ(Notices() > before ? LastNotice() : std::string(), c.notice);
    const std::vector<std::string> sent = TakeQueued();
    EXPECT_EQ(sent.empty() ? std::string() : sent[0], c.sent);
    EXPECT_EQ(GYT_RewardFeedForm != nullptr, c.stays);
    if (GYT_RewardFeedForm) FreeGlobal(&GYT_RewardFeedForm);
  }
}

// --- The depot list ------------------------------------------------------------------------------

TEST_F(SeaHeadquarters, TheDepotRowsCountPlacedAndStoredDevices) {
  CommandPanelState->SeaHqLayout =
      Layout({Record(30, 1, 1, 5000), Record(30, 2, 2, 100), Record(30, 3, 3, 5000), Record(77, 1, 1, 1)});
  CreateGlobalWindow(GYT_InquireDepotForm, "GYT_InquireDepotForm", false);
  CommandPanelState->SeaHqLayout.clear();  // taken once, at creation
  OnSeaZoneBase(std::string("\x02", 1) + Device(49053, 2));
  const std::string row0 = std::string("炮塔碉堡") + std::string(12, ' ') + "5" + std::string(13, ' ') + "2" + std::string(13, ' ');
  EXPECT_EQ(GYT_InquireDepotForm->RowTexts[0], row0);
  EXPECT_EQ(GYT_InquireDepotForm->RowTexts[1], "炮台") << "nothing placed or stored: the bare name";
  EXPECT_TRUE(GYT_InquireDepotForm->Visible);
  EXPECT_EQ(Sea_Build->DeviceCounts[0], 3) << "the editor window's counts are not the depot's";
  OnSeaZoneBase(std::string("\x02", 1) + Device(49053, 2));
  EXPECT_EQ(GYT_InquireDepotForm->RowTexts[0], row0) << "each number once";
  GYT_InquireDepotForm->PageDown();
  GYT_InquireDepotForm->PageDown();
  EXPECT_EQ(GYT_InquireDepotForm->Page, 1);
  GYT_InquireDepotForm->PageUp();
  GYT_InquireDepotForm->PageUp();
  EXPECT_EQ(GYT_InquireDepotForm->Page, 0);
}

// --- The conversion question ---------------------------------------------------------------------

TEST_F(SeaHeadquarters, TheConversionQuestionOutlivesItsInstance) {
  CreateGlobalWindow(OKCancelForm, "OKCancelForm", false);
  Role->Bags[3].Length = 20;
  TClrLearnPt::Show();
  EXPECT_EQ(LastNotice(), "未持有该道具");
  EXPECT_FALSE(OKCancelForm->Visible);
  TClrLearnPt::Close();
  EXPECT_TRUE(TakeQueued().empty());

  Role->Bags[3].Slots[7].ItemId = 63524;
  TClrLearnPt::Show();
  ASSERT_NE(ClrLearnPt, nullptr);
  EXPECT_EQ(ClrLearnPt->Count63524, 1);
  EXPECT_EQ(ClrLearnPt->Confirmed, 0) << "read at once, before the answer";
  TClrLearnPt::Close();
  EXPECT_EQ(ClrLearnPt, nullptr);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要转换?");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"A5 01"});
  EXPECT_EQ(LastNotice(), "开始转换");
}

// --- The amount editor ---------------------------------------------------------------------------

TEST_F(SeaHeadquarters, AmountEditorsTakeDigitsAndTellTheSupplyWindowTheirRow) {
  InstallSeaSupplyHooks();
  // Two amount editors in a shown window, pressed through the window
  // manager.
  Tqo_Form holder;
  holder.SetBounds(100, 100, 200, 100);
  MenuHandler->AddWindow(&holder);
  MenuHandler->SetWindowVisible(&holder, true);
  TDru_Editor& row1 = *new TDru_Editor(&holder);
  TDru_Editor& row2 = *new TDru_Editor(&holder);
  row1.SetBounds(10, 10, 80, 20);
  row2.SetBounds(10, 40, 80, 20);
  row1.Tag = 1;
  row2.Tag = 2;
  // A click focuses row 1 (no supply window: nothing to tell); the keys
  // typed reach it through the window manager.
  testing_support::ClickCentreOf(row1);
  MenuHandler->KeyPress("4");
  MenuHandler->KeyPress("a");
  EXPECT_EQ(row1.Text, "4");
  EXPECT_EQ(row1.Amount, 4);
  CreateGlobalWindow(Dru_SeaSupply, "Dru_SeaSupply", false, 1);
  testing_support::ClickCentreOf(row1);
  EXPECT_EQ(Dru_SeaSupply->CurrentRow, 1);
  EXPECT_TRUE(Dru_SeaSupply->CheckedRows.empty());
  testing_support::ClickCentreOf(row2);
  EXPECT_EQ(Dru_SeaSupply->CheckedRows, std::vector<int32_t>{1}) << "row 1 is checked first";
  EXPECT_EQ(Dru_SeaSupply->CurrentRow, 2);
  testing_support::ClickCentreOf(row2);
  EXPECT_EQ(Dru_SeaSupply->CheckedRows, std::vector<int32_t>{1}) << "the same row again does nothing";
}

}  // namespace sea_headquarters_test

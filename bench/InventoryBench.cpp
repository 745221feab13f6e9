// The inventory window's frame and the right press on its bag cells.
//
// BM_InventoryPaint paints the window in the belt bag's layout with its 20
// bag cells, 8 equipment slots and 7 pockets filled (Paint, which calls
// Draw, then the children); it should stay within 3 % of the 20 ms tick,
// 600 us ("tick_share" below 0.03).
//
// BM_InventoryRightPress presses 10,000 random cells of the bags, each
// holding an item whose press runs the whole dispatch: plain uses by
// category, elixirs and pills that send their requests, the helmet put on,
// and refusals (a locked slot, an unmet requirement, a book without its
// art, a manual without the points, a medicine only for battles, a number
// the item table lacks); and of the other families the token (sent, its
// slot emptied), the firecrackers and the axe (aimed), the campfire (its
// cursor and click handler), the targeted tool ([5F]), the timed item
// (once in 5 s), the choice item, the treasure and team requests, a map
// effect, the guardian's summons, a key without its box, a jade, a
// merchant item refused and a raised-weapon material refused. Items whose
// rows open a window or a question are left out, so every press is a
// press of a running game's frame. One press
// should stay within 0.5 % of the tick, 100 us ("tick_share" below 0.005;
// "press_us" is the mean press, "sent_per_press" the requests it queued).
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "testkit/FontWriter.h"
#include "testkit/InventoryDemo.h"
#include "testkit/ItemCardItems.h"
#include "testkit/StagePictures.h"
#include "testkit/WorldTableWriters.h"
#include "testkit/NoteLogReset.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

class InventoryWorld {
 public:
  InventoryWorld() {
    testkit::BitmapFontWriter fonts;
    std::mt19937 rng(5);
    fonts.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    fonts.Write(dir_.File("s.fnt"), dir_.File("l.fnt"));
    LoadChineseFonts(dir_.File("s.fnt"), dir_.File("l.fnt"));
    std::vector<testkit::UiPicture> pictures = testkit::InventoryPictures();
    for (testkit::UiPicture& p : testkit::CommandPanelPictures()) pictures.push_back(std::move(p));
    testkit::WriteUiArchive(dir_.File("pic/menu.mrg"), pictures);
    SetDataFolders(dir_.Path() + "/");
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    CreateStandardDialogs();
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    GameSet->SetDefaults();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    Tqo_Role& r = *Role;
    for (int32_t i = 0; i < 20; ++i) r.Bags[3].Slots[static_cast<size_t>(i)] = {static_cast<uint16_t>(30800 + i), 1, 100, 1, 0, 0};
    r.Bags[3].Length = r.Bags[3].ItemCount = 20;
    r.Bags[3].Slots[20] = {testkit::kDemoBeltBag, 1, 200, 1, 0, 0};
    r.Bags[3].Length = r.Bags[3].ItemCount = 21;
    for (int32_t place = 1; place <= 9; ++place)
      r.Equipment[static_cast<size_t>(place)] = {static_cast<uint16_t>(1000 + place), 1, 100, 0};
    for (size_t j = 1; j <= 7; ++j) r.Storage[j] = {static_cast<uint16_t>(30900 + j), 1, 100, 0, 0};
    form = CreateGlobalWindow(ItemForm, "ItemForm", true);
    form->CurrentTab = 3;
    form->UpdateBagLayout();
    form->RefreshScrollRange();
  }
  ~InventoryWorld() {
    EndAllLifetimes();
    SetDataFolders("");
  }

  testing_support::TempDir dir_;
  Tqo_ItemForm* form = nullptr;
};

void BM_InventoryPaint(benchmark::State& state) {
  constexpr double kTickSeconds = 0.020;
  InventoryWorld world;
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), 300, 250, nullptr};
  RunWithShare(state, "tick_share", [&] {
    world.form->Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
}
BENCHMARK(BM_InventoryPaint)->Unit(benchmark::kMicrosecond);

// The press's world: the inventory world with the item table of the pressed
// items, the connection's queues and the message sender, the chat log, the
// bar and the command panel.
class InventoryPressWorld : public InventoryWorld {
 public:
  struct TPressed {
    int32_t Bag;
    int32_t Slot;
  };

  InventoryPressWorld() {
    // A food of the satiety pair, a book of an art the role lacks, and the
    // records of the other pressed items; 40001 has none.
    testkit::CardItem food{.id = 31005, .name = "肉包子", .kind = 21, .description = ""};
    food.effects[0][0] = 40, food.effects[1][0] = 52, food.effects[1][1] = 30;
    const testkit::CardItem book{.id = 57701, .name = "秘本", .kind = 31, .antidote = 1901, .description = ""};
    testkit::CardItem womens{.id = 28002, .name = "女用药", .kind = 18, .requiredSex = 2, .description = ""};
    std::string items = testkit::ItemFileHeader() + testkit::CardItemRecord(food) + testkit::CardItemRecord(book) +
                        testkit::CardItemRecord(womens);
    const struct {
      uint16_t Id;
      uint8_t Kind, Place;
    } kRecords[] = {{28001, 18, 0}, {30900, 21, 0}, {28254, 20, 0}, {28216, 20, 0}, {28219, 20, 0}, {58264, 31, 0},
                    {28252, 18, 0}, {16013, 6, 0},  {63057, 20, 0}, {1003, 1, 1},   {1002, 2, 1},   {23052, 12, 0},
                    {58011, 20, 0}, {58109, 20, 0}, {45010, 35, 0}, {45028, 35, 0}, {45003, 35, 0}, {40386, 20, 0},
                    {37180, 20, 0}, {58449, 20, 0}, {48013, 20, 0}, {31080, 20, 0}, {37162, 20, 0}, {37198, 20, 0},
                    {48034, 20, 0}, {58641, 20, 0}, {44069, 34, 0}};
    for (const auto& r : kRecords) items += testkit::ItemFileRecord(r.Id, "物品", r.Kind, 10, r.Place);
    dir_.Write("Dat\\Item3.dat", items);
    LoadItemTable();
    BuildItemIdIndex();
    CreateGlobal(ProgramLifetime(), Commute, "Commute");
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
    CreateGlobal(ProgramLifetime(), Session, "Session");
    CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
    CreateGlobalWindow(ControlForm, "ControlForm", true);
    CreateGlobalWindow(CommandForm, "CommandForm", false);
    Tqo_Role& r = *Role;
    r.RoleId = 5000;
    qo_Mans->MyRole->SetId(5000);
    qo_Mans->MyRole->SetMapNo(1000);
    SceneCtrl->MapNumber = 1000;
    r.Sex = 1;
    r.MaxEssence = r.Essence = 100;
    r.MaxSpirit = r.Spirit = 100;
    // The bags: bag 3 the consumables (one of them locked) and the items of
    // the other families, bag 1 the helmet, bag 2 the ring, bag 4 the
    // material.
    r.Bags = {};
    r.TotalItemCount = 0;
    const struct {
      int32_t Bag;
      uint16_t Id;
      uint8_t State;
    } kBagItems[] = {{3, 28001, 0}, {3, 31005, 0}, {3, 30900, 0}, {3, 28254, 0}, {3, 28216, 0}, {3, 28219, 0},
                     {3, 58264, 0}, {3, 57701, 0}, {3, 28252, 0}, {3, 16013, 0}, {3, 28002, 0}, {3, 40001, 0},
                     {3, 63057, 0}, {3, 28001, 2}, {1, 1003, 0},  {2, 23052, 0}, {3, 58011, 0}, {3, 58109, 0},
                     {3, 45010, 0}, {3, 45028, 0}, {3, 45003, 0}, {3, 40386, 0}, {3, 37180, 0}, {3, 58449, 0},
                     {3, 48013, 0}, {3, 31080, 0}, {3, 37162, 0}, {3, 37198, 0}, {3, 48034, 0}, {3, 58641, 0},
                     {4, 44069, 0}};
    for (const auto& item : kBagItems) {
      Tqo_Role::TBag& b = r.Bags[static_cast<size_t>(item.Bag)];
      b.Slots[static_cast<size_t>(b.Length)] = {item.Id, 1, 200, 1, item.State, 0};
      pressable.push_back({item.Bag, b.Length});
      ++b.Length, ++b.ItemCount, ++r.TotalItemCount;
    }
    r.Equipment[1] = {1002, 1, 200, 0};
    bags = r.Bags;
    equipment = r.Equipment;
  }

  // Back to the bags and equipment before the presses, the queues, the
  // chat log and the deferred hides emptied, the cursor's aiming ended.
  void Restore() {
    Role->Bags = bags;
    Role->Equipment = equipment;
    Cursor->Reset();
    Commute->NormalQueue.clear();
    Commute->PriorityQueue.clear();
    testkit::ResetNoteLog(*NoteLog);
    DropStandardDialogQuestions();
    MenuHandler->ProcessDeferred();
  }

  void Press(const TPressed& p) {
    form->CurrentTab = static_cast<uint8_t>(p.Bag);
    form->FirstRow[static_cast<size_t>(p.Bag)] = p.Slot / Tqo_ItemForm::kSlotsPerRow;
    form->Slots[static_cast<size_t>(p.Slot % Tqo_ItemForm::kSlotsPerRow)]->RightMouseDown(2, 0, 300, 250);
  }

  std::vector<TPressed> pressable;
  std::array<Tqo_Role::TBag, Tqo_Role::kBags + 1> bags{};
  decltype(Tqo_Role::Equipment) equipment{};
};

void BM_InventoryRightPress(benchmark::State& state) {
  constexpr int kPresses = 10000;
  constexpr double kTickSeconds = 0.020;
  InventoryPressWorld world;
  std::mt19937 rng(11);
  std::vector<InventoryPressWorld::TPressed> presses;
  for (int i = 0; i < kPresses; ++i) presses.push_back(world.pressable[rng() % world.pressable.size()]);
  double seconds = 0;
  int64_t pressed = 0, sent = 0;
  for (auto _ : state) {
    const double start = NowSeconds();
    for (const auto& p : presses) world.Press(p);
    const double elapsed = NowSeconds() - start;
    seconds += elapsed;
    pressed += kPresses;
    state.SetIterationTime(elapsed);
    sent += static_cast<int64_t>(Commute->NormalQueue.size() + Commute->PriorityQueue.size());
    world.Restore();
  }
  if (pressed > 0) {
    state.counters["press_us"] = seconds / static_cast<double>(pressed) * 1e6;
    state.counters["tick_share"] = seconds / static_cast<double>(pressed) / kTickSeconds;
    // The share of presses that queued a request (the rest were refused or
    // did nothing the server hears of).
    state.counters["sent_per_press"] = static_cast<double>(sent) / static_cast<double>(pressed);
  }
}
BENCHMARK(BM_InventoryRightPress)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

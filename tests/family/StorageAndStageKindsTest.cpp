// The feature list's storage, crystal, guardian-god and life-skill stage
// kinds: how each places the list dialog, the lines and per-line values it
// builds from the bags, the guardians and the life-skill stages, the data
// that shows nothing, and what a pick asks and sends, with the chains into
// further kinds (22 to 21, 28 to 29).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/TGameSession.h"
#include "support/TextInputSteps.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Editor.h"
#include "windows/lists/FeatureListKinds.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/storage/Tmek_SaveStuffForm.h"
#include "windows/storage/Trov_SaveStuffForm.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace storage_stage_kinds_test {

using command_test::CommandWorld;
using Lines = std::vector<std::string>;
using Values = std::vector<int32_t>;

constexpr uint8_t kBag3Kind = 20, kBag4Kind = 34;
constexpr uint16_t kOre = 41051, kCopper = 41232, kTimber = 63601, kStone = 64000;
constexpr uint16_t kHerb = 30001;  // a bag-3 item that is no material
constexpr uint16_t kHammer = 37137;
constexpr uint16_t kIncense = 44093, kOffering = 44091;

std::string Padded(const std::string& text, size_t width) {
  return text + std::string(text.size() < width ? width - text.size() : 0, ' ');
}
std::string CrystalName(uint16_t id) { return "水晶" + std::to_string(id); }

struct Placement {
  const char* picture;
  int32_t left, top, width, height;
};
constexpr Placement kSmall{"cwugon1", 290, 115, 274, 184};
constexpr Placement kChild{"child02", 280, 120, 290, 340};

class StorageAndStageKinds : public CommandWorld {
 protected:
  StorageAndStageKinds() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    Session->Guardians = {};
    Session->CurrentGuardian = 0;
    WriteItems();
    for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag) Role->Bags[static_cast<size_t>(bag)] = {};
    Role->LifeSkills = {};
    Role->SecondTierSkills = {};
    Role->SecondLifeSkills = {};
    Dru_Form->Close();
    TakeRequests();
    TakeNotices();
  }
  ~StorageAndStageKinds() override {
    if (Dru_Form) Dru_Form->Close();
  }

  void WriteItems() {
    std::string file = testkit::ItemFileHeader();
    for (uint16_t id : {static_cast<uint16_t>(41050), kOre, kCopper, static_cast<uint16_t>(41233),
                        static_cast<uint16_t>(63600), kTimber, kStone, static_cast<uint16_t>(64001)})
      file += testkit::ItemFileRecord(id, "料" + std::to_string(id), kBag3Kind);
    file += testkit::ItemFileRecord(kHerb, "药草", kBag3Kind);
    file += testkit::ItemFileRecord(kHammer, "水晶锤", kBag3Kind);
    file += testkit::ItemFileRecord(kIncense, "香", kBag3Kind);
    file += testkit::ItemFileRecord(kOffering, "供品", kBag3Kind);
    for (uint16_t id = 44075; id <= 44087; ++id) file += testkit::ItemFileRecord(id, CrystalName(id), kBag4Kind);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
  }

  // An item in a bag slot, in the given slot state.
  static void Put(int32_t bag, int32_t slot, uint16_t item, uint8_t state = 0) {
    Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    b.Slots[static_cast<size_t>(slot)] = {item, 0, 200, 1, state, 0};
    b.Length = std::max(b.Length, slot + 1);
  }

  static TDru_Form& D() { return *Dru_Form; }
  static void Fill(int32_t kind, const std::string& data = {}) { FillFeatureListWindow(0, kind, data); }
  // A click on the shown line (1-based) where the player sees it.
  static void Click(int32_t line) {
    const TLineBox box = D().LineBoxOf(line - 1);
    testing_support::ClickAt(box.Left + 1, box.Top + 1);

  }
  static void Yes() { OKCancelForm->Confirm(); }

  static void ExpectPlaced(const Placement& p, uint8_t mode, int32_t indent, bool largeTitle, const std::string& title) {
    const TDru_Form& d = D();
    EXPECT_TRUE(d.Shown);
    EXPECT_EQ(d.BackPicture, p.picture);
    EXPECT_EQ(d.Left, p.left);
    EXPECT_EQ(d.Top, p.top);
    EXPECT_EQ(d.Width, p.width);
    EXPECT_EQ(d.Height, p.height);
    EXPECT_EQ(d.Mode, mode);
    EXPECT_EQ(d.LineLeft, indent);
    EXPECT_EQ(d.LargeTitle, largeTitle);
    EXPECT_EQ(d.Title, title);
    EXPECT_EQ(d.TitleColor, 31);
    EXPECT_EQ(d.LineColor, 2113);
    EXPECT_TRUE(d.SubTitle.empty());
    EXPECT_TRUE(d.CloseOnClick);
    EXPECT_EQ(d.Layout, 0);
    EXPECT_TRUE(static_cast<bool>(d.OnLineClick));
    EXPECT_FALSE(static_cast<bool>(d.OnLineHover));
  }
  // The dialog painted once: nothing faults, and its lines are drawn.
  void ExpectPainted() {
    Frame();
    EXPECT_GT(LitPixels(D().Left, D().Top, D().Width, D().Height), 0);
  }
  // The use request of a bag-3 item: [0B] + item, extra 0, key 200, count 1.
  static bool IsUseOf(const std::string& request, uint16_t item) {
    return request.rfind(Request("[0B] + uint16 " + std::to_string(item) + " + uint16 0 + uint8 200 + uint8 1"), 0) == 0;
  }
};

// --- The materials box and its deposit ---------------------------------------------------------

TEST_F(StorageAndStageKinds, TheMaterialsBoxOffersStoringAndTakingBack) {
  Fill(22);
  ExpectPlaced(kSmall, 1, 20, true, "原料储藏箱");
  EXPECT_EQ(D().Lines, (Lines{"1.存入", "2.领取"}));
  ExpectPainted();
  Click(2);
  EXPECT_FALSE(D().Shown);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 69]")});
  EXPECT_FALSE(OKCancelForm->Visible) << "no question";

  Put(3, 0, kOre);
  Fill(22);
  Click(1);
  ExpectPlaced(kChild, 2, 50, false, "请选择要存放的物品");
  EXPECT_EQ(D().Lines, (Lines{Padded("料41051", 18) + "   X1"}));
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(StorageAndStageKinds, EachMaterialIsListedOnceWithItsUnlockedSlots) {
  Put(3, 0, kOre);
  Put(3, 1, kHerb);
  Put(3, 2, kOre);
  Put(3, 3, kStone);
  Put(3, 4, kOre, Tqo_Role::kInUse);  // locked: not counted
  Put(3, 6, kTimber);
  Put(3, 7, kOre);
  Put(3, 8, 41050);
  Put(3, 9, 41233);
  Put(3, 10, 63600);
  Put(3, 11, 64001);
  Put(3, 12, kCopper);
  Put(4, 0, kCopper);  // the materials of bag 3 only
  Fill(21);
  ExpectPlaced(kChild, 2, 50, false, "请选择要存放的物品");
  EXPECT_EQ(D().Lines, (Lines{Padded("料41051", 18) + "   X3", Padded("料64000", 18) + "   X1",
                              Padded("料63601", 18) + "   X1", Padded("料41232", 18) + "   X1"}));
  EXPECT_EQ(D().Tags1, (Values{kOre, kStone, kTimber, kCopper}));
  EXPECT_EQ(D().Tags2, (Values{3, 1, 1, 1})) << "the count is of the item's own bag";
  EXPECT_EQ(D().LineData, (Lines{"料41051", "料64000", "料63601", "料41232"}));
  ExpectPainted();
}

TEST_F(StorageAndStageKinds, OneMaterialInThreeSlotsGivesOneLineWithItsUnlockedCount) {
  Put(3, 0, kTimber);
  Put(3, 5, kTimber, Tqo_Role::kInUse);
  Put(3, 9, kTimber);
  Fill(21);
  EXPECT_EQ(D().Lines, (Lines{Padded("料63601", 18) + "   X2"}));
  EXPECT_EQ(D().Tags2, (Values{2}));
}

TEST_F(StorageAndStageKinds, TheHeldItemListsStopAtSixHundredDistinctItems) {
  // A bag holds 515 slots and there are 582 material ids, so the cap is
  // met only by the shared collector itself.
  std::vector<uint16_t> ids = {0, 7};
  for (uint16_t id = 1; id <= 700; ++id) ids.push_back(id);
  ids.push_back(7);
  const std::vector<uint16_t> listed =
      feature_list_kinds::DistinctItems(ids, [](uint16_t) { return true; }, feature_list_kinds::kHeldItemLines);
  ASSERT_EQ(listed.size(), 600u);
  EXPECT_EQ(listed[0], 7);
  EXPECT_EQ(listed[1], 1);
  EXPECT_EQ(listed[599], 600);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), 601), 0) << "the 601st distinct item is not listed";
  const std::vector<uint16_t> odd = feature_list_kinds::DistinctItems(
      {2, 3, 4, 3, 5}, [](uint16_t id) { return id % 2 == 1; }, 600);
  EXPECT_EQ(odd, (std::vector<uint16_t>{3, 5}));

  // A bag full of distinct materials lists them all.
  for (int32_t slot = 0; slot < Tqo_Role::kBagSlots; ++slot)
    Put(3, slot, static_cast<uint16_t>(slot < 182 ? 41051 + slot : 63601 + (slot - 182)));
  Fill(21);
  EXPECT_EQ(D().Lines.size(), 515u);
  EXPECT_EQ(D().Tags1.back(), 63601 + 332);
}

TEST_F(StorageAndStageKinds, StoringAMaterialAsksHowManyUpToTheCount) {
  Put(3, 0, kOre);
  Put(3, 1, kOre);
  Fill(21);
  Click(1);
  EXPECT_EQ(TextInputForm->Prompt, "确定选择「料41051」？  请输入数量 1..2");
  ASSERT_NE(TextInputForm->Editor, nullptr);
  EXPECT_EQ(TextInputForm->Editor->MaxLength, 3);
  testing_support::AnswerTextInput(*TextInputForm, true, "3");
  EXPECT_EQ(TakeNotices(), Lines{"请输入正确数字"});
  EXPECT_EQ(TextInputForm->Editor->MaxLength, Tqo_TextInputForm::kEditorBytes);
  EXPECT_TRUE(TakeRequests().empty());

  Fill(21);
  Click(1);
  testing_support::AnswerTextInput(*TextInputForm, true, "2");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 6A 00] + uint16 41051 + uint16 2")});
  EXPECT_TRUE(D().Tags1.empty());
  EXPECT_TRUE(D().LineData.empty());
}

// --- Storage boxes -----------------------------------------------------------------------------

TEST_F(StorageAndStageKinds, AStorageBoxIsNamedByItsItemAndTakesOrStores) {
  struct {
    const char* data;
    const char* title;
    int32_t tag;
  } const boxes[] = {{"37122", "小型置物箱", 0}, {"37123", "大型置物箱", 1}, {"37124", "特大型置物箱", 2}};
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.data);
    Fill(25, box.data);
    ExpectPlaced(kSmall, 1, 20, true, box.title);
    EXPECT_EQ(D().UserValue1, box.tag);
    EXPECT_EQ(StorageBoxIndex, box.tag);
    EXPECT_EQ(D().Lines, (Lines{"1.领取", "2.存入", "3.离开"}));
    ExpectPainted();
    Click(1);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 7A] + uint8 " + std::to_string(box.tag))});
  }
  Fill(25, "37123");
  Click(3);
  EXPECT_FALSE(D().Shown);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Rov_SaveStuffForm, nullptr);
  Fill(25, "37123");
  Click(2);
  EXPECT_EQ(SaveStuffForm, nullptr);
  ASSERT_NE(Rov_SaveStuffForm, nullptr);
  EXPECT_EQ(Rov_SaveStuffForm->LastCall(), "Show 0");
}

TEST_F(StorageAndStageKinds, KindsWithABadNumberShowNothing) {
  struct {
    int32_t kind;
    const char* data;
  } const cases[] = {
      {25, ""},     {25, "box"},   {25, "37121"}, {25, "37125"}, {27, ""},    {27, "x"},
      {27, "-1"},   {27, "515"},   {28, "12a"},   {29, ""},      {29, "4408O12"}, {37, ""},
      {38, "item"}, {43, "28305 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " '" + c.data + "'");
    Fill(c.kind, c.data);
    EXPECT_FALSE(D().Shown);
  }
  EXPECT_TRUE(TakeRequests().empty());
}

// --- Crystals ----------------------------------------------------------------------------------

TEST_F(StorageAndStageKinds, KnockingACrystalUsesTheHammerAndSendsTheCrystal) {
  Put(3, 7, 37136);
  Put(4, 0, 44086);
  Put(4, 1, 44075);  // not a crystal of the list
  Put(4, 2, 44080);
  Put(4, 3, 44086);
  Put(4, 4, 44087);
  Put(3, 8, 44077);  // crystals are looked for in bag 4
  Fill(27, "7");
  ExpectPlaced(kChild, 2, 50, false, "请选择要敲打的水晶");
  EXPECT_EQ(D().UserValue1, 7);
  EXPECT_EQ(D().Lines, (Lines{Padded(CrystalName(44086), 18) + "   X2", Padded(CrystalName(44080), 18) + "   X1"}));
  EXPECT_EQ(D().Tags1, (Values{44086, 44080}));
  EXPECT_EQ(D().Tags2, (Values{2, 1}));
  ExpectPainted();
  Click(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「" + CrystalName(44080) + "」？");
  EXPECT_EQ(OKCancelForm->IntTag, 1);
  Yes();
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(IsUseOf(sent[0], 37136)) << "the hammer of slot 7 first";
  EXPECT_EQ(sent[1], Request("[31 7D] + uint16 44080"));
  EXPECT_TRUE(D().Tags1.empty());
}

TEST_F(StorageAndStageKinds, ACrystalPickedWithTheSecondHammerChoosesWhatItBecomes) {
  Put(3, 12, kHammer);
  Put(4, 3, 44080);
  Fill(28, "12");
  ExpectPlaced(kChild, 2, 50, false, "请选择要敲打的水晶");
  EXPECT_EQ(D().UserValue1, 12);
  Click(1);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「" + CrystalName(44080) + "」？");
  Yes();
  EXPECT_TRUE(TakeRequests().empty()) << "nothing is used before the second choice";

  ExpectPlaced(kChild, 2, 50, false, "请选择要敲打的水晶");
  EXPECT_EQ(D().UserValue1, 44080 * 100 + 12);
  Lines lines;
  Values ids;
  for (uint16_t id = 44076; id <= 44086; ++id) {
    lines.push_back(Padded(CrystalName(id), 18));
    ids.push_back(id);
  }
  EXPECT_EQ(D().Lines, lines);
  EXPECT_EQ(D().Tags1, ids);
  ExpectPainted();
  Click(3);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「" + CrystalName(44078) + "」？");
  EXPECT_EQ(OKCancelForm->IntTag, 2);
  Yes();
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(IsUseOf(sent[0], kHammer)) << "the hammer of slot 12 first";
  EXPECT_EQ(sent[1], Request("[31 7E] + uint16 44080 + uint16 44078"));
  EXPECT_TRUE(D().LineData.empty());
}

TEST_F(StorageAndStageKinds, ACrystalTagWithoutASlotSendsNothing) {
  Fill(29, "44080");
  EXPECT_TRUE(D().Shown);
  EXPECT_EQ(D().UserValue1, 44080);
  Click(1);
  Yes();
  EXPECT_TRUE(TakeRequests().empty());
}

// --- Guardian gods -----------------------------------------------------------------------------

TEST_F(StorageAndStageKinds, AnOfferingGoesToTheCurrentGuardianWithoutAQuestion) {
  Session->CurrentGuardian = 2;
  Fill(32);
  ExpectPlaced(kSmall, 1, 30, true, "供奉何物？");
  EXPECT_EQ(D().Lines, (Lines{Padded("香", 20), Padded("供品", 20)}));
  EXPECT_EQ(D().Tags1, (Values{kIncense, kOffering}));
  ExpectPainted();
  Click(2);
  EXPECT_FALSE(OKCancelForm->Visible);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 8D] + uint16 44091 + uint8 2")});
}

TEST_F(StorageAndStageKinds, FlowersShowTheCurrentGuardiansCount) {
  Session->CurrentGuardian = 1;
  Session->Guardians[1].Kind = 3;
  Session->Guardians[1].Flowers = 4;
  Session->Guardians[2].Flowers = 8;
  Fill(33);
  ExpectPlaced(kSmall, 1, 30, true, "确定供花？");
  EXPECT_EQ(D().Lines, (Lines{Padded("供花值:4/9", 20)}));
  ExpectPainted();
  Click(1);
  EXPECT_FALSE(OKCancelForm->Visible);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 8E] + uint16 37185 + uint8 1")});
  for (uint8_t slot : {0, 3, 255}) {
    SCOPED_TRACE(slot);
    Session->CurrentGuardian = slot;
    Fill(33);
    EXPECT_FALSE(D().Shown) << "no guardian slot shown";
  }
}

TEST_F(StorageAndStageKinds, GuardiansAreDepositedCalledBackOrSentAwayBySlot) {
  Session->Guardians[1].Kind = 1;
  Session->Guardians[2].Kind = 5;
  Session->Guardians[2].OfferingTime = 46000.5;
  struct {
    int32_t kind;
    const char* title;
    const char* name;
    int32_t slot;
    std::string sent;
  } const cases[] = {
      {34, "确定要寄祀守护神？", "二郎神", 1, Request("[31 94 01] + uint8 1")},
      {35, "确定要请回守护神？", "花  神", 2, Request("[31 94 02] + uint8 2")},
      {36, "确定要送走守护神？", "二郎神", 1, Request("[31 95] + uint8 1")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Fill(c.kind);
    ExpectPlaced(kSmall, 1, 30, true, c.title);
    EXPECT_EQ(D().Lines, (Lines{Padded(c.name, 20)}));
    EXPECT_EQ(D().Tags1, (Values{c.slot}));
    ExpectPainted();
    Click(1);
    EXPECT_EQ(OKCancelForm->Prompt, std::string("确定选择「") + c.name + "」？");
    EXPECT_EQ(OKCancelForm->IntTag, 1);
    EXPECT_TRUE(TakeRequests().empty());
    Yes();
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{c.sent});
  }
  // Slot 1 deposited as well: nothing at home, both to call back.
  Session->Guardians[1].OfferingTime = 1.0;
  Fill(34);
  EXPECT_TRUE(D().Lines.empty());
  D().Close();
  Fill(35);
  EXPECT_EQ(D().Lines, (Lines{Padded("二郎神", 20), Padded("花  神", 20)}));
  EXPECT_EQ(D().Tags1, (Values{1, 2}));
}

// --- Life-skill stages -------------------------------------------------------------------------

TEST_F(StorageAndStageKinds, TheFirstStageListsTheLifeSkillsWithALevel) {
  Role->LifeSkills[0].Level = 12;
  Role->LifeSkills[6].Level = 3;
  Role->SecondLifeSkills[1].Level = 9;  // another stage
  Fill(37, "28299");
  ExpectPlaced(kChild, 2, 50, false, "请选择技能");
  EXPECT_EQ(D().UserValue1, 28299);
  EXPECT_EQ(D().Lines, (Lines{"伐木 等级:12", "打铁 等级:3"}));
  EXPECT_EQ(D().Tags1, (Values{0, 6}));
  EXPECT_EQ(D().Tags2, (Values{12, 3}));
  EXPECT_EQ(D().LineData, (Lines{"伐木", "打铁"}));
  ExpectPainted();
  Click(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「打铁」？");
  EXPECT_EQ(OKCancelForm->IntTag, 1);
  Yes();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 A2] + uint8 6 + [01 00] + uint16 28299")});
  EXPECT_TRUE(D().Tags1.empty());
}

TEST_F(StorageAndStageKinds, TheSecondStageMarksItsEntriesButTheSkillsWithoutGrades) {
  auto& second = Role->SecondTierSkills;
  second[0] = {2, 5, 30, 0};
  second[1] = {0, 0, 40, 0};  // no entry
  second[2] = {1, 10, 7, 0};
  second[3] = {3, 11, 1, 0};
  second[4] = {3, 2, 40, 0};
  second[5] = {0, 3, 9, 0};   // mark 0 reads as 1
  second[6] = {7, 1, 2, 0};   // mark 7 reads as 1
  second[7] = {1, 12, 5, 0};  // no such life skill
  Fill(38, "28300");
  ExpectPlaced(kChild, 2, 50, false, "请选择技能");
  EXPECT_EQ(D().Lines, (Lines{"    猎人 等级:30", "    捕鱼 等级:7", "    厨师 等级:1", "(星)工匠 等级:40",
                              "(日)织布 等级:9", "(日)伐木 等级:2"}));
  EXPECT_EQ(D().Tags1, (Values{5, 10, 11, 2, 3, 1}));
  EXPECT_EQ(D().Tags2, (Values{30, 7, 1, 40, 9, 2}));
  EXPECT_EQ(D().Tags3, (Values{2, 1, 3, 3, 1, 1}));
  EXPECT_EQ(D().LineData, (Lines{"猎人", "捕鱼", "厨师", "工匠", "织布", "伐木"}));
  ExpectPainted();
  Click(4);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「工匠」？");
  Yes();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 A2] + uint8 2 + [02] + uint8 3 + uint16 28300")});

  Fill(38, "28300");
  Click(3);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「厨师」？") << "life skill 11 is the table's last entry";
  Yes();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 A2] + uint8 11 + [02] + uint8 3 + uint16 28300")});
}

TEST_F(StorageAndStageKinds, TheThirdStageListsItsOwnLevels) {
  Role->LifeSkills[2].Level = 4;
  Role->SecondLifeSkills[10].Level = 2;
  Fill(39, "28301");
  EXPECT_EQ(D().Lines, (Lines{"厨师 等级:2"}));
  EXPECT_EQ(D().Tags1, (Values{10}));
  Click(1);
  Yes();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 A2] + uint8 10 + [03 00] + uint16 28301")});
}

TEST_F(StorageAndStageKinds, TheAllStageItemsListEveryStageAndSendTheLinesStage) {
  Role->LifeSkills[1].Level = 5;
  Role->SecondTierSkills[3] = {2, 4, 8, 0};
  Role->SecondTierSkills[9] = {1, 5, 3, 0};
  Role->SecondLifeSkills[2].Level = 6;
  const Lines lines = {"一阶  工匠 等级:5", "二阶  (月)裁缝 等级:8", "二阶  (日)猎人 等级:3", "三阶  织布 等级:6"};
  for (int32_t kind = 40; kind <= 43; ++kind) {
    SCOPED_TRACE(kind);
    const int32_t item = 28302 + (kind - 40);
    const std::string word = " + uint16 " + std::to_string(item);
    Fill(kind, std::to_string(item));
    ExpectPlaced(kChild, 2, 50, false, "请选择技能");
    EXPECT_EQ(D().UserValue1, item);
    EXPECT_EQ(D().Lines, lines);
    EXPECT_EQ(D().Tags1, (Values{1, 4, 5, 2}));
    EXPECT_EQ(D().Tags2, (Values{1, 2, 2, 3}));
    EXPECT_EQ(D().Tags3, (Values{0, 2, 1, 0}));
    ExpectPainted();
    struct {
      int32_t line;
      std::string sent;
    } const picks[] = {{1, "[31 A2] + uint8 1 + [01 00]"},
                       {2, "[31 A2] + uint8 4 + [02] + uint8 2"},
                       {4, "[31 A2] + uint8 2 + [03 00]"}};
    for (const auto& pick : picks) {
      Fill(kind, std::to_string(item));
      Click(pick.line);
      Yes();
      EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(pick.sent + word)}) << pick.line;
    }
  }
}

// --- The dialog shown already --------------------------------------------------------------------

TEST_F(StorageAndStageKinds, AKindCalledWhileTheDialogIsShownAppendsItsLines) {
  Fill(22);
  Fill(25, "37122");
  EXPECT_TRUE(D().Shown);
  EXPECT_EQ(D().Title, "小型置物箱");
  EXPECT_EQ(D().UserValue1, 0);
  EXPECT_EQ(D().Lines, (Lines{"1.存入", "2.领取", "1.领取", "2.存入", "3.离开"}));
  EXPECT_EQ(D().Mode, 1) << "not shown again";
  ExpectPainted();
  // The new handler takes the line numbers as they stand: line 1 takes,
  // line 3 (the box's first line) leaves.
  Click(3);
  EXPECT_TRUE(TakeRequests().empty());
  Fill(22);
  Fill(25, "37122");
  Click(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 7A] + uint8 0")}) << "the new handler";

  Put(4, 0, 44076);
  Fill(22);
  Fill(27, "9");
  EXPECT_EQ(D().UserValue1, 9);
  EXPECT_EQ(D().Tags1, (Values{0, 0, 44076})) << "the appended line has its own values";
  Click(3);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「" + CrystalName(44076) + "」？");
}

}  // namespace storage_stage_kinds_test

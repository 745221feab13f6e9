// The weapon kinds of the feature list: the nurtured weapon's category (5),
// attributes (6) and burst skill (7), the ancient weapon's burst skill (23)
// and forgetting an attribute (24), and crystallising a weapon (10): the
// dialog's placement and lines from the weapon records, a bad tag showing
// nothing, each pick's question and request, the chain 6 -> 7, the zone
// colouring and a frame painted for each.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "FeatureListWorld.h"
#include "core/Lifetime.h"
#include "session/TGameSession.h"
#include "testkit/SkillTables.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace feature_kinds_weapons_test {

using feature_list_world::Placement;
using Lines = std::vector<std::string>;

constexpr uint16_t kSerial = 40;
constexpr uint16_t kNurturedSword = 15904;
constexpr uint16_t kAncientSword = 12183;  // class 3

// The catalogue: skills by their first weapon class.
constexpr uint16_t kSwordArt = 1201, kSecondSwordArt = 1202;  // class 3
constexpr uint16_t kBladeArt = 1101;                          // class 1
constexpr uint16_t kFistArt = 1301;                           // class 12
constexpr uint16_t kSwordSecondArt = 1401;                    // classes 1, 3: the first counts
constexpr uint16_t kBareHandBurst = 2708;                     // no class, paired with the bare hand
constexpr uint16_t kUnknownArt = 1999;                        // no catalogue record

class FeatureKindsWeapons : public feature_list_world::FeatureListWorld {
 protected:
  FeatureKindsWeapons() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    if (!KFManager) CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    std::vector<testkit::SkillNameSpec> names = {{kSwordArt, "太乙剑"},   {kSecondSwordArt, "玉女剑"},
                                                 {kBladeArt, "五虎刀"},   {kFistArt, "长拳"},
                                                 {kSwordSecondArt, "刀剑诀"}, {kBareHandBurst, "爆裂掌"}};
    std::vector<testkit::SkillAttributeSpec> attributes = {
        {.id = kSwordArt, .weaponClasses = {3, 0, 0}},      {.id = kSecondSwordArt, .weaponClasses = {3, 0, 0}},
        {.id = kBladeArt, .weaponClasses = {1, 0, 0}},      {.id = kFistArt, .weaponClasses = {12, 0, 0}},
        {.id = kSwordSecondArt, .weaponClasses = {1, 3, 0}}, {.id = kBareHandBurst, .weaponClasses = {0, 0, 0}}};
    // Ten more sword arts for a list past line 9.
    for (uint16_t id = 1210; id < 1220; ++id) {
      names.push_back({id, "剑" + std::to_string(id)});
      attributes.push_back({.id = id, .weaponClasses = {3, 0, 0}});
    }
    KFManager->LoadNameTable(testkit::EncodeSkillNames(names));
    KFManager->LoadAttributeTable(testkit::EncodeSkillAttributes(attributes));

    std::string items = testkit::ItemFileHeader();
    for (const auto& [id, name] : std::vector<std::pair<uint16_t, std::string>>{
             {11521, "晶刀"}, {11531, "凡刀"}, {18730, "晶拳"}, {16521, "杂物"}, {12625, "晶剑"}})
      items += testkit::ItemFileRecord(id, name, 1);
    data_.Write("Dat\\Item3.dat", items);
    LoadItemTable(0);
    BuildItemIdIndex();
  }

  // The own arts in this order.
  static void Learn(const std::vector<uint16_t>& skills) {
    Role->Arts = {};
    for (size_t i = 0; i < skills.size(); ++i) Role->Arts[i] = {.Level = 10, .SkillId = skills[i]};
  }
  static void Hold(uint16_t item, uint16_t serial) { Role->Equipment[6] = {item, serial, 0, 0}; }
  static void Nurtured(size_t n, uint16_t serial, uint8_t category, std::array<uint8_t, 4> pairs) {
    TGameSession::TRaisedWeapon& w = Session->RaisedWeapons[n];
    w.Serial = serial;
    w.NameIndex = category;
    w.Attribute1Kind = pairs[0], w.Attribute1Level = pairs[1], w.Attribute2Kind = pairs[2], w.Attribute2Level = pairs[3];
  }
  static void Ancient(size_t n, uint16_t item, uint16_t serial, std::array<uint8_t, 4> pairs) {
    TGameSession::TAncientWeapon& w = Session->AncientWeapons[n];
    w.ItemId = item;
    w.Serial = serial;
    w.Attribute1Kind = pairs[0], w.Attribute1Level = pairs[1], w.Attribute2Kind = pairs[2], w.Attribute2Level = pairs[3];
  }
};

constexpr Placement kAmuse{"amuse21", 280, 150, 353, 217, 50, 1, false};
constexpr Placement kChildMessages{"child02", 280, 120, 290, 340, 50, 1, false};
constexpr Placement kChildList{"child02", 280, 120, 290, 340, 50, 2, false};
constexpr Placement kSmall{"cwugon1", 290, 115, 274, 184, 30, 1, true};

TEST_F(FeatureKindsWeapons, TheCategoryListNumbersTheSixCategoriesAndSendsThePick) {
  FillFeatureListWindow(0, 5, "");
  ExpectPlaced(kAmuse);
  EXPECT_EQ(D().Title, "请选择武器类别");
  EXPECT_TRUE(D().SubTitle.empty());
  EXPECT_EQ(D().Lines, (Lines{"1.制作『爪』类武器", "2.制作『刀』类武器", "3.制作『枪』类武器", "4.制作『剑』类武器",
                              "5.制作『鞭』类武器", "6.制作『棍』类武器"}));
  Frame();
  Pick(4);
  EXPECT_FALSE(D().Shown) << "the dialog hides before the pick";
  EXPECT_EQ(OKCancelForm->IntTag, 4);
  EXPECT_EQ(AskedYes(), "确定选择制作『剑』类武器_");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 35 04]")});
  FillFeatureListWindow(0, 5, "");
  Pick(2);
  OKCancelForm->Cancel();
  EXPECT_TRUE(TakeRequests().empty()) << "Cancel sends nothing";
}

TEST_F(FeatureKindsWeapons, TheAttributeListWithoutAMatchingRecordHasNoBonusAndColoursItsZones) {
  Hold(kNurturedSword, kSerial);
  Nurtured(1, kSerial + 1, 4, {2, 5, 13, 7});  // another weapon's
  FillFeatureListWindow(0, 6, "517");
  ExpectPlaced(kChildMessages);
  EXPECT_EQ(D().Title, "请设定武器属性");
  EXPECT_EQ(D().UserValue1, 517);
  EXPECT_EQ(D().Layout, 1) << "the colouring is set after showing";
  const Lines expected = {" 1.视(战斗中才有效)", " 2.隐(战斗中才有效)",       " 3.召(战斗中才有效)", " 4.唤(战斗中才有效)",
                          " 5.爆(需指定武功)",   " 6.回(战斗与非战斗皆有效)", " 7.吸(非战斗中无效)", " 8.补(非战斗中无效)",
                          " 9.攻(战斗中才有效)", "10.防(战斗中才有效)",       "11.反(战斗中才有效)"};
  EXPECT_EQ(D().Lines, expected);
  for (const std::string& line : D().Lines) EXPECT_EQ(line.find("  +"), std::string::npos) << line;
  // Lines 3-4 on red, 6-8 on blue, the others plain; the note below them.
  Frame();
  for (int32_t index : {2, 3}) EXPECT_GT(ColourInLine(index, 0xF800), 0) << index;
  for (int32_t index : {5, 6, 7}) EXPECT_GT(ColourInLine(index, 31), 0) << index;
  for (int32_t index : {0, 1, 4, 8, 9, 10}) {
    EXPECT_EQ(ColourInLine(index, 0xF800), 0) << index;
    EXPECT_EQ(ColourInLine(index, 31), 0) << index;
  }
  const int32_t noteTop = D().Top + D().TextTop + 11 * D().LineHeight + 5;
  constexpr uint16_t kNoteBack = 43680;
  EXPECT_GT(Colour(D().Left, noteTop, 8 * 36, 16, kNoteBack), 0) << "the note ※(红,蓝)两区效用互斥,同区域只能择一";
}

TEST_F(FeatureKindsWeapons, TheBonusComesFromTheFirstNurturedRecordOfTheWeaponInHand) {
  Hold(kNurturedSword, kSerial);
  Nurtured(3, kSerial, 4, {2, 5, 13, 7});
  Nurtured(4, kSerial, 4, {1, 9, 0, 0});  // a later record of the serial is not read
  FillFeatureListWindow(0, 6, "1");
  ASSERT_EQ(D().Lines.size(), 11u);
  EXPECT_EQ(D().Lines[0], " 1.视(战斗中才有效)");
  EXPECT_EQ(D().Lines[1], " 2.隐(战斗中才有效)  +5");
  EXPECT_EQ(D().Lines[6], " 7.吸(非战斗中无效)  +7");
  // Both pairs on one code: both bonuses.
  D().Close();
  Nurtured(3, kSerial, 4, {11, 3, 11, 4});
  FillFeatureListWindow(0, 6, "1");
  EXPECT_EQ(D().Lines[4], " 5.爆(需指定武功)  +3  +4");
  // Codes 5-10 have no line.
  D().Close();
  Nurtured(3, kSerial, 4, {5, 3, 10, 4});
  FillFeatureListWindow(0, 6, "1");
  for (const std::string& line : D().Lines) EXPECT_EQ(line.find("  +"), std::string::npos) << line;
}

TEST_F(FeatureKindsWeapons, AnAttributeTagThatIsNoNumberShowsNothing) {
  for (const char* tag : {"", "abc", "12x", "99999999999"}) {
    SCOPED_TRACE(tag);
    for (int32_t kind : {6, 7, 23}) {
      FillFeatureListWindow(0, kind, tag);
      EXPECT_FALSE(D().Shown) << kind;
    }
  }
}

TEST_F(FeatureKindsWeapons, AnAttributePickSendsItsCodeAndTheBurstLineOpensTheSkillList) {
  Hold(kNurturedSword, kSerial);
  Nurtured(2, kSerial, 4, {0, 0, 0, 0});
  Learn({kSwordArt, kBladeArt});
  const struct {
    int32_t line;
    const char* question;
    int code;
  } rows[] = {{1, "确定选择「视」？", 1}, {4, "确定选择「唤」？", 4}, {6, "确定选择「回」？", 12}, {11, "确定选择「反」？", 17}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    FillFeatureListWindow(0, 6, "517");
    Pick(row.line);
    EXPECT_EQ(OKCancelForm->IntTag, row.line);
    EXPECT_EQ(AskedYes(), row.question);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 36] + uint8 " + std::to_string(row.code) +
                                                               " + uint16 517")});
  }
  FillFeatureListWindow(0, 6, "517");
  Pick(5);
  EXPECT_EQ(AskedYes(), "确定选择「爆」？");
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_TRUE(D().Shown);
  EXPECT_EQ(D().Title, "请设定『爆』搭配的武功");
  EXPECT_EQ(D().UserValue1, 517);
  EXPECT_EQ(D().Lines, Lines{"1.太乙剑"});
  EXPECT_EQ(D().Layout, 0);
}

TEST_F(FeatureKindsWeapons, TheBurstLineOfANineRecordWarnsFirst) {
  Hold(kNurturedSword, kSerial);
  Nurtured(1, kSerial, 4, {3, 1, 11, 9});
  FillFeatureListWindow(0, 6, "517");
  Pick(5);
  EXPECT_EQ(AskedYes(), "确定选择「爆」？");
  EXPECT_EQ(OKCancelForm->Prompt, "投第10点后将无法更换「爆」属性武功！");
  OKCancelForm->Cancel();
  EXPECT_FALSE(D().Shown);
  FillFeatureListWindow(0, 6, "517");
  Pick(5);
  AskedYes();
  EXPECT_EQ(AskedYes(), "投第10点后将无法更换「爆」属性武功！");
  EXPECT_EQ(D().Title, "请设定『爆』搭配的武功");
}

TEST_F(FeatureKindsWeapons, TheBurstSkillsAreTheLearnedArtsOfTheNurturedWeaponsClass) {
  Hold(kNurturedSword, kSerial);
  Learn({kBladeArt, kSwordArt, 0, kUnknownArt, kSwordSecondArt, 12345, kSecondSwordArt, kFistArt, kBareHandBurst});
  const struct {
    uint8_t category;
    Lines lines;
    std::vector<int32_t> skills;
  } cases[] = {
      {4, {"1.太乙剑", "2.玉女剑"}, {kSwordArt, kSecondSwordArt}},  // 剑: class 3
      {2, {"1.五虎刀", "2.刀剑诀"}, {kBladeArt, kSwordSecondArt}},  // 刀: class 1
      {1, {"1.长拳", "2.爆裂掌"}, {kFistArt, kBareHandBurst}},       // 爪: the bare hand
      {3, {}, {}},                                                    // 枪: none learned
      {0, {}, {}},                                                    // no category
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.category));
    Session->RaisedWeapons = {};
    Nurtured(2, kSerial, c.category, {11, 2, 0, 0});
    D().Close();
    FillFeatureListWindow(0, 7, "517");
    ExpectPlaced(kChildList);
    EXPECT_EQ(D().Title, "请设定『爆』搭配的武功");
    EXPECT_EQ(D().SubTitle, "  投第10点后将无法更换属性武功！");
    EXPECT_EQ(D().SubTitleColor, 0xF800);
    EXPECT_EQ(D().UserValue1, 517);
    EXPECT_EQ(D().Lines, c.lines);
    EXPECT_EQ(D().Tags1, c.skills);
    Frame();
  }
}

TEST_F(FeatureKindsWeapons, AWeaponInNoNurturedSlotGivesAnEmptyShownSkillList) {
  Learn({kSwordArt, kBladeArt});
  Hold(kNurturedSword, kSerial);
  for (size_t slot : {size_t{3}, size_t{4}}) Nurtured(slot, kSerial, 4, {11, 1, 0, 0});  // not the own two
  Nurtured(1, kSerial + 1, 4, {11, 1, 0, 0});
  FillFeatureListWindow(0, 7, "517");
  EXPECT_TRUE(D().Shown);
  EXPECT_TRUE(D().Lines.empty());
  Frame();
  // A weapon of serial 0 matches no free record either.
  D().Close();
  Session->RaisedWeapons = {};
  Hold(kNurturedSword, 0);
  FillFeatureListWindow(0, 7, "517");
  EXPECT_TRUE(D().Lines.empty());
}

TEST_F(FeatureKindsWeapons, ABurstSkillPickSendsTheAttributeAndTheSkillWithTheTag) {
  Hold(kNurturedSword, kSerial);
  Nurtured(1, kSerial, 4, {11, 2, 0, 0});
  std::vector<uint16_t> arts = {kSwordArt, kSecondSwordArt};
  for (uint16_t id = 1210; id < 1220; ++id) arts.push_back(id);
  Learn(arts);
  FillFeatureListWindow(0, 7, "517");
  ASSERT_EQ(D().Lines.size(), 12u);
  EXPECT_EQ(D().Lines[9], "10.剑1217");
  Pick(2);
  EXPECT_EQ(OKCancelForm->IntTag, 1);
  EXPECT_EQ(AskedYes(), "确定选择「玉女剑」？");
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[31 36 0B] + uint16 517"),
                                                      Request("[31 38] + uint16 1202 + uint16 517")}));
  // Past line 9 the question still names the skill alone.
  FillFeatureListWindow(0, 7, "517");
  D().OnLineClick(10);
  EXPECT_EQ(AskedYes(), "确定选择「剑1217」？");
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[31 36 0B] + uint16 517"),
                                                      Request("[31 38] + uint16 1217 + uint16 517")}));
}

TEST_F(FeatureKindsWeapons, TheAncientBurstSkillsTakeTheClassOfTheRecordsItem) {
  Learn({kBladeArt, kSwordArt, kFistArt, kSwordSecondArt});
  const struct {
    uint16_t item;
    Lines lines;
  } cases[] = {
      {kAncientSword, {"1.太乙剑"}},            {11182, {"1.五虎刀", "2.刀剑诀"}}, {18121, {"1.长拳"}},
      {14097, {}} /* spear: none learned */, {11000, {}} /* no ancient weapon: no class */,
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Session->AncientWeapons = {};
    Ancient(7, c.item, kSerial, {11, 1, 0, 0});
    Hold(c.item, kSerial);
    D().Close();
    FillFeatureListWindow(0, 23, std::to_string(kSerial));
    ExpectPlaced(kChildList);
    EXPECT_EQ(D().Title, "请设定『爆』搭配的武功");
    EXPECT_TRUE(D().SubTitle.empty());
    EXPECT_EQ(D().UserValue1, kSerial);
    EXPECT_EQ(D().Lines, c.lines);
  }
  // Records 21-40 are other players' weapons.
  Session->AncientWeapons = {};
  Ancient(21, kAncientSword, kSerial, {11, 1, 0, 0});
  Hold(kAncientSword, kSerial);
  D().Close();
  FillFeatureListWindow(0, 23, "40");
  EXPECT_TRUE(D().Lines.empty());
  // The pick.
  Ancient(20, kAncientSword, kSerial, {11, 1, 0, 0});
  D().Close();
  FillFeatureListWindow(0, 23, "40");
  Frame();
  Pick(1);
  EXPECT_EQ(OKCancelForm->IntTag, 0);
  EXPECT_EQ(AskedYes(), "确定选择「太乙剑」？");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 74] + uint16 1201 + uint16 40")});
}

TEST_F(FeatureKindsWeapons, ForgettingListsTheAncientWeaponsNamedAttributes) {
  Hold(kAncientSword, kSerial);
  Ancient(2, kAncientSword, kSerial + 1, {1, 1, 0, 0});
  Ancient(5, kAncientSword, kSerial, {12, 3, 0, 0});
  Ancient(6, kAncientSword, kSerial, {1, 1, 2, 2});  // a later record of the serial
  FillFeatureListWindow(0, 24, "");
  ExpectPlaced(kSmall);
  EXPECT_EQ(D().Title, "请选择要遗忘的属性");
  EXPECT_EQ(D().Lines, Lines{"属性:回   等级:3"});
  EXPECT_EQ(D().Tags1, std::vector<int32_t>{12});
  EXPECT_EQ(D().LineData, Lines{"回"});
  Frame();
  D().Close();
  Ancient(5, kAncientSword, kSerial, {4, 2, 17, 9});
  FillFeatureListWindow(0, 24, "");
  EXPECT_EQ(D().Lines, (Lines{"属性:唤   等级:2", "属性:反   等级:9"}));
  Pick(2);
  EXPECT_EQ(OKCancelForm->IntTag, 1);
  EXPECT_EQ(AskedYes(), "确定选择「反」？");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 76] + uint16 40 + uint16 17")});
  // A code without a name keeps its line, with an empty name.
  Ancient(5, kAncientSword, kSerial, {200, 1, 7, 1});
  FillFeatureListWindow(0, 24, "");
  EXPECT_EQ(D().Lines, (Lines{"属性:   等级:1", "属性:   等级:1"}));
  // No record of the weapon in hand: an empty list.
  D().Close();
  Hold(kAncientSword, 99);
  FillFeatureListWindow(0, 24, "");
  EXPECT_TRUE(D().Shown);
  EXPECT_TRUE(D().Lines.empty());
}

TEST_F(FeatureKindsWeapons, CrystallisingListsTheCrystalWeaponsOfBagOneWithTheirTooltip) {
  CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  Role->SetBagSlot(1, 11521, 0, 7, 300);
  Role->SetBagSlot(1, 11531, 1, 0, 0);  // not of a crystal grade
  Role->SetBagSlot(1, 16521, 2, 0, 0);  // not a weapon's thousand
  Role->SetBagSlot(1, 18730, 3, 9, -2);
  Role->SetBagSlot(1, 12625, 5, 1, 1);
  Role->SetBagSlot(3, 12626, 0, 1, 1);  // another bag
  FillFeatureListWindow(0, 10, "");
  ExpectPlaced(kChildList);
  EXPECT_EQ(D().Title, "请选择要晶化的武器");
  EXPECT_EQ(D().Lines, (Lines{"1.晶刀", "2.晶拳", "3.晶剑"}));
  EXPECT_EQ(D().Tags1, (std::vector<int32_t>{11521, 18730, 12625}));
  EXPECT_EQ(D().Tags2, (std::vector<int32_t>{300, 65534, 1}));
  EXPECT_EQ(D().Tags3, (std::vector<int32_t>{7, 9, 1}));
  EXPECT_EQ(D().LineData, (Lines{"晶刀", "晶拳", "晶剑"}));
  // Hovering a line shows its item.
  const TLineBox box = D().LineBoxOf(1);
  MoveTo(box.Left + 2, box.Top + 2);
  EXPECT_TRUE(ItemInfoForm->Visible);
  EXPECT_EQ(MenuHandler->Popup, ItemInfoForm);
  Pick(2);
  EXPECT_EQ(OKCancelForm->IntTag, 1);
  EXPECT_EQ(AskedYes(), "确定选择「晶拳」？");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 3E] + uint16 18730 + uint16 65534 + uint8 9")});
  EXPECT_TRUE(D().Tags1.empty() && D().Tags2.empty() && D().Tags3.empty() && D().LineData.empty());
}

TEST_F(FeatureKindsWeapons, AKindCalledWhileTheDialogIsShownAppendsItsLines) {
  FillFeatureListWindow(0, 5, "");
  D().OnLineHover = [](int32_t) {};
  Hold(kAncientSword, kSerial);
  Ancient(1, kAncientSword, kSerial, {13, 4, 0, 0});
  FillFeatureListWindow(0, 24, "");
  EXPECT_TRUE(D().Shown);
  EXPECT_EQ(D().Left, 280) << "placing a shown dialog changes nothing";
  EXPECT_FALSE(D().OnLineHover) << "the kind has no hover";
  EXPECT_EQ(D().Title, "请选择要遗忘的属性");
  ASSERT_EQ(D().Lines.size(), 7u);
  EXPECT_EQ(D().Lines.back(), "属性:吸   等级:4");
  EXPECT_EQ(D().Tags1, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 13}));
  EXPECT_EQ(D().LineData.back(), "吸");
  Frame();
  D().OnLineClick(7);
  EXPECT_EQ(AskedYes(), "确定选择「吸」？");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 76] + uint16 40 + uint16 13")});
}

}  // namespace feature_kinds_weapons_test

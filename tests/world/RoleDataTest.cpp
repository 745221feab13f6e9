// The own role's data messages: the role block read field by field against
// a golden block written from the block's offset table, the blocks that
// stop early, the bag entries and the world entry's equipment and tail, the
// attribute message with its rules, the indexed and skill-table changes, and
// the shortcut and tool keys of an item's instance.
#include <gtest/gtest.h>

#include <functional>

#include "core/ProtocolError.h"
#include "session/TNoteLog.h"
#include "support/RoleWorld.h"
#include "ui/Tqo_Cursor.h"
#include "world/characters/Tqo_Horse.h"

using role_test::BagEntry;
using role_test::BlockWriter;
using role_test::Entries;
using role_test::RoleWorld;

namespace {

// One field of the role block: offset, width on the wire, and the role's
// value read back.
struct BlockField {
  size_t off;
  int width;
  std::function<int64_t(const Tqo_Role&)> get;
};

// The value the golden block holds at an offset, by width.
int64_t GoldenValue(size_t off, int width) {
  switch (width) {
    case 1: return static_cast<int64_t>(off % 250) + 1;
    case 2: return static_cast<int64_t>(off) + 1000;
    default: return static_cast<int64_t>(off + 1) * 100003;
  }
}

std::vector<BlockField> RoleBlockFields() {
  using R = const Tqo_Role&;
  std::vector<BlockField> f = {
      {0, 2, [](R r) { return r.MaxEssence; }},     {2, 2, [](R r) { return r.Essence; }},
      {4, 4, [](R r) { return r.MaxQi; }},          {8, 4, [](R r) { return r.Qi; }},
      {12, 2, [](R r) { return r.MaxSpirit; }},     {14, 2, [](R r) { return r.Spirit; }},
      {16, 4, [](R r) { return r.InnerForce; }},    {20, 4, [](R r) { return r.MaxInnerForce; }},
      {24, 1, [](R r) { return r.ArmStrength; }},   {25, 1, [](R r) { return r.Courage; }},
      {26, 1, [](R r) { return r.Comprehension; }}, {27, 1, [](R r) { return r.Fortune; }},
      {28, 1, [](R r) { return r.Concentration; }}, {29, 1, [](R r) { return r.Agility; }},
      {30, 1, [](R r) { return r.Constitution; }},  {31, 1, [](R r) { return r.Castrated; }},
      {32, 2, [](R r) { return r.LearningPoints; }}, {34, 4, [](R r) { return r.Attack; }},
      {38, 4, [](R r) { return r.Defence; }},       {42, 4, [](R r) { return r.CombatExp; }},
      {46, 4, [](R r) { return r.Attr44; }},        {50, 4, [](R r) { return r.Attr45; }},
      {54, 4, [](R r) { return r.Attr46; }},        {58, 4, [](R r) { return r.Attr47; }},
      {62, 4, [](R r) { return r.Attr48; }},        {66, 2, [](R r) { return r.Load; }},
      {68, 2, [](R r) { return r.HealItemCount; }}, {70, 1, [](R r) { return r.Satiety; }},
      {73, 1, [](R r) { return r.Hydration; }},     {74, 4, [](R r) { return r.KillingSpirit; }},
      {78, 1, [](R r) { return r.PkValue; }},       {79, 4, [](R r) { return r.Attr57; }},
      {83, 4, [](R r) { return r.Attr58; }},        {87, 4, [](R r) { return r.Money; }},
      {91, 4, [](R r) { return r.Fame; }},          {137, 4, [](R r) { return r.OnlineCounter; }},
      {141, 4, [](R r) { return r.OnlineValue2; }}, {145, 1, [](R r) { return r.Sex; }},
      {146, 2, [](R r) { return r.Profession(); }}, {148, 4, [](R r) { return r.MasterNpcId; }},
      {152, 4, [](R r) { return r.SpouseId; }},     {156, 4, [](R r) { return r.Worldliness; }},
      {160, 2, [](R r) { return r.GoodEvil + 2000; }}, {162, 2, [](R r) { return r.OrgId(); }},
      {164, 2, [](R r) { return r.TeamId(); }},     {166, 1, [](R r) { return r.SectSkillLevel; }},
      {167, 4, [](R r) { return r.Attr74; }},       {171, 2, [](R r) { return r.ArtTendency + 2000; }},
      {173, 4, [](R r) { return r.Attr81; }},       {177, 1, [](R r) { return r.Attr82; }},
      {178, 4, [](R r) { return r.Attr83; }},       {182, 1, [](R r) { return r.Attr84; }},
      {303, 2, [](R r) { return r.LiteracyLevel; }}, {305, 4, [](R r) { return r.LiteracyExp; }},
      {309, 2, [](R r) { return r.TradeLevel; }},   {311, 4, [](R r) { return r.TradeExp; }},
      {315, 1, [](R r) { return r.InnerForceSetting; }}, {316, 1, [](R r) { return r.ArtCount; }},
      {516, 1, [](R r) { return r.Look; }},         {517, 1, [](R r) { return r.BattleLook; }},
      {518, 1, [](R r) { return r.Attr250; }},      {519, 1, [](R r) { return r.Attr251; }},
      {520, 4, [](R r) { return r.Attr252; }},      {524, 4, [](R r) { return r.Attr253; }},
      {528, 4, [](R r) { return r.Attr254; }},      {532, 4, [](R r) { return r.Attr255; }},
      {536, 4, [](R r) { return r.Attr247; }},      {540, 4, [](R r) { return r.Attr248; }},
      {544, 4, [](R r) { return r.Attr249; }},      {548, 1, [](R r) { return r.Attr238; }},
      {549, 1, [](R r) { return r.Attr239; }},      {550, 1, [](R r) { return r.Attr245; }},
      {551, 4, [](R r) { return r.Attr246; }},      {555, 4, [](R r) { return r.RoleBlockValue; }},
  };
  for (int c = 0; c <= 20; ++c) f.push_back({95u + 2 * c, 2, [c](R r) { return r.Conditions[c]; }});
  for (int c = 21; c <= 27; ++c) f.push_back({865u + 2 * (c - 21), 2, [c](R r) { return r.Conditions[c]; }});
  for (int i = 0; i < 15; ++i) {
    f.push_back({183u + 2 * i, 2, [i](R r) { return r.EquippedArts[i]; }});
    f.push_back({213u + 6 * i, 2, [i](R r) { return r.BasicSkills[i].Level; }});
    f.push_back({215u + 6 * i, 4, [i](R r) { return r.BasicSkills[i].Exp; }});
  }
  for (int i = 0; i < 50; ++i) {
    const size_t at = i < 16 ? 317u + 9 * i : 559u + 9 * (i - 16);
    f.push_back({at, 1, [i](R r) { return r.Arts[i].Flag; }});
    f.push_back({at + 1, 2, [i](R r) { return r.Arts[i].Level; }});
    f.push_back({at + 3, 4, [i](R r) { return r.Arts[i].Exp; }});
    f.push_back({at + 7, 2, [i](R r) { return r.Arts[i].SkillId; }});
  }
  for (int i = 0; i < 11; ++i) {
    f.push_back({461u + 5 * i, 1, [i](R r) { return r.WorkSkills[i].Level; }});
    f.push_back({462u + 5 * i, 4, [i](R r) { return r.WorkSkills[i].Exp; }});
  }
  return f;
}

// The golden block: every field holds its own value.
std::string GoldenBlock(size_t size = Tqo_Role::kRoleBlockSize) {
  BlockWriter w(Tqo_Role::kRoleBlockSize);
  for (const BlockField& f : RoleBlockFields()) {
    const int64_t v = GoldenValue(f.off, f.width);
    if (f.width == 1) w.U8(f.off, static_cast<uint8_t>(v));
    else if (f.width == 2) w.U16(f.off, static_cast<uint16_t>(v));
    else w.I32(f.off, static_cast<int32_t>(v));
  }
  w.U16(71, 0xBEEF);  // not stored
  return w.Bytes().substr(0, size);
}

}  // namespace

TEST_F(RoleWorld, TheGoldenRoleBlockReadsBackFieldByField) {
  // The offset table covers the block without a gap but the two unused bytes.
  std::vector<bool> covered(Tqo_Role::kRoleBlockSize, false);
  for (const BlockField& f : RoleBlockFields())
    for (int b = 0; b < f.width; ++b) {
      ASSERT_FALSE(covered[f.off + b]) << "offset " << f.off + b << " twice";
      covered[f.off + b] = true;
    }
  covered[71] = covered[72] = true;
  for (size_t i = 0; i < covered.size(); ++i) EXPECT_TRUE(covered[i]) << "offset " << i << " not in the table";

  R().LoadRoleData(Entries({}) + GoldenBlock());
  for (const BlockField& f : RoleBlockFields()) {
    SCOPED_TRACE(f.off);
    EXPECT_EQ(f.get(R()), GoldenValue(f.off, f.width));
  }
  // The finishing step mirrors the looks and values on the own character.
  EXPECT_EQ(Own().PlayerLook(), GoldenValue(516, 1));
  EXPECT_EQ(Own().PlayerBattleLook(), GoldenValue(517, 1));
  EXPECT_EQ(Own().GoodEvil, R().GoodEvil);
  EXPECT_EQ(Own().PkValue, R().PkValue);
}

TEST_F(RoleWorld, BlocksEndingEarlyStopWhereTheDataEnds) {
  struct Case {
    size_t size;
    bool throws;
  } cases[] = {{879, false}, {555, true}, {556, true}, {558, true}, {559, true}, {867, true}, {878, true}, {100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    R().ClearBags();
    R().RoleBlockValue = -7;
    R().Arts[16].SkillId = 4242;
    R().Conditions[21] = 77;
    R().Attr246 = 0;
    Own().SetPlayerLook(0);
    const std::string data = Entries({}) + GoldenBlock(c.size);
    if (c.throws) EXPECT_THROW(R().LoadRoleData(data), TProtocolError);
    else EXPECT_NO_THROW(R().LoadRoleData(data));
    if (c.size >= 555) {
      EXPECT_EQ(R().Attr246, GoldenValue(551, 4)) << "fields up to Attr246 are stored";
    }
    EXPECT_EQ(R().RoleBlockValue, c.size >= 559 ? GoldenValue(555, 4) : -7);
    if (c.size < 568) {
      EXPECT_EQ(R().Arts[16].SkillId, 4242) << "art 16 is not read";
    }
    if (c.size < 867) {
      EXPECT_EQ(R().Conditions[21], 77) << "condition 21 is not read";
    } else {
      EXPECT_EQ(R().Conditions[21], GoldenValue(865, 2));
    }
    // No finishing step: the own character's look stays.
    EXPECT_EQ(Own().PlayerLook(), c.throws ? 0 : GoldenValue(516, 1));
  }
}

TEST_F(RoleWorld, BadValuesInTheBlockAreProtocolErrors) {
  struct Case {
    const char* label;
    size_t off;
    int width;
    int64_t value;
  } cases[] = {{"negative block value", 555, 4, -1},
               {"good-evil above 34767", 160, 2, 34768},
               {"art tendency above 34767", 171, 2, 40000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BlockWriter w(Tqo_Role::kRoleBlockSize);
    if (c.width == 2) w.U16(c.off, static_cast<uint16_t>(c.value));
    else w.I32(c.off, static_cast<int32_t>(c.value));
    w.U16(0, 321);  // MaxEssence, before any of them
    R().Conditions[27] = 9;
    EXPECT_THROW(R().LoadRoleData(Entries({}) + w.Bytes()), TProtocolError);
    EXPECT_EQ(R().MaxEssence, 321);
    EXPECT_EQ(R().Conditions[27], 9) << "nothing after the bad field";
  }
  // Good-evil 2000 on the wire is 0.
  R().LoadRoleData(Entries({}) + BlockWriter(879).U16(160, 2000).U16(171, 1995).Bytes());
  EXPECT_EQ(R().GoodEvil, 0);
  EXPECT_EQ(R().ArtTendency, -5);
}

TEST_F(RoleWorld, BagEntriesGoToTheBagOfTheirKind) {
  R().LoadRoleData(Entries({{12020, 1, 200}, {18000, 2, 50}, {30000, 1, 1}, {58264, 7, 200}, {50060, 1, 200},
                            {12020, 3, 199}}) +
                   GoldenBlock());
  EXPECT_EQ(R().Bags[1].Length, 2);
  EXPECT_EQ(R().Bags[1].ItemCount, 2);
  EXPECT_EQ(R().Bags[1].Slots[1].Extra, 3);
  EXPECT_EQ(R().Bags[1].Slots[1].Key, 199);
  EXPECT_EQ(R().Bags[1].Slots[1].Count, 1);
  EXPECT_EQ(R().Bags[2].Slots[0].ItemId, 18000);
  EXPECT_EQ(R().Bags[4].Slots[0].ItemId, 58264);
  EXPECT_EQ(R().Bags[5].Slots[0].ItemId, 50060);
  EXPECT_EQ(R().Bags[3].Length, 0);
  EXPECT_EQ(R().TotalItemCount, 5) << "the item of kind 48 belongs to no bag";
  EXPECT_EQ(R().Uniform, 1) << "the uniform carried in bag 5";
  // Neither the empty id nor an id the table does not know lands in a bag
  // (record 0, which such ids reach, may hold any kind byte).
  ItemTable[0].Bytes[TItemRecord::kKind] = 3;
  R().ClearBags();
  R().LoadRoleData(Entries({{0, 23, 0}, {4567, 1, 1}, {12020, 1, 200}}) + GoldenBlock());
  EXPECT_EQ(R().Bags[1].Length, 1);
  EXPECT_EQ(R().Bags[1].Slots[0].ItemId, 12020);
  EXPECT_EQ(R().TotalItemCount, 1);

  // A bag holds 515 slots: the 516th entry stops the message.
  std::vector<BagEntry> many(516, BagEntry{12020, 1, 200});
  R().ClearBags();
  EXPECT_THROW(R().LoadRoleData(Entries(many) + GoldenBlock()), TProtocolError);
  EXPECT_EQ(R().Bags[1].Length, 515);
  EXPECT_EQ(R().MaxEssence, GoldenValue(0, 2)) << "the block before stays from the earlier message";
  // An entry ending inside the data stops as well.
  R().ClearBags();
  EXPECT_THROW(R().LoadRoleData(Entries({{12020, 1, 200}, {12020, 2, 200}}).substr(0, 9)), TProtocolError);
  EXPECT_EQ(R().Bags[1].Length, 1);
}

TEST_F(RoleWorld, TheWorldEntryTakesEquipmentOutOfTheBagsAndReadsItsTail) {
  std::vector<std::string> pieces;
  Tqo_Man::PieceChangedHook = [&](const Tqo_Man&, int16_t id, int16_t, uint8_t, uint8_t mode) {
    pieces.push_back(std::to_string(id) + "/" + std::to_string(mode));
  };
  bool compacted = false, summed = false;
  Tqo_Role::CompactBagsHook = [&] { compacted = true; };
  Tqo_Role::BonusSumsHook = [&] {
    EXPECT_TRUE(compacted);
    summed = true;
  };
  const std::string bags = Entries({{58137, 1, 200}, {58137, 2, 200}, {58119, 1, 200}, {12020, 9, 180},
                                    {18000, 4, 60}, {47040, 1, 200}, {43002, 1, 200}});
  std::vector<BagEntry> equipment(9, BagEntry{0, 0, 0});
  equipment[0] = {12020, 9, 180};
  equipment[5] = {18000, 4, 60};
  BlockWriter tail(Tqo_Role::kRoleTailSize);
  tail.U8(0, 3).U8(1, 1).U8(2, 44).I32(11, -8).I32(15, 1234).U16(19, 777).U8(21, 6);
  const double date = 46000.5;
  std::string tailBytes = tail.Bytes();
  std::memcpy(tailBytes.data() + 3, &date, sizeof date);
  R().CurrentMercenary = 1;
  R().Mercenaries[1].Kind = 14;

  R().LoadFullRoleData(bags + Entries(equipment, false) + GoldenBlock() + tailBytes);

  // Two letters of 58137 and one of 58119.
  ASSERT_EQ(NoteLog->SystemMessages.size(), 2u);
  EXPECT_EQ(NoteLog->SystemMessages[0].Text, "目前身上有2封警告函，超过三封就被开除，慎思...");
  EXPECT_EQ(NoteLog->SystemMessages[1].Text, "目前身上有1封警告函，超过三封就被开除，慎思...");
  EXPECT_EQ(R().Equipment[1].ItemId, 12020);
  EXPECT_EQ(R().Equipment[6].Key, 60);
  EXPECT_EQ(R().Bags[1].ItemCount, 0) << "the worn clothes left the bag";
  EXPECT_EQ(R().Bags[2].ItemCount, 0);
  EXPECT_EQ(R().TotalItemCount, 5);
  EXPECT_EQ(pieces, (std::vector<std::string>{"12020/0", "18000/0"}));
  EXPECT_TRUE(summed);
  EXPECT_EQ(R().HeadquartersLevel, 3);
  EXPECT_EQ(R().FeatureSwitch, 1);
  EXPECT_EQ(R().TailByte, 44);
  EXPECT_EQ(R().TailDate, date);
  EXPECT_EQ(R().TailBattleValue, -8);
  EXPECT_EQ(R().TailStageValue, 1234);
  EXPECT_EQ(R().TailShellValue, 777);
  EXPECT_EQ(Session->CombatExperienceUnits, 6);
  EXPECT_EQ(Session->OnlineCounter, GoldenValue(137, 4));
  // The cart and the mercenary of the bags walk with the own character.
  ASSERT_NE(Own().Car, nullptr);
  ASSERT_NE(Own().SecondCar, nullptr);

  // A tail ending early: no finishing step, no bonus sums.
  summed = false;
  EXPECT_THROW(R().LoadFullRoleData(Entries({}) + Entries(equipment, false) + GoldenBlock() + tailBytes.substr(0, 21)),
               TProtocolError);
  EXPECT_FALSE(summed);
}

TEST_F(RoleWorld, AttributeCodesStoreWithinTheirRange) {
  struct Case {
    uint8_t code;
    int64_t value;
    bool ok;
    std::function<int64_t()> get;
  } cases[] = {
      {21, 65535, true, [] { return Role->MaxEssence; }},   {21, 65536, false, [] { return Role->MaxEssence; }},
      {23, -5, true, [] { return Role->MaxQi; }},           {30, 255, true, [] { return Role->ArmStrength; }},
      {30, 256, false, [] { return Role->ArmStrength; }},   {40, 70000, true, [] { return Role->LearningPoints; }},
      {43, 4294967295LL, true, [] { return Role->CombatExp; }}, {43, -1, false, [] { return Role->CombatExp; }},
      {69, -5, true, [] { return Role->GoodEvil; }},        {69, 32768, false, [] { return Role->GoodEvil; }},
      {65, 23, true, [] { return Role->Profession(); }},    {75, 7, true, [] { return Role->TeamId(); }},
      {230, 131, true, [] { return Role->Look; }},          {255, 9, true, [] { return Role->Attr255; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " = " + std::to_string(c.value));
    const int64_t before = c.get();
    if (c.ok) {
      R().SetAttribute(c.code, c.value);
      EXPECT_EQ(c.get(), c.code == 40 ? (c.value & 0xFFFF) : c.value);
    } else {
      EXPECT_THROW(R().SetAttribute(c.code, c.value), TProtocolError);
      EXPECT_EQ(c.get(), before);
    }
  }
  // An unknown code changes nothing and is no error; pk goes to the map too.
  EXPECT_NO_THROW(R().SetAttribute(99, 5));
  R().SetAttribute(56, 3);
  EXPECT_EQ(Own().PkValue, 3);
  // In a battle the battle model takes the changed values.
  StartBattle();
  R().SetAttribute(99, 1);
  EXPECT_EQ(VH_Fight->roleChanged, 1);
}

TEST_F(RoleWorld, EssenceOwedToHealingRepliesOnlyLowersTheCount) {
  int heals = 0;
  Tqo_Role::AutoHealHook = [&](uint16_t) { ++heals; };
  R().AutoMode = 1;
  R().PendingHealReplies = 2;
  R().SetAttribute(22, 1);
  EXPECT_EQ(R().PendingHealReplies, 1);
  EXPECT_EQ(R().Essence, 1);
  EXPECT_EQ(heals, 0);
  R().SetAttribute(22, 2);
  R().SetAttribute(22, 3);
  EXPECT_EQ(R().PendingHealReplies, 0);
  EXPECT_EQ(heals, 1) << "with nothing owed the automatic healing looks at the essence";
  R().AutoMode = 0;
  R().SetAttribute(22, 1);
  EXPECT_EQ(heals, 1);
}

TEST_F(RoleWorld, LearningPointsGoIntoTheBookItems) {
  R().LoadRoleData(Entries({{12020, 1, 200}, {58264, 31, 200}}) + GoldenBlock());
  GameSet->OptionSwitches[Tqo_GameSet::kAutoBookSwitch - 1] = 1;
  StartBattle();
  Advance(8000);
  TakeQueued();
  R().SetAttribute(40, 12000);
  EXPECT_EQ(R().LearningPoints, 2000);
  std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 0x0B);
  EXPECT_EQ(sent[0].substr(1, 5), BlockWriter(5).U16(0, 58264).U16(2, 31).U8(4, 200).Bytes());
  EXPECT_EQ(R().Bags[4].Slots[0].State, 17) << "a bag-4 book is marked in use";
  // Within 7 s of the last store nothing more is used.
  Advance(3000);
  R().SetAttribute(40, 12000);
  EXPECT_EQ(R().LearningPoints, 12000);
  EXPECT_TRUE(TakeQueued().empty());
  // Option off: nothing.
  Advance(8000);
  GameSet->OptionSwitches[Tqo_GameSet::kAutoBookSwitch - 1] = 0;
  R().SetAttribute(40, 12000);
  EXPECT_EQ(R().LearningPoints, 12000);
}

TEST_F(RoleWorld, TheChildrensInnerForceHookRunsInFittingBattles) {
  std::vector<int32_t> seen;
  Tqo_Role::ChildInnerForceHook = [&](int32_t v) { seen.push_back(v); };
  R().SetAttribute(27, 10);  // no battle
  StartBattle(10);
  R().SetAttribute(27, 20);  // a sect competition
  VH_Fight->warKind = 2;
  R().SetAttribute(27, 30);
  EXPECT_EQ(seen, (std::vector<int32_t>{30}));
}

TEST_F(RoleWorld, IndexedAndSkillTableValues) {
  R().SetIndexed(62, 3, 1);
  EXPECT_EQ(R().Conditions[3], 1);
  EXPECT_EQ(Own().ShapeFlags, 2) << "the look was pushed";
  R().SetIndexed(85, 14, 1201);
  EXPECT_EQ(R().EquippedArts[14], 1201);
  EXPECT_THROW(R().SetIndexed(62, 28, 1), TProtocolError);
  EXPECT_THROW(R().SetIndexed(85, 15, 1), TProtocolError);
  EXPECT_NO_THROW(R().SetIndexed(7, 200, 1));

  TakeQueued();
  R().SetSkillValue(100, 2, 55, 1);
  R().SetSkillValue(100, 2, -9, 2);
  R().SetSkillValue(181, 49, 3805, 4);
  R().SetSkillValue(181, 49, 12, 2);
  R().SetSkillValue(190, 10, 7, 1);
  EXPECT_EQ(R().BasicSkills[2].Level, 55);
  EXPECT_EQ(R().BasicSkills[2].Exp, -9);
  EXPECT_EQ(R().Arts[49].SkillId, 3805);
  EXPECT_EQ(R().Arts[49].Level, 12);
  EXPECT_EQ(R().WorkSkills[10].Level, 7);
  R().SetSkillValue(100, 0, 0, 3);
  R().SetSkillValue(181, 0, 0, 5);
  R().SetSkillValue(190, 0, 0, 3);
  EXPECT_EQ(R().BasicSkills[0].Level, 0) << "the requests change nothing";
  std::vector<std::string> sent = TakeQueued();
  EXPECT_EQ(sent, (std::vector<std::string>{"\x2D\x03", "\x96\xCA", std::string("\x31\x0C\x06", 3)}));
  EXPECT_THROW(R().SetSkillValue(100, 15, 1, 1), TProtocolError);
  EXPECT_THROW(R().SetSkillValue(181, 50, 1, 1), TProtocolError);
  EXPECT_THROW(R().SetSkillValue(190, 11, 1, 1), TProtocolError);
  EXPECT_THROW(R().SetSkillValue(190, 1, 256, 1), TProtocolError);
}

TEST_F(RoleWorld, PushLookToAvatarSetsTheStatusBytes) {
  struct Case {
    std::vector<int> conditions;
    uint8_t status;
    uint8_t secondHigh;  // bits 6 and 7 of the second byte
  } cases[] = {{{3}, 2, 0},   {{1, 11}, 144, 0}, {{15}, 0, 0},     {{17}, 0, 0},  {{19}, 0, 0},
               {{5, 7}, 5, 0}, {{4, 8}, 40, 0},  {{2}, 0, 64},     {{10}, 0, 128}, {{20}, 128, 0}};
  for (const Case& c : cases) {
    R().Conditions = {};
    for (int n : c.conditions) R().Conditions[n] = 1;
    Own().StatusByte = 0x15;
    R().PushLookToAvatar();
    EXPECT_EQ(Own().ShapeFlags, c.status);
    EXPECT_EQ(Own().StatusByte, 0x15 | c.secondHigh) << "the low six bits stay";
  }
  R().Conditions = {};
  R().LookFlag = 1;
  Own().ExtraShapes = {1, 1, 1, 1, 1, 1, 1};
  Own().ShapeOverride1 = Own().ShapeOverride2 = 1;
  R().Conditions[22] = 4;
  R().PushLookToAvatar();
  EXPECT_EQ(Own().ShapeFlags, 64);
  EXPECT_EQ(Own().ExtraShapes, (std::array<uint8_t, 7>{0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Own().ShapeOverride1, 0);
}

TEST_F(RoleWorld, RestoreKeepsConditionSeventeen) {
  for (auto& c : R().Conditions) c = 5;
  R().MaxEssence = 100;
  R().MaxQi = 200;
  R().MaxSpirit = 300;
  R().MaxInnerForce = 400;
  R().ResetAfterContest();
  for (int i = 0; i < Tqo_Role::kConditions; ++i) EXPECT_EQ(R().Conditions[i], i == 17 ? 5 : 0) << i;
  EXPECT_EQ(R().Essence, 100);
  EXPECT_EQ(R().Qi, 200);
  EXPECT_EQ(R().Spirit, 300);
  EXPECT_EQ(R().InnerForce, 400);
}

TEST_F(RoleWorld, LifecycleForwardingAndTheSpotNearTheAvatar) {
  EXPECT_EQ(R().PopChoice, 1);
  EXPECT_NE(R().PillTimerC, nullptr);
  R().PillFlagA = 1;
  R().FreeTimers();
  EXPECT_EQ(R().PillTimerA, nullptr);
  EXPECT_EQ(R().PillTimerB, nullptr);
  EXPECT_EQ(R().PillTimerD, nullptr);
  EXPECT_NE(R().PillTimerC, nullptr);
  EXPECT_EQ(R().PillFlagA, 0);

  R().SetOrgId(12);
  R().SetProfession(19);
  EXPECT_EQ(Own().Player->OrgId, 12);
  EXPECT_EQ(R().Profession(), 19);
  Own().SetPlayerName("我自己");
  EXPECT_EQ(R().Name(), "我自己");

  Own().SetX(500);
  Own().SetY(300);
  for (int32_t draw : {0, 19}) {
    SetProgramRandomHook([draw](int32_t range) {
      EXPECT_EQ(range, 20);
      return draw;
    });
    int16_t x = 0, y = 0;
    R().RandomSpotNearAvatar(x, y);
    EXPECT_EQ(x, 500 + draw - 10);
    EXPECT_EQ(y, 300 + draw - 10);
  }
}

TEST_F(RoleWorld, ShowEscortPutsTheOwnCharacterOnItsHorse) {
  R().EscortKind = 3;
  R().EscortName = "赤兔";
  R().EscortValueA = 90;
  R().EscortValueB = 40;
  R().EscortValueC = 50;
  R().ShowEscort();
  ASSERT_NE(Own().Horse, nullptr);
  EXPECT_EQ(Own().Horse->Kind, 2);
  EXPECT_EQ(Own().Horse->Name, "赤兔");
  EXPECT_EQ(Own().Horse->Points, 40);
  EXPECT_EQ(Own().Horse->MaxPoints, 50);
  EXPECT_EQ(Own().Horse->ValueA, 90u);
  R().EscortKind = 7;  // outside the horse kinds: no horse
  R().ShowEscort();
  EXPECT_EQ(Own().Horse, nullptr);
}

TEST_F(RoleWorld, ShortcutAndToolKeysFollowTheInstance) {
  R().LoadRoleData(Entries({{47040, 5, 9}, {47040, 5, 9}, {47040, 5, 9}}) + GoldenBlock());
  // Slot 255 (none) changes nothing, not even a slot in use.
  for (TShortcut& s : R().Shortcuts) s = {0, 0, 0, 0, 1, 1, 0};
  R().RefreshShortcut(255);
  for (const TShortcut& s : R().Shortcuts) EXPECT_EQ(s.ItemId, 0);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(R().Bags[3].Slots[i].State, 0);
  R().Shortcuts = {};
  // RefreshShortcut copies the bag-3 slot and marks it as on the shortcut.
  R().Shortcuts[2] = {0, 0, 0, 0, 1, 1, 0};
  R().RefreshShortcut(2);
  EXPECT_EQ(R().Shortcuts[2].ItemId, 47040);
  EXPECT_EQ(R().Shortcuts[2].Count, 1);
  EXPECT_EQ(R().Bags[3].Slots[1].State, 20);
  // UpdateToolKey: state 4 first, then 20 (with the shortcut), then 0.
  R().Bags[3].Slots[2].State = 0x84;
  R().UpdateToolKey(47040, 5, 8, 9);
  EXPECT_EQ(R().Bags[3].Slots[2].Key, 8);
  EXPECT_EQ(R().Bags[3].Slots[2].State, 0x80);
  CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
  Cursor->PendingShortcut = 2;
  R().Shortcuts[2].Key = 9;
  R().UpdateToolKey(47040, 5, 7, 9);
  EXPECT_EQ(R().Bags[3].Slots[1].Key, 7);
  EXPECT_EQ(R().Shortcuts[2].Key, 7);
  EXPECT_EQ(GameSet->ShortcutSlots[(GameSet->ShortcutPage - 1) * 80 + 2 * 10 + 4], 7);
  R().UpdateToolKey(47040, 5, 6, 9);
  EXPECT_EQ(R().Bags[3].Slots[0].Key, 6);
  // DecrementShortcut: key 1 clears the slot, others drop by one.
  R().Shortcuts[0] = {47040, 5, 1, 1, 0, 1, 0};
  R().DecrementShortcut(47040, 5, 1);
  R().DecrementShortcut(47040, 5, 7);
  EXPECT_EQ(R().Shortcuts[0].ItemId, 0);
  EXPECT_EQ(R().Shortcuts[2].Key, 6);
  // SetItemExtra: the weapon first, else the bag.
  R().Equipment[6] = {47040, 5, 6, 0};
  R().SetItemExtra(47040, 5, 99, 6);
  EXPECT_EQ(R().Equipment[6].Extra, 99);
  EXPECT_EQ(R().Bags[3].Slots[0].Extra, 5);
  R().SetItemExtra(47040, 5, 98, 6);
  EXPECT_EQ(R().Bags[3].Slots[0].Extra, 98);
  // Marks: bit 7 of every slot's state is cleared.
  R().Bags[3].Slots[2].State = 0x85;
  R().ClearBagMarks();
  EXPECT_EQ(R().Bags[3].Slots[2].State, 5);
}

// The advanced life skills' lists: the prospecting resource codes, the
// restore entry, the book binding by fragments and source books, the book
// tables, the canon and book restoring lists and the owl.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "session/TCommandPanelState.h"
#include "testkit/WorldTableWriters.h"
#include "text/BookTables.h"
#include "text/GameCodeTables.h"
#include "windows/lifeskills/AdvancedSkillChoices.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace {

using command_test::CommandWorld;

using testing_support::Bytes;

class AdvancedSkillChoicesTest : public CommandWorld {
 protected:
  AdvancedSkillChoicesTest() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(57001, "秘本一", 20);
    file += testkit::ItemFileRecord(57009, "秘本九", 20);
    file += testkit::ItemFileRecord(57705, "宝典五", 20);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    Role->ClearBags();
    TakeRequests();
    TakeNotices();
  }
  // Bag-3 slots from `first` on holding the item, one unit or `units` each.
  static void Hold(int32_t first, int32_t slots, uint16_t item, uint8_t units = 1) {
    Tqo_Role::TBag& bag = Role->Bags[3];
    for (int32_t i = first; i < first + slots; ++i) bag.Slots[i] = {item, 0, 200, units, 0, 0};
    bag.Length = std::max(bag.Length, first + slots);
  }
  static void Use(uint16_t item, uint16_t value, uint8_t quality) {
    CommandPanelState->UsedItemNumber = item;
    CommandPanelState->UsedItemValue = value;
    CommandPanelState->UsedItemQuality = quality;
  }
  static void ListLines(int32_t n) {
    Dru_Form->ClearLines();
    for (int32_t i = 0; i < n; ++i) Dru_Form->AddLine("line");
  }
};

TEST_F(AdvancedSkillChoicesTest, TheResourceCodeIsTheLinePlusTheToolsBase) {
  ListLines(30);
  Use(45313, 0x0102, 9);
  ProspectResourceChoice(2);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0xA0, 0x01, 0x01, 0xB1, 0x02, 0x01, 9, 0xA6, 0xE7})});
  Use(45317, 0, 0);
  ProspectResourceChoice(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0xA0, 0x01, 0x05, 0xB1, 0, 0, 0, 0x6D, 0xE8})});
  Use(45204, 0, 0);  // no prospecting tool
  ProspectResourceChoice(1);
  EXPECT_TRUE(TakeRequests().empty());
  int32_t kind = 0, grade = 0;
  ASSERT_TRUE(ProspectList(45265, kind, grade));
  EXPECT_EQ(kind, 10);
  EXPECT_EQ(grade, 1);
}

TEST_F(AdvancedSkillChoicesTest, TheChosenRestoreEntryIsKeptAndSent) {
  mek_HighLevelSkill->RestoreEntries = {{12515, 3, 0x0201, 7, 0, "sword"}, {20601, 4, 0x0403, 8, 0, "robe"}};
  RestoreItemChoice(2);
  EXPECT_EQ(mek_HighLevelSkill->SelectedRestoreEntry, 1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0xA0, 0x08, 0x79, 0x50, 4, 0, 8, 0x03, 0x04})});
  RestoreItemChoice(3);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(mek_HighLevelSkill->SelectedRestoreEntry, 1);
}

TEST_F(AdvancedSkillChoicesTest, TheBookTablesPairCanonsWithTheirSecretBooks) {
  EXPECT_EQ(SecretBookList().front(), 57001);
  EXPECT_EQ(SecretBookList().back(), 57280);
  EXPECT_EQ(CanonList().back(), 33813);
  EXPECT_EQ(SecretBookOfCanon(57701), 57001);
  EXPECT_EQ(SecretBookOfCanon(57702), 57004);
  EXPECT_EQ(SecretBookOfCanon(57705), 57009);
  EXPECT_EQ(SecretBookOfCanon(57753), 57101);  // 57099 and 57100 make no canon
  EXPECT_EQ(SecretBookOfCanon(33553), 57237);
  EXPECT_EQ(SecretBookOfCanon(33813), 57280);
  EXPECT_EQ(SecretBookOfCanon(57861), 0);
  EXPECT_EQ(SecretBookOfCanon(57001), 0);
  EXPECT_TRUE(IsUnexchangeableSecretBook(57038));
  EXPECT_TRUE(IsUnexchangeableSecretBook(57163));
  EXPECT_FALSE(IsUnexchangeableSecretBook(57001));
  for (uint16_t book : SecretBookList()) EXPECT_FALSE(IsUnexchangeableSecretBook(book)) << book;
  // Every canon of the binding list but 57857, which no book makes, is made
  // from a secret book of its list.
  EXPECT_EQ(SecretBookOfCanon(57857), 0);
  for (uint16_t canon : CanonList()) {
    if (canon == 57857) continue;
    EXPECT_NE(std::find(SecretBookList().begin(), SecretBookList().end(), SecretBookOfCanon(canon)),
              SecretBookList().end())
        << canon;
  }
}

TEST_F(AdvancedSkillChoicesTest, TheBookMenuFillsTheBookListAndBindsByFragmentSlots) {
  BookKindChoice(1);
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "选 择 欲 合 定 的 秘 本");
  EXPECT_EQ(Dru_Form->Lines.size(), kSecretBookCount);
  EXPECT_EQ(Dru_Form->Lines[0], "秘本一");
  EXPECT_EQ(mek_HighLevelSkill->BindingMode, 1);
  EXPECT_EQ(mek_HighLevelSkill->BookList[0], 57001);
  // Twenty fragments in one slot are one slot: refused.
  Hold(0, 1, 56001, 20);
  Dru_Form->OnLineClick(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你身上要有20本以上的残章才能换秘本"});
  EXPECT_TRUE(TakeRequests().empty());
  Hold(1, 19, 56002);
  BookBindChoice(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0xA3, 0x13, 1, 0xA9, 0xDE, 0, 0})});
  // An excluded secret book sends and shows nothing.
  mek_HighLevelSkill->BookList[0] = 57003;
  BookBindChoice(1);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
  // A line past the list does nothing; line 3 of the menu only clears it.
  BookBindChoice(246);
  EXPECT_TRUE(TakeRequests().empty());
  Dru_Form->Close();
  BookKindChoice(3);
  EXPECT_FALSE(Dru_Form->Shown);
  EXPECT_EQ(mek_HighLevelSkill->BookList[0], 0);
  BookBindChoice(1);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(AdvancedSkillChoicesTest, ACanonNeedsFifteenFragmentsAndFiveSlotsOfItsSecretBook) {
  BookKindChoice(2);
  ASSERT_EQ(Dru_Form->Lines.size(), kCanonCount);
  EXPECT_EQ(Dru_Form->Title, "选 择 欲 合 定 的 宝 典");
  Hold(0, 14, 56001);
  BookBindChoice(5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你身上要有15本以上的残章加相关秘本5本"});
  Hold(14, 1, 56001);
  Hold(15, 4, 57009);
  BookBindChoice(5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"需要5本以上的[秘本九],才可以制作!"});
  Hold(19, 1, 57009);
  BookBindChoice(5);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0xA3, 0x13, 2, 0x69, 0xE1, 0, 0})});
  // Canon 57753 is made from secret book 57101: five slots of 57099 are not
  // its book, five of 57101 are.
  mek_HighLevelSkill->BookList[0] = 57753;
  Hold(15, 5, 57099);
  BookBindChoice(1);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(TakeNotices().size(), 1u);
  Hold(15, 5, 57101);
  BookBindChoice(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0xA3, 0x13, 2, 0x99, 0xE1, 0, 0})});
  // A number that is no canon in the canon mode.
  mek_HighLevelSkill->BookList[0] = 57861;
  BookBindChoice(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"无法合成此宝典"});
}

TEST_F(AdvancedSkillChoicesTest, CanonAndBookRestoreListsSendTheBookAndTheUsedItem) {
  Use(58520, 0x0304, 5);
  mek_HighLevelSkill->BookList = {};
  mek_HighLevelSkill->BookList[0] = 57705;
  mek_HighLevelSkill->BookList[1] = 57001;
  CanonBindChoice(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x9E, 0x53, 0x69, 0xE1, 0x98, 0xE4, 4, 3, 5})});
  CanonBindChoice(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"无法合成此宝典"});
  CanonBindChoice(3);
  EXPECT_TRUE(TakeRequests().empty());

  Use(58522, 1, 2);
  ListLines(1);
  Dru_Form->ItemIds[0] = 57009;
  BookRestoreChoice(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x9E, 0x54, 0xB1, 0xDE, 0x9A, 0xE4, 1, 0, 2})});
  BookRestoreChoice(2);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(AdvancedSkillChoicesTest, SendingTheOwlOutTwiceIsRefusedTheSecondTime) {
  mek_HighLevelSkill->OwlAtHome = 1;
  OwlChoice(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"枭出去罗"});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x9E, 0x33, 2})});
  EXPECT_EQ(mek_HighLevelSkill->Owl, 2);
  OwlChoice(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你的枭已经在外面罗"});
  EXPECT_TRUE(TakeRequests().empty());
  OwlChoice(4);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"枭回来罗"});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x9E, 0x33, 4})});
  OwlChoice(4);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你的枭又没有出去"});
  OwlChoice(5);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace

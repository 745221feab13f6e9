// The small rows of message family 189 through its dispatcher: the work
// permit, the radar value, the advanced skill removed, the restore result,
// the unlock records, offline training, the slot machine, the confession
// lists and a confession, the arena champions, the bank lock, the
// attribute of code 53 and the practice state's energy rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/FeatureMessages.h"
#include "handlers/lifeskills/ResourceAreaMessages.h"
#include "session/ConfessionRecords.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "windows/services/ServiceWindows.h"
#include "windows/lifeskills/Tmek_Radar.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"

namespace resource_area_features_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
using Strings = std::vector<std::string>;

constexpr int32_t kConfessor = 10002, kWorker = 7001;
constexpr uint16_t kSword = 1001, kCloth = 1002;

std::string Short(const std::string& text) { return Byte(static_cast<uint8_t>(text.size())) + text; }
// `text` as a short string padded to `size` bytes.
std::string Padded(const std::string& text, size_t size) {
  std::string s = Short(text);
  s.resize(size, '\0');
  return s;
}

class ResourceAreaFeatures : public command_test::CommandWorld {
 protected:
  ResourceAreaFeatures() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    ConfessionRecords = TConfessionRecords{};
    std::string file = testkit::ItemFileHeader() + testkit::ItemFileRecord(kSword, "木剑", 2, 20, 6) +
                       testkit::ItemFileRecord(kCloth, "布衣", 2);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    TakeNotices();
    TakeRequests();
  }
  ~ResourceAreaFeatures() override { ConfessionRecords = TConfessionRecords{}; }
  static void Send(uint8_t sub, const std::string& fields = {}) { OnResourceArea(Byte(sub) + fields); }
  // A 45-byte champion record of the kind and name.
  static std::string Champion(uint8_t kind, const std::string& name) {
    std::string r(45, '\0');
    r[8] = 1;
    r[28] = static_cast<char>(kind);
    const std::string s = Short(name);
    r.replace(29, s.size(), s);
    return r;
  }
};

TEST_F(ResourceAreaFeatures, OfflineTrainingTellsSuccessOrFailure) {
  Send(61, Byte(2));
  Send(61, Byte(1));
  Send(61, Byte(3));
  EXPECT_EQ(TakeNotices(), (Strings{"离线练功设定失败", "离线练功设定成功"}));
}

TEST_F(ResourceAreaFeatures, TheBankLockIsStoredAndToldInColourThree) {
  Send(71, Byte(1));
  EXPECT_EQ(Role->BankLock, 1);
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, "钱庄已上锁");
  EXPECT_EQ(NoteLog->SystemMessages.back().Colour, 3);
  Send(71, Byte(0));
  EXPECT_EQ(Role->BankLock, 0);
  EXPECT_EQ(TakeNotices(), (Strings{"钱庄已上锁", "钱庄已开锁"}));
  Send(71, Byte(5));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ResourceAreaFeatures, UnlockRecordsAreClearedThenCopiedAndACutRecordIsCompletedWithZeros) {
  for (auto& r : Role->UnlockRecords) r = {9, 99};
  Send(37, Byte(1) + Le32(100) + Byte(0) + Le32(200) + Byte(1) + Le16(0x0301));  // the third cut short
  EXPECT_EQ(Role->UnlockRecords[0].Flag, 1);
  EXPECT_EQ(Role->UnlockRecords[0].Value, 100);
  EXPECT_EQ(Role->UnlockRecords[1].Value, 200);
  EXPECT_EQ(Role->UnlockRecords[2].Flag, 1);
  EXPECT_EQ(Role->UnlockRecords[2].Value, 0x0301);
  for (size_t i = 3; i < Tqo_Role::kUnlockRecords; ++i) {
    EXPECT_EQ(Role->UnlockRecords[i].Flag, 0) << i;
    EXPECT_EQ(Role->UnlockRecords[i].Value, 0) << i;
  }
  // Twelve records: the twelfth is not read.
  std::string twelve;
  for (int i = 1; i <= 12; ++i) twelve += Byte(1) + Le32(i);
  Send(37, twelve);
  EXPECT_EQ(Role->UnlockRecords[10].Value, 11);
}

// The slot machine's rows (62, 72) are the bonus dialog's and slot machine's
// messages (BonusMessagesTest).
TEST_F(ResourceAreaFeatures, TheAttributeCodeAndTheUnusedValue) {
  Send(74, Le16(321));
  EXPECT_TRUE(Role->TestAttribute(53, 2, 321));
  Send(65, Le32(5));  // read, not used
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_THROW(Send(65, Le16(5)), TProtocolError);
}

TEST_F(ResourceAreaFeatures, TheConfessionNamesAreStoredInReverseOrder) {
  std::string blocks;
  for (int32_t id = 1; id <= 3; ++id)
    blocks += Le32(id) + Padded("c" + std::to_string(id), 9) + Padded("t" + std::to_string(id), 9) + Le16(10 * id) +
              std::string(4, '\0');
  ConfessionRecords.List[4].Id = 77;  // left from an earlier list
  Send(63, Byte(2) + blocks);
  EXPECT_EQ(ConfessionRecords.ListCount, 3);
  EXPECT_EQ(ConfessionRecords.List[1].Id, 3);
  EXPECT_EQ(ConfessionRecords.List[1].Confessor, "c3");
  EXPECT_EQ(ConfessionRecords.List[1].Target, "t3");
  EXPECT_EQ(ConfessionRecords.List[1].Popularity, 30);
  EXPECT_EQ(ConfessionRecords.List[3].Id, 1);
  EXPECT_EQ(ConfessionRecords.List[4].Id, 0);
  // 1001 blocks: the first 1000, the 1000th as record 1; the last cut
  // block of a short list is completed with zeros.
  std::string many;
  for (int32_t id = 1; id <= 1001; ++id) many += Le32(id) + std::string(24, '\0');
  Send(63, Byte(2) + many);
  EXPECT_EQ(ConfessionRecords.ListCount, 1000);
  EXPECT_EQ(ConfessionRecords.List[1].Id, 1000);
  EXPECT_EQ(ConfessionRecords.List[1000].Id, 1);
  Send(63, Byte(2) + Le32(5) + Byte(2) + "ab");
  EXPECT_EQ(ConfessionRecords.ListCount, 1);
  EXPECT_EQ(ConfessionRecords.List[1].Confessor, "ab");
  EXPECT_EQ(ConfessionRecords.List[1].Target, "") << "the rest of the cut block reads zeros";
  EXPECT_EQ(ConfessionRecords.List[2].Id, 0);
}

TEST_F(ResourceAreaFeatures, TheConfessionRankingKeepsAtMostAHundredBlocks) {
  std::string block = Le32(500) + Le32(42) + Padded("Ann", 9) + Padded("words", 255) + Padded("Bob", 9) +
                      Padded("yes", 251) + Padded("title", 31);
  ASSERT_EQ(block.size(), 563u);
  Send(63, Byte(1) + block + block.substr(0, 20));
  EXPECT_EQ(ConfessionRecords.RankingCount, 2);
  const TConfessionRank& first = ConfessionRecords.Ranking[0];
  EXPECT_EQ(first.Popularity, 500);
  EXPECT_EQ(first.Id, 42);
  EXPECT_EQ(first.Confessor, "Ann");
  EXPECT_EQ(first.Content, "words");
  EXPECT_EQ(first.Target, "Bob");
  EXPECT_EQ(first.Reply, "yes");
  EXPECT_EQ(first.Title, "title");
  EXPECT_EQ(ConfessionRecords.Ranking[1].Id, 42);
  EXPECT_EQ(ConfessionRecords.Ranking[1].Target, "") << "the cut block reads zeros";
  std::string many;
  for (int i = 0; i < 101; ++i) many += block;
  Send(63, Byte(1) + many);
  EXPECT_EQ(ConfessionRecords.RankingCount, 100);
  Send(63, Byte(3) + Byte(1));
  Send(63, Byte(3) + Byte(2));
  Send(63, Byte(4) + Byte(1));
  Send(63, Byte(4) + Byte(2));
  EXPECT_EQ(TakeNotices(), (Strings{"删除成功", "删除失败", "加油成功"}));
}

TEST_F(ResourceAreaFeatures, AVacantChampionIsNamedAndTheArenaStatuesTakeTheLooks) {
  if (!NPCManager) CreateGlobal(StageLifetime(), NPCManager, "NPCManager");
  for (uint16_t number : {38, 39, 36})
    NPCManager->NpcAt(NPCManager->AddNpc(number, Tqo_NPCManager::kStatueKind, "statue"))->Sprite = 1;
  Own().MapNo = 2800;
  Send(67, Champion(1, "Li") + Champion(0, "gone") + Champion(2, "Wu"));
  EXPECT_EQ(Session->Champions[0].Name, "Li");
  EXPECT_EQ(Session->Champions[1].Name, "从缺");
  EXPECT_EQ(Session->Champions[1].Look, 0);
  EXPECT_EQ(Session->Champions[2].Look, 2);
  EXPECT_EQ(NPCManager->StatueOfNumber(38)->Sprite, 41385);
  EXPECT_EQ(NPCManager->StatueOfNumber(39)->Sprite, 41378);
  EXPECT_EQ(NPCManager->StatueOfNumber(36)->Sprite, 41390);
  // Elsewhere the records change, the statues not; a cut message reads
  // zeros (vacant).
  Own().MapNo = 100;
  Send(67, Champion(2, "Zh").substr(0, 40));
  EXPECT_EQ(Session->Champions[0].Name, "Zh");
  EXPECT_EQ(Session->Champions[2].Name, "从缺");
  EXPECT_EQ(NPCManager->StatueOfNumber(38)->Sprite, 41385);
  Send(67);
  EXPECT_EQ(Session->Champions[0].Name, "Zh") << "an empty message changes nothing";
}

TEST_F(ResourceAreaFeatures, AConfessionIsAskedWithEnoughOnlineTimeElseDeclined) {
  AddMan(kConfessor, 300, 300, "阿明");
  Session->OnlineSeconds = 1199;
  Send(73, Le32(kConfessor));
  EXPECT_EQ(TakeRequests(), Strings{Request("[31 B3 02 02] + int32 " + std::to_string(kConfessor))});
  EXPECT_EQ(TakeNotices(), Strings{"上线时数不足"});
  EXPECT_FALSE(OKCancelForm->Visible);
  Session->OnlineSeconds = 1200;
  Send(73, Le32(kConfessor));
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "是否接受阿明告白");
  EXPECT_TRUE(TakeRequests().empty());
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), Strings{Request("[31 B3 02 01] + int32 " + std::to_string(kConfessor))});
  // A confessor not on the map is ignored.
  Session->OnlineSeconds = 0;
  Send(73, Le32(kConfessor + 1));
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ResourceAreaFeatures, AWorkPermitTellsTheOwnCharacterOrNamesTheOther) {
  Send(3, Le32(kWorker) + Byte(1) + Le16(9));
  EXPECT_EQ(TakeNotices(), Strings{"已被授权使用此资源区"}) << "a player the directory does not know";
  AddMan(kWorker, 300, 300, "甲工");
  Send(3, Le32(kWorker) + Byte(1) + Le16(9));
  EXPECT_EQ(TakeNotices(), Strings{"甲工已被授权使用此资源区"});
  EXPECT_EQ(Role->PermittedZone, 0);
  Send(3, Le32(command_test::kOwnId) + Byte(1) + Le16(9));
  EXPECT_EQ(Role->PermittedZone, 9);
  for (uint8_t result : {2, 3, 4, 5}) Send(3, Le32(kWorker) + Byte(result) + Le16(9));
  EXPECT_EQ(TakeNotices(), (Strings{"你已被授权在此资源区工作", "人数已满 授权失败", "被授权人技能不足 授权失败",
                                    "对方在别的资源区已被授权 一个人只能被授权一个工作区"}));
  EXPECT_THROW(Send(3, Le32(kWorker) + Byte(1) + Byte(9)), TProtocolError);
}

TEST_F(ResourceAreaFeatures, TheRadarValueNeedsTheRadarAndARemovedSkillIsEmptied) {
  Send(5, Byte(2));  // no radar: nothing
  ShowRadarReading(5, 0, 1);
  ASSERT_NE(mek_Radar, nullptr);
  Send(5, Byte(2));
  EXPECT_EQ(mek_Radar->Level, 2);
  Role->SecondTierSkills[3] = {1, 6, 40, 900};
  Send(7, Byte(1) + Byte(7));
  EXPECT_TRUE(TakeNotices().empty()) << "no such record";
  Send(7, Byte(1) + Byte(6));
  EXPECT_EQ(TakeNotices(), Strings{"删除成功"});
  EXPECT_EQ(Role->SecondTierSkills[3].Kind, 0);
  EXPECT_EQ(Role->SecondTierSkills[3].Level, 0);
}

TEST_F(ResourceAreaFeatures, ARestoreResultTakesTheChosenItemAndAddsTheRecords) {
  ASSERT_TRUE(Role->AddItem(kSword, 4, Tqo_Role::kOnShortcut, 50));
  mek_HighLevelSkill->RestoreEntries.push_back({kSword, 4, 0, 50, 1, "木剑"});
  mek_HighLevelSkill->SelectedRestoreEntry = 0;
  Send(10, Byte(1) + Le16(kCloth) + Le16(0) + Byte(80) + Le16(kCloth) + Le16(1) + Byte(80));
  EXPECT_EQ(TakeNotices(), Strings{"还原成功"});
  EXPECT_EQ(Role->SlotCountOfItem(kSword), 0) << "the shortcut slot when no plain one holds it";
  EXPECT_EQ(Role->SlotCountOfItemKey(kCloth, 0, 80), 1);
  EXPECT_EQ(Role->SlotCountOfItemKey(kCloth, 1, 80), 1);
  Send(10, Byte(2));
  EXPECT_EQ(TakeNotices(), Strings{"还原失败"});
  EXPECT_THROW(Send(10, Byte(1) + Le16(kCloth)), TProtocolError);
  EXPECT_EQ(Role->SlotCountOfItem(kCloth), 2) << "a cut record adds nothing";
}

TEST_F(ResourceAreaFeatures, APracticeStateWithoutAMatchingRecordStillSetsTheEnergy) {
  Role->SecondTierSkills[0] = {1, 2, 10, 5};
  mek_HighLevelSkill->WorkStart = 1234;
  Send(8, Byte(3) + Byte(3) + Byte(50) + Le32(77) + Le16(30));
  EXPECT_EQ(Role->SecondTierSkills[0].Level, 10) << "no record has the keys";
  EXPECT_TRUE(Role->TestAttribute(22, 2, 30));
  EXPECT_EQ(mek_HighLevelSkill->WorkStart, 0u);
  EXPECT_EQ(TakeNotices(), Strings{"精不足 无法修炼"});
  Send(8, Byte(1) + Byte(2) + Byte(11) + Le32(6) + Le16(40));
  EXPECT_EQ(Role->SecondTierSkills[0].Level, 11);
  EXPECT_EQ(Role->SecondTierSkills[0].Experience, 6);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ResourceAreaFeatures, AnInnerPillGradeBeyondTheDerivedByteEndsTheMessage) {
  Send(69, Byte(3) + Le16(4199));
  EXPECT_EQ(Session->InnerPill.Effect, 251);
  EXPECT_THROW(Send(69, Byte(3) + Le16(4200)), TProtocolError);
  EXPECT_EQ(Session->InnerPill.LevelValue, 4199);
}

}  // namespace resource_area_features_test

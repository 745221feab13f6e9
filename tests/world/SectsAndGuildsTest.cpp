// The sect and guild tables: the built-in sects, the sect list and the code
// officers as the server sends them, the officer titles, the guild list
// and its ranks, the site holders.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "media/CharacterSet.h"
#include "net/TPayloadReader.h"
#include "session/TGameSession.h"
#include "support/TestSupport.h"
#include "testkit/SocialLists.h"
#include "text/GameCodeTables.h"
#include "text/StringConstants.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using testing_support::Bytes;

namespace {

struct SocialTables : ::testing::Test {
  SocialTables() {
    CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
    CreateGlobal(StageLifetime(), FactionManager, "FactionManager");
    CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
  }
  ~SocialTables() override {
    EndAllLifetimes();
    ChineseType = 0;
  }
  Tqo_FactionManager& Sects() { return *FactionManager; }
  Tqo_OrgManager& Guilds() { return *OrgManager; }
  Tqo_Player& AddPlayer(int32_t id, uint16_t sect = 0, uint16_t org = 0) {
    Tqo_Player& p = *PlayerManager->PlayerAt(PlayerManager->AddPlayer(id));
    SetPlayerName(p, "p" + std::to_string(id));
    p.SectId = sect;
    p.OrgId = org;
    return p;
  }
  void LoadCodes(const std::string& afterSubCode) {
    TPayloadReader r(afterSubCode);
    Sects().LoadCodeOfficers(r);
  }
  void LoadSects(const std::string& payload) {
    TPayloadReader r(payload);
    const uint16_t count = r.ReadWord();
    Sects().LoadSectList(count, r);
  }
  void LoadGuilds(const std::string& payload) {
    TPayloadReader r(payload);
    Guilds().LoadOrgList(r);
  }
  testing_support::ScopedProgramLogs logs;
};

// The officer entries of one code: code, count, the ids.
std::string CodeEntry(uint8_t code, std::initializer_list<int32_t> ids) {
  std::string out = Bytes({code, static_cast<int>(ids.size())});
  for (int32_t id : ids) out += Bytes({id & 0xFF, (id >> 8) & 0xFF, (id >> 16) & 0xFF, (id >> 24) & 0xFF});
  return out;
}

}  // namespace

TEST_F(SocialTables, TheBuiltInSectsAndGates) {
  EXPECT_EQ(Sects().Count, 42);
  EXPECT_EQ(Sects().Top, 42);
  for (uint16_t id = 1; id <= 42; ++id) {
    SCOPED_TRACE(id);
    ASSERT_EQ(Sects().IndexOfId(id), id - 1);
    const std::string expected = id >= 10 && id <= 37 ? FactionNames[static_cast<size_t>(id - 10)] : "";
    EXPECT_EQ(Sects().NameOf(id), expected);
  }
  EXPECT_EQ(FactionName(10), "少林派");
  EXPECT_EQ(FactionName(36), "灵鹫宫");
  EXPECT_EQ(FactionName(43), "");
  EXPECT_EQ(Sects().SectGates[0].SectId, 10);
  EXPECT_EQ(Sects().SectGates[11].SectId, 101);
  EXPECT_EQ(Sects().LeaderOf(10), 0);
  EXPECT_EQ(Sects().LeaderOf(500), -1);
}

TEST_F(SocialTables, OfficerTitlesByCodePositionAndLook) {
  // Code 19 lists 900 and 901; code 25 (earlier in table order) lists 901
  // too; code 23 fills all seven places; code 10 a fourth place.
  LoadCodes(Bytes({4}) + CodeEntry(19, {900, 901}) + CodeEntry(25, {0, 0, 901}) +
            CodeEntry(23, {1, 2, 3, 4, 5, 6, 907}) + CodeEntry(10, {0, 0, 0, 904}));
  struct Case {
    int32_t id;
    uint8_t look;
    const char* title;
  } cases[] = {
      {900, 0x80 | 1, "掌门师姐"}, {900, 1, "掌门师兄"}, {901, 0x80, "黄衫弟子"},  // code 25 comes first
      {907, 0, "摇光真人"},        {904, 0, ""},         {0, 0, ""},             {12345, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Sects().OfficerTitle(c.id, 0, c.look), c.title);
  }
  LoadCodes(Bytes({1}) + CodeEntry(19, {0, 902}));
  EXPECT_EQ(Sects().OfficerTitle(902, 0, 0x80), "首席弟子");
  EXPECT_EQ(Sects().OfficerTitle(902, 0, 0), "首席弟子");
  EXPECT_TRUE(Sects().IsHeadOfficer(23, 1));
  EXPECT_FALSE(Sects().IsHeadOfficer(23, 2));
  EXPECT_FALSE(Sects().IsHeadOfficer(99, 0));
}

TEST_F(SocialTables, NoTitleForAPlayerOnTheStageControllersHiddenList) {
  LoadCodes(Bytes({1}) + CodeEntry(10, {700, 701}));
  CreateGlobal(ProgramLifetime(), Session, "Session");
  Session->HiddenTitleIds = {5, 701};
  EXPECT_EQ(Sects().OfficerTitle(700, 0, 0), "掌门师兄");
  EXPECT_EQ(Sects().OfficerTitle(701, 0, 0), "");
}

TEST_F(SocialTables, CodeOfficersReadEveryListedIdAndStopAtTheArtsCode) {
  // Nine ids for code 10: seven kept, the next entry still read in step.
  LoadCodes(Bytes({4}) + CodeEntry(10, {1, 2, 3, 4, 5, 6, 7, 8, 9}) + CodeEntry(11, {77}) +
            Bytes({150, 0, 0x39, 0x30, 0, 0}) + CodeEntry(12, {55}));
  const auto& code10 = Sects().CodeOfficers[static_cast<size_t>(ProfessionIndex(10) - 1)];
  EXPECT_EQ(code10, (std::array<int32_t, 7>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Sects().CodeOfficers[static_cast<size_t>(ProfessionIndex(11) - 1)][0], 77);
  // A code above 100 takes the following id as the first arts player and
  // ends the list: code 12 is not read.
  EXPECT_EQ(PlayerManager->FirstArtsPlayerId, 12345);
  EXPECT_EQ(Sects().CodeOfficers[static_cast<size_t>(ProfessionIndex(12) - 1)][0], 0);

  // A code without a position is skipped with its ids; the list goes on.
  LoadCodes(Bytes({3}) + CodeEntry(99, {}) + CodeEntry(98, {61, 62}) + CodeEntry(13, {5}));
  EXPECT_EQ(Sects().CodeOfficers[static_cast<size_t>(ProfessionIndex(13) - 1)][0], 5);
  for (const auto& officers : Sects().CodeOfficers)
    EXPECT_EQ(std::count(officers.begin(), officers.end(), 61), 0);

  // A cut list stops with the error; what was read stays.
  EXPECT_THROW(LoadCodes(Bytes({2}) + CodeEntry(14, {41, 42}) + Bytes({15, 1, 1, 2})), TProtocolError);
  EXPECT_EQ(Sects().CodeOfficers[static_cast<size_t>(ProfessionIndex(14) - 1)][1], 42);
  EXPECT_THROW(LoadCodes(""), TProtocolError);
}

TEST_F(SocialTables, SectRecordsKeepTheirNameFieldAndReadOfficersFromOffset15) {
  Tqo_Player& member = AddPlayer(10004, 201);
  LoadSects(testkit::SectListPayload({{10004, 201, "ABCDEFGH", {1, 2, 3, 4, 5, 6, 7, 8}},
                                      {33, 202, "Abc", {9, 0, 0, 0, 0, 0, 0, 10}}}));
  const Tqo_Faction* a = Sects().FactionOfId(201);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Name, "ABCDEFGH");
  EXPECT_EQ(a->LeaderId, 10004);
  EXPECT_EQ(a->Officers, (std::array<int32_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
  const Tqo_Faction* b = Sects().FactionOfId(202);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Name, "Abc");
  EXPECT_EQ(b->Officers[0], 9);
  EXPECT_EQ(b->Officers[7], 10);
  EXPECT_EQ(Sects().Count, 44);
  EXPECT_EQ(member.SectName, "ABCDEFGH");  // the directory's names refreshed

  // A length byte above 8 keeps the 8 bytes of the field.
  std::string record = testkit::SectRecord({1, 203, "12345678", {}});
  record[6] = 30;
  LoadSects(Bytes({1, 0}) + record);
  EXPECT_EQ(Sects().NameOf(203), "12345678");

  // A count above what the payload holds stores the whole records, then
  // raises.
  std::string two = testkit::SectListPayload({{1, 204, "x", {}}, {2, 205, "y", {}}});
  two[0] = 3;
  EXPECT_THROW(LoadSects(two), TProtocolError);
  EXPECT_EQ(Sects().NameOf(205), "y");
}

TEST_F(SocialTables, SectLeadersOfficersAndRemoval) {
  Sects().SetFaction(500, 300, "A name longer than twenty bytes");
  EXPECT_EQ(Sects().NameOf(300), "A name longer than t");
  EXPECT_TRUE(Sects().HasLeader(300, 500));
  EXPECT_FALSE(Sects().HasLeader(300, 501));
  AddPlayer(501, 300);
  AddPlayer(502, 300);
  AddPlayer(503, 13);
  Sects().SetOfficer(3, 501);
  Sects().SetOfficer(9, 502);   // no such slot
  Sects().SetOfficer(1, 999);   // no such player
  EXPECT_TRUE(Sects().IsOfficer(300, 501, 2));
  EXPECT_FALSE(Sects().IsOfficer(300, 501, 1));
  EXPECT_FALSE(Sects().IsOfficer(300, 502, 5));
  Sects().ClearLeader(300);
  EXPECT_EQ(Sects().LeaderOf(300), 0);

  for (int32_t id : {501, 502}) {
    SetPlayerSectName(*PlayerManager->PlayerOfId(id), "name");
    SetPlayerSectTitle(*PlayerManager->PlayerOfId(id), "title");
  }
  Sects().RemoveFaction(300);
  EXPECT_EQ(Sects().IndexOfId(300), -1);
  EXPECT_EQ(Sects().Top, 42);
  for (int32_t id : {501, 502}) {
    const Tqo_Player& p = *PlayerManager->PlayerOfId(id);
    EXPECT_EQ(p.SectId, 0);
    EXPECT_EQ(p.SectName, "");
    EXPECT_EQ(p.SectTitle, "");
  }
  EXPECT_EQ(PlayerManager->PlayerOfId(503)->SectId, 13);

  Tqo_Faction f;
  f.MemberValues[2] = {501, 66};
  EXPECT_EQ(Tqo_FactionManager::ValueOfMember(f, 501), 66);
  EXPECT_EQ(Tqo_FactionManager::ValueOfMember(f, 502), -1);
}

TEST_F(SocialTables, FullTablesRefuseWithMinusOne) {
  for (int32_t i = 42; i < Tqo_FactionManager::kCapacity; ++i) ASSERT_GE(Sects().AddFaction(1000), 0);
  EXPECT_EQ(Sects().AddFaction(1), -1);
  Sects().SetFaction(1, 2, "none");  // nothing to write into
  for (int32_t i = 0; i < Tqo_OrgManager::kCapacity; ++i) ASSERT_EQ(Guilds().AddOrg(static_cast<uint16_t>(i)), i);
  EXPECT_EQ(Guilds().AddOrg(9999), -1);
  EXPECT_NO_THROW(LoadGuilds(testkit::GuildListPayload({{9999, {}, "late"}})));
  EXPECT_EQ(Guilds().IndexOfId(9999), -1);
  const std::string log = logs.ErrorText();
  EXPECT_NE(log.find("sect table is full"), std::string::npos);
  EXPECT_NE(log.find("guild table is full"), std::string::npos);
}

TEST_F(SocialTables, GuildListPlacesRanksAndNames) {
  Tqo_Player& own = AddPlayer(5000, 0, 7);
  AddPlayer(6000, 0, 8);
  CreateGlobal(StageLifetime(), Role, "Role");
  Role->RoleId = 5000;
  std::vector<int32_t> places(15);
  for (int32_t i = 0; i < 15; ++i) places[static_cast<size_t>(i)] = 100 + i;
  places[4] = 5000;
  LoadGuilds(testkit::GuildListPayload({{7, places, "长风镖局"}, {8, {}, "Second"}}));
  const Tqo_Organization* g = Guilds().OrgOfId(7);
  ASSERT_NE(g, nullptr);
  const int32_t ranks[15] = {1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
  for (size_t i = 0; i < 15; ++i) {
    EXPECT_EQ(g->Places[i].PlayerId, places[i]);
    EXPECT_EQ(g->Places[i].Rank, ranks[i]);
  }
  EXPECT_EQ(Tqo_OrgManager::RankOf(*g, 100), 1);
  EXPECT_EQ(Tqo_OrgManager::RankOf(*g, 114), 4);
  EXPECT_EQ(Tqo_OrgManager::RankOf(*g, 99), -1);
  EXPECT_EQ(Guilds().OwnRankTitle(), 3);
  EXPECT_EQ(own.OrgName, "长风镖局");
  EXPECT_EQ(PlayerManager->PlayerOfId(6000)->OrgName, "Second");
  EXPECT_EQ(GuildName(8), "Second");
  EXPECT_EQ(Tqo_OrgManager::EmptyRankText(), "");

  // The same guild listed again is read into its record.
  LoadGuilds(testkit::GuildListPayload({{8, {}, "Renamed"}}));
  EXPECT_EQ(Guilds().Count, 2);
  EXPECT_EQ(PlayerManager->PlayerOfId(6000)->OrgName, "Renamed");

  own.OrgId = 8;
  EXPECT_EQ(Guilds().OwnRankTitle(), -1);  // no place in it
  own.OrgId = 9;
  EXPECT_EQ(Guilds().OwnRankTitle(), -1);  // not held

  Guilds().RemoveOrg(8);
  EXPECT_EQ(Guilds().Top, 1);
  EXPECT_EQ(Guilds().Count, 1);
  Guilds().RemoveOrg(8);
  EXPECT_EQ(Guilds().Count, 1);
}

TEST_F(SocialTables, ACutGuildBodyStopsTheListAfterTheWholeOnes) {
  AddPlayer(1, 0, 3);
  std::string list = testkit::GuildListPayload({{3, {}, "Three"}, {4, {}, "Four"}});
  for (size_t cut : {size_t{1}, size_t{5}, size_t{40}}) {
    SCOPED_TRACE(cut);
    EXPECT_THROW(LoadGuilds(list.substr(0, list.size() - cut)), TProtocolError);
    EXPECT_EQ(Guilds().NameOf(3), "Three");
    EXPECT_EQ(Guilds().IndexOfId(4), -1);
    EXPECT_EQ(PlayerManager->PlayerOfId(1)->OrgName, "Three");  // refreshed all the same
  }
  const std::string name = std::string(25, 'n');
  LoadGuilds(testkit::GuildListPayload({{5, {}, name}}));
  EXPECT_EQ(Guilds().NameOf(5), std::string(20, 'n'));
}

TEST_F(SocialTables, TheSimplifiedSetShowsTheMisreadCharacterCharacterByCharacter) {
  // "扛" (BF B8) inside a name; and the same two bytes across two
  // characters (B0 BF | B8 F6), which is no "扛".
  const std::string name = Bytes({'A', 0xBF, 0xB8, 0xB0, 0xBF, 0xB8, 0xF6, 0xBF, 0xB8});
  const std::string shown = Bytes({'A', 0xB0, 0xD9, 0xB0, 0xBF, 0xB8, 0xF6, 0xB0, 0xD9});
  ChineseType = 0;
  LoadGuilds(testkit::GuildListPayload({{1, {}, name}}));
  EXPECT_EQ(testing_support::ToHex(Guilds().NameOf(1)), testing_support::ToHex(shown));
  ChineseType = 1;
  LoadGuilds(testkit::GuildListPayload({{2, {}, name}}));
  EXPECT_EQ(Guilds().NameOf(2), name);
}

TEST_F(SocialTables, SiteHoldersFillAtMostEightSlots) {
  auto load = [&](const std::string& afterSubCode) {
    TPayloadReader r(afterSubCode);
    Guilds().LoadSiteHolders(r);
  };
  Guilds().SiteHolders[9] = 99;
  load(Bytes({10, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0}));  // ten announced, eight read
  EXPECT_EQ(Guilds().SiteHolders, (std::array<uint16_t, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 99}));
  load(Bytes({2, 0x10, 0x27, 5, 0}));
  EXPECT_EQ(Guilds().SiteHolders[1], 10000);
  EXPECT_EQ(Guilds().SiteHolders[2], 5);
  EXPECT_EQ(Guilds().SiteHolders[3], 3);
  EXPECT_THROW(load(Bytes({3, 9, 0, 9, 0, 9})), TProtocolError);
  EXPECT_EQ(Guilds().SiteHolders[1], 10000);  // a cut list changes nothing
}

TEST(SocialTablesAlone, MarkPicturesAreMissingWithoutThePictureCache) {
  Tqo_OrgManager orgs;
  for (int32_t id : orgs.MarkPictures) EXPECT_EQ(id, -1);
  EXPECT_EQ(GuildName(1), "");
  EXPECT_EQ(FactionName(10), "");
}

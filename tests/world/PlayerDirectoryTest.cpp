// The players directory: its slot rules, the records as the player lists
// fill them, the name routines, sects and guilds leaving, titles, marks,
// and what a removal tells the holders of a record.
#include <gtest/gtest.h>

#include <vector>

#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "testkit/SocialLists.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

using testing_support::Bytes;

namespace {

struct Directory : ::testing::Test {
  Directory() {
    CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
    CreateGlobal(StageLifetime(), FactionManager, "FactionManager");
    CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
  }
  ~Directory() override { EndAllLifetimes(); }

  Tqo_PlayerManager& Players() { return *PlayerManager; }
  // Adds a record with that id and name; its slot.
  int32_t Add(int32_t id, const std::string& name = std::string()) {
    int32_t slot = Players().AddPlayer(id);
    if (slot >= 0) SetPlayerName(*Players().PlayerAt(slot), name);
    return slot;
  }
  std::vector<int32_t> Slots(std::initializer_list<int32_t> ids) {
    std::vector<int32_t> out;
    for (int32_t id : ids) out.push_back(Players().IndexOfId(id));
    return out;
  }
  testing_support::ScopedProgramLogs logs;
};

}  // namespace

TEST_F(Directory, SlotsFillTheLowestHoleAndTopFallsPastTrailingHoles) {
  EXPECT_EQ(Players().IndexOfId(1), -1);
  EXPECT_EQ(Players().IndexOfName("a"), -1);
  EXPECT_EQ(Players().PlayerAt(0), nullptr);
  EXPECT_EQ(Players().PlayerAt(-1), nullptr);

  EXPECT_EQ(Add(11, "a"), 0);
  EXPECT_EQ(Add(22, "b"), 1);
  EXPECT_EQ(Add(33, "c"), 2);
  Players().RemovePlayer(22);
  EXPECT_EQ(Players().Count, 2);
  EXPECT_EQ(Players().Top, 3);
  EXPECT_EQ(Players().PlayerAt(1), nullptr);
  EXPECT_EQ(Add(44, "d"), 1);  // the middle slot
  EXPECT_EQ(Players().Top, 3);
  EXPECT_EQ(Slots({11, 22, 33, 44}), (std::vector<int32_t>{0, -1, 2, 1}));

  // Removing the highest lowers Top past every trailing hole.
  EXPECT_EQ(Add(55, "e"), 3);
  EXPECT_EQ(Add(66, "f"), 4);
  Players().RemovePlayer(44);
  Players().RemovePlayer(33);
  Players().RemovePlayer(55);
  EXPECT_EQ(Players().Top, 5);
  Players().RemovePlayer(66);
  EXPECT_EQ(Players().Top, 1);
  EXPECT_EQ(Players().Count, 1);
  Players().RemovePlayer(11);
  EXPECT_EQ(Players().Top, 0);
  EXPECT_EQ(Players().Count, 0);
  Players().RemovePlayer(11);  // unknown: nothing
  EXPECT_EQ(Players().Count, 0);
  EXPECT_EQ(Players().IndexOfName("a"), -1);
}

TEST_F(Directory, ASecondRecordOfAnIdIsFoundAfterTheFirst) {
  Add(7, "first");
  Add(8, "x");
  Add(7, "second");
  EXPECT_EQ(Players().Count, 3);
  EXPECT_EQ(Players().IndexOfId(7), 0);
  Players().RemovePlayer(7);
  EXPECT_EQ(Players().IndexOfId(7), 2);
  EXPECT_EQ(Players().PlayerOfId(7)->Name(), "second");
  Players().RemovePlayer(7);
  EXPECT_EQ(Players().IndexOfId(7), -1);
  EXPECT_EQ(Players().Top, 2);
}

TEST_F(Directory, NamesMatchRegardlessOfTheCaseOfLatinLettersAndFollowRenames) {
  Add(1, "Zhang San");
  Add(2, "李四");
  Add(3, "zhang san");
  EXPECT_EQ(Players().IndexOfName("ZHANG SAN"), 0);
  EXPECT_EQ(Players().IndexOfName("李四"), 1);
  EXPECT_EQ(Players().IndexOfName("李"), -1);
  // The trail byte of a double-byte character is never upper-cased:
  // 0x81 0x61 and 0x81 0x41 are two characters.
  Add(4, Bytes({0x81, 0x61}));
  EXPECT_EQ(Players().IndexOfName(Bytes({0x81, 0x41})), -1);
  EXPECT_EQ(Players().IndexOfName(Bytes({0x81, 0x61})), 3);

  SetPlayerName(*Players().PlayerAt(0), "Wang");
  EXPECT_EQ(Players().IndexOfName("zhang san"), 2);
  EXPECT_EQ(Players().IndexOfName("wANG"), 0);
  Players().RemovePlayer(3);
  EXPECT_EQ(Players().IndexOfName("zhang san"), -1);

  // Names are cut to 16 bytes.
  SetPlayerName(*Players().PlayerAt(1), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(Players().PlayerAt(1)->Name(), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(Players().IndexOfName("abcdefghijklmnop"), 1);
}

TEST_F(Directory, AFullDirectoryRefusesAndSaysSoOnce) {
  for (int32_t i = 0; i < Tqo_PlayerManager::kCapacity; ++i) ASSERT_EQ(Players().AddPlayer(1000 + i), i);
  EXPECT_EQ(Players().AddPlayer(1), -1);
  EXPECT_EQ(Players().AddPlayer(2), -1);
  EXPECT_EQ(Players().Count, Tqo_PlayerManager::kCapacity);
  EXPECT_EQ(Players().Top, Tqo_PlayerManager::kCapacity);
  const std::string log = logs.ErrorText();
  EXPECT_NE(log.find("players directory is full"), std::string::npos) << log;
  EXPECT_EQ(log.find("players directory is full"), log.rfind("players directory is full"));
  Players().RemovePlayer(1000 + 5);
  EXPECT_EQ(Players().AddPlayer(3), 5);
  EXPECT_EQ(Players().IndexOfId(1000 + Tqo_PlayerManager::kCapacity - 1), Tqo_PlayerManager::kCapacity - 1);
}

TEST_F(Directory, ANewRecordIsEmptyWithBattleValue100) {
  Tqo_Player& p = *Players().PlayerAt(Players().AddPlayer(9));
  EXPECT_EQ(p.Id, 9);
  EXPECT_EQ(p.Name(), "");
  EXPECT_EQ(p.SectId, 0);
  EXPECT_EQ(p.OrgId, 0);
  EXPECT_EQ(p.BattleValue, 100u);
  EXPECT_FALSE(p.EffectMark);
  EXPECT_EQ(Players().FirstArtsPlayerId, 0);
  EXPECT_EQ(Players().PlacedNpcs[20].Kind, 0);
  EXPECT_EQ(Players().SpecialNpcFlags, (std::array<uint8_t, 7>{}));
}

TEST_F(Directory, AnInfoBlockFillsTheRecordAndIsReadWhole) {
  OrgManager->OrgAt(OrgManager->AddOrg(7))->Name = "长风镖局";
  testkit::ScriptedPlayer sp{55, "ABCDEFGHIJKLMNOPQRST", "Second", 130, 3, 10, 7, -2};
  const std::string entry = testkit::PlayerEntry(sp);
  const std::string data = entry.substr(4) + "next";  // the block without its id
  Tqo_Player& p = *Players().PlayerAt(Players().AddPlayer(55));
  TPayloadReader reader(data);
  p.ApplyInfo(ReadPlayerInfo(reader));
  EXPECT_EQ(data.substr(reader.Position()), "next");
  EXPECT_EQ(p.Name(), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(p.SecondName, "Second");
  EXPECT_EQ(p.Look, 130);
  EXPECT_EQ(p.BattleLook, 3);
  EXPECT_EQ(p.SectId, 10);
  EXPECT_EQ(p.SectName, "少林派");
  EXPECT_EQ(p.OrgId, 7);
  EXPECT_EQ(p.OrgName, "长风镖局");
  EXPECT_EQ(p.PartyId, -2);
  EXPECT_EQ(Players().IndexOfName("abcdefghijklmnop"), 0);

  // Blanks and refused characters are made displayable; the length stays.
  const std::string fixed = testkit::PlayerEntry({55, "a b", "", 1, 1, 0, 0, 0}).substr(4);
  TPayloadReader fixedReader(fixed);
  p.ApplyInfo(ReadPlayerInfo(fixedReader));
  EXPECT_EQ(p.Name().size(), 3u);
  EXPECT_NE(p.Name()[1], ' ');
  EXPECT_EQ(p.SectName, "");
  EXPECT_EQ(p.OrgName, "");

  // A cut block raises before the record can change.
  for (size_t n = 0; n < entry.size() - 4; ++n) {
    SCOPED_TRACE(n);
    const std::string cut = entry.substr(4, n);
    TPayloadReader cutReader(cut);
    EXPECT_THROW(p.ApplyInfo(ReadPlayerInfo(cutReader)), TProtocolError);
    EXPECT_EQ(p.Name().size(), 3u);
  }
}

TEST_F(Directory, DisplayNameShowsTheWideBlankAsAMiddleDot) {
  struct Case {
    std::string name, shown;
  } cases[] = {
      {Bytes({'A', 0xA1, 0x40, 'B'}), Bytes({'A', 0xA1, 0xB7, 'B'})},
      {Bytes({0xB0, 0xA1, 0x40, 0x41}), Bytes({0xB0, 0xA1, 0x40, 0x41})},  // A1 is a trail byte here
      {"plain name", "plain name"},
      {Bytes({0xA1, 0x40, 0xA1}), Bytes({0xA1, 0xB7, 0xA1})},  // a lone last lead byte stays
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::ToHex(c.name));
    Tqo_Player& p = *Players().PlayerAt(Players().AddPlayer(1));
    SetPlayerName(p, c.name);
    EXPECT_EQ(PlayerDisplayName(p), c.shown);
    EXPECT_EQ(p.Name(), c.name);
    Players().RemovePlayer(1);
  }
}

TEST_F(Directory, FieldSettersCutToTheirFields) {
  Tqo_Player& p = *Players().PlayerAt(Add(1, "n"));
  SetPlayerSecondName(p, std::string(20, 's'));
  SetPlayerSectName(p, std::string(20, 'x'));
  SetPlayerSectTitle(p, std::string(9, 't'));
  SetPlayerOrgName(p, std::string(30, 'o'));
  EXPECT_EQ(p.SecondName.size(), 16u);
  EXPECT_EQ(PlayerSectName(p).size(), 8u);
  EXPECT_EQ(PlayerSectTitle(p).size(), 8u);
  EXPECT_EQ(p.OrgName.size(), 20u);
  EXPECT_EQ(PlayerName(p), "n");
}

TEST_F(Directory, LeavingSectsAndGuilds) {
  struct Member {
    int32_t id;
    uint16_t sect, org;
  } members[] = {{1, 201, 7}, {2, 201, 8}, {3, 13, 7}, {4, 201, 0}};
  for (const Member& m : members) {
    Tqo_Player& p = *Players().PlayerAt(Add(m.id, "m" + std::to_string(m.id)));
    p.SectId = m.sect;
    SetPlayerSectName(p, "sect");
    SetPlayerSectTitle(p, "title");
    p.OrgId = m.org;
  }
  auto sect = [&](int32_t id) { return Players().PlayerOfId(id)->SectId; };
  auto org = [&](int32_t id) { return Players().PlayerOfId(id)->OrgId; };

  Players().ClearSect(3, 0);  // that player only
  EXPECT_EQ(sect(3), 0);
  EXPECT_EQ(Players().PlayerOfId(3)->SectName, "");
  EXPECT_EQ(Players().PlayerOfId(3)->SectTitle, "");
  EXPECT_EQ(sect(1), 201);
  Players().ClearSect(0, 201);  // every member
  for (int32_t id : {1, 2, 4}) {
    EXPECT_EQ(sect(id), 0);
    EXPECT_EQ(Players().PlayerOfId(id)->SectTitle, "");
  }

  Players().ChangeGuildId(7, 9);
  EXPECT_EQ(org(1), 9);
  EXPECT_EQ(org(3), 9);
  EXPECT_EQ(org(2), 8);
  Players().ClearGuildId(9);
  EXPECT_EQ(org(1), 0);
  EXPECT_EQ(org(3), 0);
  EXPECT_EQ(org(2), 8);
}

TEST_F(Directory, SectTitlesTakeKnownIdsAndStopAtACutEntry) {
  Add(10, "a");
  Add(20, "b");
  std::string list = testkit::SectTitlesPayload({{10, "护法"}, {99, "nobody"}, {20, "长老"}}).substr(1);
  Players().SetSectTitles(list);
  EXPECT_EQ(Players().PlayerOfId(10)->SectTitle, "护法");
  EXPECT_EQ(Players().PlayerOfId(20)->SectTitle, "长老");

  // A length byte above 8 keeps the 8 bytes of the field.
  std::string wide = Bytes({0, 0, 10, 0, 0, 0, 12}) + "ABCDEFGH";
  Players().SetSectTitles(wide);
  EXPECT_EQ(Players().PlayerOfId(10)->SectTitle, "ABCDEFGH");

  std::string cut = testkit::SectTitlesPayload({{20, "one"}, {10, "two"}}).substr(1);
  cut.pop_back();
  EXPECT_THROW(Players().SetSectTitles(cut), TProtocolError);
  EXPECT_EQ(Players().PlayerOfId(20)->SectTitle, "one");
  EXPECT_EQ(Players().PlayerOfId(10)->SectTitle, "ABCDEFGH");
  EXPECT_THROW(Players().SetSectTitles("x"), TProtocolError);
  Players().SetSectTitles("xy");  // no entries
}

TEST_F(Directory, MarksReachTheMapCharactersThroughTheLinks) {
  std::vector<std::string> calls;
  Players().Links.SetEffectMark = [&](int32_t id) { calls.push_back("set " + std::to_string(id)); };
  Players().Links.ClearEffectMark = [&](int32_t id) { calls.push_back("clear " + std::to_string(id)); };
  Add(1, "a");
  Add(2, "b");
  const int32_t marked[] = {1, 3};
  Players().MarkPlayers(marked, 2);
  EXPECT_TRUE(Players().PlayerOfId(1)->EffectMark);
  EXPECT_FALSE(Players().PlayerOfId(2)->EffectMark);
  Players().ApplyMark(1);
  Players().ApplyMark(2);
  Players().ApplyMark(3);  // no record: nothing
  const int32_t unmarked[] = {1};
  Players().UnmarkPlayers(unmarked, 1);
  EXPECT_FALSE(Players().PlayerOfId(1)->EffectMark);
  Players().ApplyMark(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"set 1", "set 3", "set 1", "clear 1"}));
}

TEST_F(Directory, ARemovalTellsTheHoldersWhileTheRecordIsWholeAndRemovesTheChild) {
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  GameSet->FriendNames = {"friend"};
  Add(150, "friend");  // an id of the game's own: never announced
  Add(4000, "friend");
  Add(5000, "stranger");

  std::vector<std::string> released;
  std::vector<int32_t> children;
  Tqo_PlayerManager& players = Players();
  players.Links.ReleaseRecord.Add([&](const Tqo_Player& p) {
    released.push_back(p.Name());
    EXPECT_EQ(players.PlayerOfId(p.Id), &p) << "the record is still listed while its holders let go";
  });
  players.Links.RemoveChild = [&](int32_t child) { children.push_back(child); };

  players.RemovePlayer(4000);
  players.RemovePlayer(5000);
  players.RemovePlayer(150);
  players.RemovePlayer(4000);  // gone: nothing more
  EXPECT_EQ(released, (std::vector<std::string>{"friend", "stranger", "friend"}));
  EXPECT_EQ(children, (std::vector<int32_t>{30004000, 30005000, 30000150}));
  ASSERT_EQ(NoteLog->SystemMessages.size(), 1u);
  EXPECT_EQ(NoteLog->SystemMessages[0].Text, "好友：friend  下线罗！");
}

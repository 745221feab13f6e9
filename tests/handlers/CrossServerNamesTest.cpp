// The cross-server messages give the characters on the map their home
// servers and records, and the other servers' organisation names; the name
// stack shows a founded sect by its home server's name.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "StageWorlds.h"
#include "core/ProtocolError.h"
#include "handlers/MessageRoutines.h"
#include "net/Tqo_Commute.h"
#include "session/TGameSession.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

std::string Le(uint32_t v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// A text field: its length byte, then the text in room for `capacity`.
std::string Field(const std::string& text, size_t capacity) {
  std::string field(1, static_cast<char>(text.size()));
  field += text;
  field.resize(1 + capacity, '\0');
  return field;
}

// Sub-code 63 for a server: organisations 101.. in order.
std::string OrgNames(uint32_t server, const std::vector<std::string>& names) {
  std::string m = "\x3F" + Le(server, 2) + Le(0, 2);
  for (const std::string& name : names) m += Field(name, 8);
  return m;
}

// Sub-code 56 with one record.
std::string CharacterRecord(int32_t id, int32_t wins, int32_t losses, int32_t rank, uint32_t server,
                            const std::string& serverName) {
  return "\x38" + Le(1, 2) + Le(static_cast<uint32_t>(id), 4) + Le(static_cast<uint32_t>(wins), 4) +
         Le(static_cast<uint32_t>(losses), 4) + Le(static_cast<uint32_t>(rank), 4) + Le(server, 2) +
         Field(serverName, 15);
}

class CrossServerNames : public handler_test::MapDrawStageWorld {
 protected:
  ~CrossServerNames() override {
    Commute->WcgMode = 0;
    Commute->UseAlternate = false;
  }
};

TEST_F(CrossServerNames, ACrossServerPlayerOfSect120ShowsTheCrossServerTitleLine) {
  Tqo_Man& man = Placed(10002, 1100, 1100);
  SetPlayerName(*man.Player, "李逍遥");
  man.Player->SectId = 120;
  SetPlayerSectName(*man.Player, "本服门派");
  SetPlayerSectTitle(*man.Player, "掌门");
  HandleActivityMessage(std::string(1, '\x42'));  // into the cross-server area
  std::vector<std::string> names;
  for (int org = 101; org < 120; ++org) names.push_back("派" + std::to_string(org));
  names.push_back("逍遥派");
  HandleActivityMessage(OrgNames(7, names));
  HandleActivityMessage(CharacterRecord(10002, 5, 2, 9, 7, "天下"));
  EXPECT_EQ(man.ServerIndex, 7);
  EXPECT_EQ(man.ServerName, "天下");
  EXPECT_EQ(man.CrossServerValue, (std::array<int32_t, 3>{5, 2, 9}));
  EXPECT_EQ(Session->ServerOrgName(7, 101), "派101");

  man.DrawNames(ViewLeft(), ViewTop());
  const auto texts = sink.Of("text");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].Text, "逍遥派 掌门");
  EXPECT_EQ(texts[0].Colour, 0x07E0);
  EXPECT_EQ(texts[2].Text, "天下 李逍遥");  // the name carries its home server
}

TEST_F(CrossServerNames, BadRecordsAndServersChangeNothingOrStopWhereTheyGoWrong) {
  Tqo_Man& man = Placed(10002, 1100, 1100);
  man.ServerIndex = 3;
  // A home server outside 1..200 keeps the old one; the rest is stored.
  HandleActivityMessage(CharacterRecord(10002, 1, 1, 1, 201, "远方"));
  EXPECT_EQ(man.ServerIndex, 3);
  EXPECT_EQ(man.ServerName, "远方");
  // A character not on the map is passed over; a short list changes nothing.
  HandleActivityMessage(CharacterRecord(777, 1, 1, 1, 5, "x"));
  std::string twoRecords = CharacterRecord(10002, 8, 8, 8, 9, "y");
  twoRecords[1] = 2;
  EXPECT_THROW(HandleActivityMessage(twoRecords), TProtocolError);
  EXPECT_EQ(man.ServerIndex, 3);
  EXPECT_EQ(man.CrossServerValue[0], 1);
  // A name list of a server outside 1..200 is dropped.
  EXPECT_THROW(HandleActivityMessage(OrgNames(0, {"a"})), TProtocolError);
  EXPECT_THROW(HandleActivityMessage(OrgNames(201, {"a"})), TProtocolError);
  EXPECT_TRUE(Session->ServerOrgNames.empty());
  // Names past organisation 240 end the list; those before stay.
  EXPECT_THROW(HandleActivityMessage(OrgNames(200, std::vector<std::string>(141, "n"))), TProtocolError);
  EXPECT_EQ(Session->ServerOrgName(200, 240), "n");
  EXPECT_EQ(Session->ServerOrgNames.size(), 140u);
  // A length byte past its room is cut to the room.
  std::string longName = OrgNames(5, {"12345678"});
  longName[5] = 40;
  HandleActivityMessage(longName);
  EXPECT_EQ(Session->ServerOrgName(5, 101), "12345678");
}

}  // namespace

#pragma once
// The test game server's quiz event and famous-sect war, typed as world or
// near chat (not echoed):
// - "#quiz": the first of three questions (activity 12). Every answer
//   [31 09] + choice is answered with the result 13 (1 right, 2 wrong) and
//   the next question; after the third the end 14 with the counts of this
//   run (right, wrong, total right = right, 0). The score query [31 0A] is
//   answered with 15 (kQuizAnswered, kQuizPoints).
// - "#war": the slot list 31 (slot 1 open by kWarOpener with counts 2, 1,
//   0 and state 0; slot 2 started). The open request [31 16] is answered
//   with 32 result 1 (slot kWarSlot, kWarSeconds), then the scripted player
//   kWarJoiner joins camp 2 (34 result 1). The battlefield switch
//   [31 1A s map] is answered with 36 and the map; the start [31 1B s 02]
//   with the slot's closing 37.
// - "#spoils": the war spoils 39 (kWarSpoils).
// - "#wcg": cross-server mode (66), the lobby map kWcgLobbyMap (scene entry
//   [8] and [49]), its battle list 57 of kWcgBattles battles and the table
//   chat line 62 of the game master kWcgGm (kWcgChat). The create
//   request [31 27] + name is answered with the creation 54 and the own
//   battle 47 (the own character the creator in place 1), then the scripted
//   player kWcgJoiner takes place kWcgJoinerPlace (48), camp 2 (50) and
//   confirms (60); [31 23 camp p] is answered with 50, [31 2C p] / [31 2D p]
//   with 60 / 61 of the own id, the start [31 29] with the closing 55.
// - "#wcgranking": the cross-server ranking 59 with kWcgRankingRecords
//   records ("#ranking" is the siege script's).
// - "#king": the champion-king teams 169/170 (three teams, the second locked
//   with kKingPassword); the registration [31 66] + password is answered
//   with 169/171 for team kKingRegisteredTeam (the own name the captain),
//   the join [31 67] + t with 169/171 for team t listing the own name.
// - "#prizes": the prize box 169/175 with kKingPrizeEntries entries; a take
//   [31 6A 01] + item + count is the 7-byte request the feature-list script
//   keeps and answers (testkit/FeatureListScript.h).
// - "#mall R": the mall purchase result 95 with the byte R (0..255).
// The event NPCs and the attribute weapons:
// - "#eventnpc": NPC kEventNpc arrives at event spot kEventNpcSpot of map
//   1000 (activity 18 mode 1); "#eventnpc off": it leaves (mode 2).
// - "#npcnotice": its arrival notice 90 for the spot.
// - "#wander S" (S 0..24): NPC 60375 to wandering spot S (92).
// - "#weapon": a named attribute weapon of the own character (74, serial
//   kWeaponSerial).
// The city invasion and the event NPCs ([169]):
// - "#invasion": city 1 starts, wave 1 (100), 30 enemies left (102), two
//   enemies 60028 placed on map 3300 (101) and labelled (104).
// - "#wave4": wave 4 of city 1 (100). "#endinvasion": the end (100, city 0).
// - "#roam": the roaming NPC 60234 at the first roaming place of the
//   server's current map (112 mode 1; nothing when the map has none).
// - "#stage N" (N 1..7): the staged event's stage (174).
// - "#suits": two suit records (209).
// The hire and buy requests [31 1C 02 id] and [31 1C 03 item] are kept in
// Hires and Purchases. Anything after one of the commands is a fault of
// the run and sends nothing. Every activity message sent is kept in Sent.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/ListScript.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

class EventScript {
 public:
  static constexpr uint8_t kActivity = 50, kFamily = 0x31;
  static constexpr uint8_t kQuizAnswer = 0x09, kQuizScoreQuery = 0x0A, kWarOpen = 0x16, kWarBattlefield = 0x1A,
                           kWarClose = 0x1B, kWarStart = 0x02, kWarShop = 0x1C, kWarHire = 0x02, kWarBuy = 0x03;
  static constexpr int kQuizQuestions = 3;
  // The right answer of every question.
  static constexpr uint8_t kRightAnswer = 2;
  static constexpr int32_t kQuizAnswered = 12, kQuizPoints = 500;
  static constexpr uint8_t kWarSlot = 3;
  static constexpr uint16_t kWarSeconds = 300;
  static constexpr int32_t kWarOpener = 10002, kWarJoiner = 10003;
  static constexpr uint8_t kJoinerCamp = 2;
  static constexpr uint16_t kWarSpoils = 500;
  static constexpr int32_t kWcgCreator = 10004, kWcgJoiner = 10002, kWcgGm = 5;
  static constexpr const char* kWcgChat = "欢迎入座";
  static constexpr uint8_t kWcgJoinerPlace = 2;
  static constexpr int kWcgBattles = 3, kWcgRankingRecords = 120;
  static constexpr uint16_t kWcgLobbyMap = 15044, kWcgLobbyX = 400, kWcgLobbyY = 300;
  static constexpr const char* kWcgServer = "本服";
  static constexpr const char* kKingPassword = "abc";
  static constexpr uint8_t kKingRegisteredTeam = 4;
  static constexpr int kKingPrizeEntries = 25;
  static constexpr uint16_t kKingFirstPrize = 1;

  static constexpr int32_t kEventNpc = 59000;
  static constexpr int32_t kEventNpcSpot = 1;  // (864, 768) of map 1000
  static constexpr uint16_t kWeaponSerial = 501;
  // The item ids of the two "#suits" records.
  static constexpr uint16_t kSuitItems[2] = {47001, 47002};
  static constexpr uint8_t kWeaponAttributeKind = 1, kWeaponAttributeValue = 3;

  // The question n (1..3): question text and four answers, as ltext.
  static std::string QuestionPayload(int n);
  static std::string SlotListPayload();

  // "#quiz", "#war", "#spoils", "#wcg", "#wcgranking", "#king", "#prizes",
  // "#mall R"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The requests of the quiz and the war; false for any other.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  // "#eventnpc [off]", "#npcnotice", "#wander S", "#weapon"; false for any
  // other word (EventScript_EventNpcs.cpp).
  bool EventNpcCommand(TestGameServer& server, const std::string& word, const std::string& rest);
  // "#invasion", "#wave4", "#endinvasion", "#roam", "#stage N", "#suits";
  // false for any other word (EventScript_Invasion.cpp).
  bool InvasionCommand(TestGameServer& server, const std::string& word, const std::string& rest);
  // The 24-byte record of the "#weapon" weapon.
  static std::string WeaponRecord(uint32_t owner);

  std::vector<ListFrame> Sent;  // every activity message sent, oldest first
  std::vector<uint8_t> Answers;  // the choices of [31 09]
  std::vector<uint16_t> Hires, Purchases;

  // A battle-list record (capacity 16), a 179-byte champion-king team and
  // the 153-byte own battle the creation answers with.
  static std::string BattleListRecord(int32_t creator, const std::string& server, const std::string& game, uint8_t heads);
  static std::string KingTeamRecord(const std::string& password, const std::vector<std::string>& members);
  std::string OwnBattleRecord(uint32_t own, const std::string& game) const;

 private:
  void Send(TestGameServer& server, const std::string& payload);
  // "#mall R".
  bool TableAndMallCommand(TestGameServer& server, const std::string& word, const std::string& rest);
  // The cross-server lobby and the champion-king contest
  // (EventScript_CrossServer.cpp).
  bool CrossServerCommand(TestGameServer& server, const std::string& word);
  bool CrossServerHandle(TestGameServer& server, const ClientRequest& request);
  void SendContest(TestGameServer& server, const std::string& payload);
  int asked_ = 0, right_ = 0, wrong_ = 0;
};

}  // namespace testkit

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
// - "#wcg": the cross-server table list 57 with kWcgTables tables (the
//   first made by kWcgCreator), then the own seat 47 at that table (seat 1
//   the creator, seat 2 the own character) and the table chat line 62 of
//   the game master kWcgGm on the table channel (kWcgChat).
// - "#mall R": the mall purchase result 95 with the byte R (0..255).
// The event NPCs and the attribute weapons:
// - "#eventnpc": NPC kEventNpc arrives at event spot kEventNpcSpot of map
//   1000 (activity 18 mode 1); "#eventnpc off": it leaves (mode 2).
// - "#npcnotice": its arrival notice 90 for the spot.
// - "#wander S" (S 0..24): NPC 60375 to wandering spot S (92).
// - "#weapon": a named attribute weapon of the own character (74, serial
//   kWeaponSerial).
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
  static constexpr int32_t kWcgCreator = 10004, kWcgGm = 5;
  static constexpr int kWcgTables = 2;
  static constexpr const char* kWcgChat = "欢迎入座";

  static constexpr int32_t kEventNpc = 59000;
  static constexpr int32_t kEventNpcSpot = 1;  // (864, 768) of map 1000
  static constexpr uint16_t kWeaponSerial = 501;
  static constexpr uint8_t kWeaponAttributeKind = 1, kWeaponAttributeValue = 3;

  // The question n (1..3): question text and four answers, as ltext.
  static std::string QuestionPayload(int n);
  static std::string SlotListPayload();

  // "#quiz", "#war", "#spoils", "#wcg", "#mall R"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The requests of the quiz and the war; false for any other.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  // "#eventnpc [off]", "#npcnotice", "#wander S", "#weapon"; false for any
  // other word (EventScript_EventNpcs.cpp).
  bool EventNpcCommand(TestGameServer& server, const std::string& word, const std::string& rest);
  // The 24-byte record of the "#weapon" weapon.
  static std::string WeaponRecord(uint32_t owner);

  std::vector<ListFrame> Sent;  // every activity message sent, oldest first
  std::vector<uint8_t> Answers;  // the choices of [31 09]
  std::vector<uint16_t> Hires, Purchases;

 private:
  void Send(TestGameServer& server, const std::string& payload);
  // "#wcg" and "#mall R".
  bool TableAndMallCommand(TestGameServer& server, const std::string& word, const std::string& rest);
  int asked_ = 0, right_ = 0, wrong_ = 0;
};

}  // namespace testkit

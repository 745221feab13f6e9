#pragma once
// The quiz event (activity sub-codes 12-17 and 45) and the famous-sect war
// (31-41 and 46). Each routine takes the activity message with its sub-code
// byte at offset 0. A field the message does not hold raises
// TProtocolError: what an earlier record already changed stays, nothing
// after it happens.
//
// Quiz event:
// - 12 question: the question window is created when absent, the own
//   character stops walking and the window shows; then ltext question (100
//   bytes kept) and four ltext answers (30 bytes each).
// - 13 answer result: 1 "答对了", 2 "答错了", 3 the reply [11] +
//   kQuizAnswerReplyTarget + action 04 (six bytes); other values nothing.
// - 14 end: word right, word wrong, long total right, long; the open
//   question window shows the summary (right x 100 div (right + wrong), the
//   divisor 1 when both are 0).
// - 15 score: long answered, long points into the open score window.
// - 16 prizes: 6-byte records (word item, word, byte, byte count) summed per
//   item in six places, then one notice per place.
// - 17 registration: byte result, then (when more follows) long money, the
//   role's Money; a negative money drops the rest of the message.
// - 45 byte 1: QuizRunning := 1 on the quiz maps 1300, 2800, 3300 and 8100
//   (and the scene interactions reset); 2: QuizRunning := 0.
//
// Famous-sect war:
// - 31 slot list, opens the lobby when it is not open.
// - 32 open result; 33 joined as member; 34 member joined; 35 member left;
//   36 battlefield; 37 slot closed (the status window's Leave).
// - 38 (long id, word kills) records into the role's FamousWarKills
//   (places 1..8), 39 word spoils into FamousWarSpoils, 40 a leaver's notice, 41
//   and 46 notices.
// Camps outside 1..3 and negative ids end the reading of 33 and 34; names
// from the map are cut to 30 bytes on whole characters.
#include <cstdint>
#include <string>

class TPayloadReader;

// The fixed target of the reply to an answer result 3; the server expects
// this value.
constexpr int32_t kQuizAnswerReplyTarget = 0x51554958;  // "XIUQ" in memory
constexpr uint8_t kQuizAnswerReplyAction = 4;

// The name of the map character with the id, cut to 30 bytes on whole
// characters; `fallback` when no character has the id.
std::string WarNameFromMap(int32_t id, const std::string& fallback);

void OnQuizQuestion(const TPayloadReader& p);       // 12
void OnQuizAnswerResult(const TPayloadReader& p);   // 13
void OnQuizEnded(const TPayloadReader& p);          // 14
void OnQuizScore(const TPayloadReader& p);          // 15
void OnQuizPrizes(const TPayloadReader& p);         // 16
void OnQuizRegistration(const TPayloadReader& p);   // 17
void OnQuizRunning(const TPayloadReader& p);        // 45
void OnWarSlotList(const TPayloadReader& p);        // 31
void OnWarOpenResult(const TPayloadReader& p);      // 32
void OnWarJoinedAsMember(const TPayloadReader& p);  // 33
void OnWarMemberJoined(const TPayloadReader& p);    // 34
void OnWarMemberLeft(const TPayloadReader& p);      // 35
void OnWarBattlefield(const TPayloadReader& p);     // 36
void OnWarSlotClosed(const TPayloadReader& p);      // 37
void OnWarKills(const TPayloadReader& p);           // 38
void OnWarSpoils(const TPayloadReader& p);          // 39
void OnWarLeftBattle(const TPayloadReader& p);      // 40
void OnWarTooFew(const TPayloadReader& p);          // 41
void OnWarCampNotice(const TPayloadReader& p);      // 46

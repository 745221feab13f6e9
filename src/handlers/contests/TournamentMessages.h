#pragma once
// The tournament answers of the contest messages (opcode 169): the martial
// tournament (5 answers, 6 history), the sect contest (8 answers, 9 hero
// list) and the team tournament (14..19 answers, 20 history). Each takes
// the fields after the sub-code. A field the message lacks drops it (a
// protocol error); names inside the texts are read by the windows, which
// stop at a name cut short.
//
// The query windows' answers (5, 8, 14..20) go to the window that asked;
// with none made the message changes nothing. The histories make their
// window on first use.
#include <cstdint>
#include <string>

// The sign-up results, one notice each (another result shows nothing):
// 3 the martial tournament's sign-up (a byte not read, the result 0-4),
// 4 its sign-off (a byte not read, the result 1-3), 12 the team
// tournament's sign-up (result 1-6), 13 its team removal (result 1-4).
void OnContestSignUpResult(uint8_t sub, const std::string& fields);
// 10: the contest bout is over; the own character's pools are full again
// (Tqo_Role::ResetAfterContest).
void OnContestBoutOver(const std::string& fields);

// 5: a byte not read, the result kind, the text. Kind 0 "目前未办比赛或报名结束";
// 1..4 the own schedule, a player's schedule, the top eight, the results.
void OnMartialAnswer(const std::string& fields);
// 6: editions held and edition asked (16-bit each), the names.
// Held 0 "目前未办比赛或报名结束", held < asked "欲查询届数尚未举办".
void OnMartialHistory(const std::string& fields);
// 8: sect code (16-bit), kind, text. Kind 0 "未有比赛或查无此人"; 1..3 only
// for the sect the window shows.
void OnSectAnswer(const std::string& fields);
// 9: sect code, held, asked (16-bit each), the names; notices as 6.
void OnSectHistory(const std::string& fields);
// 14..19: the team window's show routine of the sub-code with the text.
void OnTeamAnswer(uint8_t sub, const std::string& fields);
// 20: held and current (16-bit each), then the top eight's names.
void OnTeamHistory(const std::string& fields);

#pragma once
// The notice message (opcode 93): the server's small results and notices
// that arrive outside any window. The payload starts with a code byte;
// codes 1-4 and 8-11 have a second code byte. Each row of the message has
// its own routine, which takes the reader placed after the code bytes,
// reads every field it needs and then acts; a message cut short raises
// TProtocolError in its routine before anything changes, and the
// dispatcher drops it with a log line. Codes and second bytes that have no
// row are logged and ignored.
#include <string>

class TPayloadReader;

void HandleNoticeMessage(const std::string& payload);

// --- Reward bag (code 1): second bytes 1-3 read on from the reader ---------
void HandleRewardBagRow(int second, TPayloadReader& reader);

// --- Timed effects and refusals (codes 2 and 3) ----------------------------
void ShowEffectAddFailure(TPayloadReader& reader);  // 2/1
void ReadEffectList(TPayloadReader& reader);        // 2/2
void ShowUseRefusal(TPayloadReader& reader);        // 2/3
void ReadStateFlags(TPayloadReader& reader);        // 2/4
void ShowMoveRefusal(TPayloadReader& reader);       // 3/2

// --- Daily gift (code 4) ---------------------------------------------------
void ReadDailyGiftState(TPayloadReader& reader);     // 4/1
void ShowDailyRewardResult(TPayloadReader& reader);  // 4/2

// --- Numbered notices, skill gains and kinded notices (codes 5-7) ----------
void ShowNumberedNotice(TPayloadReader& reader);  // 5
void ShowSkillGain(TPayloadReader& reader);       // 6
void ShowKindedNotice(TPayloadReader& reader);    // 7

// --- Kill-value board (code 8) ---------------------------------------------
void ReadOwnKillValue(TPayloadReader& reader);    // 8/1
void ReadKillTopPlayers(TPayloadReader& reader);  // 8/2
void ReadKillTopSects(TPayloadReader& reader);    // 8/3

// --- Training-point exchange list and item mall (code 9) -------------------
void ShowTrainingExchange(TPayloadReader& reader);  // 9/1
void OpenMallCatalogue(TPayloadReader& reader);     // 9/2

// --- Sparring invitation and battle countdown (codes 10 and 11) ------------
void ShowSparInvitation(TPayloadReader& reader);    // 10/1
void StartBattleCountdown(TPayloadReader& reader);  // 11/1

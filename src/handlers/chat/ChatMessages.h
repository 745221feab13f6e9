#pragma once
// The handlers of the chat lines and the server's notices, and their
// registration in the receive dispatcher's table. They run only in the game
// stage.
//
//   4   chat line: channel kind (1), sender id (4), the item-link table
//       (a count byte and 5-byte keys), the text to the end
//   20  server notice: kind (1), then the text to the end, or for kind 4
//       two or three 32-bit values
//   26  status notice: code (1), the text to the end
//   63  mail notice: sender id (4), state (1): 250 is the server's probe
//       (answered [24 15]); from sender 0 it says whether mail waits; 255
//       tells that the own mailbox is full; anything else announces mail
//       (senders 100000000 and above are the system and the service
//       accounts)
//   120 sale announcement: the text to the end
//   140 mute: sub-code 1 mutes every channel (ChatAllowed), 3 the public
//       ones (PublicChatAllowed), 2 lifts both
//
// The world handlers' table registers 63 and 140 (their opcodes belong to
// the world range); the routines live here with the chat.
//
// A sender id of the staff band (100-300) is shown as "GM" and the id; any
// other sender must be in the players directory (except on channel 2) and
// not on the ignore list, or the line is dropped. A game master's role
// with an id up to 1100 sees every sender's id before the name. Friend
// lines (channel 12) show as kind 13 while the friend-chat option is on.
// A whisper whose whole text is kChatProbeWord is the server's probe: it is
// answered with kChatProbeReply at once and shows nothing.
//
// Nearby lines on the contest maps 17334-17336 hide the speaker's name;
// team lines there reach only the members of the own contest team, under
// "<伺服器>". The values notice (20, kind 4) spoils the own food and job
// items by its second value; the first is not an amount. It opens the
// daily-login window while keyed value 5 is set and switch 10 is clear.
//
// Least version: the war maps' chat lines (the panel's fighters, the roster's heroes) wait for the war mode, whose panel lists no fighters and whose roster no message fills
#include <cstdint>
#include <string>

class TMessageTable;

constexpr char kChatProbeWord[] = "QOCHATPING";
constexpr char kChatProbeReply[] = {'\x04', '\x01'};

// The server's time as its last time notice gave it, and whether the server
// is saving (set by "系统存档中", cleared by "系统存档结束").
extern std::string ServerTimeText;
extern uint8_t ServerSaving;

void RegisterChatMessages(TMessageTable& table);

void OnChatMessage(const std::string& payload);   // 4
void OnServerNotice(const std::string& payload);  // 20
void OnStatusNotice(const std::string& payload);  // 26
void OnMailNotice(const std::string& payload);    // 63
void OnSellChat(const std::string& payload);      // 120
void OnModeration(const std::string& payload);    // 140

// Shows a server notice by its kind: 1 "每日公告: " + text (kind 10), 3
// "系统讯息: " + text (kind 12, and the server's time and saving state) and
// 13 the text (kind 14) in the chat log; 2 (a fight: also the kill and death
// logs) and 5-12 in the second log as kinds 21-28; 4 takes the server value
// (the third value) and spoils the own food by the second.
void ShowServerNotice(uint8_t kind, const std::string& text, int32_t first, int32_t second, int32_t third);

#pragma once
// The chat and system-message log as far as it goes today: it queues the
// chat lines and system notices it is given and keeps the contact lists
// (ignore and friend files). It draws nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

struct TSystemMessage {
  std::string Text;
  int Colour = 0;  // 0 notice, 1 warning, 2 loss
};

// One line of the chat log.
struct TChatLine {
  std::string Text;
  int Kind = 0;  // selects the colour and the channel
  bool ParseLinks = false;
  int32_t Sender = -1;
};

// Least version: lines are queued, never shown
class Tqo_NoteForm : public Tqo_Form {
 public:
  void AddChatLine(const std::string& text, int kind, bool parseLinks, int32_t sender);
  // Queues a system notice.
  void AddSystemMessage(const std::string& text, int colour);
  // Add a player to the own character's ignore or friend list: the options'
  // lists take the entry and the contact file is written anew (atomically).
  // False (logged) when the file could not be written.
  bool AddIgnoredPlayer(int32_t id, const std::string& name);
  bool AddFriend(const std::string& tag, const std::string& name, int32_t id);
  // The friend-list notice of a known player coming online (state 1) or
  // going (any other state): posted when the players directory knows the
  // id and its name is on the friend list; ids 100..300 never.
  void NotifyFriendOnline(int32_t id, int32_t state);

  std::vector<TSystemMessage> SystemMessages;
  std::vector<TChatLine> ChatLines;  // queued notices, oldest first
};

extern Tqo_NoteForm* NoteForm;

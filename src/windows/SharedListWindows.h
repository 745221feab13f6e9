#pragma once
// The list editors and list windows of the chat commands: the ignore and
// friends list editor (TDru_StopListen, kind 1 ignore, 2 friends), the
// channel hot-key window (TDru_ChannelHotKey); the shared list window
// filled by kind is FillListWindow (ServiceWindows.h). Each window is created on first use,
// registered and shown; it has no content yet.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

// Least version: an empty window that remembers the kind it was opened in and the list data it was given
class TDru_StopListen : public Tqo_Form {
 public:
  void Open(int32_t kind);
  // Opened with the server's list data (the list windows of opcode 190).
  void Open(int32_t kind, const std::string& data) {
    ListData = data;
    Open(kind);
  }
  void Update(const std::string& data) { ListData = data; }
  int32_t Kind = 0;
  std::string ListData;
};

// Least version: an empty window; the cycle switches are not edited here yet
class TDru_ChannelHotKey : public Tqo_Form {};

extern TDru_StopListen* Dru_StopListen;
extern TDru_ChannelHotKey* Dru_ChannelHotKey;

// Creates the list editor when needed and opens it in `kind`.
void OpenStopListen(int32_t kind);
// Creates the channel hot-key window when needed and shows it.
void OpenChannelHotKey();

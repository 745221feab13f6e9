#pragma once
// The battle protocol's table of received-message handlers: which handler
// each battle opcode (198, 210..251) reaches after HandleBattleMessage has
// set the change flags. A message unit registers its opcodes with one line
// in BattleMessageHandlers' list; an opcode without a handler (218 and 253
// among them) does nothing further.
//
// A handler reads every field before it changes anything and raises
// TProtocolError for a cut or malformed message, which the receive
// dispatcher logs as dropped (never answered). A list message applies its
// whole records up to the first bad one, runs its closing steps, and then
// raises the error so that the drop is logged.
#include <array>
#include <cstdint>
#include <string>

class TVH_Fight;

using TBattleMessageHandler = void (*)(TVH_Fight& fight, const std::string& payload);

class TBattleMessageTable {
 public:
  // Refuses with std::logic_error an opcode outside 198 and 210..251, 218,
  // or one that already has a handler.
  void Add(uint8_t opcode, TBattleMessageHandler handler, const char* name);
  // nullptr: no handler.
  TBattleMessageHandler HandlerOf(uint8_t opcode) const;
  const char* NameOf(uint8_t opcode) const;

 private:
  struct TEntry {
    TBattleMessageHandler handler = nullptr;
    const char* name = "";
  };
  std::array<TEntry, 256> entries_{};
};

// The table, built on first use from the message units' registrations.
const TBattleMessageTable& BattleMessageHandlers();

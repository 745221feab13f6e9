#pragma once
// The table of the receive dispatcher: which handler each of the 256
// opcodes reaches. The table starts empty; each subsystem fills in its own
// opcodes through its registration routine (RegisterSessionMessages,
// RegisterWorldMessages, ...), and the dispatcher calls those routines once,
// in one list, when the table is first used (ReceivedMessageTable).
//
// An opcode belongs to one handler, or is split by the first payload byte
// into ranges that belong to one handler each. A registration that would
// take an opcode, or a first-byte value, that another registration already
// holds is refused with std::logic_error, and the table keeps the first.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/MessageRoute.h"

class TMessageTable {
 public:
  // One registration: an opcode (with the range of its first payload byte
  // when the opcode is split) and its route.
  struct TEntry {
    uint8_t opcode = 0;
    bool byFirstByte = false;
    uint8_t firstLow = 0;  // the range of the first byte, when split
    uint8_t firstHigh = 0;
    TMessageRoute route;
  };

  // The whole opcode goes to the handler.
  void Add(uint8_t opcode, TMessageScope scope, TMessageRoutine routine, const char* name);
  void Add(uint8_t opcode, TMessageScope scope, TStageHandler method, const char* name);
  void Add(uint8_t opcode, TMessageScope scope, TStageSignal signal, const char* name);
  void Add(uint8_t opcode, TMessageScope scope, TOpcodeRoutine routine, const char* name);
  // The messages of the opcode whose first payload byte is in [low, high]
  // go to the handler, first byte included.
  void AddByFirstByte(uint8_t opcode, uint8_t low, uint8_t high, TMessageScope scope, TMessageRoutine routine,
                      const char* name);

  // The route of a message: kind None when nothing is registered for it.
  // TProtocolError for an empty payload of a split opcode.
  TMessageRoute Find(uint8_t opcode, const std::string& payload) const;

  // Every registration, in the order made.
  const std::vector<TEntry>& Entries() const { return entries_; }

 private:
  void Place(const TEntry& entry);

  std::vector<TEntry> entries_;
  // Index into entries_ + 1 of the opcode's whole-opcode registration.
  std::array<uint16_t, 256> whole_{};
  std::array<bool, 256> split_{};
};

// The dispatcher's table, built on first use (StageCtrl_Dispatch.cpp).
const TMessageTable& ReceivedMessageTable();

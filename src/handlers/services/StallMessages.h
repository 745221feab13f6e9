#pragma once
// The portable stalls' messages, sub-codes 21-33 (first edition) and 41-58
// (second edition and the stall timers) of opcode 189, which the family's
// dispatcher (OnResourceArea, handlers/lifeskills/ResourceAreaMessages.h) hands on with the
// sub-code and the fields after it. They keep the own character's stall
// places and hawking phrases, the map's stalls (their world objects, the
// owners' stall marks, positions and lines), the bottom bar's stall state
// (cash box, term, timers, the own-stall flag), and feed the stall windows
// that are open. Reads past the end of a message throw and are dropped by
// the receive dispatcher with a log line; a record cut short at the end of
// a list ends the list.
#include <cstdint>
#include <string>

// Sub-codes 21-33: the first edition's stall.
void OnStallMessage(uint8_t subCode, const std::string& rest);
// Sub-codes 41-58: the second edition's stall (its rows are the first
// edition's with the sub-code plus 20), the cash box and the timers.
void OnStallMessage2(uint8_t subCode, const std::string& rest);

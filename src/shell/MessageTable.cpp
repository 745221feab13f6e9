#include "shell/MessageTable.h"

#include <stdexcept>

#include "net/TPayloadReader.h"

namespace {

using Kind = TMessageRoute::Kind;

TMessageTable::TEntry Whole(uint8_t opcode, TMessageRoute route) {
  TMessageTable::TEntry entry;
  entry.opcode = opcode;
  entry.route = route;
  return entry;
}

std::string Describe(const TMessageTable::TEntry& entry) {
  std::string text = entry.route.name;
  if (entry.byFirstByte)
    text += " (first byte " + std::to_string(entry.firstLow) + ".." + std::to_string(entry.firstHigh) + ")";
  return text;
}

}  // namespace

void TMessageTable::Add(uint8_t opcode, TMessageScope scope, TMessageRoutine routine, const char* name) {
  TMessageRoute route{Kind::Routine, scope, nullptr, routine, nullptr, nullptr, name};
  Place(Whole(opcode, route));
}

void TMessageTable::Add(uint8_t opcode, TMessageScope scope, TStageHandler method, const char* name) {
  TMessageRoute route{Kind::Method, scope, method, nullptr, nullptr, nullptr, name};
  Place(Whole(opcode, route));
}

void TMessageTable::Add(uint8_t opcode, TMessageScope scope, TStageSignal signal, const char* name) {
  TMessageRoute route{Kind::SceneReady, scope, nullptr, nullptr, signal, nullptr, name};
  Place(Whole(opcode, route));
}

void TMessageTable::Add(uint8_t opcode, TMessageScope scope, TOpcodeRoutine routine, const char* name) {
  TMessageRoute route{Kind::Battle, scope, nullptr, nullptr, nullptr, routine, name};
  Place(Whole(opcode, route));
}

void TMessageTable::AddByFirstByte(uint8_t opcode, uint8_t low, uint8_t high, TMessageScope scope,
                                   TMessageRoutine routine, const char* name) {
  if (low > high) throw std::logic_error(std::string(name) + ": empty first-byte range");
  TEntry entry = Whole(opcode, {Kind::Routine, scope, nullptr, routine, nullptr, nullptr, name});
  entry.byFirstByte = true;
  entry.firstLow = low;
  entry.firstHigh = high;
  Place(entry);
}

void TMessageTable::Place(const TEntry& entry) {
  for (const TEntry& held : entries_) {
    if (held.opcode != entry.opcode) continue;
    bool overlap = !held.byFirstByte || !entry.byFirstByte ||
                   (entry.firstLow <= held.firstHigh && held.firstLow <= entry.firstHigh);
    if (overlap)
      throw std::logic_error("opcode " + std::to_string(entry.opcode) + ": " + Describe(entry) +
                             " refused, it belongs to " + Describe(held));
  }
  entries_.push_back(entry);
  if (entry.byFirstByte)
    split_[entry.opcode] = true;
  else
    whole_[entry.opcode] = static_cast<uint16_t>(entries_.size());
}

TMessageRoute TMessageTable::Find(uint8_t opcode, const std::string& payload) const {
  if (whole_[opcode]) return entries_[whole_[opcode] - 1u].route;
  if (!split_[opcode]) return {};
  // One opcode, several families: the first payload byte chooses.
  uint8_t first = TPayloadReader(payload).Byte(0);
  for (const TEntry& entry : entries_)
    if (entry.byFirstByte && entry.opcode == opcode && first >= entry.firstLow && first <= entry.firstHigh)
      return entry.route;
  return {};
}

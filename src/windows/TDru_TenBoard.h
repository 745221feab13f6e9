#pragma once
// The top-ten board: one board kind and its ten entries (a name and a
// value each), shown when the board message has filled them.
#include <array>
#include <cstdint>
#include <string>

#include "windows/ServiceWindows.h"

struct TTenBoardEntry {
  std::string Name;
  int64_t Value = 0;
};

// Least version: keeps its kind and entries and is shown; no board is drawn
class TDru_TenBoard : public TServiceWindow {
 public:
  explicit TDru_TenBoard(uint8_t kind) : Kind(kind) {}
  void Show() { ShowWith("Show", {Kind}); }
  const uint8_t Kind;
  std::array<TTenBoardEntry, 10> Entries;  // entries 1..10 at 0..9
};

extern TDru_TenBoard* Dru_TenBoard;

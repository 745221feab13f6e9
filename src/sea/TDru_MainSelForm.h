#pragma once
// The ship-service window of the harbour NPCs: made with its two kind
// values, registered and filled. Today it keeps its kinds and the text it
// was filled with.
#include <cstdint>
#include <string>

#include "windows/ServiceWindows.h"

// Least version: keeps its kinds, fill text and entry updates and is shown; no ship services are listed or chosen
class TDru_MainSelForm : public TServiceWindow {
 public:
  TDru_MainSelForm(int32_t first, int32_t second) : First(first), Second(second) {}
  void Fill(const std::string& text);
  void UpdateEntries(const std::string& data) { Record("UpdateEntries " + std::to_string(data.size())); }
  void UpdateEntry(const std::string& data) { Record("UpdateEntry " + std::to_string(data.size())); }
  const int32_t First;
  const int32_t Second;
  std::string FillText;
};

extern TDru_MainSelForm* Dru_MainSelForm;

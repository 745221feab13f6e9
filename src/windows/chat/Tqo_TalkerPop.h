#pragma once
// The pop-up of the last ten whisper partners, created with the game
// windows. The chat handler (and the activity handler) add a partner on
// every whisper that arrives: a partner already listed changes nothing
// (neither the order nor the name), an eleventh drops the oldest. A click
// on a name puts it into the whisper-target dialog's name editor. Names
// longer than 11 bytes are shown cut to the whole characters of 11 bytes.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_PopForm.h"

class Tqo_TalkerPop : public Tqo_PopForm {
 public:
  static constexpr int32_t kMaxTalkers = 10;

  Tqo_TalkerPop();

  void AddTalker(int32_t playerId, const std::string& name);
  // The text an entry shows for a name.
  static std::string ShortName(const std::string& name);
  // The entry whose rectangle holds the point, -1 none.
  int32_t EntryAt(int32_t x, int32_t y) const;

  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t TalkerCount = 0;
  std::array<std::string, kMaxTalkers> TalkerNames{};
  std::array<int32_t, kMaxTalkers> TalkerIds{};
};

extern Tqo_TalkerPop* TalkerPop;

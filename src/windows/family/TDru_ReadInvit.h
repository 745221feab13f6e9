#pragma once
// The wedding invitation card a guest receives: the host's name, the
// wedding's month and day, the first and last double-hour of its slot and
// the three lottery gifts. A press anywhere on the card closes it.
//
// Layout (window coordinates): "mag011" ("mag011s" with the simplified
// set) 504 x 261 at (150, 110); the name centred in a 128-pixel box at
// (43, 93), month (223, 93), day (270, 93), first double-hour (322, 93),
// last (389, 93); "    京  " at (43, 132); the gift names joined by "，"
// at (143, 200), 300 wide.
//
// The record, 36 bytes: the wedding slot's game time (an unsigned count of
// quarter-hours), the host name (a length byte and 16 bytes; a length
// beyond 16 is held to 16 and the name cut on a character boundary) and
// three 5-byte gift entries (item id, count, extra flags).
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class TDru_ReadInvit : public Tqo_Form {
 public:
  static constexpr size_t kRecordBytes = 36;
  static constexpr size_t kNameBytes = 16;

  TDru_ReadInvit();

  // Shows the record (at least 36 bytes; the opener drops a shorter one).
  // An empty card (time 0, no name) is the notice "婚礼已经结束" and the
  // window closes; otherwise it is focused and made modal.
  void Open(const std::string& record);
  // Modal state off, out of the window manager, freed after the running
  // handler, the global cleared.
  void Close();

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::string HostName;
  std::string MonthText;
  std::string DayText;
  std::string FirstShichen;
  std::string LastShichen;
  std::array<std::string, 3> GiftNames;
  int32_t NameOffset = 0;
};

extern TDru_ReadInvit* Dru_ReadInvit;

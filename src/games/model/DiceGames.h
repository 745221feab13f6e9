#pragma once
// The two dice gambles of the dice scene mode (4): the gamble against the
// house and the group gamble of up to seven players. Each is one object
// of the stage lifetime, made by the dice messages and freed when its
// gamble ends; the messages feed them the server's values.
#include <array>
#include <cstdint>

// Least version: keeps the server's values; no dice are drawn and no mouse input is taken
class LBW_DiceHandle {
 public:
  uint8_t PreviousSceneMode = 0;
  uint8_t State = 0;
  std::array<uint8_t, 3> Dice{};
  int32_t Stake = 0;
  int32_t Win = 0;
  int32_t ShownMoney = 0;
};

// One place at the group table: slot 0 is the leader.
struct TDiceMember {
  int32_t Id = 0;
  uint8_t Byte = 0;
  uint8_t Confirmed = 0;
  int32_t Total = 0;
  bool operator==(const TDiceMember&) const = default;
};

// Least version: keeps the server's values; no table is drawn and no mouse input is taken
class LBW_MultiDiceHandle {
 public:
  static constexpr int32_t kSlots = 7;
  // The slot (0..6) of a member id; -1 when none holds it.
  int32_t SlotOf(int32_t id) const;
  // The member of slot `slot` (1..6) leaves: the later slots move down one
  // place and slot 6 is cleared. Other slots change nothing.
  void RemoveSlot(int32_t slot);

  uint8_t PreviousSceneMode = 0;
  uint8_t State = 0;
  int32_t Stake = 0;
  std::array<TDiceMember, kSlots> Members{};
  int32_t Die1 = 0, Die2 = 0;
  int32_t MoneyAfter = 0;
  int32_t Pot = 0;
  // The game clock when the stopwatch started; 0 when it is not running.
  uint32_t StopwatchStart = 0;
  bool StopwatchRunning = false;
};

extern LBW_DiceHandle* DiceHandle;
extern LBW_MultiDiceHandle* MultiDiceHandle;

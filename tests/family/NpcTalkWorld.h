#pragma once
// The world of the NPC talk tests: the headquarters world with an NPC table
// of a guard, a story host (an NPC figure) and a story guest (a player's
// look), the battle controller and the command panel's state, the own
// character named "阿飞"; and the talk's openers and presses.
#include <cstdint>
#include <string>

#include "HeadquartersWorld.h"

class TDru_NpcTalk;

namespace npc_talk_world {

constexpr uint16_t kHost = 58098, kGuest = 58120, kGuard = 41001;
constexpr uint16_t kHostFigure = 1200, kGuestFigure = 12;

class NpcTalkWorld : public headquarters_world::HeadquartersWorld {
 protected:
  NpcTalkWorld();

  // A new talk of the kind opened with the text and value (the test fails
  // when none opens).
  static TDru_NpcTalk& Open(int32_t kind, const std::string& text = {}, uint8_t value = 0);
  // A press on row i (0-based) of the open talk.
  static void Choose(int32_t row);
  // One frame; whether the talk has closed (it is freed at the frame's end).
  bool ClosedAfterFrame();
  static void Headquarters(uint8_t hq);
};

}  // namespace npc_talk_world

#pragma once
// The player's steps at an NPC of the sample map that the NPC demos share:
// the click on the NPC (past the NPC's click gap) that opens its talk, and
// a press on one of the talk's choices, all through the window manager.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "SessionTestSupport.h"
#include "core/GameTickMs.h"
#include "session/Tqo_GameSet.h"
#include "support/ScreenInput.h"
#include "ui/TPoint.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPCManager.h"

namespace session_test {

// The option "显示人名": the map's name pass draws the names, and a mouse
// on an NPC's name hovers the NPC.
constexpr int kShowNamesOption = 5;

inline bool OnTheScreen(TPoint p) { return p.X >= 0 && p.Y >= 0 && p.X < 800 && p.Y < 600; }

// A press on the map right after a scene change is not taken: the player
// looks a moment first.
inline void WaitOutSceneEntry(SessionWorld& world) {
  if (GameClockMs() - MenuHandler->SceneChangeTime <= Tqo_MenuHandler::kSceneEntryClickMs)
    world.Advance(static_cast<int64_t>(Tqo_MenuHandler::kSceneEntryClickMs) + 50);
}

// An NPC whose name lies off the screen: the own character stands beside
// it (as after a walk there), and the view follows it in the next frames.
inline bool BringIntoView(SessionWorld& world, const Tqo_NPC& npc) {
  if (OnTheScreen(testing_support::NpcNamePoint(npc))) return true;
  Tqo_Man& own = *qo_Mans->MyRole;
  own.SetX(npc.X + 60);
  own.SetY(npc.Y);
  return world.StepUntil([&] { return OnTheScreen(testing_support::NpcNamePoint(npc)); }, 50);
}

// The player's click on the NPC: the names shown, the NPC brought into
// view when its name is off the screen, a frame drawn with the mouse on its
// name, then a press and release there, which the map click window hands
// to the NPC. A click within the NPC's click gap of the last one is
// refused, so the player waits it out first. False, with a test failure,
// when the name stays off the screen or the frame finds another object
// under the mouse.
inline bool PressNpc(SessionWorld& world, Tqo_NPC& npc) {
  if (GameSet) GameSet->OptionSwitches[kShowNamesOption - 1] = 1;
  if (!BringIntoView(world, npc)) {
    const TPoint at = testing_support::NpcNamePoint(npc);
    ADD_FAILURE() << "NPC " << npc.Number << "'s name stays off the screen at " << at.X << ", " << at.Y;
    return false;
  }
  if (GameClockMs() - npc.SelectTime < Tqo_NPC::kClickGapMs) world.Advance(Tqo_NPC::kClickGapMs);
  WaitOutSceneEntry(world);
  const TPoint at = testing_support::NpcNamePoint(npc);
  DrawnFrameWithMouseAt(world, at.X, at.Y);
  if (MenuHandler->HoverObject != &npc) {
    ADD_FAILURE() << "the mouse at " << at.X << ", " << at.Y << " is not on NPC " << npc.Number;
    return false;
  }
  PressAndReleaseAt(at.X, at.Y);
  return true;
}

// NPC `number` clicked; true once its talk shows `choices` choices.
inline bool ClickNpcTalk(SessionWorld& world, uint16_t number, int32_t choices) {
  Tqo_NPC* npc = NPCManager ? NPCManager->NpcOfNumber(number) : nullptr;
  if (!npc || !PressNpc(world, *npc)) return false;
  return world.StepUntil([choices] { return TalkForm && TalkForm->Visible && TalkForm->ChoiceCount == choices; }, 50);
}

// A press on choice `choice` of the open talk.
inline void PressTalkChoice(int32_t choice) {
  const auto& r = TalkForm->ChoiceRects[static_cast<size_t>(choice)];
  testing_support::ClickAt(r.Left + 1, r.Top + 1);
}

}  // namespace session_test

#pragma once
// The player's steps at an NPC of the sample map that the NPC demos share:
// the click (past the NPC's click gap) that opens its talk, and a press on
// one of the talk's choices through the window manager.
#include <cstddef>
#include <cstdint>

#include "SessionTestSupport.h"
#include "support/ScreenInput.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"

namespace session_test {

// NPC `number` clicked; true once its talk shows `choices` choices.
inline bool ClickNpcTalk(SessionWorld& world, uint16_t number, int32_t choices) {
  Tqo_NPC* npc = NPCManager ? NPCManager->NpcOfNumber(number) : nullptr;
  if (!npc) return false;
  npc->SelectTime -= Tqo_NPC::kClickGapMs;
  npc->DoSelect();
  return world.StepUntil([choices] { return TalkForm && TalkForm->Visible && TalkForm->ChoiceCount == choices; }, 50);
}

// A press on choice `choice` of the open talk.
inline void PressTalkChoice(int32_t choice) {
  const auto& r = TalkForm->ChoiceRects[static_cast<size_t>(choice)];
  testing_support::ClickAt(r.Left + 1, r.Top + 1);
}

}  // namespace session_test

#pragma once
// The NPC dialogue window as the scene's talk and question effects reach
// it. The window sets these hooks when it is made and clears them when it
// goes, so they are set exactly while it exists (Present).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Hook.h"

class Tqo_NPC;

struct TTalkFormHooks {
  // A conversation in the emptied window: alternating pages, the own
  // character first (ShowTextPages), or pages that name their speakers
  // (ShowPages). `npc` gives the portrait and the speaker's name (none
  // without an NPC); the window ends the effect `ticket` when it closes.
  THook<void(const Tqo_NPC* npc, uint32_t ticket, const std::vector<std::string>& pages)> ShowTextPages{
      "TalkFormHooks.ShowTextPages"};
  THook<void(const Tqo_NPC* npc, uint32_t ticket, const std::vector<int32_t>& speakers,
             const std::vector<std::string>& pages)>
      ShowPages{"TalkFormHooks.ShowPages"};
  // The text of the window's first page.
  THook<std::string()> FirstPage{"TalkFormHooks.FirstPage"};
  // One page of the NPC's text with choice lines in the emptied window,
  // modal; the clicked choice's index goes to `choice`.
  THook<void(const Tqo_NPC* npc, uint32_t ticket, const std::string& text, const std::vector<std::string>& choices,
             std::function<void(int32_t index)> choice)>
      AskChoice{"TalkFormHooks.AskChoice"};

  // Whether the window exists.
  bool Present() const { return ShowPages.IsSet(); }
  void Clear();
};
extern TTalkFormHooks TalkFormHooks;

#pragma once
// The NPC dialogue window: the stage controller creates it with the game
// windows. Today it keeps what the scene's talk and question effects give
// it (the NPC, the speaker's name, the pages, the choice texts and the
// choice callback), turns pages and takes a choice; closing it, or a
// choice, ends the scene effect that opened it (only that effect: a queue
// cleared meanwhile is left alone) and clears the event pack's talk mark.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/TObjectRef.h"
#include "ui/Tqo_Form.h"

class Tqo_NPC;

// Least version: no drawing, portraits, arrows or mouse input; pages turn and choices are taken through NextPage and Choose
class Tqo_TalkForm : public Tqo_Form {
 public:
  static constexpr size_t kMaxPages = 64;
  static constexpr size_t kPageBytes = 250;
  static constexpr size_t kMaxChoices = 6;

  // Empties the pages, the choices and the speaker's name.
  void Clear();
  void SetNpc(Tqo_NPC* npc);
  Tqo_NPC* Npc() const;
  void SetSpeakerName(const std::string& name) { SpeakerName = name; }
  // Page 0 := the text's first 250 bytes.
  void SetText(const std::string& text);
  const std::string& Text() const;
  void SetChoices(const std::vector<std::string>& texts);
  // A conversation of alternating pages; shown and modal.
  void ShowTextPages(const std::vector<std::string>& pages);
  // Pages that each carry an event (0 none); shown and modal.
  void ShowPages(const std::vector<std::string>& pages, const std::vector<int32_t>& events);
  // One page with choices; the pick goes to `onChoice`.
  void ShowWithCallback(std::function<void(int32_t index)> onChoice);
  // The next non-empty page; past the last one the window closes.
  void NextPage();
  // The choice line `index` was picked (an index outside the lines does
  // nothing).
  void Choose(int32_t index);
  // Hides the window and ends its effect.
  void Close();

  std::string SpeakerName;
  std::vector<std::string> Pages;
  std::vector<int32_t> PageEvents;
  std::vector<std::string> ChoiceTexts;
  int32_t PageIndex = 0;
  bool HasChoices = false;
  // The scene effect this window ends (the queue's running ticket).
  uint32_t EffectTicket = 0;

 private:
  void Open();
  TObjectRef npc_;
  std::function<void(int32_t)> onChoice_;
};

extern Tqo_TalkForm* TalkForm;

#pragma once
// The NPC dialogue window (591 x 339 at (100, 100)): a portrait square, the
// speaker's name under it, an upper text box for the NPC's words and a
// lower one for the own character's words and the choice lines. It shows a
// conversation of up to 64 pages of 250 bytes, turned by the arrow of the
// box that speaks, or one page of NPC text with up to six numbered choice
// lines whose click is reported to a callback. One instance lives with the
// game windows; while shown it is the modal window, and every way it closes
// ends the modal state, pops the scene controller's front effect and clears
// the event pack's dialogue flag.
//
// Whose page: with PageSpeakers, page p is spoken by NPC SpeakerIds[p] (0 =
// the own character; a page past the list keeps the portrait and name of
// the last NPC); otherwise odd pages are the NPC's and even pages the own
// character's. While choice lines are set, the NPC speaks on every page.
// Calls beyond the tables (more than 64 pages or 6 choices, an empty
// speaker list, a speaker missing from the NPC table) never write outside
// them: extra pages and choices are dropped, and an unknown speaker shows
// no portrait and no name.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "media/TRect.h"
#include "ui/Tqo_Form.h"

class TMapObject;
class Tqo_Button;

class Tqo_TalkForm : public Tqo_Form {
 public:
  static constexpr int32_t kMaxPages = 64;
  static constexpr size_t kPageBytes = 250;
  static constexpr int32_t kMaxChoices = 6;
  static constexpr int32_t kNoPicture = -1;  // the figure is drawn instead
  static constexpr int32_t kOwnPicture = -2; // the speaker is not an NPC
  static constexpr uint16_t kWhite = 0xFFFF;
  static constexpr uint16_t kRed = 0xF800;

  // What the portrait square shows on the current page.
  enum class TPortrait : uint8_t { None, Picture, Figure, Own };

  using TChoiceHandler = std::function<void(void* owner, int32_t choice)>;

  // Sets the scene's hooks of the window (TalkFormHooks); the destructor
  // clears them.
  Tqo_TalkForm();
  ~Tqo_TalkForm() override;

  // Empties the choice texts, the speaker name and the pages in use;
  // PageCount 0, no choices (ChoiceCount, the rectangles and PageSpeakers
  // stay).
  void Clear();
  void SetSpeakerName(std::string_view name);
  // An NPC on the map (its portrait and figure), another character (the own
  // portrait) or nullptr (none).
  void SetNpc(const TMapObject* speaker);
  // The portrait and figure of NPC kind `number` from the NPC table.
  void SetPortrait(int32_t number);
  // A conversation whose pages name their speakers.
  void ShowPages(int32_t count, const std::vector<int32_t>& speakers, const std::vector<std::string>& texts);
  // A conversation of alternating pages, the own character first.
  void ShowTextPages(int32_t count, const std::vector<std::string>& texts);
  // Page 0 becomes the first 250 bytes of the text.
  void SetText(std::string_view text);
  // Places choice line `index` below the one before it (15 pixels per
  // started 40 bytes) and sets ChoiceCount to index + 1.
  void SetChoiceLine(int32_t index, std::string_view text);
  void SetChoiceCount(int32_t count);
  void SetChoices(int32_t count, const std::vector<std::string>& texts);
  // One page of choices, shown modal and focused; `handler` gets the
  // clicked choice.
  void ShowWithCallback(TChoiceHandler handler, void* owner);
  // The arrows' click: the next non-empty page, or closing after the last.
  void NextPage();
  // The first non-empty page and the arrows of its speaker (the first Draw
  // after a show runs it).
  void UpdateArrows();
  // Hidden at once with the modal state ended (the status codes that end
  // an escort); no effect is popped.
  void Hide();

  bool NpcSpeaks(int32_t page) const;
  bool OnLastPage() const { return PageIndex + 1 == PageCount; }
  TPortrait PortraitShown() const;
  // The own character's portrait picture (the gauge portrait table by sex,
  // first status byte and face); -1 when the table has none for them.
  static int32_t OwnPortraitPicture();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  const TMapObject* Npc = nullptr;
  int32_t PortraitPicture = kNoPicture;
  int32_t FigureLook = kNoPicture;
  bool RefreshArrows = false;
  bool HasChoices = false;
  std::string SpeakerName;
  std::array<std::string, kMaxChoices> ChoiceTexts{};
  std::array<TRect, kMaxChoices> ChoiceRects{};
  std::array<uint16_t, kMaxChoices> ChoiceColors{};
  int32_t ChoiceCount = 0;
  int32_t PageIndex = 0;
  int32_t PageCount = 0;
  TChoiceHandler OnChoice;
  void* ChoiceOwner = nullptr;
  int32_t NameX = 0;
  int32_t NameY = 0;
  std::array<std::string, kMaxPages> Pages{};
  Tqo_Button* UpperArrow = nullptr;
  Tqo_Button* LowerArrow = nullptr;
  int32_t ClickedChoice = -1;
  bool PageSpeakers = false;
  std::vector<int32_t> SpeakerIds;
  // The scene effect this window ends (the queue's ticket of the effect
  // that opened it; 0: the front effect). A queue cleared meanwhile is left
  // alone.
  uint32_t EffectTicket = 0;

 private:
  void SetSceneHooks();
  void CopyPages(int32_t count, const std::vector<std::string>& texts);
  void ShowModal();
  void Close();
  // The modal state is over: the opening effect ends and the fight mark and
  // the dialogue flag clear.
  void EndEffect();
  void SetArrowsForPage();
  void SpeakerFromTable(int32_t number);
  void DrawOwnName(const TPaintContext& ctx) const;
};

extern Tqo_TalkForm* TalkForm;

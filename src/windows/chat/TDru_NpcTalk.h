#pragma once
// The NPC talk window: one dialogue for forty talk kinds, a speaker's
// portrait (or figure) and name, a talk text and either up to four numbered
// choices or a paged story turned by the next arrow. The kind, given when
// the window is made, decides the texts and what each choice does:
//   1     the headquarters guard for a leader: query the siege days (the
//         opening message's payload opens the siege-days view) or cancel;
//   2     the headquarters guard when the siege begins: attack, defence,
//         watch or cancel (the war-map actions of battle/model/TVH.h, after
//         the window manager's SiegeTargetMap is set to 9605 + the
//         headquarters);
//   3, 4  the summit guard: join or watch the summit battle, or a warning
//         closed by the arrow;
//   5     the summoned merchant (item 58204): rest [57 03], call the shop
//         ([A3 0F 01] + bag slot, a new shop stock, the shop request 36)
//         after a question, or leave;
//   6..16 the eleven roadside encounters: a scene and four reactions; a
//         reaction sends [9E 36] + choice and shows the outcome the server
//         chose at Open, the arrow closes (encounter 1 with outcome 2 starts
//         the encounter fight first); unanswered, the talk closes after
//         300,000 ms;
//   17..40 the contest stories: one line a page with its speaker, the arrow
//         turns; after the last page the contest pop-up (kind by talk) gets
//         the countdown, kind 27 sends [9B 1C 02 05] instead; left alone,
//         the story sends [9B 1C 02] + its stage after 180,000 ms and closes.
// The texts and speakers are windows/chat/NpcTalkTables.h's.
//
// One global instance (Dru_NpcTalk): an opener makes it only while none is
// open (188/61 reuses an open one), with OpenNewNpcTalk or
// CreateGlobalWindow + Open. Open focuses it and makes it modal; every
// close releases the modal state, takes the window out of the manager and
// frees it after the running handler.
//
// Layout (window coordinates): frame "tlk002" 591 x 375 at (130, 70); the
// portrait at (50, 58), or the figure centred at (110, 158) clipped to
// (50, 58)-(170, 178); the name at 102 - trunc(3.4 x its bytes), 211; the
// talk text at (203, 46) wrapped at 348; the rows at (203, 230 + 18 i),
// 16 high to x 551, white, the row under the mouse red; a story's page at
// (203, 248); the countdown at (503, 46); the next arrow "arr202" 36 x 20
// at (490, 190), made for kinds 4 and 6..40.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;

class TDru_NpcTalk : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 130, kTop = 70, kWidth = 591, kHeight = 375;
  static constexpr int32_t kRowX = 203, kRowRight = 551, kRowY = 230, kRowStep = 18, kRowHeight = 16;
  static constexpr int32_t kTextX = 203, kTextY = 46, kTextWidth = 348, kPageY = 248;
  static constexpr int32_t kPortraitX = 50, kPortraitY = 58, kPortraitRight = 170, kPortraitBottom = 178;
  static constexpr int32_t kFigureX = 110, kFigureY = 158, kNameX = 102, kNameY = 211, kNameWidth = 200;
  static constexpr int32_t kCountdownX = 503, kCountdownY = 46;
  static constexpr int32_t kArrowX = 490, kArrowY = 190, kArrowWidth = 36, kArrowHeight = 20;
  static constexpr uint32_t kEncounterMs = 300000, kStoryMs = 180000;
  static constexpr uint16_t kMerchantNpc = 39014, kMerchantItem = 58204;
  static constexpr int32_t kSiegeMapBase = 9605;
  static constexpr int32_t kNoPicture = -1;

  // Create: position, size, frame, the next arrow for kinds 4 and 6..40,
  // no chosen row.
  explicit TDru_NpcTalk(int32_t kind);

  // Keeps the text and value, fills the talk by kind, sets the speaker,
  // focuses the window and makes it modal; kinds 6..16 hide the arrow. A
  // kind-2 talk while the current headquarters is outside 1..8 is
  // malformed: it is not filled and closes at once (logged), so no empty
  // modal window stays behind.
  void Open(const std::string& text, uint8_t value);
  // The speaker from the NPC table (an id not in the table gives the
  // first record): the portrait always, figure and name by kind.
  void SetSpeaker(uint16_t npcId);
  // The name's place: x 102 - trunc(3.4 x bytes), y 211 (window coordinates).
  void SetSpeakerName(const std::string& name);
  void Close();
  // The next arrow's press.
  void NextPage();
  // The answer to the merchant question of kind 5.
  void AnswerMerchantCall(bool ok, int32_t tag);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  // The time-outs first (only while the countdown runs), then the window.
  void Paint(const TPaintContext& ctx) override;

  // The row (0-based) under the screen point, -1 outside the rows shown.
  int32_t RowAt(int32_t x, int32_t y) const;
  bool ArrowShown() const;
  // Seconds left of the running countdown (300 or 180 less those gone, at
  // least 0); 0 while none runs.
  int32_t SecondsLeft() const;
  bool IsEncounter() const;
  bool IsStory() const;

  const int32_t TalkKind;
  uint8_t Value = 0;           // the outcome (6..16), the page (17..40)
  std::string TalkText;
  std::string PayloadText;     // the text Open kept
  std::vector<std::string> Lines;
  int32_t ChosenRow = -1;      // row + 1 of the last click
  int32_t PortraitPicture = kNoPicture;
  int32_t FigureNumber = -1;   // -1 none
  bool OwnFigure = false;      // the own character's look is drawn
  bool PlayerFigure = false;   // the figure is drawn as a player's
  std::string SpeakerName;
  int32_t NameLeft = 0, NameTop = 0;  // window coordinates
  uint32_t CountdownStart = 0;
  bool CountdownRunning = false;
  bool Closed = false;
  Tqo_Button* NextArrow = nullptr;

 private:
  void Fill();
  void ChooseGuardRow(int32_t row);
  void ChooseSiegeRow(int32_t row);
  void ChooseSummitRow(int32_t row);
  void ChooseMerchantRow(int32_t row);
  void ChooseReaction(int32_t row);
  void EndStory();
  void CloseLater();
  void DrawSpeaker(const TPaintContext& ctx) const;
};

extern TDru_NpcTalk* Dru_NpcTalk;

// Makes the talk of `kind` (registered with the window manager) and opens
// it with the text and value, when no talk is open; otherwise nothing.
// Answers the window opened, or nullptr.
TDru_NpcTalk* OpenNewNpcTalk(int32_t kind, const std::string& text = {}, uint8_t value = 0);

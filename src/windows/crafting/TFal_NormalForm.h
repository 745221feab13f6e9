#pragma once
// The multi-purpose window: one class for five small uses, chosen by the
// kind it is made in; one instance at a time (Fal_NormalForm), every opener
// closes the open one first.
//
// Kind 0, a note: one text (the game tips), "add014" placed by its opener,
// the close box at (292, 8). Kind 1, a timed quiz question: 480 x 133 at
// (160, 20), "add009" in three slices, no close box; the question number,
// the doubled-reward mark and the reward line (SetQuestionHeader), the
// question and a countdown from 5 that closes the window at 0. Kind 2, the
// eight items of a group (the champions' statues, groups 1..3): "frm004"
// 523 x 458 at (150, 30), the tabs "tab001".."tab004". Kinds 3 and 4, the
// inner pill ("内丹"): "Back001" 401 x 260 at (199, 190) with four actions,
// or "Back002" 450 x 300 at (149, 150) with six and twelve level pips of
// "Suit002"; the pill rows (ShowPillInfo, ShowPillDetails) follow the
// session's inner-pill record.
//
// Pill actions (PillAction 1..6): train the level with knowledge points
// [31 AF 03] + 16-bit amount, store pill value from study points
// [31 AF 04] + 16-bit amount, gather [31 AF 05] and release [31 AF 06]
// inner strength (both close the window), strengthen with the bead 37534
// or 37535 [31 AF 08] + bead id after a yes/no question. Each refusal is a
// notice. An amount is lowered to the room left (level value 1000, pill
// value 5,000,000) and sent as at most 65,535.
#include <array>
#include <cstdint>
#include <string>

#include "ui/TFal_StrList.h"
#include "ui/Tqo_Form.h"

class TFal_ItemImage;
class Tqo_Button;
class Tqo_CloseButton;

class TFal_NormalForm : public Tqo_Form {
 public:
  static constexpr int32_t kNote = 0, kQuestion = 1, kItemGroup = 2, kPill = 3, kPillDetails = 4;
  static constexpr int32_t kCountdownSeconds = 5;
  static constexpr int32_t kItemCells = 8, kPillActions = 6, kPips = 12;
  static constexpr uint16_t kFirmBead = 37534, kBodhiBead = 37535;
  static constexpr uint16_t kPillItemBase = 37308;

  explicit TFal_NormalForm(int32_t kind);

  // Closes and frees the open instance, if any (clears the modal window).
  static void CloseInstance();
  // The opener: the open instance closed, a new one of the kind made and
  // registered, then kind 2 shows the item group `value` and every kind is
  // shown (Show with no text).
  static TFal_NormalForm* ShowNew(int32_t kind, int32_t value);
  // The inner-pill window of the items 37309-37313 in place of the open
  // instance: kind 4 while the bags hold the extra bag, else 3, shown
  // without text; then its request [31 AF 02] is queued.
  static void ShowInnerCores(bool extraBag);
  // The resource-area message's timed question: a new window of kind 1
  // shown with the text, its header for the number and the doubled flag.
  static void ShowQuestion(int32_t number, bool doubled, const std::string& text);
  // The pill record changed: an open window of kind 3 or 4 shows it again
  // (detailsOnly: only kind 4).
  static void RefreshPill(bool detailsOnly = false);

  // Kind 1: the question row "Q:" + text, the countdown row, the countdown
  // started at 5 and the window focused (not modal). Other kinds: focused
  // and modal.
  void Show(const std::string& text);
  // Kind 1's number row "第N题", with `doubled` the mark "(奖励加倍)" and the
  // reward row "名声:R 江湖历练:R" right-aligned to x 470 (R by the
  // question number, 1..30; no reward row text for another number).
  void SetQuestionHeader(int32_t number, bool doubled);
  // The reward of a question number, 0 outside 1..30.
  static int32_t QuestionReward(int32_t number);
  // Kind 2: the eight cells show group 1..3 (count 0, the item's key byte);
  // another group changes nothing.
  void ShowItemGroup(int32_t group);
  // Kind 3's four pill rows and the pill's item cell.
  void ShowPillInfo();
  // Kind 4's six pill rows, the item cell and the pips.
  void ShowPillDetails();
  // Action 1..6 of the pill windows (kinds 3 and 4 only).
  void PillAction(int32_t action);

  // The note's text, its colour, font size and its start inside the window.
  void SetNoteText(const std::string& text, uint16_t colour, uint8_t fontSize, int32_t left, int32_t top);
  // Least version: no opener changes the note's font alone (SetNoteFont) yet
  void SetNoteFont(uint8_t fontSize);
  void SetNoteOffset(int32_t left, int32_t top);

  // Closes the window from one of its own handlers: out of the window
  // manager at once, freed after the handler.
  void CloseSelf();

  // Kind 1's countdown step (also run by Paint): whole seconds that passed
  // since the last step are taken off; at 0 the window closes itself.
  void StepCountdown();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t Kind = 0;
  int32_t Value = 0;
  std::string BackPicture;
  uint8_t TextOption = 0;
  std::string NoteText;
  uint16_t NoteColour = 0;
  uint8_t NoteFontSize = 0;
  int32_t NoteLeft = 0;
  int32_t NoteTop = 0;
  Tqo_CloseButton* CloseBox = nullptr;

  // Kind 1.
  bool CountdownRunning = false;
  int32_t SecondsLeft = 0;
  uint32_t CountdownStart = 0;
  bool Doubled = false;
  bool HasRewardRow = false;
  // The question number, question, countdown, doubled mark and reward rows.
  TFal_StrList Rows;
  // Kinds 2..4.
  std::array<TFal_ItemImage*, kItemCells> Cells{};
  std::array<Tqo_Button*, kPillActions> ActionButtons{};
  // The pill rows (four or six) once shown.
  TFal_StrList PillRows;
  bool PillShown = false;

 private:
  void Layout();
  // The pill's item (37308 + element) in the first cell, empty without an
  // element.
  void ShowPillCell();
  int32_t picture_ = -1, pips_ = -1;
  std::array<int32_t, 4> tabs_{-1, -1, -1, -1};
};

extern TFal_NormalForm* Fal_NormalForm;

// Sets the multi-purpose window hooks (world/NormalFormHooks.h) to close and
// show this window, until the stage ends.
void InstallNormalFormHooks();

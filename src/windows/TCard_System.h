#pragma once
// The card album ("\dat\Qvcard1.dat" sets, "\dat\Qvcard2.dat" bonuses): the
// sets with their progress, the selected set's cards and rewards, the cards
// of bag 3, and the bonuses completed sets grant. Card j of the set at file
// position p counts as collected when the session's card bit 16 p + j is
// set; its reward was claimed when the reward bit of its set id is set (the
// server fills both sets; adding and claiming address the set by its id).
// One global instance: command 8031 and the card item create it when absent
// (registered with the window manager, hidden) and call Show.
//
// Window at (65, 37), 700 x 500, "Card_BG". Window coordinates: the set list
// (5, 120) 288 x 270, 23 pixels a row; the bonus list (301, 120) 379 x 325;
// the search editor (27, 405) 248 x 34 on "Card_Br2" (16 bytes, yellow
// text); the search button "Card_b1" (266, 405) 34 x 34; the contents
// button "Card_b3" (40, 445) and the completed button "Card_b4" (163, 445),
// 114 x 35; the claim button "Card_b5" (554, 445) 126 x 35; the sort button
// "scr009" "s" (450, 280) 12 x 12; the bag-card bar (445, 315); the close
// box "cls002" (width - 30, 14). Screen coordinates: the 20 visible bag
// cards at (370 + 40 (n mod 5), 355 + 40 (n div 5)); card j of the set at
// (391 + 50 ((j - 1) mod 7), Top + 194 + 50 ((j - 1) div 7)).
//
// Two views: contents (mode 2, at creation: set description, the set's
// cards with collected / missing marks, the rewards, the bag cards) and
// completed (mode 1: the bonus rows, those reached in gold, and the count
// of complete sets).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "world/CardSetFiles.h"

class TCard_ItemImage;
class TDru_ScrollBar;
class TScrollListBox;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;

class TCard_System : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 65, kTop = 37, kWidth = 700, kHeight = 500;
  static constexpr int32_t kBagCards = 300, kVisibleBagCards = 20, kBagCardColumns = 5;
  static constexpr int32_t kCardBag = 3, kCardBagSlots = 300;
  static constexpr int32_t kRowHeight = 23;
  static constexpr int32_t kSearchMaxLength = 16;
  static constexpr uint8_t kCompletedView = 1, kContentsView = 2;

  TCard_System();
  ~TCard_System() override;

  // Focus and modal on.
  void Show();
  // Modal off, out of the window manager, freed after the running handler;
  // the global cleared.
  void Close();

  // The sets and bonuses of the two files (creation reads them).
  void LoadTables(TCardSetTables tables);

  // --- The set list -----------------------------------------------------------------
  // Every set in file order; row 0 selected.
  void ListAllSets();
  // The name alone when every card is collected, else "%-24s%d/%d" (name,
  // collected, cards).
  std::string SetListText(int32_t position) const;
  // Cards with a non-zero id whose bit is set / cards with a non-zero id.
  int32_t CollectedCount(int32_t position) const;
  int32_t CardCount(int32_t position) const;
  bool IsComplete(int32_t position) const;
  // Sets whose collected count equals their card count.
  int32_t FinishedSetCount() const;
  // The file position of the selected row's set (row 0 when the selection
  // is negative or beyond the list); -1 without sets.
  int32_t SelectedPosition() const;
  const CardSetRecord* SelectedSet() const;

  // Sets holding a card whose item name contains the editor's text
  // (case-insensitive), each once; none: "找不到需要%s的套组" and every set
  // again. Nothing for an empty editor.
  void Search();
  // [0C 04] + set id for the selected set, unless its reward was claimed
  // ("奖励已经领过了") or a card is missing ("套卡尚未搜集完成").
  void ClaimReward();
  // The double click's check of a bag card against the selected set: the
  // card number (1..14, the last match) to ask for, or 0 after the notice.
  int32_t CheckCardToAdd(uint16_t item) const;

  // --- The views --------------------------------------------------------------------
  void ShowContents();
  void ShowCompleted();
  // The bag-card images from bag 3 (cards 16101..16500 in slot order); the
  // bar's count becomes found div 5 + 3; the visible ones placed and shown.
  void FillBagCards();
  // The bag-card images by item id, highest first.
  void SortBagCards();
  // The bag-card images of the first shown row on at their grid cells.
  void PlaceBagCards();

  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<CardSetRecord> Sets;
  std::vector<CardBonusRecord> Bonuses;
  // Set-list row -> file position of its set, the selected row and the
  // rows' texts as the last paint computed them.
  std::vector<int32_t> RowSets;
  int32_t SelectedRow = 0;
  std::vector<std::string> RowTexts;
  // The first bag-card row shown and the bar's row count.
  int32_t FirstBagRow = 0;
  int32_t BagRowCount = 3;
  uint8_t ViewMode = kContentsView;
  int32_t BagCardsFound = 0;

  TScrollListBox* SetList = nullptr;
  TScrollListBox* BonusList = nullptr;
  Tqo_Editor* SearchEditor = nullptr;
  Tqo_Button* SearchButton = nullptr;
  Tqo_Button* ContentsButton = nullptr;
  Tqo_Button* CompletedButton = nullptr;
  Tqo_Button* ClaimButton = nullptr;
  Tqo_Button* SortButton = nullptr;
  TDru_ScrollBar* BagBar = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  std::array<TCard_ItemImage*, kBagCards> BagCards{};
  std::array<TCard_ItemImage*, CardSetRecord::kCards> SetCards{};
  std::array<TCard_ItemImage*, 2> RewardImages{};
};

extern TCard_System* Card_System;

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
// "scr009" "s" (450, 280) 12 x 12; the bag-card bar (507, 315), right of
// the bag-card grid, four rows shown ("scr079" bar, "scr003" thumb,
// "scr077" / "scr078" arrows); the close
// box "cls002" (width - 30, 14). Screen coordinates: the 20 visible bag
// cards at (370 + 40 (n mod 5), 355 + 40 (n div 5)); card j of the set at
// (391 + 50 ((j - 1) mod 7), Top + 194 + 50 ((j - 1) div 7)).
//
// Two views: contents (mode 2, at creation: the head "套组介绍与内容", the
// set's description at screen (391, 163) 350 wide, the 20 bag-card boxes,
// the bag cards, the set's cards in boxes with "Card_R1" below a collected
// and "Card_R2" below a missing one, "奖　励" and the reward boxes with
// their counts, the "Card_ic1" amount, and the "Card_R3" stamp at
// (width - 30, 330) once the set's reward was claimed) and completed (mode
// 1: the heads "完成套组" and "附加效果", the bonus rows, those the complete
// sets reach in gold, and "已完成套组：%d/%d" at (width - 170, 450) with its
// hint while the mouse rests on it). Both views tick every shown set-list
// row whose set is complete with "Card_Tk". Every paint recomputes the
// set-list rows, and the contents view fills the bag cards anew.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/TPoint.h"
#include "ui/Tqo_Form.h"
#include "world/rewards/CardSetFiles.h"

class TCard_ItemImage;
class TDru_ScrollBar;
class TFal_ShowHint;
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
  static constexpr int32_t kBagBarLeft = 572 - kLeft;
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
  // The parts of the current view shown, the others hidden.
  void ApplyView();
  // The bag-card images from bag 3 (cards 16101..16500 in slot order); the
  // bar's count becomes found div 5 + 3; the visible ones placed and shown.
  void FillBagCards();
  // The bag-card images by item id, highest first; the order holds for the
  // later fills (every paint fills anew) while the window lives.
  void SortBagCards();
  // The bag-card images of the first shown row on at their grid cells.
  void PlaceBagCards();

  // The set list's rows from RowSets (texts recomputed), the selection kept
  // when it still exists, else row 0.
  void RefreshSetList();
  // The bonus rows, those the complete sets reach in gold.
  void RefreshBonusRows();
  // The count of complete sets at (width - 170, 450) and its hint's box.
  static constexpr int32_t kCountLeft = kWidth - 170, kCountTop = 450;
  bool MouseOnCount(int32_t x, int32_t y) const;

  // The contents view's card places (screen coordinates): the selected
  // set's card j (1..14), the reward boxes (1, 2) and the amount icon.
  static TPoint SetCardPlace(int32_t j);
  static TPoint RewardPlace(int32_t reward);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<CardSetRecord> Sets;
  std::vector<CardBonusRecord> Bonuses;
  // Set-list row -> file position of its set (the list holds the rows and
  // the selection).
  std::vector<int32_t> RowSets;
  // The bonus rows as built at creation (without colour).
  std::vector<std::string> BonusTexts;
  // The first bag-card row shown and the bar's row count.
  int32_t FirstBagRow = 0;
  int32_t BagRowCount = 3;
  uint8_t ViewMode = kContentsView;
  int32_t BagCardsFound = 0;
  bool BagCardsSorted = false;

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
  TFal_ShowHint* CountHint = nullptr;
  std::array<TCard_ItemImage*, kBagCards> BagCards{};
  std::array<TCard_ItemImage*, CardSetRecord::kCards> SetCards{};
  std::array<TCard_ItemImage*, 2> RewardImages{};
};

extern TCard_System* Card_System;

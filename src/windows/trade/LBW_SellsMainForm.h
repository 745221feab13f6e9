#pragma once
// The auction hall's full-screen window, modal while the hall is open:
// 800 x 548 at 0,0 on "Frm008s" (simplified setting) or "Frm008", the close
// box "cls002" at 760,17 (Close), per channel c (0..3) a bid button
// ("saf003s"/"saf003") at x = 116, 283, 449, 616 and a put-up button
// ("saf004s"/"saf004") at x = 193, 361, 526, 694, all at y = 422, 60 x 24,
// and the cell of the channel's current item (LBW_SellsItemImage kind 2)
// at (168 + 167 c, 98), painted only while the channel auctions an item.
//
// DrawChannels (text height 20), per channel c: the item name at
// (113 + 167 c, 162) in white, 182 wide; the current item's second byte at
// (132 + 168 c, 187) in colour 31; the seller at (123 + 170 c, 213); the
// base byte at (150 + 165 c, 238) in red; the price right-aligned in 150
// pixels from x = 108 + 167 c at y = 262 in yellow (8 pixels a digit); the
// five queued names at (113 + 167 c, 287 + 25 i). Below: the query text
// "查询自拍物品的顺位" at 113,460 in yellow, red on green while the mouse
// is over 113..257 x 460..476; a press there is QueryClick.
//
// The own-items answer fills the four line lists and the queues (name and
// place per own item); ShowOwnQueue shows them in the pop-up MySellPop at
// 270,410; the channel messages move the places on (UpdateQueue).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class LBW_SellsItemImage;
class Tqo_Button;
class Tqo_CloseButton;

// One entry of a channel's waiting queue.
struct TAuctionQueueEntry {
  std::string Name;
  int32_t Position = 0;
};

class LBW_SellsMainForm : public Tqo_Form {
 public:
  static constexpr int32_t kWidth = 800, kHeight = 548;
  static constexpr int32_t kQueryLeft = 113, kQueryTop = 460, kQueryRight = 257, kQueryBottom = 476;
  static constexpr int32_t kPopLeft = 270, kPopTop = 410;
  static constexpr int32_t kQueryPauseMs = 3000;

  LBW_SellsMainForm();

  // Shown, focused and modal.
  void ShowModal();
  // The own-items answer's lists (opcode 181): channels 1-4 at 0-3, each
  // line the name in 22 characters and the place in 3, and the extra list;
  // Queues holds the same lines as names and places.
  void ClearLists();
  std::array<std::vector<std::string>, 4> Lists;
  std::vector<std::string> Extra;
  // With a name: the channel's entry whose first 22 bytes (trimmed) equal
  // it and whose position is not 0 gets position 1. Without: every
  // position goes down by 1, entries below 0 go, positions 2-6 are numbered
  // again. A channel whose queue is not in use is left alone.
  void UpdateQueue(int32_t channel, const std::string& name);
  // Leaves the hall: the modal state ended, the text-input dialog hidden,
  // the leave request, the selection window, the pop-up and this window
  // freed, and the handle freed (every hold of the batch released).
  void Close();
  // A press at (x, y) on the query text asks the server for the own items'
  // places, at most once in 3000 ms.
  void QueryClick(int32_t x, int32_t y);
  // The put-up button of channel c: this window stops being modal and the
  // selection window opens for the channel.
  void PutUpClick(int32_t channel);
  void BidClick(int32_t channel);
  bool Queried = false;
  int32_t LastQueryMs = 0;
  // The pop-up's lines: per channel with own lines a header ("第一频道" in
  // 21 characters and "顺位"), then the channel's lines (name in 22
  // characters, place right-aligned in 3). HeaderLine[c] is the header's
  // index, -1 for a channel without own lines.
  void BuildOwnQueueLines();
  // Rebuilds the pop-up's lines and shows the pop-up at 270,410.
  void ShowOwnQueue();
  std::vector<std::string> PopLines;
  std::array<int32_t, 4> HeaderLine{-1, -1, -1, -1};
  bool QueuePanelShown = false;
  std::array<bool, 4> QueueInUse{};
  std::array<std::vector<TAuctionQueueEntry>, 4> Queues;

  // The four channel columns (see the top of this file).
  void DrawChannels(const TPaintContext& ctx) const;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  Tqo_CloseButton* CloseBox = nullptr;
  std::array<Tqo_Button*, 4> BidButtons{};
  std::array<Tqo_Button*, 4> PutUpButtons{};
  std::array<LBW_SellsItemImage*, 4> ChannelCells{};
};

extern LBW_SellsMainForm* SellsMainForm;

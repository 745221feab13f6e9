#pragma once
// The cross-server camp choice: the sixteen places of the own battle in
// two columns of eight (places 1-8 left, 9-16 right; the creator holds
// place 1). Every player picks a camp on the own camp square and confirms
// on the own confirm box; the creator also closes an open empty place,
// expels an occupant and reopens a closed place (camp squares of places
// 2-16), cycles the map size, switches the status rule, disbands and
// starts. Every action is a request ([31 22]-[31 2D]); the activity
// message (47-61) changes the battle record and the member cells.
//
// The record read is the battle numbered BattleNumber (from the own
// character's current battle number at Bind); a number outside 1..500
// reads no record: the places show empty and the creator flag stays false.
//
// One global instance (Rov_WCGSelParty), opened only by the activity
// message 47, nil after Close. Window at (280, 40), 500 x 450, border 8;
// leave button (first, on top) and start button at (310, 390), moved to
// (365, 390) and (240, 390) for the creator; map-size button "cser_7" at
// (96, 398). The closed label and the wins and losses labels are BIG5
// bytes, drawn as they are.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
struct TCrossServerTable;

// What one place of the camp choice shows.
struct TWCGMemberCell {
  std::string Name;
  int32_t Wins = 0, Losses = 0, Rank = 0;
  std::string ShortServerName;
  uint8_t Closed = 0;
  void Clear() { *this = TWCGMemberCell{}; }
};

class TRov_WCGSelParty : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 280, kTop = 40, kWidth = 500, kHeight = 450;
  static constexpr int32_t kPlaces = 16;

  TRov_WCGSelParty();

  // BattleNumber from the own character; the creator view when the record's
  // creator is the own character; focus.
  void Bind();
  // The cells of the places whose players are on the map, and the mode,
  // from the record.
  void LoadMembers();
  void Close();
  void LeaveBattle();
  void StartBattle();
  void CycleMapSize();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void PaintHover(const TPaintContext& ctx, int32_t x, int32_t y);
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // The shown record; null for a battle number outside 1..500.
  const TCrossServerTable* Record() const;
  // The place 1..16 of the camp square or confirm box under a screen
  // point; 0 for none.
  int32_t CampSquareAt(int32_t x, int32_t y) const;
  int32_t ConfirmBoxAt(int32_t x, int32_t y) const;
  bool OnStatusText(int32_t x, int32_t y) const;

  bool CreatorFlag = false;
  int32_t BattleNumber = 0;
  uint8_t Mode = 0;
  std::array<TWCGMemberCell, kPlaces + 1> Cells{};  // [1..16]

  Tqo_Button* LeaveButton = nullptr;
  Tqo_Button* StartButton = nullptr;
  Tqo_Button* MapSizeButton = nullptr;
};

extern TRov_WCGSelParty* Rov_WCGSelParty;

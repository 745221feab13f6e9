#pragma once
// The role-play event's fighter choice. Event kind 0 is a fight between two
// sides: the player, already given a side (1 or 2), picks one of the
// fighters of rows 1..21, nine to a page (page 3 holds rows 19..21). Event
// kind 1 is a story event with two roles, rows 22 and 23, on one page.
// OK sends the choice: kind 0 [9B 1A row side 01] with the notice
// "加入了《" + side's name + "》", kind 1 [9B 1A row+19 01 02] with
// "您扮演 " + the role's name; then the window closes. Cancel closes it.
//
// One global instance (EminentFight_SelectNpc, nil while closed), opened by
// the scene effects (type 27 code 38 with the side, type 19 code 123 with
// row 22 and event kind 1) when it is not open. Made modal once when shown.
#include <array>
#include <cstdint>
#include <string>

#include "windows/contests/TFighterChoiceForm.h"
#include "world/battle/EventFightRoles.h"

class TEminentFight_SelectNpc : public TFighterChoiceForm {
 public:
  static constexpr uint8_t kSidesEvent = 0, kRolesEvent = 1;
  static constexpr int32_t kFirstRole = 22, kLastRole = 23;
  static constexpr int32_t kSideFighters = 21;

  TEminentFight_SelectNpc();

  // Stores the side and the event kind, focuses the window, makes it modal.
  void Show(int32_t side, int32_t eventKind);
  void Confirm();
  // Clears the modal state, leaves the window manager and is freed.
  void Close();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // The rows the list shows now, by position (0 past the last).
  std::array<int32_t, kRowsPerPage> ShownRows() const;
  int32_t Pages() const { return EventKind == kRolesEvent ? 1 : 3; }
  // The name of side 1 or 2; empty for another.
  static std::string SideName(int32_t side);

  uint8_t Side = 1;
  uint8_t EventKind = kSidesEvent;
  uint8_t SelectedRow = 1;
};

extern TEminentFight_SelectNpc* EminentFight_SelectNpc;

// Made, registered and shown with the selected row (side, event kind) when
// it is not open.
void OpenEminentFightChoice(int32_t selectedRow, int32_t side, int32_t eventKind);

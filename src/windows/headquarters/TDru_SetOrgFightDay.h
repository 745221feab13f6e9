#pragma once
// The siege booking ("预定下次开放攻坛时间"): the leader of the
// organisation that holds the current headquarters picks the time slot the
// next siege of it opens in. Opened by the booking message (181/11) when
// none is open; modal until OK or cancel; its drop-down
// (windows/headquarters/TDru_OrgFightTimePop.h) lives and dies with it.
//
// The payload: the candidate date (16-bit day count, day 0 being 30
// December 1899), then up to eight reservations of two bytes, slot code
// (1..10) and headquarters number (1..8); missing reservations are 0. A
// reservation cut after its slot code is malformed: Decode refuses the
// payload and no window is made for it.
//
// Slot codes 1..5 are the slots of the first date, 6..10 those of a second
// date, which the payload never carries: the second date's row and
// selector stay hidden. A slot is taken when any reservation has its code;
// the current booking is the slot of a reservation of the current
// headquarters (Tqo_OrgManager::SiteChoice) when the own organisation
// holds it (the last such reservation wins).
//
// Layout (window coordinates): 238 x 150 at (290, 110), frame "add007"; OK
// "yes001" 48 x 20 at (60, 250), cancel "yes002" 48 x 20 at (145, 250),
// the selectors "ivt005" 17 x 20 at (216, 151) and (216, 201). A selector
// fills the drop-down's rows (ResetSlotTexts), clears both choices and
// opens the drop-down at (402, 280) or (402, 330). OK sends [94 0A] + the
// chosen slot code (nothing when no slot was chosen) and closes; cancel
// closes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/dialogs/TDrawnText.h"

class Tqo_Button;
class TDru_OrgFightTimePop;

struct TSiegeReservation {
  uint8_t Slot = 0;          // slot code 1..10, 0 none
  uint8_t Headquarters = 0;  // 1..8
  bool operator==(const TSiegeReservation&) const = default;
};

struct TSiegeBookingPayload {
  uint16_t Date = 0;
  std::array<TSiegeReservation, 8> Reservations{};
};

class TDru_SetOrgFightDay : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 290, kTop = 110, kWidth = 238, kHeight = 150;
  static constexpr int32_t kSecondDateTop = 330;
  static constexpr size_t kSlotPadding = 12;
  // The first drop-down row as the selectors fill it.
  static constexpr const char* kFirstRowText = "14:00?5:30";

  // The payload's fields; false (nothing kept) for a reservation cut after
  // its slot code.
  static bool Decode(const std::string& payload, TSiegeBookingPayload& out);
  // The day count as the short date "yyyy-m-d".
  static std::string ShortDateText(uint16_t days);

  TDru_SetOrgFightDay();
  ~TDru_SetOrgFightDay() override;

  // The date text, the reservations and the current booking from the
  // payload; then the window is focused and made modal, the second
  // selector hidden.
  void Open(const TSiegeBookingPayload& payload);
  // OK: the chosen slot code goes out as [94 0A] + code when one was
  // chosen; the window closes either way.
  void Confirm();
  void Cancel() { Close(); }
  // The drop-down leaves the window manager and is freed, the modal state
  // is released, the window leaves the manager and is freed after the
  // running handler, the global is cleared.
  void Close();

  // Codes 1..5: the first date padded to 12 bytes and the slot's label;
  // 6..10 the second date so; empty for another code.
  std::string SlotText(int32_t code) const;
  // The slot code of drop-down row 0..4 for the date the drop-down serves.
  int32_t SlotCodeOfRow(int32_t row) const;
  bool IsSlotTaken(int32_t row) const;
  // The name of the headquarters that reserved the row's slot + "已预定"
  // (the last reservation wins); empty when none did.
  std::string SlotOwnerText(int32_t row) const;
  // The drop-down's rows: the five labels, the first replaced by
  // "14:00?5:30".
  void ResetSlotTexts();
  // The selectors: 1 the first date, 2 the second.
  void OpenSelector(int32_t date);
  void OpenFirstSelector() { OpenSelector(1); }
  void OpenSecondSelector() { OpenSelector(2); }
  // The drop-down's choice: the chosen slot text of its date becomes the
  // chosen row's text, the other date's is cleared.
  void TakePopChoice();

  // The texts of a frame.
  std::vector<TDrawnText> FrameTexts() const;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::string FirstDateText;
  std::string SecondDateText;
  std::string BookingText;
  std::string FirstChosenText;
  std::string SecondChosenText;
  std::array<TSiegeReservation, 8> Reservations{};

  int32_t FieldPicture = -1;  // "yes003"
  std::unique_ptr<TDru_OrgFightTimePop> Pop;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* FirstSelector = nullptr;
  Tqo_Button* SecondSelector = nullptr;
};

extern TDru_SetOrgFightDay* Dru_SetOrgFightDay;

// The siege days, the siege booking with its drop-down, the headquarters
// ranking, the bidding list and the organisation news opened by their
// handlers with arbitrary payloads (181/9 for a member, 181/11, 181/34,
// 180/1 and 173/10; a payload a handler refuses is a protocol error, which
// is caught), then what a player does with them: the selectors, the
// drop-down's rows, OK and cancel, the arrows, the thumb and its track,
// rows, close boxes and presses anywhere on the screen. No window reads
// past a payload (AddressSanitizer); after every step the booking window's
// chosen row is none or 1..5 and a chosen slot text is one of the
// drop-down's rows, the two lists keep columns of equal length with a
// first row and a thumb inside their range and at most eleven drawn rows,
// the news record is 703 bytes with at most 34 rows, the bidding title
// names a headquarters, every drawn text of the boards lies inside their
// window, and every window that closed has left the window manager. A
// broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 10) and its fields:
//   0..4 a payload for 181/9, 181/11, 181/34, 180/1 or 173/10: a length
//     (16-bit, taken modulo 6000) and that many bytes;
//   5 a booking window action (modulo 6: first selector, second selector,
//     OK, cancel, a drop-down press, a window press) and a point (two
//     bytes, from the drop-down's or the window's corner);
//   6 a list action on the bidding list (even byte) or the news (odd), the
//     action (modulo 6: up, down, thumb to a place, a track press, a row
//     press, close box) and a value byte;
//   7 a board's close box (even: the siege days, odd: the ranking);
//   8 a press and release anywhere on the screen (two bytes, each times 4);
//   9 the standing: the current headquarters (a byte, modulo 10) and the
//     own organisation (odd: 7, which holds headquarters 3; even: none).
//
// The world is made once: the headless host, the standard dialogs, the
// world's managers with the organisation table (names in GBK), the
// session, the queues and the message sender. Before each input the stage
// lifetime's objects made after the world are ended and the queues
// emptied. The seeds are written by
// tools/scripts/make_siege_windows_seeds.py.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/headquarters/TDru_IntegrationRankOrg.h"
#include "windows/headquarters/TDru_OrgCompetePrice.h"
#include "windows/headquarters/TDru_OrgFightTimePop.h"
#include "windows/organisations/TDru_OrgsNews.h"
#include "windows/headquarters/TDru_SetOrgFightDay.h"
#include "windows/headquarters/TDru_ViewOrgFightDay.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace siege_windows {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr uint16_t kOwnOrg = 7, kOtherOrg = 9;
// 青龙会 and 白虎堂 in GBK.
constexpr const char* kOwnOrgName = "\xC7\xE0\xC1\xFA\xBB\xE1";
constexpr const char* kOtherOrgName = "\xB0\xD7\xBB\xA2\xCC\xC3";

void MakeWorld() {
  MakeFuzzWorld("siege_windows");
  MakeFuzzDialogWorld(kOwnId);
  if (!OrgManager) CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
  OrgManager->OrgAt(OrgManager->AddOrg(kOwnOrg))->Name = kOwnOrgName;
  OrgManager->OrgAt(OrgManager->AddOrg(kOtherOrg))->Name = kOtherOrgName;
  OrgManager->SiteHolders[3] = kOwnOrg;
  OrgManager->SiteHolders[5] = kOtherOrg;
  PlayerManager->AddPlayer(kOwnId);
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  OrgManager->SiteChoice = 3;
  PlayerManager->PlayerOfId(kOwnId)->OrgId = kOwnOrg;
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

template <class W>
bool Shown(W* window) {
  return window && window->Visible;
}

void Deliver(uint8_t step, const std::string& body) {
  try {
    switch (step) {
      case 0: OnServiceMessage("\x09" + body); return;
      case 1: OnServiceMessage("\x0B" + body); return;
      case 2: OnServiceMessage("\x22" + body); return;
      case 3: OnHeadquartersMessage("\x01" + body); return;
      default: OnOrgNews("\x0A" + body); return;
    }
  } catch (const TProtocolError&) {
    // A refused payload is dropped; what it left is checked as usual.
  }
}

void BookingAction(TFuzzInput& in) {
  const uint8_t which = in.U8() % 6;
  const int32_t x = in.U8(), y = in.U8();
  if (!Shown(Dru_SetOrgFightDay)) return;
  TDru_SetOrgFightDay& w = *Dru_SetOrgFightDay;
  switch (which) {
    case 0: return PressFuzzButton(w.FirstSelector);
    case 1: return PressFuzzButton(w.SecondSelector);
    case 2: return PressFuzzButton(w.OkButton);
    case 3: return PressFuzzButton(w.CancelButton);
    case 4: w.Pop->MouseDown(platform::mbLeft, 0, w.Pop->Left + x % 128, w.Pop->Top + y % 128); return;
    default: w.MouseDown(platform::mbLeft, 0, w.Left + x, w.Top + y); return;
  }
}

void ListAction(TFuzzInput& in) {
  const bool news = in.U8() % 2;
  const uint8_t which = in.U8() % 6;
  const uint8_t value = in.U8();
  TDru_TwoColumnList* list = news ? static_cast<TDru_TwoColumnList*>(Dru_OrgsNews) : Dru_OrgCompetePrice;
  if (!Shown(list)) return;
  switch (which) {
    case 0: return PressFuzzButton(list->UpButton);
    case 1: return PressFuzzButton(list->DownButton);
    case 2:
      list->Thumb->SetPosition(90 + value);
      list->ThumbDragged();
      return;
    case 3: list->MouseDown(platform::mbLeft, 0, list->Left + 525, list->Top + 95 + value); return;
    case 4: list->MouseDown(platform::mbLeft, 0, list->Left + 60 + value * 2, list->Top + 105 + value); return;
    default: PressFuzzButton(list->CloseBox); return;
  }
}

void BoardClose(TFuzzInput& in) {
  if (in.U8() % 2 == 0) {
    if (Shown(Dru_ViewOrgFightDay)) PressFuzzButton(Dru_ViewOrgFightDay->CloseBox);
  } else if (Shown(Dru_IntegrationRankOrg)) {
    PressFuzzButton(Dru_IntegrationRankOrg->CloseBox);
  }
}

void ScreenPress(TFuzzInput& in) {
  const int32_t x = 4 * in.U8(), y = 4 * in.U8();
  MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
  MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
}

void Standing(TFuzzInput& in) {
  OrgManager->SiteChoice = static_cast<uint8_t>(in.U8() % 10);
  PlayerManager->PlayerOfId(kOwnId)->OrgId = in.U8() % 2 ? kOwnOrg : 0;
}

// --- The checks ---------------------------------------------------------------------------

template <class W>
void CheckGone() {
  for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) Check(dynamic_cast<W*>(window) == nullptr);
}

void CheckList(const TDru_TwoColumnList& w) {
  Check(w.Names.size() == w.Seconds.size());
  Check(w.RowCount == static_cast<int32_t>(w.Names.size()));
  Check(w.ShownCount >= 0 && w.ShownCount <= TDru_TwoColumnList::kPageRows && w.ShownCount <= w.RowCount);
  Check(w.TopRow >= 0 && (w.TopRow == 0 || w.TopRow <= w.RowCount - TDru_TwoColumnList::kPageRows));
  Check(w.Thumb->Top >= TDru_TwoColumnList::kThumbMin && w.Thumb->Top <= TDru_TwoColumnList::kThumbMax);
  Check(w.SelectedRow >= -1 && w.SelectedRow < w.RowCount);
  const size_t rows = w.FrameTexts(w.Left + 100, w.Top + 115).size();
  Check(rows <= 3 + 2 * static_cast<size_t>(w.ShownCount));
}

void CheckBoard(const TDru_HeadquartersBoard& w) {
  for (const TDrawnText& t : w.FrameTexts()) Check(t.Y >= w.Top && t.Y + 20 <= w.Top + w.Height);
}

void CheckWindows() {
  if (Dru_SetOrgFightDay) {
    const TDru_SetOrgFightDay& w = *Dru_SetOrgFightDay;
    const int32_t row = w.Pop->ChosenRow;
    Check(row == -1 || (row >= 1 && row <= TDru_OrgFightTimePop::kRowCount));
    Check(w.FirstChosenText.empty() || w.SecondChosenText.empty());
    for (const std::string* chosen : {&w.FirstChosenText, &w.SecondChosenText})
      if (!chosen->empty()) Check(row >= 1 && *chosen == w.Pop->RowTexts[static_cast<size_t>(row - 1)]);
    for (int32_t r = 0; r < TDru_OrgFightTimePop::kRowCount; ++r)
      Check(w.IsSlotTaken(r) == !w.SlotOwnerText(r).empty());
  } else {
    CheckGone<TDru_SetOrgFightDay>();
    Check(MenuHandler->Popup == nullptr || dynamic_cast<TDru_OrgFightTimePop*>(MenuHandler->Popup) == nullptr);
  }
  if (Dru_OrgCompetePrice) {
    CheckList(*Dru_OrgCompetePrice);
    Check(Dru_OrgCompetePrice->Headquarters >= 1 && Dru_OrgCompetePrice->Headquarters <= 8);
    Check(Dru_OrgCompetePrice->Title.size() > 16);
  } else {
    CheckGone<TDru_OrgCompetePrice>();
  }
  if (Dru_OrgsNews) {
    CheckList(*Dru_OrgsNews);
    Check(Dru_OrgsNews->Record.size() == TDru_OrgsNews::kRecordBytes);
    Check(Dru_OrgsNews->RowCount <= 4 + static_cast<int32_t>(TDru_OrgsNews::kAllyCount));
  } else {
    CheckGone<TDru_OrgsNews>();
  }
  if (Dru_ViewOrgFightDay) CheckBoard(*Dru_ViewOrgFightDay);
  else CheckGone<TDru_ViewOrgFightDay>();
  if (Dru_IntegrationRankOrg) CheckBoard(*Dru_IntegrationRankOrg);
  else CheckGone<TDru_IntegrationRankOrg>();
  Check(!MenuHandler->ModalOn || MenuHandler->ModalWindow != nullptr);
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    const uint8_t step = in.U8() % 10;
    if (step <= 4) {
      const size_t length = in.U16() % 6000;
      Deliver(step, FuzzBytes(in, length));
    } else if (step == 5) {
      BookingAction(in);
    } else if (step == 6) {
      ListAction(in);
    } else if (step == 7) {
      BoardClose(in);
    } else if (step == 8) {
      ScreenPress(in);
    } else {
      Standing(in);
    }
    EndFuzzStep();
    CheckWindows();
  }
}

}  // namespace siege_windows

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  siege_windows::RunInput(data, size);
  return 0;
}

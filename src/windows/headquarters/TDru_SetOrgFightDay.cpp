#include "windows/headquarters/TDru_SetOrgFightDay.h"

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Clock.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/headquarters/TDru_OrgFightTimePop.h"
#include "world/housing/HeadquartersNames.h"

TDru_SetOrgFightDay* Dru_SetOrgFightDay = nullptr;

namespace set_org_fight_day {

using W = TDru_SetOrgFightDay;

constexpr int32_t kBookingType = 10;  // [94 0A]
constexpr int32_t kPopX = 402;
constexpr uint16_t kBlue = 0x001F, kRed = 0xF800, kDark = 0x0841, kWhite = 0xFFFF;
constexpr int32_t kLineHeight = 18, kWideText = 348, kNarrowText = 96;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {60, 250, 48, 20}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"yes002"}, .Bounds = {145, 250, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Cancel>},
    {.Kind = TChildKind::Button, .Picture = {"ivt005"}, .Bounds = {216, 151, 17, 20},
     .Slot = ChildSlot<&W::FirstSelector>, .Event = Call<&W::OpenFirstSelector>},
    {.Kind = TChildKind::Button, .Picture = {"ivt005"}, .Bounds = {216, 201, 17, 20},
     .Slot = ChildSlot<&W::SecondSelector>, .Event = Call<&W::OpenSecondSelector>},
};

}  // namespace set_org_fight_day

bool TDru_SetOrgFightDay::Decode(const std::string& payload, TSiegeBookingPayload& out) {
  TSiegeBookingPayload p;
  if (payload.size() >= 1) p.Date = static_cast<uint8_t>(payload[0]);
  if (payload.size() >= 2) p.Date = static_cast<uint16_t>(p.Date | static_cast<uint8_t>(payload[1]) << 8);
  for (size_t i = 0; i < p.Reservations.size(); ++i) {
    const size_t at = 2 + 2 * i;
    if (at >= payload.size()) break;
    if (at + 1 >= payload.size()) return false;
    p.Reservations[i] = {static_cast<uint8_t>(payload[at]), static_cast<uint8_t>(payload[at + 1])};
  }
  out = p;
  return true;
}

std::string TDru_SetOrgFightDay::ShortDateText(uint16_t days) {
  return ::ShortDateText(static_cast<double>(days));
}

TDru_SetOrgFightDay::TDru_SetOrgFightDay() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("add007");
  FieldPicture = UiPicture("yes003");
  BuildChildren(this, set_org_fight_day::kChildren);
  Pop = std::make_unique<TDru_OrgFightTimePop>(this);
}

TDru_SetOrgFightDay::~TDru_SetOrgFightDay() {
  // The drop-down is no window of the manager's list; the manager only
  // holds it while it is (or is about to be) its pop-up.
  if (MenuHandler && Pop) MenuHandler->ForgetWidget(Pop.get());
}

void TDru_SetOrgFightDay::Open(const TSiegeBookingPayload& payload) {
  FirstDateText = ShortDateText(payload.Date);
  SecondDateText.clear();
  BookingText.clear();
  FirstChosenText.clear();
  SecondChosenText.clear();
  Reservations = payload.Reservations;
  const int32_t current = CurrentHeadquarters();
  if (IsOwnHeadquarters(current))
    for (const TSiegeReservation& r : Reservations)
      if (r.Headquarters == current) BookingText = SlotText(r.Slot);
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  // Showing the window showed every child: the second date's selector goes
  // again while there is no second date.
  if (SecondSelector) SecondSelector->SetVisible(!SecondDateText.empty());
}

std::string TDru_SetOrgFightDay::SlotText(int32_t code) const {
  if (code >= 1 && code <= kSiegeSlotCount) return PadRight(FirstDateText, kSlotPadding) + SiegeSlotLabel(code);
  if (code > kSiegeSlotCount && code <= 2 * kSiegeSlotCount)
    return PadRight(SecondDateText, kSlotPadding) + SiegeSlotLabel(code);
  return {};
}

int32_t TDru_SetOrgFightDay::SlotCodeOfRow(int32_t row) const {
  return Pop && !Pop->ServesFirstDate() ? row + 1 + kSiegeSlotCount : row + 1;
}

bool TDru_SetOrgFightDay::IsSlotTaken(int32_t row) const {
  const int32_t code = SlotCodeOfRow(row);
  for (const TSiegeReservation& r : Reservations)
    if (r.Slot == code) return true;
  return false;
}

std::string TDru_SetOrgFightDay::SlotOwnerText(int32_t row) const {
  const int32_t code = SlotCodeOfRow(row);
  std::string text;
  for (const TSiegeReservation& r : Reservations)
    if (r.Slot == code) text = HeadquartersName(r.Headquarters) + "已预定";
  return text;
}

void TDru_SetOrgFightDay::ResetSlotTexts() {
  if (!Pop) return;
  for (size_t i = 0; i < Pop->RowTexts.size(); ++i) Pop->RowTexts[i] = SiegeTimeSlotLabels[i];
  Pop->RowTexts[0] = kFirstRowText;
}

void TDru_SetOrgFightDay::OpenSelector(int32_t date) {
  if (!Pop) return;
  ResetSlotTexts();
  FirstChosenText.clear();
  SecondChosenText.clear();
  Pop->ChosenRow = -1;
  const int32_t top = date == 1 ? TDru_OrgFightTimePop::kFirstDateTop : kSecondDateTop;
  // The date the drop-down serves is read from its top: it is placed now,
  // not at the end of the frame when it opens.
  Pop->SetBounds(set_org_fight_day::kPopX, top, TDru_OrgFightTimePop::kWidth, TDru_OrgFightTimePop::kHeight);
  ShowPopupAt(Pop.get(), set_org_fight_day::kPopX, top);
}

void TDru_SetOrgFightDay::TakePopChoice() {
  if (!Pop || Pop->ChosenRow < 1 || Pop->ChosenRow > TDru_OrgFightTimePop::kRowCount) return;
  const std::string& text = Pop->RowTexts[static_cast<size_t>(Pop->ChosenRow - 1)];
  if (Pop->ServesFirstDate()) {
    FirstChosenText = text;
    SecondChosenText.clear();
  } else {
    SecondChosenText = text;
    FirstChosenText.clear();
  }
}

void TDru_SetOrgFightDay::Confirm() {
  using namespace set_org_fight_day;
  const int32_t row = Pop ? Pop->ChosenRow : -1;
  int32_t code = 0;
  if (row >= 1 && !FirstChosenText.empty()) code = row;
  else if (row >= 1 && !SecondChosenText.empty()) code = row + kSiegeSlotCount;
  if (code != 0 && MsgSender) MsgSender->SendFamily94(kBookingType, 0, "", code);
  Close();
}

void TDru_SetOrgFightDay::Close() {
  if (MenuHandler && Pop) {
    if (MenuHandler->Popup == Pop.get()) MenuHandler->SetPopup(nullptr);
    MenuHandler->ForgetWidget(Pop.get());
  }
  WithdrawWindow(this);
  if (Dru_SetOrgFightDay == this) FreeGlobalLater(Dru_SetOrgFightDay);
}

std::vector<TDrawnText> TDru_SetOrgFightDay::FrameTexts() const {
  using namespace set_org_fight_day;
  const auto at = [this](int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t width) {
    return TDrawnText{Left + x, Top + y, text, colour, 0, kLineHeight, width};
  };
  std::vector<TDrawnText> texts = {
      at(103, 15, HeadquartersName(CurrentHeadquarters()), kBlue, kWideText),
      at(47, 35, "预定下次开放攻坛时间", kBlue, kWideText),
      at(15, 65, "预定时间：", kRed, kWideText),
      at(100, 65, BookingText, kDark, kNarrowText),
      at(15, 105, "修改时间：", kBlue, kWideText),
  };
  if (!FirstChosenText.empty())
    texts.push_back(at(100, 105, PadRight(FirstDateText, kSlotPadding) + FirstChosenText, kDark, kNarrowText));
  else if (!SecondChosenText.empty())
    texts.push_back(at(100, 105, PadRight(SecondDateText, kSlotPadding) + SecondChosenText, kDark, kNarrowText));
  texts.push_back(at(15, 153, FirstDateText, kBlue, kWideText));
  texts.push_back(at(115, 153, FirstChosenText, kWhite, kWideText));
  if (!SecondDateText.empty()) {
    texts.push_back(at(15, 203, SecondDateText, kBlue, kWideText));
    texts.push_back(at(115, 203, SecondChosenText, kWhite, kWideText));
  }
  return texts;
}

void TDru_SetOrgFightDay::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  // The slot fields' background, cut from "yes003".
  const TRect field{0, 0, 106, 32};
  CachePicDB->DrawPictureRect(FieldPicture, ctx.Target, Left + 105, Top + 145, field, 1);
  if (!SecondDateText.empty()) CachePicDB->DrawPictureRect(FieldPicture, ctx.Target, Left + 105, Top + 195, field, 1);
}

void TDru_SetOrgFightDay::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawTexts(ctx.Target, FrameTexts());
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

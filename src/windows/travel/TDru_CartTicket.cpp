#include "windows/travel/TDru_CartTicket.h"

#include <algorithm>
#include <string>

#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/arts/WugonScrollParts.h"
#include "world/travel/CartLines.h"
#include "world/travel/CartTickets.h"
#include "world/role/Tqo_Role.h"

TDru_CartTicket* Dru_CartTicket = nullptr;

namespace cart_ticket {

using W = TDru_CartTicket;

constexpr uint8_t kPurchaseSub = 0x05;
constexpr int32_t kNameCentre = 167, kNameByteWidth = 8;

// The rows of the three lists.
constexpr int32_t kRowTop = 10, kRowStep = 20, kRowHeight = 16, kRowRight = 132;
constexpr int32_t kRowLineHeight = 15, kRowWrap = 128;
constexpr uint16_t kHotText = 0x07E0, kHotBack = 0xF800, kRowText = 0x001F;

// Where a list's text starts and its click and hover areas begin (from the
// list's Left; both areas end at kRowRight).
struct RowPlaces {
  int32_t TextX;
  int32_t ClickFrom;
  int32_t HoverFrom;
};
constexpr RowPlaces kLineRows = {8, 8, 8};
constexpr RowPlaces kOtherRows = {15, 20, 15};

// The window's texts.
constexpr int32_t kTextLineHeight = 20;
constexpr uint16_t kWhite = 0xFFFF, kCyan = 0x07FF, kYellow = 0xFFE0;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"Ctg004"}, .Bounds = {211, 285, 97, 30}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Buy>},
    {.Kind = TChildKind::Button, .Picture = {"Ctg005"}, .Bounds = {425, 285, 97, 30},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Cancel>},
    {.Kind = TChildKind::Button, .Picture = {"Ctg003"}, .Bounds = {203, 148, 25, 25},
     .Slot = ChildSlot<&W::LineButton>, .Event = Call<&W::ShowLineList>},
    {.Kind = TChildKind::Button, .Picture = {"Ctg003"}, .Bounds = {421, 148, 25, 25},
     .Slot = ChildSlot<&W::DestinationButton>, .Event = Call<&W::ShowDestinationList>},
    {.Kind = TChildKind::Button, .Picture = {"Ctg003"}, .Bounds = {634, 148, 25, 25},
     .Slot = ChildSlot<&W::KindButton>, .Event = Call<&W::ShowTicketKindList>},
};

// The row (0 .. rows - 1) of a list whose area from `from` holds the point;
// -1 for none.
int32_t RowUnder(const Tqo_GrBasic& list, int32_t rows, int32_t from, int32_t x, int32_t y) {
  if (x < list.Left + from || x > list.Left + kRowRight) return -1;
  for (int32_t i = 0; i < rows; ++i) {
    const int32_t top = list.Top + kRowTop + kRowStep * i;
    if (y >= top && y < top + kRowHeight) return i;
  }
  return -1;
}

// The texts of a list's shown rows, the one under the mouse lit.
std::vector<TDrawnText> RowTexts(const Tqo_GrBasic& list, const std::vector<std::string>& rows, const RowPlaces& at,
                                 int32_t mouseX, int32_t mouseY) {
  const int32_t hot = RowUnder(list, static_cast<int32_t>(rows.size()), at.HoverFrom, mouseX, mouseY);
  std::vector<TDrawnText> texts;
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool lit = static_cast<int32_t>(i) == hot;
    texts.push_back({list.Left + at.TextX, list.Top + kRowTop + kRowStep * static_cast<int32_t>(i), rows[i],
                     lit ? kHotText : kRowText, lit ? kHotBack : static_cast<uint16_t>(0), kRowLineHeight, kRowWrap});
  }
  return texts;
}

// A list's rows, and the hover where the mouse is over the list.
void DrawRowsAndClaim(Tqo_GrBasic& list, const TPaintContext& ctx, const std::vector<TDrawnText>& rows) {
  DrawTexts(ctx.Target, rows);
  if (ctx.MouseIn(list.Left, list.Top, list.Width, list.Height)) ctx.Claim(&list);
}

void DrawBackground(const Tqo_GrBasic& list, const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(list.PictureId, ctx.Target, list.Left, list.Top, 1);
}

// A list made with the window: hidden, in the window manager's list.
template <typename T>
T* NewList(TDru_CartTicket* owner) {
  T* list = new T(owner);
  if (MenuHandler) MenuHandler->AddWindow(list);
  return list;
}

template <typename T>
void FreeList(T*& list) {
  if (!list) return;
  WithdrawWindow(list);
  delete list;
  list = nullptr;
}

}  // namespace cart_ticket

// --- The lists ---------------------------------------------------------------------------------

TDru_CartTicketPop1::TDru_CartTicketPop1(TDru_CartTicket* owner) : owner_(owner) {
  SetBounds(kLeft, kTop, TDru_CartTicket::kListWidth, TDru_CartTicket::kListHeight);
  PictureId = UiPicture("Ctg002");
  Visible = false;
}

int32_t TDru_CartTicketPop1::RowAt(int32_t x, int32_t y) const {
  using namespace cart_ticket;
  return RowUnder(*this, static_cast<int32_t>(LineNames.size()), kLineRows.ClickFrom, x, y);
}

std::vector<TDrawnText> TDru_CartTicketPop1::FrameTexts(int32_t mouseX, int32_t mouseY) const {
  return cart_ticket::RowTexts(*this, LineNames, cart_ticket::kLineRows, mouseX, mouseY);
}

void TDru_CartTicketPop1::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  cart_ticket::DrawBackground(*this, ctx);
  cart_ticket::DrawRowsAndClaim(*this, ctx, FrameTexts(ctx.MouseX, ctx.MouseY));
  PaintChildren(ctx);
}

void TDru_CartTicketPop1::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  Selection = row;
  if (owner_) owner_->LineChosen(owner_->Station);
}

TDru_CartTicketPop2::TDru_CartTicketPop2(TDru_CartTicket* owner) : owner_(owner) {
  SetBounds(kLeft, kTop, TDru_CartTicket::kListWidth, TDru_CartTicket::kListHeight);
  PictureId = UiPicture("Ctg002");
  Visible = false;
}

void TDru_CartTicketPop2::Init() {
  TDru_PopForm::Init();
  DressWugonScrollParts(*this);
  Selection = -1;
}

int32_t TDru_CartTicketPop2::RowAt(int32_t x, int32_t y) const {
  using namespace cart_ticket;
  return RowUnder(*this, VisibleRows, kOtherRows.ClickFrom, x, y);
}

std::vector<TDrawnText> TDru_CartTicketPop2::FrameTexts(int32_t mouseX, int32_t mouseY) const {
  std::vector<std::string> rows;
  if (owner_)
    for (int32_t i = 0; i < VisibleRows; ++i) {
      const int32_t entry = TopIndex + i;
      if (entry < 0 || entry >= static_cast<int32_t>(owner_->Destinations.size())) break;
      rows.push_back(owner_->Destinations[static_cast<size_t>(entry)]);
    }
  return cart_ticket::RowTexts(*this, rows, cart_ticket::kOtherRows, mouseX, mouseY);
}

void TDru_CartTicketPop2::Paint(const TPaintContext& ctx) {
  using namespace cart_ticket;
  if (!Visible) return;
  DrawBackground(*this, ctx);
  DrawWugonScrollTrack(*this, ctx);
  DrawRowsAndClaim(*this, ctx, FrameTexts(ctx.MouseX, ctx.MouseY));
  PaintChildren(ctx);
}

void TDru_CartTicketPop2::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  const int32_t row = RowAt(x, y);
  if (row < 0 || !owner_) return;
  const int32_t entry = TopIndex + row;
  if (entry < 0 || entry >= static_cast<int32_t>(owner_->Destinations.size())) return;
  Selection = entry;
  owner_->UpdateFare();
}

TDru_CartTicketPop3::TDru_CartTicketPop3(TDru_CartTicket* owner) : owner_(owner) {
  SetBounds(kLeft, kTop, TDru_CartTicket::kListWidth, TDru_CartTicket::kListHeight);
  PictureId = UiPicture("Ctg002");
  Visible = false;
}

int32_t TDru_CartTicketPop3::RowAt(int32_t x, int32_t y) const {
  using namespace cart_ticket;
  return RowUnder(*this, static_cast<int32_t>(KindNames.size()), kOtherRows.ClickFrom, x, y);
}

std::vector<TDrawnText> TDru_CartTicketPop3::FrameTexts(int32_t mouseX, int32_t mouseY) const {
  return cart_ticket::RowTexts(*this, KindNames, cart_ticket::kOtherRows, mouseX, mouseY);
}

void TDru_CartTicketPop3::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  cart_ticket::DrawBackground(*this, ctx);
  cart_ticket::DrawRowsAndClaim(*this, ctx, FrameTexts(ctx.MouseX, ctx.MouseY));
  PaintChildren(ctx);
}

void TDru_CartTicketPop3::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  Selection = row;
  if (owner_) owner_->UpdateFare();
}

// --- The window --------------------------------------------------------------------------------

TDru_CartTicket::TDru_CartTicket() {
  using namespace cart_ticket;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"ctg001s", "ctg001"});
  BuildChildren(this, kChildren);
  LineList = NewList<TDru_CartTicketPop1>(this);
  DestinationList = NewList<TDru_CartTicketPop2>(this);
  KindList = NewList<TDru_CartTicketPop3>(this);
  DestinationList->Init();
}

TDru_CartTicket::~TDru_CartTicket() {
  cart_ticket::FreeList(LineList);
  cart_ticket::FreeList(DestinationList);
  cart_ticket::FreeList(KindList);
}

void TDru_CartTicket::Open(int32_t station) {
  using namespace cart_ticket;
  Station = station >= 0 && station <= 255 ? static_cast<uint8_t>(station) : 0;
  LineList->LineNames.clear();
  for (int32_t line : TicketLinesOfStation(Station)) LineList->LineNames.push_back(LineNames(line));
  StationName = StationNames(Station);
  NameOffset = (kNameCentre - kNameByteWidth * static_cast<int32_t>(StationName.size())) / 2;
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void TDru_CartTicket::ShowLineList() { ShowPopupAt(LineList, 0, 0); }
void TDru_CartTicket::ShowDestinationList() { DestinationList->ShowAt(0, 0); }
void TDru_CartTicket::ShowTicketKindList() { ShowPopupAt(KindList, 0, 0); }

int32_t TDru_CartTicket::ChosenLine() const {
  const std::vector<int32_t> lines = TicketLinesOfStation(Station);
  const int32_t index = LineList ? LineList->Selection : -1;
  return index >= 0 && index < static_cast<int32_t>(lines.size()) ? lines[static_cast<size_t>(index)] : 0;
}

int32_t TDru_CartTicket::FromStop() const { return StopOfStation(ChosenLine(), Station); }

void TDru_CartTicket::LineChosen(uint8_t station) {
  const int32_t index = LineList->Selection;
  if ((index == 0 || index == 1) && StationRefusesLines1And2(station)) {
    Notice("本站无售此路线的票");
    LineList->Selection = -1;
    return;
  }
  DestinationList->Selection = -1;
  Fare = 0;
  LineKey = IsBoatTicketStation(station) ? station : index;
  KindList->KindNames.clear();
  const int32_t kinds = IsBoatTicketStation(station) ? 1 : kTicketKindCount;
  for (int32_t k = 0; k < kinds; ++k) KindList->KindNames.push_back(TicketKindNames(k));
  if (KindList->Selection >= kinds) KindList->Selection = -1;
  // The stops after this station's, up to the line's last; none when the
  // station is not on the line.
  Destinations.clear();
  const int32_t line = ChosenLine();
  const int32_t from = StopOfStation(line, station);
  if (from > 0)
    for (int32_t stop = from + 1; stop <= LineStopNameCount(line); ++stop)
      Destinations.push_back(LineStopNames(line, stop));
  DestinationList->SetItemCount(static_cast<int32_t>(Destinations.size()));
}

void TDru_CartTicket::UpdateFare() {
  const int32_t d = DestinationList->Selection, kind = KindList->Selection;
  if (d < 0 || kind < 0) return;
  Fare = TicketFare(TicketPricePerStop(ChosenLine()), d + 1, kind);
}

void TDru_CartTicket::Buy() {
  using namespace cart_ticket;
  const int32_t d = DestinationList->Selection, kind = KindList->Selection;
  const int64_t money = Role ? static_cast<int64_t>(Role->Money) : 0;
  if (LineList->Selection < 0) {
    Notice("请选择路线");
  } else if (d < 0) {
    Notice("请选择讫站");
  } else if (kind < 0) {
    Notice("请选择人数");
  } else if (Fare > money) {
    Notice("钱不够");
  } else if (MsgSender) {
    const int32_t from = FromStop();
    const std::string body = {static_cast<char>(kPurchaseSub), static_cast<char>(ChosenLine()),
                              static_cast<char>(from), static_cast<char>(from + d + 1),
                              static_cast<char>(TicketKindCode(kind))};
    MsgSender->SendFamily99(body);
  }
  Close();
}

void TDru_CartTicket::Close() {
  for (Tqo_GrBasic* list : {static_cast<Tqo_GrBasic*>(LineList), static_cast<Tqo_GrBasic*>(DestinationList),
                            static_cast<Tqo_GrBasic*>(KindList)})
    if (list) WithdrawWindow(list);
  WithdrawWindow(this);
  if (Dru_CartTicket == this) FreeGlobalLater(Dru_CartTicket);
}

std::vector<TDrawnText> TDru_CartTicket::FrameTexts() const {
  using namespace cart_ticket;
  const auto at = [this](int32_t x, int32_t y, const std::string& text, int32_t wrap, uint16_t colour) {
    return TDrawnText{Left + x, Top + y, text, colour, 0, kTextLineHeight, wrap};
  };
  std::vector<TDrawnText> texts = {at(284 + NameOffset, 70, StationName, 144, kWhite)};
  std::string destination;
  if (DestinationList->Selection >= 0 && DestinationList->Selection < static_cast<int32_t>(Destinations.size()))
    destination = Destinations[static_cast<size_t>(DestinationList->Selection)];
  if (LineList->Selection >= 0 && LineList->Selection < static_cast<int32_t>(LineList->LineNames.size()))
    texts.push_back(at(76, 153, LineList->LineNames[static_cast<size_t>(LineList->Selection)], 128, kCyan));
  if (!destination.empty()) texts.push_back(at(300, 153, destination, 128, kWhite));
  if (KindList->Selection >= 0) texts.push_back(at(511, 153, TicketKindNames(KindList->Selection), 128, kYellow));
  texts.push_back(at(294, 248, StationName + " -> " + destination, 300, kWhite));
  if (Fare != 0) texts.push_back(at(302, 216, std::to_string(Fare), 300, kWhite));
  return texts;
}

void TDru_CartTicket::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  DrawTexts(ctx.Target, FrameTexts());
}

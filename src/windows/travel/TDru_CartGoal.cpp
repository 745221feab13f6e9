#include "windows/travel/TDru_CartGoal.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/ContactFiles.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/travel/TDru_CartGoalPop.h"
#include "world/travel/CartBoarding.h"
#include "world/travel/CartLines.h"
#include "world/travel/CartWindowHooks.h"
#include "world/travel/TDru_CartManager.h"
#include "world/role/Tqo_Role.h"

TDru_CartGoal* Dru_CartGoal = nullptr;
TDru_BoatMenuTemp* Dru_BoatMenuTemp = nullptr;

namespace cart_goal {

using W = TDru_CartGoal;

constexpr uint16_t kStopColour = 0x001F, kDark = 0x0841, kChosen = 0xFFFF;
constexpr int32_t kLineHeight = 20, kWrap = 144;

const TChildDecl kCartGoalChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {55, 160, 48, 20}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"yes002"}, .Bounds = {140, 160, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Cancel>},
    {.Kind = TChildKind::Button, .Picture = {"ivt005"}, .Bounds = {181, 111, 17, 20},
     .Slot = ChildSlot<&W::ListButton>, .Event = Call<&W::ShowDestinationList>},
};

}  // namespace cart_goal

TDru_CartGoal::TDru_CartGoal() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("add005");
  BoxPicture = UiPicture("yes003");
  BuildChildren(this, cart_goal::kCartGoalChildren);
  Pop = std::make_unique<TDru_CartGoalPop>(this);
}

TDru_CartGoal::~TDru_CartGoal() {
  // The drop-down is no window of the manager's list; the manager only
  // holds it while it is (or is about to be) its pop-up.
  if (MenuHandler && Pop) MenuHandler->ForgetWidget(Pop.get());
}

void TDru_CartGoal::Open(int32_t cartId, int32_t line, int32_t station) {
  DestinationNames.clear();
  DestinationStops.clear();
  CartId = cartId;
  Line = static_cast<uint8_t>(line);
  Station = static_cast<uint8_t>(station);
  CurrentStop = static_cast<uint8_t>(CurrentStopOfCart(Line, Station, CurrentStop));
  CurrentStopName = LineStopNames(Line, CurrentStop);
  for (int32_t s : LaterStops(Line, CurrentStop)) {
    DestinationNames.emplace_back(LineStopNames(Line, s));
    DestinationStops.push_back(s);
  }
  if (Pop) Pop->SetItemCount(static_cast<int32_t>(DestinationNames.size()));
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void TDru_CartGoal::ShowDestinationList() {
  if (Pop) Pop->ShowAt(Left + kPopOffsetX, Top + kPopOffsetY);
}

int32_t TDru_CartGoal::ChosenIndex() const {
  const int32_t chosen = Pop ? Pop->Selection : -1;
  return chosen >= 0 && chosen < static_cast<int32_t>(DestinationStops.size()) ? chosen : -1;
}

bool TDru_CartGoal::FindTicket(int32_t destination, int32_t partySize) {
  if (!Role) return false;
  const Tqo_Role::TBag& bag = Role->Bags[3];
  const auto count = static_cast<size_t>(std::clamp<int32_t>(bag.Length, 0, Tqo_Role::kBagSlots));
  TBoardingTicket found;
  if (!FindCartTicket(bag.Slots.data(), count, Line, CurrentStop, destination, partySize, OwnCharacterInTeam(),
                      found))
    return false;
  TicketItem = found.Item;
  TicketValue = found.Value;
  TicketKey = found.Key;
  PassDestination = found.PassDestination;
  return true;
}

void TDru_CartGoal::Confirm() {
  const int32_t chosen = ChosenIndex();
  if (chosen < 0) return Close();
  const int32_t n = BoardingPartySize();
  const int32_t destination = DestinationStops[static_cast<size_t>(chosen)];
  if (!FindTicket(destination, n)) {
    Notice("身上无符合的票", 0);
    return Close();
  }
  if (MsgSender) {
    const auto cart = static_cast<uint16_t>(CartId);
    if (n == 1)
      MsgSender->SendCartBoard(cart, Station, TicketItem, TicketValue, TicketKey, PassDestination);
    else
      MsgSender->SendCartBoardWithTeam(cart, Station, TicketItem, TicketValue, TicketKey, PassDestination,
                                       OwnCharacterId(), TeamBoardingIds());
  }
  if (Dru_CartManager) Dru_CartManager->BoardingPending = 1;
  Close();
}

void TDru_CartGoal::Close() {
  if (MenuHandler && Pop) {
    if (MenuHandler->Popup == Pop.get()) MenuHandler->SetPopup(nullptr);
    MenuHandler->ForgetWidget(Pop.get());
  }
  WithdrawWindow(this);
  if (Dru_CartGoal == this) FreeGlobalLater(Dru_CartGoal);
}

std::vector<TDrawnText> TDru_CartGoal::FrameTexts() const {
  using namespace cart_goal;
  const auto at = [this](int32_t x, int32_t y, const std::string& text, uint16_t colour) {
    return TDrawnText{Left + x, Top + y, text, colour, 0, kLineHeight, kWrap};
  };
  TDrawnText stop = at(68, 22, CurrentStopName, kStopColour);
  stop.Large = true;
  std::vector<TDrawnText> texts = {stop, at(72, 50, LineNames(Line), kDark), at(45, 73, "请选择欲到达的站名", kDark)};
  const int32_t chosen = ChosenIndex();
  if (chosen >= 0) texts.push_back(at(60, 114, DestinationNames[static_cast<size_t>(chosen)], kChosen));
  return texts;
}

void TDru_CartGoal::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  CachePicDB->DrawPictureRect(BoxPicture, ctx.Target, Left + 45, Top + 105, TRect{0, 0, 106, 32}, 1);
  CachePicDB->DrawPictureRect(BoxPicture, ctx.Target, Left + 151, Top + 105, TRect{105, 0, 158, 32}, 1);
}

void TDru_CartGoal::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawTexts(ctx.Target, FrameTexts());
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TDru_BoatMenuTemp::Focus() {
  ShowWith("Focus");
  if (MenuHandler) MenuHandler->SetFocus(this);
}

void TDru_BoatMenuTemp::Close() {
  FreeGlobal(&Dru_BoatMenuTemp);
}

void InstallCartWindowHooks() {
  TCartWindowHooks& h = CartWindowHooks;
  h.CartGoalOpen.Set([] { return Dru_CartGoal != nullptr && Dru_CartGoal->Visible; });
  h.OpenCartGoal.Set([](int32_t cartId, int32_t line, int32_t station) {
    GlobalWindowOnce(Dru_CartGoal, "Dru_CartGoal").Open(cartId, line, station);
  });
  h.BoatMenuOpen.Set([] { return Dru_BoatMenuTemp != nullptr; });
  h.OpenBoatMenu.Set([] { GlobalWindowOnce(Dru_BoatMenuTemp, "Dru_BoatMenuTemp").Focus(); });
  h.CloseBoatMenu.Set([] { TDru_BoatMenuTemp::Close(); });
  StageLifetime().Record("cart window hooks", nullptr, [](void*) {
    TCartWindowHooks& c = CartWindowHooks;
    c.CartGoalOpen.Clear();
    c.OpenCartGoal.Clear();
    c.BoatMenuOpen.Clear();
    c.OpenBoatMenu.Clear();
    c.CloseBoatMenu.Clear();
  });
}

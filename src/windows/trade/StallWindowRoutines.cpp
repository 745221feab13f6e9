#include "windows/trade/StallWindowRoutines.h"

#include <string>

#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/TBounds.h"
#include "ui/TN_ListBox.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/items/ItemTable.h"
#include "world/trade/PortableStall.h"
#include "world/role/Tqo_Role.h"

namespace stall_window_routines {

// The second edition's sub-codes lie 21 above the first edition's twins.
constexpr int32_t kSecondEditionOffset = 21;
constexpr int32_t kListWidth = 240, kListRows = 15, kTrackWidth = 16;

}  // namespace stall_window_routines

int32_t StallSubCode(TStallEdition edition, TStallRequest request) {
  const auto first = static_cast<int32_t>(request);
  if (request == TStallRequest::Withdraw) return first;
  return edition == TStallEdition::First ? first : first + stall_window_routines::kSecondEditionOffset;
}

void SendStallRequest(TStallEdition edition, TStallRequest request, const TRequestWriter& payload) {
  if (!payload.Ok() || !MsgSender) return;
  MsgSender->SendFamilyA0(StallSubCode(edition, request), payload.Bytes());
}

std::string StallPriceText(const TStallEntry& place) {
  std::string text;
  const std::string itemName = place.TermA != 0 ? ItemNameOf(place.TermA) : std::string();
  if (!itemName.empty()) text = itemName + " X " + std::to_string(place.TermB);
  if (place.TermC != 0) text += (text.empty() ? "金钱 " : " 金钱 ") + std::to_string(place.TermC);
  return text;
}

void ReturnStallModality(Tqo_GrBasic* window) {
  if (!MenuHandler || !window || !MenuHandler->HasWindow(window)) return;
  MenuHandler->SetFocus(window);
  MenuHandler->SetModal(true, window);
}

void DressStallList(TN_ListBox* list, int32_t x, int32_t y) {
  using namespace stall_window_routines;
  if (!list) return;
  const int32_t height = kListRows * TN_ListBox::kRowHeight;
  const int32_t trackLeft = kListWidth - kTrackWidth;
  list->SetBounds(x, y, kListWidth, height);
  list->SetBackground("clrball4", TBounds{0, 0, kListWidth, height});
  list->SetUpButton("cwugon22", TBounds{trackLeft, 0, kTrackWidth, kTrackWidth});
  list->SetDownButton("cwugon23", TBounds{trackLeft, height - kTrackWidth, kTrackWidth, kTrackWidth});
  list->SetThumb("cwugon24", TBounds{trackLeft, kTrackWidth, kTrackWidth, kTrackWidth});
  list->SetTrack("cwugon21", TBounds{trackLeft, kTrackWidth, kTrackWidth, height - 2 * kTrackWidth});
  list->HoverHighlight = true;
}

#include "windows/trade/LBW_SellsMainForm.h"

#include <algorithm>
#include <cstdio>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/trade/LBW_SellsHandle.h"
#include "windows/trade/LBW_SellsItemImage.h"
#include "windows/trade/LBW_SellsSelectObjForm.h"
#include "windows/trade/TDru_MySellPop.h"
#include "windows/dialogs/Tqo_TextInputForm.h"

LBW_SellsMainForm* SellsMainForm = nullptr;

namespace lbw_sells_main_form {

using W = LBW_SellsMainForm;

constexpr std::array<int32_t, 4> kBidLeft = {116, 283, 449, 616};
constexpr std::array<int32_t, 4> kPutUpLeft = {193, 361, 526, 694};
constexpr int32_t kButtonTop = 422, kButtonWidth = 60, kButtonHeight = 24;
constexpr int32_t kTextHeight = 20;
constexpr uint16_t kWhite = 0xFFFF, kSecondColour = 31, kRed = 0xF800, kYellow = 0xFFE0, kHoverBack = 2016;
constexpr int32_t kNameWidth = 182, kPriceWidth = 150, kDigitWidth = 8;
const char* const kQueryText = "查询自拍物品的顺位";

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {760, 17, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
};

void Text(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& s, uint16_t colour,
          int32_t width = 4096) {
  if (ChineseText && !s.empty()) ChineseText->DrawText(x, y, 1, ctx.Target, s, kTextHeight, width, 0, colour, 0);
}

// A line's name as the queue compares it: its first 22 bytes, blanks
// trimmed on both sides.
std::string TrimmedHead(const std::string& name) {
  std::string head = name.substr(0, 22);
  while (!head.empty() && static_cast<uint8_t>(head.back()) <= ' ') head.pop_back();
  while (!head.empty() && static_cast<uint8_t>(head.front()) <= ' ') head.erase(head.begin());
  return head;
}

// The index (0..4) of the channel's only queued item of that name, -1 when
// none or more than one carries it.
int32_t OnlyQueueIndex(size_t channel, const std::string& name) {
  if (!SellsHandle || name.empty()) return -1;
  int32_t found = -1;
  int32_t matches = 0;
  const auto& extras = SellsHandle->Channels[channel].Extras;
  for (size_t i = 0; i < extras.size(); ++i)
    if (TrimmedHead(extras[i].Name) == name) {
      found = static_cast<int32_t>(i);
      ++matches;
    }
  return matches == 1 ? found : -1;
}

Tqo_Button* ChannelButton(W* form, const TPictureNames& picture, int32_t left, std::function<void()> click) {
  auto* button = new Tqo_Button(form);
  button->SetBounds(left, kButtonTop, kButtonWidth, kButtonHeight);
  button->PictureId = LayoutPicture(picture);
  button->SetVisible(true);
  button->OnClick = [click = std::move(click)](Tqo_GrBasic*) { click(); };
  return button;
}

}  // namespace lbw_sells_main_form

LBW_SellsMainForm::LBW_SellsMainForm() {
  using namespace lbw_sells_main_form;
  SetBounds(0, 0, kWidth, kHeight);
  PictureId = LayoutPicture({"Frm008s", "Frm008"});
  BuildChildren(this, kChildren);
  // The close box frees the window itself.
  if (CloseBox) CloseBox->HidesOwner = false;
  for (int32_t c = 0; c < 4; ++c) {
    const auto i = static_cast<size_t>(c);
    BidButtons[i] = ChannelButton(this, {"saf003s", "saf003"}, kBidLeft[i], [this, c] { BidClick(c); });
    PutUpButtons[i] = ChannelButton(this, {"saf004s", "saf004"}, kPutUpLeft[i], [this, c] { PutUpClick(c); });
    auto* cell = new LBW_SellsItemImage(this, LBW_SellsItemImage::kChannelCell, c, 0);
    cell->SetBounds(168 + 167 * c, 98, LBW_SellsItemImage::kSize, LBW_SellsItemImage::kSize);
    cell->SetVisible(true);
    ChannelCells[i] = cell;
  }
}

void LBW_SellsMainForm::ShowModal() {
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void LBW_SellsMainForm::ClearLists() {
  for (auto& list : Lists) list.clear();
  for (auto& queue : Queues) queue.clear();
  Extra.clear();
}

void LBW_SellsMainForm::UpdateQueue(int32_t channel, const std::string& name) {
  using namespace lbw_sells_main_form;
  if (channel < 1 || channel > 4) return;
  const size_t c = static_cast<size_t>(channel - 1);
  if (!QueueInUse[c]) return;
  std::vector<TAuctionQueueEntry>& q = Queues[c];
  if (!name.empty()) {
    for (TAuctionQueueEntry& e : q) {
      if (TrimmedHead(e.Name) == name && e.Position != 0) {
        e.Position = 1;
        break;
      }
    }
  } else {
    // The current item changed: every own item moves up one place; one
    // whose name is queued exactly once, behind the head of the queue,
    // takes that place instead, and the item that was up (0) leaves.
    for (TAuctionQueueEntry& e : q) {
      const int32_t p = e.Position;
      e.Position = p - 1;
      if (p >= 2 && p <= 6) {
        const int32_t index = OnlyQueueIndex(c, TrimmedHead(e.Name));
        if (index >= 1 && index <= 4) e.Position = index;
      }
    }
    std::erase_if(q, [](const TAuctionQueueEntry& e) { return e.Position < 0; });
  }
  BuildOwnQueueLines();
  if (MySellPop) MySellPop->SetItemCount(static_cast<int32_t>(PopLines.size()));
}

void LBW_SellsMainForm::Close() {
  if (MenuHandler) MenuHandler->SetModal(false, nullptr);
  // An open bid, count or price question would answer into a hall that is gone.
  if (TextInputForm && TextInputForm->Visible) {
    if (MenuHandler) MenuHandler->SetWindowVisible(TextInputForm, false);
    else TextInputForm->SetVisible(false);
  }
  if (MsgSender) MsgSender->SendLeaveAuction();
  FreeGlobal(&SellsSelectObjForm);
  FreeGlobal(&MySellPop);
  FreeGlobal(&SellsHandle);
  FreeGlobalLater(SellsMainForm);
}

void LBW_SellsMainForm::QueryClick(int32_t x, int32_t y) {
  if (x < kQueryLeft || x > kQueryRight || y < kQueryTop || y > kQueryBottom) return;
  const int32_t now = GameTickMs();
  if (Queried && now - LastQueryMs <= kQueryPauseMs) return;
  Queried = true;
  LastQueryMs = now;
  if (MsgSender) MsgSender->SendFamily94(19, 0, "", 0);
}

void LBW_SellsMainForm::PutUpClick(int32_t channel) {
  if (!SellsHandle) return;
  if (MenuHandler) MenuHandler->SetModal(false, nullptr);
  SellsHandle->OpenSelect(channel);
}

void LBW_SellsMainForm::BidClick(int32_t channel) {
  if (SellsHandle) SellsHandle->BidClick(channel);
}

void LBW_SellsMainForm::BuildOwnQueueLines() {
  static const char* const kNumerals[] = {"一", "二", "三", "四"};
  PopLines.clear();
  HeaderLine.fill(-1);
  for (size_t c = 0; c < Queues.size(); ++c) {
    if (Queues[c].empty()) continue;
    char line[96];
    const std::string channel = std::string("第") + kNumerals[c] + "频道";
    std::snprintf(line, sizeof line, "%-21s%s", channel.c_str(), "顺位");
    HeaderLine[c] = static_cast<int32_t>(PopLines.size());
    PopLines.push_back(line);
    for (const TAuctionQueueEntry& e : Queues[c]) {
      std::snprintf(line, sizeof line, "%-22.22s%3d", e.Name.c_str(), e.Position);
      PopLines.push_back(line);
    }
  }
}

void LBW_SellsMainForm::ShowOwnQueue() {
  BuildOwnQueueLines();
  for (size_t c = 0; c < Queues.size(); ++c) QueueInUse[c] = HeaderLine[c] >= 0;
  QueuePanelShown = true;
  if (!MySellPop) CreateGlobalWindow(MySellPop, "MySellPop", false);
  MySellPop->SetItemCount(static_cast<int32_t>(PopLines.size()));
  MySellPop->ShowAt(kPopLeft, kPopTop);
}

void LBW_SellsMainForm::DrawChannels(const TPaintContext& ctx) const {
  using namespace lbw_sells_main_form;
  if (!SellsHandle) return;
  for (int32_t c = 0; c < LBW_SellsHandle::kChannels; ++c) {
    const TAuctionChannel& ch = SellsHandle->Channels[static_cast<size_t>(c)];
    Text(ctx, Left + 113 + 167 * c, Top + 162, ch.Name, kWhite, kNameWidth);
    if (ch.ItemId != 0) Text(ctx, Left + 132 + 168 * c, Top + 187, std::to_string(ch.Count), kSecondColour);
    Text(ctx, Left + 123 + 170 * c, Top + 213, ch.Bidder, kWhite);
    Text(ctx, Left + 150 + 165 * c, Top + 238, std::to_string(ch.State), kRed);
    const std::string price = std::to_string(ch.Price);
    const int32_t right = 108 + 167 * c + kPriceWidth;
    Text(ctx, Left + right - kDigitWidth * static_cast<int32_t>(price.size()), Top + 262, price, kYellow);
    for (size_t i = 0; i < ch.Extras.size(); ++i)
      Text(ctx, Left + 113 + 167 * c, Top + 287 + 25 * static_cast<int32_t>(i), ch.Extras[i].Name, kWhite, kNameWidth);
  }
}

void LBW_SellsMainForm::Draw(const TPaintContext& ctx) {
  using namespace lbw_sells_main_form;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  DrawChannels(ctx);
  const bool over = ctx.MouseIn(Left + kQueryLeft, Top + kQueryTop, kQueryRight - kQueryLeft + 1,
                                kQueryBottom - kQueryTop + 1);
  DrawWidgetText(ctx.Target, 0, Left + kQueryLeft, Top + kQueryTop, kQueryText, over ? kRed : kYellow,
                 over ? kHoverBack : 0, !over);
}

void LBW_SellsMainForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  if (CloseBox) CloseBox->Paint(ctx);
  for (int32_t c = 0; c < 4; ++c) {
    const auto i = static_cast<size_t>(c);
    if (BidButtons[i]) BidButtons[i]->Paint(ctx);
    if (PutUpButtons[i]) PutUpButtons[i]->Paint(ctx);
    // A channel without a current item has no cell to show or to hover.
    if (ChannelCells[i] && SellsHandle && SellsHandle->Channels[i].ItemId != 0) ChannelCells[i]->Paint(ctx);
  }
}

void LBW_SellsMainForm::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) { QueryClick(x - Left, y - Top); }

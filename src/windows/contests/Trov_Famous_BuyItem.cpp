#include "windows/contests/Trov_Famous_BuyItem.h"

#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_DXSurItemDB.h"
#include "net/Tqo_Commute.h"
#include "session/TNoteLog.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/items/ItemTable.h"
#include "world/role/ShortcutPages.h"
#include "world/role/Tqo_Role.h"

Trov_Famous_BuyItem* Famous_BuyItem = nullptr;

namespace famous_shop {

using W = Trov_Famous_BuyItem;

constexpr TFamousWarItem kItems[kFamousWarItems] = {
    {28055, 50}, {28056, 50}, {28168, 150}, {28173, 150}, {28170, 200}, {28202, 300}, {28171, 150}, {28172, 100},
};

constexpr uint8_t kWarRequest = 0x31, kWarItemSub = 0x1C, kBuyKind = 3;
constexpr size_t kNameBytes = 30;
constexpr uint16_t kOrange = 64512, kSkillColour = 64853, kBlue = 31, kGreen = 2016, kRed = 63488, kWhite = 65535;
constexpr uint16_t kRowColour = 2113;
constexpr int32_t kColumns = 4, kBytePixels = 16;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"saf001"}, .Bounds = {110, 315, 56, 30},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Buy>},
    {.Kind = TChildKind::Button, .Picture = {"saf002"}, .Bounds = {265, 315, 56, 30},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
};

int32_t Balance() { return Role ? Role->FamousWarSpoils : 0; }
int32_t Bytes(const std::string& text) { return static_cast<int32_t>(text.size()); }

// Where entry 1..8 is drawn and hit.
struct TEntryPlace {
  int32_t IconX, IconY, NameX, PriceX, Y;
};
TEntryPlace PlaceOf(const W& w, int32_t entry) {
  if (entry <= kColumns)
    return {w.Left + 20, w.Top + 35 + 36 * entry, w.Left + 68, w.Left + 158, w.Top + 53 + 35 * entry};
  const int32_t j = entry - kColumns;
  return {w.Left + 220, w.Top + 36 * entry - 106, w.Left + 268, w.Left + 358, w.Top + 53 + 35 * j};
}
// The entry's rectangle: its right edge counts the name's bytes from the
// panel's left (entries 1..4) or 200 px in (entries 5..8).
TRect RectOf(const W& w, int32_t entry) {
  const TEntryPlace p = PlaceOf(w, entry);
  const int32_t bytes = Bytes(w.Names[static_cast<size_t>(entry - 1)]);
  const int32_t right = entry <= kColumns ? w.Left + kBytePixels * bytes : w.Left + 200 + kBytePixels * bytes;
  return TRect{p.NameX, p.Y, right, p.Y + 17};
}

}  // namespace famous_shop

const TFamousWarItem* FamousWarItem(int32_t entry) {
  if (entry < 1 || entry > kFamousWarItems) return nullptr;
  return &famous_shop::kItems[entry - 1];
}

Trov_Famous_BuyItem::Trov_Famous_BuyItem() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  FramePicture = UiPicture("amuse21");
  BuildChildren(this, famous_shop::kChildren);
  for (int32_t i = 0; i < kFamousWarItems; ++i)
    Names[static_cast<size_t>(i)] =
        CutText(ItemNameOf(static_cast<uint16_t>(famous_shop::kItems[i].ItemId)), famous_shop::kNameBytes);
}

Trov_Famous_BuyItem::~Trov_Famous_BuyItem() {
  for (std::string& name : Names) name.clear();
}

void Trov_Famous_BuyItem::Show() {
  ShowModalWindow(this);
}

void Trov_Famous_BuyItem::Close() {
  WithdrawWindow(this);
  if (Famous_BuyItem == this) FreeGlobalLater(Famous_BuyItem);
}

void Trov_Famous_BuyItem::Buy() {
  using namespace famous_shop;
  const TFamousWarItem* item = FamousWarItem(Selected);
  if (!item) return;
  if (item->Price > Balance()) return Notice("战利金金额不足");
  const uint16_t id = static_cast<uint16_t>(item->ItemId);
  if (const TItemRecord* record = FindItemRecord(id)) {
    // The record's byte 172 is the kind byte a shortcut slot stores with it.
    AddToFirstFreeShortcut(static_cast<int16_t>(record->Id()), 0, record->Bytes[TItemRecord::kByte172]);
  }
  const std::string bytes{static_cast<char>(kWarRequest), static_cast<char>(kWarItemSub), static_cast<char>(kBuyKind),
                          static_cast<char>(id & 0xFF), static_cast<char>(id >> 8)};
  if (Commute) Commute->Send(bytes);
  Close();
}

int32_t Trov_Famous_BuyItem::EntryAt(int32_t x, int32_t y) const {
  for (int32_t entry = 1; entry <= kFamousWarItems; ++entry) {
    const TRect r = famous_shop::RectOf(*this, entry);
    if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return entry;
  }
  return 0;
}

void Trov_Famous_BuyItem::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t entry = EntryAt(x, y);
  if (entry != 0) Selected = entry;
}

void Trov_Famous_BuyItem::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  auto piece = [&](int32_t x, int32_t y, TRect part) {
    CachePicDB->DrawPictureRect(FramePicture, ctx.Target, x, y, part, 1);
  };
  piece(Left, Top + 160, TRect{0, 55, 287, 162});
  piece(Left + 260, Top + 160, TRect{200, 55, 357, 162});
  piece(Left, Top + 220, TRect{0, 55, 287, 217});
  piece(Left + 260, Top + 220, TRect{200, 55, 357, 217});
  piece(Left, Top, TRect{0, 0, 287, 162});
  piece(Left + 260, Top, TRect{200, 0, 357, 162});
}

void Trov_Famous_BuyItem::Paint(const TPaintContext& ctx) {
  using namespace famous_shop;
  if (!Visible) return;
  Draw(ctx);
  Show();
  const int32_t hovered = EntryAt(ctx.MouseX, ctx.MouseY);
  if (ChineseText) {
    ChineseText->DrawTextLarge(Left + 140, Top + 25, 1, ctx.Target, "名 门 之 战", 12, 242, 0, kOrange, 1);
    ChineseText->DrawText(Left + 50, Top + 60, 1, ctx.Target, "物品:", 16, 200, 0, kSkillColour, 1);
    ChineseText->DrawText(Left + 130, Top + 60, 1, ctx.Target, "所需战利金:", 16, 200, 0, kSkillColour, 1);
    ChineseText->DrawText(Left + 270, Top + 300, 0, ctx.Target, "剩余战利金:" + std::to_string(Balance()), 16, 200,
                          kGreen, kBlue, 0);
  }
  for (int32_t entry = 1; entry <= kFamousWarItems; ++entry) {
    const TFamousWarItem& item = kItems[entry - 1];
    const TEntryPlace p = PlaceOf(*this, entry);
    if (ItemPictureDB) ItemPictureDB->DrawIcon(p.IconX, p.IconY, 1, 0, item.ItemId);
    if (!ChineseText) continue;
    const std::string& name = Names[static_cast<size_t>(entry - 1)];
    const int32_t wrap = kBytePixels * Bytes(name);
    if (entry == Selected) ChineseText->DrawText(p.NameX, p.Y, 0, ctx.Target, name, 16, wrap, kRed, kGreen, 0);
    else if (entry == hovered) ChineseText->DrawText(p.NameX, p.Y, 0, ctx.Target, name, 16, wrap, kGreen, kBlue, 0);
    else ChineseText->DrawText(p.NameX, p.Y, 1, ctx.Target, name, 16, wrap, 0, kRowColour, 0);
    ChineseText->DrawText(p.PriceX, p.Y, 1, ctx.Target, std::to_string(item.Price), 16, 100, 0, kWhite, 0);
  }
  const int32_t described = DescribedEntry(hovered);
  if (described != 0 && ChineseText) {
    const TItemRecord* record = FindItemRecord(static_cast<uint16_t>(kItems[described - 1].ItemId));
    ChineseText->DrawText(Left + 50, Top + 220, 1, ctx.Target, "物品说明:", 16, 200, 0, kBlue, 0);
    if (record)
      ChineseText->DrawText(Left + 100, Top + 250, 1, ctx.Target, record->Description(), 16, 200, 0, kBlue, 0);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}

int32_t Trov_Famous_BuyItem::DescribedEntry(int32_t hovered) const { return Selected > 0 ? Selected : hovered; }

void OpenFamousBuyItem() {
  if (Famous_BuyItem) return;
  CreateGlobalWindow(Famous_BuyItem, "Famous_BuyItem", false)->Show();
}

#include "windows/housing/Tmek_RegraterForm.h"

#include <algorithm>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TROV_KBuildingNPC.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/housing/Tmek_FurnitureItemImage.h"
#include "windows/housing/Tmek_InPutQForm.h"
#include "world/items/ItemTable.h"

Tmek_RegraterForm* mek_RegraterForm = nullptr;

namespace purchase_stall {

using W = Tmek_RegraterForm;

constexpr uint16_t kBlue = 0x001F, kYellow = 0xFFE0, kWhite = 0xFFFF, kRed = 0xF800;
constexpr int32_t kRowY = 87, kRowStep = 27, kNameLeft = 134, kNameRight = 224, kNameHeight = 16;
constexpr int32_t kLineHeight = 16, kLargeLineHeight = 24;
constexpr size_t kOfferNameBytes = 10;

// The wantable item ids, inclusive ranges in ascending order.
struct TRange {
  uint16_t First, Last;
};
constexpr TRange kWantable[] = {
    {11001, 11126}, {12001, 12121}, {13001, 13033}, {13035, 13058}, {13061, 13061}, {14001, 14049}, {15001, 15072},
    {16001, 16033}, {18001, 18022}, {18024, 18047}, {18049, 18055}, {20001, 20028}, {20030, 20044}, {20046, 20046},
    {22001, 22019}, {22021, 22028}, {22030, 22031}, {22033, 22051}, {22053, 22053}, {23001, 23030}, {24001, 24017},
    {24019, 24024}, {25001, 25026}, {25028, 25041}, {25043, 25043}, {26001, 26034}, {26036, 26059}, {26061, 26061},
    {27001, 27058}, {27068, 27078}, {27080, 27113}, {27115, 27122}, {28001, 28041}, {28043, 28051}, {28053, 28143},
    {29001, 29016}, {30001, 34006}, {35052, 35053}, {37001, 37012}, {38001, 38004}, {38101, 38105}, {40295, 40306},
    {40331, 40333}, {40478, 40481}, {40497, 40499}, {40515, 40515}, {40788, 40797}, {40805, 40813}, {40822, 40826},
    {40917, 40917}, {42001, 42020}, {43001, 43020}, {44001, 44356}, {45001, 45017}, {46001, 46012}, {48004, 48009},
    {52001, 52019}, {54001, 54010}, {54012, 54012}, {54014, 54017}, {55001, 55048}, {55601, 55605}, {55701, 55717},
};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {463, 36, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"pad002"}, .Bounds = {356, 83, 16, 20}, .Slot = ChildSlot<&W::PageUpButton>,
     .Event = Call<&W::PageUp>},
    {.Kind = TChildKind::Button, .Picture = {"pad003"}, .Bounds = {356, 329, 16, 20},
     .Slot = ChildSlot<&W::PageDownButton>, .Event = Call<&W::PageDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr003"}, .Bounds = {351, W::kThumbMin, 10, 10},
     .Slot = ChildSlot<&W::Thumb>, .Event = Call<&W::ThumbMoved>, .Release = Call<&W::PlaceThumb>,
     .ThumbMin = W::kThumbMin, .ThumbMax = W::kThumbMax, .Vertical = true},
};

int32_t TextWidth(const std::string& text) { return 12 * static_cast<int32_t>(text.size()); }

}  // namespace purchase_stall

Tmek_RegraterForm::Tmek_RegraterForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("home10");
  SecondPicture = UiPicture("home20");
  BuildChildren(this, purchase_stall::kChildren);
  // The window closes itself; the box need not hide it afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
  for (int32_t r = 0; r < 6; ++r) {
    for (int32_t c = 0; c < 2; ++c) {
      auto* cell = new Tmek_FurnitureItemImage(this, c, r);
      cell->SetBounds(403 + 40 * c, 88 + 40 * r, 36, 36);
      Cells[static_cast<size_t>(2 * r + c)] = cell;
    }
  }
  if (mek_homeHandle) {
    mek_homeHandle->FurnitureCellMode = 2;
    mek_homeHandle->CellsActive = 1;
  }
  ClearEntries();
  PublishOffers();
}

Tmek_RegraterForm::~Tmek_RegraterForm() {
  // The cells must not go on showing this stall's offers.
  if (mek_homeHandle) mek_homeHandle->StallCells = {};
}

bool Tmek_RegraterForm::IsWantableItem(uint16_t id) {
  for (const purchase_stall::TRange& r : purchase_stall::kWantable)
    if (id >= r.First && id <= r.Last) return true;
  return false;
}

int32_t Tmek_RegraterForm::FindText(const std::string& text, const std::string& part) {
  if (text.empty() || part.empty() || part.size() > text.size()) return 0;
  const size_t at = text.find(part);
  return at == std::string::npos ? 0 : static_cast<int32_t>(at) + 1;
}

std::string Tmek_RegraterForm::CatalogueName(const std::string& name) {
  size_t start = 0;
  if (const int32_t close = FindText(name, ")"); close > 0) {
    start = static_cast<size_t>(close);
  } else if (const int32_t under = FindText(name, "_"); under > 0) {
    start = static_cast<size_t>(under) + 1;
  }
  // A marker at the very end leaves nothing after it: the whole name stays.
  const std::string shown = start >= name.size() ? name : name.substr(start);
  return CutTextAt(shown, 12);
}

void Tmek_RegraterForm::ClearEntries() {
  Catalogue.clear();
  Count = 0;
  OfferCount = 0;
}

bool Tmek_RegraterForm::AddEntry(const std::string& name, uint16_t item, int32_t basePrice, uint8_t uses,
                                 uint16_t secondWord) {
  if (Catalogue.size() >= kMaxEntries) return false;
  Rmek_BeRegraterType e;
  e.Name = name;
  e.ItemId = item;
  e.BasePrice = basePrice;
  e.Uses = uses;
  e.SecondWord = secondWord;
  Catalogue.push_back(std::move(e));
  Count = static_cast<int32_t>(Catalogue.size());
  return true;
}

void Tmek_RegraterForm::BuildCatalogue() {
  Catalogue.clear();
  Catalogue.reserve(kMaxEntries);
  Count = 0;
  size_t dropped = 0;
  if (ItemTable) {
    for (uint32_t n = 1; n <= ItemCount; ++n) {
      const TItemRecord& rec = ItemTable[n];
      const uint8_t transfer = rec.TransferClass();
      if (transfer != 1 && transfer != 2) continue;
      const uint16_t id = rec.Id();
      if (!IsWantableItem(id)) continue;
      if (!AddEntry(CatalogueName(rec.Name()), id, rec.Price(), rec.MaxDurability(), 0)) ++dropped;
    }
  }
  if (dropped > 0)
    WriteErrorLog("purchase stall: " + std::to_string(dropped) + " wantable item kinds past 2500 left out");
  for (TOffer& offer : Offers) {
    if (offer.ItemId == 0) continue;
    for (Rmek_BeRegraterType& e : Catalogue) {
      if (e.ItemId == 0) break;
      if (e.ItemId != offer.ItemId) continue;
      e.Quantity = offer.Quantity;
      e.Amount = offer.Amount;
      e.OnOffer = 1;
      offer.Name = CutTextAt(e.Name, purchase_stall::kOfferNameBytes);
      offer.SecondWord = e.SecondWord;
      offer.Flag = e.Uses;
      offer.Extra = e.BasePrice;
      break;
    }
  }
  MarkSlots();
  PublishOffers();
}

void Tmek_RegraterForm::MarkSlots() {
  for (const Rmek_BeRegraterType& e : Catalogue) {
    if (e.OnOffer != 1) continue;
    for (size_t n = 0; n < OfferCount && n < kMaxOffers; ++n) {
      const TOffer& offer = Offers[n];
      if (offer.ItemId != e.ItemId) continue;
      if (offer.Slot >= 1 && offer.Slot <= static_cast<int32_t>(kMaxOffers))
        Slots[static_cast<size_t>(offer.Slot - 1)] = offer.Slot;
      break;
    }
  }
}

void Tmek_RegraterForm::Show() {
  BuildCatalogue();
  RowsShown = Count < TopRow + kRows ? Count : kRows;
  PlaceThumb();
  ShowModalWindow(this);
}

void Tmek_RegraterForm::Close() {
  if (mek_homeHandle) mek_homeHandle->FurnitureCellMode = 1;
  CloseInPutQForm();
  WithdrawWindow(this);
  if (mek_RegraterForm == this) FreeGlobalLater(mek_RegraterForm);
  if (MsgSender) MsgSender->SendPurchaseStallClose();
}

void Tmek_RegraterForm::PageUp() {
  if (TopRow >= 1) TopRow = std::max(0, TopRow - kRows);
  PlaceThumb();
}

void Tmek_RegraterForm::PageDown() {
  // The last page ends with the last entry: a top past count - 10 would
  // show empty rows and put the thumb off its track.
  if (TopRow < Count - kRows) TopRow = std::min(TopRow + kRows, Count - kRows);
  PlaceThumb();
}

void Tmek_RegraterForm::ThumbMoved() {
  if (Count <= kRows || !Thumb) return;
  TopRow = (Count - kRows) * (Thumb->Position() - kThumbMin) / (kThumbMax - kThumbMin);
}

void Tmek_RegraterForm::PlaceThumb() {
  if (!Thumb) return;
  if (Count <= kRows) return Thumb->SetPosition(kThumbMin);
  Thumb->SetPosition(kThumbMin + (kThumbMax - kThumbMin) * TopRow / (Count - kRows));
}

bool Tmek_RegraterForm::AppendOffer(uint8_t slot, uint16_t item, int32_t quantity, int32_t sum) {
  if (OfferCount >= kMaxOffers) return false;
  TOffer& offer = Offers[OfferCount++];
  offer = TOffer{};
  offer.Slot = slot;
  offer.ItemId = item;
  offer.Quantity = quantity;
  offer.Amount = sum;
  PublishOffers();
  return true;
}

void Tmek_RegraterForm::AcceptOffer(uint8_t slot, uint16_t item, int32_t quantity, int64_t before, int64_t after) {
  if (OfferCount < kMaxOffers) {
    TOffer& offer = Offers[OfferCount++];
    offer = TOffer{};
    offer.Slot = slot;
    offer.ItemId = item;
    offer.Quantity = quantity;
    for (const Rmek_BeRegraterType& e : Catalogue) {
      if (e.ItemId != item) continue;
      offer.Name = CutTextAt(e.Name, purchase_stall::kOfferNameBytes);
      offer.SecondWord = e.SecondWord;
      offer.Flag = e.Uses;
      offer.Extra = e.BasePrice;
      break;
    }
  } else {
    WriteErrorLog("purchase stall: an accepted offer with twelve offers on the stall is not listed");
  }
  if (Chosen >= 0 && Chosen < Count) {
    Rmek_BeRegraterType& e = Catalogue[static_cast<size_t>(Chosen)];
    e.Quantity = quantity;
    e.Amount = static_cast<int32_t>(before - after);
    e.OnOffer = 1;
  }
  PublishOffers();
}

void Tmek_RegraterForm::WithdrawOffer(uint8_t slot, uint16_t chosenItem) {
  for (size_t n = 0; n < OfferCount; ++n) {
    if (Offers[n].Slot != slot) continue;
    for (size_t m = n; m + 1 < kMaxOffers; ++m) Offers[m] = Offers[m + 1];
    Offers[kMaxOffers - 1] = TOffer{};
    --OfferCount;
    break;
  }
  for (Rmek_BeRegraterType& e : Catalogue) {
    if (e.ItemId != chosenItem) continue;
    e.Quantity = 0;
    e.Amount = 0;
    e.OnOffer = 0;
    break;
  }
  FreeSlot(slot);
  PublishOffers();
}

void Tmek_RegraterForm::FreeSlot(uint8_t slot) {
  if (slot >= 1 && slot <= kMaxOffers) Slots[slot - 1u] = 0;
}

uint8_t Tmek_RegraterForm::TakeFreeSlot() {
  for (size_t j = 0; j < kMaxOffers; ++j) {
    if (Slots[j] != 0) continue;
    Slots[j] = static_cast<int32_t>(j + 1);
    return static_cast<uint8_t>(j + 1);
  }
  return 0;
}

int32_t Tmek_RegraterForm::OffersOnCatalogue() const {
  return static_cast<int32_t>(
      std::count_if(Catalogue.begin(), Catalogue.end(), [](const Rmek_BeRegraterType& e) { return e.OnOffer == 1; }));
}

void Tmek_RegraterForm::PublishOffers() const {
  if (mek_homeHandle) mek_homeHandle->StallCells = Offers;
}

void Tmek_RegraterForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPicture(SecondPicture, ctx.Target, Left + 288, Top + 79, 1);
  }
}

void Tmek_RegraterForm::Paint(const TPaintContext& ctx) {
  using namespace purchase_stall;
  if (!Visible) return;
  Draw(ctx);
  if (ChineseText) {
    const std::string title = "收购摊";
    ChineseText->DrawTextLarge(Left + 226, Top + 20, 1, ctx.Target, title, kLargeLineHeight, 2 * TextWidth(title), 0,
                               kBlue, 0);
    const auto head = [&](int32_t x, const std::string& text) {
      ChineseText->DrawText(Left + x, Top + 62, 1, ctx.Target, text, kLineHeight, TextWidth(text), 0, kYellow, 0);
    };
    head(90, "项目");
    head(150, "品    名");
    head(235, "数量");
    head(276, "金额");
    for (int32_t i = 0; i < RowsShown; ++i) {
      const int32_t n = TopRow + i;
      if (n < 0 || n >= Count) break;
      const Rmek_BeRegraterType& e = Catalogue[static_cast<size_t>(n)];
      const int32_t y = Top + kRowY + kRowStep * i;
      const auto text = [&](int32_t x, const std::string& s, uint8_t style, uint16_t colour, uint16_t second) {
        ChineseText->DrawText(Left + x, y, 1, ctx.Target, s, kLineHeight, TextWidth(s), style, colour, second);
      };
      text(88, std::to_string(n + 1), 0, kWhite, 0);
      const bool hot = ctx.MouseIn(Left + kNameLeft, y, kNameRight - kNameLeft, kNameHeight);
      const uint8_t style = hot ? 1 : 0;
      const uint16_t colour = hot ? kYellow : kWhite;
      const uint16_t second = hot ? kRed : 0;
      text(kNameLeft, e.Name, style, colour, second);
      text(235, std::to_string(e.Quantity), style, colour, second);
      text(276, std::to_string(e.Amount), style, colour, second);
      if (e.OnOffer == 1) text(kNameLeft, e.Name, 0, kYellow, 0);
    }
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tmek_RegraterForm::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  using namespace purchase_stall;
  if (!TROV_KBuildingNPC::IsResident()) return Notice("你不是收购摊主人 无法点选此栏位");
  if (OffersOnCatalogue() >= static_cast<int32_t>(kMaxOffers)) return Notice("你已经超过收购数量");
  for (int32_t i = 0; i < RowsShown; ++i) {
    const int32_t rowTop = Top + kRowY + kRowStep * i;
    if (x < Left + kNameLeft || x >= Left + kNameRight || y < rowTop || y >= rowTop + kNameHeight) continue;
    const int32_t n = TopRow + i;
    if (n < 0 || n >= Count) return;
    Chosen = n;
    if (Catalogue[static_cast<size_t>(n)].OnOffer == 1)
      return Notice("此物品已经点选过 若要更改数量或金钱请先删除此物品 再点选");
    ShowInPutQForm();
    return;
  }
}

void CloseRegraterForm() {
  if (mek_RegraterForm) mek_RegraterForm->Close();
}

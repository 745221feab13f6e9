#include "windows/shops/TFal_store.h"

#include <algorithm>
#include <cstdio>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/NpcServiceHooks.h"
#include "session/StageFeatureRecords.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TFal_AddButton.h"
#include "ui/TFal_Scroll.h"
#include "ui/TFal_ShowBar.h"
#include "ui/TFal_ShowHint.h"
#include "ui/TFal_StrBtn.h"
#include "ui/TFal_TabButton.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/character/SheetCommon.h"
#include "windows/shops/TFal_ItemImage.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/trade/ItemMallData.h"
#include "world/items/ItemTable.h"
#include "world/role/TRole_SyncInfo.h"
#include "world/role/Tqo_Role.h"

TFal_store* Fal_store = nullptr;

namespace fal_store {
constexpr const char* kBulletinFile = "dat\\GenBulletin.dat";
constexpr size_t kByteCount = 255;

struct TMembership {
  const char* Title;
  uint16_t Colour;
};
const TMembership kMemberships[8] = {
    {"黄金", 0xFE04},     {"白金", 0xC618},     {"翡翠", 0x07E0},     {"蓝宝", 0x07FF},
    {"红宝", 0xF800},     {"紫钻一星", 0xF81F}, {"紫钻二星", 0xF81F}, {"紫钻三星", 0xF81F},
};

uint8_t KeyOf(uint16_t itemId) { return ItemRecord(itemId).MaxDurability(); }
uint8_t WeightOf(uint16_t itemId) { return ItemRecord(itemId).Weight(); }

void AppendWord(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}
}  // namespace fal_store

TFal_store::TFal_store() {
  SetBounds(0, 0, 800, 600);
  PictureId = UiPicture("GenF001");
  MakeControls();
  PortraitPicture = info_sheet::OwnPortraitPicture();
}

void TFal_store::MakeControls() {
  CloseBox = new Tqo_CloseButton(this);
  CloseBox->SetBounds(771, 12, Tqo_CloseButton::kSize, Tqo_CloseButton::kSize);
  CloseBox->PictureId = UiPicture("cls002");
  CloseBox->HidesOwner = false;
  CloseBox->OnClick = [this](Tqo_GrBasic*) { Hide(); };

  BuyButton = new Tqo_Button(this);
  BuyButton->SetBounds(22, 377, 110, 30);
  BuyButton->PictureId = UiPicture("GenB001");
  BuyButton->OnClick = [this](Tqo_GrBasic*) { BuyBasket(); };
  ClearButton = new Tqo_Button(this);
  ClearButton->SetBounds(155, 377, 110, 30);
  ClearButton->PictureId = UiPicture("GenB002");
  ClearButton->OnClick = [this](Tqo_GrBasic*) { ClearBasket(); };

  for (int32_t i = 0; i < kTabs; ++i) {
    TFal_TabButton* tab = new TFal_TabButton(this);
    tab->SetBounds(309 + 93 * i, 78, 90, 30);
    tab->PictureId = UiPicture("GenB00" + std::to_string(i + 3));
    tab->Tag = i;
    tab->OnClickTag = [this](int32_t page) { SelectPage(page); };
    Tabs[static_cast<size_t>(i)] = tab;
  }
  const int32_t arrowLeft[2] = {313, 733};
  const char* arrowPicture[2] = {"GenB010L", "GenB010R"};
  for (int32_t k = 0; k < 2; ++k) {
    TFal_AddButton* arrow = new TFal_AddButton(this);
    arrow->SetBounds(arrowLeft[k], 118, 16, 20);
    arrow->PictureId = UiPicture(arrowPicture[k]);
    arrow->Tag = k + 1;
    arrow->OnClickTag = [this](int32_t tag) { ChangeSeriesGroup(tag); };
    GroupArrows[static_cast<size_t>(k)] = arrow;
  }
  for (int32_t j = 1; j <= kSeriesButtons; ++j) {
    TFal_StrBtn* button = new TFal_StrBtn(this);
    button->SetBounds(332 + 100 * (j - 1), 118, 100, 20);
    button->Tag = j;
    button->OnClickTag = [this](int32_t tag) { SelectSeries(tag); };
    SeriesButtons[static_cast<size_t>(j - 1)] = button;
  }
  for (int32_t i = 0; i < kItemCells; ++i) {
    const int32_t column = i / 5, row = i % 5;
    TFal_ItemImage* cell = new TFal_ItemImage(this);
    cell->SetBounds(329 + 170 * column, 180 + 74 * row, TFal_ItemImage::kSize, TFal_ItemImage::kSize);
    cell->Tag = i;
    ItemCells[static_cast<size_t>(i)] = cell;
    TFal_AddButton* buy = new TFal_AddButton(this);
    buy->SetBounds(379 + 170 * column, 200 + 74 * row, 48, 20);
    buy->PictureId = UiPicture("GenB008");
    buy->Tag = i;
    buy->OnClickTag = [this](int32_t tag) { AskBuyQuantity(tag); };
    BuyButtons[static_cast<size_t>(i)] = buy;
  }
  for (int32_t m = 0; m < kBulletinBars; ++m) {
    TFal_ShowBar* bar = new TFal_ShowBar(this);
    bar->SetBounds(314, 159 + 48 * m, 331, 43);
    bar->PictureId = UiPicture("GenF004");
    bar->Tag = m;
    bar->OnClickTag = [this](int32_t tag) { ShowBulletin(tag); };
    BulletinBars[static_cast<size_t>(m)] = bar;
  }
  const int32_t pageLeft[2] = {444, 494};
  for (int32_t k = 0; k < 2; ++k) {
    TFal_AddButton* arrow = new TFal_AddButton(this);
    arrow->SetBounds(pageLeft[k], 539, 16, 20);
    arrow->PictureId = UiPicture(arrowPicture[k]);
    arrow->Tag = k + 1;
    arrow->OnClickTag = [this](int32_t tag) { ChangeItemPage(tag); };
    PageArrows[static_cast<size_t>(k)] = arrow;
  }
  for (int32_t m = 0; m < kFeatured; ++m) {
    TFal_ItemImage* cell = new TFal_ItemImage(this);
    cell->SetBounds(712, 215 + 50 * m, TFal_ItemImage::kSize, TFal_ItemImage::kSize);
    FeaturedCells[static_cast<size_t>(m)] = cell;
  }
  for (int32_t c = 0; c < kBasketCells; ++c) {
    TFal_ItemImage* cell = new TFal_ItemImage(this);
    cell->SetBounds(28 + 40 * (c % 5), 417 + 40 * (c / 5), TFal_ItemImage::kSize, TFal_ItemImage::kSize);
    cell->Tag = c + 1;
    cell->OnClickTag = [this](int32_t tag) { RemoveBasketEntry(tag); };
    BasketCells[static_cast<size_t>(c)] = cell;
  }
  BasketScroll = new TFal_Scroll(this);
  BasketScroll->SetUpButton(232, 417, "GenB009U");
  BasketScroll->SetDownButton(232, 556, "GenB009D");
  BasketScroll->SetThumb(228, 440, 532, "Scr003");
  BasketScroll->OnChange = [this](int32_t) { RefreshBasket(); };
  BulletinHint = new TFal_ShowHint(this);
}

// --- Page index ------------------------------------------------------------------

void TFal_store::BuildPages() {
  using fal_store::kByteCount;
  Built = false;
  Pages.clear();
  if (BracketList.empty()) {
    TFal_Bracket bracket;
    TFal_Series series;
    series.Entries.push_back({0, 0});
    bracket.Series.push_back(series);
    BracketList.push_back(bracket);
    Pages.resize(2);
    Pages[1].LastGroup = 0;
    Pages[1].SeriesCount = 1;
    Pages[1].SeriesPages.assign(2, {0, 0});
    Pages[1].SeriesPages[1] = {0, 1};
    MallBulletins.assign(1, TFal_Bulletin{"", {""}});
    Pages[0].SeriesPages.assign(2, {0, 0});
    CurrentPage = 0;
    return;
  }
  Pages.resize(BracketList.size() + 1);
  bool cut = false;
  for (size_t b = 0; b < BracketList.size(); ++b) {
    FFal_Page& page = Pages[b + 1];
    const size_t seriesCount = std::min(BracketList[b].Series.size(), kByteCount);
    cut = cut || seriesCount < BracketList[b].Series.size();
    page.SeriesCount = static_cast<uint8_t>(seriesCount);
    page.LastGroup = static_cast<uint8_t>(seriesCount == 0 ? 0 : (seriesCount - 1) / 4);
    page.SeriesPages.assign(seriesCount + 1, {0, 0});
    for (size_t s = 0; s < seriesCount; ++s) {
      const size_t items = std::min(BracketList[b].Series[s].Entries.size(), kByteCount);
      cut = cut || items < BracketList[b].Series[s].Entries.size();
      page.SeriesPages[s + 1] = {static_cast<uint8_t>(items == 0 ? 0 : (items - 1) / 10), static_cast<uint8_t>(items)};
    }
  }
  if (cut) WriteErrorLog("item mall: a bracket or series beyond 255 entries keeps its first 255");
  LoadBulletin(ProgramPath(fal_store::kBulletinFile));
  Pages[0].SeriesPages.assign(2, {0, 0});
  const size_t bulletins = MallBulletins.size();
  Pages[0].SeriesPages[1].first = static_cast<uint8_t>(bulletins == 0 ? 0 : std::min<size_t>((bulletins - 1) / 7, 255));
  Built = true;
  CurrentPage = 0;
}

void TFal_store::LoadBulletin(const std::string& fileName) { LoadMallBulletins(fileName); }

// --- Opening and closing ----------------------------------------------------------

void TFal_store::Open() {
  if (Commute) Commute->Send(std::string("\x31\x77", 2));
  if (MenuHandler) {
    MenuHandler->SetWindowVisible(this, true);
    MenuHandler->SetModal(true, this);
    MenuHandler->SetFocus(this);
  } else {
    SetVisible(true);
  }
  RefreshPage();
}

void TFal_store::Hide() {
  if (MenuHandler) {
    MenuHandler->SetModal(false, this);
    MenuHandler->SetWindowVisible(this, false);
  } else {
    SetVisible(false);
  }
}

void TFal_store::RefreshPage() {
  if (Pages.empty()) BuildPages();
  CurrentPage = 1;
  SelectPage(0);
  BasketScroll->SetMax(0);
  InfoLines[0] = "姓名:" + (Role ? Role->Name() : std::string());
  InfoLines[1] = "游戏点数:";
  const char* names[7] = {"臂力", "胆识", "悟性", "福缘", "定力", "机敏", "根骨"};
  const uint8_t values[7] = {
      Role ? Role->ArmStrength : uint8_t{0},   Role ? Role->Courage : uint8_t{0},
      Role ? Role->Comprehension : uint8_t{0}, Role ? Role->Fortune : uint8_t{0},
      Role ? Role->Concentration : uint8_t{0}, Role ? Role->Agility : uint8_t{0},
      Role ? Role->Constitution : uint8_t{0}};
  for (size_t i = 0; i < 7; ++i) InfoLines[i + 2] = std::string(names[i]) + ":" + std::to_string(values[i]);
  InfoLines[9] = "(负重+购物重量)/负重Max:";
  InfoLines[10] = "/";
  for (size_t m = 0; m < kFeatured; ++m) {
    const uint16_t id = StageFeatureRecords.MallFeaturedItems[m];
    const std::optional<TCatalogueSpot> spot = FindCatalogueItem(id);
    if (spot) FeaturedCells[m]->SetItem(id, 0, 0, spot->Price, fal_store::KeyOf(id));
    else FeaturedCells[m]->Clear();
  }
  KeptLoad = Role ? Role->CurrentLoad() : 0;
  ClearBasket();
}

// --- Pages, series and item pages ------------------------------------------------

void TFal_store::SetItemControlsVisible(bool items) {
  for (size_t i = 0; i < kItemCells; ++i) {
    ItemCells[i]->SetVisible(items);
    BuyButtons[i]->SetVisible(items);
  }
  for (TFal_ShowBar* bar : BulletinBars) bar->SetVisible(!items);
  if (items) BulletinHint->HideHint();
}

void TFal_store::SelectPage(int32_t page) {
  if (page == CurrentPage) return;
  if (!Built) page = 0;
  CurrentSeries = 1;
  ItemPage = 0;
  const int32_t previous = CurrentPage;
  if (page < 0 || page >= static_cast<int32_t>(Pages.size()) || page >= kTabs) {
    for (int32_t i = 0; i < kTabs; ++i) Tabs[static_cast<size_t>(i)]->SetSelected(i == previous);
    return;
  }
  for (int32_t i = 0; i < kTabs; ++i) Tabs[static_cast<size_t>(i)]->SetSelected(i == page);
  CurrentPage = page;
  SetItemControlsVisible(page != 0);
  SelectedBulletin = -1;
  for (TFal_ShowBar* bar : BulletinBars) bar->SetHighlighted(false);
  BulletinHint->HideHint();
  CurrentGroup = 0;
  RefreshSeriesBar();
  SelectSeries(1);
}

void TFal_store::RefreshSeriesBar() {
  const FFal_Page* page =
      CurrentPage >= 0 && CurrentPage < static_cast<int32_t>(Pages.size()) ? &Pages[static_cast<size_t>(CurrentPage)]
                                                                            : nullptr;
  const int32_t lastGroup = page ? page->LastGroup : 0;
  const int32_t count = page && CurrentPage != 0 ? page->SeriesCount : 0;
  GroupArrows[0]->SetVisible(CurrentPage != 0 && CurrentGroup > 0);
  GroupArrows[1]->SetVisible(CurrentPage != 0 && CurrentGroup < lastGroup);
  for (int32_t j = 1; j <= kSeriesButtons; ++j) {
    TFal_StrBtn* button = SeriesButtons[static_cast<size_t>(j - 1)];
    const int32_t series = CurrentGroup * 4 + j;
    const bool exists = series <= count;
    button->SetShown(exists);
    button->SetCaption(exists ? BracketList[static_cast<size_t>(CurrentPage - 1)]
                                    .Series[static_cast<size_t>(series - 1)]
                                    .SeriesName
                              : std::string());
    button->SetHighlighted(series == CurrentSeries);
  }
  RefreshItems();
}

void TFal_store::SelectSeries(int32_t button) {
  ItemPage = 0;
  for (int32_t j = 1; j <= kSeriesButtons; ++j) SeriesButtons[static_cast<size_t>(j - 1)]->SetHighlighted(j == button);
  CurrentSeries = button + CurrentGroup * 4;
  RefreshItems();
}

void TFal_store::ChangeSeriesGroup(int32_t tag) {
  if (tag == 1) CurrentGroup = std::max(0, CurrentGroup - 1);
  else if (tag == 2) CurrentGroup += 1;
  RefreshSeriesBar();
  SelectSeries(1);
}

const TFal_Series* TFal_store::CurrentSeriesData() const {
  if (CurrentPage < 1 || CurrentPage >= static_cast<int32_t>(Pages.size())) return nullptr;
  if (static_cast<size_t>(CurrentPage - 1) >= BracketList.size()) return nullptr;
  const FFal_Page& page = Pages[static_cast<size_t>(CurrentPage)];
  if (CurrentSeries < 1 || CurrentSeries > page.SeriesCount) return nullptr;
  const TFal_Bracket& bracket = BracketList[static_cast<size_t>(CurrentPage - 1)];
  if (static_cast<size_t>(CurrentSeries - 1) >= bracket.Series.size()) return nullptr;
  return &bracket.Series[static_cast<size_t>(CurrentSeries - 1)];
}

int32_t TFal_store::LastItemPage() const {
  if (Pages.empty()) return 0;
  if (CurrentPage == 0) return Pages[0].SeriesPages.size() > 1 ? Pages[0].SeriesPages[1].first : 0;
  if (!CurrentSeriesData()) return 0;
  return Pages[static_cast<size_t>(CurrentPage)].SeriesPages[static_cast<size_t>(CurrentSeries)].first;
}

void TFal_store::ChangeItemPage(int32_t tag) {
  const int32_t next = std::clamp(ItemPage + (tag == 1 ? -1 : tag == 2 ? 1 : 0), 0, LastItemPage());
  if (next == ItemPage) return;
  ItemPage = next;
  RefreshItems();
}

void TFal_store::RefreshItems() {
  if (CurrentPage == 0) {
    for (int32_t m = 0; m < kBulletinBars; ++m) {
      const size_t index = static_cast<size_t>(ItemPage) * 7 + static_cast<size_t>(m);
      BulletinBars[static_cast<size_t>(m)]->SetCaption(index < MallBulletins.size() ? MallBulletins[index].Title
                                                                                     : std::string());
    }
    return;
  }
  const TFal_Series* series = CurrentSeriesData();
  if (!series) return;
  const size_t count = Pages[static_cast<size_t>(CurrentPage)].SeriesPages[static_cast<size_t>(CurrentSeries)].second;
  for (int32_t i = 0; i < kItemCells; ++i) {
    const size_t index = static_cast<size_t>(ItemPage) * 10 + static_cast<size_t>(i);
    TFal_ItemImage* cell = ItemCells[static_cast<size_t>(i)];
    if (index < count && series->Entries[index].first != 0) {
      const auto [id, price] = series->Entries[index];
      cell->SetItem(id, 0, 0, price, fal_store::KeyOf(id));
      PriceTexts[static_cast<size_t>(i)] = std::to_string(price);
      PriceShift[static_cast<size_t>(i)] = (88 - 8 * static_cast<int32_t>(PriceTexts[static_cast<size_t>(i)].size())) / 2;
    } else {
      cell->Clear();
      PriceTexts[static_cast<size_t>(i)].clear();
      PriceShift[static_cast<size_t>(i)] = 0;
    }
  }
}

void TFal_store::ShowBulletin(int32_t bar) {
  for (int32_t m = 0; m < kBulletinBars; ++m) BulletinBars[static_cast<size_t>(m)]->SetHighlighted(m == bar);
  SelectedBulletin = bar;
  const size_t index = static_cast<size_t>(ItemPage) * 7 + static_cast<size_t>(std::max(0, bar));
  if (bar >= 0 && index < MallBulletins.size()) BulletinHint->ShowLines(MallBulletins[index].Lines, 330, 159 + 48 * bar + 43);
  else BulletinHint->HideHint();
}

// --- Basket ------------------------------------------------------------------------

void TFal_store::AskBuyQuantity(int32_t cell) {
  const TFal_Series* series = CurrentSeriesData();
  if (!series || cell < 0) return;
  const size_t index = static_cast<size_t>(ItemPage) * 10 + static_cast<size_t>(cell);
  const size_t count = Pages[static_cast<size_t>(CurrentPage)].SeriesPages[static_cast<size_t>(CurrentSeries)].second;
  if (index >= count || series->Entries[index].first == 0) return;
  PendingItem = static_cast<int32_t>(index);
  if (!TextInputForm) return;
  char prompt[160];
  std::snprintf(prompt, sizeof prompt, "请输入要购买[%s]的数量，数量不能大于%d个",
                ItemNameOf(series->Entries[index].first).c_str(), kBasketUnits);
  TextInputForm->AskNumber(prompt, 0, [this](bool ok, int32_t number) { AddToBasket(ok ? number : -1); }, this);
}

void TFal_store::AddToBasket(int32_t units) {
  const TFal_Series* series = CurrentSeriesData();
  if (units == -1 || PendingItem < 0 || !series || static_cast<size_t>(PendingItem) >= series->Entries.size()) return;
  if (units <= 0) return;
  const auto [id, price] = series->Entries[static_cast<size_t>(PendingItem)];
  if (static_cast<int64_t>(BasketCount) + units > kBasketUnits) {
    Notice("超出商城可购买上限！");
    return;
  }
  const uint64_t n = static_cast<uint64_t>(units);
  const uint64_t weight = fal_store::WeightOf(id);
  const uint64_t maxLoad = Role ? Role->MaxLoad() : 0;
  if (n * weight + BasketWeight + KeptLoad > maxLoad) {
    Notice("超出负重");
    return;
  }
  const uint64_t points = Role ? static_cast<uint32_t>(Role->GamePoints) : 0;
  if (n * price + BasketPoints > points) {
    Notice("游戏点数不足");
    return;
  }
  const uint8_t key = fal_store::KeyOf(id);
  for (int32_t k = 0; k < units; ++k) {
    Basket[static_cast<size_t>(BasketCount++)] = {id, 0, key, price};
    BasketWeight += weight;
    BasketPoints += price;
  }
  BasketScroll->SetMax((BasketCount - 1) / 5);
  RefreshBasket();
}

void TFal_store::RemoveBasketEntry(int32_t tag) {
  const int64_t position = static_cast<int64_t>(tag) + static_cast<int64_t>(BasketScroll->Position) * 5;
  if (tag < 1 || position > BasketCount) return;
  const size_t at = static_cast<size_t>(position - 1);
  const TFal_BasketEntry removed = Basket[at];
  BasketPoints -= std::min<uint64_t>(BasketPoints, removed.Price);
  for (size_t i = at; i + 1 < static_cast<size_t>(BasketCount); ++i) Basket[i] = Basket[i + 1];
  --BasketCount;
  BasketWeight -= std::min<uint64_t>(BasketWeight, fal_store::WeightOf(removed.ItemId));
  Basket[static_cast<size_t>(BasketCount)] = {};
  RefreshBasket();
}

void TFal_store::RefreshBasket() {
  for (int32_t c = 0; c < kBasketCells; ++c) {
    const int32_t index = BasketScroll->Position * 5 + c;
    TFal_ItemImage* cell = BasketCells[static_cast<size_t>(c)];
    if (index < BasketCount) {
      const TFal_BasketEntry& e = Basket[static_cast<size_t>(index)];
      cell->SetItem(e.ItemId, e.Extra, TFal_ItemImage::kPriceMode, e.Price, e.Key);
    } else {
      cell->Clear();
    }
  }
}

void TFal_store::ClearBasket() {
  BasketScroll->SetMax(0);
  BasketCount = 0;
  BasketPoints = 0;
  BasketWeight = 0;
  Basket.fill({});
  RefreshBasket();
}

int32_t TFal_store::BasketCountOf(uint16_t itemId) const {
  if (itemId == 0) return 0;
  int32_t n = 0;
  for (int32_t i = 0; i < BasketCount; ++i) n += Basket[static_cast<size_t>(i)].ItemId == itemId;
  return n;
}

std::string TFal_store::CondenseBasket() {
  std::string pairs;
  for (int32_t i = 0; i < BasketCount; ++i) {
    const uint16_t id = Basket[static_cast<size_t>(i)].ItemId;
    if (id == 0) continue;
    uint16_t units = 0;
    for (int32_t k = i; k < BasketCount; ++k) {
      if (Basket[static_cast<size_t>(k)].ItemId != id) continue;
      ++units;
      Basket[static_cast<size_t>(k)].ItemId = 0;
    }
    fal_store::AppendWord(pairs, id);
    fal_store::AppendWord(pairs, units);
  }
  return pairs;
}

void TFal_store::BuyBasket() {
  const std::string pairs = CondenseBasket();
  if (!pairs.empty()) {
    PendingPairs = pairs;
    if (Role && Role->CheckItemCount(kCouponItem, 0, 1) && OKCancelForm) {
      OKCancelForm->AskYesNoText(pairs, "是否使用商城「八折」优待卷？",
                                 [](bool yes, const std::string& tag) {
                                   if (Fal_store) Fal_store->BuyWithCoupon(yes, tag);
                                 },
                                 this);
    } else {
      if (MsgSender) MsgSender->SendFamily9F("\x33" + pairs);
      PendingPairs.clear();
    }
  }
  Hide();
}

void TFal_store::BuyWithCoupon(bool yes, const std::string& pairs) {
  if (yes) {
    if (Role) {
      const int32_t slot = Role->FindBagItemIndex(kCouponItem);
      if (slot >= 0) Role->UseBagItem(3, slot, 0);
    }
    if (MsgSender) MsgSender->SendFamily9F("\x33" + pairs);
  } else if (MsgSender) {
    MsgSender->SendFamily9F("\x33" + PendingPairs);
  }
  PendingPairs.clear();
}

// --- Drawing -----------------------------------------------------------------------

int32_t TFal_store::MembershipLevel() const {
  if (!Role) return 0;
  for (int32_t n = 8; n >= 1; --n)
    if (Role->Bag5ItemKey(static_cast<uint16_t>(kMembershipFirst - 1 + n)) != 0) return n;
  return 0;
}

void TFal_store::Draw(const TPaintContext& ctx) {
  Tqo_Form::Draw(ctx);
  const TPoint at = ScreenPos();
  const int32_t L = at.X, T = at.Y;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, L, T, 0);
    CachePicDB->DrawPicture(PortraitPicture, ctx.Target, L + 34, T + 32, 1);
    CachePicDB->DrawPicture(UiPicture("GenF003"), ctx.Target, L + 664, T + 158, 1);
    CachePicDB->DrawPicture(UiPicture("GenSman"), ctx.Target, L + 605, T + 365, 1);
    if (CurrentPage == 0) CachePicDB->DrawPicture(UiPicture("GenF002"), ctx.Target, L + 305, T + 147, 1);
  }
  if (CurrentPage != 0)
    for (int32_t i = 0; i < kItemCells; ++i) {
      const int32_t column = i / 5, row = i % 5;
      const std::string& text = PriceTexts[static_cast<size_t>(i)];
      if (!text.empty())
        DrawWidgetText(ctx.Target, 0, L + 382 + 170 * column + PriceShift[static_cast<size_t>(i)], T + 176 + 74 * row,
                       text, kPriceColour, 0, true);
    }
  const uint64_t points = Role ? static_cast<uint32_t>(Role->GamePoints) : 0;
  for (int32_t i = 0; i < kInfoLines; ++i) {
    std::string line = InfoLines[static_cast<size_t>(i)];
    if (i == 1) line += std::to_string(points);
    if (i == 10)
      line = std::to_string(static_cast<uint64_t>(KeptLoad) + BasketWeight) + "/" +
             std::to_string(Role ? Role->MaxLoad() : 0);
    DrawWidgetText(ctx.Target, 0, L + 25, T + 121 + 20 * i, line, 0xFFFF, 0, true);
  }
  if (const int32_t level = MembershipLevel(); level > 0) {
    const fal_store::TMembership& m = fal_store::kMemberships[level - 1];
    DrawWidgetText(ctx.Target, 0, L + 150, T + 141, std::string("【") + m.Title + "】", m.Colour, 0, true);
  }
  char total[40];
  std::snprintf(total, sizeof total, "%28s", std::to_string(BasketPoints).c_str());
  DrawWidgetText(ctx.Target, 0, L + 25, T + 353, total, 0xFFFF, 0, true);
  const std::string indicator = std::to_string(ItemPage + 1) + "/" + std::to_string(LastItemPage() + 1);
  DrawWidgetText(ctx.Target, 0, L + 324, T + 540, indicator, kPageIndicatorColour, 0, true);
}

void TFal_store::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  const TPoint at = ScreenPos();
  if (ctx.MouseIn(at.X, at.Y, Width, Height)) ctx.Claim(this);
  Draw(ctx);
  PaintChildren(ctx);
}

// --- Openers -----------------------------------------------------------------------

void OpenItemMall() {
  if (!Fal_store) {
    CreateGlobalWindow(Fal_store, "Fal_store", false);
    Fal_store->BuildPages();
  }
  Fal_store->Open();
}

void ShowMallCatalogue() {
  if (!Fal_store) CreateGlobalWindow(Fal_store, "Fal_store", false);
  Fal_store->BuildPages();
  Fal_store->Open();
}

void InstallStoreWindowHooks() {
  FreeGlobal(&StoreWindowHooks);
  StoreWindowHooks.OpenItemMall.Set(OpenItemMall);
  StageLifetime().Record("StoreWindowHooks", &StoreWindowHooks,
                         [](void* hooks) { static_cast<TStoreWindowHooks*>(hooks)->Clear(); });
}

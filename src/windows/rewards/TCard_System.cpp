#include "windows/rewards/TCard_System.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "media/Tqo_CachePicDB.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TFal_ShowHint.h"
#include "ui/TPaintContext.h"
#include "ui/TScrollListBox.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/rewards/TCard_ItemImage.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

TCard_System* Card_System = nullptr;

namespace card_system {

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

constexpr char kGoldMarkup[] = "[[[fontcolor=Gold]]]";
constexpr char kCountHintText[] = "完成套组以领取奖励成功为基准";
constexpr uint16_t kHeadColour = 0xFFE0, kTextColour = 0xFFFF;

Tqo_Button* MakeButton(Tqo_GrBasic* owner, int32_t left, int32_t top, int32_t width, int32_t height,
                       const char* picture, std::function<void()> action) {
  Tqo_Button* button = new Tqo_Button(owner);
  button->SetBounds(left, top, width, height);
  button->PictureId = UiPicture(picture);
  button->OnClick = [action = std::move(action)](Tqo_GrBasic*) { action(); };
  return button;
}

void DrawUi(const TPaintContext& ctx, const char* picture, int32_t x, int32_t y) {
  if (CachePicDB) CachePicDB->DrawPicture(UiPicture(picture), ctx.Target, x, y, 1);
}

}  // namespace card_system

TCard_System::TCard_System() {
  using card_system::MakeButton;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("Card_BG");
  SetList = new TScrollListBox(this);
  SetList->SetBounds(5, 120, 288, 270);
  SetList->SetRowHeight(kRowHeight);
  BonusList = new TScrollListBox(this);
  BonusList->SetBounds(301, 120, 379, 325);
  BonusList->SetRowHeight(kRowHeight);
  BonusList->SetVisible(false);
  SearchEditor = new Tqo_Editor(this);
  SearchEditor->SetBounds(27, 405, 248, 34);
  SearchEditor->PictureId = UiPicture("Card_Br2");
  SearchEditor->SetMaxLength(kSearchMaxLength);
  SearchEditor->SetTextColor(0xFFE0);
  SearchButton = MakeButton(this, 266, 405, 34, 34, "Card_b1", [this] { Search(); });
  ContentsButton = MakeButton(this, 40, 445, 114, 35, "Card_b3", [this] { ShowContents(); });
  CompletedButton = MakeButton(this, 163, 445, 114, 35, "Card_b4", [this] { ShowCompleted(); });
  ClaimButton = MakeButton(this, 554, 445, 126, 35, "Card_b5", [this] { ClaimReward(); });
  SortButton = MakeButton(this, 450, 280, 12, 12, "scr009", [this] { SortBagCards(); });
  SortButton->SetCaption("s");
  BagBar = new TDru_ScrollBar(this);
  // Right of the bag-card grid (its last column ends at screen x 566), so
  // that no card cell lies over the bar.
  BagBar->SetBounds(kBagBarLeft, 315, 12, 40 * (kVisibleBagCards / kBagCardColumns));
  BagBar->SetBarPicture("scr079");
  BagBar->SetThumbPicture("scr003");
  BagBar->SetUpPicture("scr077");
  BagBar->SetDownPicture("scr078");
  BagBar->SetPageSize(kVisibleBagCards / kBagCardColumns);
  BagBar->OnChange = [this](int32_t position) {
    FirstBagRow = position;
    PlaceBagCards();
  };
  CloseBox = new Tqo_CloseButton(this);
  CloseBox->SetBounds(kWidth - 30, 14, Tqo_CloseButton::kSize, Tqo_CloseButton::kSize);
  CloseBox->PictureId = UiPicture("cls002");
  CloseBox->HidesOwner = false;
  CloseBox->OnClick = [this](Tqo_GrBasic*) { Close(); };
  for (auto& image : BagCards) {
    image = new TCard_ItemImage(this);
    image->BagCard = 1;
    image->Clear();
  }
  for (auto& image : SetCards) {
    image = new TCard_ItemImage(this);
    image->DrawOnly = 1;
    image->Clear();
  }
  for (auto& image : RewardImages) {
    image = new TCard_ItemImage(this);
    image->DrawOnly = 1;
    image->Clear();
  }
  CountHint = new TFal_ShowHint(this);
  LoadTables(LoadCardSetTables());
}

TCard_System::~TCard_System() {
  if (TCard_ItemImage::LastClicked) {
    for (TCard_ItemImage* image : BagCards)
      if (image == TCard_ItemImage::LastClicked) TCard_ItemImage::LastClicked = nullptr;
  }
}

void TCard_System::LoadTables(TCardSetTables tables) {
  Sets = std::move(tables.Sets);
  Bonuses = std::move(tables.Bonuses);
  BonusTexts.clear();
  BonusList->Clear();
  for (const CardBonusRecord& bonus : Bonuses) {
    BonusTexts.push_back(CardBonusRowText(bonus));
    BonusList->AddRow(BonusTexts.back());
  }
  ListAllSets();
}

void TCard_System::Show() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
  // Showing the window shows every widget in it: the view's own parts again.
  ApplyView();
}

void TCard_System::ApplyView() {
  const bool contents = ViewMode == kContentsView;
  for (TScrollListBox* list : {SetList, BonusList}) list->SetRowHeight(list->RowHeight);  // its own bar
  BonusList->SetVisible(!contents && Visible);
  for (TCard_ItemImage* image : SetCards) image->SetVisible(false);
  for (TCard_ItemImage* image : RewardImages) image->SetVisible(contents && image->ItemId != 0);
  ClaimButton->SetVisible(contents && Visible);
  BagBar->SetVisible(contents && Visible);
  SortButton->SetVisible(contents && Visible);
  CountHint->HideHint();
  if (contents) PlaceBagCards();
  else
    for (TCard_ItemImage* image : BagCards) image->SetVisible(false);
}

void TCard_System::Close() {
  if (MenuHandler) {
    MenuHandler->SetModal(false, this);
    MenuHandler->RemoveWindow(this);
  }
  TCard_ItemImage::LastClicked = nullptr;
  if (Card_System == this) FreeGlobalLater(Card_System);
}

void TCard_System::ListAllSets() {
  RowSets.clear();
  for (size_t p = 0; p < Sets.size(); ++p) RowSets.push_back(static_cast<int32_t>(p));
  SetList->Clear();
  RefreshSetList();
  SetList->SetSelected(0);
}

void TCard_System::RefreshSetList() {
  const int32_t keep = SetList->Selected;
  const int32_t top = SetList->TopRow;
  if (SetList->Count() != static_cast<int32_t>(RowSets.size())) {
    SetList->Clear();
    for (int32_t p : RowSets) SetList->AddRow(SetListText(p));
  } else {
    for (size_t row = 0; row < RowSets.size(); ++row)
      SetList->SetRowText(static_cast<int32_t>(row), SetListText(RowSets[row]));
  }
  SetList->SetSelected(keep >= 0 && keep < SetList->Count() ? keep : 0);
  SetList->SetTopRow(top);
}

void TCard_System::RefreshBonusRows() {
  // In file order while the complete sets reach the needed count: a row
  // after the first one not reached stays plain.
  const int32_t finished = FinishedSetCount();
  bool reached = true;
  for (size_t i = 0; i < Bonuses.size() && i < BonusTexts.size(); ++i) {
    reached = reached && finished >= Bonuses[i].SetsNeeded;
    BonusList->SetRowText(static_cast<int32_t>(i), reached ? card_system::kGoldMarkup + BonusTexts[i] : BonusTexts[i]);
  }
}

int32_t TCard_System::CardCount(int32_t position) const {
  if (position < 0 || position >= static_cast<int32_t>(Sets.size())) return 0;
  int32_t n = 0;
  for (uint16_t card : Sets[position].Cards)
    if (card != 0) ++n;
  return n;
}

int32_t TCard_System::CollectedCount(int32_t position) const {
  if (position < 0 || position >= static_cast<int32_t>(Sets.size()) || !Session) return 0;
  int32_t n = 0;
  for (int32_t j = 1; j <= CardSetRecord::kCards; ++j)
    if (Sets[position].Cards[j - 1] != 0 && Session->TestFlagBit(16 * position + j)) ++n;
  return n;
}

bool TCard_System::IsComplete(int32_t position) const {
  const int32_t cards = CardCount(position);
  return cards > 0 && CollectedCount(position) == cards;
}

int32_t TCard_System::FinishedSetCount() const {
  int32_t n = 0;
  for (size_t p = 0; p < Sets.size(); ++p)
    if (CollectedCount(static_cast<int32_t>(p)) == CardCount(static_cast<int32_t>(p))) ++n;
  return n;
}

std::string TCard_System::SetListText(int32_t position) const {
  if (position < 0 || position >= static_cast<int32_t>(Sets.size())) return {};
  const int32_t collected = CollectedCount(position), cards = CardCount(position);
  if (collected == cards) return Sets[position].Name;
  char text[96];
  std::snprintf(text, sizeof text, "%-24s%d/%d", Sets[position].Name.c_str(), collected, cards);
  return text;
}

int32_t TCard_System::SelectedPosition() const {
  if (RowSets.empty()) return -1;
  const int32_t selected = SetList->Selected;
  const int32_t row = selected < 0 || selected >= static_cast<int32_t>(RowSets.size()) ? 0 : selected;
  return RowSets[static_cast<size_t>(row)];
}

const CardSetRecord* TCard_System::SelectedSet() const {
  const int32_t p = SelectedPosition();
  return p < 0 ? nullptr : &Sets[p];
}

void TCard_System::Search() {
  if (!SearchEditor || SearchEditor->Text.empty()) return;
  const std::string wanted = card_system::Lower(SearchEditor->Text);
  RowSets.clear();
  for (size_t p = 0; p < Sets.size(); ++p) {
    for (uint16_t card : Sets[p].Cards) {
      if (card != 0 && card_system::Lower(ItemNameOf(card)).find(wanted) != std::string::npos) {
        RowSets.push_back(static_cast<int32_t>(p));
        break;
      }
    }
  }
  if (RowSets.empty()) {
    char text[128];
    std::snprintf(text, sizeof text, "找不到需要%s的套组", SearchEditor->Text.c_str());
    Notice(text);
    ListAllSets();
    return;
  }
  SetList->Clear();
  RefreshSetList();
  SetList->SetSelected(0);
}

void TCard_System::ClaimReward() {
  const CardSetRecord* set = SelectedSet();
  if (!set || !Session) return;
  if (Session->TestClaimBit(set->SetId)) {
    Notice("奖励已经领过了");
    return;
  }
  for (int32_t j = 1; j <= CardSetRecord::kCards; ++j) {
    if (set->Cards[j - 1] != 0 && !Session->TestFlagBit(16 * (set->SetId - 1) + j)) {
      Notice("套卡尚未搜集完成");
      return;
    }
  }
  if (MsgSender) MsgSender->SendCardSetClaim(set->SetId);
}

int32_t TCard_System::CheckCardToAdd(uint16_t item) const {
  const CardSetRecord* set = SelectedSet();
  if (!set) return 0;
  int32_t number = 0;
  for (int32_t j = 1; j <= CardSetRecord::kCards; ++j)
    if (set->Cards[j - 1] == item) number = j;
  char text[160];
  if (number == 0) {
    std::snprintf(text, sizeof text, "%s不属于%s", ItemNameOf(item).c_str(), set->Name.c_str());
    Notice(text);
    return 0;
  }
  if (Session && Session->TestFlagBit(16 * (set->SetId - 1) + number)) {
    std::snprintf(text, sizeof text, "%s已经存在于%s中", ItemNameOf(item).c_str(), set->Name.c_str());
    Notice(text);
    return 0;
  }
  return number;
}

void TCard_System::ShowContents() {
  ViewMode = kContentsView;
  const int32_t keep = SetList->Selected;
  ListAllSets();
  if (keep >= 0 && keep < SetList->Count()) SetList->SetSelected(keep);
  if (SearchEditor) SearchEditor->Clear();
  ApplyView();
}

void TCard_System::ShowCompleted() {
  ViewMode = kCompletedView;
  ApplyView();
}

void TCard_System::FillBagCards() {
  for (TCard_ItemImage* image : BagCards) image->Clear();
  BagCardsFound = 0;
  if (Role) {
    const auto& bag = Role->Bags[kCardBag];
    const int32_t slots = std::min<int32_t>(kCardBagSlots, static_cast<int32_t>(bag.Slots.size()));
    for (int32_t s = 0; s < slots && BagCardsFound < kBagCards; ++s) {
      const TBagSlot& slot = bag.Slots[s];
      if (!TCard_ItemImage::IsCardItem(slot.ItemId)) continue;
      BagCards[BagCardsFound++]->SetItem(s, slot.ItemId, static_cast<uint16_t>(slot.Extra), slot.Key);
    }
  }
  BagRowCount = BagCardsFound / kBagCardColumns + 3;
  BagBar->SetCount(BagRowCount);
  FirstBagRow = BagBar->Position;
  if (BagCardsSorted) SortBagCards();
  PlaceBagCards();
}

void TCard_System::PlaceBagCards() {
  for (TCard_ItemImage* image : BagCards) image->SetVisible(false);
  const int32_t first = std::max(0, FirstBagRow) * kBagCardColumns;
  for (int32_t n = 0; n < kVisibleBagCards; ++n) {
    const int32_t i = first + n;
    if (i >= kBagCards || BagCards[i]->ItemId == 0) continue;
    BagCards[i]->PlaceAt(370 + 40 * (n % kBagCardColumns), 355 + 40 * (n / kBagCardColumns));
    BagCards[i]->SetVisible(true);
  }
}

void TCard_System::SortBagCards() {
  BagCardsSorted = true;
  std::stable_sort(BagCards.begin(), BagCards.end(),
                   [](const TCard_ItemImage* a, const TCard_ItemImage* b) { return a->ItemId > b->ItemId; });
  PlaceBagCards();
}

TPoint TCard_System::SetCardPlace(int32_t j) {
  return {391 + 50 * ((j - 1) % 7), kTop + 194 + 50 * ((j - 1) / 7)};
}

TPoint TCard_System::RewardPlace(int32_t reward) { return {391 + 100 * (reward - 1), kTop + 330}; }

bool TCard_System::MouseOnCount(int32_t x, int32_t y) const {
  const TPoint at = ScreenPos();
  return x >= at.X + kCountLeft && x < at.X + kCountLeft + 160 && y >= at.Y + kCountTop && y < at.Y + kCountTop + 16;
}

void TCard_System::Draw(const TPaintContext& ctx) {
  using card_system::DrawUi;
  using card_system::kHeadColour;
  using card_system::kTextColour;
  const TPoint at = ScreenPos();
  const int32_t L = at.X, T = at.Y;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, L, T, 0);
  DrawWidgetText(ctx.Target, 0, L + 15, T + 98, "套组名称　　　　　　　　状态", kHeadColour, 0, true);
  if (ViewMode == kCompletedView) {
    DrawWidgetText(ctx.Target, 0, L + 311, T + 98, "完成套组", kHeadColour, 0, true);
    DrawWidgetText(ctx.Target, 0, L + 491, T + 98, "附加效果", kHeadColour, 0, true);
    char count[48];
    std::snprintf(count, sizeof count, "已完成套组：%d/%d", FinishedSetCount(), static_cast<int32_t>(Sets.size()));
    DrawWidgetText(ctx.Target, 0, L + kCountLeft, T + kCountTop, count, kTextColour, 0, true);
    return;
  }
  DrawWidgetText(ctx.Target, 0, L + 311, T + 98, "套组介绍与内容", kHeadColour, 0, true);
  const CardSetRecord* set = SelectedSet();
  if (set) DrawWidgetText(ctx.Target, 0, 391, 163, set->Description, kTextColour, 0, true, 350);
  for (int32_t n = 0; n < kVisibleBagCards; ++n)
    DrawUi(ctx, "Box001", 370 + 40 * (n % kBagCardColumns), 355 + 40 * (n / kBagCardColumns));
  if (!set) return;
  for (int32_t j = 1; j <= CardSetRecord::kCards; ++j) {
    if (set->Cards[j - 1] == 0) continue;
    const TPoint place = SetCardPlace(j);
    DrawUi(ctx, "Box001", place.X, place.Y);
    SetCards[j - 1]->Draw(ctx);
    const bool collected = Session && Session->TestFlagBit(16 * SelectedPosition() + j);
    DrawUi(ctx, collected ? "Card_R1" : "Card_R2", place.X, place.Y + 36);
  }
  const TPoint reward = RewardPlace(1);
  DrawWidgetText(ctx.Target, 0, reward.X, reward.Y - 20, "奖　励", kHeadColour, 0, true);
  const uint16_t items[2] = {set->RewardItem1, set->RewardItem2};
  const uint8_t counts[2] = {set->RewardCount1, set->RewardCount2};
  for (int32_t r = 1; r <= 2; ++r) {
    if (items[r - 1] == 0) continue;
    const TPoint box = RewardPlace(r);
    DrawUi(ctx, "Box001", box.X, box.Y);
    DrawWidgetText(ctx.Target, 0, box.X + 40, box.Y + 20, "x" + std::to_string(counts[r - 1]), kTextColour, 0, true);
  }
  if (set->RewardAmount != 0) {
    const TPoint icon = RewardPlace(3);
    DrawUi(ctx, "Card_ic1", icon.X, icon.Y);
    DrawWidgetText(ctx.Target, 0, icon.X + 40, icon.Y + 20, "x" + std::to_string(set->RewardAmount), kTextColour, 0,
                   true);
  }
}

void TCard_System::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  RefreshSetList();
  if (ViewMode == kContentsView) {
    FillBagCards();
    const CardSetRecord* set = SelectedSet();
    for (int32_t j = 1; j <= CardSetRecord::kCards; ++j) {
      TCard_ItemImage* image = SetCards[j - 1];
      image->Clear();
      if (set && set->Cards[j - 1] != 0) {
        image->SetItem(-1, set->Cards[j - 1], 0, 0);
        const TPoint place = SetCardPlace(j);
        image->PlaceAt(place.X, place.Y);
      }
    }
    const uint16_t rewards[2] = {set ? set->RewardItem1 : uint16_t{0}, set ? set->RewardItem2 : uint16_t{0}};
    for (int32_t r = 0; r < 2; ++r) {
      RewardImages[r]->SetItem(-1, rewards[r], 0, 0);
      const TPoint box = RewardPlace(r + 1);
      RewardImages[r]->PlaceAt(box.X, box.Y);
      RewardImages[r]->SetVisible(rewards[r] != 0);
    }
    CountHint->HideHint();
  } else {
    RefreshBonusRows();
    if (MouseOnCount(ctx.MouseX, ctx.MouseY)) {
      if (!CountHint->Visible) CountHint->ShowLines({card_system::kCountHintText}, kCountLeft, kCountTop - 30);
    } else {
      CountHint->HideHint();
    }
  }
  PaintWindow(ctx);
  const TPoint at = ScreenPos();
  if (ViewMode == kContentsView && SelectedSet() && Session && Session->TestClaimBit(SelectedSet()->SetId))
    card_system::DrawUi(ctx, "Card_R3", at.X + kWidth - 30, at.Y + 330);
  const TPoint list = SetList->ScreenPos();
  const int32_t shown = SetList->VisibleRows();
  for (int32_t slot = 0; slot < shown; ++slot) {
    const int32_t row = SetList->TopRow + slot;
    if (row >= static_cast<int32_t>(RowSets.size())) break;
    if (IsComplete(RowSets[static_cast<size_t>(row)]))
      card_system::DrawUi(ctx, "Card_Tk", list.X + 288 - 40, list.Y + kRowHeight * slot);
  }
}

void TCard_System::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {}

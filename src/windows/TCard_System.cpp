#include "windows/TCard_System.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/TCard_ItemImage.h"
#include "world/ItemTable.h"
#include "world/Tqo_Role.h"

TCard_System* Card_System = nullptr;

namespace card_system {

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace card_system

TCard_System::TCard_System() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SearchEditor = new Tqo_Editor(this);
  SearchEditor->SetBounds(27, 405, 248, 34);
  SearchEditor->SetMaxLength(kSearchMaxLength);
  SearchEditor->SetTextColor(0xFFE0);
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
  ListAllSets();
}

void TCard_System::Show() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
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
  SelectedRow = 0;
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
  const int32_t row = SelectedRow < 0 || SelectedRow >= static_cast<int32_t>(RowSets.size()) ? 0 : SelectedRow;
  return RowSets[row];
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
  }
  SelectedRow = 0;
}

void TCard_System::ClaimReward() {
  const CardSetRecord* set = SelectedSet();
  if (!set || !Session) return;
  if (Session->TestRewardFlagBit(set->SetId)) {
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
  const int32_t keep = SelectedRow;
  ListAllSets();
  if (keep >= 0 && keep < static_cast<int32_t>(RowSets.size())) SelectedRow = keep;
  if (SearchEditor) SearchEditor->Clear();
  for (TCard_ItemImage* image : RewardImages) image->SetVisible(true);
  for (TCard_ItemImage* image : SetCards) image->SetVisible(false);
}

void TCard_System::ShowCompleted() {
  ViewMode = kCompletedView;
  for (TCard_ItemImage* image : BagCards) image->SetVisible(false);
  for (TCard_ItemImage* image : SetCards) image->SetVisible(false);
  for (TCard_ItemImage* image : RewardImages) image->SetVisible(false);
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
  std::stable_sort(BagCards.begin(), BagCards.end(),
                   [](const TCard_ItemImage* a, const TCard_ItemImage* b) { return a->ItemId > b->ItemId; });
  PlaceBagCards();
}

void TCard_System::Paint(const TPaintContext& ctx) {
  RowTexts.clear();
  for (int32_t p : RowSets) RowTexts.push_back(SetListText(p));
  if (ViewMode == kContentsView) {
    FillBagCards();
    const CardSetRecord* set = SelectedSet();
    for (int32_t j = 1; j <= CardSetRecord::kCards; ++j) {
      TCard_ItemImage* image = SetCards[j - 1];
      image->Clear();
      if (set && set->Cards[j - 1] != 0) {
        image->SetItem(-1, set->Cards[j - 1], 0, 0);
        image->PlaceAt(391 + 50 * ((j - 1) % 7), Top + 194 + 50 * ((j - 1) / 7));
      }
    }
    RewardImages[0]->SetItem(-1, set ? set->RewardItem1 : 0, 0, 0);
    RewardImages[1]->SetItem(-1, set ? set->RewardItem2 : 0, 0, 0);
  }
  Tqo_Form::Paint(ctx);
}

void TCard_System::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {}

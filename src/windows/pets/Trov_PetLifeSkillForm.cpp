#include "windows/pets/Trov_PetLifeSkillForm.h"

#include <algorithm>
#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "text/GbBig5Order.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/WidgetRoutines.h"
#include "windows/pets/PetWindowRoutines.h"
#include "windows/pets/Tmek_SearchFriPop.h"
#include "world/items/ItemTable.h"
#include "world/children/ShopCatalogue.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

Trov_PetLifeSkillForm* PetLifeSkillForm = nullptr;

namespace pet_errands {

using W = Trov_PetLifeSkillForm;

constexpr uint16_t kPink = 0xF81F, kBlue = 0x001F, kRed = 0xF800, kEditorYellow = 0xFFE0;
constexpr int32_t kSlotStep = 40;
constexpr int32_t kLeftSlotsX = 68, kRightSlotsX = 276, kSlotsY = 106;
constexpr int32_t kIconCell = 22;
constexpr size_t kPetLineBytes = 13;
constexpr int32_t kCatalogueScrollMax = 74, kListScrollMax = 28, kFindScrollMax = 1;

const TTextStyle kNameStyle{.MaxBytes = 16, .TextColour = kEditorYellow, .BackColour = 0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {430, 36, 16, 20}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"pad020"}, .Bounds = {110, 396, 77, 34}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"pad021"}, .Bounds = {312, 396, 77, 34}, .Slot = ChildSlot<&W::CancelButton>,
     .Event = Call<&W::Cancel>},
    {.Kind = TChildKind::Button, .Picture = {"arr201"}, .Bounds = {226, 150, 35, 20}, .Slot = ChildSlot<&W::PrevButton>,
     .Event = Call<&W::PrevMode>},
    {.Kind = TChildKind::Button, .Picture = {"arr202"}, .Bounds = {226, 176, 35, 20}, .Slot = ChildSlot<&W::NextButton>,
     .Event = Call<&W::NextMode>},
    {.Kind = TChildKind::Button, .Picture = {"ivt005"}, .Bounds = {411, 67, 17, 20}, .Slot = ChildSlot<&W::FriendButton>,
     .Event = Call<&W::OpenFriendList>},
    {.Kind = TChildKind::Editor, .Bounds = {280, 61, 140, 32}, .Slot = ChildSlot<&W::NameEditor>, .Event = Call<&W::Confirm>,
     .Style = &kNameStyle},
};



constexpr int32_t kKinds[W::kModes] = {2, 1, 3, 4, 5, 6};
constexpr const char* kModeNames[W::kModes] = {"去城内购买物品", "去城内贩卖物品", "去钱庄寄放物品",
                                               "去钱庄修复物品", "送东西给朋友",   "找寻朋友"};

Tux_Pet* OwnPet() {
  Tqo_Man* own = OwnMan();
  return own ? own->Pet.get() : nullptr;
}

// The busy flag of an errand kind 1..6.
bool BusyOfKind(const Tux_Pet& pet, int32_t kind) { return pet.WorkSkill[static_cast<size_t>(kind - 1)]; }

// x / 10 rounded to the nearest whole number, an exact half to the even one.
int64_t TenthHalfEven(int64_t x) {
  int64_t q = x / 10, r = x % 10;
  if (r < 0) {
    q -= 1;
    r += 10;
  }
  if (r > 5 || (r == 5 && q % 2 != 0)) ++q;
  return q;
}

uint8_t WeightOf(uint16_t itemNumber) {
  const TItemRecord* record = FindItemRecord(itemNumber);
  return record ? record->Weight() : 0;
}

void AppendEntry(std::string& text, const Rux_ItemType& e) {
  text += static_cast<char>(e.ItemNumber & 0xFF);
  text += static_cast<char>(e.ItemNumber >> 8);
  text += static_cast<char>(e.Extra & 0xFF);
  text += static_cast<char>(e.Extra >> 8);
  text += static_cast<char>(e.Key);
}

// Into the first empty place of a column-by-column list in reading order;
// false when full.
template <size_t N>
bool PutInReadingOrder(std::array<Rux_ItemType, N>& list, int32_t rows, const Rux_ItemType& entry) {
  const int32_t place = FirstEmptyGridPlace(list, W::kColumns, rows);
  if (place < 0) return false;
  list[static_cast<size_t>(place)] = entry;
  return true;
}

void DrawText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t wrap,
              int style = 0) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, 30, wrap, 0, colour, style);
}

}  // namespace pet_errands

Trov_PetLifeSkillForm::Trov_PetLifeSkillForm() {
  using namespace pet_errands;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("pad027");
  FramePicture = UiPicture("yes003");
  IconPicture = UiPicture("pad026");
  BuildChildren(this, kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  for (int32_t row = 0; row < kSlotRows; ++row)
    for (int32_t column = 0; column < kColumns; ++column) {
      const size_t i = static_cast<size_t>(row * kColumns + column);
      auto* left = new Tux_PetItemImage(this, 6, column, row);
      left->SetBounds(kLeftSlotsX + kSlotStep * column, kSlotsY + kSlotStep * row, Tux_PetItemImage::kSize,
                      Tux_PetItemImage::kSize);
      left->Tag = 0;
      left->OnRelease = [this](Tqo_Image* image, Tqo_GrBasic*) { DropHandler(dynamic_cast<Tux_PetItemImage*>(image)); };
      LeftSlots[i] = left;
      auto* right = new Tux_PetItemImage(this, 7, column, row);
      right->SetBounds(kRightSlotsX + kSlotStep * column, kSlotsY + kSlotStep * row, Tux_PetItemImage::kSize,
                       Tux_PetItemImage::kSize);
      right->Tag = 1;
      right->OnRelease = [this](Tqo_Image* image, Tqo_GrBasic*) { DropHandler(dynamic_cast<Tux_PetItemImage*>(image)); };
      RightSlots[i] = right;
    }
  const auto makeBar = [this](int32_t left) {
    auto* bar = new Tqo_ScrollBar(this);
    bar->SetBounds(left, 101, 26, 237);
    bar->SetUpPicture("scr001");
    bar->SetDownPicture("scr002");
    bar->SetThumbPicture("seaf04");
    bar->ArrowSize = 20;
    bar->ThumbSize = 20;
    bar->ArrowStep = 1;
    bar->PageStep = 4;
    return bar;
  };
  LeftScroll = makeBar(195);
  LeftScroll->OnChange = [this](int32_t) { LeftScrollChanged(); };
  RightScroll = makeBar(400);
  RightScroll->OnChange = [this](int32_t) { RightScrollChanged(); };
  // The pet's capacity counts the backpack while this window exists.
  Tqo_Role::PetWorkWindowOpenHook = [] { return PetLifeSkillForm != nullptr; };
  SetLeftRange();
  ResetRightRange();
  Show();
}

int32_t Trov_PetLifeSkillForm::KindOfMode(int32_t mode) { return mode >= 0 && mode < kModes ? pet_errands::kKinds[mode] : 0; }

const char* Trov_PetLifeSkillForm::ModeName(int32_t mode) {
  return mode >= 0 && mode < kModes ? pet_errands::kModeNames[mode] : "";
}

int64_t Trov_PetLifeSkillForm::PurchaseCost(int32_t price) {
  return price <= 0 ? 0 : pet_errands::TenthHalfEven(11 * static_cast<int64_t>(price));
}

int64_t Trov_PetLifeSkillForm::SaleYield(int32_t price) {
  return price <= 0 ? 0 : pet_errands::TenthHalfEven(7 * static_cast<int64_t>(price));
}

bool Trov_PetLifeSkillForm::IsCatalogueNumber(uint16_t itemNumber) { return IsShopCatalogueNumber(itemNumber); }

int32_t Trov_PetLifeSkillForm::PlaceOf(int32_t column, int32_t row, int32_t rows) {
  if (column < 0 || column >= kColumns || row < 0 || row >= rows) return -1;
  return GridPlace(column, row, rows);
}

void Trov_PetLifeSkillForm::Show() {
  ResetLists();
  ChosenWeight = 0;
  Mode = 0;
  Learned = {};
  if (Tux_Pet* pet = pet_errands::OwnPet()) {
    for (int32_t m = 0; m < kModes; ++m) Learned[static_cast<size_t>(m)] = pet->Skills[static_cast<size_t>(KindOfMode(m))] > 0 ? 1 : 0;
    for (int32_t m = 0; m < kModes; ++m)
      if (pet_errands::BusyOfKind(*pet, KindOfMode(m))) {
        Mode = m;
        break;
      }
  }
  SetLeftRange();
  Fill();
  ShowPetWindowModal(this);
}

void Trov_PetLifeSkillForm::HideFriendButton() {
  if (!FriendButton) return;
  FriendButton->Enabled = false;
  FriendButton->SetVisible(false);
}

void Trov_PetLifeSkillForm::Fill() {
  HideFriendButton();
  if (!ModeLearned()) return;
  const auto petMoney = [] { return Role ? static_cast<uint32_t>(std::max<int32_t>(0, Role->PetMoney())) : 0u; };
  const auto hideEditor = [this] {
    if (!NameEditor) return;
    NameEditor->Enabled = false;
    NameEditor->SetVisible(false);
  };
  const auto showEditorAndFriends = [this] {
    if (NameEditor) {
      NameEditor->Enabled = true;
      NameEditor->SetVisible(true);
      if (MenuHandler && Visible) MenuHandler->SetFocus(NameEditor);
    }
    if (FriendButton) {
      FriendButton->Enabled = true;
      FriendButton->SetVisible(true);
    }
  };
  switch (Mode) {
    case 0:
      {
        std::vector<uint16_t> offered;
        ListShopCatalogueItems(offered);
        for (const uint16_t id : offered) {
          const TItemRecord& record = ItemRecord(id);
          AddCatalogueEntry(id, record.Price(), record.MaxDurability(), record.Name());
        }
      }
      LoadPetItems();
      Money = petMoney();
      hideEditor();
      Total = 0;
      break;
    case 1:
      LoadPetItems();
      Money = petMoney();
      hideEditor();
      break;
    case 2:
    case 3:
      LoadPetItems();
      Money = petMoney();
      Notice("提醒！请确认宠物身上有足够的金额于钱庄 寄放&修复", 2);
      hideEditor();
      break;
    case 4:
      LoadPetItems();
      Money = petMoney();
      showEditorAndFriends();
      break;
    default:
      showEditorAndFriends();
      break;
  }
}

void Trov_PetLifeSkillForm::PrevMode() {
  Mode = Mode - 1 < 0 ? kModes - 1 : Mode - 1;
  ResetLists();
  SetLeftRange();
  Fill();
}

void Trov_PetLifeSkillForm::NextMode() {
  Mode = Mode + 1 >= kModes ? 0 : Mode + 1;
  ResetLists();
  SetLeftRange();
  Fill();
}

void Trov_PetLifeSkillForm::ResetLists() {
  for (Rux_ItemType& e : Catalogue) e.Clear();
  for (Rux_ItemType& e : PetList) e.Clear();
  for (Rux_ItemType& e : ChosenList) e.Clear();
  CatalogueCount = 0;
  PetItemCount = 0;
  ChosenCount = 0;
  Money = 0;
  Total = 0;
  if (NameEditor) NameEditor->Clear();
}

void Trov_PetLifeSkillForm::SetLeftRange() {
  LeftTop = 0;
  if (!LeftScroll) return;
  LeftScroll->SetMax(Mode == 0 ? pet_errands::kCatalogueScrollMax
                               : Mode == 5 ? pet_errands::kFindScrollMax : pet_errands::kListScrollMax);
}

void Trov_PetLifeSkillForm::ResetRightRange() {
  RightTop = 0;
  if (RightScroll) RightScroll->SetMax(pet_errands::kListScrollMax);
}

void Trov_PetLifeSkillForm::LeftScrollChanged() {
  if (LeftScroll) LeftTop = LeftScroll->Position();
}

void Trov_PetLifeSkillForm::RightScrollChanged() {
  if (RightScroll) RightTop = RightScroll->Position();
}

void Trov_PetLifeSkillForm::AddCatalogueEntry(uint16_t itemNumber, int32_t price, uint8_t key, const std::string& name) {
  for (int32_t row = 0; row < kCatalogueRows; ++row)
    for (int32_t column = 0; column < kColumns; ++column) {
      // The last row takes an entry only in its first column.
      if (row == kCatalogueRows - 1 && column > 0) return;
      Rux_ItemType& e = Catalogue[static_cast<size_t>(GridPlace(column, row, kCatalogueRows))];
      if (!e.Empty()) continue;
      e.Clear();
      e.ItemNumber = itemNumber;
      e.Key = key;
      e.Price = price;
      e.Name = name;
      ++CatalogueCount;
      return;
    }
}

void Trov_PetLifeSkillForm::LoadPetItems() {
  PetItemCount = 0;
  ChosenWeight = 0;
  for (size_t i = 0; i < PetList.size(); ++i) {
    Rux_ItemType e = Session ? Session->PetErrandItems[i] : Rux_ItemType{};
    if (!e.Empty()) {
      const TItemRecord* record = FindItemRecord(e.ItemNumber);
      e.Name = record ? record->Name() : std::string();
      e.Price = record ? record->Price() : 0;
      ++PetItemCount;
      ChosenWeight += record ? record->Weight() : 0;
    }
    PetList[i] = e;
  }
}

void Trov_PetLifeSkillForm::ReturnToLeft(const Rux_ItemType& entry) {
  if (PetItemCount >= kItemLimit) return;
  if (pet_errands::PutInReadingOrder(PetList, kListRows, entry)) ++PetItemCount;
}

void Trov_PetLifeSkillForm::AddToRight(const Rux_ItemType& entry) { pet_errands::PutInReadingOrder(ChosenList, kListRows, entry); }

bool Trov_PetLifeSkillForm::IsSellable(uint16_t itemNumber) {
  const TItemRecord* record = FindItemRecord(itemNumber);
  return record && (record->TransferClass() == 1 || record->TransferClass() == 2);
}

Rux_ItemType* Trov_PetLifeSkillForm::LeftEntry(int32_t column, int32_t row) {
  if (Mode == 0) {
    const int32_t place = PlaceOf(column, LeftTop + row, kCatalogueRows);
    return place < 0 ? nullptr : &Catalogue[static_cast<size_t>(place)];
  }
  const int32_t place = PlaceOf(column, LeftTop + row, kListRows);
  return place < 0 ? nullptr : &PetList[static_cast<size_t>(place)];
}

Rux_ItemType* Trov_PetLifeSkillForm::RightEntry(int32_t column, int32_t row) {
  const int32_t place = PlaceOf(column, RightTop + row, kListRows);
  return place < 0 ? nullptr : &ChosenList[static_cast<size_t>(place)];
}

TPetSlotEntry Trov_PetLifeSkillForm::PetSlotEntry(const Tux_PetItemImage& slot) const {
  if (!ModeLearned() || Mode == 5) return {};
  auto* self = const_cast<Trov_PetLifeSkillForm*>(this);
  const Rux_ItemType* e = slot.SourceKind == 7 ? self->RightEntry(slot.Column, slot.Row) : self->LeftEntry(slot.Column, slot.Row);
  if (!e || e->Empty()) return {};
  return {e->ItemNumber, e->Extra, e->Key, e->Price, 0, -1};
}

void Trov_PetLifeSkillForm::DropHandler(Tux_PetItemImage* slot) {
  if (!slot || !ModeLearned()) return;
  if (slot->SourceKind == 7) DropRight(slot->Column, slot->Row);
  else DropLeft(slot->Column, slot->Row);
}

void Trov_PetLifeSkillForm::DropLeft(int32_t column, int32_t row) {
  if (Mode == 5 || !ModeLearned()) return;
  Rux_ItemType* e = LeftEntry(column, row);
  if (!e || e->Empty()) return;
  const int32_t weight = pet_errands::WeightOf(e->ItemNumber);
  if (Mode == 0) {
    const int64_t cost = PurchaseCost(e->Price);
    if (ChosenCount >= kItemLimit) return Notice("已超过物品上限", 2);
    if (Money == 0 || Money < cost) return Notice("宠物身上无足够的金额", 2);
    if (!Role || Role->PetCarryCapacity() < ChosenWeight + weight) return Notice("欲购买物已超过宠物负重", 2);
    ChosenWeight += weight;
    Money = static_cast<uint32_t>(Money - cost);
    Total = static_cast<uint32_t>(std::min<int64_t>(static_cast<int64_t>(Total) + cost, UINT32_MAX));
    ++ChosenCount;
    AddToRight(*e);  // the catalogue entry stays
    return;
  }
  if (Mode == 1) {
    const int64_t yield = SaleYield(e->Price);
    if (!IsSellable(e->ItemNumber)) return Notice("此物品不能贩卖", 2);
    if (static_cast<int64_t>(Money) + Total + yield > kPetMoneyLimit)
      return Notice("宠物金额上限已满,请先提领出宠物身上金额", 2);
    ChosenWeight -= weight;
    Total = static_cast<uint32_t>(Total + yield);
  } else {
    ChosenWeight -= weight;
  }
  ++ChosenCount;
  AddToRight(*e);
  PetItemCount = std::max(0, PetItemCount - 1);
  e->Clear();
}

void Trov_PetLifeSkillForm::DropRight(int32_t column, int32_t row) {
  if (Mode == 5 || !ModeLearned()) return;
  Rux_ItemType* e = RightEntry(column, row);
  if (!e || e->Empty()) return;
  const int32_t weight = pet_errands::WeightOf(e->ItemNumber);
  if (Mode == 0) {
    if (ChosenCount <= 0 || Total == 0) return Notice("您未点选欲购买物", 2);
    const int64_t cost = PurchaseCost(e->Price);
    ChosenWeight -= weight;
    Money = static_cast<uint32_t>(std::min<int64_t>(static_cast<int64_t>(Money) + cost, UINT32_MAX));
    Total = static_cast<uint32_t>(std::max<int64_t>(0, static_cast<int64_t>(Total) - cost));
    ChosenCount = std::max(0, ChosenCount - 1);
    e->Clear();
    return;
  }
  if (PetItemCount >= kItemLimit) return;
  if (Mode == 1) Total = static_cast<uint32_t>(std::max<int64_t>(0, static_cast<int64_t>(Total) - SaleYield(e->Price)));
  ChosenWeight += weight;
  ChosenCount = std::max(0, ChosenCount - 1);
  ReturnToLeft(*e);
  e->Clear();
}

std::string Trov_PetLifeSkillForm::ChosenItemText() const {
  std::string text;
  for (int32_t row = 0; row < kListRows; ++row)
    for (int32_t column = 0; column < kColumns; ++column) {
      const Rux_ItemType& e = ChosenList[static_cast<size_t>(GridPlace(column, row, kListRows))];
      if (!e.Empty()) pet_errands::AppendEntry(text, e);
    }
  return text;
}

bool Trov_PetLifeSkillForm::LookUpFriend(int32_t& playerId) {
  std::string name = NameEditor ? NameEditor->Text : std::string();
  // The conversion's switch is off: the directory holds the names as the
  // server sends them, in the client's own GB text, as the editor does.
  if (IsSimplifiedChinese(false)) name = GbToBig5Text(name, false);
  const int32_t index = name.empty() || !PlayerManager ? -1 : PlayerManager->IndexOfName(name);
  const Tqo_Player* player = index >= 0 && PlayerManager ? PlayerManager->PlayerAt(index) : nullptr;
  if (!player) {
    Notice("名称输入错误，或此人不在线上，请重新输入！", 2);
    if (NameEditor) NameEditor->Clear();
    return false;
  }
  playerId = player->Id;
  return true;
}

void Trov_PetLifeSkillForm::StartErrand(int32_t kind) {
  if (SceneCtrl) SceneCtrl->PetWorkStart = GameClockMs();
  if (Tux_Pet* pet = pet_errands::OwnPet()) {
    if (kind >= 1 && kind <= kModes) pet->WorkSkill[static_cast<size_t>(kind - 1)] = true;
    pet->WorkDone = 0;
  }
}

void Trov_PetLifeSkillForm::Confirm() {
  const int32_t kind = KindOfMode(Mode);
  if (!ModeLearned()) return;
  if (Mode == 4 || Mode == 5) {
    int32_t playerId = 0;
    if (!LookUpFriend(playerId)) return;
    if (Mode == 4) {
      const std::string text = ChosenItemText();
      if (text.empty()) return Notice("你没点选物品", 2);
      RequestPetErrand(kind, playerId, text);
      StartErrand(kind);
      Notice("Q宝帮忙送东西中....", 2);
    } else {
      RequestPetErrand(kind, playerId, std::string());
      StartErrand(kind);
      Notice("Q宝帮忙寻人中....", 2);
    }
    return Finish();
  }
  const std::string text = ChosenItemText();
  if (text.empty()) {
    // Nothing chosen: no errand starts, so the flag the skill window set
    // goes as with cancel.
    return Close();
  }
  RequestPetErrand(kind, 0, text);
  StartErrand(kind);
  switch (kind) {
    case 2: Notice("Q宝帮忙购买物品中....", 2); break;
    case 1: Notice("Q宝帮忙贩卖物品中....", 2); break;
    case 3: Notice("Q宝帮忙寄放物品中.....", 2); break;
    default: Notice("Q宝帮忙修复物品中....", 2); break;
  }
  Finish();
}

void Trov_PetLifeSkillForm::Cancel() { Close(); }

void Trov_PetLifeSkillForm::Close() {
  Learned = {};
  if (Tux_Pet* pet = pet_errands::OwnPet()) pet->WorkSkill = {};
  Finish();
}

void Trov_PetLifeSkillForm::Finish() {
  ResetLists();
  ChosenWeight = 0;
  if (SearchFriPop) {
    if (MenuHandler) {
      if (MenuHandler->Popup == SearchFriPop) MenuHandler->SetPopup(nullptr);
      MenuHandler->RemoveWindow(SearchFriPop);
    }
    FreeGlobalLater(SearchFriPop);
  }
  if (MenuHandler) {
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
    MenuHandler->RemoveWindow(this);
  }
  if (PetLifeSkillForm == this) FreeGlobalLater(PetLifeSkillForm);
}

void Trov_PetLifeSkillForm::OpenFriendList() {
  if (!SearchFriPop) CreateGlobalWindow(SearchFriPop, "SearchFriPop", false);
  SearchFriPop->SetItemCount(GameSet ? static_cast<int32_t>(GameSet->FriendNames.size()) : 0);
  SearchFriPop->ShowAt(405, 100);
}

void Trov_PetLifeSkillForm::SetFriendName(int32_t index) {
  if (!GameSet || !NameEditor || index < 0 || index >= static_cast<int32_t>(GameSet->FriendNames.size())) return;
  // The friend list keeps the names in the client's own GB text, as the
  // player directory and the editor do: a BIG5-to-GB pass would turn a GB
  // name into other characters, which no directory entry matches.
  NameEditor->SetText(GameSet->FriendNames[static_cast<size_t>(index)]);
}

void Trov_PetLifeSkillForm::SyncBusyFlags() {
  Tux_Pet* pet = pet_errands::OwnPet();
  if (!pet) return;
  bool kept = false;
  for (int32_t m = 0; m < kModes; ++m) {
    bool& flag = pet->WorkSkill[static_cast<size_t>(KindOfMode(m) - 1)];
    if (flag && !kept) kept = true;
    else flag = false;
  }
}

void Trov_PetLifeSkillForm::Draw(const TPaintContext& ctx) {
  using namespace pet_errands;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    const int32_t row = IsSimplifiedChinese(false) ? 1 : 0;
    CachePicDB->DrawPictureRect(IconPicture, ctx.Target, 364, 120,
                                TRect{Mode * kIconCell, row * kIconCell, Mode * kIconCell + kIconCell, row * kIconCell + kIconCell}, 1);
  }
  if (!Role || Role->CurrentPet == 0) return;
  const std::string line = CutText("\xC5\xFD " + Role->PetName(), kPetLineBytes) + " " + ModeName(Mode);
  DrawText(ctx, 248, 372, line, pet_errands::kBlue, 250);
  if (!ModeLearned()) return DrawText(ctx, 318, 52, "<<尚未学会>>", pet_errands::kRed, 200, 1);
  const auto frame = [&] {
    if (CachePicDB) CachePicDB->DrawPicture(FramePicture, ctx.Target, 400, 71, 1);
  };
  switch (Mode) {
    case 0:
      DrawText(ctx, 202, 81, "宠物:" + std::to_string(Money) + " 两", pet_errands::kPink, 200);
      DrawText(ctx, 438, 81, "所需:" + std::to_string(Total), pet_errands::kBlue, 200);
      break;
    case 1:
      DrawText(ctx, 210, 81, "宠物装备:", pet_errands::kPink, 200);
      DrawText(ctx, 438, 81, "所得:" + std::to_string(Total), pet_errands::kBlue, 200);
      break;
    case 2:
    case 3: DrawText(ctx, 210, 81, "宠物装备:", pet_errands::kPink, 200); break;
    case 4:
      frame();
      DrawText(ctx, 210, 81, "宠物装备:", pet_errands::kPink, 200);
      DrawText(ctx, 400, 53, "<<请输入朋友姓名>>", pet_errands::kPink, 200);
      break;
    default:
      DrawText(ctx, 400, 53, "<<请输入朋友姓名>>", pet_errands::kPink, 200);
      frame();
      break;
  }
}

void Trov_PetLifeSkillForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  SyncBusyFlags();
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
  // The left top row always follows the left scroll bar.
  SetLeftRange();
  LeftScrollChanged();
}

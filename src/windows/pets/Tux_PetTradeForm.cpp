#include "windows/pets/Tux_PetTradeForm.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/pets/PetWindowRoutines.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/pets/Tux_ItemSelectForm.h"
#include "windows/pets/Tux_PetForm.h"
#include "world/items/ItemTable.h"

Tux_PetTradeForm* PetTradeForm = nullptr;

namespace pet_trade {

using W = Tux_PetTradeForm;

constexpr uint16_t kNameColour = 0x001F, kLabelColour = 0xFFE0, kValueColour = 0xFFFF, kRed = 0xF800;
constexpr int32_t kLineHeight = 12;

const TTextStyle kMoneyStyle{.TextColour = 0x0841, .BackColour = 0, .Alignment = 2};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"cls002"}, .Bounds = {477, 45, 16, 16}, .Slot = ChildSlot<&W::CloseButton>,
     .Event = Call<&W::CloseClicked>},
    {.Kind = TChildKind::Button, .Picture = {"pad013"}, .Bounds = {73, 329, 21, 17}, .Slot = ChildSlot<&W::PageBackButton>,
     .Event = Call<&W::PageBack>},
    {.Kind = TChildKind::Button, .Picture = {"pad014"}, .Bounds = {280, 329, 21, 17},
     .Slot = ChildSlot<&W::PageForwardButton>, .Event = Call<&W::PageForward>},
    {.Kind = TChildKind::Button, .Picture = {"pad015"}, .Bounds = {145, 368, 76, 30}, .Slot = ChildSlot<&W::ConfirmButton>,
     .Event = Call<&W::ConfirmClicked>},
    {.Kind = TChildKind::Button, .Picture = {"pad016"}, .Bounds = {322, 367, 76, 30}, .Slot = ChildSlot<&W::RevokeButton>,
     .Event = Call<&W::RevokeClicked>},
    {.Kind = TChildKind::Button, .Picture = {"sil001s", "sil001"}, .Bounds = {417, 329, 38, 23},
     .Slot = ChildSlot<&W::MoneyButton>, .Event = Call<&W::MoneyClicked>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr003"}, .Bounds = {W::kPageThumbMin, 330, 10, 10},
     .Slot = ChildSlot<&W::PageThumb>, .Event = Call<&W::PageThumbMoved>, .Release = Call<&W::PlacePageThumb>,
     .ThumbMin = W::kPageThumbMin, .ThumbMax = W::kPageThumbMax, .Vertical = false},
    {.Kind = TChildKind::Button, .Picture = {"pad23"}, .Bounds = {443, 74, 24, 38}, .Slot = ChildSlot<&W::ItemButton>,
     .Event = Call<&W::ItemsClicked>},
    {.Kind = TChildKind::Button, .Picture = {"pad018"}, .Bounds = {445, 116, 17, 20}, .Slot = ChildSlot<&W::ListUpButton>,
     .Event = Call<&W::ListScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"pad019"}, .Bounds = {445, 301, 17, 20}, .Slot = ChildSlot<&W::ListDownButton>,
     .Event = Call<&W::ListScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr003"}, .Bounds = {443, W::kListThumbMin, 10, 10},
     .Slot = ChildSlot<&W::ListThumb>, .Event = Call<&W::ListThumbMoved>, .Release = Call<&W::PlaceListThumb>,
     .ThumbMin = W::kListThumbMin, .ThumbMax = W::kListThumbMax, .Vertical = true},
    {.Kind = TChildKind::FixedLabel, .Bounds = {313, 333, 100, 16}, .Slot = ChildSlot<&W::MoneyLabel>, .Style = &kMoneyStyle},
};

constexpr TPetLookOffset kFigureOffsets[] = {
    {20500, 182, 149}, {20501, 182, 146}, {20502, 184, 154}, {20503, 188, 156}, {20504, 189, 160},
    {20505, 182, 150}, {20506, 186, 151}, {20507, 190, 139}, {20508, 186, 123}, {20509, 187, 149},
    {20510, 188, 165}, {20511, 184, 167}, {20512, 190, 131}, {20513, 179, 127}, {20514, 186, 139},
    {20515, 184, 167}, {20516, 184, 125}, {20517, 187, 149}, {20518, 187, 167},
};

void Text(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  if (ChineseText)
    ChineseText->DrawText(x, y, 1, ctx.Target, text, kLineHeight, 12 * static_cast<int32_t>(text.size()), 0, colour, 0);
}

void Notice(const std::string& text, int colour) {
  if (NoteLog) NoteLog->AddSystemMessage(text, colour);
}

void AppendEntry(std::string& out, uint16_t item, uint16_t extra, uint8_t key) {
  out += static_cast<char>(item & 0xFF);
  out += static_cast<char>(item >> 8);
  out += static_cast<char>(extra & 0xFF);
  out += static_cast<char>(extra >> 8);
  out += static_cast<char>(key);
  out += static_cast<char>(1);
}

// The last entry a walk "from 0 to the count, count included" reaches.
int32_t WalkEnd(int32_t count) { return std::clamp(count, 0, Tux_PetTradeForm::kListSize - 1); }

void ToBags(const TPetTradeEntry& e) {
  if (Role) Role->AddItem(e.ItemNumber, static_cast<int16_t>(e.Extra), e.State, e.Key);
}

}  // namespace pet_trade

Tux_PetTradeForm::Tux_PetTradeForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("pad012");
  BuildChildren(this, pet_trade::kChildren);
  StripPicture = UiPicture("scr004");
  Init();
  CreateSlots();
}

void Tux_PetTradeForm::Init() {
  TopRow = 0;
  Pet = TPetRecord{};
  Page = 1;
  PageCount = kPages;
  Look = 0;
  AnimationInterval = 150;
  AnimationTime = GameClockMs();
  Frame = 0;
  Direction = 5;
  Money = 0;
  ClearLists();
  if (MoneyLabel) MoneyLabel->SetCaption(std::string());
  ResultFlag = 1;
  Editable = 1;
  PartnerConfirmed = 0;
  // The thumbs follow the first page and the first row of a new trade.
  PlacePageThumb();
  if (ListThumb) ListThumb->SetPosition(kListThumbMin);
}

void Tux_PetTradeForm::CreateSlots() {
  for (int32_t row = 0; row < kRows; ++row)
    for (int32_t column = 0; column < kColumns; ++column) {
      auto* slot = new Tux_PetItemImage(this, 2, column, row);
      slot->SetBounds(358 + 40 * column, 76 + 40 * row, Tux_PetItemImage::kSize, Tux_PetItemImage::kSize);
      slot->SetVisible(true);
      Slots[static_cast<size_t>(row * kColumns + column)] = slot;
    }
}

void Tux_PetTradeForm::ShowMode(uint8_t mode) {
  Init();
  Mode = mode;
  ShowPetWindowModal(this);
}

void Tux_PetTradeForm::SetPet(uint16_t kind, uint8_t tameness, int32_t growth, uint8_t fullness, uint8_t fatigue,
                              uint8_t learning, uint8_t strength, uint8_t stamina, uint8_t speed, uint8_t moodPoints,
                              uint8_t sick, uint8_t growthPoints, const std::string& ownerName,
                              const std::string& partnerName) {
  Pet.Kind = kind;
  Pet.Tameness = tameness;
  Pet.Growth = growth;
  Pet.Fullness = fullness;
  Pet.Fatigue = fatigue;
  Pet.Learning = learning;
  Pet.Strength = strength;
  Pet.Stamina = stamina;
  Pet.Speed = speed;
  Pet.MoodValue = moodPoints;
  Pet.Mood = Tqo_Role::PetMoodOfValue(moodPoints);
  Pet.Sick = sick == 1 ? 1 : 0;
  Pet.GrowthPoints = growthPoints;
  Look = Tqo_Role::PetIconOfKind(kind);
  OwnerName = ownerName;
  PartnerName = partnerName;
}

void Tux_PetTradeForm::SendOffer() {
  const int32_t kind = Role ? Role->PetKind() : 0;
  if (kind <= 0 || kind > 0xFFFF) return;
  const TItemRecord* record = FindItemRecord(static_cast<uint16_t>(kind));
  std::string entry;
  pet_trade::AppendEntry(entry, static_cast<uint16_t>(kind), 0, record ? record->MaxDurability() : 0);
  if (MsgSender) MsgSender->SendQPetTradeItems(1, entry);
}

bool Tux_PetTradeForm::IsPetKind(uint16_t item) { return item >= kFirstPetKind && item <= kLastPetKind; }

void Tux_PetTradeForm::AddItem(uint16_t item, uint16_t extra, uint8_t key, int32_t value, const std::string& name) {
  const bool pet = IsPetKind(item);
  TList& list = pet ? PetList : PartnerList;
  int32_t& count = pet ? PetCount : PartnerCount;
  int32_t place = -1;
  for (int32_t i = 0; i <= pet_trade::WalkEnd(count); ++i)
    if (list[static_cast<size_t>(i)].ItemNumber == 0) {
      place = i;
      break;
    }
  if (place < 0) {
    WriteErrorLog("pet trade: the " + std::string(pet ? "pet" : "offer") + " list is full; item " + std::to_string(item) +
                  " dropped");
  } else {
    TPetTradeEntry& e = list[static_cast<size_t>(place)];
    e.ItemNumber = item;
    e.Extra = extra;
    e.Key = key;
    e.Value = value;
    e.Name = name;
    e.State = 0;
    ++count;
    if (!pet && Mode == kModePartner && Role) Role->RemoveItem(item, static_cast<int16_t>(extra), 0, key);
  }
  RefreshRows();
}

void Tux_PetTradeForm::RemoveItem(uint16_t item, uint16_t extra, uint8_t key) {
  for (TPetTradeEntry& e : PartnerList) {
    if (e.ItemNumber == 0 || e.ItemNumber != item || e.Extra != extra || e.Key != key) continue;
    e.ItemNumber = 0;
    e.Extra = 0;
    e.Key = 0;
    e.State = 0;
    --PartnerCount;
    if (Mode == kModePartner && Role) Role->AddItem(item, static_cast<int16_t>(extra), 0, key);
    break;
  }
  RefreshRows();
}

void Tux_PetTradeForm::RefreshRows() {
  VisibleRows = kRows;
  RowCount = PartnerCount / 2 + 5 + (PartnerCount % 2 != 0 ? 1 : 0);
}

void Tux_PetTradeForm::SetMoney(uint32_t amount) {
  Money = amount;
  if (MoneyLabel) MoneyLabel->SetCaption(std::to_string(amount));
}

void Tux_PetTradeForm::ApplyTrade() {
  constexpr uint64_t kMax = std::numeric_limits<uint32_t>::max();
  if (Mode == kModeOwner) {
    if (Role) Role->Money = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{Role->Money} + Money, kMax));
    for (int32_t i = 0; i <= pet_trade::WalkEnd(PartnerCount); ++i) {
      TPetTradeEntry& e = PartnerList[static_cast<size_t>(i)];
      if (e.ItemNumber == 0 || IsPetKind(e.ItemNumber)) continue;
      pet_trade::ToBags(e);
      e = TPetTradeEntry{};
    }
  } else if (Mode == kModePartner) {
    if (Role) Role->Money = Role->Money > Money ? Role->Money - Money : 0;
    for (int32_t i = 0; i <= pet_trade::WalkEnd(PetCount); ++i) {
      TPetTradeEntry& e = PetList[static_cast<size_t>(i)];
      if (!IsPetKind(e.ItemNumber)) continue;
      pet_trade::ToBags(e);
      e = TPetTradeEntry{};
    }
  }
  ResultFlag = 1;
}

void Tux_PetTradeForm::ReturnOfferedItems() {
  if (Mode != kModePartner) return;
  for (int32_t i = 0; i <= pet_trade::WalkEnd(PartnerCount); ++i) {
    TPetTradeEntry& e = PartnerList[static_cast<size_t>(i)];
    if (e.ItemNumber == 0) continue;
    if (Role) Role->AddItem(e.ItemNumber, static_cast<int16_t>(e.Extra), 0, e.Key);
    e = TPetTradeEntry{};
  }
  PartnerCount = 0;
}

void Tux_PetTradeForm::Reset() {
  ReturnOfferedItems();
  ResultFlag = 0;
}

void Tux_PetTradeForm::Close() { ClosePetWindow(this); }

void Tux_PetTradeForm::ClearLists() {
  PartnerList.fill(TPetTradeEntry{});
  PetList.fill(TPetTradeEntry{});
  PartnerCount = 0;
  PetCount = 0;
}

void Tux_PetTradeForm::TakeBackEntry(int32_t index) {
  if (Mode == kModeOwner || index < 0 || index > PartnerCount || index >= kListSize) return;
  const TPetTradeEntry& e = PartnerList[static_cast<size_t>(index)];
  if (e.ItemNumber == 0) return;
  std::string entry;
  pet_trade::AppendEntry(entry, e.ItemNumber, e.Extra, e.Key);
  if (MsgSender) MsgSender->SendQPetTradeItems(2, entry);
}

int32_t Tux_PetTradeForm::ReleaseHold(uint16_t item, uint16_t extra, uint8_t key) {
  if (!Role) return -1;
  const int32_t bag = Tqo_Role::BagOfItem(item);
  if (bag < 1 || bag > 4) return -1;
  Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  const int32_t mark = std::clamp(b.Length, 0, Tqo_Role::kBagSlots);
  for (int32_t i = 0; i < mark; ++i) {
    TBagSlot& s = b.Slots[static_cast<size_t>(i)];
    if ((s.State & 0x7F) != kHeldState || s.ItemId != item || static_cast<uint16_t>(s.Extra) != extra || s.Key != key)
      continue;
    s.State = static_cast<uint8_t>(s.State & 0x80);  // the value mark stays with the slot
    return i;
  }
  return -1;
}

void Tux_PetTradeForm::CloseClicked() {
  if (MsgSender) MsgSender->SendQPetTradeButton(0);
}

void Tux_PetTradeForm::ConfirmClicked() {
  Editable = 0;
  if (MsgSender) MsgSender->SendQPetTradeButton(1);
}

void Tux_PetTradeForm::RevokeClicked() {
  if (MsgSender) MsgSender->SendQPetTradeButton(2);
}

void Tux_PetTradeForm::MoneyClicked() {
  if (Mode == kModeOwner) return pet_trade::Notice("拥有Q宝的交易方,无法使用此按钮!", 0);
  if (Editable == 0 || !TextInputForm) return;
  TextInputForm->AskNumber("请输入交易金额", 0, [this](bool ok, int32_t amount) { MoneyEntered(ok, amount); }, this);
  if (TextInputForm->Editor) TextInputForm->Editor->SetText("0");
}

void Tux_PetTradeForm::MoneyEntered(bool ok, int32_t amount) {
  // The dialog answers -1 for a text that is not a number; no negative
  // amount is a sum of money.
  if (!ok || amount < 0) return;
  if (MsgSender) MsgSender->SendQPetTradeMoney(amount);
}

void Tux_PetTradeForm::ItemsClicked() {
  if (Mode == kModeOwner) return pet_trade::Notice("拥有Q宝的交易方,无法使用此按钮!", 0);
  if (Editable == 0) return;
  // The reference follows the global, so a selection window the stage has
  // freed is never used again.
  SelectForm = &GlobalWindowOnce(ItemSelectForm, "ItemSelectForm");
  SelectForm->Show(0);
}

void Tux_PetTradeForm::PageBack() {
  if (Page > 1) --Page;
  if (Page == 0) Page = 1;
  PlacePageThumb();
}

void Tux_PetTradeForm::PageForward() {
  if (Page < PageCount) ++Page;
  if (Page > PageCount) Page = PageCount;
  PlacePageThumb();
}

void Tux_PetTradeForm::PlacePageThumb() {
  if (!PageThumb) return;
  if (PageCount <= 1) return PageThumb->SetPosition(kPageThumbMin);
  PageThumb->SetPosition(kPageThumbMin + (kPageThumbMax - kPageThumbMin) * (Page - 1) / (PageCount - 1));
}

void Tux_PetTradeForm::PageThumbMoved() {
  if (!PageThumb) return;
  const int32_t page = (PageThumb->Left - kPageThumbMin) * (PageCount - 1) / (kPageThumbMax - kPageThumbMin) + 1;
  Page = static_cast<uint8_t>(std::clamp<int32_t>(page, 1, std::max<int32_t>(PageCount, 1)));
}

void Tux_PetTradeForm::ListScrollUp() {
  if (TopRow < 1) return;
  --TopRow;
  PlaceListThumb();
}

void Tux_PetTradeForm::ListScrollDown() {
  if (TopRow >= RowCount - VisibleRows) return;
  ++TopRow;
  PlaceListThumb();
}

void Tux_PetTradeForm::PlaceListThumb() {
  if (!ListThumb || RowCount == VisibleRows) return;
  ListThumb->SetPosition(kListThumbMin + (kListThumbMax - kListThumbMin) * TopRow / (RowCount - VisibleRows));
}

void Tux_PetTradeForm::ListThumbMoved() {
  if (!ListThumb) return;
  const int32_t top = (ListThumb->Top - kListThumbMin) * (RowCount - VisibleRows) / (kListThumbMax - kListThumbMin);
  TopRow = top < 0 ? 0 : top;
}

uint32_t Tux_PetTradeForm::FigureInterval(uint8_t sick, uint8_t mood) { return Tux_PetForm::AnimationIntervalOf(sick, mood); }

TPoint Tux_PetTradeForm::FigureOffset(int32_t look) { return PetLookOffset(pet_trade::kFigureOffsets, look, {182, 149}); }

int32_t Tux_PetTradeForm::CentredNameX(int32_t left, int32_t width, const std::string& name) {
  return left + (width - 9 * static_cast<int32_t>(name.size())) / 2;
}

void Tux_PetTradeForm::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  CachePicDB->DrawPictureRect(StripPicture, ctx.Target, Left + 449, Top + 136, TRect{0, 0, 10, 100}, 1);
  CachePicDB->DrawPictureRect(StripPicture, ctx.Target, Left + 449, Top + 206, TRect{0, 200, 10, 300}, 1);
}

void Tux_PetTradeForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawFigure(ctx);
  DrawValues(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tux_PetTradeForm::DrawFigure(const TPaintContext& ctx) {
  if (Look <= 0) return;
  AnimationInterval = FigureInterval(Pet.Sick, Pet.Mood);
  StepPetFrame(AnimationTime, Frame, AnimationInterval);
  const TPoint offset = FigureOffset(Look);
  DrawPetFigure(ctx, Left + offset.X, Top + offset.Y, Look, Direction, Frame);
}

void Tux_PetTradeForm::DrawValues(const TPaintContext& ctx) {
  using pet_trade::Text;
  Text(ctx, Left + CentredNameX(112, 154, OwnerName), Top + 47, OwnerName, pet_trade::kNameColour);
  Text(ctx, Left + CentredNameX(333, 119, PartnerName), Top + 47, PartnerName, pet_trade::kNameColour);
  struct Line {
    const char* Label;
    std::string Value;
    uint16_t Colour;
  };
  const auto number = [](int64_t v) { return std::to_string(v); };
  std::vector<Line> lines;
  int32_t valueX = 146;
  if (Page == 1) {
    lines = {{"驯服度", number(Pet.Tameness), pet_trade::kValueColour},
             {"成长值", number(Pet.Growth), pet_trade::kValueColour},
             {"饱食度", number(Pet.Fullness), pet_trade::kValueColour},
             {"疲劳值", number(Pet.Fatigue), pet_trade::kValueColour},
             {"学习力", number(Pet.Learning), pet_trade::kValueColour}};
  } else if (Page == 2) {
    Line mood{"情绪", "正常", pet_trade::kValueColour};
    if (Pet.Mood == 2) mood.Value = "高兴";
    else if (Pet.Mood == 3) mood = {"情绪", "愤怒", pet_trade::kRed};
    else if (Pet.Mood == 4) mood = {"情绪", "伤心", pet_trade::kLabelColour};
    const Line status = Pet.Sick == 1 ? Line{"状态", "生病", pet_trade::kRed} : Line{"状态", "正常", pet_trade::kValueColour};
    lines = {{"力量", number(Pet.Strength), pet_trade::kValueColour},
             {"体能", number(Pet.Stamina), pet_trade::kValueColour},
             {"速度", number(Pet.Speed), pet_trade::kValueColour},
             mood,
             status};
  } else if (Page == 3) {
    lines = {{"成长点数", number(Pet.GrowthPoints), pet_trade::kValueColour}};
    valueX = 166;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const int32_t y = Top + 210 + 20 * static_cast<int32_t>(i);
    Text(ctx, Left + 86, y, lines[i].Label, pet_trade::kLabelColour);
    Text(ctx, Left + valueX, y, lines[i].Value, lines[i].Colour);
  }
}

TPetSlotEntry Tux_PetTradeForm::PetSlotEntry(const Tux_PetItemImage& slot) const {
  const int32_t index = (TopRow + slot.Row) * kColumns + slot.Column;
  if (index < 0 || index >= kListSize) return {};
  const TPetTradeEntry& e = PartnerList[static_cast<size_t>(index)];
  return {e.ItemNumber, e.Extra, e.Key, e.Value};
}

void Tux_PetTradeForm::PetSlotRightPressed(Tux_PetItemImage& slot) {
  if (Editable == 0) return;
  TakeBackEntry((TopRow + slot.Row) * kColumns + slot.Column);
}

Tux_PetTradeForm& PetTradeFormOnce() {
  if (!PetTradeForm) CreateGlobalWindow(PetTradeForm, "PetTradeForm", true);
  return *PetTradeForm;
}

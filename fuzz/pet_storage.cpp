// Random deposits, withdrawals, scrolls, tab changes, OK and cancel on the
// pet backpack storage window (Trov_PetBankForm, driven through its own
// routines and its slot widgets) over random bags and pet grids. Checked
// after every step: the window's pet grid holds exactly as many filled
// entries as its item count says (at most 100), the top rows stay within
// their ranges and every place a pet slot shows lies in 0..99; after a
// cancel (the cancel button, the close box, or the refused withdrawal of
// the backpack that closes the window) the bags hold exactly the items,
// extra words, key bytes and states they held when the window opened.
//
// Input, from the front (every field reads 0 past the end;
// fuzz/seeds/pet_storage holds a few seeds):
//   the pet's strength, stamina, sick and mood byte (bit 0 sick, bits 1-3
//     the mood), fatigue, the own arm strength and constitution;
//   a count of bag items, each a record byte (the item of the table below),
//     an extra byte (0..7, so instances repeat) and a key byte (bit 7: the
//     slot is in state 1..7 from bits 0-2 instead of 0);
//   a count of pet entries, each a place byte (0..99), a record byte, an
//     extra byte and a key byte;
// then steps until the end, each an op byte and its fields:
//   0 Deposit(tab 0..5, a slot in the bag or past it, or far out);
//   1 Withdraw(column -1..4, row -1..25);
//   2 a release on slot widget 0..43 (20 bag slots, then 24 pet slots);
//   3 a scroll bar (bit 0: the pet's) to a position (-8..247);
//   4 a tab (the window's tag 0..5, then ShowTab);
//   5 OK;
//   6 cancel (bit 0: the close box);
//   7 the money icon pressed, the money window closed again (once an
//     input: the money window's own steps are not this target's).
// The window that closes ends the input (the steps after it are not read):
// one window an input keeps the target fast, and the bags and grids it
// opens over are random anyway.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "session/TGameSession.h"
#include "testkit/ItemCardItems.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/pets/Trov_InputEditForm.h"
#include "windows/pets/Trov_PetBankForm.h"
#include "world/items/ItemTable.h"
#include "world/pets/Rux_ItemType.h"
#include "world/role/Tqo_Role.h"

namespace pet_storage_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool More() const { return at_ < size_; }
  uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// The items of the table: (number, kind, weight, transfer class). Plain
// items of each bag, a heavy one, the pet backpack, the items the deposit
// refuses by number (the portable bank, a manual, a single refusal, a
// keyed item that counts as switched on) and by class (4, 10), and an
// item the table does not know.
struct TFuzzItem {
  uint16_t Number;
  uint8_t Kind;
  uint8_t Weight;
  uint8_t TransferClass;
};
constexpr TFuzzItem kItems[] = {
    {30001, 20, 2, 0}, {30002, 20, 5, 0},  {30003, 20, 60, 0}, {58205, 20, 2, 0}, {48012, 20, 1, 0},
    {57100, 31, 1, 0}, {28019, 20, 1, 0},  {11178, 3, 2, 0},   {1003, 1, 2, 0},   {34361, 6, 3, 0},
    {31005, 21, 1, 0}, {30005, 20, 1, 4},  {30006, 20, 1, 10}, {57001, 31, 1, 0}, {40943, 20, 1, 0},
    {33001, 31, 1, 0}, {65000, 20, 1, 0},
};
constexpr size_t kItemCount = std::size(kItems);
constexpr uint16_t kUnknownItem = 65000;  // left out of the file

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  MakeFuzzWorld("pet_storage");
  std::string file = testkit::ItemFileHeader();
  for (const TFuzzItem& item : kItems) {
    if (item.Number == kUnknownItem) continue;
    testkit::CardItem c;
    c.id = item.Number;
    c.name = "item" + std::to_string(item.Number);
    c.kind = item.Kind;
    c.weight = item.Weight;
    c.transferClass = item.TransferClass;
    file += testkit::CardItemRecord(c);
  }
  const std::string folder = DataFolder() + "/Dat";
  platform::CreateDirectories(folder);
  platform::WriteFileAtomic(folder + "/Item3.dat", file);
  LoadItemTable();
  BuildItemIdIndex();
}

// The role is big and its constructor costs more than the rest of an
// input: one for the run, with what the window reads or writes (the bags,
// the pets, the load values and the bag marks) put back to a new role's
// before each input.
Tqo_Role& FreshRole() {
  static Tqo_Role* const role = new Tqo_Role();
  role->ClearBags();
  role->Pets = {};
  role->CurrentPet = 0;
  role->ArmStrength = role->Constitution = 0;
  role->Load = 0;
  role->AddItemMark = 0;
  role->PortableBankSlot = -1;
  return *role;
}

using TBagContent = std::vector<std::tuple<int32_t, uint16_t, int16_t, uint8_t, uint8_t>>;

// The bags' items as (bag, item, extra, key, state), sorted: a cancel may
// put an item back into another free slot of its bag.
TBagContent BagContent() {
  TBagContent out;
  for (int32_t bag = 1; bag <= 4; ++bag) {
    const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    for (int32_t i = 0; i < b.Length; ++i) {
      const TBagSlot& s = b.Slots[static_cast<size_t>(i)];
      if (s.ItemId != 0) out.emplace_back(bag, s.ItemId, s.Extra, s.Key, static_cast<uint8_t>(s.State & 0x7F));
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// What every slot widget shows (once an input: the places are checked
// every step).
void ReadSlots(const Trov_PetBankForm& w) {
  for (Tux_PetItemImage* slot : w.PetSlots) w.PetSlotEntry(*slot);
  for (Tux_PetItemImage* slot : w.BagSlots) w.PetSlotEntry(*slot);
}

// `moved`: the step may have moved an item, so the grid is counted.
void CheckWindow(const Trov_PetBankForm& w, bool moved) {
  if (moved) {
    int32_t filled = 0;
    for (const Rux_ItemType& e : w.PetGrid) filled += e.ItemNumber != 0;
    Check(filled == w.PetItemCount);
  }
  Check(w.PetItemCount >= 0 && w.PetItemCount <= Trov_PetBankForm::kMaxPetItems);
  Check(w.PetTopRow >= 0 && w.PetTopRow <= Trov_PetBankForm::kPetRows - Trov_PetBankForm::kPetVisibleRows);
  for (Tux_PetItemImage* slot : w.PetSlots) {
    Check(slot != nullptr);
    const int32_t place = GridPlace(slot->Column, w.PetTopRow + slot->Row, Trov_PetBankForm::kPetRows);
    Check(place >= 0 && place < Trov_PetBankForm::kPetPlaces);
  }
  for (int32_t tab = 1; tab <= Trov_PetBankForm::kTabs; ++tab)
    Check(w.BagTopRow[static_cast<size_t>(tab)] >= 0 &&
          w.BagTopRow[static_cast<size_t>(tab)] <= w.BagMaxRow[static_cast<size_t>(tab)]);
}

// One step; false once the window closed.
bool Step(Reader& in, const TBagContent& before, bool& moneyPressed) {
  Trov_PetBankForm& w = *PetBankForm;
  const uint8_t op = in.U8() % 8;
  bool cancelled = false;
  switch (op) {
    case 0: {
      const int32_t tab = in.U8() % 6;
      const uint8_t s = in.U8();
      const int32_t length = tab >= 1 && tab <= 4 ? Role->Bags[static_cast<size_t>(tab)].Length : 0;
      const int32_t slot = s < 240 ? s % (length + 2) : (s - 240) * 40 - 20;
      w.Deposit(tab, slot);
      break;
    }
    case 1: {
      const int32_t column = in.U8() % 6 - 1, row = in.U8() % 27 - 1;
      w.Withdraw(column, row);
      cancelled = true;  // a refused backpack withdrawal cancels
      break;
    }
    case 2: {
      const uint8_t index = in.U8() % 44;
      Tux_PetItemImage* slot = index < 20 ? w.BagSlots[index] : w.PetSlots[static_cast<size_t>(index - 20)];
      w.DropHandler(*slot);
      cancelled = true;
      break;
    }
    case 3: {
      const bool pet = in.U8() & 1;
      const int32_t position = static_cast<int32_t>(in.U8()) - 8;
      Tqo_ScrollBar* bar = pet ? w.PetScroll : w.BagScroll;
      if (bar) bar->SetPosition(position);
      break;
    }
    case 4:
      w.Tag = in.U8() % 6;
      w.ShowTab();
      break;
    case 5:
      w.Confirm();
      Check(PetBankForm == nullptr);
      return false;
    case 6:
      if (in.U8() & 1) w.CloseBoxPressed();
      else w.CancelPressed();
      Check(PetBankForm == nullptr);
      Check(BagContent() == before);
      return false;
    default:
      if (moneyPressed) break;
      moneyPressed = true;
      w.MouseDown(1, 0, 420, 80);
      if (PetInputEditForm) PetInputEditForm->Close();
      RunDeferredFrees();
      Check(PetInputEditForm == nullptr);
      break;
  }
  if (!PetBankForm) {
    // Only the refused backpack withdrawal closes the window here: a cancel.
    Check(cancelled);
    Check(BagContent() == before);
    return false;
  }
  CheckWindow(*PetBankForm, op <= 2);
  return true;
}

void Run(const uint8_t* data, size_t size) {
  Reader in(data, size);
  Role->CurrentPet = 1;
  TPetRecord& pet = Role->Pets[1];
  pet.Carried = 1;
  pet.Kind = 52001;
  pet.Strength = in.U8();
  pet.Stamina = in.U8();
  const uint8_t condition = in.U8();
  pet.Sick = condition & 1;
  pet.Mood = static_cast<uint8_t>(condition >> 1 & 7);
  pet.Fatigue = in.U8();
  Role->ArmStrength = in.U8();
  Role->Constitution = in.U8();
  for (int32_t n = in.U8(); n > 0 && in.More(); --n) {
    const TFuzzItem& item = kItems[in.U8() % kItemCount];
    const auto extra = static_cast<int16_t>(in.U8() % 8);
    const uint8_t key = in.U8();
    const uint8_t state = key & 0x80 ? static_cast<uint8_t>(1 + (key & 7) % 7) : 0;
    Role->AddItem(item.Number, extra, state, key & 0x7F);
  }
  for (int32_t n = in.U8(); n > 0 && in.More(); --n) {
    const size_t place = in.U8() % Session->PetStorage.size();
    const TFuzzItem& item = kItems[in.U8() % kItemCount];
    const auto extra = static_cast<uint16_t>(in.U8() % 8);
    Rux_ItemType& entry = Session->PetStorage[place];
    entry.Clear();
    entry.ItemNumber = item.Number;
    entry.Extra = extra;
    entry.Key = in.U8();
  }
  const TBagContent before = BagContent();
  CreateGlobalWindow(PetBankForm, "PetBankForm", true);
  CheckWindow(*PetBankForm, true);
  bool open = true, moneyPressed = false;
  while (open && in.More()) open = Step(in, before, moneyPressed);
  if (open) {
    ReadSlots(*PetBankForm);
    PetBankForm->CancelPressed();
    Check(BagContent() == before);
  }
  RunDeferredFrees();
}

}  // namespace pet_storage_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pet_storage_fuzz::SetUpOnce();
  // The session is big: kept in memory for the run, made anew for every
  // input all the same. No window manager: the windows show and hide
  // themselves, and forgetting the storage window's fifty children in the
  // manager's lists cost a third of an input.
  CreateFuzzGlobal(ProgramLifetime(), Session, "Session");
  Role = &pet_storage_fuzz::FreshRole();
  InstallPetBankHooks();
  pet_storage_fuzz::Run(data, size);
  EndAllLifetimes();
  Role = nullptr;
  return 0;
}

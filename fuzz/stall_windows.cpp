// The portable stall windows of both editions: input-chosen changes of the
// own stall places (the role's put-in and take-back routines, and direct
// place changes passed to the stall window hooks with and without give
// back, some for places outside 0..49), pending-price operations of both
// editions, confirmed prices, the windows shown again, closed and opened,
// clicks and answered prompts, and painted frames.
//
// No step reads past a place, a row or a pending list (AddressSanitizer).
// After every step, for each stall window that is open:
// - its rows equal the own places that hold an item: one row per place, in
//   no other order than the rows were added, each with the place's count;
// - no row index passes 49;
// - no row text ends inside a double-byte character.
// And the first edition's pending list holds at most one entry per item.
// A broken rule traps.
//
// Both editions' windows show the same places, and a place change reaches
// the window of one edition: an input drives the stall window of one
// edition, chosen by its first byte (bit 0: the second), and the pending
// prices of both.
//
// Input, from the front (fields read 0 past the end): the edition byte,
// then steps until the end, each a step byte (taken modulo 10) and its
// fields:
//   0 AddStallItem: a byte (not read further), a key pair, a count (16-bit,
//     modulo 1200) and a price byte (bit 0 money);
//   1 TakeStallItem: give back (bit 1 of a byte), a key pair and an amount
//     (16-bit);
//   2 a place change through the hook: a byte (bit 1 give back, bit 2 a
//     place outside 0..49), the place byte (modulo 50), a count (16-bit,
//     modulo 1001) and, for a free place, a key pair;
//   3 AddPendingPrice: the edition bit, a key pair, price item byte, count
//     and money bytes;
//   4 RemovePendingPrice: the edition bit and a key pair;
//   5 a confirmed price: the edition bit and a key pair (ApplyPendingPrice,
//     UpdateSlot, then RemovePendingPrice);
//   6 the window: bit 1 of a byte closed, else opened and shown;
//   7 a click on the screen (FuzzScreenPress) or an answer to the open
//     prompt (bit 0 of the next byte chooses);
//   8 the unit-price inputs and the buyer's purchase limit (see below);
//   9 a painted frame.
// A key pair is two bytes: the item (modulo the pool) and the extra (from a
// small table).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "testkit/WorldTableWriters.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/TN_ListBox.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/trade/TF_StallInOutItemForm.h"
#include "windows/trade/TInputPriceForm.h"
#include "windows/trade/TStallTradeForm.h"
#include "windows/trade/TN_StallInOutItemForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/items/ItemTable.h"
#include "world/trade/PortableStall.h"
#include "world/role/Tqo_Role.h"

namespace stall_windows_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;

struct TPoolItem {
  uint16_t Id;
  const char* Name;
  uint8_t Kind;
};
// Names of every length around the cuts at 10 and 20 bytes, with
// double-byte characters across them.
constexpr std::array<TPoolItem, 8> kPool = {{{11001, "木剑", 12},
                                             {11002, "0123456789", 12},
                                             {11003, "0123456789A", 12},
                                             {11004, "a木剑木剑木剑", 12},
                                             {31001, "a木剑木剑木剑木剑木剑木剑", 20},
                                             {31002, "上好的铁木长剑上好的铁木长剑", 20},
                                             {58276, "百宝袋", 20},
                                             {58264, "秘笈", 34}}};
constexpr std::array<uint16_t, 4> kExtras = {0, 1, 999, 65535};

void MakeWorld() {
  MakeFuzzWorld("stall_windows");
  platform::SetClock(&FuzzClock());
  platform::CreateDirectories(DataPath("Dat"));
  std::string items = testkit::ItemFileHeader();
  for (const TPoolItem& i : kPool) items += testkit::ItemFileRecord(i.Id, i.Name, i.Kind);
  platform::WriteFileAtomic(DataPath("Dat\\Item3.dat"), items);
  LoadItemTable(0);
  BuildItemIdIndex();
  MakeFuzzDialogWorld(kOwnId);
  CreateGlobalWindow(ControlForm, "ControlForm", false);
  InstallStallWindowHooks();
  StageMark() = StageLifetime().Mark();
}

TStallEdition EditionOf(uint8_t bits) { return (bits & 1) ? TStallEdition::Second : TStallEdition::First; }

TStallInOutItemForm* WindowOf(TStallEdition edition) {
  if (edition == TStallEdition::Second) return F_StallInOutItemForm;
  return StallInOutItemForm;
}

void Show(TStallEdition edition) {
  if (edition == TStallEdition::Second) TF_StallInOutItemForm::OpenInstance().ShowModal();
  else TN_StallInOutItemForm::OpenInstance().ShowModal();
}

// The world is made by the first input and kept; each input starts with
// empty places, no pending prices and the window of its edition shown.
void ResetWorld(TStallEdition edition) {
  static bool made = (MakeWorld(), true);
  (void)made;
  DropStandardDialogQuestions();
  TN_StallInOutItemForm::CloseInstance();
  TF_StallInOutItemForm::CloseInstance();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  Role->ClearBags();
  Role->StallItems.fill(TStallEntry{});
  ClearPendingPrices();
  ControlForm->StallTermSeconds = 86400;
  ControlForm->StallTermExpired = 0;
  Show(edition);
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

struct TKey {
  uint16_t Id, Extra;
};
TKey ReadKey(TFuzzInput& in) {
  const uint16_t id = kPool[in.U8() % kPool.size()].Id;
  return {id, kExtras[in.U8() % kExtras.size()]};
}

void ChangePlace(TFuzzInput& in, TStallEdition edition) {
  const uint8_t how = in.U8();
  const bool giveBack = how & 2;
  int32_t place = in.U8() % Tqo_Role::kStallPlaces;
  const uint16_t count = static_cast<uint16_t>(in.U16() % (Tqo_Role::kMaxStallAmount + 1));
  if (how & 4) {
    // Places outside the 50 reach no record.
    const int32_t outside[] = {-1, 50, 1000, -100000};
    StallWindowHooks.UpdateRow(edition, outside[place % 4], giveBack);
    return;
  }
  TStallEntry& e = Role->StallItems[static_cast<size_t>(place)];
  if (e.StallItemId == 0) {
    const TKey key = ReadKey(in);
    if (count == 0 || Role->StallItemIndex(key.Id, key.Extra) >= 0) return;
    e = {key.Id, key.Extra, 0, count, 0, 0, 0};
  } else {
    e.StallAmount = count;
  }
  StallWindowHooks.UpdateRow(edition, place, giveBack);
  if (e.StallAmount == 0) e = TStallEntry{};
}

void AnyPending(TFuzzInput& in, int32_t step) {
  const TStallEdition edition = EditionOf(in.U8());
  const TKey key = ReadKey(in);
  if (step == 3) {
    const uint16_t priceItem = (in.U8() & 1) ? kPool[0].Id : 0;
    const uint16_t count = in.U8();
    const uint32_t money = in.U8() * 100u;
    AddPendingPrice(edition, {key.Id, key.Extra, priceItem, count, money});
  } else if (step == 4) {
    RemovePendingPrice(edition, key.Id, key.Extra);
  } else {
    if (Role->ApplyPendingPrice(edition, key.Id, key.Extra))
      if (TStallInOutItemForm* w = WindowOf(edition)) w->UpdateSlot(key.Id, key.Extra);
    RemovePendingPrice(edition, key.Id, key.Extra);
  }
}

// --- The unit-price inputs and the buyer's purchase limit ------------------------------------

// A text of input bytes, up to a few bytes longer than an editor takes.
std::string FuzzEditorText(TFuzzInput& in, size_t most) {
  std::string text(in.U8() % (most + 4), '\0');
  for (char& c : text) c = static_cast<char>(in.U8());
  return text;
}

void PriceInputsAndPurchaseLimit(TFuzzInput& in) {
  const TStallEdition edition = EditionOf(in.U8());
  if (in.U8() & 1) {
    // The unit-price input's checks over input-chosen editor texts: an
    // answer carries a price the editors can hold.
    TInputPriceForm* input = TInputPriceForm::OpenInstance(edition);
    if (!input) return;
    input->Ask(static_cast<int32_t>(in.U8() % Tqo_Role::kStallPlaces), "t", 0, 0, "",
               [](int32_t row, uint16_t, uint16_t count, uint32_t money) {
                 Check(row >= 0 && row < Tqo_Role::kStallPlaces);
                 Check(count <= 9999);
                 Check(money <= 9999999u);
               },
               nullptr);
    if (input->NameEditor) input->NameEditor->SetText(FuzzEditorText(in, TInputPriceForm::kNameBytes));
    if (input->CountEditor) input->CountEditor->SetText(FuzzEditorText(in, TInputPriceForm::kCountBytes));
    if (input->MoneyEditor) input->MoneyEditor->SetText(FuzzEditorText(in, TInputPriceForm::kMoneyBytes));
    input->OkClick();
    return;
  }
  // The buyer's view over an input-chosen offer: the limit fits the
  // request's 16-bit count, and a typed count never buys past it.
  const TKey key = ReadKey(in);
  TStallEntry offer{key.Id, key.Extra, in.U8(), in.U16(), (in.U8() & 1) ? kPool[0].Id : uint16_t{0}, in.U16(),
                    static_cast<uint32_t>(in.I32())};
  Check(TStallTradeForm::MaxBuyCount(offer) <= 300);
  TStallTradeForm* view = TStallTradeForm::OpenInstance(edition);
  if (!view) return;
  view->ShowItem(offer);
  if (view->CountEditor) view->CountEditor->SetText(FuzzEditorText(in, 8));
  if (in.U8() & 1) view->BuyClick();
  else view->CancelClick();
}

void CheckWindow(const TStallInOutItemForm* w) {
  if (!w) return;
  int32_t withItem = 0;
  for (const TStallEntry& e : Role->StallItems)
    if (e.StallItemId != 0) ++withItem;
  Check(w->RowCount() == withItem);
  Check(w->RowCount() <= Tqo_Role::kStallPlaces);
  Check(w->List && w->List->Count() == w->RowCount());
  for (int32_t row = 0; row < w->RowCount(); ++row) {
    const TStallEntry& r = w->RowRecord(row);
    const int32_t place = Role->StallItemIndex(r.StallItemId, r.StallExtra);
    Check(place >= 0 && place < Tqo_Role::kStallPlaces);
    Check(Role->StallItems[static_cast<size_t>(place)].StallAmount == r.StallAmount);
    const std::string text = w->List->GetItem(row);
    Check(FitBytes(text, text.size()) == text.size());
    Check(w->RowOf(r.StallItemId, r.StallExtra) == row);
  }
}

void CheckAll() {
  CheckWindow(StallInOutItemForm);
  CheckWindow(F_StallInOutItemForm);
  for (const TPoolItem& item : kPool)
    for (uint16_t extra : kExtras) {
      // One entry per item in the first edition: removing it leaves none.
      const TPendingPrice* p = FindPendingPrice(TStallEdition::First, item.Id, extra);
      if (!p) continue;
      const TPendingPrice kept = *p;
      RemovePendingPrice(TStallEdition::First, item.Id, extra);
      Check(FindPendingPrice(TStallEdition::First, item.Id, extra) == nullptr);
      AddPendingPrice(TStallEdition::First, kept);
    }
}

void RunInput(const uint8_t* data, size_t size) {
  TFuzzInput in(data, size);
  const TStallEdition edition = EditionOf(in.U8());
  ResetWorld(edition);
  while (in.More()) {
    const uint8_t step = in.U8() % 10;
    switch (step) {
      case 0: {
        (void)in.U8();
        const TKey key = ReadKey(in);
        const uint16_t count = static_cast<uint16_t>(in.U16() % 1200);
        const uint32_t money = (in.U8() & 1) ? 50 : 0;
        Role->AddStallItem(edition, {key.Id, key.Extra, 0, count, 0, 0, money});
        break;
      }
      case 1: {
        const uint8_t how = in.U8();
        const TKey key = ReadKey(in);
        Role->TakeStallItem(edition, key.Id, key.Extra, how & 2, in.U16());
        break;
      }
      case 2: ChangePlace(in, edition); break;
      case 3:
      case 4:
      case 5: AnyPending(in, step); break;
      case 6: {
        if (in.U8() & 2) {
          if (edition == TStallEdition::Second) TF_StallInOutItemForm::CloseInstance();
          else TN_StallInOutItemForm::CloseInstance();
        } else {
          Show(edition);
        }
        break;
      }
      case 7:
        if (in.U8() & 1) AnswerFuzzDialog(in);
        else FuzzScreenPress(in);
        break;
      case 8: PriceInputsAndPurchaseLimit(in); break;
      default:
        FuzzClock().Advance(in.U8() * 10);
        PaintFuzzFrame();
        break;
    }
    EndFuzzStep();
    // A window reopened by a click or closed by its labels is checked as
    // it now stands; a closed window has no rows to check.
    CheckAll();
  }
}

}  // namespace stall_windows_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stall_windows_fuzz::RunInput(data, size);
  return 0;
}

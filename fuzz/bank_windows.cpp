// The bank's deposit window over random bags: pieces put into the bags,
// the window opened on any tab and scroll position, left and right presses
// on its cells, the fee message (well formed for the piece last asked
// about, or random bytes), the answers of the count prompt and the fee
// question, the portable mode switched on and its bank item lost, painted
// frames with the clock moving on, and the visit closed; beside it the
// reward bag's list with its messages, presses and refreshes.
//
// No step reads past a payload, a bag or a list (AddressSanitizer).
// After every step:
// - the three deposit lists are of equal length, at most the 515 slots of
//   a bag, and hold only the item of the last press;
// - every cell of the grid stands for a slot -1..514 and the lowest-key
//   search of every pool item answers -1..514;
// - the units offered are 0..255;
// - the bank windows exist only with the bank handle (the deposit window
//   made by an opening) and neither is left modal after the visit ended;
// - every request the step queued reads back whole as one of the bank's
//   or the reward bag's;
// - the reward bag's count equals its used entries, one block from entry 1,
//   and its list shows one line each.
// A broken rule traps.
//
// Input, from the front (fields read 0 past the end), steps until the end,
// each a step byte (taken modulo kSteps) and its fields:
//   0 pieces into the bags: a count byte (modulo 8), that many pieces;
//   1 the deposit window: opened, then a byte: below 128 a tab (modulo 4,
//     plus 1), else a scroll position (the next byte);
//   2 a press: a cell byte (modulo 20; bit 7 the right button);
//   3 the fee message 136: a byte (bit 0 random bytes, their count the
//     next byte modulo 16), the fee (a byte);
//   4 an answer of the open dialog (AnswerFuzzDialog);
//   5 the fee question's answer given directly: a byte (bit 0 yes) and a
//     16-bit count;
//   6 the portable mode: a byte (bit 0 on at a slot of bag 3 holding the
//     portable bank, bit 1 the bank items leave bag 3);
//   7 a painted frame: a byte of 10 ms steps the clock moves on first;
//   8 the visit closed (the deposit window's close box or CloseBank);
//   9 a step of the reward list (fuzz/FuzzRewardList.h: its messages,
//     presses, refreshes and time), whose count must equal its used
//     entries and whose requests must be a refresh or a take of a line
//     1..50.
// A piece is three bytes: the item (modulo the pool), the extra and the key
// (each from a small table).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzRewardList.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "session/Tqo_GameSet.h"
#include "testkit/RequestDecoder.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Image.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/storage/LBW_BankForms.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace bank_windows_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr uint16_t kPortable = 48012;

struct TPoolItem {
  uint16_t Id;
  uint8_t Kind, TransferClass;
};
// Items of the four bags, of the refused classes, the belt bag and the
// portable bank.
constexpr std::array<TPoolItem, 10> kPool = {{{12020, 5, 0},
                                              {12021, 5, 10},
                                              {18000, 12, 0},
                                              {18001, 12, 4},
                                              {58137, 20, 0},
                                              {58138, 20, 11},
                                              {40943, 20, 0},
                                              {28019, 20, 0},
                                              {kPortable, 20, 0},
                                              {58264, 34, 0}}};
constexpr std::array<uint16_t, 3> kExtras = {0, 1, 999};
constexpr std::array<uint8_t, 5> kKeys = {0, 3, 100, 254, 255};

// The bank's requests and the portable bank's use.
constexpr const char* kShapes =
    "[22] + uint8 + uint16 + uint16 + uint8 + uint16 + seq + chk; [71] + uint16 + uint16 + uint8;"
    "[0B] + uint16 + uint16 + uint8 + uint8 + seq + chk + uint32; [23];"
    "[C1 01 03] + uint8; [C1 01 02] + int32 + uint8";
enum { kItemShape, kQueryShape, kUseShape, kOpenShape, kRewardRefreshShape, kRewardTakeShape };

void MakeWorld() {
  MakeFuzzWorld("bank_windows");
  platform::SetClock(&FuzzClock());
  platform::CreateDirectories(DataPath("Dat"));
  std::string items = testkit::ItemFileHeader();
  for (const TPoolItem& i : kPool) items += testkit::ItemFileRecord(i.Id, "item" + std::to_string(i.Id), i.Kind);
  platform::WriteFileAtomic(DataPath("Dat\\Item3.dat"), items);
  LoadItemTable(0);
  BuildItemIdIndex();
  for (const TPoolItem& i : kPool) ItemTable[ItemIndexOf(i.Id)].Bytes[TItemRecord::kTransferClass] = i.TransferClass;
  MakeFuzzDialogWorld(kOwnId);
  StageMark() = StageLifetime().Mark();
}

// The world is made by the first input and kept; each input starts it
// without a bank visit, with empty bags.
void ResetWorld() {
  static bool made = (MakeWorld(), true);
  (void)made;
  DropStandardDialogQuestions();
  CloseBank();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  Role->ClearBags();
  Role->Money = 5000;
  if (Tqo_Man* own = OwnMan()) own->PortableBankOpen = 0;
  LBW_BankLeftPress = 0;
  StorageAvailable = 0;
  StorageFee = 0;
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

std::string Bytes16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

void Receive(void (*handler)(const std::string&), const std::string& payload) {
  try {
    handler(payload);
  } catch (const TProtocolError&) {
  }
}

void FillBags(TFuzzInput& in) {
  const int32_t count = in.U8() % 8;
  for (int32_t n = 0; n < count; ++n) {
    const TPoolItem& item = kPool[in.U8() % kPool.size()];
    const uint16_t extra = kExtras[in.U8() % kExtras.size()];
    const uint8_t key = kKeys[in.U8() % kKeys.size()];
    Role->AddItem(item.Id, static_cast<int16_t>(extra), 0, key);
  }
}

void OpenWindow(TFuzzInput& in) {
  GetBankHandle().OpenBankItemWindow();
  const uint8_t how = in.U8();
  const uint8_t value = in.U8();
  LBW_BankItemForm& w = *BankItemForm;
  if (how < 128) {
    w.Tag = how % 4 + 1;
    w.TabClick();
  } else if (w.Bag.Bar) {
    w.Bag.Bar->SetPosition(value % 120);
  }
}

void Press(TFuzzInput& in) {
  const uint8_t how = in.U8();
  if (!BankItemForm || !BankItemForm->Visible) return;
  Tqo_Image* cell = BankItemForm->Bag.Cells[how % 20u];
  if (!cell) return;
  if (how & 0x80) cell->RightMouseDown(platform::mbRight, 0, 0, 0);
  else cell->MouseDown(platform::mbLeft, 0, 0, 0);
}

void FeeMessage(TFuzzInput& in) {
  const uint8_t how = in.U8();
  if (how & 1) return Receive(OnStorageFee, FuzzBytes(in, in.U8() % 16));
  const uint8_t fee = in.U8();
  const LBW_BankHandle* bank = BankHandle;
  const uint16_t item = bank ? bank->OfferItem : 0, extra = bank ? bank->OfferExtra : 0;
  const uint8_t key = bank ? bank->OfferKey : 0;
  Receive(OnStorageFee,
          Bytes16(item) + Bytes16(extra) + std::string(1, static_cast<char>(key)) + std::string{static_cast<char>(fee), 0, 0, 0});
}

void Portable(TFuzzInput& in) {
  const uint8_t how = in.U8();
  Tqo_Man* own = OwnMan();
  if (!own) return;
  if (how & 1) {
    for (int32_t s = 0; s < Role->Bags[3].Length; ++s)
      if (Role->Bags[3].Slots[static_cast<size_t>(s)].ItemId == kPortable) {
        own->PortableBankOpen = 1;
        own->PortableBankSlot = s;
        break;
      }
  }
  if (how & 2)
    for (int32_t s = 0; s < Role->Bags[3].Length; ++s)
      if (Role->Bags[3].Slots[static_cast<size_t>(s)].ItemId == kPortable) Role->ClearBagSlot(3, s);
}

void CloseVisit(TFuzzInput& in) {
  if ((in.U8() & 1) && BankItemForm) return PressFuzzButton(BankItemForm->CloseBox);
  CloseBank();
}

void CheckRequests(uint16_t pressedItem) {
  for (auto* queue : {&Commute->PriorityQueue, &Commute->NormalQueue}) {
    for (const std::string& request : *queue) {
      testkit::DecodedRequest d;
      Check(testkit::DecodeRequest(kShapes, request, SessionCheckByte, &d));
      if (d.shape == kItemShape) {
        Check(d.numbers[0] == 0);  // only deposits: the window takes nothing out
        Check(d.numbers.size() == 5 && d.numbers[4] >= 1 && d.numbers[4] <= Tqo_Role::kBagSlots);
      }
      if (d.shape == kQueryShape && pressedItem != 0) Check(d.numbers[0] == pressedItem);
    }
  }
}

void CheckBank() {
  if (const LBW_BankHandle* bank = BankHandle) {
    const size_t n = bank->QueueItems.size();
    Check(bank->QueueExtras.size() == n && bank->QueueKeys.size() == n);
    Check(n <= static_cast<size_t>(Tqo_Role::kBagSlots));
    for (uint16_t id : bank->QueueItems) Check(id == bank->QueueItems.front());
  } else {
    Check(BankItemForm == nullptr && BankReciveObjForm == nullptr);
    Check(MenuHandler->ModalWindow == nullptr || (dynamic_cast<LBW_BankItemForm*>(MenuHandler->ModalWindow) == nullptr &&
                                                  dynamic_cast<LBW_BankReciveObjForm*>(MenuHandler->ModalWindow) == nullptr));
  }
  Check(StorageAvailable >= 0 && StorageAvailable <= LBW_BankItemForm::kMaxUnits);
  if (const LBW_BankItemForm* w = BankItemForm)
    for (int32_t row = 0; row < TBagGridPanel::kRows; ++row)
      for (int32_t column = 0; column < TBagGridPanel::kColumns; ++column) {
        const int32_t slot = w->Bag.SlotAt(column, row);
        Check(slot >= -1 && slot < Tqo_Role::kBagSlots);
      }
  for (int32_t bag = 1; bag <= 4; ++bag)
    for (const TPoolItem& item : kPool) {
      const int32_t slot = LBW_BankItemForm::FindLowestKeySlot(bag, item.Id);
      Check(slot >= -1 && slot < Tqo_Role::kBagSlots);
    }
}

// The steps of the bank, then the reward list's step.
constexpr uint8_t kBankSteps = 9;
constexpr uint8_t kSteps = kBankSteps + 1;

// The reward list's records name these items.
std::array<uint16_t, kPool.size()> PoolIds() {
  std::array<uint16_t, kPool.size()> ids{};
  for (size_t i = 0; i < kPool.size(); ++i) ids[i] = kPool[i].Id;
  return ids;
}

void RunInput(const uint8_t* data, size_t size) {
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    const uint8_t step = in.U8() % kSteps;
    switch (step) {
      case 0: FillBags(in); break;
      case 1: OpenWindow(in); break;
      case 2: Press(in); break;
      case 3: FeeMessage(in); break;
      case 4: AnswerFuzzDialog(in); break;
      case 5: {
        const bool yes = in.U8() & 1;
        LBW_BankItemForm::ConfirmStore(yes, static_cast<int16_t>(in.U16()));
        break;
      }
      case 6: Portable(in); break;
      case 7:
        FuzzClock().Advance(in.U8() * 10);
        PaintFuzzFrame();
        break;
      case 8: CloseVisit(in); break;
      case kBankSteps: {
        static const std::array<uint16_t, kPool.size()> ids = PoolIds();
        fuzz_reward_list::Step(in, ids);
        break;
      }
      default: break;
    }
    CheckRequests(BankHandle && !BankHandle->QueueItems.empty() ? BankHandle->QueueItems.front() : 0);
    fuzz_reward_list::CheckState();
    EndFuzzStep();
    CheckBank();
  }
}

}  // namespace bank_windows_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bank_windows_fuzz::RunInput(data, size);
  return 0;
}

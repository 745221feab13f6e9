// The NPC shop: a stock filled by random goods lists (9) and buy-back
// prices (27) over random bags of the player, then what the player does
// with it: left and right presses on the window's 64 cells, the tabs, the
// trade, clear and close buttons, the scroll arrows and thumbs, the
// quantity prompt's and the question's answers, painted frames with the
// clock moving on, and the server's answers (10, 52 and status 39, well
// formed or not).
//
// No step reads past a payload, a list, the goods or a bag (AddressSanitizer).
// After every step, while a stock exists:
// - both lists are packed: the first BuyCount (SellCount) entries are used,
//   the rest 0, and neither count leaves 0..12;
// - every buy entry names a goods position below the goods count;
// - every sell entry names a slot of the shop's bag that carries the chosen
//   mark, and no slot stands twice in the list;
// - the goods count stays in 0..200 and the scroll offsets in range.
// A broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 10) and its fields:
//   0 a new stock (the opener's): the old one and its window go first;
//   1 items into the bags: a count byte (modulo 8), then per item a pool
//     byte and a state byte (0, 0x80, 0x90 or 0x95 by its low two bits);
//   2 a goods list 9: a byte (bit 0: shaped, else random bytes), then its
//     entries (a count byte modulo 24; a pool byte and a price byte each);
//   3 buy-back prices 27: a count byte (modulo 8), pool byte and price byte;
//   4 a left and 5 a right press on a cell: a cell byte (modulo 64);
//   6 a button: a byte choosing tab, trade, clear, close or a scroll step;
//   7 an answer: a byte (bit 0 the number prompt, else the question; bit 1
//     OK or yes) and, for the prompt, a byte: below 250 that number, else
//     a text that is not one;
//   8 a server answer: a byte choosing 10, 52 or status 39, then up to 40
//     random bytes;
//   9 a painted frame: a byte of 10 ms steps the clock moves on first.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/chat/ChatMessages.h"
#include "handlers/WorldMessages.h"
#include "media/Tqo_PlainPic.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/shops/TZil_ItemImage.h"
#include "windows/shops/TZil_Store_Form.h"
#include "world/items/ItemTable.h"
#include "world/trade/TZil_Store.h"
#include "world/role/Tqo_Role.h"

namespace npc_shop_fuzz {

constexpr int32_t kOwnId = 4242;

struct TPoolItem {
  uint16_t Id;
  uint8_t Kind;
  uint8_t Weight;
};
// Bags 1 to 4, a weightless one, a bag-3 kind of 40 and more.
constexpr std::array<TPoolItem, 8> kPool{{{1001, 2, 3},
                                          {1002, 5, 0},
                                          {11001, 12, 10},
                                          {31001, 20, 1},
                                          {31002, 44, 1},
                                          {44001, 34, 2},
                                          {44002, 34, 50},
                                          {0, 0, 0}}};
constexpr std::array<uint8_t, 4> kStates{0, 0x80, 0x90, 0x95};

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

using testkit::Le16;
using testkit::Le32;

void MakeWorld() {
  MakeFuzzWorld("npc_shop");
  platform::SetClock(&FuzzClock());
  platform::CreateDirectories(DataPath("Dat"));
  std::string items = testkit::ItemFileHeader();
  for (const TPoolItem& i : kPool)
    if (i.Id) items += testkit::ItemFileRecord(i.Id, "item" + std::to_string(i.Id), i.Kind, 0, 0, 0, i.Weight);
  platform::WriteFileAtomic(DataPath("Dat\\Item3.dat"), items);
  LoadItemTable(0);
  BuildItemIdIndex();
  MakeFuzzDialogWorld(kOwnId);
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  Role->ClearBags();
  Role->ArmStrength = 40;
  Role->Money = 5000;
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

void NewStock() {
  if (Zil_Store_Form) FreeGlobal(&Zil_Store_Form);
  CreateGlobal(StageLifetime(), Zil_Store, "Zil_Store");
}

void FillBags(TFuzzInput& in) {
  const int32_t count = in.U8() % 8;
  for (int32_t n = 0; n < count; ++n) {
    const TPoolItem& item = kPool[in.U8() % kPool.size()];
    const uint8_t state = kStates[in.U8() % kStates.size()];
    const int32_t bag = Tqo_Role::BagOfItem(item.Id);
    if (bag < 1 || bag > 4) continue;
    Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    if (b.Length >= Tqo_Role::kBagSlots) continue;
    b.Slots[static_cast<size_t>(b.Length++)] = {item.Id, 0, 200, 1, state, state & 0x80 ? 10 : 0};
    ++b.ItemCount;
    ++Role->TotalItemCount;
  }
}

void Run(void (*handler)(const std::string&), const std::string& payload) {
  try {
    handler(payload);
  } catch (const TProtocolError&) {
  }
}

void GoodsList(TFuzzInput& in) {
  std::string body;
  if (in.U8() & 1) {
    body.push_back('\0');
    const int32_t count = in.U8() % 24;
    for (int32_t n = 0; n < count; ++n) {
      const uint16_t item = kPool[in.U8() % kPool.size()].Id;
      const bool free = in.U8() % 4 == 0;
      const int32_t price = free ? 0 : in.U8() * 1000;
      body += Le16(item) + Le16(0) + Le32(static_cast<uint32_t>(price));
    }
  } else {
    body = FuzzBytes(in, in.U8() % 64);
  }
  Run(OnShopPrices, body);
}

void Prices(TFuzzInput& in) {
  std::string body;
  const int32_t count = in.U8() % 8;
  for (int32_t n = 0; n < count; ++n) {
    const uint16_t item = kPool[in.U8() % kPool.size()].Id;
    const uint8_t price = in.U8();
    body += Le16(item) + Le16(0) + std::string(1, '\xC8') + Le32(price);
  }
  Run(OnShopOpen, body);
}

void Press(TFuzzInput& in, bool right) {
  const uint8_t which = in.U8();
  if (!Zil_Store_Form) return;
  TZil_ItemImage* cell = Zil_Store_Form->Cells[which % TZil_Store_Form::kCellCount];
  if (right) cell->RightMouseDown(1, 0, 0, 0);
  else cell->MouseDown(0, 0, 0, 0);
}

void Button(TFuzzInput& in) {
  const uint8_t which = in.U8() % 11;
  TZil_Store_Form* w = Zil_Store_Form;
  if (!w) return;
  switch (which) {
    case 0: w->SelectBuyMode(); break;
    case 1: w->SelectSellMode(); break;
    case 2: w->Trade(); break;
    case 3: w->ClearCurrentList(); break;
    case 4: w->CloseShop(); break;
    case 5: w->BagScrollUp(); break;
    case 6: w->BagScrollDown(); break;
    case 7: w->GoodsScrollUp(); break;
    case 8: w->GoodsScrollDown(); break;
    case 9:
      if (w->BagThumb) w->BagThumb->SetPosition(w->BagThumb->Position() + static_cast<int8_t>(in.U8()));
      w->BagThumbMoved();
      break;
    default:
      if (w->GoodsThumb) w->GoodsThumb->SetPosition(w->GoodsThumb->Position() + static_cast<int8_t>(in.U8()));
      w->GoodsThumbMoved();
      break;
  }
}


void ServerAnswer(TFuzzInput& in) {
  const uint8_t which = in.U8() % 3;
  const std::string body = FuzzBytes(in, in.U8() % 41);
  if (which == 0) Run(OnShopBuyResult, body);
  else if (which == 1) Run(OnShopSellResult, body);
  else Run(OnStatusNotice, std::string(1, '\x27'));
}

void PaintFrame(TFuzzInput& in) {
  static Tqo_PlainPic frame(800, 600);
  FuzzClock().Advance(10 * static_cast<int64_t>(in.U8()));
  MenuHandler->BeginHoverPass();
  MenuHandler->PaintWindowsOn(frame.View());
}

void CheckStock() {
  const TZil_Store* s = Zil_Store;
  if (!s) return;
  Check(s->GoodsCount >= 0 && s->GoodsCount <= TZil_Store::kMaxGoods);
  Check(s->BuyCount >= 0 && s->BuyCount <= TZil_Store::kListSize);
  Check(s->SellCount >= 0 && s->SellCount <= TZil_Store::kListSize);
  for (int32_t i = 0; i < TZil_Store::kListSize; ++i) {
    const int32_t b = s->BuyList[static_cast<size_t>(i)];
    if (i < s->BuyCount) Check(b >= 1 && b <= s->GoodsCount);
    else Check(b == 0);
  }
  std::set<int32_t> slots;
  for (int32_t i = 0; i < TZil_Store::kListSize; ++i) {
    const int32_t slot = s->SellList[static_cast<size_t>(i)];
    if (i >= s->SellCount) {
      Check(slot == 0);
      continue;
    }
    Check(slot >= 1 && slot <= TZil_Store::kBagSlots);
    Check(slots.insert(slot).second);
    const TBagSlot* b = TZil_Store::BagSlot(s->BagKind, slot - 1);
    Check(b && (b->State & TZil_Store::kChosenMark));
  }
  if (const TZil_Store_Form* w = Zil_Store_Form) {
    Check(w->BagOffset >= 0 && w->BagOffset <= std::max(0, w->BagRows - w->VisibleRows));
    Check(w->GoodsOffset >= 0 && w->GoodsOffset <= std::max(0, w->GoodsRows - w->VisibleRows));
  }
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  NewStock();
  while (in.More()) {
    switch (in.U8() % 10) {
      case 0: NewStock(); break;
      case 1: FillBags(in); break;
      case 2: GoodsList(in); break;
      case 3: Prices(in); break;
      case 4: Press(in, false); break;
      case 5: Press(in, true); break;
      case 6: Button(in); break;
      case 7: AnswerFuzzDialog(in); break;
      case 8: ServerAnswer(in); break;
      default: PaintFrame(in); break;
    }
    EndFuzzStep();
    CheckStock();
  }
}

}  // namespace npc_shop_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  npc_shop_fuzz::RunInput(data, size);
  return 0;
}

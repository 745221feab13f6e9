// The player trade: the trade messages 31-35 (well formed or random bytes)
// in an input-chosen order with the trade window's actions between them:
// drags from any of its cells to any point, the tabs and the scroll bar,
// the money, point and coin prompts with their answers, the confirm,
// withdraw and close buttons, the final question's answers and painted
// frames with the clock moving on.
//
// No step reads past a payload, a bag or an offer (AddressSanitizer).
// After every step:
// - the trade object and its window exist together, and a window without
//   its trade has left the window manager and the modal state;
// - neither offer holds more than 12 items and each count is its filled
//   entries;
// - no item is offered twice: for every piece (id, extra, key) the own
//   bags and the own offer together never hold more than before the step,
//   except by the steps that bring items in (the bags filled, the
//   partner's offer taken);
// - every request the window queued reads back whole as one of the trade's
//   requests; a place request names a piece the bags showed before the
//   step and is never sent while the own offer holds 12 items.
// A broken rule traps.
//
// Input, from the front (fields read 0 past the end), steps until the end,
// each a step byte (taken modulo 10) and its fields:
//   0 the trade-start message 31: a byte (bit 0: the own id asks, else the
//     partner) and the safe-trade switch (bit 1 off);
//   1 pieces into the bags: a count byte (modulo 8), that many pieces;
//   2 an item-moved message 32: a byte (bit 0 own id, bits 1-2 the action,
//     bit 3 random bytes instead), a piece (bit 4: a piece of the own offer
//     or the bags when there is one);
//   3 a money message 33: a byte (bit 0 own id), the amount (32-bit);
//   4 the trade-done message 34;
//   5 a confirmation message 35: the sub-code (a byte modulo 7), bit 3 of
//     it the own id;
//   6 a drag: a cell byte (modulo 44: 20 bag, 12 own, 12 partner cells),
//     then x and y of the release, bytes times 3 from the window's corner;
//   7 a button: a byte choosing confirm, withdraw, close, money, points,
//     coins, a tab (1..4) or a scroll position (the next byte);
//   8 an answer: a byte (bit 0 the prompt, else the question; bit 1 OK or
//     yes) and, for the prompt, a 32-bit number (negative: a text that is
//     no number);
//   9 a painted frame: a byte of 10 ms steps the clock moves on first.
// A piece is three bytes: the item (modulo the pool), the extra and the key
// (each from a small table).
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzItemPool.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "media/Tqo_PlainPic.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "session/Tqo_GameSet.h"
#include "testkit/RequestDecoder.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Image.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/trade/LBW_PlayerTradeHandle.h"
#include "windows/trade/LBW_PlayerTradeItemForm.h"
#include "windows/trade/LBW_PlayerTradeItemImage.h"
#include "windows/trade/LBW_TradeMoneyButton.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace player_trade_fuzz {

using W = LBW_PlayerTradeItemForm;
using TPiece = std::tuple<uint16_t, uint16_t, uint8_t>;  // id, extra, key

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000, kPartnerId = 6000;
constexpr int kSafeTradeSwitch = 8;

using TPoolItem = TFuzzPoolItem;
// Items of the four bags, of the refused classes, of the exempt lists and
// the activatable ones.
constexpr std::array<TPoolItem, 14> kPool = {{{12020, 5, 0},
                                              {12021, 5, 4},
                                              {18120, 5, 4},
                                              {15901, 5, 9},
                                              {18000, 12, 0},
                                              {18001, 12, 10},
                                              {58137, 20, 0},
                                              {58138, 20, 12},
                                              {37148, 20, 4},
                                              {40943, 20, 0},
                                              {58276, 20, 5},
                                              {26098, 20, 0},
                                              {58264, 34, 0},
                                              {58265, 34, 8}}};
constexpr std::array<uint16_t, 4> kExtras = {0, 1, 999, 1000};
constexpr std::array<uint8_t, 3> kKeys = {0, 100, 232};

constexpr const char* kShapes =
    "[1C 01 02] + uint8; [1C 01 03 01 04 00] + uint16 + uint16 + uint8 + [01];"
    "[1C 01 03 02 04 00] + uint16 + uint16 + uint8 + [01]; [1C 01 04] + uint32; [1C 01 05] + uint32;"
    "[1C 01 06] + uint32; [97 29]";
enum { kCommandShape, kPlaceShape, kTakeBackShape };

void MakeWorld() {
  MakeFuzzWorld("player_trade");
  platform::SetClock(&FuzzClock());
  LoadFuzzItemPool(kPool);
  MakeFuzzDialogWorld(kOwnId);
  StageMark() = StageLifetime().Mark();
}

// The world is made by the first input and kept; each input starts it
// without a trade, with fresh bags and amounts.
void ResetWorld() {
  static bool made = (MakeWorld(), true);
  (void)made;
  DropStandardDialogQuestions();
  if (PlayerTradeHandle) CloseTrade();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  Role->ClearBags();
  Role->Money = 10000;
  Role->LearningPoints = 50;
  Role->EntertainmentCoins = 70;
  Role->StorageBagFlag = 0;
  GameSet->OptionSwitches[kSafeTradeSwitch - 1] = 1;
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

std::string Le32(uint32_t v) {
  std::string s;
  for (int shift = 0; shift < 32; shift += 8) s.push_back(static_cast<char>(v >> shift));
  return s;
}

TPiece ReadPiece(TFuzzInput& in) {
  const TPoolItem& item = kPool[in.U8() % kPool.size()];
  return {item.Id, kExtras[in.U8() % kExtras.size()], kKeys[in.U8() % kKeys.size()]};
}

std::map<TPiece, int32_t> Holdings(bool withOffer) {
  std::map<TPiece, int32_t> pieces;
  for (int32_t bag = 1; bag <= 4; ++bag)
    for (const TBagSlot& s : Role->Bags[static_cast<size_t>(bag)].Slots)
      if (s.ItemId != 0) ++pieces[{s.ItemId, static_cast<uint16_t>(s.Extra), s.Key}];
  if (withOffer && PlayerTradeHandle)
    for (const TTradeSlot& s : PlayerTradeHandle->OwnSlots)
      if (s.ItemId != 0) ++pieces[{s.ItemId, static_cast<uint16_t>(s.Extra), s.Key}];
  return pieces;
}

void Receive(void (*handler)(const std::string&), const std::string& payload) {
  try {
    handler(payload);
  } catch (const TProtocolError&) {
  }
}

void Start(TFuzzInput& in) {
  const uint8_t how = in.U8();
  GameSet->OptionSwitches[kSafeTradeSwitch - 1] = (how & 2) ? 0 : 1;
  const bool ownAsks = how & 1;
  Receive(OnTradeRequest, Le32(ownAsks ? kOwnId : kPartnerId) + Le32(ownAsks ? kPartnerId : kOwnId));
}

void FillBags(TFuzzInput& in) {
  const int32_t count = in.U8() % 8;
  for (int32_t n = 0; n < count; ++n) {
    const auto [id, extra, key] = ReadPiece(in);
    Role->AddItem(id, static_cast<int16_t>(extra), 0, key);
  }
}

void ItemMessage(TFuzzInput& in) {
  const uint8_t how = in.U8();
  if (how & 8) return Receive(OnTradeItem, FuzzBytes(in, in.U8() % 24));
  TPiece piece = ReadPiece(in);
  if (how & 16) {
    const auto held = Holdings(true);
    if (!held.empty()) {
      auto it = held.begin();
      std::advance(it, in.U8() % held.size());
      piece = it->first;
    }
  }
  const auto [id, extra, key] = piece;
  const int32_t who = (how & 1) ? kOwnId : kPartnerId;
  std::string body = "\x01\x01" + Le32(static_cast<uint32_t>(who));
  body.push_back(static_cast<char>((how >> 1) & 3));
  body += std::string("\x04\x00", 2);
  body.push_back(static_cast<char>(id & 0xFF));
  body.push_back(static_cast<char>(id >> 8));
  body.push_back(static_cast<char>(extra & 0xFF));
  body.push_back(static_cast<char>(extra >> 8));
  body.push_back(static_cast<char>(key));
  body.push_back('\0');
  Receive(OnTradeItem, body);
}

void Drag(TFuzzInput& in) {
  W* w = PlayerTradeItemForm;
  const uint8_t which = in.U8() % 44;
  const int32_t x = in.U8() * 3, y = in.U8() * 3;
  if (!w || !w->Visible) return;
  Tqo_GrBasic* cell = which < 20   ? w->Bag.Cells[which]
                      : which < 32 ? static_cast<Tqo_GrBasic*>(w->OwnCells[which - 20u])
                                   : w->PartnerCells[which - 32u];
  if (!cell) return;
  static Tqo_PlainPic frame(800, 600);
  const TPoint at = cell->ScreenPos();
  MenuHandler->MouseMove(0, at.X + 5, at.Y + 5);
  MenuHandler->BeginHoverPass();
  MenuHandler->PaintWindowsOn(frame.View());
  MenuHandler->HoverObject = cell;
  MenuHandler->MouseDown(platform::mbLeft, 0, at.X + 5, at.Y + 5);
  MenuHandler->MouseMove(0, w->Left + x, w->Top + y);
  MenuHandler->BeginHoverPass();
  MenuHandler->PaintWindowsOn(frame.View());
  MenuHandler->MouseUp(platform::mbLeft, 0, w->Left + x, w->Top + y);
  MenuHandler->HoverObject = nullptr;
}

void Button(TFuzzInput& in) {
  W* w = PlayerTradeItemForm;
  const uint8_t which = in.U8() % 11;
  const uint8_t value = in.U8();
  if (!w) return;
  switch (which) {
    case 0: return PressFuzzButton(w->ConfirmButton);
    case 1: return PressFuzzButton(w->WithdrawButton);
    case 2: return PressFuzzButton(w->CloseBox);
    case 3: return PressFuzzButton(w->MoneyButton);
    case 4: return PressFuzzButton(w->PointsButton);
    case 5: return PressFuzzButton(w->CoinsButton);
    case 10:
      if (w->Bag.Bar) w->Bag.Bar->SetPosition(value % 120);
      return;
    default:
      w->Tag = which - 5;
      return w->TabClick();
  }
}

void Answer(TFuzzInput& in) {
  const uint8_t how = in.U8();
  const bool yes = how & 2;
  if (how & 1) {
    const int32_t n = in.I32();
    FuzzAnswerTextInput(TextInputForm, yes, n >= 0 ? std::to_string(n) : "x");
    return;
  }
  if (!OKCancelForm || !OKCancelForm->Visible) return;
  if (yes) OKCancelForm->Confirm();
  else OKCancelForm->Cancel();
}

void CheckRequests(const std::map<TPiece, int32_t>& shownBefore, int32_t ownCountBefore) {
  for (auto* queue : {&Commute->PriorityQueue, &Commute->NormalQueue}) {
    for (const std::string& request : *queue) {
      testkit::DecodedRequest d;
      Check(testkit::DecodeRequest(kShapes, request, SessionCheckByte, &d));
      if (d.shape != kPlaceShape) continue;
      Check(ownCountBefore < W::kMaxOwnItems);
      const TPiece piece{static_cast<uint16_t>(d.numbers[0]), static_cast<uint16_t>(d.numbers[1]),
                         static_cast<uint8_t>(d.numbers[2])};
      Check(shownBefore.count(piece) == 1);
    }
  }
}

void CheckTrade(const std::map<TPiece, int32_t>& before, bool mayGrow) {
  Check((PlayerTradeHandle == nullptr) == (PlayerTradeItemForm == nullptr));
  for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) {
    const W* form = dynamic_cast<W*>(window);
    Check(form == nullptr || form == PlayerTradeItemForm);
  }
  if (!PlayerTradeItemForm) Check(dynamic_cast<W*>(MenuHandler->ModalWindow) == nullptr);
  if (const LBW_PlayerTradeHandle* trade = PlayerTradeHandle) {
    int32_t own = 0, partner = 0;
    for (const TTradeSlot& s : trade->OwnSlots) own += s.ItemId != 0;
    for (const TTradeSlot& s : trade->PartnerSlots) partner += s.ItemId != 0;
    Check(own == trade->OwnCount && own <= W::kMaxOwnItems);
    Check(partner == trade->PartnerCount && partner <= LBW_PlayerTradeHandle::kSlots);
  }
  if (mayGrow) return;
  for (const auto& [piece, count] : Holdings(true)) {
    const auto it = before.find(piece);
    Check(it != before.end() && count <= it->second);
  }
}

void RunInput(const uint8_t* data, size_t size) {
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    const auto before = Holdings(true);
    const auto shown = Holdings(false);
    const int32_t ownCount = PlayerTradeHandle ? PlayerTradeHandle->OwnCount : 0;
    const uint8_t step = in.U8() % 10;
    switch (step) {
      case 0: Start(in); break;
      case 1: FillBags(in); break;
      case 2: ItemMessage(in); break;
      case 3: {
        const bool own = in.U8() & 1;
        Receive(OnTradeMoney, Le32(own ? kOwnId : kPartnerId) + Le32(static_cast<uint32_t>(in.I32())));
        break;
      }
      case 4: Receive(OnTradeDone, std::string()); break;
      case 5: {
        const uint8_t sub = in.U8();
        Receive(OnTradeConfirm, std::string(1, static_cast<char>(sub % 7)) + Le32((sub & 8) ? kOwnId : kPartnerId));
        break;
      }
      case 6: Drag(in); break;
      case 7: Button(in); break;
      case 8: Answer(in); break;
      default:
        FuzzClock().Advance(in.U8() * 10);
        {
          PaintFuzzFrame();
        }
        break;
    }
    CheckRequests(shown, ownCount);
    EndFuzzStep();
    CheckTrade(before, step == 1 || step == 4);
  }
}

}  // namespace player_trade_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  player_trade_fuzz::RunInput(data, size);
  return 0;
}

#include "windows/rewards/TDru_Laba.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/FileLog.h"
#include "core/ProgramRandom.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_DXSurItemDB.h"
#include "media/Tqo_PlainPic.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

TDru_Laba* Dru_Laba = nullptr;

namespace slot_machine {

using W = TDru_Laba;

constexpr int32_t kLeft = 75, kTop = 50;
constexpr int32_t kStepPixels = 120;
constexpr uint8_t kTargetLead = 45;
constexpr uint32_t kLeverFrameMs = 150;
constexpr int32_t kLeverFrameWidth = 49, kLeverHeight = 257, kLeverTop = 30;
constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF, kStartColour = 2113;
constexpr size_t kKeyByte = 173;
constexpr size_t kTicketSymbols = 472, kTicketConsolation = 490;
const char* const kSpinningText = "开奖中...";

struct TMachine {
  uint16_t Ticket;
  const char* Title;
  uint16_t Symbols[W::kSymbols];
  uint16_t Consolations[W::kConsolations];
};

const TMachine kMachines[9] = {
    {58216, "欢喜拉霸", {48015, 28172, 48016, 58117, 58118, 28055, 28056, 40270, 48008}, {40332, 40759}},
    {58240, "欢乐拉霸送", {48022, 28166, 28055, 28056, 40270, 48008, 28172, 48016, 28165}, {58117, 58118}},
    {63055, "欢喜中秋大连线", {48022, 31081, 28170, 40270, 28172, 48015, 58264, 28199, 44025}, {48014}},
    {0, "欢乐拉霸送", {28283, 28284, 31081, 63537, 28055, 28056, 63523, 58181, 28273},
     {37294, 63018, 63019, 63020, 63021, 63022}},
    {37279, "鼠来宝拉霸送", {37269, 37270, 37271, 37272, 37273, 37274, 37275, 37276, 37277}, {37268}},
    {37287, "金采拉霸送", {40270, 37150, 28304, 28256, 63064, 28205, 58535, 58419, 28287}, {37199}},
    {37293, "天神拉霸送", {63035, 58264, 37149, 58595, 63064, 37294, 28313, 63523, 58181}, {28291, 28295, 28302}},
    {58988, "怀旧拉霸送", {28199, 28285, 28291, 58181, 28170, 48018, 40759, 58265, 31087}, {40332}},
    {0, "一路发拉霸", {28295, 28302, 28291, 31122, 58265, 28281, 63524, 28314, 58182}, {28280}},
};

// The prize each machine-5 symbol stands for.
constexpr uint16_t kMachine5Prizes[W::kSymbols] = {58643, 37125, 37125, 37130, 37130, 37267, 63010, 63010, 40774};

constexpr uint16_t kBonusSymbols[W::kSymbols] = {28312, 28313, 37285, 37286, 58535, 48040, 37175, 37174, 28311};
const char* const kBonusTitle = "拉霸加码送";

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {592, 13, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
};

const TMachine* Fixed(uint8_t machine) { return machine >= 1 && machine <= 9 ? &kMachines[machine - 1] : nullptr; }

// The key byte and the name of an item; 0 and empty for an id the table
// does not hold.
uint8_t KeyOf(uint16_t item) {
  const TItemRecord* r = FindItemRecord(item);
  return r ? r->Bytes[kKeyByte] : 0;
}
std::string NameOf(uint16_t item) {
  const TItemRecord* r = FindItemRecord(item);
  return r ? r->Name() : std::string();
}
uint16_t RecordWord(const TItemRecord& r, size_t at) {
  return static_cast<uint16_t>(r.Bytes[at] | (r.Bytes[at + 1] << 8));
}

void Text(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour,
          uint16_t second = 0) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, 30, 192, second, colour, 0);
}

int32_t Bytes(const std::string& s) { return static_cast<int32_t>(s.size()); }

}  // namespace slot_machine

TDru_Laba::TDru_Laba() {
  SetBounds(slot_machine::kLeft, slot_machine::kTop, kWidth, kHeight);
  SetPictures("Laba01", "Laba02");
  for (auto& p : Pictures) p = std::make_unique<Tqo_PlainPic>(kPicture, kPicture);
  BuildChildren(this, slot_machine::kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
}

TDru_Laba::~TDru_Laba() = default;

void TDru_Laba::SetPictures(const char* background, const char* lever) {
  Background = UiPicture(background);
  Lever = UiPicture(lever);
}

void TDru_Laba::Open(int32_t machineOrItem) {
  if (machineOrItem >= 1 && machineOrItem <= 9) {
    Machine = static_cast<uint8_t>(machineOrItem);
    SelectMachine(slot_machine::Fixed(Machine)->Ticket);
  } else {
    Machine = kTicketMachine;
    SelectMachine(static_cast<uint16_t>(machineOrItem));
  }
  ShowModalWindow(this);
}

void TDru_Laba::SelectMachine(uint16_t ticket) {
  Ticket = ticket;
  const slot_machine::TMachine* m = slot_machine::Fixed(Machine);
  Title = m ? m->Title : slot_machine::NameOf(ticket);
  LoadSymbols();
  ResetReels();
}

std::array<uint16_t, TDru_Laba::kSymbols> TDru_Laba::MachineSymbolIds() {
  std::array<uint16_t, kSymbols> ids{};
  if (Bonus) {
    std::copy(std::begin(slot_machine::kBonusSymbols), std::end(slot_machine::kBonusSymbols), ids.begin());
  } else if (const slot_machine::TMachine* m = slot_machine::Fixed(Machine)) {
    std::copy(std::begin(m->Symbols), std::end(m->Symbols), ids.begin());
  } else if (const TItemRecord* r = FindItemRecord(Ticket)) {
    for (int32_t i = 0; i < kSymbols; ++i)
      ids[static_cast<size_t>(i)] = slot_machine::RecordWord(*r, slot_machine::kTicketSymbols + 2 * static_cast<size_t>(i));
    TicketConsolation = slot_machine::RecordWord(*r, slot_machine::kTicketConsolation);
  } else {
    TicketConsolation = 0;
  }
  return ids;
}

void TDru_Laba::LoadSymbols() {
  const std::array<uint16_t, kSymbols> ids = MachineSymbolIds();
  for (int32_t i = 0; i < kSymbols; ++i) {
    TSymbol& s = Symbols[static_cast<size_t>(i)];
    s.Item = ids[static_cast<size_t>(i)];
    s.Second = 0;
    s.Key = slot_machine::KeyOf(s.Item);
    s.Name = slot_machine::NameOf(s.Item);
  }
}

void TDru_Laba::ResetReels() {
  for (TReel& reel : Reels) {
    // Random(9) until nine distinct values; a source that keeps repeating
    // itself (a test's) cannot hold the window: the rest follow in order.
    std::array<bool, kSymbols> used{};
    int32_t filled = 0;
    for (int32_t draws = 0; filled < kSymbols && draws < 4096; ++draws) {
      const int32_t v = ProgramRandom(kSymbols);
      if (v < 0 || v >= kSymbols || used[static_cast<size_t>(v)]) continue;
      used[static_cast<size_t>(v)] = true;
      reel.Order[static_cast<size_t>(filled++)] = static_cast<uint8_t>(v);
    }
    for (int32_t v = 0; filled < kSymbols; ++v)
      if (!used[static_cast<size_t>(v)]) reel.Order[static_cast<size_t>(filled++)] = static_cast<uint8_t>(v);
  }
  for (int32_t i = 0; i < kSymbols; ++i) {
    Tqo_PlainPic& pic = *Pictures[static_cast<size_t>(i)];
    // A symbol without a large picture shows an empty one.
    const bool loaded = ItemPictureDB && ItemPictureDB->LoadItemPicture(Symbols[static_cast<size_t>(i)].Item, pic);
    if (!loaded) {
      pic.SetSize(kPicture, kPicture);
      pic.Fill(0);
    }
    PictureLoaded[static_cast<size_t>(i)] = loaded;
  }
  for (TReel& reel : Reels) {
    reel.Offset = 5;
    reel.Steps = 1;
    reel.Interval = 40;
    reel.Position = 0;
    reel.Speed = 5;
    SourceRects(reel);
  }
}

void TDru_Laba::RewindReels() {
  for (TReel& reel : Reels) {
    if (reel.Steps == 1 && reel.Position == 0) continue;
    reel.Offset = 5;
    reel.Steps = 1;
    reel.Position = 0;
    reel.Speed = 5;
    SourceRects(reel);
  }
}

bool TDru_Laba::IsMissPrize(uint16_t id) const {
  if (Machine == kTicketMachine) return id == TicketConsolation;
  const slot_machine::TMachine* m = slot_machine::Fixed(Machine);
  if (!m || id == 0) return false;
  return std::find(std::begin(m->Consolations), std::end(m->Consolations), id) != std::end(m->Consolations);
}

uint8_t TDru_Laba::StopPosition(int32_t reel, uint16_t id) {
  if (reel < 1 || reel > kReels) return 255;
  if (Machine == 5 && !Bonus) {
    if (reel == 1) {
      Machine5Symbol = 0;
      int32_t equal = 0;
      for (int32_t i = 0; i < kSymbols; ++i) {
        if (slot_machine::kMachine5Prizes[i] != id) continue;
        // The m-th further equal entry replaces the choice with the chance
        // Random(100 div m) > 50 div m.
        if (equal == 0 || ProgramRandom(100 / equal) > 50 / equal) Machine5Symbol = Symbols[static_cast<size_t>(i)].Item;
        ++equal;
      }
    }
    if (Machine5Symbol != 0) id = Machine5Symbol;
  }
  const TReel& r = Reels[static_cast<size_t>(reel - 1)];
  for (int32_t at = 0; at < kSymbols; ++at)
    if (Symbols[r.Order[static_cast<size_t>(at)]].Item == id) return static_cast<uint8_t>(at + 1);
  return 255;
}

void TDru_Laba::SetPrizeItem(uint16_t prize) {
  Prize = prize;
  PrizeName = slot_machine::NameOf(prize);
  if (Machine != kTicketMachine && Role) Role->AddItem(prize, 0, 0, slot_machine::KeyOf(prize));
  RewindReels();
  if (IsMissPrize(prize)) {
    // Three different symbols.
    std::array<int32_t, kReels> picks{-1, -1, -1};
    int32_t filled = 0;
    for (int32_t draws = 0; filled < kReels && draws < 4096; ++draws) {
      const int32_t v = ProgramRandom(kSymbols);
      if (v < 0 || v >= kSymbols || std::find(picks.begin(), picks.end(), v) != picks.end()) continue;
      picks[static_cast<size_t>(filled++)] = v;
    }
    for (int32_t v = 0; filled < kReels; ++v)
      if (std::find(picks.begin(), picks.end(), v) == picks.end()) picks[static_cast<size_t>(filled++)] = v;
    for (int32_t r = 0; r < kReels; ++r)
      Reels[static_cast<size_t>(r)].Target = static_cast<uint8_t>(
          StopPosition(r + 1, Symbols[static_cast<size_t>(picks[static_cast<size_t>(r)])].Item) + slot_machine::kTargetLead);
  } else {
    for (int32_t r = 0; r < kReels; ++r)
      Reels[static_cast<size_t>(r)].Target = static_cast<uint8_t>(StopPosition(r + 1, prize) + slot_machine::kTargetLead);
  }
  Spinning = true;
  LeverReady = false;
  if (Machine == kTicketMachine) PendingTicketPrize = prize;
  else if (CloseBox) CloseBox->SetVisible(false);
  const uint32_t now = GameClockMs();
  for (TReel& reel : Reels) reel.LastStep = now;
  LeverTime = now;
}

int32_t TDru_Laba::ReelSpeed(uint16_t steps) {
  if ((steps >= 1 && steps <= 3) || (steps >= 51 && steps <= 54)) return 10;
  if ((steps >= 4 && steps <= 6) || (steps >= 48 && steps <= 50)) return 20;
  if ((steps >= 7 && steps <= 9) || (steps >= 45 && steps <= 47)) return 30;
  if ((steps >= 10 && steps <= 12) || (steps >= 42 && steps <= 44)) return 40;
  return 50;
}

void TDru_Laba::SourceRects(TReel& reel) {
  const int32_t shown = kPicture - reel.Offset;
  reel.Current = TRect{0, 0, kPicture, shown};
  reel.Next = TRect{0, shown, kPicture, kPicture};
}

void TDru_Laba::AdvanceReels(uint32_t now) {
  for (TReel& reel : Reels) {
    if (reel.Stopped || now - reel.LastStep <= reel.Interval) continue;
    reel.Offset += reel.Speed;
    if (reel.Offset > slot_machine::kStepPixels) {
      reel.Offset = 0;
      ++reel.Steps;
      reel.Position = (reel.Position + 1) % kSymbols;
      if (reel.Steps >= reel.Target) reel.Stopped = true;
    }
    SourceRects(reel);
    reel.Speed = ReelSpeed(reel.Steps);
    reel.LastStep = now;
  }
  const bool allStopped = std::all_of(Reels.begin(), Reels.end(), [](const TReel& r) { return r.Stopped; });
  if (!allStopped || ResultShown) return;
  Notice("获得" + PrizeName);
  Status = "获得" + PrizeName;
  ResultShown = true;
  if (CloseBox) CloseBox->SetVisible(true);
  if (PendingBonus != 0 || PendingTicketPrize != 0) AfterResult();
}

void TDru_Laba::AfterResult() {
  if (Machine == 4) {
    Bonus = true;
    SetPictures("Laba01n", "Laba02n");
    LoadSymbols();
    Title = slot_machine::kBonusTitle;
    ResetReels();
  } else if (Machine == kTicketMachine) {
    LoadSymbols();
  }
  if (Machine != kTicketMachine) {
    for (TReel& reel : Reels) reel.Stopped = false;
    ResultShown = LeverDone = Spinning = false;
    Status = slot_machine::kSpinningText;
  }
  LeverReady = true;
  LeverFrame = 0;
  LeverCountdown = 4;
}

bool TDru_Laba::InLeverZone(int32_t x, int32_t y) const {
  const int32_t wx = x - Left, wy = y - Top;
  return wx >= kWidth + 4 && wx <= kWidth + 48 && wy >= 30 && wy <= 70;
}

void TDru_Laba::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (Dru_Laba != this || !Visible) return;
  if (Spinning && !LeverReady) return;
  const bool lever = InLeverZone(x, y);
  if (lever && PendingBonus != 0) {
    const uint16_t prize = PendingBonus;
    PendingBonus = 0;
    return SetPrizeItem(prize);
  }
  if (PendingTicketPrize != 0) {
    ResetReels();
    for (TReel& reel : Reels) reel.Stopped = false;
    ResultShown = LeverDone = Spinning = false;
    Status = slot_machine::kSpinningText;
    PendingTicketPrize = 0;
  }
  if (!lever || !Role) return;
  switch (Machine) {
    case 4:
      if (MsgSender) MsgSender->SendSlotMachinePlay(0x88);
      return;
    case 9:
      if (MsgSender) MsgSender->SendSlotMachinePlay(0xB7);
      return;
    case kTicketMachine:
      if (!Role->CheckItemCount(Ticket, 0, 1)) return Notice("拉霸券不足!");
      if (MsgSender) MsgSender->SendSlotTicketPlay(Ticket);
      return;
    default: break;
  }
  if (Machine == 5 && Role->SlotMachineMark != 0) return Close();
  const int32_t slot = Role->FindBagItemIndex(Ticket);
  if (slot < 0) return;
  TBagSlot& entry = Role->Bags[3].Slots[static_cast<size_t>(slot)];
  if ((entry.State & 0x7F) == Tqo_Role::kOnShortcut) {
    // Off the shortcut bar first: the entry is used up.
    entry.State = static_cast<uint8_t>(entry.State - Tqo_Role::kOnShortcut);
    Role->RemoveShortcutOfItem(entry.ItemId, entry.Extra, slot, entry.Key);
  }
  if (MsgSender) MsgSender->SendUseItem(entry.ItemId, entry.Extra, entry.Key, 1, 0);
}

void TDru_Laba::Grant(uint16_t prize) {
  PrizeName = slot_machine::NameOf(prize);
  Notice("获得" + PrizeName);
  if (Machine != kTicketMachine && Role) Role->AddItem(prize, 0, 0, slot_machine::KeyOf(prize));
}

void TDru_Laba::Close() {
  uint16_t prize = PendingBonus;
  if (!ResultShown && PendingTicketPrize != 0) prize = PendingTicketPrize;
  if (prize != 0) {
    Grant(prize);
  } else if (Spinning && !ResultShown && Machine != kTicketMachine) {
    // The spin's prize is in the bags already; it is still announced.
    Notice("获得" + PrizeName);
  }
  PendingBonus = PendingTicketPrize = 0;
  if (MenuHandler && MenuHandler->Popup == ItemInfoForm && ItemInfoForm) MenuHandler->SetPopup(nullptr);
  WithdrawWindow(this);
  if (Dru_Laba == this) FreeGlobalLater(Dru_Laba);
}

int32_t TDru_Laba::CellAt(int32_t x, int32_t y) const {
  const int32_t wx = x - Left, wy = y - Top;
  for (int32_t s = 0; s < kSymbols; ++s) {
    const int32_t cx = 25 + 200 * (s / 3), cy = 280 + 56 * (s % 3);
    if (wx >= cx && wx < cx + 40 && wy >= cy && wy < cy + 40) return s;
  }
  return -1;
}

void TDru_Laba::ShowCellInfo(int32_t cell) {
  if (cell < 0 || cell >= kSymbols || !ItemInfoForm) return;
  const TSymbol& s = Symbols[static_cast<size_t>(cell)];
  if (s.Item == 0) return;
  ItemInfoForm->ShowItemInfo(s.Item, 0, -1, Top + 270 + 56 * (cell % 3) - 50, Left + 15 + 200 * (cell / 3) - 50, s.Key);
}

void TDru_Laba::DrawReels(const TPaintContext&) {
  if (!ItemPictureDB) return;
  for (int32_t r = 0; r < kReels; ++r) {
    const TReel& reel = Reels[static_cast<size_t>(r)];
    const int32_t x = Left + 40 + 210 * r, y = Top + 80;
    const uint8_t current = reel.Order[static_cast<size_t>(reel.Position)];
    const uint8_t next = reel.Order[static_cast<size_t>((reel.Position + 1) % kSymbols)];
    if (reel.Current.Height() > 0) ItemPictureDB->DrawPicturePart(x, y + reel.Offset, reel.Current, *Pictures[current]);
    if (reel.Next.Height() > 0) ItemPictureDB->DrawPicturePart(x, y, reel.Next, *Pictures[next]);
  }
}

void TDru_Laba::DrawLeverIdle(const TPaintContext& ctx, uint32_t now) {
  if (now - LeverTime >= slot_machine::kLeverFrameMs) {
    LeverFrame = LeverFrame == 0 ? 1 : 0;
    LeverTime = now;
  }
  const int32_t frame = LeverFrame == 0 ? 0 : 4;
  if (CachePicDB)
    CachePicDB->DrawPictureRect(Lever, ctx.Target, Left + kWidth, Top + slot_machine::kLeverTop,
                                TRect{frame * slot_machine::kLeverFrameWidth, 0,
                                      (frame + 1) * slot_machine::kLeverFrameWidth, slot_machine::kLeverHeight},
                                1);
}

void TDru_Laba::DrawLeverPull(const TPaintContext& ctx, uint32_t now) {
  if (!LeverDone && now - LeverTime >= slot_machine::kLeverFrameMs) {
    if (LeverFrame < 4) ++LeverFrame;
    if (LeverFrame > 3 && LeverCountdown > 0) --LeverCountdown;
    if (LeverFrame > 3 && LeverCountdown == 0) LeverDone = true;
    LeverTime = now;
  }
  const int32_t frame = LeverFrame <= 3 ? LeverFrame : LeverCountdown;
  if (CachePicDB)
    CachePicDB->DrawPictureRect(Lever, ctx.Target, Left + kWidth, Top + slot_machine::kLeverTop,
                                TRect{frame * slot_machine::kLeverFrameWidth, 0,
                                      (frame + 1) * slot_machine::kLeverFrameWidth, slot_machine::kLeverHeight},
                                1);
}

void TDru_Laba::Draw(const TPaintContext& ctx) {
  using namespace slot_machine;
  const uint32_t now = GameClockMs();
  if (CachePicDB) CachePicDB->DrawPicture(Background, ctx.Target, Left, Top, 1);
  Text(ctx, Left + 200 + (220 - 8 * Bytes(Title)) / 2, Top + 35, Title, kYellow);
  if (Spinning) {
    AdvanceReels(now);
    DrawReels(ctx);
    Text(ctx, Left + (kWidth - 8 * Bytes(Status)) / 2, Top + 236, Status, kYellow);
  }
  for (int32_t s = 0; s < kSymbols; ++s) {
    const int32_t column = s / 3, row = s % 3;
    const TSymbol& sym = Symbols[static_cast<size_t>(s)];
    if (ItemPictureDB) ItemPictureDB->DrawIcon(Left + 20 + 200 * column, Top + 275 + 56 * row, 1, 0, sym.Item);
    Text(ctx, Left + 75 + 200 * column, Top + 288 + 56 * row, sym.Name, kWhite);
  }
  if (LeverReady) DrawLeverIdle(ctx, now);
  else DrawLeverPull(ctx, now);
}

void TDru_Laba::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  const int32_t cell = CellAt(ctx.MouseX, ctx.MouseY);
  if (cell >= 0) {
    if (cell != HoveredCell) {
      ShowCellInfo(cell);
      HoveredCell = cell;
    }
  } else if (HoveredCell != -1) {
    if (MenuHandler && ItemInfoForm && MenuHandler->Popup == ItemInfoForm) MenuHandler->SetPopup(nullptr);
    HoveredCell = -1;
  }
  if (!Spinning && InLeverZone(ctx.MouseX, ctx.MouseY))
    slot_machine::Text(ctx, Left + kWidth + 6, Top + 75, "开始!", slot_machine::kStartColour, slot_machine::kYellow);
  if (ctx.MouseIn(Left, Top, kWidth + 49, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void OpenSlotMachine(int32_t machineOrItem) {
  if (Dru_Laba) return;
  if ((machineOrItem < 1 || machineOrItem > 9) && !FindItemRecord(static_cast<uint16_t>(machineOrItem))) {
    WriteErrorLog("slot machine: ticket item " + std::to_string(machineOrItem) + " has no item record; no machine opens");
    return;
  }
  CreateGlobalWindow(Dru_Laba, "Dru_Laba", false)->Open(machineOrItem);
}

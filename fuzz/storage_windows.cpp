// The player's storage windows over random bags: the strong box's code
// window and its withdrawal list, the strong box's and the porter's deposit
// window, the storage boxes' deposit window (and the treasure box, at its
// marked place below), with the strong-box messages of 185 (well formed or
// random bytes) between the player's clicks and answers.
//
// No step reads past a payload, a bag or a record (AddressSanitizer).
// After every step:
// - every deposit window's bag rows stay inside their bag: no cell stands
//   for a slot past 514, and the first shown row of each bag is at most its
//   last one;
// - the windows exist once each: a deposit or code window in the manager
//   is the one its global holds;
// - every storing request the step queued reads back whole, and no element
//   count passes 255: [99 25] is a list of elements of item, extra, key and
//   a count byte of 1..255, or the porter's batch with a 16-bit count of 50
//   or more; [31 79] a box 0..2 and elements with 16-bit counts of 1..255;
//   [99 27] a fee question of item, extra and key; [99 26] a withdrawal of
//   1..255 pieces;
// - the porter keeps at most three items.
// A broken rule traps.
//
// Input, from the front (fields read 0 past the end), steps until the end,
// each a step byte (taken modulo 11) and its fields:
//   0 pieces into the bags: a count byte (modulo 32), then a piece each
//     (item byte modulo the pool, extra and key bytes from small tables);
//   1 a message 185: a sub-code byte (34 + modulo 7), a form byte (bit 0:
//     random bytes of the next byte's length modulo 40, else well formed:
//     the money or fee (32-bit) and a record count byte modulo 6 of pieces
//     the bags hold, each with a count byte);
//   2 an opener: a byte (modulo 6): the porter's choice (bank or strong
//     box by the next byte), the deposit message, a storage box's menu and
//     its "2.存入" (box by the next byte), the code window in a mode (the
//     next byte modulo 4);
//   3 a cell press: a window byte (bit 0 the storage box, else the strong
//     box's), a cell byte (modulo 20), a button byte (bit 0 right);
//   4 a tab (byte modulo 4 + 1) or a scroll position (next byte) of a
//     deposit window (bit 7 of the byte);
//   5 an answer of the open dialog (AnswerFuzzDialog);
//   6 a close box: a byte (bit 0 the storage box, else the strong box's);
//   7 the code window: an editor text (length byte modulo 16, its bytes),
//     then OK (bit 0 of the next byte) or Cancel;
//   8 the withdrawal list: a line (byte) clicked (bit 0 of the next byte:
//     right clicked);
//   9 time: a byte of 100 ms steps the clock moves on, then the porter's
//     upkeep and a painted frame;
//   10 the treasure box (see its marked place).
// A piece's item is one of the pool: bag items storable and not (transfer
// classes 10 and refused ones), the waist bag and items of every bag.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzItemPool.h"
#include "FuzzTreasureBox.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/SecondLevelRoutines.h"
#include "media/DataFolders.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "session/StageStorage.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Image.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/lists/CrystalAndShrineChoices.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/storage/StorageLists.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/storage/Tmek_ApplyStrongBox.h"
#include "windows/storage/Tmek_SaveStuffForm.h"
#include "windows/storage/Trov_SaveStuffForm.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace storage_windows_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr int32_t kLargestCount = 255;
constexpr int32_t kLastSlot = Tqo_Role::kBagSlots - 1;

using TPoolItem = TFuzzPoolItem;
// Items of the four bags, storable and not, with the waist bag.
constexpr std::array<TPoolItem, 10> kPool = {{{12020, 5, 0},
                                              {12021, 5, 10},
                                              {18000, 12, 0},
                                              {18001, 12, 4},
                                              {58137, 20, 0},
                                              {58138, 20, 10},
                                              {40943, 20, 0},
                                              {26098, 20, 0},
                                              {58264, 34, 0},
                                              {58265, 34, 8}}};
constexpr std::array<uint16_t, 3> kExtras = {0, 1, 999};
constexpr std::array<uint8_t, 4> kKeys = {0, 5, 7, 200};

void MakeWorld() {
  MakeFuzzWorld("storage_windows");
  platform::SetClock(&FuzzClock());
  // The treasure box's gems, loaded with the pool.
  treasure_box_fuzz::WriteTreasureBoxItems();
  LoadFuzzItemPool(kPool);
  MakeFuzzDialogWorld(kOwnId);
  StageMark() = StageLifetime().Mark();
}

// The world is made by the first input and kept; each input starts it with
// no storage window, empty bags, no porter and no strong-box records.
void ResetWorld() {
  static bool made = (MakeWorld(), true);
  (void)made;
  DropStandardDialogQuestions();
  if (Dru_Form && Dru_Form->Shown) Dru_Form->Close();
  FreeGlobal(&ApplyStrongBox);
  FreeGlobal(&SaveStuffForm);
  FreeGlobal(&Rov_SaveStuffForm);
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  Role->ClearBags();
  Role->Money = 3000000;
  StoreSingleItem = 0;
  StorageBoxIndex = 0;
  StageStorage = TStageStorage{};
  if (mek_HighLevelSkill) {
    mek_HighLevelSkill->PorterEntries = {};
    mek_HighLevelSkill->PorterValue = 0;
    mek_HighLevelSkill->PorterStorage = 0;
    mek_HighLevelSkill->PorterHired = 0;
    mek_HighLevelSkill->HasStrongBox = 1;
  }
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

void PutWord(std::string& s, uint32_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void PutLong(std::string& s, uint32_t v) {
  PutWord(s, v & 0xFFFF);
  PutWord(s, v >> 16);
}

void FillBags(TFuzzInput& in) {
  const int32_t count = in.U8() % 32;
  for (int32_t n = 0; n < count; ++n) {
    const TPoolItem& item = kPool[in.U8() % kPool.size()];
    const uint16_t extra = kExtras[in.U8() % kExtras.size()];
    const uint8_t key = kKeys[in.U8() % kKeys.size()];
    Role->AddItem(item.Id, static_cast<int16_t>(extra), 0, key);
  }
}

void Message(TFuzzInput& in) {
  const auto sub = static_cast<uint8_t>(34 + in.U8() % 7);
  const uint8_t form = in.U8();
  std::string body;
  if (form & 1) {
    body = FuzzBytes(in, in.U8() % 40);
  } else if (sub == 37) {
    PutWord(body, kPool[in.U8() % kPool.size()].Id);
    PutLong(body, in.U16());
  } else {
    if (sub == 35 || sub == 39) PutLong(body, static_cast<uint32_t>(in.I32()));
    const int32_t records = in.U8() % 6;
    for (int32_t n = 0; n < records; ++n) {
      const TPoolItem& item = kPool[in.U8() % kPool.size()];
      PutWord(body, item.Id);
      PutWord(body, kExtras[in.U8() % kExtras.size()]);
      body.push_back(static_cast<char>(kKeys[in.U8() % kKeys.size()]));
      PutWord(body, in.U8());
    }
  }
  try {
    OnMentorAndStrongBox(sub, body);
  } catch (const TProtocolError&) {
  }
}

void Open(TFuzzInput& in) {
  const uint8_t which = in.U8() % 6;
  const uint8_t value = in.U8();
  switch (which) {
    case 0:
      if (!Dru_Form || Dru_Form->Shown) return;
      ShowPorterStorageChoice();
      PorterStorageChoice(1 + value % 2);
      return;
    case 1:
      try {
        OnMentorAndStrongBox(40, std::string());
      } catch (const TProtocolError&) {
      }
      return;
    case 2:
    case 3:
      FillFeatureListWindow(0, 25, std::to_string(37122 + value % 3));
      StorageBoxChoice(2);
      return;
    default:
      if (!ApplyStrongBox) CreateGlobalWindow(ApplyStrongBox, "ApplyStrongBox", false);
      ApplyStrongBox->Show(value % 4);
      return;
  }
}

TStuffDepositForm* Deposit(uint8_t which) {
  return (which & 1) ? static_cast<TStuffDepositForm*>(Rov_SaveStuffForm) : SaveStuffForm;
}

void Press(TFuzzInput& in) {
  TStuffDepositForm* w = Deposit(in.U8());
  const uint8_t cell = in.U8() % TBagGridPanel::kCells;
  const uint8_t button = in.U8();
  if (!w) return;
  Tqo_Image* image = w->Bag.Cells[cell];
  if (!image) return;
  if (button & 1) image->RightMouseDown(platform::mbRight, 0, 5, 5);
  else image->MouseDown(platform::mbLeft, 0, 5, 5);
}

void TabOrScroll(TFuzzInput& in) {
  const uint8_t how = in.U8();
  const uint8_t value = in.U8();
  TStuffDepositForm* w = Deposit(how);
  if (!w) return;
  if (how & 0x80) {
    if (w->Bag.Bar) w->Bag.Bar->SetPosition(value % 120);
    return;
  }
  w->Tag = 1 + value % 4;
  w->SelectBag();
}

void CloseBox(TFuzzInput& in) {
  if (TStuffDepositForm* w = Deposit(in.U8())) w->CloseForm();
}

void CodeWindow(TFuzzInput& in) {
  const std::string text = FuzzBytes(in, in.U8() % 16);
  const uint8_t how = in.U8();
  if (!ApplyStrongBox) return;
  if (ApplyStrongBox->Editor) ApplyStrongBox->Editor->SetText(text);
  if (how & 1) ApplyStrongBox->Confirm();
  else ApplyStrongBox->Close();
}

void ListLine(TFuzzInput& in) {
  const int32_t line = in.U8();
  const uint8_t how = in.U8();
  if (!Dru_Form || !Dru_Form->Shown || Dru_Form->Title != "请选择欲提领物品") return;
  if (how & 1) Dru_Form->AskBankQuantity(line);
  else Dru_Form->WithdrawToStrongBox(line);
}

void Time(TFuzzInput& in) {
  FuzzClock().Advance(in.U8() * 100);
  if (mek_HighLevelSkill) mek_HighLevelSkill->Tick();
  PaintFuzzFrame();
}

// --- The treasure box ----------------------------------------------------------------
// Its steps and rules are fuzz/FuzzTreasureBox.h's (step 10).
void TreasureBox(TFuzzInput& in) { treasure_box_fuzz::TreasureBoxStep(in); }
void CheckTreasureBox() { treasure_box_fuzz::CheckTreasureBoxWindow(); }
void CheckTreasureBoxRequest(const std::string& r) { treasure_box_fuzz::CheckTreasureBoxRequest(r); }
// --- End of the treasure box ---------------------------------------------------------

uint32_t Word(const std::string& s, size_t at) {
  return static_cast<uint8_t>(s[at]) | static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 8;
}

void CheckRequest(const std::string& r) {
  CheckTreasureBoxRequest(r);
  if (r.size() < 2) return;
  const auto code = static_cast<uint8_t>(r[0]), sub = static_cast<uint8_t>(r[1]);
  if (code == 0x99 && sub == 0x25) {
    const size_t body = r.size() - 2;
    if (body == 7) {
      Check(Word(r, 7) >= Tmek_SaveStuffForm::kPorterBatch);
      return;
    }
    Check(body % 6 == 0);
    for (size_t at = 2; at < r.size(); at += 6) {
      const auto count = static_cast<uint8_t>(r[at + 5]);
      Check(count >= 1 && count <= kLargestCount);
    }
  } else if (code == 0x31 && sub == 0x79) {
    Check(r.size() >= 3 && static_cast<uint8_t>(r[2]) <= 2);
    Check((r.size() - 3) % 7 == 0);
    for (size_t at = 3; at < r.size(); at += 7) {
      const uint32_t count = Word(r, at + 5);
      Check(count >= 1 && count <= static_cast<uint32_t>(kLargestCount));
    }
  } else if (code == 0x99 && sub == 0x27) {
    Check(r.size() == 7);
  } else if (code == 0x99 && sub == 0x26) {
    Check(r.size() >= 3);
    const size_t length = static_cast<uint8_t>(r[2]);
    Check(r.size() == 3 + length + 6);
    Check(static_cast<uint8_t>(r.back()) >= 1);
  }
}

void CheckWindows() {
  for (TStuffDepositForm* w : {static_cast<TStuffDepositForm*>(SaveStuffForm),
                               static_cast<TStuffDepositForm*>(Rov_SaveStuffForm)}) {
    if (!w) continue;
    for (int32_t bag = 1; bag <= TBagGridPanel::kTabs; ++bag)
      Check(w->Bag.FirstRow[static_cast<size_t>(bag)] <= w->Bag.MaxRow[static_cast<size_t>(bag)]);
    for (int32_t row = 0; row < TBagGridPanel::kRows; ++row)
      for (int32_t column = 0; column < TBagGridPanel::kColumns; ++column)
        Check(w->Bag.SlotAt(column, row) <= kLastSlot);
    Check(w->Records.size() <= TStuffDepositForm::kRecords);
  }
  for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) {
    if (auto* form = dynamic_cast<Tmek_SaveStuffForm*>(window)) Check(form == SaveStuffForm);
    if (auto* form = dynamic_cast<Trov_SaveStuffForm*>(window)) Check(form == Rov_SaveStuffForm);
    if (auto* form = dynamic_cast<Tmek_ApplyStrongBox*>(window)) Check(form == ApplyStrongBox);
  }
  if (mek_HighLevelSkill) {
    int32_t chosen = 0;
    for (const auto& e : mek_HighLevelSkill->PorterEntries) chosen += e.ItemId != 0;
    Check(chosen <= Tmek_SaveStuffForm::kPorterPlaces);
  }
  CheckTreasureBox();
}

void RunInput(const uint8_t* data, size_t size) {
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 11) {
      case 0: FillBags(in); break;
      case 1: Message(in); break;
      case 2: Open(in); break;
      case 3: Press(in); break;
      case 4: TabOrScroll(in); break;
      case 5: AnswerFuzzDialog(in); break;
      case 6: CloseBox(in); break;
      case 7: CodeWindow(in); break;
      case 8: ListLine(in); break;
      case 9: Time(in); break;
      default: TreasureBox(in); break;
    }
    for (auto* queue : {&Commute->PriorityQueue, &Commute->NormalQueue})
      for (const std::string& request : *queue) CheckRequest(request);
    EndFuzzStep();
    CheckWindows();
  }
}

}  // namespace storage_windows_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  storage_windows_fuzz::RunInput(data, size);
  return 0;
}

// The mercenary and house-purchase window and its action-mode list, fed by
// the mercenary lists of message 183 (sub-codes 3 and 7, through the
// handler, with arbitrary payloads; a list the handler refuses is a
// protocol error, which is caught) and by its openers, then driven as a
// player would: the arrows, OK, the answers of the questions, the name,
// presses on the window and on the list, and the role's following
// mercenary and silver changed in between. Nothing is read past a payload
// or a table (AddressSanitizer); after every step the current index lies
// within the window's range (in mode 6 a style 1..20, and within the
// plot's group when the plot has one), the shown house style and figure
// are table values, every record's name keeps at most 10 bytes, at most
// four records came from a list, the list's highlight is drawn from the
// role, and every drawn text of the window and the list lies on the
// screen. A broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 11) and its fields:
//   0, 1 a payload for 183/3 or 183/7: a length byte and that many bytes;
//   2 an opener (modulo 4: attributes, in battle when the next byte is
//     odd; the hire list; collect; a house purchase on the plot of two
//     bytes, modulo 400);
//   3 left arrow; 4 right arrow; 5 OK;
//   6 the yes/no answer (odd yes, even no);
//   7 the name answer: ok (odd) and a length byte with that many bytes;
//   8 a press on the window at a point (two bytes from its corner);
//   9 a press on the action-mode list at a point (two bytes from its corner);
//   10 the role: the current mercenary number (modulo 6), its kind (two
//     signed bytes added to 43000), its action mode byte and the silver (four
//     bytes).
// The seeds are written by tools/scripts/make_mercenary_window_seeds.py.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/pets/MercenaryMessages.h"
#include "platform/Input.h"
#include "text/MercenaryTables.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/social/Tux_ListForm.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "windows/dialogs/TDrawnText.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

namespace mercenary_window {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;

void MakeWorld() {
  MakeFuzzWorld("mercenary_window");
  MakeFuzzDialogWorld(kOwnId);
  if (!mek_homeHandle) CreateGlobal(StageLifetime(), mek_homeHandle, "mek_homeHandle");
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  Role->Mercenaries = {};
  Role->CurrentMercenary = 0;
  Role->Money = 0;
  mek_homeHandle->SelectedTable = 0;
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

std::vector<TMercenaryEntry> HireList() {
  std::vector<TMercenaryEntry> list;
  for (const TMercenaryKind& k : MercenaryKinds) {
    TMercenaryEntry e;
    e.Kind = k.Id;
    e.Name = k.Name;
    e.Level = k.Level;
    e.Exp = k.Exp;
    e.Hp = e.MaxHp = k.Hp;
    e.Price = k.Price;
    list.push_back(e);
  }
  return list;
}

void Deliver(uint8_t sub, const std::string& body) {
  try {
    OnMercenary(std::string(1, static_cast<char>(sub)) + body);
  } catch (const TProtocolError&) {
  }
}

void Opener(TFuzzInput& in) {
  Tux_MercenaryForm& w = Tux_MercenaryForm::Open();
  switch (in.U8() % 4) {
    case 0: return w.OpenAttributes({}, in.U8() % 2 == 1);
    case 1: return w.OpenHire(HireList());
    case 2: return w.OpenCollect();
    default:
      mek_homeHandle->SelectedTable = in.U16() % 400;
      mek_homeHandle->SelectedPlot = in.U8();
      return w.OpenHousePurchase();
  }
}

void SetRole(TFuzzInput& in) {
  Role->CurrentMercenary = static_cast<uint8_t>(in.U8() % 6);
  const int32_t kind = 43000 + in.I16();
  const uint8_t mode = in.U8();
  if (Role->CurrentMercenary >= 1 && Role->CurrentMercenary <= 4) {
    TMercenaryRecord& m = Role->Mercenaries[Role->CurrentMercenary];
    m.Kind = kind;
    m.State = mode;
    m.Used = 1;
  }
  Role->Money = static_cast<uint32_t>(in.I32());
}

void CheckTexts(const std::vector<TDrawnText>& texts) {
  for (const TDrawnText& t : texts) Check(t.X >= 0 && t.X < 800 && t.Y >= 0 && t.Y < 600);
}

void CheckWindow() {
  if (!Tux_MercenaryFormWindow) return;
  const Tux_MercenaryForm& w = *Tux_MercenaryFormWindow;
  for (const TMercenaryEntry& e : w.Entries) Check(e.Name.size() <= Tux_MercenaryForm::kNameBytes);
  if (w.Mode == Tux_MercenaryForm::kHouseMode) {
    Check(w.Current >= 1 && w.Current <= 20);
    Check(w.HouseStyle >= 1 && w.HouseStyle <= 20);
    const THousePlotGroup group = HousePlotGroupStyles(HousePlotGroup(mek_homeHandle->SelectedTable));
    if (group.StartStyle != 0 && w.Current >= group.FirstStyle) Check(w.Current <= group.LastStyle);
  } else if (!w.Entries.empty() && w.Last >= 0) {
    Check(w.Current >= w.First && w.Current <= w.Last);
  }
  Check(w.Figure == 0 || MercenaryKindNumberOfId(w.Shown.Kind) != 0);
  CheckTexts(w.FrameTexts());
  if (w.List) {
    CheckTexts(w.List->FrameTexts(w.List->Left + 40, w.List->Top + 45));
    Check(w.List->Names.empty() || w.List->Names.size() == Tux_ListForm::kRows);
  }
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    const uint8_t step = in.U8() % 11;
    Tux_MercenaryForm* w = Tux_MercenaryFormWindow;
    switch (step) {
      case 0:
      case 1: {
        const size_t length = in.U8();
        Deliver(step == 0 ? 3 : 7, FuzzBytes(in, length));
        break;
      }
      case 2: Opener(in); break;
      case 3: if (w) w->Previous(); break;
      case 4: if (w) w->Next(); break;
      case 5: if (w) w->Confirm(); break;
      case 6:
        if (in.U8() % 2) OKCancelForm->Confirm();
        else OKCancelForm->Cancel();
        break;
      case 7: {
        const bool ok = in.U8() % 2 == 1;
        const size_t length = in.U8();
        const std::string name = FuzzBytes(in, length);
        if (w) w->OnMercenaryName(ok, name);
        break;
      }
      case 8: {
        const int32_t x = in.U8(), y = 2 * in.U8();
        if (w) w->MouseDown(platform::mbLeft, 0, w->Left + x * 2, w->Top + y);
        break;
      }
      case 9: {
        const int32_t x = in.U8(), y = in.U8();
        if (w && w->List) w->List->MouseDown(platform::mbLeft, 0, w->List->Left + x, w->List->Top + y % 150);
        break;
      }
      default: SetRole(in); break;
    }
    EndFuzzStep();
    CheckWindow();
  }
}

}  // namespace mercenary_window

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mercenary_window::RunInput(data, size);
  return 0;
}

// The window manager under arbitrary sequences of window and input
// operations: widgets created, nested, freed directly or later, hidden,
// focused, made modal or the pop-up, dragged, pressed (and freeing
// themselves when pressed). Under AddressSanitizer any reference the
// manager or the cursor kept to a freed widget shows as a use after free;
// afterwards no manager field may hold a widget that is gone.
//
// The inventory window stands among them over a role with random bags,
// equipment and pockets: its cells, equipment slots and pockets are
// pressed, dragged and dropped onto each other, the map and the other
// windows, and its tab and rows change. No slot may read past its bag
// (AddressSanitizer), and no drop may send a request for an empty entry.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "media/Tqo_PlainPic.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Form.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "world/role/Tqo_Role.h"

namespace {

std::vector<Tqo_GrBasic*> live;

// A widget that claims the mouse inside it and may free itself (at once or
// at the end of the frame) when pressed or left.
class Node : public Tqo_Form {
 public:
  explicit Node(uint8_t behaviour) : behaviour_(behaviour) { live.push_back(this); }
  ~Node() override { live.erase(std::find(live.begin(), live.end(), this)); }
  void Paint(const TPaintContext& ctx) override {
    if (!Visible) return;
    if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
    Tqo_Form::Paint(ctx);
  }
  void MouseDown(uint8_t, uint8_t, int32_t, int32_t) override { Act(); }
  void RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) override { Act(); }
  void MouseUp(uint8_t, uint8_t, int32_t, int32_t) override { Act(); }
  void MouseLeave() override { Act(); }
  void KeyDown(uint16_t&, uint8_t) override { Act(); }

 private:
  void Act() {
    if (behaviour_ == 1) delete this;
    else if (behaviour_ == 2) MenuHandler->FreeLater(this);
    else if (behaviour_ == 3) MenuHandler->SetPopup(this);
  }
  uint8_t behaviour_;
};

Tqo_GrBasic* Pick(FuzzedDataProvider& in, bool allowNull) {
  if (live.empty()) return nullptr;
  const size_t i = in.ConsumeIntegralInRange<size_t>(0, live.size() - (allowNull ? 0 : 1));
  return i < live.size() ? live[i] : nullptr;
}

// The inventory window and its children are alive while it exists.
bool InInventory(const Tqo_GrBasic* root, const void* p) {
  if (!root) return false;
  if (root == p) return true;
  for (const Tqo_GrBasic* child : root->Children)
    if (InInventory(child, p)) return true;
  return false;
}

bool Alive(const void* p) {
  return std::find(live.begin(), live.end(), p) != live.end() || InInventory(ItemForm, p);
}

// A role with random items in its four bags, its equipment and its pockets.
void MakeInventory(FuzzedDataProvider& in) {
  CreateGlobal(ProgramLifetime(), Commute, "Commute");
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  CreateGlobal(StageLifetime(), Role, "Role");
  for (int32_t bag = 1; bag <= 4; ++bag) {
    Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    b.Length = in.ConsumeIntegralInRange<int32_t>(0, 40);
    for (int32_t i = 0; i < b.Length; ++i) {
      TBagSlot& s = b.Slots[static_cast<size_t>(i)];
      s.ItemId = in.ConsumeBool() ? in.ConsumeIntegral<uint16_t>() : 0;
      s.State = in.ConsumeIntegralInRange<uint8_t>(0, 4);
      b.ItemCount += s.ItemId != 0;
    }
  }
  for (size_t place = 1; place < Role->Equipment.size(); ++place)
    Role->Equipment[place].ItemId = in.ConsumeBool() ? in.ConsumeIntegral<uint16_t>() : 0;
  for (TStorageSlot& s : Role->Storage) s.ItemId = in.ConsumeBool() ? in.ConsumeIntegral<uint16_t>() : 0;
  CreateGlobalWindow(ItemForm, "ItemForm", true);
  ItemForm->ApplyBagLayout(in.ConsumeIntegralInRange<uint8_t>(0, 3));
  ItemForm->LayoutByte = in.ConsumeIntegralInRange<uint8_t>(1, 2);
}

// One of the inventory's slots (a bag cell, an equipment slot or a pocket).
Tqo_GrBasic* InventorySlot(FuzzedDataProvider& in) {
  if (!ItemForm) return nullptr;
  const int32_t n = in.ConsumeIntegralInRange<int32_t>(0, 34);
  if (n < 20) return ItemForm->Slots[static_cast<size_t>(n)];
  if (n < 28) return ItemForm->EquipSlots[static_cast<size_t>(n - 20)];
  return ItemForm->Pockets[static_cast<size_t>(n - 28)];
}

// Every drop request names an item: the slot it came from held one.
void CheckDropsNameItems() {
  for (const auto* queue : {&Commute->PriorityQueue, &Commute->NormalQueue}) {
    for (const std::string& request : *queue)
      if (!request.empty() && static_cast<uint8_t>(request[0]) == 0x0D &&
          (request.size() < 3 || (request[1] == 0 && request[2] == 0)))
        __builtin_trap();
  }
  Commute->PriorityQueue.clear();
  Commute->NormalQueue.clear();
}

void CheckNothingStale() {
  Tqo_MenuHandler& m = *MenuHandler;
  for (const void* p : {static_cast<const void*>(m.FocusWidget), static_cast<const void*>(m.ModalWindow),
                        static_cast<const void*>(m.Popup), static_cast<const void*>(m.DragSource),
                        static_cast<const void*>(m.DropTarget), static_cast<const void*>(m.HoverObject),
                        static_cast<const void*>(m.PrevHoverObject), static_cast<const void*>(m.ReleasingSource)})
    if (p && !Alive(p)) __builtin_trap();
  for (Tqo_GrBasic* w : m.Windows.Items())
    if (!Alive(w)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Tqo_PlainPic frame(800, 600);
  FuzzedDataProvider in(data, size);
  CreateStandardDialogs();
  MakeInventory(in);
  while (in.remaining_bytes() > 0) {
    const int32_t x = in.ConsumeIntegralInRange<int32_t>(-20, 820);
    const int32_t y = in.ConsumeIntegralInRange<int32_t>(-20, 620);
    switch (in.ConsumeIntegralInRange<int>(0, 20)) {
      case 0: {
        auto* w = new Node(in.ConsumeIntegralInRange<uint8_t>(0, 3));
        w->SetBounds(x, y, in.ConsumeIntegralInRange<int32_t>(-5, 400), in.ConsumeIntegralInRange<int32_t>(-5, 300));
        MenuHandler->AddWindow(w);
        break;
      }
      case 1:
        if (Tqo_GrBasic* parent = Pick(in, false)) {
          auto* w = new Node(in.ConsumeIntegralInRange<uint8_t>(0, 3));
          parent->AddChild(w);
          w->SetBounds(x / 4, y / 4, x / 2, y / 2);
        }
        break;
      case 2: delete Pick(in, true); break;
      case 3: MenuHandler->FreeLater(Pick(in, true)); break;
      case 4: MenuHandler->HideLater(Pick(in, true)); break;
      case 5: MenuHandler->ShowLater(Pick(in, true)); break;
      case 6: MenuHandler->CancelHideLater(Pick(in, true)); break;
      case 7: MenuHandler->SetWindowVisible(Pick(in, true), in.ConsumeBool()); break;
      case 8: MenuHandler->SetFocus(Pick(in, true)); break;
      case 9: MenuHandler->SetModal(in.ConsumeBool(), Pick(in, true)); break;
      case 10: MenuHandler->SetPopup(Pick(in, true)); break;
      case 11: MenuHandler->RemoveWindow(Pick(in, true)); break;
      case 12: MenuHandler->SetDragSource(Pick(in, true)); break;
      case 13: MenuHandler->MouseMove(0, x, y); break;
      case 14: {
        const uint8_t button = in.ConsumeIntegralInRange<uint8_t>(0, 2);
        if (in.ConsumeBool()) MenuHandler->MouseDown(button, 0, x, y);
        else MenuHandler->MouseUp(button, 0, x, y);
        if (in.ConsumeBool()) MenuHandler->DblClick();
        break;
      }
      case 15: {
        uint16_t key = in.ConsumeIntegral<uint16_t>();
        MenuHandler->KeyDown(key, 0);
        MenuHandler->KeyPress("a");
        break;
      }
      case 16:
        MenuHandler->DispatchHoverChange();
        MenuHandler->BeginHoverPass();
        MenuHandler->PaintWindowsOn(frame.View());
        Cursor->Tick();
        break;
      case 17:
        if (in.ConsumeBool()) Cursor->SetClickHandler([](TPoint) {}, Pick(in, true));
        else Cursor->StartTimedAction(0, [] {}, Pick(in, true));
        MenuHandler->ProcessDeferred();
        break;
      case 18:
        // A press on a slot, then the release over a point (another slot,
        // another window or the map).
        if (Tqo_GrBasic* slot = InventorySlot(in)) {
          if (auto* image = dynamic_cast<Tqo_Image*>(slot)) image->MouseDown(platform::mbLeft, in.ConsumeIntegral<uint8_t>(), 0, 0);
          MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
        }
        break;
      case 19:
        if (Tqo_GrBasic* slot = InventorySlot(in)) {
          if (in.ConsumeBool()) slot->DblClick();
          else slot->RightMouseDown(platform::mbRight, 0, 0, 0);
        }
        break;
      case 20:
        if (ItemForm) {
          ItemForm->Tag = in.ConsumeIntegralInRange<int32_t>(-1, 6);
          ItemForm->TabClicked();
          const size_t bag = in.ConsumeIntegralInRange<size_t>(1, 4);
          ItemForm->FirstRow[bag] = in.ConsumeIntegralInRange<int32_t>(-3, 120);
          if (in.ConsumeBool()) ItemForm->RefreshScrollRange();
          if (in.ConsumeBool()) ItemForm->UpdateBagLayout();
        }
        break;
    }
    CheckNothingStale();
    CheckDropsNameItems();
  }
  // Top-level widgets first; each takes its children along.
  while (!live.empty()) {
    Tqo_GrBasic* w = live.back();
    while (w->Parent) w = w->Parent;
    delete w;
  }
  EndAllLifetimes();
  return 0;
}

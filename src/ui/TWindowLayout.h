#pragma once
// A window's children declared as a table and built by one routine.
//
// A window lists its children in one static const array of TChildDecl in
// its .cpp, in the order they are added (the first lies on top and wins the
// hit test), and its constructor calls BuildChildren(this, table). For each
// row, in order, the builder
//   - creates the control of the row's kind (or the row's Create, for a
//     control class of the window's own layer), a child of the window;
//   - places it (Bounds: all 0 leaves it unplaced, out of drawing and
//     clicks; Width and Height 0 keep the control's own size, as the close
//     button's 16 x 16);
//   - gives it the picture of Picture (see LayoutPicture), the text style
//     (editors and labels), the thumb's travel, Tag, Caption, and disables
//     it when Enabled is false (there is no hidden row: showing a window
//     shows all its children);
//   - stores it where the window wants it (Slot: ChildSlot<&Window::Member>
//     or, for an element of a std::array member, ChildSlotAt<&Window::Member,
//     Index>);
//   - binds Event to the control's event, calling the window's handler
//     (Call<&Window::Method>; the method takes nothing or the child's tag):
//       buttons OnClick (the button's tag), plus-minus buttons OnAdd (tag),
//       editors OnEnter, thumbs OnMove, images OnDblClick (tag);
//     and Release to a thumb's OnRelease or a drag button's OnDragEnd.
//     An editor's Tab focuses the child of row Next; Enter does Event, or
//     without one moves on to row Next as Tab does.
// The members and methods a table names must be reachable from it (public,
// or the table a static member of the window).
//
//     {.Kind = TChildKind::Button, .Picture = {"log011s", "log011"}, .Bounds = {159, 215, 48, 20},
//      .Slot = ChildSlot<&Tqo_LoginForm::OkButton>, .Event = Call<&Tqo_LoginForm::Submit>},
//
// A new control class becomes a kind by one enumerator here and one case in
// the builder's creation switch; its properties and events come with the
// framework class it derives from.
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "ui/TBounds.h"

class Tqo_GrBasic;

enum class TChildKind : uint8_t {
  Widget,         // Tqo_GrBasic: a place the window draws or fills itself
  Button,         // Tqo_Button
  ModalButton,    // Tqo_ModalButton
  DoCloseButton,  // Tqo_DoCloseButton
  CloseButton,    // Tqo_CloseButton
  TabButton,      // Tqo_TabButton
  AddButton,      // Tqo_AddButton (plus and minus)
  DragButton,     // Tqo_DragButton
  Editor,         // Tqo_Editor
  PasswdEditor,   // Tqo_PasswdEditor
  Label,          // Tqo_Label
  FixedLabel,     // Tqo_FixedLabel
  Image,          // Tqo_Image
  ScrollThumb,    // Tqo_ScrollButton
};

// A UI picture name, or the pair the login-stage windows choose from by
// the character set: Simplified with the simplified set, Other otherwise.
// Without Other, Simplified is used with either set.
struct TPictureNames {
  const char* Simplified = nullptr;
  const char* Other = nullptr;
};

// The picture id of the names for the character set now in use; -1 for no
// name, a name no archive has, or no picture cache (as UiPicture).
int32_t LayoutPicture(const TPictureNames& names);

// How an editor or a label shows text; the defaults are the controls' own.
struct TTextStyle {
  const char* Caret = nullptr;  // editors: the caret picture
  int32_t MaxBytes = 0;         // editors: the byte limit, 0 none
  uint8_t FontSize = 0;         // 0 small, 1 middle, 2 large
  uint16_t TextColour = 0xFFFF;
  uint16_t BackColour = 0;
  uint8_t Alignment = 0;  // 0 left, 1 centred (labels), 2 right
  bool DigitsOnly = false;  // editors: the digits filter with its limits
  int32_t MinValue = 0;
  int32_t MaxValue = 0;
  bool Blink = false;  // fixed labels: blinking
};

// Stores a created child into the window; false when the child is not of
// the slot's class (the slot is then left empty).
using TChildSlot = bool (*)(Tqo_GrBasic* window, Tqo_GrBasic* child);
// Runs the window's handler of a child's event.
using TChildHandler = void (*)(Tqo_GrBasic* window, int32_t tag);
// Creates a control of the window's own layer, a child of `parent`.
using TChildFactory = Tqo_GrBasic* (*)(Tqo_GrBasic* parent);

struct TChildDecl {
  TChildKind Kind = TChildKind::Widget;
  TPictureNames Picture{};
  TBounds Bounds{};
  const char* Caption = nullptr;  // GBK
  int32_t Tag = 0;
  TChildSlot Slot = nullptr;
  TChildHandler Event = nullptr;
  TChildHandler Release = nullptr;
  int32_t Next = -1;  // editors: the row Tab focuses
  const TTextStyle* Style = nullptr;
  int32_t ThumbMin = 0;  // thumbs: the travel, in parent coordinates
  int32_t ThumbMax = 0;
  bool Vertical = false;  // thumbs: moves Top instead of Left
  bool Enabled = true;
  TChildFactory Create = nullptr;  // in place of the kind's own class
};

// Creates the children of `window` from its table (see the top of this
// file). A Next that names no row is ignored; a child that does not fit
// its slot is logged.
void BuildChildren(Tqo_GrBasic* window, const TChildDecl* table, size_t count);

template <size_t N>
void BuildChildren(Tqo_GrBasic* window, const TChildDecl (&table)[N]) {
  BuildChildren(window, table, N);
}

// --- Table helpers -------------------------------------------------------------

namespace window_layout {

template <typename Member>
struct SlotOf;
template <typename W, typename C>
struct SlotOf<C* W::*> {
  using Window = W;
  using Child = C;
};
template <typename W, typename C, size_t N>
struct SlotOf<std::array<C*, N> W::*> {
  using Window = W;
  using Child = C;
};

template <typename Method>
struct HandlerOf;
template <typename W, typename... Args>
struct HandlerOf<void (W::*)(Args...)> {
  using Window = W;
};

inline constexpr size_t kWholeMember = static_cast<size_t>(-1);

template <auto Member, size_t Index>
bool Store(Tqo_GrBasic* window, Tqo_GrBasic* child) {
  using S = SlotOf<decltype(Member)>;
  auto* typed = dynamic_cast<typename S::Child*>(child);
  auto& slot = static_cast<typename S::Window*>(window)->*Member;
  if constexpr (Index == kWholeMember) slot = typed;
  else slot[Index] = typed;
  return typed != nullptr;
}

template <auto Method>
void Run(Tqo_GrBasic* window, int32_t tag) {
  using M = decltype(Method);
  if constexpr (std::is_member_function_pointer_v<M>) {
    auto* w = static_cast<typename HandlerOf<M>::Window*>(window);
    if constexpr (std::is_invocable_v<M, decltype(w), int32_t>) (w->*Method)(tag);
    else (w->*Method)();
  } else if constexpr (std::is_invocable_v<M, int32_t>) {
    Method(tag);
  } else {
    Method();
  }
}

template <typename Control>
Tqo_GrBasic* Create(Tqo_GrBasic* parent) {
  return new Control(parent);
}

}  // namespace window_layout

// Slot: the window's member pointer to the child.
template <auto Member>
inline constexpr TChildSlot ChildSlot = &window_layout::Store<Member, window_layout::kWholeMember>;
// Slot: element Index of the window's std::array member of child pointers.
template <auto Member, size_t Index>
inline constexpr TChildSlot ChildSlotAt = &window_layout::Store<Member, Index>;
// Event: a method of the window (or a plain function) taking nothing or the
// child's tag.
template <auto Method>
inline constexpr TChildHandler Call = &window_layout::Run<Method>;
// Create: a control class of the window's own layer.
template <typename Control>
inline constexpr TChildFactory NewChild = &window_layout::Create<Control>;

#pragma once
// What the world and the scene ask the player through the standard dialogs
// (the text-input dialog, the yes/no dialog, the message box, the text
// dialog with suggestions and the list dialog): the owner a question
// belongs to, the answers' callbacks, and the hook table through which a
// model routine asks. The views set the hooks when the standard dialogs are
// made (InstallStandardDialogHooks) and clear them when the dialogs go;
// each hook keeps its dialog's guard, so an ask while a dialog is missing
// does nothing, as before.
//
// Owner: every question names the object its answer goes to. When that
// object is freed while the question is open (a lifetime frees it, or the
// window manager destroys it as a widget), the question is dropped: its
// callbacks are forgotten and the dialog closes without an answer, so no
// answer ever reaches a freed object (the standard dialogs' unit listens to
// both, windows/dialogs/StandardDialogs.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Hook.h"
#include "core/Lifetime.h"

class Tqo_GrBasic;

// The answer of a dialog that asks for one text: (true, text) on OK,
// (false, "") on Cancel.
using TTextAnswer = std::function<void(bool ok, const std::string& text)>;
// The text-input dialog's number: (true, number) on OK, (false, -1) on Cancel.
using TNumberAnswer = std::function<void(bool ok, int32_t number)>;
// The yes/no dialog's answer with the question's tag.
using TYesNoAnswer = std::function<void(bool ok, int32_t tag)>;

// The object a question belongs to (see the top of this file). Made from
// any object pointer; an empty owner is never dropped.
class TDialogOwner {
 public:
  TDialogOwner() = default;
  TDialogOwner(std::nullptr_t) {}  // NOLINT: no owner
  template <typename T>
  TDialogOwner(const T* owner)  // NOLINT: any object pointer names an owner
      : object_(owner ? ObjectAddress(owner) : nullptr), widget_(WidgetPart(owner)) {}

  bool Empty() const { return object_ == nullptr; }
  // The freed object (as ObjectAddress names it) is this owner.
  bool IsObject(const void* object) const { return object_ != nullptr && object == object_; }
  // The destroyed widget is this owner.
  bool IsWidget(const Tqo_GrBasic* widget) const { return widget_ != nullptr && widget == widget_; }

 private:
  template <typename T>
  static const Tqo_GrBasic* WidgetPart(const T* owner) {
    if constexpr (std::is_convertible_v<const T*, const Tqo_GrBasic*>) return owner;
    else return nullptr;
  }
  const void* object_ = nullptr;
  const Tqo_GrBasic* widget_ = nullptr;
};

// Which of the list dialog's own choice handlers hears a menu's clicked
// line (the NPC services' menus; the prospecting and restore lists of the
// advanced tools). The tool groups' list brings its own scroll bar, whose
// moves go to the dialog's tool-group scroll handler.
enum class TListChoice : uint8_t {
  SeaHeadquarters,
  ConfessionBoard,
  HeavenlyWeapon,
  Elixir,
  ElixirConversion,
  TokenEffect,
  ToolGroup,
  SiegeSide,
  ProspectResource,
  RestoreItem,
};

// A menu in the list dialog: its bounds, background picture and title; the
// title colour and title left carry the menu's colour and offset values;
// the line colour and left; the lines; the mode it is shown in (1 message
// lines, 2 a scrolling list) with the line height and text top (0: the
// dialog's own); the dialog's first user value (0 unless the menu sets it)
// and, when given, its second; the title's top (0: the dialog's own) and
// whether it is drawn in the large font.
struct TListMenu {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Picture;
  std::string Title;
  int32_t ColourValue = 0;
  int32_t OffsetValue = 0;
  uint16_t LineColour = 31;
  uint8_t LineLeft = 0;
  std::vector<std::string> Lines;
  uint8_t Mode = 1;
  int32_t LineHeight = 0;
  int32_t TextTop = 0;
  int32_t UserValue1 = 0;
  std::optional<int32_t> UserValue2;
  TListChoice Choice = TListChoice::SeaHeadquarters;
  uint8_t TitleTop = 0;
  bool LargeTitle = false;
};

// A menu of the list dialog: bounds, picture, title and the colours (the
// title colour and title left carry the menu's colour and offset values),
// the choice handler of its lines.
TListMenu ListMenuOf(int32_t left, int32_t top, int32_t width, int32_t height, const char* picture,
                     const std::string& title, int32_t colourValue, int32_t offsetValue, uint16_t lineColour,
                     uint8_t lineLeft, TListChoice choice);

struct TStandardDialogHooks {
  // The text-input dialog: a number (`maximum` the editor's upper limit, 0
  // none) or a line of text.
  THook<void(const std::string& prompt, int32_t maximum, TNumberAnswer answer, TDialogOwner owner)> AskNumber{
      "StandardDialogHooks.AskNumber"};
  THook<void(const std::string& prompt, TTextAnswer answer, TDialogOwner owner)> AskText{
      "StandardDialogHooks.AskText"};
  // The rename prompt of an item (tagged with it); its answer sends the
  // new name (the exchange lists' rename answer) and belongs to the
  // command panel.
  THook<void(int32_t item)> AskItemRename{"StandardDialogHooks.AskItemRename"};
  // The yes/no dialog with an int tag.
  THook<void(int32_t tag, const std::string& prompt, TYesNoAnswer answer, TDialogOwner owner)> AskYesNo{
      "StandardDialogHooks.AskYesNo"};
  // The message box.
  THook<void(const std::string& text)> ShowMessage{"StandardDialogHooks.ShowMessage"};
  // The text dialog with suggestions offering the teleport places (made
  // when there is none).
  THook<void(const std::string& prompt, TTextAnswer answer, TDialogOwner owner)> AskPlace{
      "StandardDialogHooks.AskPlace"};
  // The list dialog: a menu (nothing while the dialog is shown), the
  // equipment choice of a kind, and the storage list made modal again
  // after a quantity's question.
  THook<void(const TListMenu& menu)> ShowList{"StandardDialogHooks.ShowList"};
  THook<void(int32_t kind)> ShowWeaponChoice{"StandardDialogHooks.ShowWeaponChoice"};
  THook<void()> ReturnToStorageList{"StandardDialogHooks.ReturnToStorageList"};
  // A left-button press on the countdown yes/no dialog's countdown button
  // (its Cancel), as when its seconds run out.
  THook<void()> PressCountdownButton{"StandardDialogHooks.PressCountdownButton"};

  void Clear();
};
extern TStandardDialogHooks StandardDialogHooks;

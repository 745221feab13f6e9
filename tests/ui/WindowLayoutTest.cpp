// The window layout builder: a table of children becomes the window's
// children with their classes, places, pictures, texts, tags and styles,
// stored where the window keeps them, their events reaching the window's
// handlers.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <typeinfo>
#include <vector>

#include "UiTestSupport.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_DragButton.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Image.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

namespace {

using Strings = std::vector<std::string>;

// A control of the window's own layer, made through Create.
class OwnButton : public Tqo_Button {
 public:
  using Tqo_Button::Tqo_Button;
};

// A window keeping its children in members and an array, with handlers that
// log what reached them.
class LayoutWindow : public ui_test::Window {
 public:
  LayoutWindow() : ui_test::Window("L", 100, 100, 500, 400, 10) {}

  void Ok() { Events.push_back("ok"); }
  void Tagged(int32_t tag) { Events.push_back("tag " + std::to_string(tag)); }
  void Entered() { Events.push_back("enter"); }
  void Moved() { Events.push_back("moved"); }
  void Released() { Events.push_back("released"); }
  void Dropped() { Events.push_back("dropped"); }

  Tqo_GrBasic* Plain = nullptr;
  Tqo_Button* Button = nullptr;
  Tqo_ModalButton* Modal = nullptr;
  Tqo_DoCloseButton* DoClose = nullptr;
  Tqo_CloseButton* Close = nullptr;
  Tqo_TabButton* Tab = nullptr;
  std::array<Tqo_AddButton*, 2> Adds{};
  Tqo_DragButton* Drag = nullptr;
  Tqo_Editor* Editor = nullptr;
  Tqo_PasswdEditor* Password = nullptr;
  Tqo_Label* Label = nullptr;
  Tqo_FixedLabel* Fixed = nullptr;
  Tqo_Image* Image = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
  OwnButton* Own = nullptr;
  Strings Events;
};

std::vector<std::string> Calls;
void PlainFunction() { Calls.push_back("plain"); }

using W = LayoutWindow;

const TTextStyle kEditorStyle{.Caret = "caret", .MaxBytes = 6, .FontSize = 2, .TextColour = 0xFFE0,
                              .BackColour = 0x0010, .Alignment = 2, .DigitsOnly = true, .MinValue = 3,
                              .MaxValue = 500};
const TTextStyle kLabelStyle{.FontSize = 1, .TextColour = 0x07E0, .BackColour = 0x0001, .Alignment = 1};

// Row numbers, for Next.
enum : int32_t { kPlainRow, kButtonRow, kModalRow, kDoCloseRow, kCloseRow, kTabRow, kPlusRow, kMinusRow, kDragRow,
                 kEditorRow, kPasswordRow, kLabelRow, kFixedRow, kImageRow, kThumbRow, kOwnRow, kRowCount };

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Widget, .Bounds = {1, 2, 3, 4}, .Slot = ChildSlot<&W::Plain>},
    {.Kind = TChildKind::Button, .Picture = {"btn"}, .Bounds = {10, 10, 20, 10}, .Caption = "OK", .Tag = 7,
     .Slot = ChildSlot<&W::Button>, .Event = Call<&W::Tagged>},
    {.Kind = TChildKind::ModalButton, .Picture = {"btn"}, .Bounds = {40, 10, 20, 10}, .Slot = ChildSlot<&W::Modal>,
     .Event = Call<&W::Ok>},
    {.Kind = TChildKind::DoCloseButton, .Picture = {"btn"}, .Bounds = {70, 10, 20, 10},
     .Slot = ChildSlot<&W::DoClose>, .Event = Call<&W::Ok>},
    {.Kind = TChildKind::CloseButton, .Picture = {"btn"}, .Bounds = {470, 2, 0, 0}, .Slot = ChildSlot<&W::Close>},
    {.Kind = TChildKind::TabButton, .Picture = {"simple", "other"}, .Bounds = {100, 10, 20, 10}, .Tag = 3,
     .Slot = ChildSlot<&W::Tab>, .Event = Call<&PlainFunction>},
    {.Kind = TChildKind::AddButton, .Picture = {"plus"}, .Bounds = {10, 40, 15, 15}, .Tag = 4,
     .Slot = ChildSlotAt<&W::Adds, 0>, .Event = Call<&W::Tagged>},
    {.Kind = TChildKind::AddButton, .Picture = {"minus"}, .Bounds = {30, 40, 15, 15}, .Tag = 5,
     .Slot = ChildSlotAt<&W::Adds, 1>, .Event = Call<&W::Tagged>, .Enabled = false},
    {.Kind = TChildKind::DragButton, .Picture = {"btn"}, .Bounds = {130, 10, 20, 10}, .Slot = ChildSlot<&W::Drag>,
     .Event = Call<&W::Ok>, .Release = Call<&W::Dropped>},
    {.Kind = TChildKind::Editor, .Bounds = {10, 70, 150, 26}, .Slot = ChildSlot<&W::Editor>,
     .Next = kPasswordRow, .Style = &kEditorStyle},
    {.Kind = TChildKind::PasswdEditor, .Bounds = {10, 100, 150, 26}, .Slot = ChildSlot<&W::Password>,
     .Event = Call<&W::Entered>, .Next = kEditorRow},
    {.Kind = TChildKind::Label, .Bounds = {10, 140, 0, 0}, .Caption = "AB", .Slot = ChildSlot<&W::Label>,
     .Style = &kLabelStyle},
    {.Kind = TChildKind::FixedLabel, .Bounds = {10, 170, 80, 15}, .Caption = "fixed", .Slot = ChildSlot<&W::Fixed>},
    {.Kind = TChildKind::Image, .Picture = {"icon"}, .Bounds = {200, 100, 32, 32}, .Tag = 9,
     .Slot = ChildSlot<&W::Image>, .Event = Call<&W::Tagged>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"thumb"}, .Bounds = {38, 200, 24, 20}, .Slot = ChildSlot<&W::Thumb>,
     .Event = Call<&W::Moved>, .Release = Call<&W::Released>, .ThumbMin = 38, .ThumbMax = 90},
    {.Kind = TChildKind::Button, .Picture = {"missing"}, .Bounds = {300, 10, 20, 10}, .Slot = ChildSlot<&W::Own>,
     .Create = NewChild<OwnButton>},
};
static_assert(std::size(kChildren) == kRowCount);

constexpr uint16_t kLayoutNormal = 0x1111, kLayoutPressed = 0x2222, kLayoutDisabled = 0x3333;

class WindowLayout : public ui_test::UiFixture {
 protected:
  WindowLayout() {
    Calls.clear();
    window.Visible = true;
    BuildChildren(&window, kChildren);
    MenuHandler->AddWindow(&window);
    MenuHandler->SetWindowVisible(&window, true);
  }
  ~WindowLayout() override { ChineseType = 0; }

  void Key(uint16_t key) { MenuHandler->KeyDown(key, 0); }
  // Presses the middle of the widget and lets the press end.
  void Press(const Tqo_GrBasic* widget) {
    const TPoint at = widget->ScreenPos();
    Click(at.X + widget->Width / 2, at.Y + widget->Height / 2);
    Wait(300);
    Frame();
  }

  ui_test::MediaScope media{{ui_test::Strip("btn", 20, 10, {kLayoutNormal, kLayoutPressed, kLayoutDisabled}),
                             ui_test::Strip("plus", 15, 15, {kLayoutNormal, kLayoutPressed, kLayoutDisabled}),
                             ui_test::Strip("minus", 15, 15, {kLayoutNormal, kLayoutPressed, kLayoutDisabled}),
                             ui_test::Strip("simple", 20, 10, {kLayoutNormal, kLayoutPressed, kLayoutDisabled}),
                             ui_test::Strip("other", 20, 10, {kLayoutNormal, kLayoutPressed, kLayoutDisabled}),
                             ui_test::Strip("icon", 32, 32, {kLayoutNormal}),
                             ui_test::Strip("thumb", 24, 20, {kLayoutNormal}),
                             ui_test::Strip("caret", 2, 20, {kLayoutNormal})}};
  LayoutWindow window;
};

TEST_F(WindowLayout, EveryRowBecomesAChildOfItsClassAtItsPlace) {
  struct Expect {
    const char* what;
    Tqo_GrBasic* stored;
    const std::type_info& type;
    int32_t left, top, width, height;
    const char* picture;  // nullptr: none
    int32_t tag;
    const char* caption;
  } const expected[] = {
      {"plain", window.Plain, typeid(Tqo_GrBasic), 1, 2, 3, 4, nullptr, 0, ""},
      {"button", window.Button, typeid(Tqo_Button), 10, 10, 20, 10, "btn", 7, "OK"},
      {"modal", window.Modal, typeid(Tqo_ModalButton), 40, 10, 20, 10, "btn", 0, ""},
      {"do-close", window.DoClose, typeid(Tqo_DoCloseButton), 70, 10, 20, 10, "btn", 0, ""},
      {"close keeps its size", window.Close, typeid(Tqo_CloseButton), 470, 2, 16, 16, "btn", 0, ""},
      {"tab", window.Tab, typeid(Tqo_TabButton), 100, 10, 20, 10, "simple", 3, ""},
      {"plus", window.Adds[0], typeid(Tqo_AddButton), 10, 40, 15, 15, "plus", 4, ""},
      {"minus", window.Adds[1], typeid(Tqo_AddButton), 30, 40, 15, 15, "minus", 5, ""},
      {"drag", window.Drag, typeid(Tqo_DragButton), 130, 10, 20, 10, "btn", 0, ""},
      {"editor", window.Editor, typeid(Tqo_Editor), 10, 70, 150, 26, nullptr, 0, ""},
      {"password", window.Password, typeid(Tqo_PasswdEditor), 10, 100, 150, 26, nullptr, 0, ""},
      // Auto-sized: two characters of the middle font.
      {"label", window.Label, typeid(Tqo_Label), 10, 140, TextPixelWidth("AB", 1), FontCellSize(1).Height, nullptr, 0,
       "AB"},
      {"fixed label", window.Fixed, typeid(Tqo_FixedLabel), 10, 170, 80, 15, nullptr, 0, "fixed"},
      {"image", window.Image, typeid(Tqo_Image), 200, 100, 32, 32, "icon", 9, ""},
      {"thumb", window.Thumb, typeid(Tqo_ScrollButton), 38, 200, 24, 20, "thumb", 0, ""},
      {"own class", window.Own, typeid(OwnButton), 300, 10, 20, 10, "missing", 0, ""},
  };
  static_assert(std::size(expected) == kRowCount);
  ASSERT_EQ(window.Children.size(), static_cast<size_t>(kRowCount));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Expect& e = expected[i];
    SCOPED_TRACE(e.what);
    ASSERT_NE(e.stored, nullptr);
    EXPECT_EQ(window.Children[i], e.stored);  // in table order
    EXPECT_EQ(e.stored->Parent, &window);
    const Tqo_GrBasic& child = *e.stored;
    EXPECT_EQ(typeid(child), e.type);
    EXPECT_EQ(e.stored->Left, e.left);
    EXPECT_EQ(e.stored->Top, e.top);
    EXPECT_EQ(e.stored->Width, e.width);
    EXPECT_EQ(e.stored->Height, e.height);
    EXPECT_EQ(e.stored->PictureId, e.picture ? UiPicture(e.picture) : -1);
    EXPECT_EQ(e.stored->Tag, e.tag);
    EXPECT_EQ(e.stored->Caption, e.caption);
  }
  // A name the archive lacks gives what the lookup gives: no picture.
  EXPECT_EQ(window.Own->PictureId, -1);
  EXPECT_NE(window.Button->PictureId, -1);
}

TEST_F(WindowLayout, StylesRangesAndStatesAreApplied) {
  const Tqo_Editor& e = *window.Editor;
  EXPECT_EQ(e.CaretPicture, UiPicture("caret"));
  EXPECT_NE(e.CaretPicture, -1);
  EXPECT_EQ(e.MaxLength, 6);
  EXPECT_EQ(e.FontSize, 2);
  EXPECT_EQ(e.TextColor, 0xFFE0);
  EXPECT_EQ(e.BackColor, 0x0010);
  EXPECT_EQ(e.Alignment, 2);
  EXPECT_EQ(e.InputFilter, Tqo_Editor::kDigitsOnly);
  EXPECT_EQ(e.MinValue, 3);
  EXPECT_EQ(e.MaxValue, 500);
  // Without a style an editor keeps the control's own values.
  const Tqo_Editor fresh;
  const Tqo_Editor& p = *window.Password;
  EXPECT_EQ(p.CaretPicture, fresh.CaretPicture);
  EXPECT_EQ(p.MaxLength, fresh.MaxLength);
  EXPECT_EQ(p.FontSize, fresh.FontSize);
  EXPECT_EQ(p.TextColor, fresh.TextColor);
  EXPECT_EQ(p.InputFilter, fresh.InputFilter);

  EXPECT_EQ(window.Label->FontSize, 1);
  EXPECT_EQ(window.Label->TextColor, 0x07E0);
  EXPECT_EQ(window.Label->BackColor, 0x0001);
  EXPECT_EQ(window.Label->Alignment, 1);

  EXPECT_EQ(window.Thumb->Axis, Tqo_ScrollButton::kHorizontal);
  EXPECT_EQ(window.Thumb->MinPos, 38);
  EXPECT_EQ(window.Thumb->MaxPos, 90);

  EXPECT_FALSE(window.Adds[1]->Enabled);
  EXPECT_TRUE(window.Adds[0]->Enabled);
}

TEST_F(WindowLayout, EventsReachTheWindowsHandlers) {
  Press(window.Button);
  EXPECT_EQ(window.Events, (Strings{"tag 7"}));
  Press(window.Adds[0]);
  Press(window.Adds[1]);  // disabled: nothing
  EXPECT_EQ(window.Events, (Strings{"tag 7", "tag 4"}));
  Press(window.Tab);
  EXPECT_EQ(Calls, (Strings{"plain"}));
  Press(window.Drag);
  EXPECT_EQ(window.Events.back(), "ok");

  window.Events.clear();
  const TPoint drag = window.Drag->ScreenPos();
  MoveTo(drag.X + 2, drag.Y + 2);
  MenuHandler->MouseDown(0, 0, drag.X + 2, drag.Y + 2);
  MenuHandler->MouseMove(0, drag.X + 40, drag.Y + 50);
  MenuHandler->MouseUp(0, 0, drag.X + 40, drag.Y + 50);
  EXPECT_EQ(window.Events, (Strings{"dropped"}));

  window.Events.clear();
  const TPoint thumb = window.Thumb->ScreenPos();
  MoveTo(thumb.X + 5, thumb.Y + 5);
  MenuHandler->MouseDown(0, 0, thumb.X + 5, thumb.Y + 5);
  MenuHandler->MouseMove(0, thumb.X + 25, thumb.Y + 5);
  MenuHandler->MouseUp(0, 0, thumb.X + 25, thumb.Y + 5);
  EXPECT_EQ(window.Events, (Strings{"moved", "released"}));

  window.Events.clear();
  const TPoint image = window.Image->ScreenPos();
  MoveTo(image.X + 5, image.Y + 5);
  MenuHandler->DblClick();
  EXPECT_EQ(window.Events, (Strings{"tag 9"}));
}

TEST_F(WindowLayout, EditorsTabToTheirNextRowAndEnterDoesTheirEvent) {
  MenuHandler->SetFocus(window.Editor);
  Key(platform::VK_TAB);
  EXPECT_EQ(MenuHandler->FocusWidget, window.Password);
  Key(platform::VK_TAB);
  EXPECT_EQ(MenuHandler->FocusWidget, window.Editor);
  // Without an event Enter moves on as Tab does.
  Key(platform::VK_RETURN);
  EXPECT_EQ(MenuHandler->FocusWidget, window.Password);
  EXPECT_TRUE(window.Events.empty());
  Key(platform::VK_RETURN);
  EXPECT_EQ(window.Events, (Strings{"enter"}));
  EXPECT_EQ(MenuHandler->FocusWidget, window.Password);
}

TEST_F(WindowLayout, TheDoCloseButtonHidesTheWindowThenCallsTheHandler) {
  const TPoint at = window.DoClose->ScreenPos();
  Click(at.X + 5, at.Y + 5);
  EXPECT_TRUE(window.Events.empty());
  Wait(300);
  Frame();
  EXPECT_EQ(window.Events, (Strings{"ok"}));
  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(window.Visible);
}

TEST_F(WindowLayout, PicturePairsFollowTheCharacterSet) {
  struct Case {
    const char* what;
    int32_t chineseType;
    TPictureNames names;
    const char* expected;  // nullptr: no picture
  } const cases[] = {
      {"pair, simplified", 0, {"simple", "other"}, "simple"},
      {"pair, traditional", 1, {"simple", "other"}, "other"},
      {"one name, traditional", 1, {"simple"}, "simple"},
      {"missing name", 0, {"nothing"}, nullptr},
      {"missing other name", 1, {"simple", "nothing"}, nullptr},
      {"no name", 0, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChineseType = c.chineseType;
    EXPECT_EQ(LayoutPicture(c.names), c.expected ? UiPicture(c.expected) : -1);
    // As a row's picture.
    LayoutWindow w;
    const TChildDecl row[] = {{.Kind = TChildKind::Button, .Picture = c.names, .Bounds = {1, 1, 5, 5},
                               .Slot = ChildSlot<&W::Button>}};
    BuildChildren(&w, row);
    ASSERT_NE(w.Button, nullptr);
    EXPECT_EQ(w.Button->PictureId, c.expected ? UiPicture(c.expected) : -1);
  }
  ChineseType = 0;
  // Without a picture cache every name gives none.
  Tqo_CachePicDB* cache = CachePicDB;
  CachePicDB = nullptr;
  EXPECT_EQ(LayoutPicture({"simple"}), -1);
  CachePicDB = cache;
}

TEST_F(WindowLayout, AChildOfAnotherClassThanItsSlotLeavesTheSlotEmpty) {
  LayoutWindow w;
  const TChildDecl rows[] = {
      // A plain editor cannot stand in the password editor's slot.
      {.Kind = TChildKind::Editor, .Bounds = {1, 1, 5, 5}, .Slot = ChildSlot<&W::Password>},
      // A Next past the table is ignored.
      {.Kind = TChildKind::Editor, .Bounds = {1, 9, 5, 5}, .Slot = ChildSlot<&W::Editor>, .Next = 5},
  };
  BuildChildren(&w, rows);
  EXPECT_EQ(w.Password, nullptr);
  ASSERT_EQ(w.Children.size(), 2u);  // still the window's child, freed with it
  ASSERT_NE(w.Editor, nullptr);
  EXPECT_FALSE(w.Editor->OnTab);
  EXPECT_FALSE(w.Editor->OnEnter);
}

}  // namespace

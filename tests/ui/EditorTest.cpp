// The one-line editor: double-byte text, the byte limit, the digits filter,
// item links, keys and events, selection, the password editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "core/TextUtils.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessHost.h"
#include "support/TestSupport.h"
#include "text/SystemLocale.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"

namespace {

using testing_support::Hex;
using testing_support::ToHex;
using ui_test::Window;
using namespace platform;

const std::string kZhong = "中";  // D6 D0
const std::string kLink1 = Hex("00 39 30 02 00 07");  // item 12345
const std::string kLink2 = Hex("00 01 00 00 00 00");

class EditorTest : public ui_test::UiFixture {
 protected:
  EditorTest() {
    MenuHandler->AddWindow(&window);
    MenuHandler->SetWindowVisible(&window, true);
    editor = new Tqo_Editor(&window);
    editor->SetBounds(0, 0, 150, 20);
    MenuHandler->SetFocus(editor);
  }
  void Type(const std::string& bytes) { MenuHandler->KeyPress(bytes); }
  void Key(uint16_t key, uint8_t shift = 0) { MenuHandler->KeyDown(key, shift); }
  Window window{"W", 100, 100, 300, 100, 10};
  Tqo_Editor* editor;
};

// One step of an editing script: a typed character (key 0) or a key.
struct Step {
  std::string typed;
  uint16_t key = 0;
  uint8_t shift = 0;
};
Step T(const std::string& s) { return {s, 0, 0}; }
Step K(uint16_t key, uint8_t shift = 0) { return {"", key, shift}; }

struct EditCase {
  const char* name;
  int32_t maxLength;
  uint8_t filter;
  int32_t minValue, maxValue;
  std::vector<Step> steps;
  std::string text;
  size_t caret;
};

TEST_F(EditorTest, EditingTable) {
  const EditCase cases[] = {
      {"typing mixes single and double bytes", 0, 0, 0, 0, {T("a"), T(kZhong), T("b")}, "a" + kZhong + "b", 4},
      {"backspace removes a whole double-byte character", 0, 0, 0, 0,
       {T("a"), T(kZhong), K(VK_BACK)}, "a", 1},
      {"left steps over a double-byte character", 0, 0, 0, 0,
       {T(kZhong), T(kZhong), K(VK_LEFT), K(VK_BACK), T("x")}, "x" + kZhong, 1},
      {"a character that would pass the limit is refused", 3, 0, 0, 0,
       {T("a"), T("b"), T(kZhong), T("c"), T("d")}, "abc", 3},
      {"a double-byte character fits exactly", 4, 0, 0, 0, {T("a"), T("b"), T(kZhong), T("c")}, "ab" + kZhong, 4},
      {"control bytes, a zero byte and lone lead bytes are refused", 0, 0, 0, 0,
       {T("\r"), T("\b"), T(std::string(1, '\0')), T("\xD6"), T("\x7F"), T("\xD6\x10"), T("ab")}, "", 0},
      {"digits only", 0, 1, 0, 0, {T("1"), T("a"), T(kZhong), T("2")}, "12", 2},
      {"digits clamp to the maximum", 0, 1, 0, 500, {T("9"), T("9"), T("9")}, "500", 3},
      {"digits clamp to the minimum", 0, 1, 10, 0, {T("5")}, "10", 2},
      {"digits respect the byte limit", 2, 1, 0, 0, {T("1"), T("2"), T("3")}, "12", 2},
      {"a minimum longer than the limit refuses the digit", 2, 1, 1000, 0, {T("5")}, "", 0},
      {"shift selects and typing replaces the selection", 0, 0, 0, 0,
       {T("a"), T(kZhong), T("b"), K(VK_LEFT), K(VK_LEFT, ssShift), T("c")}, "acb", 2},
      {"backspace removes the selection", 0, 0, 0, 0,
       {T("a"), T("b"), T("c"), K(VK_HOME), K(VK_END, ssShift), K(VK_BACK)}, "", 0},
      {"home, delete and end", 0, 0, 0, 0,
       {T(kZhong), T("z"), K(VK_HOME), K(VK_DELETE), K(VK_END), T("y")}, "zy", 2},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    editor->Clear();
    editor->SetMaxLength(c.maxLength);
    editor->SetInputFilter(c.filter);
    editor->MinValue = c.minValue;
    editor->MaxValue = c.maxValue;
    for (const Step& s : c.steps) {
      if (s.key) Key(s.key, s.shift);
      else Type(s.typed);
    }
    EXPECT_EQ(ToHex(editor->Text), ToHex(c.text));
    EXPECT_EQ(editor->CaretPos, c.caret);
    if (c.maxLength > 0) {
      EXPECT_LE(editor->Text.size(), static_cast<size_t>(c.maxLength));
    }
  }
}

TEST_F(EditorTest, TextTypedOnATraditionalSystemIsStoredAsGb) {
  SetSimplifiedLocale(false);
  Type("\xB0\xEA");  // 國 in BIG5
  SetSimplifiedLocale(true);
  Type("\xB9\xFA");  // 国 in GB
  EXPECT_EQ(ToHex(editor->Text), "B9 FA B9 FA");
}

TEST_F(EditorTest, SetTextParsesTheItemLinks) {
  const std::string text = "see " + kLink1 + kZhong + kLink2;
  editor->SetText(text);
  EXPECT_EQ(editor->Text, text);
  EXPECT_EQ(editor->CaretPos, text.size());
  EXPECT_EQ(ToHex(EditorItemLinks(*editor)), "02 39 30 02 00 07 01 00 00 00 00");
  // Six links: the sixth, and a link cut short by the end, are left out.
  std::string six;
  for (int i = 0; i < 6; ++i) six += Hex("00 0" + std::to_string(i) + " 00 00 00 00");
  editor->SetText(six + "x" + Hex("00 01 02"));
  EXPECT_EQ(editor->Text, six.substr(0, 30) + "x");
  EXPECT_EQ(EditorItemLinks(*editor).size(), 1u + 5 * 5);
  EXPECT_EQ(EditorItemLinks(*editor)[0], 5);
  editor->SetText("");
  EXPECT_EQ(ToHex(EditorItemLinks(*editor)), "00");
  editor->SetText(kLink1);
  editor->Clear();
  EXPECT_EQ(ToHex(EditorItemLinks(*editor)), "00");
  EXPECT_EQ(editor->CaretPos, 0u);
}

TEST_F(EditorTest, ALinkIsOneCharacterAndTakesItsRecordAlong) {
  editor->SetText("a" + kLink1 + "b" + kLink2);
  Key(VK_LEFT);
  Key(VK_LEFT);
  EXPECT_EQ(editor->CaretPos, 7u);
  Key(VK_BACK);  // the first link
  EXPECT_EQ(editor->Text, "ab" + kLink2);
  EXPECT_EQ(ToHex(EditorItemLinks(*editor)), "01 01 00 00 00 00");
}

TEST_F(EditorTest, InsertingAtTheCaret) {
  editor->SetMaxLength(12);
  Type("a");
  Type("b");
  Key(VK_LEFT);
  EXPECT_TRUE(InsertTextAtCaret(editor, kLink1));
  EXPECT_EQ(editor->Text, "a" + kLink1 + "b");
  EXPECT_EQ(editor->CaretPos, 7u);
  EXPECT_FALSE(InsertTextAtCaret(editor, kLink2));  // 14 bytes > 12: nothing changes
  EXPECT_EQ(editor->Text, "a" + kLink1 + "b");
  EXPECT_EQ(editor->CaretPos, 7u);
  EXPECT_TRUE(editor->Editable);  // the editor still takes typing
  Type("c");
  EXPECT_EQ(editor->Text, "a" + kLink1 + "cb");
  // No sixth link, and no link cut short.
  editor->SetMaxLength(0);
  editor->Clear();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(InsertTextAtCaret(editor, kLink2));
  EXPECT_FALSE(InsertTextAtCaret(editor, kLink1));
  EXPECT_FALSE(InsertTextAtCaret(editor, Hex("00 01")));
  EXPECT_EQ(editor->ItemLinks.size(), 5u);
  EXPECT_EQ(editor->Text.size(), 30u);
}

TEST_F(EditorTest, KeysFireTheirEvents) {
  std::vector<std::string> events;
  editor->OnEnter = [&](Tqo_GrBasic*) { events.push_back("enter"); };
  editor->OnTab = [&](Tqo_GrBasic*) { events.push_back("tab"); };
  editor->OnPageUp = [&](Tqo_GrBasic*) { events.push_back("pgup"); };
  editor->OnPageDown = [&](Tqo_GrBasic*) { events.push_back("pgdn"); };
  for (uint16_t k : {VK_RETURN, VK_TAB, VK_PRIOR, VK_NEXT}) Key(k);
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "tab", "pgup", "pgdn"}));
  // While not editable keys and characters are ignored.
  editor->Editable = false;
  Type("a");
  Key(VK_RETURN);
  EXPECT_EQ(events.size(), 4u);
  EXPECT_TRUE(editor->Text.empty());
}

TEST_F(EditorTest, APressFocusesAndPlacesTheCaret) {
  editor->SetText("abcd");
  MenuHandler->SetFocus(nullptr);
  EXPECT_FALSE(headless().TextInputOn());
  int presses = 0;
  editor->OnMouseDown = [&](Tqo_GrBasic*) { ++presses; };
  MoveTo(117, 105);  // 17 pixels in: past the middle of "b"
  MenuHandler->MouseDown(0, 0, 117, 105);
  EXPECT_EQ(MenuHandler->FocusWidget, editor);
  EXPECT_TRUE(headless().TextInputOn());
  EXPECT_EQ(editor->CaretPos, 2u);
  MenuHandler->MouseMove(0, 140, 105);  // drag selects
  MenuHandler->MouseUp(0, 0, 140, 105);
  EXPECT_EQ(editor->SelectedText(), "cd");
  EXPECT_EQ(presses, 1);
}

TEST_F(EditorTest, TheShownPartFollowsTheCaret) {
  editor->SetWidth(40);  // five small characters
  editor->SetText("0123456789");
  EXPECT_EQ(editor->FirstVisible, 6u);
  Key(VK_HOME);
  EXPECT_EQ(editor->FirstVisible, 0u);
  editor->SetText("01");
  EXPECT_EQ(editor->FirstVisible, 0u);
}

// What an editor draws, as the pixels of its rectangle.
class EditorPixels : public EditorTest {
 protected:
  std::vector<uint16_t> Shown() {
    Frame();
    std::vector<uint16_t> px;
    for (int32_t y = 100; y < 120; ++y)
      for (int32_t x = 100; x < 250; ++x) px.push_back(Pixel(x, y));
    return px;
  }
  ui_test::MediaScope media;
};

TEST_F(EditorPixels, ThePasswordEditorDrawsAStarForEveryCharacter) {
  MenuHandler->SetFocus(nullptr);  // no caret
  editor->SetText("**");
  const std::vector<uint16_t> stars = Shown();
  editor->SetText("ab");
  const std::vector<uint16_t> plain = Shown();
  EXPECT_NE(stars, plain);
  delete editor;
  auto* password = new Tqo_PasswdEditor(&window);
  password->SetBounds(0, 0, 150, 20);
  password->SetText("a" + kZhong);
  EXPECT_EQ(Shown(), stars);
  EXPECT_EQ(password->Text, "a" + kZhong);
}

TEST_F(EditorPixels, ALinkShowsAsItsItemName) {
  MenuHandler->SetFocus(nullptr);
  editor->SetText("【12345】");
  const std::vector<uint16_t> named = Shown();
  editor->SetText(kLink1);
  EXPECT_EQ(Shown(), named);
  SetEditorLinkNamer([](std::string_view data) { return data[0] == 0x39 ? std::string("【剑】") : std::string("?"); });
  editor->Relayout();
  const std::vector<uint16_t> sword = Shown();
  SetEditorLinkNamer(nullptr);
  editor->SetText("【剑】");
  EXPECT_EQ(Shown(), sword);
}

}  // namespace

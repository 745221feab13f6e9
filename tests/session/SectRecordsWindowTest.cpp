// The sect records window and its content editor through the sect
// messages: the records read (empty, blank titles, short payloads), the
// content lines, selecting a title, the leader's edit with the title prompt
// and the editor, deleting, the changed records sent on closing (and when
// not), a member's view, and the editor's dragging.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FamilyWorld.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "ui/TDru_Memo.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/sects/TDru_EditMemo.h"
#include "windows/sects/TDru_MyFactionRecord.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/social/Tqo_FactionManager.h"

namespace sect_records_window_test {

using namespace family_test;

using R = TDru_MyFactionRecord;
using E = TDru_EditMemo;
constexpr uint16_t kSect = 300;
constexpr int32_t kOtherLeader = 6001;

// A record's text: the title padded to 16 bytes, then the content.
std::string Text(const std::string& title, const std::string& content) {
  std::string t = title;
  t.append(16 - t.size(), ' ');
  return t + content;
}
// The 117-byte record of a text.
std::string Record(const std::string& text) {
  std::string r = B(static_cast<int>(text.size())) + text;
  r.resize(117, '\0');
  return r;
}
// Fifteen records, the given ones at their numbers (1..15).
std::string Records(const std::vector<std::pair<int, std::string>>& texts) {
  std::string p;
  for (int n = 1; n <= 15; ++n) {
    std::string text;
    for (const auto& [number, t] : texts)
      if (number == n) text = t;
    p += Record(text);
  }
  return p;
}

class SectRecordsWindow : public FamilyWorld {
 protected:
  SectRecordsWindow() { Lead(true); }
  ~SectRecordsWindow() override { FreeGlobal(&Dru_MyFactionRecord); }
  void Lead(bool leader) {
    FactionManager->SetFaction(kOwnId, kSect, "Iron");
    FactionManager->FactionOfId(kSect)->LeaderId = leader ? kOwnId : kOtherLeader;
    Own().SectId = kSect;
  }
  R& Open(const std::string& payload) {
    Send(191, B(27) + payload);
    EXPECT_NE(Dru_MyFactionRecord, nullptr);
    world.TakeQueued();
    return *Dru_MyFactionRecord;
  }
  // A left click at the window point (x, y).
  static void ClickAt(R& w, int32_t x, int32_t y) { testing_support::ClickIn(w, x, y); }
  static void ClickTitle(R& w, int32_t row) { ClickAt(w, R::kListX + 2, R::kListY + 20 * row + 3); }
  static void ClickEdit(R& w) { ClickAt(w, R::kEditLeft + 2, R::kButtonTop + 2); }
  static void ClickDelete(R& w) { ClickAt(w, R::kDeleteLeft + 2, R::kButtonTop + 2); }
  // The editor open, its memo given `text`, OK pressed.
  static void EditTo(R& w, const std::string& text) {
    ASSERT_NE(w.Editor, nullptr);
    ASSERT_TRUE(w.Editor->Visible);
    w.Editor->Memo->SetText(text);
    w.Editor->Confirm();
  }
  void Close(R& w) { w.CloseWindow(); }
};

TEST_F(SectRecordsWindow, AnEmptyPayloadGivesFifteenPlaceholders) {
  for (const std::string& payload : {std::string(), std::string(1755, '\0'), std::string(40, '\0')}) {
    FreeGlobal(&Dru_MyFactionRecord);
    R& w = Open(payload);
    for (size_t i = 0; i < 15; ++i) {
      EXPECT_EQ(w.Titles[i], "新记事") << i;
      EXPECT_EQ(w.Contents[i], "") << i;
    }
    EXPECT_EQ(w.ShownTitle, "新记事");
    EXPECT_TRUE(w.Editable);
    EXPECT_EQ(w.ScrollBar->Count, 15);
    EXPECT_EQ(MenuHandler->ModalWindow, &w);
    Close(w);
    EXPECT_TRUE(world.TakeQueued().empty());
  }
}

TEST_F(SectRecordsWindow, TitlesAreTrimmedAndABlankTitleIsEmptyEvenWithContent) {
  std::string cut = Record(Text("末", std::string(20, 't')));
  cut.resize(30);  // record 15 cut short: its text ends with the payload
  std::string payload = Records({{1, Text("  门规 ", "不得欺师灭祖")}, {2, Text("", "orphan content")}, {3, "short"}});
  payload.replace(14 * 117, 117, cut);
  payload[14 * 117] = static_cast<char>(200);  // a length past 116 counts as 116
  R& w = Open(payload);
  EXPECT_EQ(w.Titles[0], "门规");
  EXPECT_EQ(w.Contents[0], "不得欺师灭祖");
  EXPECT_EQ(w.ShownTitle, "门规");
  EXPECT_EQ(w.ShownLines[0], "不得欺师灭祖");
  EXPECT_EQ(w.Titles[1], "新记事");
  EXPECT_EQ(w.Contents[1], "");
  EXPECT_EQ(w.Titles[2], "short");
  EXPECT_EQ(w.Contents[2], "");
  EXPECT_EQ(w.Titles[14], "末");
  EXPECT_EQ(w.Contents[14], std::string(29 - 16, 't'));
  // The texts that read otherwise now (a title with blanks around it, one
  // not padded to 16 bytes) go back as their records' texts.
  Close(w);
  const std::string first = Text("门规", "不得欺师灭祖"), third = Text("short", "");
  EXPECT_EQ(world.TakeQueued(), Lines{"\xA1\x19" + B(1) + B(static_cast<int>(first.size())) + first + B(3) +
                                      B(static_cast<int>(third.size())) + third});
}

TEST_F(SectRecordsWindow, ContentLinesEndOnCharacterBoundariesAfterThirtyOneBytes) {
  std::string hundred;
  for (int i = 0; i < 50; ++i) hundred += "门";
  const std::string mixed = "a" + hundred.substr(0, 98);  // 99 bytes, characters from byte 1
  const struct {
    std::string content;
    std::vector<size_t> sizes;
  } cases[] = {
      {"", {0}},
      {std::string(32, 'x'), {32}},
      {std::string(33, 'x'), {31, 2}},
      {std::string(100, 'x'), {31, 31, 31, 7}},
      {hundred, {32, 32, 32, 4}},
      {mixed, {31, 32, 32, 4}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> lines = R::ContentLines(c.content);
    ASSERT_EQ(lines.size(), c.sizes.size()) << c.content.size();
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].size(), c.sizes[i]) << c.content.size() << " line " << i;
      joined += lines[i];
    }
    EXPECT_EQ(joined, c.content);
  }
  R& w = Open(Records({{1, Text("满", hundred)}}));
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(w.ShownLines[i].size(), 32u);
  EXPECT_EQ(w.ShownLines[3].size(), 4u);
}

TEST_F(SectRecordsWindow, AClickOnATitleShowsThatRecord) {
  R& w = Open(Records({{2, Text("二", "second")}, {14, Text("十四", "fourteenth")}}));
  ClickTitle(w, 1);
  EXPECT_EQ(w.Selected, 1);
  EXPECT_EQ(w.ShownTitle, "二");
  EXPECT_EQ(w.ShownLines[0], "second");
  // Past the title's bytes the row takes no click.
  ClickAt(w, R::kListX + 5 + 8 * 2 + 1, R::kListY + 20 + 3);
  EXPECT_EQ(w.Selected, 1);
  w.ScrollBar->SetPosition(3);
  ClickTitle(w, 10);
  EXPECT_EQ(w.Selected, 13);
  EXPECT_EQ(w.ShownTitle, "十四");
  EXPECT_EQ(w.ShownLines[0], "fourteenth");
  EXPECT_EQ(w.ShownLines[1], "");
}

TEST_F(SectRecordsWindow, EditingOneRecordSendsExactlyOneEntryOnClosing) {
  const std::string first = Text("门规", "不得欺师灭祖");
  R& w = Open(Records({{1, first}, {5, Text("五", "five")}}));
  ClickTitle(w, 4);
  ClickEdit(w);
  ASSERT_NE(w.Editor, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, w.Editor.get());
  EXPECT_EQ(w.Editor->EditedText(), "five");
  EditTo(w, "  fifth  ");
  EXPECT_FALSE(w.Editor->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.Contents[4], "fifth");
  EXPECT_EQ(w.ShownLines[0], "fifth");
  Close(w);
  const std::string text = Text("五", "fifth");
  EXPECT_EQ(world.TakeQueued(), Lines{"\xA1\x19" + B(5) + B(static_cast<int>(text.size())) + text});
  EXPECT_EQ(Dru_MyFactionRecord, nullptr);
}

TEST_F(SectRecordsWindow, AnEmptyRecordAsksForItsTitleFirst) {
  R& w = Open(Records({}));
  ClickTitle(w, 2);
  ClickEdit(w);
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入记事的标题");
  testing_support::AnswerTextInput(*TextInputForm, false, "");
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.Editor, nullptr);
  for (const std::string& ignored : {std::string("新记事"), std::string("   ")}) {
    ClickEdit(w);
    testing_support::AnswerTextInput(*TextInputForm, true, ignored);
    EXPECT_EQ(w.Titles[2], "新记事");
    EXPECT_EQ(MenuHandler->ModalWindow, &w);
  }
  ClickEdit(w);
  testing_support::AnswerTextInput(*TextInputForm, true, "大事");
  EXPECT_EQ(w.Titles[2], "大事");
  EXPECT_EQ(w.ShownTitle, "大事");
  ASSERT_NE(w.Editor, nullptr);
  EXPECT_TRUE(w.Editor->Visible);
  EXPECT_EQ(w.Editor->EditedText(), "");
  EditTo(w, "比武大会");
  Close(w);
  const std::string text = Text("大事", "比武大会");
  EXPECT_EQ(world.TakeQueued(), Lines{"\xA1\x19" + B(3) + B(static_cast<int>(text.size())) + text});
}

TEST_F(SectRecordsWindow, AnEditorCancelAndAnUnchangedEditSendNothing) {
  R& w = Open(Records({{1, Text("门规", "不得欺师灭祖")}}));
  ClickEdit(w);
  w.Editor->Memo->SetText("changed");
  w.Editor->Cancel();
  EXPECT_EQ(w.Contents[0], "不得欺师灭祖");
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  ClickEdit(w);
  w.Editor->Confirm();
  Close(w);
  EXPECT_TRUE(world.TakeQueued().empty());
}

TEST_F(SectRecordsWindow, ADeletedRecordGoesAsAnEmptyText) {
  R& w = Open(Records({{1, Text("门规", "不得欺师灭祖")}, {2, Text("二", "second")}}));
  ClickDelete(w);
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要删除门规标题");
  OKCancelForm->Cancel();
  EXPECT_EQ(w.Titles[0], "门规");
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  ClickDelete(w);
  OKCancelForm->Confirm();
  EXPECT_EQ(w.Titles[0], "新记事");
  EXPECT_EQ(w.Contents[0], "");
  EXPECT_EQ(w.ShownTitle, "新记事");
  EXPECT_EQ(w.ShownLines[0], "");
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  // An empty record asks nothing.
  ClickDelete(w);
  EXPECT_FALSE(OKCancelForm->AnswerCallback);
  Close(w);
  EXPECT_EQ(world.TakeQueued(), Lines{"\xA1\x19" + B(1) + B(0)});
}

TEST_F(SectRecordsWindow, AMemberReadsButHasNoButtonsAndSendsNothing) {
  Lead(false);
  R& w = Open(Records({{1, Text("门规", "不得欺师灭祖")}, {2, Text("二", "second")}}));
  EXPECT_FALSE(w.Editable);
  ClickTitle(w, 1);
  EXPECT_EQ(w.ShownTitle, "二");
  ClickEdit(w);
  ClickDelete(w);
  EXPECT_EQ(w.Editor, nullptr);
  EXPECT_FALSE(TextInputForm->Visible);
  EXPECT_FALSE(OKCancelForm->Visible);
  w.EditPressed();
  w.DeletePressed();
  EXPECT_EQ(w.Editor, nullptr);
  w.Contents[1] = "changed";  // even a changed record goes nowhere
  Close(w);
  EXPECT_TRUE(world.TakeQueued().empty());
}

TEST_F(SectRecordsWindow, AnswersWhileTheWindowIsOpenAreIgnored) {
  R& w = Open(Records({{1, Text("门规", "x")}}));
  Send(191, B(27) + Records({}));
  EXPECT_EQ(Dru_MyFactionRecord, &w);
  EXPECT_EQ(w.Titles[0], "门规");
}

TEST_F(SectRecordsWindow, TheEditorKeepsAHundredBytesAndIsPutBackOnScreen) {
  R& w = Open(Records({}));
  w.Titles[0] = "t";
  w.EditContent();
  w.Editor->Memo->SetText(std::string(99, 'x'));
  w.Editor->Memo->InsertText("门");  // past the limit: refused
  EXPECT_LE(w.Editor->EditedText().size(), 100u);
  w.Editor->Confirm();
  EXPECT_LE(w.Contents[0].size(), 100u);

  const struct {
    int32_t left, top, x, y;
  } cases[] = {
      {800, 600, 780, 580}, {799, 599, 799, 599}, {-353, -217, 20 - 353, 20 - 217},
      {-352, -216, -352, -216}, {100, 100, 100, 100},
  };
  for (const auto& c : cases) {
    const TPoint at = E::PutBackOnScreen(c.left, c.top, E::kWidth, E::kHeight);
    EXPECT_EQ(at.X, c.x) << c.left;
    EXPECT_EQ(at.Y, c.y) << c.top;
  }
  // A drag from the editor's background moves it; the release puts it back.
  w.EditContent();
  E& editor = *w.Editor;
  testing_support::PressIn(editor, 5, 5);
  testing_support::MoveMouseTo(900, 700);
  EXPECT_EQ(editor.Left, 895);
  testing_support::ReleaseAt(900, 700);
  EXPECT_EQ(editor.Left, 780);
  EXPECT_EQ(editor.Top, 580);
  editor.Cancel();
}

}  // namespace sect_records_window_test

// The chat store: links, both wrap rules, senders, the 200 lines and the
// 200 kept messages, the listed links and the view that follows the end.
#include <string>
#include <tuple>
#include <vector>

#include "ChatTestSupport.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "testkit/NoteLogReset.h"

using namespace chat_test;

namespace {

std::string X(size_t n) { return std::string(n, 'x'); }
std::string Name(const std::string& item) { return "【" + item + "】"; }

struct StoredLine {
  std::string Text;
  std::vector<std::string> Links;  // the names the line shows
  int32_t Sender;
};

std::vector<StoredLine> Lines(const TNoteLog& notes) {
  std::vector<StoredLine> out;
  for (int32_t i = 0; i < notes.LineCount; ++i) {
    StoredLine line{notes.LineTexts[static_cast<size_t>(i)], {}, notes.Lines[static_cast<size_t>(i)].Sender};
    for (const rItemFocus& link : notes.LineLinks[static_cast<size_t>(i)])
      if (!link.Name.empty()) line.Links.push_back(link.Name);
    out.push_back(line);
  }
  return out;
}

std::string Describe(const std::vector<StoredLine>& lines) {
  std::string out;
  for (const StoredLine& l : lines) {
    out += "[" + testing_support::ToHex(l.Text) + "] sender " + std::to_string(l.Sender) + " links";
    for (const std::string& n : l.Links) out += " " + testing_support::ToHex(n);
    out += "\n";
  }
  return out;
}

}  // namespace

TEST_F(ChatWorld, MessagesWrapIntoLinesWithTheirLinksAndSenders) {
  const std::string sword = Name("木剑");
  const std::string longName = Name(kLongItemName);
  const std::string a = Link(kShortItem);
  struct Case {
    const char* what;
    std::string text;
    int kind;
    bool onlyListed;
    std::vector<StoredLine> lines;
  } cases[] = {
      {"31 display bytes fit", X(31), 1, false, {{X(31), {}, 7}}},
      {"32 wrap", X(32), 1, false, {{X(31), {}, 7}, {"    x", {}, -1}}},
      {"friends wrap as chat", X(32), 13, false, {{X(31), {}, 7}, {"    x", {}, -1}}},
      {"27 plain bytes fit", X(27), 10, false, {{X(27), {}, 7}}},
      {"28 plain bytes wrap", X(28), 16, false, {{X(27), {}, 7}, {"    x", {}, -1}}},
      {"a kind past 16 wraps plainly", X(28), 200, false, {{X(27), {}, 7}, {"    x", {}, -1}}},
      {"a double-byte character across the limit moves", X(30) + "中", 1, false, {{X(30), {}, 7}, {"    中", {}, -1}}},
      {"a plain double-byte character moves", X(26) + "中", 11, false, {{X(26), {}, 7}, {"    中", {}, -1}}},
      {"a link name across the wrap moves whole", X(27) + Link(kSword), 1, false,
       {{X(27), {}, 7}, {"    " + sword, {sword}, -1}}},
      {"a rumour keeps no sender", X(5), 9, false, {{X(5), {}, -1}}},
      {"an unlisted link goes", "ab" + Link(kSword) + "cd", 1, true, {{"abcd", {}, 7}}},
      {"a sixth link stays raw, a fifth in a line too", a + a + a + a + a + a, 1, false,
       {{Name("A") + Name("A") + Name("A") + Name("A") + a + a, {Name("A"), Name("A"), Name("A"), Name("A")}, 7}}},
      {"a nameless item ends the line's links", Link(kNamelessItem) + "z" + Link(kSword), 1, false,
       {{Link(kNamelessItem) + "z" + Link(kSword), {}, 7}}},
      {"a name longer than a line after the blanks goes on a line of its own", X(10) + Link(kLongItem) + "yz", 1, false,
       {{X(10), {}, 7}, {"    " + longName, {longName}, -1}, {"    yz", {}, -1}}},
      {"a name longer than a line at the start too", Link(kLongItem) + "abc", 1, false,
       {{longName, {longName}, 7}, {"    abc", {}, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tqo_NoteForm& log = Log();
    TNoteLog& notes = Notes();
    log.ClearChat();
    notes.AddChatLine(c.text, c.kind, c.onlyListed, 7);
    EXPECT_EQ(Describe(Lines(notes)), Describe(c.lines));
    ASSERT_EQ(notes.HistoryCount, 1);
    EXPECT_EQ(notes.ChatLines[0].Kind, c.kind & 0xFF);
  }
}

TEST_F(ChatWorld, TheFifthLinkOfAMessageIsTheLastOneNamed) {
  TNoteLog& notes = Notes();
  const std::string a = Link(kShortItem);
  notes.AddChatLine(a + a + a + a + a + a, 1, false, 7);
  EXPECT_EQ(notes.LinkCount, 5);
  EXPECT_EQ(notes.MessageLinks[4].Name, Name("A"));
  EXPECT_EQ(notes.MessageLinks[4].DisplayPosition, 20);
  EXPECT_EQ(notes.MessageLinks[4].RawPosition, 24);
  // The history keeps the message as it was shown: five names, one raw link.
  EXPECT_EQ(notes.History[0], Name("A") + Name("A") + Name("A") + Name("A") + Name("A") + a);
}

TEST_F(ChatWorld, LinkNamesKeepTheirPlaceAndKeys) {
  TNoteLog& notes = Notes();
  notes.AddChatLine("ab" + Link(kSword, 0x0203, 9) + "c" + Link(kShortItem, 1, 2), 1, false, 7);
  const rItemFocus& first = notes.LineLinks[0][0];
  const rItemFocus& second = notes.LineLinks[0][1];
  EXPECT_EQ(first.Name, Name("木剑"));
  EXPECT_EQ(first.PixelOffset, 2 * 8);
  EXPECT_EQ(first.Key, kSword | 0x0203u << 16);
  EXPECT_EQ(first.Flags, 9);
  EXPECT_EQ(second.Name, Name("A"));
  EXPECT_EQ(second.PixelOffset, (2 + 8 + 1) * 8);
}

TEST_F(ChatWorld, ListedLinksComeOffTheTextAndDecideWhichLinksShow) {
  TNoteLog& notes = Notes();
  std::string text = LinkTable({Link(kSword)}) + "<全>GM: " + Link(kSword) + Link(kShortItem);
  EXPECT_TRUE(notes.ReadItemLinkTable(text));
  EXPECT_EQ(notes.ListedLinkCount, 1);
  EXPECT_EQ(text, "<全>GM: " + Link(kSword) + Link(kShortItem));
  notes.AddChatLine(text, 1, true, 7);
  EXPECT_EQ(notes.LineTexts[0], "<全>GM: " + Name("木剑"));

  // A table longer than its text keeps the keys that are whole.
  std::string cut = std::string("\x03", 1) + Link(kSword).substr(1) + "ab";
  EXPECT_FALSE(notes.ReadItemLinkTable(cut));
  EXPECT_EQ(notes.ListedLinkCount, 1);
  // The count byte's most: 255 keys, all held.
  std::string full(1, '\xFF');
  for (int i = 0; i < 255; ++i) full += Link(static_cast<uint16_t>(i)).substr(1);
  EXPECT_TRUE(notes.ReadItemLinkTable(full));
  EXPECT_EQ(notes.ListedLinkCount, 255);
  EXPECT_TRUE(notes.IsListedItemLink(Link(254).substr(1)));
  EXPECT_FALSE(notes.IsListedItemLink(Link(255).substr(1)));
  std::string empty;
  EXPECT_FALSE(notes.ReadItemLinkTable(empty));
  EXPECT_EQ(notes.ListedLinkCount, 0);
}

TEST_F(ChatWorld, TheStoreKeepsTheLast200LinesAndMessages) {
  Tqo_NoteForm& log = Log();
  TNoteLog& notes = Notes();
  notes.AddChatLine("", 1, false, 7);  // a message without a line
  EXPECT_EQ(notes.HistoryCount, 1);
  EXPECT_EQ(notes.LineCount, 0);
  for (int i = 1; i <= 200; ++i) notes.AddChatLine("line " + std::to_string(i), i % 2 ? 1 : 10, false, i);
  ASSERT_EQ(notes.LineCount, 200);
  ASSERT_EQ(notes.HistoryCount, 200);
  EXPECT_EQ(notes.History[0], "line 1");  // the empty message went first
  EXPECT_EQ(notes.LineTexts[0], "line 1");
  EXPECT_EQ(notes.Lines[0].HistoryIndex, 0);
  notes.AddChatLine("line 201", 1, false, 201);
  EXPECT_EQ(notes.LineCount, 200);
  EXPECT_EQ(notes.LineTexts.front(), "line 2");
  EXPECT_EQ(notes.LineTexts.back(), "line 201");
  EXPECT_EQ(notes.History.front(), "line 2");
  EXPECT_EQ(notes.Lines[0].HistoryIndex, 0);
  EXPECT_EQ(notes.Lines[199].HistoryIndex, 199);
  EXPECT_EQ(notes.ChatLines[199].Text, "line 201");
  EXPECT_EQ(notes.ChatLines[199].Sender, 201);
  EXPECT_EQ(notes.ChatLines[0].Kind, 10);

  log.ClearChat();
  EXPECT_EQ(notes.LineCount, 0);
  EXPECT_TRUE(notes.ChatLines.empty());
  EXPECT_TRUE(notes.LineTexts.empty());
}

TEST_F(ChatWorld, KeptMessagesAreCutTo90BytesOnACharacterBoundary) {
  TNoteLog& notes = Notes();
  notes.AddChatLine(X(89) + "中文", 1, false, 7);
  EXPECT_EQ(notes.History[0], X(89));
  notes.AddChatLine(X(88) + "中文", 1, false, 7);
  EXPECT_EQ(notes.History[1], X(88) + "中");
}

TEST_F(ChatWorld, TheViewFollowsTheEndOnlyWhileTheEndIsShown) {
  Tqo_NoteForm& log = Log();
  TNoteLog& notes = Notes();
  for (int i = 0; i < 30; ++i) notes.AddChatLine("l", 1, false, 1);
  EXPECT_EQ(log.TopLine, 10);
  log.ScrollUp();
  EXPECT_EQ(log.TopLine, 9);
  notes.AddChatLine("l", 1, false, 1);
  EXPECT_EQ(log.TopLine, 9);  // scrolled up: the view stays
  log.ScrollDown();
  log.ScrollDown();
  EXPECT_EQ(log.TopLine, 11);
  log.ScrollDown();
  EXPECT_EQ(log.TopLine, 11);  // at the end already
  notes.AddChatLine("l", 1, false, 1);
  EXPECT_EQ(log.TopLine, 12);
}

TEST_F(ChatWorld, TheThumbShowsThePlaceAndMovesIt) {
  Tqo_NoteForm& log = Log();
  TNoteLog& notes = Notes();
  for (int i = 0; i < 60; ++i) notes.AddChatLine("l", 1, false, 1);
  EXPECT_EQ(log.Thumb->Top, log.Thumb->MaxPos);  // at the end
  log.TopLine = 20;
  log.UpdateThumb();
  EXPECT_EQ(log.Thumb->Top, 36 + (322 - 36) * 20 / 40);
  log.Thumb->SetPosition(36);
  log.ThumbMoved();
  EXPECT_EQ(log.TopLine, 0);
  log.Thumb->SetPosition(322);
  log.ThumbMoved();
  EXPECT_EQ(log.TopLine, 40);
}

namespace {

// Every value of a log that the reset must bring back (the line layout,
// which it keeps, is compared apart).
auto ClearedValues(const TNoteLog& n) {
  std::vector<std::tuple<std::string, int, int>> notices;
  for (const TNoteNotice& notice : n.Notices) notices.emplace_back(notice.Text, notice.Lead, notice.Colour);
  std::vector<std::tuple<int, int32_t, int32_t>> lines;
  for (const TNoteLine& line : n.Lines) lines.emplace_back(line.Kind, line.Sender, line.HistoryIndex);
  std::vector<std::tuple<std::string, uint32_t, int, int32_t>> lineLinks;
  for (const auto& row : n.LineLinks)
    for (const rItemFocus& link : row) lineLinks.emplace_back(link.Name, link.Key, link.Flags, link.PixelOffset);
  std::vector<std::tuple<std::string, int, int32_t, int32_t>> messageLinks;
  for (const TNote_ItemFocus& link : n.MessageLinks)
    messageLinks.emplace_back(link.Name, link.ItemNumber, link.DisplayPosition, link.RawPosition);
  return std::make_tuple(n.StepInterval, n.LastStepTime, n.ScrollPos, notices, n.DisplayMode, n.BackgroundMode,
                         n.ListedLinkCount, n.LinkCount, n.LineCount, n.Capacity, n.LineTexts, n.ListedLinks,
                         messageLinks, lines, lineLinks, n.CurrentDisplayText, n.History, n.HistoryCount,
                         n.SystemMessages.size(), n.ChatLines.size());
}

}  // namespace

TEST_F(ChatWorld, AResetLogIsAsANewOne) {
  // A field added to the log must be brought back by the reset and compared
  // here; this size tells when one was added.
  static_assert(sizeof(TNoteLog) == 42568, "a new field: have ResetNoteLog bring it back and compare it here");
  const TNoteLog fresh;
  TNoteLog& notes = Notes();
  // Everything messages and the window can leave in it.
  std::string text = LinkTable({Link(kSword)}) + "<全>GM: " + Link(kSword) + Link(kShortItem);
  ASSERT_TRUE(notes.ReadItemLinkTable(text));
  for (int i = 0; i < 210; ++i) notes.AddChatLine(text + X(static_cast<size_t>(i % 90)), 1 + i % 3, true, i);
  notes.AddSystemMessage("a notice", 2);
  notes.AddSystemMessage(X(40), 3);
  Wait(500);
  notes.StepNotices();
  notes.DisplayMode = 3;
  notes.BackgroundMode = 1;
  notes.Capacity = 7;
  notes.CurrentDisplayText = "shown";
  const int32_t charsPerLine = notes.CharsPerLine;
  const int32_t charWidth = notes.CharWidth;
  ASSERT_NE(ClearedValues(notes), ClearedValues(fresh));

  testkit::ResetNoteLog(notes);
  EXPECT_EQ(ClearedValues(notes), ClearedValues(fresh));
  // The window's layout stays.
  EXPECT_EQ(notes.CharsPerLine, charsPerLine);
  EXPECT_EQ(notes.CharWidth, charWidth);
  // And it works as a new one: lines and notices enter as they would.
  notes.AddChatLine("again", 1, false, 7);
  EXPECT_EQ(notes.LineCount, 1);
  EXPECT_EQ(notes.LineTexts[0], "again");
  notes.AddSystemMessage("b", 1);
  ASSERT_EQ(notes.Notices.size(), 1u);
  EXPECT_EQ(notes.Notices[0].Lead, 31);
}

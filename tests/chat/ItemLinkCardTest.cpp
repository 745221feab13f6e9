// Chat item links and the item card: a line's link table decides which
// links it shows, and a listed link opens the card of its instance with
// the record's price.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ChatTestSupport.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/chat/Tqo_NoteForm.h"

using namespace chat_test;

namespace {

// The log's first text row, as the log window test measures it.
constexpr int32_t kLogTextLeft = 20;
constexpr int32_t kLogFirstRow = 64 + 32;
int32_t LogRowTop(int row) { return kLogFirstRow + row * 16; }

TEST_F(ChatWorld, ATableCountOfZeroListsNoLink) {
  TNoteLog& notes = Notes();
  std::string text = std::string(1, '\0') + "<全>GM: " + Link(kSword, 3, 1);
  EXPECT_TRUE(notes.ReadItemLinkTable(text));
  EXPECT_EQ(notes.ListedLinkCount, 0);
  for (const std::string& link : {Link(kSword, 3, 1), Link(kSword), Link(0)})
    EXPECT_FALSE(notes.IsListedItemLink(link.substr(1)));
  notes.AddChatLine(text, 1, true, 7);
  EXPECT_EQ(notes.LineTexts[0].find("木剑"), std::string::npos) << "no bracketed name for an unlisted link";
}

TEST_F(ChatWorld, LinksDifferingOnlyInTheConditionByteAreDifferent) {
  TNoteLog& notes = Notes();
  std::string text = LinkTable({Link(kSword, 3, 1)});
  EXPECT_TRUE(notes.ReadItemLinkTable(text));
  EXPECT_TRUE(notes.IsListedItemLink(Link(kSword, 3, 1).substr(1)));
  EXPECT_FALSE(notes.IsListedItemLink(Link(kSword, 3, 2).substr(1)));
}

TEST_F(ChatWorld, ShowItemLinkInfoOpensTheCardOfTheLink) {
  const std::string link = Link(kSword, 0x0203, 9).substr(1);
  Tqo_NoteForm::ShowItemLinkInfo(ItemInfoForm, link, 400, 300, -1);
  EXPECT_EQ(ItemInfoForm->ItemNumber, kSword);
  EXPECT_EQ(ItemInfoForm->ValueWord, 0x0203);
  EXPECT_EQ(ItemInfoForm->ConditionByte, 9);
  EXPECT_EQ(ItemInfoForm->Line(Tqo_ItemInfoForm::kTitle)->Caption, "木剑");
  EXPECT_EQ(ItemInfoForm->Line(Tqo_ItemInfoForm::kPrice)->Caption, "") << "price -1 and a weapon";
  Tqo_NoteForm::ShowItemLinkInfo(ItemInfoForm, link, 400, 300, 20);
  EXPECT_EQ(ItemInfoForm->Line(Tqo_ItemInfoForm::kPrice)->Caption, "价格 20 两");
  // A cut link opens nothing.
  ItemInfoForm->ItemNumber = 0;
  Tqo_NoteForm::ShowItemLinkInfo(ItemInfoForm, link.substr(0, 4), 400, 300, -1);
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0);
  Tqo_NoteForm::ShowItemLinkInfo(nullptr, link, 400, 300, -1);
}

TEST_F(ChatWorld, RestingOnAListedLinkOpensItsCardWithTheRecordPrice) {
  TNoteLog& notes = Notes();
  std::string text = LinkTable({Link(kSword, 3, 1)}) + "ab" + Link(kSword, 3, 1);
  ASSERT_TRUE(notes.ReadItemLinkTable(text));
  notes.AddChatLine(text, 1, true, 42);
  const int32_t linkX = kLogTextLeft + 2 * 8;
  MoveTo(linkX + 4, LogRowTop(0) + 4);
  MoveTo(linkX + 5, LogRowTop(0) + 4);
  Frame();
  ASSERT_TRUE(ItemInfoForm->Visible);
  EXPECT_EQ(ItemInfoForm->ItemNumber, kSword);
  EXPECT_EQ(ItemInfoForm->ValueWord, 3);
  EXPECT_EQ(ItemInfoForm->ConditionByte, 1);
  EXPECT_EQ(ItemInfoForm->Line(Tqo_ItemInfoForm::kPrice)->Caption, "");
  // Centred on the mouse's row, kept on the screen.
  EXPECT_EQ(ItemInfoForm->Top, std::max(20, LogRowTop(0) + 4 - Tqo_ItemInfoForm::kHeight / 2));
}

}  // namespace

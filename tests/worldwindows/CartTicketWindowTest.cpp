// The ticket window of a coach or boat office: the lines a station sells,
// the destinations and kinds of a line, the refused lines, the fare in 64
// bits, the order of the purchase's notices, the request, the rows of the
// three lists and what the window draws.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "WindowWorlds.h"
#include "core/Lifetime.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "support/BagWorld.h"
#include "support/ScreenInput.h"
#include "support/TestSupport.h"
#include "support/WindowFrame.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/travel/TDru_CartTicket.h"
#include "world/travel/CartTickets.h"
#include "world/role/Tqo_Role.h"

namespace cart_ticket_test {

using W = TDru_CartTicket;

constexpr int32_t kLinePrice = 100;

class CartTicketWindow : public window_test::BagWindowWorld {
 protected:
  CartTicketWindow() {
    if (!MenuHandler) CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    for (int32_t line = 1; line <= 6; ++line) Price(line, kLinePrice * line);
    R().Money = 1000000;
    TakeQueued();
  }
  void Price(int32_t line, int32_t price) {
    TItemRecord& r = Item({CartTicketItem(line), 20});
    std::memcpy(r.Bytes + TItemRecord::kPrice, &price, 4);
  }
  W& Open(int32_t station) {
    CreateGlobalWindow(Dru_CartTicket, "Dru_CartTicket", false);
    Dru_CartTicket->Open(station);
    return *Dru_CartTicket;
  }
  // A press in row r of a list, `dx` pixels right of its Left; a list not
  // shown is opened first by its button, as the player opens it.
  void Press(Tqo_GrBasic& list, int32_t row, int32_t dx = 24) {
    W& w = *Dru_CartTicket;
    if (MenuHandler->Popup != &list) {
      Tqo_Button* button = &list == w.LineList          ? w.LineButton
                           : &list == w.DestinationList ? w.DestinationButton
                                                        : w.KindButton;
      Advance(Tqo_Button::kPressedMs + 1);  // the button's last press has come up
      testing_support::ClickCentreOf(*button);
      MenuHandler->ProcessDeferred();
      ASSERT_EQ(MenuHandler->Popup, &list);
    }
    testing_support::ClickIn(list, dx, 10 + 20 * row + 8);
  }
  // Scrolls the destination list until the entry shows and presses its row.
  void ChooseDestination(W& w, int32_t entry) {
    TDru_CartTicketPop2& list = *w.DestinationList;
    while (entry - list.TopIndex >= list.VisibleRows && list.TopIndex < list.MaxTop()) list.ScrollDown();
    Press(list, entry - list.TopIndex);
  }
  // Chooses the line row, then (when not negative) the destination entry
  // and the kind row.
  void Choose(W& w, int32_t lineRow, int32_t destination = -1, int32_t kindRow = -1) {
    Press(*w.LineList, lineRow);
    if (destination >= 0) ChooseDestination(w, destination);
    if (kindRow >= 0) Press(*w.KindList, kindRow);
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& m : NoteLog->SystemMessages) out.push_back(m.Text);
    return out;
  }
  std::vector<std::string> Sent() { return testing_support::TakeQueuedRequests(); }
  // The requests sent so far as hexadecimal text.
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& r : Sent()) out.push_back(testing_support::ToHex(r));
    return out;
  }
  static std::vector<std::string> HexOf(const char* bytes) {
    return {testing_support::ToHex(testing_support::Hex(bytes))};
  }
};

// --- Lines and stations ------------------------------------------------------------------------

struct StationCase {
  int32_t station;
  std::vector<std::string> lines;
  std::string name;
  int32_t nameOffset;
};

TEST_F(CartTicketWindow, TheLineListAndTheNameFollowTheStation) {
  const std::vector<std::string> coach = {"京华上行线", "京衡下行线", "西雁下行线", "西高上行线"};
  const StationCase cases[] = {
      {1, coach, "京城站", 59},
      {2, {"京华上行线", "京衡下行线"}, "衡山站", 59},
      {5, {"京华上行线", "京衡下行线"}, "华山站", 59},
      {10, coach, "扬州", 67},
      {8, coach, "峨嵋逍遥洞站", 35},
      {14, {"扬州艋舯线", "扬州赤嵌线"}, "扬州港", 59},
      {15, {"扬州赤嵌线"}, "赤嵌港", 59},
      {16, {"扬州艋舯线"}, "艋舯港", 59},
      // A station number outside 1..19 has no name and the coach lines.
      {0, coach, "", 83},
      {20, coach, "", 83},
      {300, coach, "", 83},
  };
  for (const StationCase& c : cases) {
    W& w = Open(c.station);
    EXPECT_EQ(w.LineList->LineNames, c.lines) << c.station;
    EXPECT_EQ(w.StationName, c.name) << c.station;
    EXPECT_EQ(w.NameOffset, c.nameOffset) << c.station;
    EXPECT_EQ(MenuHandler->ModalWindow, &w);
    w.Close();
  }
  EXPECT_EQ(Dru_CartTicket, nullptr);
  // A number beyond a byte is no station rather than a wrapped one.
  EXPECT_EQ(Open(257).Station, 0);
  Dru_CartTicket->Close();
}

struct DestinationCase {
  int32_t station;
  int32_t lineRow;
  int32_t line;
  std::vector<std::string> destinations;
  size_t kinds;
};

TEST_F(CartTicketWindow, ALineOffersTheLaterStopsAndItsKinds) {
  const DestinationCase cases[] = {
      // Line 1 at 扬州 (stop 2): stops 3..10.
      {10, 0, 1, {"衡 山 站", "大 理 站", "苗族市集", "西 夏 站", "回族市集", "华 山 站", "外国市集", "京 城 站"}, 2},
      // Line 2 at 衡山站 (stop 8): stops 9 and 10.
      {2, 1, 2, {"扬 州 站", "京 城 站"}, 2},
      // Line 3 at 西夏站 (stop 1): eleven, the last 西夏站 again.
      {4, 2, 3,
       {"高昌迷宫站", "血刀山洞站", "大理站", "峨嵋逍遥洞站", "梅庄山洞站", "扬州山洞站", "扬州站", "京城站",
        "丐帮山洞站", "雁门马洞站", "西夏站"},
       2},
      {14, 0, 5, {"艋舯港", "扬州港"}, 1},
      {14, 1, 6, {"赤嵌港", "扬州港"}, 1},
      {15, 0, 6, {"扬州港"}, 1},
      {16, 0, 5, {"扬州港"}, 1},
      // Stations 17-19 are not on lines 3 and 4: no destination.
      {17, 2, 3, {}, 2},
      {19, 3, 4, {}, 2},
      // Nor is a station outside 1..19 on any line.
      {0, 0, 1, {}, 2},
  };
  for (const DestinationCase& c : cases) {
    W& w = Open(c.station);
    Choose(w, c.lineRow);
    EXPECT_EQ(w.LineList->Selection, c.lineRow) << c.station;
    EXPECT_EQ(w.ChosenLine(), c.line) << c.station;
    EXPECT_EQ(w.Destinations, c.destinations) << c.station << " line " << c.line;
    EXPECT_EQ(w.DestinationList->ItemCount, static_cast<int32_t>(c.destinations.size()));
    EXPECT_EQ(w.KindList->KindNames.size(), c.kinds) << c.station;
    EXPECT_EQ(w.KindList->KindNames.at(0), "个人票");
    if (c.kinds == 2) {
      EXPECT_EQ(w.KindList->KindNames.at(1), "七人团体票");
    }
    EXPECT_EQ(w.LineKey, IsBoatTicketStation(c.station) ? c.station : c.lineRow);
    w.Close();
  }
}

TEST_F(CartTicketWindow, StationsOfLinesThreeAndFourRefuseLinesOneAndTwo) {
  for (int32_t station : {6, 7, 8, 9, 11, 12, 13})
    for (int32_t row : {0, 1}) {
      W& w = Open(station);
      Choose(w, row);
      EXPECT_EQ(w.LineList->Selection, -1) << station;
      EXPECT_TRUE(w.Destinations.empty());
      EXPECT_EQ(w.LineKey, -1);
      EXPECT_EQ(Notices().back(), "本站无售此路线的票");
      w.Close();
    }
  // Line 3 at station 7 (stop 3) is sold: stops 4..12.
  W& w = Open(7);
  const size_t before = Notices().size();
  Choose(w, 2);
  EXPECT_EQ(w.LineList->Selection, 2);
  EXPECT_EQ(w.Destinations.size(), 9u);
  EXPECT_EQ(Notices().size(), before);
  w.Close();
}

TEST_F(CartTicketWindow, ChangingTheLineClearsDestinationAndFareButKeepsTheKind) {
  W& w = Open(1);
  Choose(w, 0, 2, 1);
  ASSERT_NE(w.Fare, 0);
  Choose(w, 2);
  EXPECT_EQ(w.DestinationList->Selection, -1);
  EXPECT_EQ(w.Fare, 0);
  EXPECT_EQ(w.KindList->Selection, 1);
  EXPECT_EQ(w.DestinationList->TopIndex, 0);
  // Choosing a destination of the new line computes the fare again with
  // the kept kind: line 3 at 京城站 (stop 9), one stop, group.
  Press(*w.DestinationList, 0);
  EXPECT_EQ(w.Fare, 3 * kLinePrice * 7);
  w.Close();
}

// --- Fares -------------------------------------------------------------------------------------

TEST_F(CartTicketWindow, TheFareIsPricePerStopTimesStopsAndSevenTimesThatForAGroup) {
  W& w = Open(10);
  Choose(w, 0, 1);
  EXPECT_EQ(w.Fare, 0) << "no kind chosen yet";
  Press(*w.KindList, 0);
  EXPECT_EQ(w.Fare, 2 * kLinePrice);
  Press(*w.KindList, 1);
  EXPECT_EQ(w.Fare, 7 * 2 * kLinePrice);
  ChooseDestination(w, 7);
  EXPECT_EQ(w.Fare, 7 * 8 * kLinePrice);
  w.Close();
  // A ticket without an item record costs nothing.
  ItemIdIndex[CartTicketItem(6)] = 0;
  W& boat = Open(15);
  Choose(boat, 0, 0, 0);
  EXPECT_EQ(boat.Fare, 0);
  boat.Close();
}

TEST_F(CartTicketWindow, TheFareDoesNotWrapIn32Bits) {
  Price(3, 2000000000);
  R().Money = 4000000000u;
  W& w = Open(4);
  Choose(w, 2, 10, 1);
  EXPECT_EQ(w.Fare, int64_t{2000000000} * 11 * 7);
  w.Buy();
  EXPECT_EQ(Notices().back(), "钱不够");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Dru_CartTicket, nullptr);
}

// --- Buying ------------------------------------------------------------------------------------

struct RefusalCase {
  int32_t station;
  int32_t lineRow, destinationRow, kindRow;
  uint32_t money;
  const char* notice;
};

TEST_F(CartTicketWindow, AMissingChoiceOrTooLittleMoneyIsToldAndTheWindowCloses) {
  const RefusalCase cases[] = {
      {1, -1, -1, -1, 1000000, "请选择路线"},
      {1, -1, -1, 0, 1000000, "请选择路线"},
      {1, 0, -1, -1, 1000000, "请选择讫站"},
      {1, 0, -1, 1, 1000000, "请选择讫站"},
      {1, 0, 0, -1, 1000000, "请选择人数"},
      // Line 3 at 外国市集: nothing to choose as destination.
      {17, 2, 0, 0, 1000000, "请选择讫站"},
      // 扬州 to 大理: 200 a person, 1400 for seven.
      {10, 0, 1, 1, 1399, "钱不够"},
      {10, 0, 1, 0, 199, "钱不够"},
  };
  for (const RefusalCase& c : cases) {
    R().Money = c.money;
    W& w = Open(c.station);
    if (c.lineRow >= 0) Press(*w.LineList, c.lineRow);
    if (c.destinationRow >= 0) ChooseDestination(w, c.destinationRow);
    if (c.kindRow >= 0) Press(*w.KindList, c.kindRow);
    const Tqo_GrBasic* lists[] = {w.LineList, w.DestinationList, w.KindList};
    w.Buy();
    EXPECT_EQ(Notices().back(), c.notice) << c.station << " " << c.lineRow << c.destinationRow << c.kindRow;
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Dru_CartTicket, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    for (const Tqo_GrBasic* list : lists) EXPECT_FALSE(MenuHandler->HasWindow(list));
    MenuHandler->ProcessDeferred();
  }
}

struct PurchaseCase {
  int32_t station;
  int32_t lineRow, destinationRow, kindRow;
  const char* request;
};

TEST_F(CartTicketWindow, OKSendsLineFromStopToStopAndKindCode) {
  const PurchaseCase cases[] = {
      {14, 1, 0, 0, "99 05 06 01 02 01"},
      {14, 0, 1, 0, "99 05 05 01 03 01"},
      {15, 0, 0, 0, "99 05 06 02 03 01"},
      {16, 0, 0, 0, "99 05 05 02 03 01"},
      {10, 0, 1, 0, "99 05 01 02 04 01"},
      {10, 0, 1, 1, "99 05 01 02 04 07"},
      {2, 1, 1, 0, "99 05 02 08 0A 01"},
      {4, 3, 10, 1, "99 05 04 01 0C 07"},
  };
  for (const PurchaseCase& c : cases) {
    W& w = Open(c.station);
    Choose(w, c.lineRow, c.destinationRow, c.kindRow);
    w.Buy();
    EXPECT_EQ(SentHex(), HexOf(c.request)) << c.station;
    EXPECT_EQ(Dru_CartTicket, nullptr);
    MenuHandler->ProcessDeferred();
  }
}

TEST_F(CartTicketWindow, AFareEqualToTheMoneyIsPaid) {
  R().Money = 1400;
  W& w = Open(10);
  Choose(w, 0, 1, 1);
  w.Buy();
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(CartTicketWindow, CancelClosesWithoutSending) {
  W& w = Open(10);
  Choose(w, 0, 1, 1);
  w.Cancel();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Dru_CartTicket, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

// --- The lists' rows ---------------------------------------------------------------------------

TEST_F(CartTicketWindow, OnlyTheRowsAListShowsCanBeChosen) {
  W& w = Open(14);
  Choose(w, 0, 0);
  // One kind row at a boat station: a press below it chooses nothing.
  Press(*w.KindList, 1);
  EXPECT_EQ(w.KindList->Selection, -1);
  // The kind list's click area starts 20 pixels in, its hover area 15.
  Press(*w.KindList, 0, 19);
  EXPECT_EQ(w.KindList->Selection, -1);
  // The click area ends 132 pixels in, past the list's 129 pixels: a
  // player's press there lands outside the pop-up, so the end is read off
  // the rows; the last pixel of the list takes the press.
  const TPoint row0 = testing_support::ScreenPointIn(*w.KindList, 0, 10 + 8);
  EXPECT_EQ(w.KindList->RowAt(row0.X + 132, row0.Y), 0);
  EXPECT_EQ(w.KindList->RowAt(row0.X + 133, row0.Y), -1);
  Press(*w.KindList, 0, TDru_CartTicket::kListWidth - 1);
  EXPECT_EQ(w.KindList->Selection, 0);
  // Two destinations: the third row is empty.
  Press(*w.DestinationList, 1);
  EXPECT_EQ(w.DestinationList->Selection, 1);
  Press(*w.DestinationList, 2);
  EXPECT_EQ(w.DestinationList->Selection, 1);
  // The line list's rows start 8 pixels in.
  Press(*w.LineList, 1, 8);
  EXPECT_EQ(w.LineList->Selection, 1);
  Press(*w.LineList, 2, 8);
  EXPECT_EQ(w.LineList->Selection, 1);
  Press(*w.LineList, 0, 7);
  EXPECT_EQ(w.LineList->Selection, 1);
  // Between two rows (16 high every 20) nothing is hit.
  testing_support::ClickIn(*w.LineList, 20, 10 + 17);
  EXPECT_EQ(w.LineList->Selection, 1);
  w.Close();
}

TEST_F(CartTicketWindow, TheDestinationListScrollsAndAChoiceCountsFromItsTop) {
  W& w = Open(1);
  Choose(w, 0);
  ASSERT_EQ(w.Destinations.size(), 9u);
  EXPECT_EQ(w.DestinationList->PageSize, 6);
  EXPECT_EQ(w.DestinationList->VisibleRows, 6);
  // Below the sixth row nothing is shown, so nothing is chosen.
  Press(*w.DestinationList, 6);
  EXPECT_EQ(w.DestinationList->Selection, -1);
  w.DestinationList->ScrollDown();
  w.DestinationList->ScrollDown();
  ASSERT_EQ(w.DestinationList->TopIndex, 2);
  const std::vector<TDrawnText> rows = w.DestinationList->FrameTexts(0, 0);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].Text, "大 理 站");
  EXPECT_EQ(rows[5].Text, "外国市集");
  Press(*w.DestinationList, 1);
  EXPECT_EQ(w.DestinationList->Selection, 3);
  EXPECT_EQ(w.Destinations[3], "苗族市集");
  w.Close();
}

TEST_F(CartTicketWindow, TheRowUnderTheMouseIsLit) {
  W& w = Open(14);
  Choose(w, 0);
  TDru_CartTicketPop1& lines = *w.LineList;
  std::vector<TDrawnText> rows = lines.FrameTexts(lines.Left + 8, lines.Top + 30 + 4);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].X, TDru_CartTicketPop1::kLeft + 8);
  EXPECT_EQ(rows[1].Y, TDru_CartTicketPop1::kTop + 30);
  EXPECT_EQ(rows[0].Colour, 0x001F);
  EXPECT_EQ(rows[0].Back, 0);
  EXPECT_EQ(rows[1].Colour, 0x07E0);
  EXPECT_EQ(rows[1].Back, 0xF800);
  EXPECT_EQ(rows[1].LineHeight, 15);
  EXPECT_EQ(rows[1].Width, 128);
  // The kind list lights from 15 pixels in, though it takes presses from 20.
  TDru_CartTicketPop3& kinds = *w.KindList;
  rows = kinds.FrameTexts(kinds.Left + 16, kinds.Top + 12);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].X, TDru_CartTicketPop3::kLeft + 15);
  EXPECT_EQ(rows[0].Colour, 0x07E0);
  rows = kinds.FrameTexts(kinds.Left + 14, kinds.Top + 12);
  EXPECT_EQ(rows[0].Colour, 0x001F);
  w.Close();
}

// --- Drawing -----------------------------------------------------------------------------------

TEST_F(CartTicketWindow, TheWindowDrawsStationChoicesRouteAndFare) {
  W& w = Open(10);
  std::vector<TDrawnText> texts = w.FrameTexts();
  ASSERT_EQ(texts.size(), 2u) << "the name and the route before any choice";
  EXPECT_EQ(texts[1].Text, "扬州 -> ");
  Choose(w, 0, 1, 0);
  texts = w.FrameTexts();
  const auto at = [&texts](const std::string& text) {
    const TDrawnText* t = FindDrawnText(texts, text);
    EXPECT_NE(t, nullptr) << text;
    return t ? *t : TDrawnText{};
  };
  const TDrawnText name = at("扬州");
  EXPECT_EQ(name.X, W::kLeft + 284 + 67);
  EXPECT_EQ(name.Y, W::kTop + 70);
  EXPECT_EQ(name.Width, 144);
  const TDrawnText line = at("京华上行线");
  EXPECT_EQ(line.X, W::kLeft + 76);
  EXPECT_EQ(line.Y, W::kTop + 153);
  EXPECT_EQ(line.Colour, 0x07FF);
  const TDrawnText destination = at("大 理 站");
  EXPECT_EQ(destination.X, W::kLeft + 300);
  EXPECT_EQ(destination.Colour, 0xFFFF);
  const TDrawnText kind = at("个人票");
  EXPECT_EQ(kind.X, W::kLeft + 511);
  EXPECT_EQ(kind.Colour, 0xFFE0);
  const TDrawnText route = at("扬州 -> 大 理 站");
  EXPECT_EQ(route.X, W::kLeft + 294);
  EXPECT_EQ(route.Y, W::kTop + 248);
  EXPECT_EQ(route.Width, 300);
  const TDrawnText fare = at("200");
  EXPECT_EQ(fare.X, W::kLeft + 302);
  EXPECT_EQ(fare.Y, W::kTop + 216);
  w.Close();
}

// --- Through the window manager ----------------------------------------------------------------

class CartTicketClicks : public CartTicketWindow {
 protected:
  void Frame() {
    testing_support::WindowsFrame(frame_);
    MenuHandler->ProcessDeferred();
  }
  void Click(int32_t x, int32_t y) {
    MenuHandler->MouseMove(0, x, y);
    Frame();
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Advance(300);
    Frame();
  }
  // A point of row r of a list.
  static void ClickRow(CartTicketClicks& t, const Tqo_GrBasic& list, int32_t row) {
    t.Click(list.Left + 24, list.Top + 10 + 20 * row + 8);
  }
  Tqo_PlainPic frame_{800, 600};
};

TEST_F(CartTicketClicks, ButtonsOpenTheListsAndOKBuys) {
  W& w = Open(14);
  Frame();
  Click(W::kLeft + 203 + 5, W::kTop + 148 + 5);
  ASSERT_EQ(MenuHandler->Popup, w.LineList);
  ClickRow(*this, *w.LineList, 1);
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  EXPECT_EQ(w.ChosenLine(), 6);
  Click(W::kLeft + 421 + 5, W::kTop + 148 + 5);
  ASSERT_EQ(MenuHandler->Popup, w.DestinationList);
  ClickRow(*this, *w.DestinationList, 0);
  EXPECT_EQ(w.Destinations.at(static_cast<size_t>(w.DestinationList->Selection)), "赤嵌港");
  Click(W::kLeft + 634 + 5, W::kTop + 148 + 5);
  ASSERT_EQ(MenuHandler->Popup, w.KindList);
  ClickRow(*this, *w.KindList, 0);
  EXPECT_EQ(w.Fare, 6 * kLinePrice);
  Click(W::kLeft + 211 + 10, W::kTop + 285 + 10);
  EXPECT_EQ(SentHex(), HexOf("99 05 06 01 02 01"));
  EXPECT_EQ(Dru_CartTicket, nullptr);
}

}  // namespace cart_ticket_test

// The slot machine: the reels' targets for a prize and a consolation prize,
// their slowing down and stopping, machine 5's symbol choice, the bonus
// machine, the lever pulls of the machines, the ticket machine and the
// close with a prize not yet shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WindowWorlds.h"
#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "session/TNoteLog.h"
#include "support/ScreenInput.h"
#include "support/WindowFrame.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/TDru_Laba.h"
#include "world/role/Tqo_Role.h"

namespace slot_machine_test {

using Lines = std::vector<std::string>;
using L = TDru_Laba;
constexpr uint16_t kTicket1 = 58216;
constexpr uint16_t kOwnTicket = 58999;  // a machine-10 ticket
constexpr uint16_t kTicketSymbols[9] = {30901, 30902, 30903, 30904, 30905, 30906, 30907, 30908, 30909};
constexpr uint16_t kTicketConsolation = 30910;

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}
std::string Le16(uint16_t v) { return B({v & 0xFF, v >> 8}); }

class SlotMachine : public window_test::GroundWindowWorld {
 protected:
  SlotMachine() {
    Item({kTicket1, 20, 0, 100, 1});
    Item({37279, 20, 0, 100, 1});  // machine 5's ticket
    Named({48015, 20, 0, 100, 1}, "甲");
    Named({40332, 20, 0, 100, 1}, "乙");
    Named({37294, 20, 0, 100, 1}, "丙");
    TItemRecord& t = Item({kOwnTicket, 20, 0, 100, 1});
    for (size_t i = 0; i < 9; ++i) {
      t.Bytes[472 + 2 * i] = static_cast<uint8_t>(kTicketSymbols[i] & 0xFF);
      t.Bytes[473 + 2 * i] = static_cast<uint8_t>(kTicketSymbols[i] >> 8);
    }
    t.Bytes[490] = kTicketConsolation & 0xFF;
    t.Bytes[491] = kTicketConsolation >> 8;
    // A shuffle that is not the identity: Random(9) walks 8, 7, ... 0.
    SetProgramRandomHook([n = 0](int32_t range) mutable { return range == 9 ? 8 - (n++ % 9) : 0; });
    Sent();
  }
  ~SlotMachine() override {
    SetProgramRandomHook(nullptr);
    if (Dru_Laba) Dru_Laba->Close();
    testing_support::WindowsFrame(frame_);
  }
  L& Open(int32_t machine) {
    OpenSlotMachine(machine);
    EXPECT_NE(Dru_Laba, nullptr);
    return *Dru_Laba;
  }
  // Steps the reels until all stopped; the order in which they stopped.
  std::vector<int32_t> Spin(L& w) {
    std::vector<int32_t> order;
    for (int i = 0; i < 20000 && order.size() < 3; ++i) {
      Advance(41);
      w.AdvanceReels(GameClockMs());
      for (int32_t r = 0; r < 3; ++r)
        if (w.Reels[r].Stopped && std::find(order.begin(), order.end(), r) == order.end()) order.push_back(r);
    }
    return order;
  }
  static uint16_t Shown(const L& w, int32_t r) {
    const L::TReel& reel = w.Reels[static_cast<size_t>(r)];
    return w.Symbols[reel.Order[static_cast<size_t>(reel.Position)]].Item;
  }
  void Pull(L& w) { testing_support::ClickAt(w.Left + L::kWidth + 10, w.Top + 40); }
  Lines Notes() {
    Lines out;
    for (size_t i = seen_; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seen_ = NoteLog->SystemMessages.size();
    return out;
  }
  Tqo_PlainPic frame_{800, 600};
  size_t seen_ = 0;
};

TEST_F(SlotMachine, APrizeStopsEveryReelOnItAndAConsolationOnThreeDifferentSymbols) {
  L& w = Open(1);
  EXPECT_EQ(w.Title, "欢喜拉霸");
  EXPECT_EQ(w.Ticket, kTicket1);
  w.SetPrizeItem(48015);
  EXPECT_EQ(Spin(w).size(), 3u);
  for (int32_t r = 0; r < 3; ++r) EXPECT_EQ(Shown(w, r), 48015);
  EXPECT_EQ(w.Status, "获得甲");
  EXPECT_EQ(Notes(), Lines{"获得甲"});
  EXPECT_EQ(R().SlotCountOfItem(48015), 1) << "machines 1-9 add the prize at once";
  EXPECT_FALSE(w.LeverReady) << "no pending prize: the machine stays as it is";

  FreeGlobal(&Dru_Laba);
  L& v = Open(1);
  v.SetPrizeItem(40332);
  EXPECT_EQ(Spin(v).size(), 3u);
  const uint16_t a = Shown(v, 0), b = Shown(v, 1), c = Shown(v, 2);
  EXPECT_TRUE(a != b && b != c && a != c) << a << " " << b << " " << c;
}

TEST_F(SlotMachine, ReelsWithDifferentTargetsStopOneAfterAnotherSlowingDown) {
  const std::pair<uint16_t, int32_t> speeds[] = {{1, 10}, {4, 20}, {7, 30}, {10, 40}, {13, 50}, {41, 50},
                                                 {42, 40}, {45, 30}, {48, 20}, {51, 10}, {54, 10}, {55, 50}};
  for (const auto& [steps, speed] : speeds) EXPECT_EQ(L::ReelSpeed(steps), speed) << steps;
  L& w = Open(1);
  w.SetPrizeItem(40332);
  const std::vector<int32_t> order = Spin(w);
  ASSERT_EQ(order.size(), 3u);
  for (size_t i = 1; i < order.size(); ++i)
    EXPECT_LT(w.Reels[order[i - 1]].Target, w.Reels[order[i]].Target) << "the earlier target stops first";
  for (const L::TReel& reel : w.Reels) {
    EXPECT_EQ(reel.Steps, reel.Target);
    EXPECT_EQ(reel.Offset, 0);
  }
}

TEST_F(SlotMachine, APrizeOfNoSymbolWrapsTheTargetTo44) {
  L& w = Open(1);
  w.SetPrizeItem(12345);
  for (const L::TReel& reel : w.Reels) EXPECT_EQ(reel.Target, 44);
  Spin(w);
  for (const L::TReel& reel : w.Reels) EXPECT_EQ(reel.Position, 7);
}

TEST_F(SlotMachine, MachineFiveMapsItsPrizeToOneOfItsSymbols) {
  for (const auto& [draw, symbol] : {std::pair{50, 37270}, std::pair{51, 37271}}) {
    SCOPED_TRACE(draw);
    FreeGlobal(&Dru_Laba);
    L& w = Open(5);
    SetProgramRandomHook([d = draw](int32_t range) { return range == 100 ? d : 0; });
    w.SetPrizeItem(37125);
    EXPECT_EQ(w.Machine5Symbol, symbol);
    Spin(w);
    for (int32_t r = 0; r < 3; ++r) EXPECT_EQ(Shown(w, r), symbol);
    SetProgramRandomHook([n = 0](int32_t range) mutable { return range == 9 ? n++ % 9 : 0; });
  }
  // After a win a consolation prize still shows three different symbols.
  L& w = *Dru_Laba;
  w.Spinning = false;
  for (L::TReel& reel : w.Reels) reel.Stopped = false;
  w.ResultShown = false;
  w.SetPrizeItem(37268);
  EXPECT_EQ(w.Machine5Symbol, 0);
  Spin(w);
  EXPECT_NE(Shown(w, 0), Shown(w, 1));
  EXPECT_NE(Shown(w, 1), Shown(w, 2));
  EXPECT_NE(Shown(w, 0), Shown(w, 2));
}

TEST_F(SlotMachine, MachineFourTurnsIntoItsBonusMachineAndSpinsTheBonusUnasked) {
  L& w = Open(4);
  Pull(w);
  EXPECT_EQ(Sent(), Lines{B({0x31, 0x88})});
  w.SetPrizeItem(37294);
  EXPECT_TRUE(w.Spinning);
  w.SetBonusPrize(48015);
  Spin(w);
  EXPECT_TRUE(w.Bonus);
  EXPECT_EQ(w.Title, "拉霸加码送");
  EXPECT_EQ(w.Symbols[0].Item, 28312);
  EXPECT_TRUE(w.LeverReady);
  EXPECT_FALSE(w.Spinning);
  Notes();
  Pull(w);
  EXPECT_TRUE(Sent().empty()) << "the bonus spin sends nothing";
  EXPECT_TRUE(w.Spinning);
  EXPECT_EQ(w.Prize, 48015);
  EXPECT_EQ(w.PendingBonus, 0);
}

TEST_F(SlotMachine, TheLeverPullsOfTheMachines) {
  L& w = Open(1);
  Pull(w);
  EXPECT_TRUE(Sent().empty()) << "no ticket in bag 3";
  Hold(kTicket1);
  testing_support::ClickAt(w.Left + 10, w.Top + 10);
  EXPECT_TRUE(Sent().empty()) << "outside the lever zone";
  Pull(w);
  const Lines sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 7), B({0x0B}) + Le16(kTicket1) + Le16(1) + B({100, 1}));
  FreeGlobal(&Dru_Laba);
  Pull(Open(9));
  EXPECT_EQ(Sent(), Lines{B({0x31, 0xB7})});
  FreeGlobal(&Dru_Laba);
  R().SlotMachineMark = 1;
  Hold(37279);
  Pull(Open(5));
  testing_support::WindowsFrame(frame_);
  EXPECT_EQ(Dru_Laba, nullptr) << "machine 5 with its end flag closes";
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SlotMachine, TheTicketMachineReadsItsRecordAndNeedsTheTicket) {
  L& w = Open(kOwnTicket);
  EXPECT_EQ(w.Machine, L::kTicketMachine);
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(w.Symbols[i].Item, kTicketSymbols[i]);
  EXPECT_TRUE(w.IsMissPrize(kTicketConsolation));
  EXPECT_FALSE(w.PictureLoaded[0]) << "a symbol without a large picture shows an empty one";
  Pull(w);
  EXPECT_EQ(Notes(), Lines{"拉霸券不足!"});
  EXPECT_TRUE(Sent().empty());
  Hold(kOwnTicket);
  Pull(w);
  EXPECT_EQ(Sent(), Lines{B({0xA2, 0x32}) + Le16(kOwnTicket)});
  // Closing during the spin announces the prize without adding it.
  w.SetPrizeItem(kTicketSymbols[2]);
  w.Close();
  EXPECT_EQ(Notes(), Lines{"获得"});
  EXPECT_EQ(R().SlotCountOfItem(kTicketSymbols[2]), 0);
}

TEST_F(SlotMachine, ATicketWithoutARecordOpensNoMachine) {
  OpenSlotMachine(30999);
  EXPECT_EQ(Dru_Laba, nullptr);
}

TEST_F(SlotMachine, ClosingWithAPendingBonusAnnouncesAndAddsIt) {
  L& w = Open(2);
  w.SetBonusPrize(40332);
  w.Close();
  EXPECT_EQ(Notes(), Lines{"获得乙"});
  EXPECT_EQ(R().SlotCountOfItem(40332), 1);
}

}  // namespace slot_machine_test

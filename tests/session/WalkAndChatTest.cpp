// The chat senders, the paced walk request and the other forwarders of the
// game windows, and the two carriage buttons.
#include <gtest/gtest.h>

#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "scene/TN_WeatherManager.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/ScreenInput.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/travel/TDru_CartButton.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/StandardDialogHooks.h"
#include "world/travel/TDru_Cart.h"
#include "world/travel/TDru_CartManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace {

const std::string kLink = testing_support::Hex("0A 0B 0C 0D 0E 0F");
const std::string kLinksBlock = testing_support::Hex("01 0A 0B 0C 0D 0E");

// A session in the game: the own character at (1000, 800), one item link in
// the control bar's chat editor.
struct GameSession {
  GameSession() {
    world.EnterGame();
    own().SetX(1000);
    own().SetY(800);
    ControlForm->ChatEditor->ItemLinks.push_back(kLink);
    world.TakeQueued();
  }
  Tqo_StageCtrl& Stage() { return world.Stage(); }
  Tqo_Man& own() { return *qo_Mans->MyRole; }
  std::vector<std::string> Queued() { return world.TakeQueuedHex(); }
  SessionWorld world;
};

std::vector<std::string> ExpectedWithLinks(const std::string& notation) {
  return session_test::ExpectedHex(notation, kLinksBlock);
}

struct WalkRequest {
  int fromX, fromY, toX, toY;
  bool operator==(const WalkRequest&) const = default;
};

int RequestWord(const std::string& r, size_t at) {
  return static_cast<uint8_t>(r[at]) | static_cast<uint8_t>(r[at + 1]) << 8;
}

// The walk requests [06] among the queued ones.
std::vector<WalkRequest> Walks(SessionWorld& world) {
  std::vector<WalkRequest> out;
  for (const std::string& r : world.TakeQueued())
    if (r[0] == 0x06) out.push_back({RequestWord(r, 1), RequestWord(r, 3), RequestWord(r, 5), RequestWord(r, 7)});
  return out;
}

}  // namespace

TEST(ChatRequests, EachChannelCarriesTheEditorsLinksBeforeTheText) {
  GameSession s;
  s.Stage();
  Session->SendWorldChat(ChatLinkBlock(), "a");
  Session->SendShoutChat(ChatLinkBlock(), "b");
  Session->SendSectChat(ChatLinkBlock(), "c");
  Session->SendOrgChat(ChatLinkBlock(), "d");
  Session->SendTeamChat(ChatLinkBlock(), "e");
  Session->SendLoveChat(ChatLinkBlock(), "f");
  Session->SendLanternChat(ChatLinkBlock(), "g");
  Session->SendWhisperChat(77, ChatLinkBlock(), "h");
  Session->SendNearChatWithItems({5, 6}, ChatLinkBlock(), "i");
  Session->SendNearChatWithItems({}, ChatLinkBlock(), "j");
  Session->SendServiceChat("k");
  EXPECT_EQ(s.Queued(), ExpectedWithLinks("[02 01] + links + text \"a\"; [02 02] + links + text \"b\"; "
                                          "[02 04] + links + text \"c\"; [02 05] + links + text \"d\"; "
                                          "[02 06] + links + text \"e\"; [02 0B] + links + text \"f\"; "
                                          "[02 0D] + links + text \"g\"; [03] + uint32 77 + links + text \"h\"; "
                                          "[04] + uint8 2 + uint32 5 + uint32 6 + links + text \"i\"; "
                                          "[04 00] + links + text \"j\"; [C7 04] + text \"k\""));
}

TEST(ChatRequests, TheOtherForwarders) {
  GameSession s;
  Session->SendCallForHelp({9, 10});
  Session->RequestNickname("nick");
  EXPECT_EQ(s.Queued(), ExpectedWithLinks("[6D] + uint8 2 + uint32 9 + uint32 10; [13] + text \"nick\""));
  Session->SendNearChatWithItems(std::vector<int32_t>(256, 1), ChatLinkBlock(), "too many");
  EXPECT_TRUE(s.Queued().empty());
}

TEST(WalkPacing, ClicksWithin600MsSendOnlyTheLastTargetFromTheCurrentPosition) {
  GameSession s;
  s.Stage();
  Session->RequestWalk(1100, 800);  // long after any walk: sent at once
  EXPECT_EQ(Walks(s.world), (std::vector<WalkRequest>{{1000, 800, 1100, 800}}));

  Session->RequestWalk(1200, 810);
  s.world.Advance(100);
  Session->RequestWalk(1300, 820);
  s.world.Advance(200);
  Session->RequestWalk(1400, 830);
  s.world.TickAfter(300);  // 600 ms after the walk message: not yet
  EXPECT_TRUE(Walks(s.world).empty());
  s.own().SetX(1050);
  s.own().SetY(805);
  s.world.TickAfter(1);
  EXPECT_EQ(Walks(s.world), (std::vector<WalkRequest>{{1050, 805, 1400, 830}}));
  EXPECT_FALSE(Session->PendingWalk);
  s.world.TickAfter(1000);
  EXPECT_TRUE(Walks(s.world).empty());
}

TEST(WalkPacing, ALateClickWithATargetPendingWalksOnFromThatTarget) {
  GameSession s;
  s.Stage();
  Session->RequestWalk(1100, 800);
  Session->RequestWalk(1200, 900);
  Walks(s.world);
  s.world.Advance(601);
  Session->RequestWalk(1300, 950);  // before any tick flushed the pending one
  EXPECT_EQ(Walks(s.world), (std::vector<WalkRequest>{{1200, 900, 1300, 950}}));
}

TEST(WalkPacing, AStepDropsThePendingWalkAndAnOutOfRangeWalkIsDropped) {
  GameSession s;
  s.Stage();
  Session->RequestWalk(1100, 800);
  Session->RequestWalk(1200, 900);
  ASSERT_TRUE(Session->PendingWalk);
  ASSERT_EQ(Walks(s.world).size(), 1u);
  Session->SendMoveStep(1010, 800, 2);
  EXPECT_FALSE(Session->PendingWalk);
  s.world.TickAfter(700);
  EXPECT_TRUE(Walks(s.world).empty());

  uint32_t last = Session->LastWalkTime;
  Session->RequestWalk(70000, 5);
  EXPECT_TRUE(Walks(s.world).empty());
  EXPECT_EQ(Session->LastWalkTime, last);
}

TEST(CarriageButtons, LeavingOutsideAnyVehicleOnlyHidesTheButtonsAndRefreshesTheWeather) {
  GameSession s;
  TN_WeatherManager& weather = *CreateGlobal(StageLifetime(), WeatherManager, "WeatherManager");
  weather.MapFlag = true;
  for (auto& b : s.Stage().CartButtons) b->Visible = true;
  testing_support::ClickCentreOf(*s.Stage().CartButtons[0]);  // "切换内外"
  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(s.Stage().CartButtons[0]->Visible);
  EXPECT_FALSE(s.Stage().CartButtons[1]->Visible);
  EXPECT_FALSE(weather.MapFlag);
  EXPECT_EQ(s.Stage().CartButtons[0]->Caption, "切换内外");
  EXPECT_EQ(s.Stage().CartButtons[1]->Hint, "下车");
}

TEST(CarriageButtons, LeavingACarriageOrABoat) {
  GameSession s;
  TDru_CartManager& carts = *CreateGlobal(StageLifetime(), Dru_CartManager, "Dru_CartManager");
  // A boat of line 6 arrives (unknown yet: it is made docked) and the
  // player rides it, looking inside.
  carts.HandleMessage(std::string("\x02\x58\x02\x0e", 4));
  ASSERT_TRUE(carts.HasCart(600));
  carts.CartAt(carts.IndexOfCart(600))->Docked = 1;  // no line tables here: no station to dock at
  ASSERT_TRUE(Role);
  Role->CoachId = 600;
  carts.InsideView = 1;
  s.Stage().LeaveVehicle();
  EXPECT_EQ(carts.InsideView, 0);

  std::string asked;
  StandardDialogHooks.AskYesNo.Set(
      [&asked](int32_t, const std::string& prompt, TYesNoAnswer, TDialogOwner) { asked = prompt; });
  s.Stage().OnGetOffClicked();  // outside: nothing
  EXPECT_EQ(asked, "");
  carts.InsideView = 1;
  s.Stage().OnGetOffClicked();  // "下船"
  EXPECT_EQ(asked, "确定要在此站下船？");
  StandardDialogHooks.AskYesNo.Clear();
  Role->CoachId = 0;
  FreeGlobal(&Dru_CartManager);

  TDru_BoatManager& boats = *CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
  boats.Inside = true;
  boats.OwnShipId = 4321;
  boats.AddShip(4321, 1, "", 480, 960, 0, 0);
  TDru_CtrlBoat& panel = *CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
  panel.Inside = true;
  SceneCtrl->VehicleFlag = true;
  Cursor->SetKind(22);
  s.own().SetState(Tqo_Man::kWalking, 0, 100, 8);
  s.Stage().LeaveVehicle();
  EXPECT_FALSE(boats.Inside);
  EXPECT_FALSE(panel.Inside);
  EXPECT_FALSE(SceneCtrl->VehicleFlag);
  EXPECT_FALSE(s.own().State == Tqo_Man::kWalking);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(SceneCtrl->ViewX, 480);
  EXPECT_EQ(SceneCtrl->ViewY, 960);
}

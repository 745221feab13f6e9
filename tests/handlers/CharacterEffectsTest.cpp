// The teleport effect, the kung-fu sequence, the training pills and the
// couple flight of map characters, and the messages that start them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StageWorlds.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/MapGeometry.h"
#include "core/ProtocolError.h"
#include "core/Timers.h"
#include "handlers/world/EffectMessages.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "media/DataFolders.h"
#include "net/Tqo_Commute.h"
#include "platform/headless/HeadlessHost.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/CharacterWorld.h"
#include "support/RecordingSink.h"
#include "testkit/LittleEndian.h"
#include "handlers/WorldMessages.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"

namespace character_test {
namespace {

using testing_support::ToHex;

std::string Sheet(int width, int height) {
  return testkit::EncodeMem8bit(width, height, 0, 0, std::vector<uint16_t>(static_cast<size_t>(width * height), 0x0841));
}

using testkit::Le32;

class CharacterEffects : public window_test::CharacterWindowWorld {
 protected:
  CharacterEffects() {
    testing_support::ResetHeadlessHost();
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
    CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
    Own().PlaceAt(400, 300, 4);
  }
  ~CharacterEffects() override { FreeGlobal(&VH_Fight); }

  // The kung-fu archives with small sheets (frames of the real sizes).
  void WriteArchives(bool withKongFu3 = true) {
    if (withKongFu3) {
      testkit::MrgWriter k3;
      k3.Add("179", Sheet(150, 150 * 15));
      k3.Add("217", Sheet(200, 200 * 29));
      k3.Add("218", Sheet(200, 200 * 22));
      ASSERT_TRUE(k3.Write(dir.Path() + "/pic/KongFu3.mrg"));
    }
    testkit::MrgWriter k4;
    k4.Add("242", Sheet(180, 180 * 16));
    ASSERT_TRUE(k4.Write(dir.Path() + "/pic/KongFu4.mrg"));
    testkit::MrgWriter k;
    k.Add("002", Sheet(150, 150 * 12));
    k.Add("117", Sheet(240, 240 * 25));
    ASSERT_TRUE(k.Write(dir.Path() + "/pic/KongFu.mrg"));
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& r : Commute->PriorityQueue) out.push_back(ToHex(r));
    for (const std::string& r : Commute->NormalQueue) out.push_back(ToHex(r));
    Commute->PriorityQueue.clear();
    Commute->NormalQueue.clear();
    return out;
  }
  // The notices added since the last call.
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (size_t i = seenNotices_; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seenNotices_ = NoteLog->SystemMessages.size();
    return out;
  }
  size_t seenNotices_ = 0;
  // Steps the character every 20 ms until `ms` after now.
  void Run(Tqo_Man& man, int64_t ms) {
    for (int64_t t = 0; t < ms; t += 20) {
      Advance(20);
      man.Update();
    }
  }
  // The teleport message for an id and kind byte.
  static std::string TeleportBody(int32_t id, uint8_t kind) { return Le32(id) + std::string(1, static_cast<char>(kind)); }
};

// --- Teleport -----------------------------------------------------------------------------------

TEST_F(CharacterEffects, TheTeleportMessageNeedsExactlyFiveBytes) {
  WriteArchives();
  Tqo_Man& other = Man(7001);
  other.PlaceAt(500, 300, 4);
  OnCartAndMentor(std::string(1, '\x21') + TeleportBody(7001, 1) + std::string(1, '\0'));
  EXPECT_NE(other.State, Tqo_Man::kTeleporting) << "six bytes do nothing";
  OnCartAndMentor(std::string(1, '\x21') + TeleportBody(7001, 1));
  EXPECT_EQ(other.State, Tqo_Man::kTeleporting);
}

TEST_F(CharacterEffects, TheTeleportLeapFollowsItsQuarterSineAndThenStays) {
  WriteArchives();
  Tqo_Man& other = Man(7001);
  other.PlaceAt(500, 300, 4);
  HandleTeleportEffect(TeleportBody(7001, 1));  // byte 1: kind 0
  ASSERT_EQ(other.State, Tqo_Man::kTeleporting);
  EXPECT_EQ(other.TeleportKind, 0);
  EXPECT_EQ(other.AnchorA, 300);
  Run(other, 1000);
  EXPECT_EQ(other.AnchorB, 300) << "the leap starts after 1000 ms";
  Run(other, 500);
  EXPECT_EQ(other.AnchorB, 300 - 71);
  Run(other, 500);
  const int32_t top = other.AnchorB;
  EXPECT_EQ(top, 300 - 87);
  Run(other, 400);
  EXPECT_EQ(other.AnchorB, top);
  // Sheet 1 plays 0..14, then cycles 3..14.
  EXPECT_LE(other.TeleportFrame1, 14);
  EXPECT_GE(other.TeleportFrame1, 3);
  // Another character is not held and sends nothing.
  EXPECT_FALSE(MenuHandler->ModalOn);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CharacterEffects, TheKindByteChoosesTheKindAndOtherBytesStartNothing) {
  WriteArchives();
  const std::pair<uint8_t, int> cases[] = {{0, 3}, {1, 0}, {2, 1}, {3, 2}, {4, -1}, {255, -1}};
  int32_t id = 7100;
  for (const auto& [byte, kind] : cases) {
    SCOPED_TRACE(int(byte));
    Tqo_Man& man = Man(++id);
    HandleTeleportEffect(TeleportBody(id, byte));
    if (kind < 0) {
      EXPECT_EQ(man.State, Tqo_Man::kStanding);
      EXPECT_EQ(man.TeleportOn, 0);
    } else {
      EXPECT_EQ(man.State, Tqo_Man::kTeleporting);
      EXPECT_EQ(man.TeleportKind, kind);
    }
  }
  // A running effect is not started again; a cut body is a protocol error.
  Tqo_Man& running = Man(7101);
  running.TeleportKind = 9;
  HandleTeleportEffect(TeleportBody(7101, 1));
  EXPECT_EQ(running.TeleportKind, 9);
  EXPECT_THROW(HandleTeleportEffect(Le32(7101)), TProtocolError);
}

TEST_F(CharacterEffects, TheOwnCharacterIsHeldUntilTenSecondsAfterTheStart) {
  WriteArchives();
  HandleTeleportEffect(TeleportBody(kOwnId, 2));  // kind 1: 12 frames of the second sheet
  ASSERT_EQ(Own().State, Tqo_Man::kTeleporting);
  EXPECT_TRUE(MenuHandler->ModalOn);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Run(Own(), 2000 + 1200);
  // The second sheet has played: the travel request went out once.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"99 21 00"}));
  EXPECT_EQ(Role->TeleportArrived, 1);
  EXPECT_EQ(Own().TeleportPicture2, nullptr);
  Run(Own(), 9980 - 3200);
  EXPECT_TRUE(MenuHandler->ModalOn) << "still held before 10 s";
  Own().SetY(123);
  Run(Own(), 20);
  EXPECT_FALSE(MenuHandler->ModalOn);
  EXPECT_EQ(Own().State, Tqo_Man::kStanding);
  EXPECT_EQ(Own().TeleportOn, 0);
  EXPECT_EQ(Own().Y(), 300);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CharacterEffects, EnteringABattleReleasesTheOwnCharacterAtOnce) {
  WriteArchives();
  HandleTeleportEffect(TeleportBody(kOwnId, 2));
  ASSERT_TRUE(MenuHandler->ModalOn);
  Run(Own(), 500);
  CreateGlobal(StageLifetime(), VH, "VH");
  VH->EnterBattle();
  EXPECT_FALSE(MenuHandler->ModalOn);
  EXPECT_EQ(Own().TeleportOn, 0);
  EXPECT_EQ(Own().State, Tqo_Man::kStanding);
}

TEST_F(CharacterEffects, AMissingArchiveShowsItsMessageAndReleasesTheLock) {
  struct TCase {
    bool kongFu3;
    uint8_t byte;
    const char* message;
  };
  const TCase cases[] = {{false, 1, "No Kongfu3.mrg"}};
  for (const TCase& c : cases) {
    WriteArchives(c.kongFu3);
    Own().State = Tqo_Man::kStanding;
    HandleTeleportEffect(TeleportBody(kOwnId, c.byte));
    ASSERT_FALSE(platform::headless().MessageBoxes().empty());
    EXPECT_EQ(platform::headless().MessageBoxes().back().text, c.message);
    EXPECT_FALSE(MenuHandler->ModalOn);
    EXPECT_EQ(Own().State, Tqo_Man::kStanding);
    EXPECT_EQ(Own().TeleportOn, 0);
  }
  // Without the second archive of kind 1 ("pic\KongFu.mrg").
  std::remove((dir.Path() + "/pic/KongFu.mrg").c_str());
  WriteArchives();
  std::remove((dir.Path() + "/pic/KongFu.mrg").c_str());
  HandleTeleportEffect(TeleportBody(kOwnId, 0));  // kind 3: "pic\KongFu.mrg"
  EXPECT_EQ(platform::headless().MessageBoxes().back().text, "No Kongfu4.mrg");
  EXPECT_FALSE(MenuHandler->ModalOn);
  EXPECT_EQ(Own().State, Tqo_Man::kStanding);
}

TEST_F(CharacterEffects, TheServerPlacingTheOwnCharacterEndsItsEffect) {
  WriteArchives();
  HandleTeleportEffect(TeleportBody(kOwnId, 1));
  Run(Own(), 1500);
  Own().SetShown(0);
  Own().EndTeleportWhenPlaced();
  EXPECT_FALSE(MenuHandler->ModalOn);
  EXPECT_EQ(Own().State, Tqo_Man::kStanding);
  EXPECT_EQ(Own().Y(), 300);
  EXPECT_EQ(Own().Shown, 1);
}

TEST_F(CharacterEffects, TheTeleportDrawsTheSheetsTheFigureAndTheKindsName) {
  WriteArchives();
  Tqo_Man& other = Man(7001);
  other.PlaceAt(500, 300, 4);
  HandleTeleportEffect(TeleportBody(7001, 3));  // kind 2
  Run(other, 2500);
  RecordingSink sink;
  TScopedDrawSink scoped(sink);
  other.DrawTeleport(500 - 100, 300 - 50, 7, 0, false);
  std::vector<std::string> routines;
  for (const TDrawCall& c : sink.calls) routines.push_back(c.Routine);
  EXPECT_EQ(routines, (std::vector<std::string>{"additive", "player", "text", "additive"}));
  ASSERT_EQ(sink.calls.size(), 4u);
  EXPECT_EQ(sink.calls[0].X, 400 - 75);
  EXPECT_EQ(sink.calls[0].Y, 250 - 75);
  const int32_t b = other.AnchorB - 50;
  EXPECT_EQ(sink.calls[1].Y, b);
  EXPECT_EQ(sink.calls[2].Text, "挪动时空仪");
  EXPECT_EQ(sink.calls[2].X, 400 - 35);
  EXPECT_EQ(sink.calls[2].Colour, 0xFFE0);
  EXPECT_EQ(sink.calls[3].X, 400 - 90);
  EXPECT_EQ(sink.calls[3].Y, b - 160);
  EXPECT_EQ(sink.calls[3].Source.Top, other.TeleportFrame2 * 180);
}

// --- The kung-fu sequence ----------------------------------------------------------------------

TEST_F(CharacterEffects, TheKungFuSequencePlaysItsThreeSheetsAndEnds) {
  WriteArchives();
  Tqo_Man& man = Man(7002);
  man.PlaceAt(500, 300, 4);
  std::string body = std::string(1, 65) + Le32(7002);
  OnLandAndHouse(body);
  ASSERT_EQ(man.KongFuOn, 1);
  RecordingSink sink;
  TScopedDrawSink scoped(sink);
  int frames = 0;
  while (man.KongFuOn && frames < 10000) {
    Advance(20);
    man.DrawKongFuSequence(0, 0);
    ++frames;
  }
  EXPECT_EQ(man.KongFuOn, 0);
  for (const TKongFuSheet& s : man.KongFuSheets) EXPECT_EQ(s.Picture, nullptr);
  // Every drawn frame lies within its sheet.
  for (const TDrawCall& c : sink.calls) EXPECT_GE(c.Source.Top, 0);
  EXPECT_GT(frames, 50 * 10);
  EXPECT_THROW(OnLandAndHouse(std::string(1, 65) + "ab"), TProtocolError);
}

// --- Training pills -------------------------------------------------------------------------------

struct TrainingPills : CharacterEffects {
  void PutPill(size_t slot, uint16_t item) {
    Role->Shortcuts[slot] = TShortcut{item, 3, 4, 1, 0, 0, 0};
  }
};

TEST_F(TrainingPills, LeavingTheCavesEndsAWorkingPillWithTheCaveMessage) {
  Own().SetMapNo(13001);
  PutPill(2, 28203);
  Role->TrainingPillAuto = 1;
  Own().CheckTrainingPills();
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"「练功丹」药效开始"}));
  ASSERT_TRUE(Role->TrainingPillTimer.Armed);
  Advance(60 * 1000);
  Own().SetMapNo(2000);
  Own().CheckTrainingPills();
  EXPECT_EQ(Notices(), (std::vector<std::string>{"停止,自动使用「练功丹」", "离开练功山洞，「练功丹」药效结束"}));
  EXPECT_FALSE(Role->TrainingPillTimer.Armed);
  EXPECT_EQ(Role->TrainingPillAuto, 0);
}

TEST_F(TrainingPills, APillThatRanItsCourseEndsWithTheFinishedText) {
  Own().SetMapNo(13100);
  Role->InnerTrainingPillTimer = Tqo_Role::TTimedEffect{true, NowMs64(), 7200};
  Advance(7200 * 1000);
  Own().CheckTrainingPills();
  EXPECT_EQ(Notices(), (std::vector<std::string>{"「内力练功丹」药效已过"}));
  EXPECT_FALSE(Role->InnerTrainingPillTimer.Armed);
}

TEST_F(TrainingPills, APillOnALaterPageTurnsTheBarThereAndIsUsedOnce) {
  Own().SetMapNo(13000);
  // Page 3 of the saved pages holds the inner-force pill in slot 5.
  GameSet->ShortcutPage = 1;
  const size_t record = (2 * 8 + 5) * TShortcut::kBytes;
  const std::string pill = std::string("\x2C\x6E", 2) + std::string("\x03\x00", 2) + "\x04\x01" + std::string(4, '\0');
  for (size_t i = 0; i < pill.size(); ++i) GameSet->ShortcutSlots[record + i] = static_cast<uint8_t>(pill[i]);
  Role->InnerTrainingPillAuto = 1;
  Own().CheckTrainingPills();
  EXPECT_EQ(GameSet->ShortcutPage, 3);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("2C 6E 03 00 04"), std::string::npos) << sent[0];
  EXPECT_EQ(Notices(), (std::vector<std::string>{"「内力练功丹」药效开始"}));
  EXPECT_EQ(Role->Shortcuts[5].ItemId, 0);
  // While it works nothing more is used.
  Own().CheckTrainingPills();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(TrainingPills, APillNowhereOnTheBarStopsTheAutomation) {
  Own().SetMapNo(13000);
  Role->TrainingPillAuto = 1;
  Own().CheckTrainingPills();
  EXPECT_EQ(Notices(), (std::vector<std::string>{"停止,自动使用「练功丹」"}));
  EXPECT_EQ(Role->TrainingPillAuto, 0);
  EXPECT_TRUE(Sent().empty());
}

// --- The couple flight ------------------------------------------------------------------------

TEST_F(CharacterEffects, FlightCircleLiesAroundItsCentreAndIsHeldToTheField) {
  const auto points = Tqo_ManManager::FlightCircle(370, 300, 30);
  EXPECT_EQ((points[0][0] + points[4][0]) / 2, 370);
  EXPECT_EQ((points[2][1] + points[6][1]) / 2, 300);
  EXPECT_LT(points[2][0], 370);
  EXPECT_GT(points[6][0], 370);
  EXPECT_LT(points[0][1], points[4][1]);
  // Near the field's corner the points are held to 0..65535.
  for (const auto& p : Tqo_ManManager::FlightCircle(5, 5, 30)) {
    EXPECT_LE(p[0], 65535);
    EXPECT_LE(p[1], 65535);
  }
  const auto corner = Tqo_ManManager::FlightCircle(0, 0, 30);
  EXPECT_EQ(corner[2][0], 0);
  EXPECT_EQ(corner[0][1], 0);
  const auto far = Tqo_ManManager::FlightCircle(65530, 65530, 30);
  EXPECT_EQ(far[6][0], 65535);
}

TEST_F(CharacterEffects, StartFlightPutsTheCharacterOnPointSixHeadingForSeven) {
  Tqo_Man& man = Man(7003);
  man.PlaceAt(400, 300, 4);
  qo_Mans->StartFlight(qo_Mans->IndexOfId(7003));
  const auto circle = Tqo_ManManager::FlightCircle(370, 300, 30);
  EXPECT_EQ(man.FlightPoints[0].X, circle[0][0]);
  EXPECT_EQ(man.FlightPoints[4].Y, circle[4][1]);
  EXPECT_EQ(man.X(), circle[6][0]);
  EXPECT_EQ(man.Y(), circle[6][1]);
  EXPECT_EQ(man.TargetX, circle[7][0]);
  EXPECT_EQ(man.TargetY, circle[7][1]);
  EXPECT_EQ(man.FlightPoint, 7);
  EXPECT_EQ(man.State, Tqo_Man::kFlying);
  EXPECT_TRUE(man.EffectMarks & Tqo_Man::kFlyingCircle);
  EXPECT_EQ(man.FlightVisible, 1);
  EXPECT_EQ(man.FlightOn, 0);
  EXPECT_EQ(man.FlightSeconds, 10000);
}

TEST_F(CharacterEffects, JoinFlightSwapsTheRolesWhenOnlyTheSecondCircles) {
  Tqo_Man& a = Man(7004);
  Tqo_Man& b = Man(7005);
  a.PlaceAt(300, 200, 4);
  b.PlaceAt(400, 300, 4);
  qo_Mans->StartFlight(qo_Mans->IndexOfId(7005));
  qo_Mans->JoinFlight(7004, 7005);
  // b circles first; a joins on point 2 heading for 3.
  EXPECT_EQ(a.X(), b.FlightPoints[2].X);
  EXPECT_EQ(a.Y(), b.FlightPoints[2].Y);
  EXPECT_EQ(a.FlightPoint, 3);
  EXPECT_EQ(a.FlightVisible, 0);
  EXPECT_EQ(a.Direction, 7);
  EXPECT_EQ(a.FlightOn, 1);
  EXPECT_EQ(b.FlightOn, 1);
  EXPECT_TRUE(a.EffectMarks & Tqo_Man::kFlyingCircle);
  // Both circling: a second join changes nothing.
  a.FlightPoint = 5;
  qo_Mans->JoinFlight(7004, 7005);
  EXPECT_EQ(a.FlightPoint, 5);
}

TEST_F(CharacterEffects, TheOwnCharacterJoiningFliesTheShorterTime) {
  Role->Essence = 2000;
  Tqo_Man& partner = Man(7006);
  partner.PlaceAt(420, 300, 4);
  qo_Mans->JoinFlight(7006, kOwnId);
  EXPECT_EQ(Own().FlightSeconds, 40);
  EXPECT_EQ(partner.FlightSeconds, 40);
}

TEST_F(CharacterEffects, LandFlightClearsTheOtherAtOnceWhenOneIsNotCircling) {
  Tqo_Man& a = Man(7007);
  Man(7008);
  qo_Mans->StartFlight(qo_Mans->IndexOfId(7007));
  qo_Mans->LandFlight(7007, 7008);
  EXPECT_FALSE(a.EffectMarks & Tqo_Man::kFlyingCircle);
  EXPECT_EQ(a.FlightLanding, 0);
  EXPECT_EQ(a.FlightSeconds, 0);
  // Both circling: both land.
  Tqo_Man& c = Man(7009);
  Tqo_Man& d = Man(7010);
  qo_Mans->JoinFlight(7009, 7010);
  c.FlightHeight = 20;
  qo_Mans->LandFlight(7009, 7010);
  EXPECT_EQ(c.FlightLanding, 1);
  EXPECT_EQ(d.FlightLanding, 1);
  EXPECT_EQ(c.FlightSpeedFactor, 101);
  EXPECT_EQ(c.TargetY, c.Y() + 20);
}

TEST_F(CharacterEffects, TheFlightMessagesStartJoinAndLand) {
  Tqo_Man& partner = Man(7011);
  partner.PlaceAt(430, 300, 4);
  auto entry = [](int32_t a, int32_t b, uint8_t action) { return Le32(a) + Le32(b) + std::string(1, static_cast<char>(action)); };
  HandleFlightEntries(entry(kOwnId, 7011, 1));
  EXPECT_TRUE(Own().EffectMarks & Tqo_Man::kFlyingCircle);
  EXPECT_TRUE(Cursor->ClickHandlerArmed());
  EXPECT_EQ(Cursor->Kind, 61);
  HandleFlightEntries(entry(kOwnId, 7011, 2));
  EXPECT_EQ(Cursor->FlightFlag, 1);
  EXPECT_EQ(partner.FlightOn, 1);
  HandleFlightEntries(entry(7011, kOwnId, 3));
  EXPECT_EQ(Cursor->FlightFlag, 0);
  EXPECT_EQ(partner.FlightLanding, 1);
  // A cut entry: the entries before it stay applied.
  Tqo_Man& third = Man(7012);
  EXPECT_THROW(HandleFlightEntries(entry(7012, 7013, 1) + "\x01\x02"), TProtocolError);
  EXPECT_TRUE(third.EffectMarks & Tqo_Man::kFlyingCircle);
}

}  // namespace
}  // namespace character_test

// The character registry: its slot table, removals that leave nothing
// behind, the own character over a map change, the per-frame counters and
// updates, the nearby ids, names, marks and the shared pictures.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "net/TPayloadReader.h"
#include "support/CharacterWorld.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/SocialLists.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/characters/Tqo_Car.h"
#include "world/characters/Tqo_Horse.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_RankUnion.h"
#include "world/pets/Tux_Pet.h"

using character_test::CharacterWorld;
using character_test::kOwnId;

namespace {

using Registry = CharacterWorld;

std::vector<int32_t> IdsBySlot() {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < qo_Mans->Top; ++i) {
    const Tqo_Man* m = qo_Mans->ManAt(i);
    out.push_back(m ? m->Id : -1);
  }
  return out;
}

}  // namespace

TEST_F(Registry, SlotsFillTheFirstHoleAndTopFallsPastTrailingHoles) {
  Tqo_ManManager& mans = *qo_Mans;
  EXPECT_EQ(mans.Count, 1);
  EXPECT_EQ(mans.ManAt(0), mans.MyRole);
  for (int32_t id = 1; id <= 9; ++id) EXPECT_EQ(mans.AddMan(id), id);
  EXPECT_EQ(mans.Count, 10);
  EXPECT_EQ(mans.Top, 10);
  // A held id gives its slot and creates nothing.
  Tqo_Man* three = mans.ManAt(3);
  EXPECT_EQ(mans.AddMan(3), 3);
  EXPECT_EQ(mans.ManAt(3), three);
  EXPECT_EQ(mans.Count, 10);
  int32_t slot = -9;
  EXPECT_FALSE(mans.FindSlot(3, slot));
  EXPECT_EQ(slot, 3);

  // Removing slot 3 of 10 keeps Top; the next new id takes slot 3.
  mans.RemoveMan(3);
  EXPECT_EQ(mans.Count, 9);
  EXPECT_EQ(mans.Top, 10);
  EXPECT_EQ(mans.ManAt(3), nullptr);
  EXPECT_EQ(mans.IndexOfId(3), -1);
  EXPECT_TRUE(mans.FindSlot(33, slot));
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(mans.AddMan(33), 3);
  // An id held in slot 5 while slot 2 is empty keeps slot 5; a new id takes 2.
  mans.RemoveMan(2);
  EXPECT_EQ(mans.AddMan(5), 5);
  EXPECT_EQ(mans.AddMan(22), 2);
  // Removing the last characters lowers Top past every trailing hole.
  mans.RemoveMan(7);
  mans.RemoveMan(8);
  EXPECT_EQ(mans.Top, 10);
  mans.RemoveMan(9);
  EXPECT_EQ(mans.Top, 7);
  EXPECT_EQ(IdsBySlot(), (std::vector<int32_t>{kOwnId, 1, 22, 33, 4, 5, 6}));
  mans.RemoveMan(12345);  // not held: nothing
  EXPECT_EQ(mans.Count, 7);
  EXPECT_EQ(mans.ManAt(-1), nullptr);
  EXPECT_EQ(mans.ManAt(7), nullptr);
}

TEST_F(Registry, AFullTableAnswersMinusOneAndWritesNothingPastIt) {
  Tqo_ManManager& mans = *qo_Mans;
  for (int32_t id = 1; mans.Count < Tqo_ManManager::kCapacity; ++id) ASSERT_GE(mans.AddMan(id), 0);
  EXPECT_EQ(mans.Top, Tqo_ManManager::kCapacity);
  int32_t slot = 0;
  EXPECT_TRUE(mans.FindSlot(999999, slot));
  EXPECT_EQ(slot, -1);
  EXPECT_EQ(mans.AddMan(999999), -1);
  EXPECT_EQ(mans.Count, Tqo_ManManager::kCapacity);
  EXPECT_EQ(mans.Top, Tqo_ManManager::kCapacity);
  EXPECT_EQ(mans.IndexOfId(999999), -1);
  EXPECT_EQ(mans.AddMan(2799), 2799);  // held ids are still found
  // A freed slot takes the next one.
  mans.RemoveMan(100);
  EXPECT_EQ(mans.AddMan(999999), 100);
  EXPECT_NE(logs.ErrorText().find("character table is full"), std::string::npos);
}

TEST_F(Registry, ARemovalLeavesNoHolderWithTheFreedCharacter) {
  Tqo_ManManager& mans = *qo_Mans;
  // A member leaves its group; the group stays.
  GroupManager->AddGroup(900, "甲队");
  GroupManager->AddToGroup(900, &Man(901));
  GroupManager->AddToGroup(900, &Man(902));
  Tqo_Group* group = GroupManager->GroupOfLeader(900);
  mans.RemoveMan(901);
  ASSERT_EQ(GroupManager->GroupOfLeader(900), group);
  EXPECT_EQ(group->Count, 1);
  EXPECT_EQ(group->Members[0]->Id, 902);
  EXPECT_EQ(group->Members[1], nullptr);
  // A leaving leader removes its group; the members let go of it.
  Tqo_Man& member = Man(902);
  mans.RemoveMan(900);
  EXPECT_EQ(GroupManager->GroupOfLeader(900), nullptr);
  EXPECT_EQ(GroupManager->Count, 0);
  EXPECT_EQ(member.Group, nullptr);
  EXPECT_EQ(member.GroupPace(), member.Speed);
  // A leader that also joined another group leaves both.
  GroupManager->AddGroup(910, "乙队");
  GroupManager->AddGroup(920, "丙队");
  GroupManager->AddToGroup(920, &Man(910));
  mans.RemoveMan(910);
  EXPECT_EQ(GroupManager->GroupOfLeader(910), nullptr);
  EXPECT_EQ(GroupManager->GroupOfLeader(920)->Count, 0);
  // Children leave with their owner; the window manager forgets it.
  std::vector<int32_t> children;
  mans.Links.RemoveChild = [&](int32_t child) { children.push_back(child); };
  Tqo_Man& parent = Man(930);
  parent.HasChildren = 1;
  CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
  MenuHandler->HoverObject = &parent;
  mans.RemoveMan(930);
  EXPECT_EQ(children, (std::vector<int32_t>{930 + 30000000}));
  EXPECT_EQ(MenuHandler->HoverObject, nullptr);
  // The player's record stays in the directory.
  EXPECT_NE(PlayerManager->PlayerOfId(930), nullptr);
  // The own character removed: no own character is left pointing at it.
  GroupManager->AddGroup(940, "丁队");
  GroupManager->AddToGroup(940, &Own());
  mans.RemoveMan(kOwnId);
  EXPECT_EQ(mans.MyRole, nullptr);
  EXPECT_EQ(GroupManager->OwnGroup, nullptr);
  EXPECT_EQ(GroupManager->GroupOfLeader(940)->Count, 0);
}

TEST_F(Registry, AMapChangeKeepsTheOwnCharactersValues) {
  Tqo_ManManager& mans = *qo_Mans;
  Tqo_Man& own = Own();
  own.SetSpeed(30);
  own.TrainingKind = 3;
  own.TrainingStart = 1234;
  own.TrainingDuration = 99999;
  own.SetSkillEffect(-5, -40, 1, 900001, 777, 45000);
  own.AttachCar(43001);
  own.AttachSecondCar(12, "旧伙伴");
  own.AttachPet(52004, "小花");
  own.HasChildren = 1;
  Man(700);
  Man(800).AttachCar(5);
  Role->Look = 131;
  Role->BattleLook = 6;
  Role->GoodEvil = -12;
  Role->PkValue = 3;
  Role->Uniform = 2;
  Role->WorkTitle = 17;
  Role->CurrentMercenary = 3;
  Role->Mercenaries[3].Kind = 14;
  Role->Mercenaries[3].Name = "新伙伴";
  Role->Equipment[1] = {12020, 1, 2};
  Role->Equipment[6] = {18000, 3, 4};
  Role->Equipment[4] = {15000, 5, 6};
  std::vector<std::string> pieces;
  Tqo_Man::PieceChangedHook = [&](const Tqo_Man&, int16_t item, int16_t, uint8_t, uint8_t mode) {
    pieces.push_back(std::to_string(item) + "/" + std::to_string(mode));
  };
  std::vector<int32_t> childSpeeds;
  mans.Links.SetOwnChildSpeed = [&](int32_t speed) { childSpeeds.push_back(speed); };
  mans.PathStep = 4;

  mans.SaveMyRoleAndClear();
  EXPECT_EQ(mans.MyRole, nullptr);
  EXPECT_EQ(mans.Count, 0);
  EXPECT_EQ(mans.Top, 0);
  EXPECT_EQ(mans.KeptSpeed, 400);
  EXPECT_EQ(mans.KeptCarKind, 43001);
  EXPECT_EQ(mans.KeptSecondCarKind, 12);
  EXPECT_EQ(mans.KeptPetKind, 52004);

  mans.RestoreMyRole(640, 480);
  Tqo_Man* back = mans.MyRole;
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(mans.Count, 1);
  EXPECT_EQ(mans.ManAt(0), back);
  EXPECT_EQ(back->Id, kOwnId);
  EXPECT_EQ(std::make_pair(back->X(), back->Y()), std::make_pair(640, 480));
  EXPECT_EQ(back->Speed, 400);
  EXPECT_EQ(std::make_tuple(back->TrainingKind, back->TrainingStart, back->TrainingDuration),
            std::make_tuple(3, 1234u, 99999u));
  EXPECT_EQ(std::make_tuple(back->SkillEffectDX, back->SkillEffectDY, back->SkillEffectMode, back->SkillEffectId,
                            back->SkillEffectStart, back->SkillEffectDuration),
            std::make_tuple(-5, -40, 1, 900001, 777u, 45000u));
  ASSERT_NE(back->Car, nullptr);
  EXPECT_EQ(back->Car->Kind, 43001);
  ASSERT_NE(back->SecondCar, nullptr);  // the companion is the role's present mercenary
  EXPECT_EQ(back->SecondCar->Kind, 14);
  EXPECT_EQ(back->SecondCar->Name, "新伙伴");
  ASSERT_NE(back->Pet, nullptr);
  EXPECT_EQ(back->Pet->Kind, 52004);
  EXPECT_EQ(back->Pet->Name, "");  // the pet comes back without a name
  EXPECT_EQ(back->PlayerLook(), 131);
  EXPECT_EQ(back->PlayerBattleLook(), 6);
  EXPECT_EQ(back->GoodEvil, -12);
  EXPECT_EQ(back->PkValue, 3);
  EXPECT_EQ(back->Uniform, 2);
  EXPECT_EQ(back->RankTitle, 17);
  EXPECT_EQ(back->Pieces[0].ItemId, 12020);
  EXPECT_EQ(back->Pieces[2].ItemId, 18000);
  EXPECT_EQ(pieces, (std::vector<std::string>{"12020/0", "18000/0"}));
  EXPECT_EQ(childSpeeds, (std::vector<int32_t>{400}));
  EXPECT_EQ(mans.PathStep, -1);
  EXPECT_EQ(mans.IndexOfId(700), -1);
  EXPECT_EQ(mans.IndexOfId(800), -1);
  EXPECT_EQ(back->Horse, nullptr);
}

TEST_F(Registry, TheHorseComesAlongOverMapEightyOneNineteen) {
  Tqo_ManManager& mans = *qo_Mans;
  Tqo_Man& own = Own();
  own.Mount(3);
  own.Horse->Name = "赤兔赤兔赤兔";
  own.Horse->ValueA = 123456;
  own.Horse->ValueB = 789;
  own.StartRiding();
  Role->HorseByte = 9;
  mans.KeepHorse();
  EXPECT_EQ(mans.HorseKept, 1);
  Role->HorseByte = 0;
  mans.SaveMyRoleAndClear();
  mans.RestoreMyRole(10, 20);
  Tqo_Man& back = *mans.MyRole;
  ASSERT_NE(back.Horse, nullptr);
  EXPECT_EQ(back.Horse->Kind, 3);
  EXPECT_EQ(back.Horse->Name, "赤兔赤兔赤");  // 10 bytes
  EXPECT_EQ(back.Horse->ValueA, 123456u);
  EXPECT_EQ(back.Horse->ValueB, 789);
  EXPECT_EQ(back.Riding, 1);
  EXPECT_EQ(back.Horse->State, Tqo_Horse::kRidden);
  EXPECT_EQ(Role->HorseByte, 9);
  EXPECT_EQ(mans.HorseKept, 0);
  // Without a kept horse none comes back.
  mans.SaveMyRoleAndClear();
  mans.RestoreMyRole(10, 20);
  EXPECT_EQ(mans.MyRole->Horse, nullptr);
}

TEST_F(Registry, TheFrameUpdateStepsTheSharedCountersAndEveryCharacter) {
  Tqo_ManManager& mans = *qo_Mans;
  CreateGlobal(StageLifetime(), RankUnion, "RankUnion");
  mans.ShapeCounterClock = mans.GodCounterClock = mans.LeaderCounterClock = Now();
  mans.RankCounterClocks = {Now(), Now(), Now(), Now()};
  PlayerManager->FirstMarkedIds = {7, 0, 8};
  std::vector<std::array<int32_t, 6>> seen;
  for (int i = 0; i < 15; ++i) {
    Advance(201);
    mans.Update();
    seen.push_back({mans.ShapeCounter, mans.GodCounter, mans.RankCounters[1], mans.RankCounters[2],
                    mans.RankCounters[3], mans.LeaderCounter});
  }
  EXPECT_EQ(seen[0], (std::array<int32_t, 6>{1, 1, 1, 0, 1, 0}));
  EXPECT_EQ(seen[5], (std::array<int32_t, 6>{0, 2, 6, 0, 6, 0}));
  EXPECT_EQ(seen[11], (std::array<int32_t, 6>{0, 0, 12, 0, 12, 0}));
  EXPECT_EQ(seen[12], (std::array<int32_t, 6>{1, 1, 5, 0, 5, 0}));  // ranked marks loop over 5..12
  // The leader sheet steps every 100 ms while a leader is named, 1..16.
  RankUnion->ChampionId = 77;
  for (int i = 0; i < 17; ++i) {
    Advance(101);
    mans.Update();
  }
  EXPECT_EQ(mans.LeaderCounter, 1);
  Advance(100);
  mans.Update();
  EXPECT_EQ(mans.LeaderCounter, 1);  // not more than 100 ms
}

TEST_F(Registry, EachCharacterStepsItsGlowBannerAndBadgeFrames) {
  Tqo_ManManager& mans = *qo_Mans;
  Tqo_Man& man = Man(700);
  man.SetCharacterPiece(1, 12020, 0, 0);
  man.Player->MarkerByte = 5;
  man.GlowClock = man.BannerClock = Now();
  mans.GenFlash[1].FrameCount = 3;
  mans.GenFlash[1].FrameTime = 100;
  mans.GenFlash[2].FrameCount = 2;
  mans.GenFlash[2].FrameTime = 50;
  man.Badges[0] = {1, 0, 1, Now()};  // plays once
  man.Badges[1] = {1, 0, 0, Now()};  // loops
  std::vector<std::array<int32_t, 6>> seen;
  for (int i = 0; i < 30; ++i) {
    Advance(101);
    mans.Update();
    seen.push_back({man.GlowFrame1, man.GlowFrame2, man.BannerFrames[1], man.Badges[0].Frame, man.Badges[0].On,
                    man.Badges[1].Frame});
  }
  EXPECT_EQ(seen[0], (std::array<int32_t, 6>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(seen[2], (std::array<int32_t, 6>{3, 3, 3, 0, 0, 1}));  // the one-time badge ended
  EXPECT_EQ(seen[10], (std::array<int32_t, 6>{0, 11, 11, 0, 0, 1}));
  EXPECT_EQ(seen[16], (std::array<int32_t, 6>{6, 17, 0, 0, 0, 1}));
  EXPECT_EQ(seen[28], (std::array<int32_t, 6>{7, 0, 12, 0, 0, 1}));
  // Without a glow piece or a banner mark the frames stay.
  const int16_t glow = man.GlowFrame1, banner = man.BannerFrames[1];
  man.ClearCharacterPieces();
  man.Player->MarkerByte = 0;
  Advance(101);
  mans.Update();
  EXPECT_EQ(man.GlowFrame1, glow);
  EXPECT_EQ(man.BannerFrames[1], banner);
}

TEST_F(Registry, OneFailingCharacterDoesNotStopTheOthers) {
  Tqo_ManManager& mans = *qo_Mans;
  Tqo_Man& failing = Man(700);
  Tqo_Man& walker = Man(800);
  failing.HasChildren = 1;  // its pace goes to the children, which fail
  mans.Links.SetChildrenSpeed = [](const Tqo_Man&, int32_t) { throw std::runtime_error("children unavailable"); };
  int clickSteps = 0;
  mans.Links.StepClickPath = [&] { ++clickSteps; };
  walker.WalkTo(1000, 0);
  Advance(1000);
  mans.Update();
  EXPECT_EQ(walker.X(), 130);
  EXPECT_EQ(clickSteps, 1);
  EXPECT_NE(logs.ErrorText().find("children unavailable"), std::string::npos);
}

TEST_F(Registry, NearbyIdsAroundTheOwnCharacter) {
  Tqo_ManManager& mans = *qo_Mans;
  Tqo_Man& own = Own();
  own.SetMapNo(1001);
  own.PlaceAt(1000, 1000, 4);
  struct Near {
    int32_t id, x, y;
    uint16_t map;
    int32_t ship;
    uint8_t shown;
  } people[] = {
      {2, 600, 700, 1001, 0, 1},    // the corner of the square around the own character
      {3, 1399, 1299, 1001, 0, 1},  // just inside
      {4, 1400, 1000, 1001, 0, 1},  // just outside on the right
      {5, 1000, 700, 1002, 0, 1},   // another map
      {6, 1000, 1000, 1001, 9, 1},  // on a sea ship
      {7, 1100, 1000, 1001, 0, 0},  // not shown
  };
  for (const Near& p : people) {
    Tqo_Man& m = Man(p.id);
    m.PlaceAt(p.x, p.y, 4);
    m.SetMapNo(p.map);
    m.ShipId = p.ship;
    m.Shown = p.shown;
  }
  std::array<int32_t, Tqo_ManManager::kNearbyListMax> ids{};
  auto list = [&] {
    const uint8_t n = mans.ListNearbyIds(ids);
    return std::vector<int32_t>(ids.begin(), ids.begin() + n);
  };
  SceneCtrl->SceneMode = 2;
  EXPECT_EQ(list(), (std::vector<int32_t>{2, 3, 7}));
  // Other modes: the characters of the map view's last draw list, in its
  // order (not the registry's), other than the own one and those on ships.
  SceneCtrl->SceneMode = 0;
  EXPECT_TRUE(list().empty());  // no map view
  CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
  MapCtrl->SetMapSize(4800, 3600);
  EXPECT_TRUE(list().empty());  // nothing drawn yet
  MapCtrl->AddToDrawList(&Man(3), 0, 1399, 1299);
  MapCtrl->AddToDrawList(&Man(5), 0, 1000, 700);
  MapCtrl->AddToDrawList(&Own(), 0, 1000, 1000);
  MapCtrl->AddToDrawList(&Man(6), 0, 1000, 1001);  // on a ship
  MapCtrl->AddToDrawList(nullptr, 3, 1000, 900);   // a scene element
  EXPECT_EQ(list(), (std::vector<int32_t>{5, 3}));
  SceneCtrl->SceneMode = 2;
  EXPECT_EQ(list(), (std::vector<int32_t>{2, 3, 7}));  // the square, whatever was drawn

  // Never the own character, never more than 250 or 251.
  for (int32_t id = 100; id < 500; ++id) Man(id).PlaceAt(1000, 1000, 4);
  for (int32_t id = 100; id < 500; ++id) mans.ManAt(mans.IndexOfId(id))->SetMapNo(1001);
  for (int32_t id = 100; id < 500; ++id) MapCtrl->AddToDrawList(&Man(id), 0, 1000, 1000);
  for (uint8_t mode : {2, 3, 5, 0, 1, 6}) {
    SceneCtrl->SceneMode = mode;
    const std::vector<int32_t> got = list();
    EXPECT_EQ(got.size(), mode == 2 || mode == 3 || mode == 5 ? 250u : 251u) << int(mode);
    EXPECT_EQ(std::set<int32_t>(got.begin(), got.end()).count(kOwnId), 0u);
  }
  mans.MyRole = nullptr;
  EXPECT_TRUE(list().empty());
}

TEST_F(Registry, SectAndGuildNamesOfTheCharacters) {
  Tqo_ManManager& mans = *qo_Mans;
  EXPECT_EQ(Tqo_ManManager::FactionName(19), "恒山派");
  EXPECT_EQ(Tqo_ManManager::FactionName(70000), "");
  EXPECT_EQ(Tqo_ManManager::FactionName(-1), "");
  // A character's record is the directory's: the directory's refresh after
  // the sect list, and the guild list's own, rename the characters too.
  Tqo_Man& man = Man(700);
  man.Player->SectId = 19;
  man.Player->OrgId = testkit::kScriptedGuildId;
  const int32_t listed = PlayerManager->AddPlayer(701);
  PlayerManager->PlayerAt(listed)->SectId = 19;
  PlayerManager->RefreshSectNames();
  EXPECT_EQ(man.Player->SectName, "恒山派");
  EXPECT_EQ(PlayerManager->PlayerAt(listed)->SectName, "恒山派");
  EXPECT_EQ(man.Player->OrgName, "");
  const std::string guilds = testkit::GuildListPayload({testkit::ScriptedOwnGuild(kOwnId)});
  TPayloadReader reader(guilds);
  OrgManager->LoadOrgList(reader);
  EXPECT_EQ(man.Player->OrgName, "长风镖局");
  EXPECT_FALSE(mans.ItemNpcAt(3, 4));
}

TEST_F(Registry, MarksOnACharacter) {
  Tqo_ManManager& mans = *qo_Mans;
  Tqo_Man& man = Man(700);
  const int32_t slot = mans.IndexOfId(700);
  mans.ProjectileKind = 3;
  Advance(5);
  mans.SetEffectMark(700);
  EXPECT_EQ(man.EffectMarks, Tqo_Man::kGroundGlow);
  EXPECT_EQ(man.EffectFrameTime, 180);
  EXPECT_EQ(man.EffectStart, Now());
  EXPECT_EQ(man.EffectKind, 3);
  mans.SetEffectMark(12345);  // not on the map: nothing
  mans.ClearEffectMark(slot);
  mans.ClearEffectMark(slot);
  EXPECT_EQ(man.EffectMarks, 0);
  struct Case {
    int32_t projectile;
    bool kongFu;
    uint8_t bit, frameTime, height;
  } cases[] = {{1, false, Tqo_Man::kItemNpcHitMark, 250, 125}, {2, false, Tqo_Man::kItemNpcHitMark, 180, 100},
               {4, true, Tqo_Man::kKongFuHitMark, 80, 0},      {5, true, Tqo_Man::kKongFuHitMark, 33, 44}};
  for (const Case& c : cases) {
    man.EffectMarks = 0;
    man.EffectFrame = 9;
    man.EffectFrameTime = 33;
    man.EffectHeight = 44;
    mans.ProjectileKind = c.projectile;
    if (c.kongFu) mans.SetKongFuHitMark(slot);
    else mans.SetItemNpcHitMark(slot);
    EXPECT_EQ(man.EffectMarks, c.bit) << c.projectile;
    EXPECT_EQ(man.EffectFrame, 0);
    EXPECT_EQ(man.EffectKind, c.projectile);
    EXPECT_EQ(man.EffectFrameTime, c.frameTime) << c.projectile;
    EXPECT_EQ(man.EffectHeight, c.height) << c.projectile;
  }
  mans.SetKongFuHitMark(-1);  // a bad slot: nothing
  mans.SetItemNpcHitMark(slot + 100);

  // The players directory's marks reach the characters through the links,
  // and a character coming into view takes its record's mark.
  man.EffectMarks = 0;
  PlayerManager->AddPlayer(701);
  const int32_t ids[] = {700, 701};
  PlayerManager->MarkPlayers(ids, 2);
  EXPECT_EQ(man.EffectMarks, Tqo_Man::kGroundGlow);
  Tqo_Man& later = Man(701);
  EXPECT_EQ(later.EffectMarks, Tqo_Man::kGroundGlow);
  PlayerManager->UnmarkPlayers(ids, 2);
  EXPECT_EQ(man.EffectMarks, 0);
  EXPECT_EQ(later.EffectMarks, 0);
  // The flight ends at once.
  man.EffectMarks = Tqo_Man::kFlyingCircle | Tqo_Man::kStallSign;
  man.FlightOn = man.FlightHeight = man.FlightSpeedFactor = man.FlightLanding = 1;
  man.AnchorA = 5;
  mans.ClearFlight(slot);
  EXPECT_EQ(man.EffectMarks, Tqo_Man::kStallSign);
  EXPECT_EQ(man.FlightOn + man.FlightHeight + man.FlightSpeedFactor + man.FlightLanding, 0);
  EXPECT_EQ(man.AnchorA, 0);
}

TEST_F(Registry, GameMastersWalkFastWhileTheSwitchIsOn) {
  character_test::MakeSession();
  EXPECT_EQ(Man(341).Speed, 260);
  Session->GmSwitch = true;
  EXPECT_EQ(Man(1050).Speed, 1000);
  EXPECT_EQ(Man(1049).Speed, 260);
}

TEST_F(Registry, TheSharedPicturesComeFromTheirArchivesAndMissingOnesStayEmpty) {
  const std::string picture = testkit::EncodeMem8bit(4, 2, 0, 0, std::vector<uint16_t>(8, 0x1234));
  testkit::MrgWriter king, flash1, flash2, gen, kongFu3, itemNpc;
  king.Add("king", picture);
  flash1.Add("610", picture);
  flash2.Add("610", testkit::EncodeMem8bit(2, 2, 0, 0, std::vector<uint16_t>(4, 1)));
  flash2.Add("611", picture);
  gen.Add("Flash07", picture);
  kongFu3.Add("199", picture);
  kongFu3.Add("184", picture);
  itemNpc.Add("year9202", picture);
  ASSERT_TRUE(king.Write(dir.File("pic\\king.mrg")));
  ASSERT_TRUE(flash1.Write(dir.File("pic\\FlashPic01.mrg")));
  ASSERT_TRUE(flash2.Write(dir.File("pic\\FlashPic02.mrg")));
  ASSERT_TRUE(gen.Write(dir.File("pic\\GenFlash01.mrg")));
  ASSERT_TRUE(kongFu3.Write(dir.File("pic\\KongFu3.mrg")));
  ASSERT_TRUE(itemNpc.Write(dir.File("pic\\ItemNpc1.mrg")));
  Tqo_ManManager mans;
  EXPECT_EQ(mans.KingSheet->Width(), 4);
  ASSERT_NE(mans.KingsSheet, nullptr);
  EXPECT_TRUE(mans.KingsSheet->Empty());
  EXPECT_EQ(mans.FlashSheets[1]->Width(), 4);  // the first archive wins
  EXPECT_EQ(mans.FlashSheets[2]->Width(), 4);  // else the second
  EXPECT_EQ(mans.FlashSheets[3], nullptr);     // neither: none
  ASSERT_NE(mans.FlashSheets[15], nullptr);
  EXPECT_TRUE(mans.FlashSheets[15]->Empty());
  EXPECT_EQ(mans.MarkSheets[0]->Width(), 4);
  EXPECT_TRUE(mans.GenFlash[1].Sheet->Empty());
  EXPECT_EQ(mans.GenFlash[1].FrameCount, 0);
  EXPECT_EQ(mans.GenFlash[7].Sheet->Width(), 4);
  EXPECT_EQ(std::make_tuple(mans.GenFlash[7].FrameCount, mans.GenFlash[7].Layout, mans.GenFlash[7].FrameWidth,
                            mans.GenFlash[7].FrameTime),
            std::make_tuple(13, 2, 150, 100));
  for (size_t n = 1; n <= 6; ++n) EXPECT_TRUE(mans.GodSheets[n]->Empty());
  EXPECT_EQ(mans.RangeMarker->Width(), 16);
  EXPECT_EQ(mans.RangeMarker->Pixel(15, 15), 520);
  EXPECT_EQ(mans.StatusPictures[2], -1);  // no picture cache
  // Loaded on first use.
  EXPECT_TRUE(mans.GlowSheet->Empty());
  mans.SetEffectMark(1);
  EXPECT_EQ(mans.GlowSheet->Width(), 4);
  EXPECT_TRUE(mans.MarkSheets[6]->Empty());
  mans.SetItemNpcHitMark(0);
  EXPECT_EQ(mans.MarkSheets[6]->Width(), 4);
  EXPECT_TRUE(mans.MarkSheets[5]->Empty());
}

// Every value of a registry that Clear must bring back (the shared pictures,
// which it keeps, are compared apart).
auto ClearedValues(const Tqo_ManManager& m) {
  return std::make_tuple(m.KeptSpeed, m.PathStep, m.PathTargetX, m.PathTargetY, m.PathOriginCol, m.PathOriginRow,
                         m.KeptTrainingKind, m.KeptTrainingStart, m.KeptTrainingDuration, m.KeptCarKind,
                         std::make_tuple(m.KeptSkillEffect.Id, m.KeptSkillEffect.DX, m.KeptSkillEffect.DY,
                                         m.KeptSkillEffect.Mode, m.KeptSkillEffect.Start, m.KeptSkillEffect.Duration),
                         m.KeptSecondCarKind, m.KeptPetKind, m.Count, m.StatusPictures, m.ShapeCounter, m.RankCounters,
                         m.LeaderCounter, m.ShapeCounterClock, m.RankCounterClocks, m.LeaderCounterClock,
                         m.GodCounterClock, m.GodCounter, m.OrgFirstPicture, m.KeptHorseKind, m.KeptHorseName,
                         m.KeptHorseValueA, m.KeptHorseValueB, m.KeptHorseRoleByte, m.HorseKept, m.KeptRiding,
                         m.LightFootMode, m.LightFootRange, m.MyRole, m.Top, m.ProjectileKind);
}

TEST_F(Registry, AClearedRegistryIsAsANewOne) {
  // A field added to the registry must be brought back by Clear and compared
  // here; this size tells when one was added.
  static_assert(sizeof(Tqo_ManManager) == 1304, "a new field: have Clear bring it back and compare it here");
  const std::string picture = testkit::EncodeMem8bit(4, 2, 0, 0, std::vector<uint16_t>(8, 0x1234));
  testkit::MrgWriter kongFu, kongFu3, itemNpc;
  kongFu.Add("029", picture);
  kongFu3.Add("199", picture);
  kongFu3.Add("184", picture);
  itemNpc.Add("year9202", picture);
  ASSERT_TRUE(kongFu.Write(dir.File("pic\\KongFu.mrg")));
  ASSERT_TRUE(kongFu3.Write(dir.File("pic\\KongFu3.mrg")));
  ASSERT_TRUE(itemNpc.Write(dir.File("pic\\ItemNpc1.mrg")));
  FreeGlobal(&qo_Mans);
  Tqo_ManManager fresh;
  fresh.Clear();  // lets go of the directory: the used one links it below
  Tqo_ManManager used;
  // Everything a stage can leave in it.
  PlayerManager->AddPlayer(702);
  used.MyRole = used.ManAt(used.AddMan(kOwnId));
  for (int32_t id = 700; id <= 705; ++id) used.AddMan(id);
  used.RemoveMan(703);
  used.ManAt(used.IndexOfId(702))->Player = PlayerManager->PlayerOfId(702);
  used.ProjectileKind = 5;
  used.SetEffectMark(700);
  used.SetKongFuHitMark(used.IndexOfId(701));
  used.ProjectileKind = 1;
  used.SetItemNpcHitMark(used.IndexOfId(701));
  ASSERT_FALSE(used.GlowSheet->Empty());
  ASSERT_FALSE(used.MarkSheets[1]->Empty());
  ASSERT_FALSE(used.MarkSheets[6]->Empty());
  used.WalkClickScene(40, 40);
  used.SaveMyRoleAndClear();
  used.MyRole = used.ManAt(used.AddMan(kOwnId));
  used.KeptSpeed = used.PathStep = used.PathTargetX = used.PathTargetY = used.PathOriginCol = 7;
  used.PathOriginRow = used.KeptTrainingKind = used.KeptCarKind = used.KeptSecondCarKind = used.KeptPetKind = 7;
  used.KeptTrainingStart = used.KeptTrainingDuration = 7;
  used.KeptSkillEffect = {7, 7, 7, 7, 7, 7};
  used.ShapeCounter = used.LeaderCounter = used.GodCounter = 7;
  used.ShapeCounterClock = used.LeaderCounterClock = used.GodCounterClock = 7;
  used.RankCounters = {7, 7, 7, 7};
  used.RankCounterClocks = {7, 7, 7, 7};
  used.KeptHorseKind = used.KeptHorseRoleByte = used.HorseKept = used.KeptRiding = 7;
  used.KeptHorseName = "horse";
  used.KeptHorseValueA = used.KeptHorseValueB = 7;
  used.LightFootMode = used.LightFootRange = 7;
  used.Links.RemoveChild = [](int32_t) {};
  used.Links.SetOwnChildSpeed = [](int32_t) {};
  used.Links.StepClickPath = nullptr;

  used.Clear();
  EXPECT_EQ(ClearedValues(used), ClearedValues(fresh));
  for (int32_t id : {kOwnId, 700, 702, 705}) EXPECT_EQ(used.IndexOfId(id), -1) << id;
  int32_t slot = -9;
  EXPECT_TRUE(used.FindSlot(700, slot));
  EXPECT_EQ(slot, 0);
  // The links are the registry's own again.
  EXPECT_FALSE(used.Links.RemoveChild || used.Links.WalkChildren || used.Links.DeckWalkChildren ||
               used.Links.LeapChildren || used.Links.SetChildrenSpeed || used.Links.SetOwnChildSpeed);
  EXPECT_TRUE(used.Links.StepClickPath && used.Links.SnapToFreeSpot);
  // The sheets loaded on first use are empty until used again, and load again.
  EXPECT_TRUE(used.GlowSheet->Empty());
  for (size_t n = 1; n < used.MarkSheets.size(); ++n) EXPECT_TRUE(used.MarkSheets[n]->Empty()) << n;
  EXPECT_FALSE(used.MarkSheets[0]->Empty());  // a shared picture: kept
  // It let go of the directory: marks and removals there reach it no more.
  EXPECT_FALSE(PlayerManager->Links.SetEffectMark || PlayerManager->Links.ClearEffectMark);

  // Linked again, it works as a new one: the directory's marks reach its
  // characters, a new character takes slot 0, the glow sheet loads again.
  used.LinkPlayerDirectory();
  Tqo_Man& man = *used.ManAt(used.AddMan(700));
  EXPECT_EQ(used.IndexOfId(700), 0);
  EXPECT_EQ(used.Count, 1);
  const int32_t ids[] = {700};
  PlayerManager->MarkPlayers(ids, 1);
  EXPECT_EQ(man.EffectMarks, Tqo_Man::kGroundGlow);
  EXPECT_FALSE(used.GlowSheet->Empty());
  man.Player = PlayerManager->PlayerOfId(702);
  PlayerManager->RemovePlayer(702);
  EXPECT_EQ(man.Player, nullptr);
  used.Clear();
}

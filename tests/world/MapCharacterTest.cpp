// One map character: its defaults, speed and state, names and looks through
// its player record, worn pieces, target ids, convoy places, what travels
// with it, expressions, speech, skill effects, training, reach tests, and
// the server's character records.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/ProtocolError.h"
#include "session/TNoteLog.h"
#include "support/CharacterWorld.h"
#include "testkit/MapCharacters.h"
#include "world/NameCharRules.h"
#include "world/characters/Tqo_Car.h"
#include "world/characters/Tqo_Horse.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/pets/Tux_Pet.h"

using character_test::CharacterWorld;
using character_test::kOwnId;
using testkit::ScriptedCharacter;

namespace {

using Character = CharacterWorld;

std::vector<std::string> ChatTexts() {
  std::vector<std::string> out;
  for (const TChatLine& l : NoteLog->ChatLines) out.push_back(l.Text);
  return out;
}

}  // namespace

TEST_F(Character, ANewCharacterHasTheGameDefaults) {
  Tqo_Man man;
  EXPECT_EQ(man.FrameTimeWalking, 100u);
  EXPECT_EQ(man.Speed, 260);
  EXPECT_EQ(man.FrameCount, 8);
  EXPECT_EQ(man.FrameInterval, 100);
  EXPECT_EQ(man.FrameClock, Now());
  EXPECT_EQ(man.Shown, 1);
  EXPECT_EQ(man.State, Tqo_Man::kStanding);
  EXPECT_EQ(man.SignColour, 0xF800);
  EXPECT_EQ(man.TitleLineCount, 0);
  EXPECT_EQ(man.Badges[0].Mode, 1);
  for (size_t i = 1; i < man.Badges.size(); ++i) EXPECT_EQ(man.Badges[i].Mode, 0);
  for (const auto& flash : man.FlashPictures) ASSERT_NE(flash, nullptr);
  EXPECT_EQ(man.Player, nullptr);
  EXPECT_EQ(man.PlayerName(), "");
  EXPECT_EQ(man.DisplayName(), "");
  EXPECT_EQ(man.PlayerLook(), 0);
  EXPECT_EQ(man.MapState(), 0);
  EXPECT_FALSE(man.HasActivityBanner());
}

TEST_F(Character, SpeedLevelsAndTheWalkingFrameTime) {
  const std::tuple<uint8_t, int32_t, uint32_t> cases[] = {
      {0, 20, 100}, {2, 20, 100}, {3, 22, 100}, {10, 120, 100}, {20, 260, 100}, {30, 400, 65}, {255, 3550, 7}};
  for (const auto& [level, speed, frameTime] : cases) {
    SCOPED_TRACE(int(level));
    Tqo_Man man;
    man.SetSpeed(level);
    EXPECT_EQ(man.Speed, speed);
    EXPECT_EQ(man.FrameTimeWalking, frameTime);
  }
  // The children take the new speed.
  std::vector<int32_t> told;
  qo_Mans->Links.SetChildrenSpeed = [&](const Tqo_Man&, int32_t speed) { told.push_back(speed); };
  Own().SetSpeed(30);
  EXPECT_EQ(told, (std::vector<int32_t>{400}));
}

TEST_F(Character, SettingThePresentStateKeepsTheFrameCounters) {
  Tqo_Man man;
  man.SetState(Tqo_Man::kWalking, 2, 100, 8);
  man.Frame = 5;
  man.SetState(Tqo_Man::kWalking, 0, 40, 4);
  EXPECT_EQ(man.Frame, 5);
  EXPECT_EQ(man.FrameInterval, 100);
  EXPECT_EQ(man.FrameCount, 8);
  man.SetState(Tqo_Man::kStanding, 1, 60, 6);
  EXPECT_EQ(man.Frame, 1);
  EXPECT_EQ(man.FrameInterval, 60);
  EXPECT_EQ(man.FrameCount, 6);
}

TEST_F(Character, TheIdLinksOrAddsThePlayerRecord) {
  EXPECT_EQ(PlayerManager->Count, 1);  // the own character's
  const int32_t slot = PlayerManager->AddPlayer(77);
  Tqo_Man& known = Man(77);
  EXPECT_EQ(known.Player, PlayerManager->PlayerAt(slot));
  EXPECT_EQ(PlayerManager->Count, 2);
  Tqo_Man& fresh = Man(88);
  ASSERT_NE(fresh.Player, nullptr);
  EXPECT_EQ(fresh.Player->Id, 88);
  EXPECT_EQ(PlayerManager->Count, 3);
  // Look bytes and names go through the record.
  fresh.SetPlayerLook(131);
  fresh.SetPlayerBattleLook(7);
  fresh.SetPlayerName("一二三四五六七八九十");
  EXPECT_EQ(fresh.Player->Look, 131);
  EXPECT_EQ(fresh.PlayerBattleLook(), 7);
  EXPECT_EQ(fresh.PlayerName(), "一二三四五六七八");  // 16 bytes
  EXPECT_EQ(PlayerManager->IndexOfName("一二三四五六七八"), PlayerManager->IndexOfId(88));
  // Battle values: the record's for others, the role's for the own one.
  Role->BattleValue = 555;
  EXPECT_EQ(fresh.BattleValue(), Tqo_Player::kStartBattleValue);
  EXPECT_EQ(Own().BattleValue(), 555u);
  // A released record is let go.
  PlayerManager->RemovePlayer(88);
  EXPECT_EQ(fresh.Player, nullptr);
  EXPECT_EQ(fresh.PlayerName(), "");
}

TEST_F(Character, DisplayNamesMarkBlankLookingEdgesAndCarryTheHomeServer) {
  const std::pair<std::string, std::string> cases[] = {
      {"张三", "张三"},
      {"\xA1\x40张三", "\xA1\xB7张三"},
      {"张三\xA1\x40", "张三\xA1\xB7"},
      {"\xA1\x40", "\xA1\xB7"},
      {"张\xA1\x40三", "张\xA1\x40三"},      // inside the name it stays
      {"\xC8\x58张", "\xC8\x58张"},          // refused, but not blank-looking
      {" ab ", "\nab\n"},
      {std::string("\0ab", 3), "\nab"},
      {"a b", "a b"},
      {"a张", "a张"},
      {"ab\xA1", "ab\xA1"},                  // a lone lead byte at the end
  };
  Tqo_Man& man = Man(700);
  for (const auto& [name, shown] : cases) {
    SCOPED_TRACE(name);
    man.SetPlayerName(name);
    EXPECT_EQ(man.DisplayName(), shown);
  }
  man.SetPlayerName("张三");
  man.ServerName = "天下第一大服务器";
  character_test::MakeSession();
  Commute->WcgMode = 1;
  EXPECT_EQ(man.DisplayName(), "天下第一大服 张三");
  Commute->WcgMode = 0;
  EXPECT_EQ(man.PlayerName(), "张三");
}

TEST_F(Character, WornPiecesTellTheHookFirst) {
  Tqo_Man& man = Man(700);
  std::vector<std::string> told;
  Tqo_Man::PieceChangedHook = [&](const Tqo_Man&, int16_t item, int16_t extra, uint8_t key, uint8_t mode) {
    told.push_back(std::to_string(item) + "/" + std::to_string(extra) + "/" + std::to_string(key) + "/" +
                   std::to_string(mode) + " held " + std::to_string(man.Pieces[2].ItemId));
  };
  man.SetCharacterPiece(1, 12020, 3, 200);
  man.SetCharacterPiece(3, 11000, 4, 5);
  man.SetCharacterPiece(6, 18000, 5, 6);
  man.SetCharacterPiece(2, 99, 9, 9);  // not a worn place
  EXPECT_EQ(man.Pieces[0].ItemId, 12020);
  EXPECT_EQ(man.Pieces[1].Extra, 4);
  EXPECT_EQ(man.Pieces[2].Key, 6);
  EXPECT_TRUE(man.HasGlowPiece());
  man.ClearCharacterPiece(6);
  man.ClearCharacterPiece(5);
  EXPECT_EQ(man.Pieces[2].ItemId, 0);
  EXPECT_EQ(told, (std::vector<std::string>{"12020/3/200/0 held 0", "11000/4/5/0 held 0", "18000/5/6/0 held 0",
                                            "18000/5/6/1 held 18000"}));
  told.clear();
  man.ClearCharacterPieces();
  EXPECT_TRUE(told.empty());
  EXPECT_FALSE(man.HasGlowPiece());
  man.SetCharacterPiece(3, 12847, 0, 0);  // the last glow code
  EXPECT_TRUE(man.HasGlowPiece());
}

TEST_F(Character, ActivityBannersForMarksFourToTen) {
  Tqo_Man& man = Man(700);
  for (uint8_t mark : {0, 3, 4, 10, 11}) {
    man.Player->MarkerByte = mark;
    EXPECT_EQ(man.HasActivityBanner(), mark >= 4 && mark <= 10) << int(mark);
  }
}

TEST_F(Character, TargetIds) {
  const int32_t groupLeader = 900;
  GroupManager->AddGroup(groupLeader, "队");
  Tqo_Man& leader = Man(groupLeader);
  struct Case {
    const char* what;
    int32_t id;
    uint8_t status;
    uint8_t state;
    bool grouped;
    int32_t click, target, stall, unlessStall;
    bool alone;
  } cases[] = {
      {"plain", 700, 0, 0, false, 700, 700, -1, 700, true},
      {"status bits above the map state", 700, 0xC0, 0, false, 700, 700, -1, 700, true},
      {"a stall", 700, 2, 0, false, -1, -1, 700, -1, true},
      {"hidden", 700, 10, 0, false, -1, -1, -1, 700, true},
      {"state 2", 700, 0, 2, false, -1, -1, -1, 700, false},
      {"state 3 at a stall", 700, 2, 3, false, -1, -1, -1, -1, false},
      {"a group member", 700, 0, 0, true, -1, groupLeader, -1, 700, false},
      {"a group member at a stall", 700, 2, 0, true, -1, -1, groupLeader, -1, false},
      {"a game master's id", 150, 0, 0, false, 150, -1, -1, 150, true},
      {"id 0", 0, 0, 0, false, -1, 0, -1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tqo_Man& man = Man(c.id);
    man.StatusByte = c.status;
    man.State = c.state;
    if (c.grouped) GroupManager->AddToGroup(groupLeader, &man);
    EXPECT_EQ(man.ClickTargetId(), c.click);
    EXPECT_EQ(man.TargetIdOfMan(), c.target);
    EXPECT_EQ(man.StallTargetId(), c.stall);
    EXPECT_EQ(man.IdUnlessStall(), c.unlessStall);
    EXPECT_EQ(man.CanActAlone(), c.alone);
    qo_Mans->RemoveMan(c.id);
  }
  EXPECT_TRUE(leader.CanActAlone());  // leads its group
  EXPECT_EQ(leader.TargetIdOfMan(), groupLeader);
  // The own character and its own group are never targets.
  EXPECT_EQ(Own().ClickTargetId(), -1);
  EXPECT_EQ(Own().TargetIdOfMan(), -1);
  EXPECT_EQ(Own().StallTargetId(), -1);
  EXPECT_EQ(Own().IdUnlessStall(), kOwnId);
  GroupManager->AddToGroup(groupLeader, &Own());
  EXPECT_EQ(leader.TargetIdOfMan(), -1);
  EXPECT_EQ(GroupManager->OwnGroup, GroupManager->GroupOfLeader(groupLeader));
}

TEST_F(Character, ConvoyPlaces) {
  struct Case {
    bool car, second, horse, third, fourth;
    int32_t count, place, firstPlace, pairPlace, fullCount, fullPlace;
  } cases[] = {
      {false, false, false, false, false, 0, -1, 0, 0, 0, 0},
      {true, false, false, false, false, 1, 0, 1, 1, 1, 1},
      {false, true, false, false, false, 1, 0, 0, 1, 1, 1},
      {true, true, false, false, false, 2, 1, 1, 2, 2, 2},
      {false, false, true, false, false, 1, 0, 0, 0, 1, 0},
      {true, true, true, true, false, 4, 3, 1, 2, 4, 3},
      {false, false, false, true, true, 1, 0, 0, 0, 2, 1},
  };
  for (const Case& c : cases) {
    Tqo_Man man;
    if (c.car) man.AttachCar(1);
    if (c.second) man.AttachSecondCar(2, "x");
    if (c.horse) man.Mount(0);
    if (c.third) man.AttachThirdCar(3);
    if (c.fourth) man.AttachFourthCar(4);
    SCOPED_TRACE(testing::Message() << c.car << c.second << c.horse << c.third << c.fourth);
    EXPECT_EQ(man.ConvoyCount().Count, c.count);
    EXPECT_EQ(man.ConvoyCount().Place, c.place);
    EXPECT_EQ(man.ConvoyCountNoPlace().Place, 0);
    EXPECT_EQ(man.ConvoyPlaceFirst().Place, c.firstPlace);
    EXPECT_EQ(man.ConvoyPlacePair().Place, c.pairPlace);
    EXPECT_EQ(man.ConvoyPlaceFull().Count, c.fullCount);
    EXPECT_EQ(man.ConvoyPlaceFull().Place, c.fullPlace);
  }
}

TEST_F(Character, CartsPetAndHorseTravelWithTheCharacter) {
  Tqo_Man& man = Man(700);
  man.SetX(300);
  man.SetY(400);
  man.AttachCar(43001);
  man.AttachSecondCar(8, "伙伴");
  ASSERT_NE(man.Car, nullptr);
  EXPECT_EQ(man.Car->Owner, &man);
  EXPECT_EQ(std::make_pair(man.Car->X, man.Car->Y), std::make_pair(300, 400));
  EXPECT_EQ(man.SecondCar->Name, "伙伴");
  man.AttachCar(43002);  // the first cart is replaced
  EXPECT_EQ(man.Car->Kind, 43002);
  man.DetachCar();
  man.DetachSecondCar();
  EXPECT_EQ(man.Car, nullptr);
  EXPECT_EQ(man.SecondCar, nullptr);

  man.AttachPet(52001, "小白");
  Tux_Pet* pet = man.Pet.get();
  man.AttachPet(52002, "");
  EXPECT_EQ(man.Pet.get(), pet);  // the pet stays, with a new kind and name
  EXPECT_EQ(pet->Kind, 52002);
  EXPECT_EQ(pet->Name, "");
  man.DetachPet();
  EXPECT_EQ(man.Pet, nullptr);

  // A horse of a riding body shows the shifted look.
  man.SetPlayerBattleLook(6);
  man.Mount(2);
  EXPECT_EQ(man.Horse->Sprite, 20583 + 6);
  EXPECT_EQ(man.Horse->Name, "乌孙马");
  man.SetPlayerBattleLook(1);
  man.Mount(5);
  EXPECT_EQ(man.Horse->Sprite, 20586);
  man.SetSpeed(30);
  man.StartRiding();
  EXPECT_EQ(man.Riding, 1);
  EXPECT_EQ(man.Horse->State, Tqo_Horse::kRidden);
  man.StopRiding();
  EXPECT_EQ(man.Riding, 0);
  EXPECT_EQ(man.Speed, 260);
  EXPECT_EQ(man.Horse->State, 0);
  man.SetSpeed(30);
  man.StartRiding();
  man.Dismount();
  EXPECT_EQ(man.Horse, nullptr);
  EXPECT_EQ(man.Riding, 0);
  EXPECT_EQ(man.Speed, 260);
  man.SetSpeed(30);
  man.StartRiding();  // no horse: nothing
  EXPECT_EQ(man.Riding, 0);
  man.Mount(0);
  man.Dismount();  // not riding: the speed stays
  EXPECT_EQ(man.Speed, 400);
}

TEST_F(Character, OnlyAnotherCharactersChildrenLeaveWithIt) {
  std::vector<int32_t> removed;
  qo_Mans->Links.RemoveChild = [&](int32_t child) { removed.push_back(child); };
  Tqo_Man& other = Man(700);
  other.FreeChildren();
  other.HasChildren = 1;
  other.FreeChildren();
  Own().HasChildren = 1;
  Own().FreeChildren();
  EXPECT_EQ(removed, (std::vector<int32_t>{700 + 30000000}));
}

TEST_F(Character, ExpressionsShowAPictureAndAChatLine) {
  EXPECT_EQ(Tqo_Man::EmotePictureName(0), "fce001");
  EXPECT_EQ(Tqo_Man::EmotePictureName(8), "fce009");
  EXPECT_EQ(Tqo_Man::EmotePictureName(9), "fce010");
  EXPECT_EQ(Tqo_Man::EmotePictureName(27), "fce028");
  for (const auto& [kind, frames] : std::vector<std::pair<int32_t, int32_t>>{
           {0, 4}, {15, 4}, {16, 5}, {21, 5}, {22, 4}, {24, 5}, {25, 4}, {27, 5}, {30, 5}}) {
    Tqo_Man man;
    man.ShowEmote(kind, 0);
    EXPECT_EQ(man.EmoteFrames, frames) << kind;
    EXPECT_EQ(man.EmoteOn, 1);
    EXPECT_EQ(man.EmoteStart, Now());
  }
  NoteLog->ClearChat();

  Own().SetPlayerName("我");
  Tqo_Man& a = Man(700);
  a.SetPlayerName("甲");
  Man(800).SetPlayerName("乙");
  const int32_t farewell = 2, weeping = 4;
  Own().ShowEmote(farewell, kOwnId);
  Own().ShowEmote(farewell, 0);
  Own().ShowEmote(farewell, 800);
  a.ShowEmote(farewell, kOwnId);
  a.ShowEmote(farewell, 0);
  a.ShowEmote(farewell, 700);
  a.ShowEmote(farewell, 800);
  a.ShowEmote(weeping, 800);
  a.ShowEmote(farewell, 999);  // a target not on the map has no name
  a.ShowEmote(28, 800);        // beyond the table: no line
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{
                             "对自己说再见？你确定吗？",
                             "你双手向四面一拱，说道：『大家再见！』",
                             "你双手一拱，对乙说道：『后会有期！』",
                             "甲双手一拱，对你说道：『后会有期！』",
                             "甲双手向四面一拱，对大家说道：『大家再见！』",
                             "甲对著自己说再见，难道他想抹脖子自刎？",
                             "甲双手一拱，对乙说道：『后会有期！』",
                             std::string("甲") + EmoteTextRow(4)[4] + "乙" + EmoteTextRow(4)[5] + "乙的肩膀都哭湿了。",
                             "甲双手一拱，对说道：『后会有期！』",
                         }));
  for (const TChatLine& l : NoteLog->ChatLines) {
    EXPECT_EQ(l.Kind, 7);
    EXPECT_EQ(l.Sender, -1);
  }
  // Every row of the table has its nine texts.
  for (int32_t kind = 0; kind <= 27; ++kind)
    for (const char* text : EmoteTextRow(kind)) EXPECT_NE(text, nullptr) << kind;
}

TEST_F(Character, SpeechShowsForTwoSeconds) {
  Tqo_Man& man = Man(700);
  man.SetSpeech("你好", false);
  EXPECT_EQ(man.SpeechOn, 1);
  EXPECT_EQ(man.SpeechOffsetX, -83);
  EXPECT_EQ(man.SpeechOffsetY, -118);
  EXPECT_EQ(man.SpeechText, "你好");
  Advance(2000);
  man.Update();
  EXPECT_EQ(man.SpeechOn, 1);
  EXPECT_EQ(man.SpeechText, "你好");
  Advance(1);
  man.Update();
  EXPECT_EQ(man.SpeechOn, 0);
  EXPECT_EQ(man.SpeechText, "");
  man.ShowBattleMark();
  EXPECT_EQ(man.BattleMarkOn, 1);
  EXPECT_EQ(man.BattleMarkStart, Now());
}

TEST_F(Character, SkillEffectsOfItems) {
  struct Case {
    int32_t item, move, dx, dy;
  } cases[] = {{40304, 900001, -5, -40}, {40305, 900004, -1, -35}, {40306, 900005, 0, -40}, {58509, 900011, 0, -40},
               {58510, 900012, 0, -40},  {58511, 900013, 0, -40},  {58512, 900014, 0, -40}};
  for (const Case& c : cases) {
    Tqo_Man man;
    man.SetItemSkillEffect(c.item);
    EXPECT_EQ(man.SkillEffectOn, 1);
    EXPECT_EQ(man.SkillEffectId, c.move);
    EXPECT_EQ(std::make_pair(man.SkillEffectDX, man.SkillEffectDY), std::make_pair(c.dx, c.dy));
    EXPECT_EQ(man.SkillEffectMode, 0);
    EXPECT_EQ(man.SkillEffectStart, Now());
    EXPECT_EQ(man.SkillEffectDuration, 45000u);
  }
  Tqo_Man man;
  man.SetSkillEffect(1, 2, 1, 77, 5, 6);
  man.SetItemSkillEffect(40303);  // not an effect item
  EXPECT_EQ(man.SkillEffectOn, 0);
  EXPECT_EQ(man.SkillEffectId, 77);
  EXPECT_EQ(man.SkillEffectDuration, 6u);
}

TEST_F(Character, TrainingPeriodsByLevelAndByItem) {
  const std::tuple<int32_t, int32_t, uint32_t> levels[] = {{1, 1, 1000000}, {2, 1, 1000000}, {3, 4, 1000000},
                                                            {4, 3, 1000000}, {5, 2, 1000000}, {0, 9, 7},
                                                            {6, 9, 7}};
  for (const auto& [level, kind, duration] : levels) {
    Tqo_Man man;
    man.TrainingKind = 9;
    man.TrainingDuration = 7;
    Advance(10);
    man.StartTraining(level);
    EXPECT_EQ(man.TrainingStart, Now()) << level;
    EXPECT_EQ(man.TrainingKind, kind) << level;
    EXPECT_EQ(man.TrainingDuration, duration) << level;
  }
  const std::tuple<int32_t, int32_t, uint32_t> items[] = {{37001, 1, 600000}, {37002, 1, 900000}, {37003, 4, 900000},
                                                           {37004, 3, 900000}, {37005, 2, 900000}, {37006, 1, 300000},
                                                           {37007, 9, 7}};
  for (const auto& [item, kind, duration] : items) {
    Tqo_Man man;
    man.TrainingKind = 9;
    man.TrainingDuration = 7;
    man.StartTrainingByItem(item);
    EXPECT_EQ(man.TrainingKind, kind) << item;
    EXPECT_EQ(man.TrainingDuration, duration) << item;
  }
  Tqo_Man man;
  man.StartTraining(1);
  man.StopTraining();
  EXPECT_EQ(man.TrainingKind, 0);
}

TEST_F(Character, ReachOfArtsAndItemsOnTheScreen) {
  Tqo_Man& own = Own();
  own.SetX(1000);
  own.SetY(800);
  if (!MapCtrl) CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
  MapCtrl->ViewLeft = 600;
  MapCtrl->ViewTop = 500;  // the character stands at (400, 300) on the screen
  // The scene controller's view point is where the view was centred: it is
  // not the screen's corner and must not move the reach.
  SceneCtrl->ViewX = 1000;
  SceneCtrl->ViewY = 800;
  struct Case {
    int32_t art, second, item;
    int32_t sx, sy;
    bool skill, secondSkill, itemReach;
  } cases[] = {
      {45001, 0, 0, 550, 300, true, false, false},       // 150 away: 22500
      {45001, 0, 0, 551, 300, false, false, false},
      {16123, 0, 0, 400, 360, true, false, false},       // 60 away: 3600
      {45002, 0, 0, 400, 480, true, false, false},       // 180: 32400
      {45010, 0, 0, 480, 300, true, false, false},       // 80: 6400
      {45010, 0, 0, 480, 301, false, false, false},
      {0, 45003, 41003, 560, 300, false, true, true},    // 160: 25600
      {0, 45003, 41003, 561, 300, false, false, false},
      {12345, 45005, 41004, 400, 300, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.art << " " << c.second << " " << c.item << " at " << c.sx << "," << c.sy);
    Role->CurrentArt = c.art;
    Role->SecondArt = c.second;
    EXPECT_EQ(own.InSkillRange(c.sx, c.sy), c.skill);
    EXPECT_EQ(own.InSecondSkillRange(c.sx, c.sy), c.secondSkill);
    EXPECT_EQ(own.InItemRange(c.item, c.sx, c.sy), c.itemReach);
  }
}

// --- Records -------------------------------------------------------------------------

namespace {

ScriptedCharacter SampleCharacter() {
  ScriptedCharacter c;
  c.x = 1234;
  c.y = 567;
  c.direction = 6;
  c.name = "李 逍遥";  // the blank is not allowed in a name
  c.secondName = "剑侠";
  c.sectId = 19;
  c.guildId = 3;
  c.partyId = -2;
  c.look = 129;
  c.battleLook = 7;
  c.pieces = {12020, -5, 18000};
  c.goodEvil = -300;
  c.pkValue = 9;
  c.statusByte = 0x42;
  c.shapeFlags = 5;
  c.uniform = 2;
  c.rankTitle = 44;
  c.car = 43001;
  c.training = 3;
  c.secondCar = 77;
  c.secondCarName = "镖车";
  c.pet = 52003;
  c.petName = "阿福";
  c.speedLevel = 30;
  return c;
}

}  // namespace

TEST_F(Character, TheFullRecordFillsTheCharacterAndItsPlayerRecord) {
  const ScriptedCharacter c = SampleCharacter();
  std::string message = testkit::FullRecord(c) + "rest";
  ASSERT_EQ(message.size(), Tqo_Man::kFullRecordBytes + 4);
  Tqo_Man& man = Man(700);
  man.SetState(Tqo_Man::kWalking, 3, 100, 8);
  man.ReadFullRecord(message);
  EXPECT_EQ(message, "rest");
  EXPECT_EQ(std::make_tuple(man.X(), man.Y(), man.Direction), std::make_tuple(1234, 567, 6));
  EXPECT_EQ(man.PlayerName(), FixNameChars("李 逍遥"));
  EXPECT_NE(man.PlayerName(), "李 逍遥");
  EXPECT_EQ(man.SecondName(), "剑侠");
  EXPECT_EQ(man.Player->SectId, 19);
  EXPECT_EQ(man.Player->SectName, "恒山派");
  EXPECT_EQ(man.Player->OrgId, 3);
  EXPECT_EQ(man.Player->PartyId, -2);
  EXPECT_EQ(man.PlayerLook(), 129);
  EXPECT_EQ(man.PlayerBattleLook(), 7);
  EXPECT_EQ(man.Pieces[0].ItemId, 12020);
  EXPECT_EQ(man.Pieces[1].ItemId, -5);
  EXPECT_EQ(man.Pieces[2].ItemId, 18000);
  EXPECT_EQ(man.GoodEvil, -300);
  EXPECT_EQ(man.PkValue, 9);
  EXPECT_EQ(man.StatusByte, 0x42);
  EXPECT_EQ(man.MapState(), 2);
  EXPECT_EQ(man.ShapeFlags, 5);
  EXPECT_EQ(man.Uniform, 2);
  EXPECT_EQ(man.RankTitle, 44);
  ASSERT_NE(man.Car, nullptr);
  EXPECT_EQ(man.Car->Kind, 43001);
  EXPECT_EQ(man.TrainingKind, 4);  // level 3
  ASSERT_NE(man.SecondCar, nullptr);
  EXPECT_EQ(man.SecondCar->Kind, 77);
  EXPECT_EQ(man.SecondCar->Name, "镖车");
  ASSERT_NE(man.Pet, nullptr);
  EXPECT_EQ(man.Pet->Kind, 52003);
  EXPECT_EQ(man.Pet->Name, "阿福");
  EXPECT_EQ(std::make_pair(man.Pet->X, man.Pet->Y), std::make_pair(1234, 567));
  EXPECT_EQ(man.Speed, 400);
  EXPECT_EQ(man.State, Tqo_Man::kStanding);
  EXPECT_EQ(man.Frame, 0);

  // The own character's training level is not its own to take.
  std::string again = testkit::FullRecord(c);
  Own().ReadFullRecord(again);
  EXPECT_EQ(Own().TrainingKind, 0);
  // An absent cart or pet leaves the present one.
  ScriptedCharacter bare = c;
  bare.car = bare.secondCar = bare.pet = 0;
  std::string plain = testkit::FullRecord(bare);
  man.ReadFullRecord(plain);
  EXPECT_EQ(man.Car->Kind, 43001);
  EXPECT_EQ(man.SecondCar->Kind, 77);
  EXPECT_EQ(man.Pet->Kind, 52003);
}

TEST_F(Character, AStringFieldCountsAtMostItsWidth) {
  ScriptedCharacter c = SampleCharacter();
  c.name = "ABCDEFGHIJKLMNOPQRS";
  c.petName = "0123456789xyz";
  std::string message = testkit::FullRecord(c);
  message[5] = static_cast<char>(200);   // the name's length byte
  message[78] = static_cast<char>(255);  // the pet name's
  Tqo_Man& man = Man(700);
  man.ReadFullRecord(message);
  EXPECT_EQ(man.PlayerName(), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(man.Pet->Name, "0123456789");
  EXPECT_EQ(man.Speed, 400);  // the fields after them are where they belong
}

TEST_F(Character, ACutRecordIsAProtocolErrorAndKeepsWhatWasApplied) {
  const std::string whole = testkit::FullRecord(SampleCharacter());
  Tqo_Man& man = Man(700);
  std::string cut = whole.substr(0, 50);  // inside the pieces
  EXPECT_THROW(man.ReadFullRecord(cut), TProtocolError);
  EXPECT_EQ(cut.size(), 50u);  // left as it was
  EXPECT_EQ(man.X(), 1234);
  EXPECT_EQ(man.Player->SectId, 19);
  EXPECT_EQ(man.Pieces[0].ItemId, 0);
  EXPECT_EQ(man.Speed, 260);
  std::string beforeSpeed = whole.substr(0, 89);
  EXPECT_THROW(man.ReadFullRecord(beforeSpeed), TProtocolError);
  EXPECT_EQ(man.Pieces[0].ItemId, 12020);
  EXPECT_NE(man.Pet, nullptr);
  EXPECT_EQ(man.Speed, 260);
  std::string empty;
  EXPECT_THROW(man.ReadShortRecord(empty), TProtocolError);
}

TEST_F(Character, TheShortRecordKeepsTheNamesAndRefreshesSectAndGuild) {
  Tqo_Man& man = Man(700);
  man.SetPlayerName("林月如");
  man.Player->SectId = 19;
  man.Player->SectName = "旧名";
  man.TeleportOn = 1;
  ScriptedCharacter c = SampleCharacter();
  std::string message = testkit::ShortRecord(c) + "x";
  ASSERT_EQ(message.size(), Tqo_Man::kShortRecordBytes + 1);
  man.ReadShortRecord(message);
  EXPECT_EQ(message, "x");
  EXPECT_EQ(man.TeleportOn, 0);
  EXPECT_EQ(man.PlayerName(), "林月如");
  EXPECT_EQ(man.Player->SectName, "恒山派");
  EXPECT_EQ(std::make_tuple(man.X(), man.Y(), man.Direction), std::make_tuple(1234, 567, 6));
  EXPECT_EQ(man.Pieces[2].ItemId, 18000);
  EXPECT_EQ(man.GoodEvil, -300);
  EXPECT_EQ(man.RankTitle, 44);
  EXPECT_EQ(man.Car->Kind, 43001);
  EXPECT_EQ(man.SecondCar->Name, "镖车");
  EXPECT_EQ(man.Pet->Name, "阿福");
  EXPECT_EQ(man.Speed, 400);
}

TEST_F(Character, TheWorldEntryBlockPlacesTheOwnCharacter) {
  std::string block = testkit::EnterBlock(kOwnId, "侠客", "少年", 3345, 640, 480);
  ASSERT_EQ(block.size(), Tqo_Man::kEnterRecordBytes);
  Own().Direction = 0;
  Own().ReadEnterRecord(block);
  EXPECT_EQ(Own().PlayerName(), "侠客");
  EXPECT_EQ(Own().SecondName(), "少年");
  EXPECT_EQ(Own().MapNo, 3345);
  EXPECT_EQ(std::make_pair(Own().X(), Own().Y()), std::make_pair(640, 480));
  EXPECT_EQ(Own().Direction, 4);
  EXPECT_EQ(Own().Transformed, 1);
  EXPECT_EQ(Own().TransformLook, 10102);
  // A block too short changes nothing.
  Tqo_Man& man = Man(700);
  EXPECT_THROW(man.ReadEnterRecord(block.substr(0, 47)), TProtocolError);
  EXPECT_EQ(man.PlayerName(), "");
  EXPECT_EQ(man.MapNo, 0);
}

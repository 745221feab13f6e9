// Drawing the map's NPCs: the draw-list margin, the figure by scene mode,
// the name lines, chatter, speech, the practice counters and the warning
// time of map 2496.
#include <gtest/gtest.h>

#include "WindowWorlds.h"
#include "session/TControlBarState.h"
#include "session/TNoteLog.h"
#include "support/NpcWorld.h"
#include "windows/chat/Tqo_NoteForm.h"

using namespace character_test;

namespace {

class NpcDrawingTest : public window_test::NpcWindowWorld {
 protected:
  std::vector<const TDrawCall*> Texts() const {
    std::vector<const TDrawCall*> out;
    for (const TDrawCall& c : sink.calls)
      if (c.Routine == "text") out.push_back(&c);
    return out;
  }
  std::vector<const Tqo_NPC*> Listed() const {
    std::vector<const Tqo_NPC*> out;
    for (int32_t i = 0; i < MapCtrl->DrawCount; ++i)
      if (const TMapObject* o = MapCtrl->Entry(i).Object; o && o->ClassTag() == TMapObjectClass::Npc)
        out.push_back(static_cast<const Tqo_NPC*>(o));
    return out;
  }
  void List() {
    MapCtrl->ClearDrawList();
    Npcs().AddToDrawList(*MapCtrl, ViewLeft(), ViewTop());
  }
};

}  // namespace

TEST_F(NpcDrawingTest, TheMarginOfTheDrawListBySceneMode) {
  const int32_t l = ViewLeft(), t = ViewTop();
  Tqo_NPC& inside = Standing(1, 500, l + 400, t + 300);
  Tqo_NPC& leftEdge = Standing(2, 500, l - 50, t + 300);   // inside on scene maps only
  Tqo_NPC& below = Standing(3, 500, l + 400, t + 640);      // inside on scene maps only
  Tqo_NPC& hidden = Standing(4, 500, l + 400, t + 300);
  hidden.Visible = 0;
  List();
  EXPECT_EQ(Listed(), (std::vector<const Tqo_NPC*>{&leftEdge, &inside, &below}));  // by y, then x
  SceneCtrl->SceneMode = 0;
  List();
  EXPECT_EQ(Listed(), (std::vector<const Tqo_NPC*>{&inside}));
  SceneCtrl->SceneMode = 2;
  List();
  EXPECT_TRUE(Listed().empty());
  OnMap(2801, 1);
  inside.KindId = 17019;
  List();
  EXPECT_EQ(Listed(), (std::vector<const Tqo_NPC*>{&leftEdge, &below}));
}

TEST_F(NpcDrawingTest, TheWarningTimeOfMap2496) {
  OnMap(2496, 1);
  Tqo_NPC& npc = Standing(1, 60457, ViewLeft() + 400, ViewTop() + 300);
  ControlBarState->WarningTime = Now() - 59999;
  List();
  EXPECT_EQ(npc.Visible, 0);
  EXPECT_TRUE(Listed().empty());
  ASSERT_EQ(NoteLog->Notices.size(), 1u);  // it was shown until then
  List();
  EXPECT_EQ(NoteLog->Notices.size(), 1u);
  Advance(1);
  List();
  EXPECT_EQ(npc.Visible, 1);
  EXPECT_EQ(Listed().size(), 1u);
  const uint32_t w = ControlBarState->WarningTime;
  Advance(3000);
  List();
  EXPECT_EQ(ControlBarState->WarningTime, w);
  Advance(1);
  List();
  EXPECT_EQ(ControlBarState->WarningTime, Now());  // restarted
}

TEST_F(NpcDrawingTest, TheFigureBySceneModeAndEvent) {
  Tqo_NPC& npc = Standing(1, 60030, 1100, 1200);
  npc.Sprite = 10501;
  npc.AltSprite = 10664;
  npc.Frame = 3;
  npc.Direction = 5;
  struct Case {
    uint8_t mode;
    uint8_t eventKind;
    std::string routine;
    int32_t look;
  } cases[] = {{0, 0, "mapped", 10501}, {1, 0, "figure", 10501}, {1, 3, "figure", 20435}, {8, 0, "figure", 10501}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode * 10 + c.eventKind);
    sink.calls.clear();
    SceneCtrl->SceneMode = c.mode;
    ControlBarState->InvasionWave = c.eventKind;
    npc.Draw(ViewLeft(), ViewTop());
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].Routine, c.routine);
    EXPECT_EQ(sink.calls[0].Look, c.look);
    EXPECT_EQ(sink.calls[0].X, 1100 - ViewLeft());
    EXPECT_EQ(sink.calls[0].Pose, 2);
    EXPECT_EQ(sink.calls[0].Frame, 3);
    EXPECT_EQ(sink.calls[0].Object, static_cast<const void*>(static_cast<Tqo_HoverObject*>(&npc)));
  }
  // The costume event draws the costume; a battle at the NPC is announced;
  // event mode 2 hides the figure inside the event area.
  ControlBarState->InvasionWave = 4;
  OnMap(3302, 1);
  npc.InBattle = 1;
  sink.calls.clear();
  npc.Draw(ViewLeft(), ViewTop());
  ASSERT_EQ(sink.calls.size(), 2u);
  EXPECT_EQ(sink.calls[0].Look, 10664);
  EXPECT_EQ(sink.calls[1].Text, "战役进行中");
  EXPECT_EQ(sink.calls[1].Colour, 0xF800);
  ControlBarState->InvasionCity = 1;
  ControlBarState->InvasionLook = 2;
  sink.calls.clear();
  npc.Draw(ViewLeft(), ViewTop());
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].Routine, "text");
}

TEST_F(NpcDrawingTest, NameLinesTitlesAndHover) {
  const int32_t l = ViewLeft(), t = ViewTop();
  Tqo_NPC& npc = Standing(1, 500, l + 300, t + 300);
  npc.Name = "掌柜";
  npc.Sect = 13;
  npc.NameColourValue = -351;
  MenuHandler->MouseX = 300 - 40 + 31;
  MenuHandler->MouseY = 300 - 82 + 15;
  npc.DrawName(l, t);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->Text, "逍遥派");
  EXPECT_EQ(texts[0]->Colour, 0x07E0);
  EXPECT_EQ(texts[0]->Y, 200);
  EXPECT_EQ(texts[1]->Text, "掌柜");
  EXPECT_EQ(texts[1]->X, 260);
  EXPECT_EQ(texts[1]->Y, 218);
  EXPECT_EQ(texts[1]->Colour, 0x07FF);
  EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&npc));
  MenuHandler->HoverObject = nullptr;
  MenuHandler->MouseX += 2;  // past the name's 8 pixels per byte
  sink.calls.clear();
  npc.DrawName(l, t);
  EXPECT_EQ(MenuHandler->HoverObject, nullptr);

  // The champions' statue shows its place, the holder and the name lower.
  OnMap(2800, 1);
  Session->Champions[1].Name = "李四";
  Tqo_NPC& statue = Standing(39, Tqo_NPCManager::kStatueKind, l + 300, t + 300);
  statue.Name = "雕像";
  statue.NameColourValue = 351;
  sink.calls.clear();
  statue.DrawName(l, t);
  texts = Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->Text, "亚军");
  EXPECT_EQ(texts[1]->Text, "李四");
  EXPECT_EQ(texts[1]->Y, 300 - 64);
  EXPECT_EQ(texts[2]->Text, "雕像");
  EXPECT_EQ(texts[2]->Y, 300 - 46);
  EXPECT_EQ(texts[2]->Colour, 0xFFFF);
}

TEST_F(NpcDrawingTest, ChatterSpeechAndThePracticeCounter) {
  const int32_t l = ViewLeft(), t = ViewTop();
  Tqo_NPC& npc = Standing(1, 500, l + 300, t + 300);
  npc.Chatter = "今天天气好";
  npc.Say("你好");
  npc.DrawOverlayStep(2, l, t);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->X, 220);
  EXPECT_EQ(texts[0]->Y, 130);
  EXPECT_EQ(texts[1]->Text, "你好");
  EXPECT_EQ(texts[1]->X, 300 + 40 + 20);
  EXPECT_EQ(texts[1]->Y, 300 - 200 + 10);

  // A practice NPC shows its counter and is shown while it is not 0.
  Tqo_NPC& practice = Standing(2, 56663, l + 300, t + 300);
  practice.PracticeSlot = 4;
  practice.Visible = 0;
  ControlBarState->PracticeCounters[3] = 12;
  sink.calls.clear();
  practice.DrawChatter(l, t);
  EXPECT_EQ(practice.Visible, 1);
  texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->Text, "12");
  EXPECT_EQ(texts[0]->Colour, 0x001F);
  EXPECT_EQ(texts[0]->Second, 0x07E0);
  ControlBarState->PracticeCounters[3] = 0;
  practice.DrawChatter(l, t);
  EXPECT_EQ(practice.Visible, 0);
  sink.calls.clear();
  practice.DrawName(l, t);
  EXPECT_EQ(Texts().back()->Text, "适合实战5千万玩家");
}

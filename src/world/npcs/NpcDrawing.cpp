// Drawing the map's NPCs: the draw-list pass with its margin, the figure,
// the name lines, the chatter, the speech bubble and the practice counters.
#include "media/Tmainrole.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "text/StringConstants.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/GameRules.h"
#include "world/npcs/NpcRules.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_RankUnion.h"


namespace {

constexpr uint16_t kNpcDrawingYellow = 0xFFE0, kNpcDrawingGreen = 0x07E0, kNpcDrawingWhite = 0xFFFF, kNpcDrawingCyan = 0x07FF, kNpcDrawingRed = 0xF800,
                   kBlue = 0x001F;
constexpr int32_t kNpcDrawingLineHeight = 16;
constexpr int32_t kNpcDrawingNameWrap = 200, kOrgTitleWrap = 300, kNpcDrawingTextWrap = 160;
constexpr uint16_t kPigLook = 20435;
constexpr uint32_t kWarningHideMs = 60000, kWarningRestartMs = 63000;

constexpr const char* kPracticeLabels[] = {"适合实战10万玩家", "适合实战500万玩家", "适合实战1千万玩家",
                                           "适合实战5千万玩家", "适合实战1亿玩家",  "适合实战1亿5千万玩家"};

// The champions' statues and the place each shows.
constexpr struct {
  uint16_t Number;
  int Place;  // 0..2
  const char* Title;
} kChampionTitles[] = {{38, 0, "冠军"}, {39, 1, "亚军"}, {36, 2, "季军"}};

void NpcDrawingText(int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t wrap, uint16_t second = 0) {
  DrawSink().Text(x, y, text, kNpcDrawingLineHeight, wrap, second, colour, false);
}

uint16_t NameColour(int16_t value) { return value >= 351 ? kNpcDrawingWhite : value <= -351 ? kNpcDrawingCyan : kNpcDrawingYellow; }

// The event hides NPC figures and names inside its area in event mode 2.
bool HiddenByEvent() {
  return ControlBarState && ControlBarState->InvasionLook == 2 && ControlBarState->IsInEventArea();
}
bool PigEvent() { return ControlBarState && ControlBarState->InvasionWave == 3; }
bool NpcDrawingCostumeEvent() { return ControlBarState && ControlBarState->IsEventTableScene(); }

}  // namespace

// --- The draw-list pass ------------------------------------------------------------------------

void Tqo_NPCManager::ApplyWarningTime(Tqo_NPC& npc) {
  if (!ControlBarState) return;
  const uint32_t now = npc_rules::Now(), w = ControlBarState->WarningTime;
  if (static_cast<int64_t>(now) < static_cast<int64_t>(w) + kWarningHideMs) {
    if (npc.Visible && NoteLog) NoteLog->AddSystemMessage("留拔...", 0);
    npc.Visible = 0;
  } else {
    npc.Visible = 1;
  }
  if (static_cast<int64_t>(now) > static_cast<int64_t>(w) + kWarningRestartMs) ControlBarState->WarningTime = now;
}

void Tqo_NPCManager::AddToDrawList(Tqo_MapCtrl& view, int32_t viewLeft, int32_t viewTop) {
  const uint8_t mode = npc_rules::SceneMode();
  if (mode != kTileMapMode && mode != kSceneMapMode) return;
  const bool tile = mode == kTileMapMode;
  const int32_t left = viewLeft - (tile ? 45 : 60), right = viewLeft + (tile ? 845 : 860);
  const int32_t top = viewTop, bottom = viewTop + (tile ? 630 : 660);
  const uint16_t map = npc_rules::OwnMap();
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_NPC* npc = NpcAt(i);
    if (!npc) continue;
    if (npc->KindId == 60457 && map == 2496) ApplyWarningTime(*npc);
    if (!npc->Visible) continue;
    if (npc->X < left || npc->X > right || npc->Y < top || npc->Y > bottom) continue;
    if (npc->KindId == 17019 && map == 2801) continue;
    view.AddToDrawList(npc, 0, npc->X, npc->Y);
  }
}

// --- The figure ------------------------------------------------------------------------------------

void Tqo_NPC::Draw(int32_t viewLeft, int32_t viewTop) {
  const int32_t x = X - viewLeft, y = Y - viewTop;
  const int32_t action = Moving ? 1 : 2;
  const uint8_t mode = npc_rules::SceneMode();
  TMapDrawSink& sink = DrawSink();
  if (mode == kTileMapMode) {
    sink.Figure(TFigureRoutine::MappedFigure, x, y, Sprite, action, Direction, Frame, TSpriteStyle{}, this);
    return;
  }
  if (mode != kSceneMapMode && mode != 6 && mode != 8) return;
  if (SceneCtrl && SceneCtrl->MappedFigures) {
    sink.Figure(TFigureRoutine::MappedFigure, x, y, Sprite, action, Direction, Frame, TSpriteStyle{}, this);
  } else if (!HiddenByEvent()) {
    const int32_t look = npc_rules::EventPigKind(KindId) && PigEvent() ? kPigLook : NpcDrawingCostumeEvent() ? AltSprite : Sprite;
    sink.Figure(TFigureRoutine::Figure, x, y, look, action, Direction, Frame, TSpriteStyle{}, this);
  }
  if (InBattle) NpcDrawingText(x - 40, y - 60, "战役进行中", kNpcDrawingRed, kNpcDrawingNameWrap);
}

// --- The name pass ----------------------------------------------------------------------------------

void Tqo_NPC::DrawOverlayStep(int32_t step, int32_t viewLeft, int32_t viewTop) {
  if (step != 2) return;
  DrawChatter(viewLeft, viewTop);
  DrawSpeech(viewLeft, viewTop);
}

void Tqo_NPC::DrawName(int32_t viewLeft, int32_t viewTop) {
  if (HiddenByEvent()) return;
  const int32_t a = X - viewLeft - 40, e = Y - viewTop;
  if (Sect >= 10 && Sect <= 37) NpcDrawingText(a, e - 100, TextAt(FactionNames, Sect - 10), kNpcDrawingGreen, kNpcDrawingNameWrap);
  else if (Sect >= 52 && Sect <= 54) NpcDrawingText(a, e - 100, TextAt(FactionNames, Sect - 24), kNpcDrawingGreen, kNpcDrawingNameWrap);
  int32_t y = e - 82;
  const uint16_t colour = NameColour(NameColourValue);
  if (npc_rules::EventPigKind(KindId) && PigEvent()) NpcDrawingText(a, y, "黄金猪", colour, kNpcDrawingNameWrap);
  if (KindId == Tqo_NPCManager::kStatueKind) {
    for (const auto& c : kChampionTitles) {
      if (c.Number != Number) continue;
      NpcDrawingText(a, y, c.Title, colour, kNpcDrawingNameWrap);
      if (Session) NpcDrawingText(a, e - 64, Session->Champions[static_cast<size_t>(c.Place)].Name, kNpcDrawingYellow, kNpcDrawingTextWrap);
      y = e - 46;
    }
    if ((Number == 13 || Number == 14 || Number == 37) && RankUnion && !RankUnion->OrgName.empty() &&
        !RankUnion->ChampionName.empty() && RankUnion->SetFlag != 0) {
      NpcDrawingText(a, y, RankUnion->OrgName + "-" + RankUnion->ChampionName, colour, kOrgTitleWrap);
      y += 36;
    }
  }
  const bool gm = GmMode != 0;
  NpcDrawingText(a, y, Name, colour, kNpcDrawingNameWrap);
  if (gm && IsReservedGmCharacter(0))
    NpcDrawingText(a + 8 * static_cast<int32_t>(Name.size()), y, std::to_string(KindId), colour, kNpcDrawingNameWrap);
  if (MenuHandler) {
    const int32_t mx = MenuHandler->MouseX, my = MenuHandler->MouseY;
    if (mx >= a && mx <= a + 8 * static_cast<int32_t>(Name.size()) && my >= y && my <= y + 15)
      MenuHandler->HoverObject = this;
  }
  if (gm && (KindId == 41073 || KindId == 41074 || KindId == 41231))
    NpcDrawingText(a, y + 18, "原先编号:" + std::to_string(Number), colour, kNpcDrawingNameWrap);
  if (npc_rules::PracticeKind(KindId))
    NpcDrawingText(X - viewLeft - 60, Y - viewTop - 60, kPracticeLabels[KindId - 56660], kNpcDrawingYellow, kNpcDrawingTextWrap);
}

void Tqo_NPC::DrawChatter(int32_t viewLeft, int32_t viewTop) {
  if (!Chatter.empty()) NpcDrawingText(X - viewLeft - 80, Y - viewTop - 170, Chatter, kNpcDrawingYellow, kNpcDrawingTextWrap);
  if (!npc_rules::PracticeKind(KindId)) return;
  if (const uint16_t counter = ApplyPracticeCounter(); counter != 0)
    NpcDrawingText(X - viewLeft - 15, Y - viewTop - 20, std::to_string(counter), kBlue, kNpcDrawingTextWrap, kNpcDrawingGreen);
}

void Tqo_NPC::DrawSpeech(int32_t viewLeft, int32_t viewTop) {
  if (SpeechText.empty()) return;
  NpcDrawingText(X + SpeechDX - viewLeft + 20, Y + SpeechDY - viewTop + 10, SpeechText, kNpcDrawingYellow, kNpcDrawingTextWrap);
}

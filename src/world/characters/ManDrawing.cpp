// The body pass of a map character: the figure with its pose, look and
// status shape, and the pictures that belong to the body (glows, crowns,
// banners, ranked and leader marks, the flying circle, the ground glow, the
// training light, companions, auras and badges), then the skill effect
// over them. Everything but the skill effect (which the skill catalogue's
// effect player draws) goes through the current draw sink at the
// character's screen point (its map point minus the view origin). Sheets are one column of frames unless said
// otherwise; a frame outside its sheet, or an empty sheet, draws nothing.
#include <array>

#include "core/GameTickMs.h"
#include "core/Timers.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "requests/TRequestWriter.h"
#include "scene/TSingleFlashPicDraw.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TNoteLog.h"
#include "world/arts/LBW_KFManager.h"
#include "world/characters/MapMarks.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/social/Tqo_RankUnion.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kManDrawingTileMode = 0;
constexpr uint8_t kManDrawingHiddenState = 10;
constexpr uint32_t kVanishMs = 2000;
constexpr uint32_t kShapeTurnMs = 2001;
constexpr int32_t kRaceMap = 6457;
constexpr int32_t kRaceHorseFigure = 20581;
constexpr int32_t kOwlFigure = 20507;
constexpr int16_t kManDrawingNightShapePiece = 27068;
constexpr uint8_t kNightShape = 10;
constexpr uint8_t kMapEffectSpeed = 10;

uint8_t ManDrawingSceneMode() { return SceneCtrl ? SceneCtrl->SceneMode : kManDrawingTileMode; }
uint32_t ManDrawingNow() { return GameClockMs(); }

// While the coach lines run (a coach is ridden).
bool ManDrawingCoachLinesRun() { return Role && Role->CoachId != 0; }

// Frame n of a sheet of w x h frames: stacked in a column, or side by side.
TRect FrameRect(int32_t n, int32_t w, int32_t h, bool sideBySide) {
  return sideBySide ? TRect{n * w, 0, (n + 1) * w, h} : TRect{0, n * h, w, (n + 1) * h};
}

// Whether the frame lies inside the loaded sheet.
bool FrameInside(const Tqo_MemSur* sheet, const TRect& frame) {
  return sheet && sheet->Width() > 0 && frame.Left >= 0 && frame.Top >= 0 && frame.Right <= sheet->Width() &&
         frame.Bottom <= sheet->Height();
}

void Additive(const Tqo_MemSur* sheet, int32_t n, int32_t w, int32_t h, int32_t x, int32_t y,
              bool sideBySide = false, const TRect& clip = {}) {
  const TRect frame = FrameRect(n, w, h, sideBySide);
  if (FrameInside(sheet, frame)) DrawSink().SheetAdditive(*sheet, x, y, frame, clip);
}

void Keyed(const Tqo_MemSur* sheet, int32_t n, int32_t w, int32_t h, int32_t x, int32_t y, bool sideBySide) {
  const TRect frame = FrameRect(n, w, h, sideBySide);
  if (FrameInside(sheet, frame)) DrawSink().SheetKeyed(*sheet, x, y, frame);
}

// NPC-like figures stand where the player's pose 7 stands.
int32_t FigureAction(int32_t pose) { return pose == 7 ? 2 : pose; }

TSpriteStyle StyleOf(uint8_t shape, int32_t raise = 0, int32_t raiseMode = 0) {
  TSpriteStyle style;
  style.Effect = shape;
  style.Raise = raise;
  style.RaiseMode = raiseMode;
  return style;
}

bool TimedEffectOver(const Tqo_Role::TTimedEffect& effect) {
  return effect.Armed && (NowMs64() - effect.StartMs) / 1000 >= effect.Seconds;
}

}  // namespace

// --- Shape, pose and look ---------------------------------------------------------------

uint8_t Tqo_Man::StatusShape(bool withExtraShapes) {
  std::array<uint8_t, 16> candidates{};
  size_t n = 0;
  static constexpr std::pair<uint8_t, uint8_t> kShapeBits[] = {{0x01, 2}, {0x02, 7}, {0x04, 3}, {0x08, 5},
                                                               {0x20, 1}, {0x40, 10}, {0x80, 4}};
  for (const auto& [bit, shape] : kShapeBits)
    if (ShapeFlags & bit) candidates[n++] = shape;
  if (StatusByte & 0x40) candidates[n++] = 6;
  if (StatusByte & 0x80) candidates[n++] = 9;
  if (withExtraShapes) {
    static constexpr uint8_t kExtraShapes[7] = {28, 24, 7, 1, 26, 27, 25};
    for (size_t i = 0; i < ExtraShapes.size(); ++i)
      if (ExtraShapes[i]) candidates[n++] = kExtraShapes[i];
  }
  uint8_t shape = 0;
  if (n == 1) {
    shape = candidates[0];
  } else if (n > 1) {
    const uint32_t now = ManDrawingNow();
    size_t at = n;  // CurrentShape's place among the candidates
    for (size_t i = 0; i < n; ++i)
      if (CurrentShape != 0 && candidates[i] == CurrentShape) {
        at = i;
        break;
      }
    if (at < n && now - ShapeSince < kShapeTurnMs) {
      shape = CurrentShape;
    } else {
      shape = (at < n && at + 1 < n) ? candidates[at + 1] : candidates[0];
      CurrentShape = shape;
      ShapeSince = now;
    }
  }
  if (ShapeOverride1) shape = 21;
  if (ShapeOverride2) shape = 22;
  if (Pieces[1].ItemId == kManDrawingNightShapePiece && SceneCtrl && SceneCtrl->TimeOfDay < 3) shape = kNightShape;
  return shape;
}

int32_t Tqo_Man::BodyPose() {
  int32_t pose = 7;
  if (State == kWalking)
    pose = 1;
  else if (State == kLeaping)
    pose = static_cast<int32_t>(ManDrawingNow() - StepStart) > LeapDuration ? 7 : 1;
  if (Riding) return pose == 1 ? 8 : 9;
  if (ActOnce) {
    if (Frame == 7) ActOnce = 0;
    return 4;
  }
  return pose;
}

TPlayerLook Tqo_Man::LookRecord() const {
  TPlayerLook look;
  look.BodyKind = PlayerBattleLook();
  const uint16_t sect = Player ? Player->SectId : 0;
  const bool uniformMissing = (sect == 10 && Uniform != 1) || (sect == 19 && Uniform != 2);
  look.Pieces[0] = uniformMissing ? -2 : Pieces[0].ItemId;
  look.Pieces[1] = Pieces[1].ItemId;
  look.Pieces[2] = Pieces[2].ItemId;
  return look;
}

void Tqo_Man::ApplyBodyKindOverrides() {
  if (Id >= 100 && Id <= 400) SetPlayerBattleLook(250);
  const int32_t special = SpecialLookId();
  if (special != 0 && Id == special) SetPlayerBattleLook((PlayerBattleLook() & 0x80) ? 131 : 5);
}

// --- The pass -------------------------------------------------------------------------------

void Tqo_Man::Draw(int32_t viewLeft, int32_t viewTop) {
  if ((ShipId == 0 && AboardBoat == 0) || ManDrawingCoachLinesRun())
    DrawBody(viewLeft, viewTop);
  else if (BoatViewActive())
    DrawOnDeck(viewLeft, viewTop);
  DrawSkillEffect(viewLeft, viewTop);
  const uint32_t now = ManDrawingNow();
  SkillEffectOn = now - SkillEffectStart < SkillEffectDuration ? 1 : 0;
}

void Tqo_Man::DrawSkillEffect(int32_t viewLeft, int32_t viewTop) {
  if (!SkillEffectOn || !KFManager) return;
  int32_t kind = 0;
  const int32_t handle = KFManager->LoadMoveEffect(SkillEffectId, kind, 0, 0);
  // The map plays every effect at the normal pace, whatever a fighter's
  // status set last.
  KFManager->EffectSpeedFactor = kMapEffectSpeed;
  int32_t x = X() - viewLeft, y = Y() - viewTop;
  if (Role && Role->SpecialSceneNumber != 0) {
    x = X();
    y = Y();
  } else if (BoatOwnerId != 0 && BoatViewActive()) {
    x = DeckX - viewLeft;
    y = DeckY - viewTop;
  }
  x += SkillEffectDX;
  y += SkillEffectDY;
  // The effect stays on one point: it starts and ends there, and loops
  // until its time is over.
  if (SkillEffectMode != 0)
    KFManager->PlayEffectFrame(x, y, handle, x, y);
  else
    KFManager->PlayEffectFrameKeyed(x, y, 1, handle, x, y);
}

void Tqo_Man::DrawBody(int32_t viewLeft, int32_t viewTop) {
  const uint32_t now = ManDrawingNow();
  if (!IsOwn() && Vanished == 1) {
    if (now - VanishTime < kVanishMs) return;
    Vanished = 0;
    VanishTime = 0;
  }
  ApplyBodyKindOverrides();
  if (MapState() == kManDrawingHiddenState) return;
  const uint8_t shape = StatusShape(true);
  const int32_t pose = BodyPose();
  LastPose = pose;
  const int32_t x = X() - viewLeft, y = Y() - viewTop;
  const uint8_t mode = ManDrawingSceneMode();
  const bool tileMap = mode == kManDrawingTileMode;
  const bool sceneMap = mode == 1 || mode == 6 || mode == 8;
  TMapDrawSink& sink = DrawSink();

  if (tileMap && !BodyHidden) {
    if (EffectMarks & kFlyingCircle) DrawFlight(viewLeft, viewTop);
    // The own route's marks and the starting horses come first, under the
    // own figure, from the race's start on.
    if (IsOwn() && Role && MapNo == kRaceMap && (Role->Map6457FlagA == 1 || Role->Map6457FlagB)) {
      Role->DrawRouteMarker(viewLeft, viewTop);
      Role->DrawRouteFigures(viewLeft, viewTop);
    }
    const bool race = Role && MapNo == kRaceMap && Role->Map6457FlagB;
    if (race) {
      TPlayerLook look = LookRecord();
      if ((look.BodyKind >= 11 && look.BodyKind <= 18) || (look.BodyKind >= 138 && look.BodyKind <= 145))
        look.BodyKind = (look.BodyKind & 0x80) ? 128 : 1;
      int32_t horse = 0;
      if (IsOwn()) {
        horse = kRaceHorseFigure;
      } else if (Role) {
        for (const auto& entry : Role->RaceTable)
          if (entry.Id != 0 && entry.Id == Id) {
            horse = Tqo_Horse::KindSprite(entry.Horse);
            break;
          }
      }
      if (horse != 0) {
        const bool walking = State == kWalking;
        sink.Figure(TFigureRoutine::Figure, x, y, horse, walking ? 1 : 2, Direction, Frame, StyleOf(shape), this);
        sink.Player(TFigureRoutine::PlayerLayers, x, y - kRiderRaise, look, walking ? 8 : 9, Direction, Frame,
                    StyleOf(shape), this);
      }
    } else if (ShipId != 0) {
      if (ManDrawingCoachLinesRun())
        sink.Player(TFigureRoutine::Player, x, y, LookRecord(), pose, Direction, Frame, StyleOf(shape), this);
    } else {
      DrawFigureChain(x, y, pose, shape, true, 4);
    }
  } else if (sceneMap) {
    // The arena seats of maps 17011..17090 draw their seat's aura only,
    // once the arena record exists.
    if (!BodyHidden) {
      if (EffectMarks & kFlyingCircle) DrawFlight(viewLeft, viewTop);
      const bool layered = SceneCtrl && SceneCtrl->LayeredDrawing;
      DrawFigureChain(x, y, pose, shape, layered, layered ? 4 : 5);
    }
  }

  if (tileMap || sceneMap) {
    if (!IsRankedId(Id)) DrawGlows(x, y, tileMap);
    if (IsCrownedId(Id) && qo_Mans) {
      if (tileMap)
        Additive(qo_Mans->KingsSheet.get(), qo_Mans->ShapeCounter, 120, 135, x - 60, y - 110);
      else
        Additive(qo_Mans->KingSheet.get(), qo_Mans->ShapeCounter, 160, 180, x - 80, y - 150);
    }
    if (HasActivityBanner() && qo_Mans && Player) {
      const int32_t r = Player->MarkerByte;
      const int32_t side = r == 7 ? 210 : 200;
      Additive(qo_Mans->FlashSheets[static_cast<size_t>(14 + r)].get(), BannerFrames[static_cast<size_t>(r - 4)],
               side, side, x - 102, y - 137);
    }
    DrawRankedMarks(x, y, tileMap);
    if (tileMap) {
      if (KongFuOn) DrawKongFuSequence(viewLeft, viewTop);
      DrawLeaderSheet(x, y);
    } else {
      DrawLeaderSheet(x, y);
      if (KongFuOn) DrawKongFuSequence(viewLeft, viewTop);
    }
  }

  if (IsOwn()) CheckOwnTimedEffects();
  if (EffectMarks & kGroundGlow) DrawGroundGlow(x, y);
  DrawTrainingLight(x, y);
  if (OwlMarked)
    sink.Figure(TFigureRoutine::Figure, x - 50, y - 25, kOwlFigure, FigureAction(pose), Direction, Frame,
                StyleOf(0), this);
  if (Aura1) DrawAura1(x, y, Aura1);
  if (Aura2) DrawAura2(x, y, Aura2);
  if (Aura3) DrawAura3(x, y, Aura3);
  DrawBadges(x, y, tileMap);
  for (auto& flash : FlashPictures)
    if (flash) flash->Draw(X(), Y(), viewTop, viewLeft);
}

void Tqo_Man::DrawFigureChain(int32_t x, int32_t y, int32_t pose, uint8_t shape, bool layered, int32_t raiseMode) {
  TMapDrawSink& sink = DrawSink();
  if (IsOwn() && qo_Mans && qo_Mans->LightFootMode && ManDrawingSceneMode() == kManDrawingTileMode) {
    // The cells the light-foot jump reaches, under the figure.
    qo_Mans->DrawLightFootRange(MapCtrl ? MapCtrl->ViewLeft : 0, MapCtrl ? MapCtrl->ViewTop : 0);
  }
  const int32_t special = SpecialIdPlace(Id);
  if (Transformed) {
    DrawTransformed(x, y, pose, shape, layered);
  } else if (special != 0) {
    DrawSpecialFigure(x, y, special, pose);
  } else if (TeleportOn) {
    DrawTeleport(x, y, pose, shape, layered);
  } else if (EffectMarks & kFlyingCircle) {
    sink.Player(layered ? TFigureRoutine::PlayerLayers : TFigureRoutine::Player, x, y, LookRecord(), pose,
                Direction, Frame, StyleOf(shape, FlightHeight, raiseMode), this);
  } else {
    sink.Player(layered ? TFigureRoutine::PlayerLayers : TFigureRoutine::Player, x, y, LookRecord(), pose,
                Direction, Frame, StyleOf(shape), this);
  }
}

void Tqo_Man::DrawTransformed(int32_t x, int32_t y, int32_t pose, uint8_t shape, bool layered) {
  TMapDrawSink& sink = DrawSink();
  const TFigureRoutine player = layered ? TFigureRoutine::PlayerLayers : TFigureRoutine::Player;
  const TFigureRoutine figure = layered ? TFigureRoutine::MappedFigure : TFigureRoutine::Figure;
  const int32_t look = TransformLook;
  if ((pose == 1 && ((look >= 41000 && look <= 41999) || (look >= 43000 && look <= 43999))) || pose == 8 ||
      pose == 9) {
    sink.Player(TFigureRoutine::Player, x, y, LookRecord(), pose, Direction, Frame, StyleOf(shape), this);
    return;
  }
  if (pose == 7 && look > 10000) pose = 2;
  if (look == 41107 || look == 41109 || look == 41111) {
    const uint32_t now = ManDrawingNow();
    int32_t drawn = look;
    if (now - TransformClock > 200) {
      drawn = look + 1;
      TransformClock = now;
    }
    sink.Figure(figure, x, y, drawn, pose, Direction, Frame, StyleOf(shape), this);
    return;
  }
  if (TeleportOn) {
    DrawTeleport(x, y, pose, shape, layered);
  } else if (look < 10001) {
    TPlayerLook body = LookRecord();
    body.BodyKind = look;
    sink.Player(player, x, y, body, pose, Direction, Frame, StyleOf(shape), this);
  } else {
    sink.Figure(figure, x, y, look, pose, Direction, Frame, StyleOf(shape), this);
  }
}

void Tqo_Man::DrawSpecialFigure(int32_t x, int32_t y, int32_t place, int32_t pose) {
  if (TeleportOn) return;
  const bool big = PlayerLook() > 99;
  const int32_t look = place == 1 ? (big ? 10774 : 10772) : (big ? 10775 : 10773);
  DrawSink().Figure(TFigureRoutine::MappedFigure, x, y, look, FigureAction(pose), Direction, Frame, StyleOf(0),
                    this);
}

// --- Glows and marks -------------------------------------------------------------------------

void Tqo_Man::DrawGlows(int32_t x, int32_t y, bool tileMap) {
  if (!qo_Mans) return;
  if (IsTitleHolder(Id)) {
    if (tileMap)
      Additive(qo_Mans->KingsSheet.get(), qo_Mans->ShapeCounter, 120, 135, x - 60, y - 110);
    else
      Additive(qo_Mans->KingSheet.get(), qo_Mans->ShapeCounter, 160, 180, x - 80, y - 150);
  } else if (HasGlowPiece()) {
    Additive(qo_Mans->PieceGlowSheets[1].get(), GlowFrame1, 150, 150, x - 75, y - 120);
    Additive(qo_Mans->PieceGlowSheets[2].get(), GlowFrame2, 200, 200, x - 100, y - 150);
  }
}

void Tqo_Man::DrawRankedMarks(int32_t x, int32_t y, bool tileMap) {
  if (!qo_Mans) return;
  const int32_t place = RankedPlace(Id);
  if (place == 0) return;
  struct TMark {
    size_t Sheet;
    int32_t W, H, DX, DY;
  };
  static constexpr TMark kTile[4] = {{}, {4, 240, 240, -120, -150}, {5, 240, 240, -120, -170}, {6, 102, 69, -50, -40}};
  static constexpr TMark kScene[4] = {{}, {1, 206, 210, -100, -150}, {2, 178, 194, -90, -150}, {3, 136, 92, -70, -50}};
  const TMark& m = tileMap ? kTile[place] : kScene[place];
  Additive(qo_Mans->RankSheets[m.Sheet].get(), qo_Mans->RankCounters[static_cast<size_t>(place)], m.W, m.H, x + m.DX,
           y + m.DY);
}

void Tqo_Man::DrawLeaderSheet(int32_t x, int32_t y) {
  if (!RankUnion || !qo_Mans || RankUnion->ChampionId <= 0 || RankUnion->ChampionId != Id) return;
  Additive(qo_Mans->MarkSheets[0].get(), qo_Mans->LeaderCounter, 200, 200, x - 100, y - 140);
}

// --- Own timed effects --------------------------------------------------------------------------

void Tqo_Man::CheckOwnTimedEffects() {
  if (!Role) return;
  if (TimedEffectOver(Role->FirstTimedEffect)) {
    TRequestWriter{0x31, 0x07}.Send();
    Role->FirstTimedEffect.Armed = false;
  }
  if (TimedEffectOver(Role->KillingSpiritPill)) {
    Notice("「杀气不减丹」药效已过");
    Role->KillingSpiritPill.Armed = false;
  }
  CheckTrainingPills();
}

// --- Flight, ground glow, training light ------------------------------------------------------

void Tqo_Man::DrawFlight(int32_t viewLeft, int32_t viewTop) {
  const uint32_t now = ManDrawingNow();
  if (now - FlightClock > FlightFrameTime) {
    FlightFrame = FlightFrame >= 14 ? 0 : static_cast<uint8_t>(FlightFrame + 1);
    FlightClock = now;
  }
  const bool deck = BoatOwnerId != 0;
  const int32_t py = deck ? DeckY : Y();
  if (FlightOn) {
    const int64_t left = static_cast<int64_t>(FlightSeconds) * 1000 - static_cast<int64_t>(now - FlightStart);
    if (!FlightLanding) {
      if (left < 3500) FlightSpeedFactor = 255;
      if (left <= 0) {
        StartX = TargetX = deck ? DeckX : X();
        StartY = py;
        TargetY = py + FlightHeight;
        FlightSpeedFactor = 100;
        FlightLanding = 1;
      }
    }
  }
  if (FlightLanding && py < TargetY) FlightHeight = static_cast<uint8_t>(TargetY - py);
  if (FlightVisible == 1 && qo_Mans) {
    if (FlightOn)
      Additive(qo_Mans->HeartSheet1.get(), FlightFrame, 180, 180, AnchorA - viewLeft - 120, py - viewTop - 145);
    Additive(qo_Mans->HeartSheet2.get(), FlightFrame, 180, 180, AnchorA - viewLeft - 120, AnchorB - viewTop - 100);
  }
}

void Tqo_Man::DrawGroundGlow(int32_t x, int32_t y) {
  const uint32_t now = ManDrawingNow();
  if (now - EffectStart > EffectFrameTime) {
    EffectFrame = EffectFrame >= 13 ? 0 : static_cast<uint8_t>(EffectFrame + 1);
    EffectStart = now;
  }
  if (!qo_Mans) return;
  const uint8_t mode = ManDrawingSceneMode();
  if (mode == 0 || mode == 8)
    Additive(qo_Mans->GlowSheet.get(), EffectFrame, 150, 150, x - 75, y - 105);
  else if (mode == 1 || mode == 6)
    Additive(qo_Mans->GlowSheet.get(), EffectFrame, 150, 150, x - 75, y - 120);
}

void Tqo_Man::DrawTrainingLight(int32_t x, int32_t y) {
  if (TrainingKind < 1 || TrainingKind > 4) return;
  if (x < 0 || x >= 800 || y < 0 || y >= 600) return;
  const Tqo_MemSur* light = Zil_Draw ? Zil_Draw->TrainingLight(TrainingKind) : nullptr;
  if (!light || light->Width() <= 0) return;
  const int32_t w = light->Width(), h = light->Height() / 2;
  const TRect frame = FrameRect(Frame & 1, w, h, false);
  if (FrameInside(light, frame)) DrawSink().SheetMaximum(*light, x - w / 2, y - h / 2, frame);
}

// --- Companions, auras, badges ----------------------------------------------------------------

void Tqo_Man::DrawAura1(int32_t x, int32_t y, int32_t kind) {
  const int32_t action = FigureAction(LastPose);
  int32_t look = 0, px = x, py = y;
  switch (kind) {
    case 1: look = 10697; px = x - 50; py = y - 25; break;
    case 2: look = 10696; px = x - 50; py = y - 25; break;
    case 13: look = 10692; break;
    case 14: look = 10694; break;
    case 15: look = 10695; break;
    default: return;
  }
  DrawSink().Figure(TFigureRoutine::Figure, px, py, look, action, Direction, Frame, StyleOf(0), this);
}

int32_t GuardianGodFigure(int32_t kind) {
  static constexpr int32_t kLooks[7] = {0, 10786, 10789, 10792, 10787, 10785, 10793};
  return kind >= 1 && kind <= 6 ? kLooks[kind] : 0;
}

void Tqo_Man::DrawAura2(int32_t x, int32_t y, int32_t kind) {
  const int32_t look = GuardianGodFigure(kind);
  if (look == 0) return;
  static constexpr std::pair<int32_t, int32_t> kPlaces[8] = {{-50, -25}, {65, 25}, {60, 0},  {60, -25},
                                                             {50, -25},  {-50, -25}, {-50, 0}, {-65, 25}};
  const auto& place = kPlaces[Direction & 7];
  DrawSink().Figure(TFigureRoutine::Figure, x + place.first, y + place.second, look, FigureAction(LastPose),
                    Direction, Frame, StyleOf(0), this);
}

void Tqo_Man::DrawAura3(int32_t x, int32_t y, int32_t index) {
  if (!qo_Mans || index < 1 || index > 6) return;
  Keyed(qo_Mans->GodSheets[static_cast<size_t>(index)].get(), qo_Mans->GodCounter, 32, 32, x - 13, y - 145, true);
}

void Tqo_Man::DrawBadges(int32_t x, int32_t y, bool tileMap) {
  if (!qo_Mans) return;
  const bool firstOn = Badges[0].On != 0;
  for (size_t i = 1; i <= 7; ++i) {
    const TBadge& badge = Badges[i - 1];
    if (!badge.On) continue;
    if (firstOn && i >= 2 && i <= 6) return;
    const TGenFlash& flash = qo_Mans->GenFlash[i];
    const int32_t w = flash.FrameWidth, h = flash.FrameHeight;
    if (w <= 0 || h <= 0) continue;
    int32_t py = y - h / 2 - 54;
    if (i >= 2 && i <= 6) py -= 18;
    if (tileMap) py += 13;
    Additive(flash.Sheet.get(), badge.Frame, w, h, x - w / 2, py, flash.Layout == 1);
  }
}

// --- The deck ------------------------------------------------------------------------------------

void Tqo_Man::DrawOnDeck(int32_t viewLeft, int32_t viewTop) {
  if (ManDrawingSceneMode() != kManDrawingTileMode || MapState() == kManDrawingHiddenState) return;
  const uint8_t shape = StatusShape(false);
  const int32_t pose = State == kWalking ? 1 : 7;
  const int32_t x = DeckX - viewLeft, y = DeckY - viewTop;
  if (EffectMarks & kGroundGlow) DrawGroundGlow(x, y);
  if (EffectMarks & kFlyingCircle) {
    DrawFlight(viewLeft, viewTop);
    DrawSink().Player(TFigureRoutine::Player, x, y, LookRecord(), pose, Direction, Frame,
                      StyleOf(shape, FlightHeight, 5), this);
  } else {
    DrawSink().Player(TFigureRoutine::Player, x, y, LookRecord(), pose, Direction, Frame, StyleOf(shape), this);
  }
}

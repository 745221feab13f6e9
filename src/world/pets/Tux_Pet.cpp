#include "world/pets/Tux_Pet.h"

#include <cmath>

#include "core/GameTickMs.h"
#include "core/MapGeometry.h"
#include "core/ProgramRandom.h"
#include "media/SharedPictures.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_PlainPic.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_FindPath.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"
#include "world/map/WalkLeg.h"

namespace {

constexpr uint16_t kPetWhite = 0xFFFF, kPetYellow = 0xFFE0, kPetRed = 0xF800, kPetGreen = 2016, kSpeechName = 2047;

uint8_t PetMode() { return SceneCtrl ? SceneCtrl->SceneMode : 0; }
bool ModeIn168(uint8_t m) { return m == 1 || m == 6 || m == 8; }
bool ModeIn16(uint8_t m) { return m == 1 || m == 6; }

struct TPetPlace {
  int32_t DX, DY, Depth;
};

// The follow place of a kind by the random bit and the scene mode.
TPetPlace PlaceOfKind(int32_t kind, bool bit, uint8_t m) {
  const bool m168 = ModeIn168(m), m16 = ModeIn16(m);
  switch (kind) {
    case 52001: return bit ? TPetPlace{-20, m168 ? -17 : -45, 10} : TPetPlace{20, 10, 10};
    case 52002: return bit ? TPetPlace{-18, m168 ? -17 : -45, 10} : TPetPlace{18, 10, 10};
    case 52003: return bit ? TPetPlace{-15, m168 ? -15 : -50, 15} : TPetPlace{15, 5, 15};
    case 52004:
      if (m168) return bit ? TPetPlace{-15, -15, 25} : TPetPlace{15, 5, 25};
      return bit ? TPetPlace{-15, -75, 40} : TPetPlace{15, -25, 40};
    case 52005: return bit ? TPetPlace{-18, m168 ? -17 : -45, 20} : TPetPlace{18, 5, 20};
    case 52006: return bit ? TPetPlace{-25, m168 ? -20 : -60, 25} : TPetPlace{25, 15, 25};
    case 52007:
      if (m168) return bit ? TPetPlace{-15, -20, 25} : TPetPlace{15, 5, 25};
      return bit ? TPetPlace{-15, -80, 40} : TPetPlace{15, -26, 40};
    case 52008: return bit ? TPetPlace{-20, m168 ? -17 : -45, 10} : TPetPlace{20, 10, 10};
    case 52009: return bit ? TPetPlace{-20, m16 ? -17 : -50, 10} : TPetPlace{20, 5, 10};
    case 52010:
    case 52011:
    case 52014:
    case 52016: return bit ? TPetPlace{-20, m16 ? -17 : -45, 10} : TPetPlace{20, 10, 10};
    case 52012:
      if (!bit) return {30, -30, -10};
      if (m == 0) return {-30, -30, -10};
      return {-25, m16 ? -17 : -45, -10};
    case 52013: return bit ? TPetPlace{m168 ? -20 : -25, -35, 20} : TPetPlace{23, -35, 20};
    case 52015: return bit ? TPetPlace{-20, m16 ? -17 : -18, 10} : TPetPlace{20, 10, 10};
    case 52017:
      if (!bit) return {20, 10, 10};
      return {-20, m == 0 ? -58 : m16 ? -30 : -45, 10};
    case 52018: return bit ? TPetPlace{-20, m16 ? -17 : -45, 10} : TPetPlace{20, 10, 10};
    case 52019: return m168 ? TPetPlace{30, 20, 25} : TPetPlace{15, -25, 40};
    default: return {30, 30, 0};
  }
}

constexpr int32_t kFigures[19] = {20504, 20502, 20500, 20501, 20503, 20505, 20506, 20511, 20507, 20508,
                                  20509, 20510, 20512, 20513, 20514, 20515, 20516, 20517, 20518};

constexpr const char* kLines[7][7] = {
    {"你好！你好！", "来！来！来！我们一起玩！", "啦~~啦~~啦~~心情好，唱唱歌。", "祝~~世界和平~~~",
     "主人！我好喜欢你！", "能做你的Q宝，真的好幸福喔！", "主人！主人！我爱你唷！"},
    {"我是最Q的Q宝，要多多爱护我喔！", "你在看我水汪汪的大眼睛吗？", "我看起来可爱吗？", "好困喔", "好想出去玩！",
     "偷偷..睡一下…….", "有没有刺激的事情发生？"},
    {"呜~~呜~~呜~~主人都欺负我！", "今天的天空，看起来特别blue！", "为什么要这样伤害我的心？",
     "我的主人一点都不了解我。", "呜………主人都不让我出去玩！", "唉~~我心里的忧郁，主人都不明白。", "!@#$%^&*"},
    {"看什么！想PK吗？", "不要摸我！我会咬人！", "气死我！吼~~吼~~吼~~~~", "如果想讨打，你可以再靠近我。",
     "做你的Q宝真的有够悲哀的~~~", "还吵！小心我咬你喔！", "!@#$%^&*"},
    {"我病了！我觉得好难过喔！", "我的头晕晕的！不想吃东西！", "我觉得好累！主人我们可不可以休息一下？",
     "呜~~~都是主人没照顾好我，害我生病了！", "不要跟我说话,我不舒服", "医生呢? 医生在那里", "!@#$%^&*"},
    {"我好饿！我好饿！", "我好几餐没吃了！", "咕噜~~咕噜~~Q宝饿饿….", "主人！我们什么时候可以吃饭？",
     "吼~~给我食物，不然咬你！", "主人大大，你今天还没喂我喔！", "主人，我还不算胖，为什么不给我吃呢？"},
    {"？？？", "呀～呀～呀～", "汪！汪！汪！", "沙..沙..沙...", "吼！！！", "叽！吱！叽！", "嘶～嘶～嘶～"},
};
constexpr const char* kSecondLines[9] = {"呼～呼～呼", "呼噜.. 呼噜..", "吼！！！",     "吼！！！",     "嗷！嗷！嗷！ ",
                                         "? ? ?",      "呦～呦～呦",    "咩..咩..咩...", "沙..沙..沙..."};

int32_t DrawText(int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t lineHeight, int32_t wrap) {
  return DrawSink().Text(x, y, text, lineHeight, wrap, 0, colour, false);
}

// The map point's cell of the roaming grid's scene mode.
struct TRoamGrid {
  int32_t Cell, Width, Height, Last;
};
constexpr TRoamGrid kSceneGrid{20, TPathFinders::kSceneWidth, TPathFinders::kSceneHeight, 15};
constexpr TRoamGrid kTileGrid{16, TPathFinders::kTileWidth, TPathFinders::kTileHeight, 19};

// Whether an absolute cell of the mode's map is blocked (no map: blocked).
bool CellBlocked(bool scene, int32_t column, int32_t row) {
  if (scene) return !SceneHandle || SceneHandle->IsBlocked(row, column);
  return !Zil_Draw || Zil_Draw->IsCellBlocked(column, row);
}

// The finder's cells of the grid's window from (left, top) := the map's
// walk cells (-1 blocked, 0 free). The finder is at least the grid's size.
void FillWalkCells(Tqo_FindPath& finder, bool scene, const TRoamGrid& g, int32_t left, int32_t top) {
  for (int32_t r = 0; r < g.Height; ++r) {
    int16_t* row = finder.Cells.data() + static_cast<size_t>(r) * static_cast<size_t>(finder.Width);
    for (int32_t c = 0; c < g.Width; ++c) row[c] = CellBlocked(scene, left + c, top + r) ? int16_t{-1} : int16_t{0};
  }
}

}  // namespace

void Tux_Pet::Create(Tqo_Man* owner) {
  Kind = 0;
  MoneyMirror = 0;
  Name.clear();
  Tameness = Fullness = Fatigue = Learning = Strength = Stamina = Speed = MoodValue = Mood = GrowthPoints = 0;
  Growth = 0;
  Skills = {};
  WorkSkill = {};
  PlayAllowed = Playing = ReturnedWell = ShowReturn = Outing = Returning = OutOfReach = Busy = Training = false;
  ReturnClock = 0;
  ReturnFace.clear();
  WorkDone = 0;
  Backpack = 0;
  NameColour = 0;
  FollowDepth = 0;
  Reset();
  Owner = owner;
}

void Tux_Pet::Reset() {
  Figure = 0;
  X = Y = StartX = StartY = TargetX = TargetY = 0;
  Walking = false;
  Direction = 0;
  Frame = 0;
  FrameCount = 8;
  FrameInterval = 120;
  Speaking = false;
  SpeechText.clear();
  FollowDX = FollowDY = 30;
  NeedsClock = GameClockMs();
  NeedsPeriod = kNeedsPeriodMs;
  WorkTimer = LbwTime();
  WorkMarkPending = true;
}

void Tux_Pet::SetKind(int32_t kind) {
  Kind = kind;
  if (kind < kFirstKind || kind > kLastKind) return;
  // Kind 52019 always stands on the same side; the others draw their side.
  const bool bit = kind == kLastKind ? false : ProgramRandom(2) == 1;
  const TPetPlace p = PlaceOfKind(kind, bit, PetMode());
  Figure = kFigures[kind - kFirstKind];
  FollowDX = p.DX;
  FollowDY = p.DY;
  FollowDepth = p.Depth;
}

void Tux_Pet::PlaceAt(int32_t x, int32_t y) {
  X = TargetX = StartX = x;
  Y = TargetY = StartY = y;
  LegClock = GameClockMs();
  Walking = false;
}

void Tux_Pet::WalkBehind(int32_t x, int32_t y) {
  const int32_t dx = FollowDX, dy = FollowDY, p = FollowDepth;
  const uint8_t d = Owner ? Owner->Direction : 0;
  const uint8_t m = PetMode();
  int32_t tx = x, ty = y;
  if (m == 0) {
    switch (d) {
      case 0: tx = x - 2 * dx, ty = y - (3 * p) / 2; break;
      case 2: case 6: ty = y + dy; break;
      case 3: case 7: tx = x + dx, ty = y + dy; break;
      case 4: tx = x - 2 * dx, ty = y - p; break;
      case 1: case 5: tx = x - dx, ty = y + dy; break;
      default: break;
    }
  } else if (ModeIn168(m)) {
    switch (d) {
      case 0: tx = x - 3 * dx, ty = y - (3 * p) / 2; break;
      case 2: case 6: ty = y + 3 * dy; break;
      case 3: case 7: tx = x + 2 * dx, ty = y + 2 * dy; break;
      case 4: tx = x - 3 * dx, ty = y - p; break;
      case 1: case 5: tx = x - 2 * dx, ty = y + 2 * dy; break;
      default: break;
    }
  }
  WalkTo(tx, ty);
}

void Tux_Pet::WalkTo(int32_t x, int32_t y) {
  // Targets stay within 0..65535 (the free-cell searches take words).
  uint16_t ux = static_cast<uint16_t>(x < 0 ? 0 : x > 65535 ? 65535 : x);
  uint16_t uy = static_cast<uint16_t>(y < 0 ? 0 : y > 65535 ? 65535 : y);
  const uint8_t m = PetMode();
  if (MapCtrl && (m == 0 || m == 1)) {
    MapCtrl->FindFreeCellNearBounded(ux, uy, 50);
  } else if (MapCtrl && (m == 6 || m == 8)) {
    const Tqo_Man* own = OwnMan();
    const int32_t ox = own ? own->X() : X, oy = own ? own->Y() : Y;
    if (!MapCtrl->AdjustToReachableCell(ux, uy, ox, oy)) {
      const TKCellGrid* floor = DiamondRenderer(m);
      const TPathPoint p = floor ? floor->SnapToCell(ox, oy) : TPathPoint{ox, oy};
      ux = static_cast<uint16_t>(p.X < 0 ? 0 : p.X > 65535 ? 65535 : p.X);
      uy = static_cast<uint16_t>(p.Y < 0 ? 0 : p.Y > 65535 ? 65535 : p.Y);
    }
  }
  TargetX = ux;
  TargetY = uy;
  StartX = X;
  StartY = Y;
  LegClock = GameClockMs();
  Direction = FacingOf8(X, Y, TargetX, TargetY);
  Walking = true;
}

void Tux_Pet::StopWalk() {
  TargetX = StartX = X;
  TargetY = StartY = Y;
  LegClock = GameClockMs();
  Walking = false;
}

void Tux_Pet::Update() {
  CheckNeeds();
  const uint32_t now = GameClockMs();
  const int32_t pace = (Owner ? Owner->Speed : Tqo_Man::kDefaultSpeed) + 40;
  if (Walking) {
    const TLegStep step =
        StepWalkLeg({StartX, StartY, TargetX, TargetY}, X, Y, pace, now - LegClock, kPetLeg);
    X = step.X;
    Y = step.Y;
    if (step.Restart) {
      StartX = X;
      StartY = Y;
      LegClock = now;
    }
    if (step.Result != TLegStep::Moving) Walking = false;
  }
  const uint32_t frameTime = Walking && pace > 0 ? static_cast<uint32_t>(26000 / pace)
                                                 : static_cast<uint32_t>(FrameInterval);
  if (FrameInterval != 0 && now - FrameClock > frameTime) {
    FrameClock = now;
    Frame = static_cast<uint8_t>(Frame + 1 >= FrameCount ? 0 : Frame + 1);
  }
  if (Speaking && now - SpeechClock >= kSpeechMs) {
    Speaking = false;
    SpeechText.clear();
  }
  const uint8_t m = PetMode();
  if (Outing && !OutOfReach && (m == 0 || m == 1)) {
    static constexpr int32_t kStepX[8] = {0, -40, -40, -40, 0, 40, 40, 40};
    static constexpr int32_t kStepY[8] = {-30, -30, 0, 30, 30, 30, 0, -30};
    const size_t d = Direction & 7u;
    if (m == 1) RoamOnScene(X + kStepX[d], Y + kStepY[d]);
    else RoamOnTiles(X + kStepX[d], Y + kStepY[d]);
  }
}

void Tux_Pet::RoamOnScene(int32_t x, int32_t y) { Roam(true, x, y); }
void Tux_Pet::RoamOnTiles(int32_t x, int32_t y) { Roam(false, x, y); }

void Tux_Pet::Roam(bool scene, int32_t x, int32_t y) {
  const TRoamGrid& g = scene ? kSceneGrid : kTileGrid;
  const int32_t left = (MapCtrl ? MapCtrl->ViewLeft : 0) / g.Cell;
  const int32_t top = (MapCtrl ? MapCtrl->ViewTop : 0) / g.Cell;
  const TGridCell from{X / g.Cell - left, Y / g.Cell - top};
  const TGridCell to{x / g.Cell - left, y / g.Cell - top};
  if (from == to) {
    WalkTo(x, y);
    return;
  }
  // Only the finder of the movers: the own character's path is not touched.
  Tqo_FindPath* finder = PathFinders ? &(scene ? PathFinders->Scene : PathFinders->Tile)[TPathFinders::kMovers]
                                     : nullptr;
  if (!finder || finder->Width < g.Width || finder->Height < g.Height) return;
  FillWalkCells(*finder, scene, g, left, top);
  if (from.Column < 3 || from.Column > g.Last || from.Row < 3 || from.Row > g.Last) {
    OutOfReach = true;
    return;
  }
  finder->LinePath(from, to);
  const uint32_t line = finder->PathCount;
  if (line > 1 && finder->Path[line - 1] == to) {
    WalkTo(x, y);
    return;
  }
  if (finder->GetCell(to.Column, to.Row) == -1) {
    OutOfReach = true;
    if (line >= 2) WalkTo(x, y);
    return;
  }
  const bool found = finder->FindPath(from, to);
  if (found) finder->FindTurns();
  if (found || line >= 2) WalkTo(x, y);
}

bool Tux_Pet::IsOwnPet() const { return Owner && Owner->IsOwn(); }

void Tux_Pet::CheckNeeds() {
  if (!IsOwnPet() || !Role) return;
  const uint32_t now = GameClockMs();
  if (now - NeedsClock > NeedsPeriod) {
    // The texts speak of the values the period began with.
    const uint8_t fullness = Role->PetFullness();
    if (!Busy)
      for (int i = 0; i < 2; ++i)
        if (Role->PetFullness() > 0) Role->SetPetFullness(static_cast<uint8_t>(Role->PetFullness() - 1));
    if (fullness == 0) {
      if (Role->PetMoodValue() > 0) Role->SetPetMoodValue(static_cast<uint8_t>(Role->PetMoodValue() - 1));
      if (Role->PetTameness() > 0) Role->SetPetTameness(static_cast<uint8_t>(Role->PetTameness() - 1));
    }
    if (!Busy) {
      if (fullness <= 30) {
        if (NoteLog) NoteLog->AddSystemMessage(Name + "需要喂食......", 0);
        if (fullness == 0) PostMessage(Name + "饿到快生病了!", 2);
      } else if (fullness <= 50) {
        PostMessage(Name + "肚子饿了......", 1);
      }
      const int32_t tired = static_cast<int32_t>(std::trunc(Role->PetFatigue() / 200.0 * 100));
      if (tired >= 60 && tired <= 89) {
        PostMessage(Name + "宠物看起来有点疲倦!", 1);
      } else if (tired >= 90 && tired <= 99) {
        PostMessage(Name + "宠物看起来很累的样子", 1);
        if (NoteLog) NoteLog->AddSystemMessage("宠物需要休息........  宠物需要休息........", 0);
      } else if (tired == 100) {
        PostMessage(Name + "宠物累到快要生病!", 2);
      }
    }
    NeedsClock = now;
  }
  const uint8_t value = Role->PetMoodValue();
  if (value <= 100) Role->SetPetMood(Tqo_Role::PetMoodOfValue(value));
}

// --- Drawing -------------------------------------------------------------------------------

void Tux_Pet::DrawOverlayStep(int32_t step, int32_t viewLeft, int32_t viewTop) {
  if (step == 2) DrawSpeechAndReturn(viewLeft, viewTop);
}

void Tux_Pet::ReportWork() {
  if (Busy || !Outing || !SceneCtrl || SceneCtrl->PetWorkStart == 0) return;
  if (!WorkDue(SceneCtrl->PetWorkStart)) return;
  if (IsOwnPet() && WorkTimer.Expired(kWorkReportMs)) {
    WorkMarkPending = true;
    if (MsgSender) MsgSender->SendQPetErrandOver();
  }
}

bool Tux_Pet::WorkDue(uint32_t start) {
  const int64_t elapsed = static_cast<uint32_t>(GameClockMs() - start);
  if (Playing) {
    if (!PlayAllowed) return false;
    if (WorkDone < 22001 && 22000 - static_cast<int64_t>(WorkDone) >= elapsed) return false;
  } else {
    int32_t level = -1;
    for (size_t i = 0; i < WorkSkill.size() && level < 0; ++i)
      if (WorkSkill[i]) level = Tqo_Role::PetSkillLevel(Skills[i + 1]);
    // The step count; no flag, or no speed and no level (a division by
    // zero), count 0, raised to 10 below.
    int64_t steps = 0;
    if (level >= 0 && Speed + level != 0) steps = static_cast<int64_t>(std::nearbyint(2500.0 / (Speed + level)));
    if (steps <= 10) steps = 10;
    if (steps > 277) steps = 278;
    const int64_t period = steps * 1000 + 2000;
    if (period >= WorkDone && period - WorkDone >= elapsed) return false;
  }
  if (WorkMarkPending) {
    WorkTimer.Mark();
    WorkMarkPending = false;
  }
  return true;
}

int32_t Tux_Pet::PetGlowStage(int32_t growth) {
  if (growth > 99999) return 2;
  if (growth > 79999) return 3;
  if (growth > 39999) return 4;
  if (growth > 9999) return 1;
  return 0;
}

void Tux_Pet::DrawGlow(int32_t stage, int32_t x, int32_t y) {
  // The masks are read when the first glow is drawn (once: a missing
  // archive leaves empty pictures).
  if (!LightMaskPictures[0]) LoadLightMaskPictures();
  const Tqo_PlainPic* glow = LightMask(stage, Frame & 1);
  if (!glow || glow->Width() <= 0 || glow->Height() <= 0) return;
  const int32_t w = glow->Width(), h = glow->Height();
  DrawSink().SheetMaximumDoubled(*glow, x - w / 2, y - h / 2, TRect{0, 0, w, h});
}

void Tux_Pet::Draw(int32_t viewLeft, int32_t viewTop) {
  ReportWork();
  int32_t sx = X - viewLeft, sy = Y - viewTop;
  OutOfReach = sx > 900 || sx < -100 || sy > 600 || sy < 0;
  if (!Outing) OutOfReach = false;
  if ((Outing && OutOfReach) || Busy || !Owner) return;
  const uint32_t now = GameClockMs();
  if (Returning) {
    X = Owner->X() + 250;
    Y = Owner->Y() + 250;
    Returning = false;
    ShowReturn = true;
    ReturnClock = now;
    WalkBehind(Owner->X(), Owner->Y());
    sx = X - viewLeft, sy = Y - viewTop;
  }
  if (Owner->MapState() == 10) return;
  if (!Owner->IsOwn() && Owner->Vanished == 1 && now - Owner->VanishTime < 2000) return;
  const Tqo_Man* own = OwnMan();
  if (own && own->MapNo >= 17011 && own->MapNo <= 17090) return;
  if (Owner->ShipId != 0) return;
  const uint8_t m = PetMode();
  const int32_t action = Walking ? 1 : 2;
  const bool mapped = m == 0 || (ModeIn168(m) && SceneCtrl && SceneCtrl->MappedFigures);
  DrawSink().Figure(mapped ? TFigureRoutine::MappedFigure : TFigureRoutine::Figure, sx, sy, Figure, action,
                    Direction, Frame, TSpriteStyle{}, this);
  if (Figure != 20507 && Figure != 20508) return;
  const uint8_t light = SceneCtrl ? SceneCtrl->LightState : 0;
  if (light != 0 && light != 1 && light != 10 && light != 11) return;
  if (m != 0 && m != 1) return;
  if (const int32_t stage = PetGlowStage(Growth)) DrawGlow(stage, sx, m == 0 ? sy - 20 : sy - 50);
}

void Tux_Pet::DrawSpeechAndReturn(int32_t viewLeft, int32_t viewTop) {
  if (Speaking) {
    const int32_t bx = X + SpeechDX - viewLeft, by = Y + SpeechDY - viewTop;
    DrawText(bx + 10, by + 8, Name, kSpeechName, 18, 128);
    DrawText(bx + 6, by + 26, SpeechText, kPetWhite, 18, 168);
  }
  if (!IsOwnPet()) return;
  ReturnFace = ReturnedWell ? "ptface1" : "ptface2";
  if (!ShowReturn) return;
  const uint32_t now = GameClockMs();
  const uint32_t shown = now - ReturnClock;
  if (shown >= kReturnFaceMs) {
    ShowReturn = false;
    return;
  }
  const int32_t sx = X - viewLeft, sy = Y - viewTop;
  const int32_t face = CachePicDB ? CachePicDB->FindPicture(ReturnFace) : -1;
  const int32_t n = static_cast<int32_t>(shown / 200 % 4);
  if (face >= 0) DrawSink().PictureRect(face, sx - 50, sy - 125, TRect{n * 88, 0, (n + 1) * 88, 88}, true);
  if (shown % 2 == 0)
    DrawText(sx - 65, sy - 145, ReturnedWell ? "Q宝回来了精神看起来很不错" : "Q宝回来了精神看起来不是很好!", kPetWhite,
             16, 200);
}

void Tux_Pet::DrawNameAndBars(int32_t viewLeft, int32_t viewTop) {
  const bool own = IsOwnPet();
  const int32_t fullness = own ? Fullness : 100;
  NameColour = fullness <= 30 ? kPetRed : fullness <= 50 ? kPetYellow : kPetGreen;
  const int32_t x = X - viewLeft - 4 * static_cast<int32_t>(Name.size()), sy = Y - viewTop;
  DrawText(x, sy - 68, Name, NameColour, 15, 200);
  if (!own) return;
  DrawText(x, sy - 108, "饱食度" + std::to_string(Fullness), kPetYellow, 15, 200);
  DrawText(x, sy - 88, "疲劳值" + std::to_string(Fatigue), kPetYellow, 15, 200);
}

// --- Speech --------------------------------------------------------------------------------

std::string Tux_Pet::LineAt(int32_t row, int32_t column) {
  if (row < 0 || row > 6 || column < 0 || column > 6) return std::string();
  return kLines[row][column];
}

std::string Tux_Pet::PickLine() const {
  if (IsOwnPet()) {
    int32_t row = 1;
    if (Role && Role->PetSick() == 1) row = 4;
    else if (Fullness < 50) row = 5;
    else if (Mood == 2) row = 0;
    else if (Mood == 3) row = 3;
    else if (Mood == 4) row = 2;
    return LineAt(row, ProgramRandom(7));
  }
  // Another player's pet: its kind's call. Kinds 52008..52010 have none.
  const int32_t column = Kind - kFirstKind;
  if (column >= 10) {
    const int32_t second = Kind - 52011;
    return second >= 0 && second < 9 ? kSecondLines[second] : std::string();
  }
  return LineAt(6, column);
}

int32_t Tux_Pet::SpeechOffsetOfKind(int32_t kind) {
  switch (kind) {
    case 52002: case 52005: return -108;
    case 52003: case 52014: return -88;
    case 52004: return -55;
    case 52006: return -98;
    case 52007: case 52019: return -78;
    case 52011: return -130;
    default: return -110;
  }
}

void Tux_Pet::ShowSpeech(const std::string& text) {
  SpeechDX = -53;
  SpeechDY = SpeechOffsetOfKind(Kind);
  Speaking = true;
  SpeechClock = GameClockMs();
  SpeechText = text;
}

void Tux_Pet::Talk() {
  if (Owner && Owner->ShipId != 0) return;
  const std::string line = PickLine();
  if (!line.empty()) ShowSpeech(line);
}

void Tux_Pet::PostMessage(const std::string& text, int32_t kind) {
  if (kind < 0 || kind > 2 || !NoteLog) return;
  NoteLog->AddChatLine("<Q宝讯息>" + text, kChatKinds[kind], false, -1);
}

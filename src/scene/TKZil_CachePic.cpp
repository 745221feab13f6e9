#include "scene/TKZil_CachePic.h"

#include <cstdio>

#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "media/DataFolders.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Files.h"
#include "scene/TFurnishingCatalogue.h"
#include "scene/TKROV_CachePic.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

TKZil_CachePic* KZil_CachePic = nullptr;

namespace {

bool CacheIn(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The archives in the order a picture is searched for.
constexpr const char* kZilArchiveNames[TKZil_CachePic::kArchives] = {"pic\\KComMrg3.Mrg", "pic\\KComMrg2.Mrg",
                                                                  "pic\\KComMrg.Mrg", "pic\\KComMrg4.Mrg"};

struct TZilOffset {
  int16_t First, Last, Dx, Dy;
};
constexpr TZilOffset kZilOffsets[] = {
    {33, 33, 2, 0},      {36, 36, 2, 0},      {39, 39, 2, 0},      {301, 301, -24, 1},  {323, 324, 0, -16},
    {901, 906, 24, 0},   {916, 919, 28, 20},  {924, 924, 22, -25}, {925, 925, 10, -34}, {926, 926, 23, -15},
    {928, 928, -20, 137}, {929, 929, -113, 58}, {930, 930, -20, 22}, {931, 931, 19, -13}, {933, 933, 4, -20},
    {935, 935, 7, 18},   {936, 936, 0, -30},  {937, 937, -17, -30}, {938, 938, 20, 12},  {939, 939, 32, -25},
    {940, 940, -15, 8},  {941, 941, -10, -5}, {942, 942, 9, 0},    {943, 943, 25, 10},  {944, 944, 18, -28},
    {946, 946, -22, -10}, {947, 947, 24, -45}, {949, 949, 4, -31},  {950, 950, 25, -42}, {951, 951, -9, -10},
    {952, 952, -15, -28}, {953, 953, 122, -17}, {954, 954, -150, -32}, {955, 955, 27, 68}, {956, 956, -45, -70},
};

// Where the war effects of a picture lie: frame `Counter`'s current frame
// (Width x Height, the frames laid out row by row across the effect
// picture) of effect picture `Effect`, at (Dx, Dy) from the picture's
// drawn corner. 357, 360 and 363 are one tower piece intact, damaged and
// badly damaged; 366, 369 and 372 likewise.
struct TZilWarSpot {
  uint16_t Picture;
  uint8_t Effect, Counter;
  int16_t Width, Height, Dx, Dy;
};
constexpr TZilWarSpot kZilWarSpots[] = {
    {357, 38, 0, 231, 143, -201, 101}, {357, 38, 0, 231, 143, -203, 161}, {357, 38, 0, 231, 143, -207, 227},
    {357, 38, 0, 231, 143, -212, 295}, {357, 37, 1, 231, 143, 71, 96},    {357, 37, 1, 231, 143, 73, 156},
    {357, 37, 1, 231, 143, 77, 222},   {357, 37, 1, 231, 143, 82, 291},   {360, 38, 0, 231, 143, -201, 101},
    {360, 38, 0, 231, 143, -203, 161}, {360, 38, 0, 231, 143, -207, 227}, {360, 38, 0, 231, 143, -212, 295},
    {360, 37, 1, 231, 143, 71, 96},    {360, 37, 1, 231, 143, 73, 156},   {360, 37, 1, 231, 143, 77, 222},
    {360, 37, 1, 231, 143, 82, 291},   {363, 38, 0, 231, 143, -203, 161}, {363, 38, 0, 231, 143, -212, 295},
    {363, 37, 1, 231, 143, 73, 156},   {363, 37, 1, 231, 143, 82, 291},   {356, 36, 2, 128, 128, -40, 60},
    {356, 36, 2, 128, 128, 60, 60},    {365, 24, 2, 64, 64, 16, 40},      {366, 39, 2, 96, 160, -48, -120},
    {369, 39, 2, 96, 160, -48, -120},  {372, 39, 2, 96, 160, -48, -100},
};

// The guardian record a beast figure picture 1001..1008 stands for.
constexpr int32_t kZilFigureRecord[8] = {0, 4, 1, 2, 3, 5, 6, 7};

// Pictures never drawn see-through behind the own character.
bool ZilNeverSeeThrough(int32_t p) { return CacheIn(p, 18, 32) || CacheIn(p, 305, 373) || CacheIn(p, 920, 956); }

uint8_t ZilSceneMode() { return SceneCtrl ? SceneCtrl->SceneMode : 6; }

const Tqo_Mem8bit& ZilEmptyPicture() {
  static const Tqo_Mem8bit empty;
  return empty;
}

}  // namespace

TKZil_CachePic::TKZil_CachePic() = default;
TKZil_CachePic::~TKZil_CachePic() = default;

void TKZil_CachePic::Create() {
  for (int32_t i = 0; i < kArchives; ++i) {
    const char* name = kZilArchiveNames[i];
    // An archive the data folder lacks is left closed: opening it would
    // make it.
    if (platform::FileExists(platform::JoinPath(DataFolder(), platform::NormalizePath(name))))
      archives_[static_cast<size_t>(i)] = std::make_unique<Tqo_MrgFile>(name);
  }
  for (auto& image : images_) {
    image = std::make_unique<Tqo_Mem8bit>();
    image->SetColorKeyEnabled(1);
  }
  SlotPictures.fill(0);
  NextSlot = 0;
  HoverOwner = -1;
  HoverActive = 0;
  FigureU = FigureV = 0;
  EffectFrames.fill(0);
  EffectsStarted = false;
}

std::string TKZil_CachePic::EntryName(uint16_t picture) {
  char name[8];
  std::snprintf(name, sizeof name, "t%05u", static_cast<unsigned>(picture));
  return name;
}

const Tqo_Mem8bit& TKZil_CachePic::SlotImage(int32_t slot) const {
  if (!CacheIn(slot, 0, kSlots - 1) || !images_[static_cast<size_t>(slot)]) return ZilEmptyPicture();
  return *images_[static_cast<size_t>(slot)];
}

int32_t TKZil_CachePic::Lookup(uint16_t picture) {
  for (int32_t i = 0; i < kSlots; ++i)
    if (SlotPictures[static_cast<size_t>(i)] == static_cast<int16_t>(picture) && images_[static_cast<size_t>(i)])
      return i;
  const int32_t s = NextSlot;
  SlotPictures[static_cast<size_t>(s)] = static_cast<int16_t>(picture);
  auto& image = images_[static_cast<size_t>(s)];
  if (!image) {
    image = std::make_unique<Tqo_Mem8bit>();
    image->SetColorKeyEnabled(1);
  }
  image->Clear();
  const std::string name = EntryName(picture);
  for (auto& archive : archives_) {
    if (!archive) continue;
    const int32_t index = archive->IndexOf(name);
    if (index < 0) continue;
    archive->Seek(index, 0);
    image->LoadFromMrg(*archive, index);
    break;
  }
  NextSlot = static_cast<uint8_t>((s + 1) % kSlots);
  return s;
}

uint16_t TKZil_CachePic::HighlightColour(int32_t code) {
  // Past the two rows of the table every code adds the refusal colour.
  if (!CacheIn(code, 0, 19)) return 0x5000;
  switch (code % 10) {
    case 0: return code == 0 || code == 10 ? 0 : 0x5000;
    case 2: return 0x0640;
    case 3: return 0x0014;
    case 4: return 0x5640;
    case 5: return 0x5014;
    case 6: return 0x194A;
    case 7: return 0x5294;
    case 9: return 0x0C80;
    default: return 0x5000;  // 1, 8, 11 and 18
  }
}

bool TKZil_CachePic::HighlightChecker(int32_t code) { return CacheIn(code, 10, 19); }

int32_t TKZil_CachePic::EffectCounterFrames(int32_t counter) { return counter == 2 ? 17 : 54; }

bool TKZil_CachePic::WarEffectsOn() {
  return GameSet && GameSet->Option(Tqo_GameSet::kHeadquartersEffectsSwitch) != 0 && VH_Fight &&
         VH_Fight->warKind == 5;
}

void TKZil_CachePic::StepEffectCounters() {
  const uint32_t now = GameClockMs();
  if (!EffectsStarted) {
    EffectSteps.fill(now);
    EffectsStarted = true;
    return;
  }
  for (int32_t c = 0; c < kEffectCounters; ++c) {
    uint32_t& last = EffectSteps[static_cast<size_t>(c)];
    if (now - last <= static_cast<uint32_t>(kEffectStepMs)) continue;
    int32_t& frame = EffectFrames[static_cast<size_t>(c)];
    frame = (frame + 1) % EffectCounterFrames(c);
    last = now;
  }
}

void TKZil_CachePic::DrawWarEffects(int32_t picture, int32_t x, int32_t y) {
  if (!WarEffectsOn() || !Zil_KDraw) return;
  bool stepped = false;
  TMapDrawSink& sink = DrawSink();
  for (const TZilWarSpot& spot : kZilWarSpots) {
    if (spot.Picture != picture) continue;
    if (!stepped) {
      StepEffectCounters();
      stepped = true;
    }
    const auto& effect = Zil_KDraw->EffectPictures[static_cast<size_t>(spot.Effect - 7)];
    if (!effect || effect->Width() < spot.Width) continue;
    const int32_t perRow = effect->Width() / spot.Width;
    const int32_t frame = EffectFrames[spot.Counter];
    const int32_t left = frame % perRow * spot.Width, top = frame / perRow * spot.Height;
    // A frame the effect picture does not hold whole is left out.
    if (top + spot.Height > effect->Height()) continue;
    sink.SheetAdditive(*effect, x + spot.Dx, y + spot.Dy, TRect{left, top, left + spot.Width, top + spot.Height},
                       TRect{});
  }
}

int32_t TKZil_CachePic::Draw(int32_t viewX, int32_t viewY, int32_t first, int32_t second, uint16_t picture,
                             int32_t layer, int32_t owner, int32_t u, int32_t v) {
  LastPicture = 0;
  LastSeeThrough = false;
  // 1. A draw for another owner ends the hover run.
  if (owner != HoverOwner) HoverActive = 0;
  const uint8_t mode = ZilSceneMode();
  const bool battle = mode == 2, editor = mode == 7;
  // 2. The battle's own pictures.
  int32_t p = picture;
  if (battle) {
    if (p == 304) p = 303;
    else if (CacheIn(p, 705, 708)) p -= 4;
  }
  TZil_KDraw* zone = Zil_KDraw;
  static const TPartPicture kNone{};
  const TPartPicture& record = zone && zone->Catalogue ? zone->Catalogue->PartPicture(static_cast<uint16_t>(p)) : kNone;
  // 3. Animation: each animated piece of the frame keeps its own phase.
  int32_t drawn = p;
  if (record.FrameCount >= 2 && zone && zone->Animation) {
    TFurnitureAnimation& a = *zone->Animation;
    uint8_t& phase = a.Ring[a.Cursor % TFurnitureAnimation::kRingSize];
    if (a.FrameNumber % 2 == 0) phase = static_cast<uint8_t>((phase + 1) % record.FrameCount);
    drawn = p + phase % record.FrameCount;
    a.Cursor = static_cast<uint16_t>((a.Cursor + 1) % TFurnitureAnimation::kRingSize);
  }
  const TPathPoint centre = zone ? zone->CellToPoint(u, v) : TPathPoint{};
  const int64_t sx = int64_t{centre.X} - viewX, sy = int64_t{centre.Y} - viewY;
  constexpr int64_t kFar = int64_t{1} << 30;
  if (sx < -kFar || sx > kFar || sy < -kFar || sy > kFar) return -1;
  TMapDrawSink& sink = DrawSink();
  TZil_KBuildingNPC* store = Zil_KBuildingNPC;
  const int32_t mouseX = zone ? zone->MouseX : 0, mouseY = zone ? zone->MouseY : 0;

  // 4. A guardian beast's figure.
  if (CacheIn(p, 1001, 1008)) {
    const int32_t r = kZilFigureRecord[p - 1001];
    const int32_t look = Session ? Session->HeadquartersRecords[static_cast<size_t>(r + 1)].BeastLook : 0;
    const int32_t x = static_cast<int32_t>(sx), y = static_cast<int32_t>(sy);
    Tqo_HoverObject* target = nullptr;
    if (store) {
      store->HoverKind = store->KindAt(owner);
      store->FigureX = x;
      store->FigureY = y;
      if (!battle && !editor) target = store->ClickTarget(store->HoverKind);
    }
    sink.Figure(TFigureRoutine::Figure, x, y, look, 0, 0, 0, TSpriteStyle{}, target);
    FigureU = u;
    FigureV = v;
    LastPicture = static_cast<uint16_t>(p);
    LastX = x;
    LastY = y;
    return -1;
  }

  // 5. The picture, aligned and shifted.
  const Tqo_Mem8bit& image = SlotImage(Lookup(static_cast<uint16_t>(drawn)));
  const int32_t w = image.Width(), h = image.Height();
  const int64_t half = w >= 97 ? w / 2 : 0;
  int64_t x = sx, y = sy - h + 16;
  if (record.Alignment == 0) x -= half + 48;
  else if (record.Alignment == 1) x -= half;
  for (const TZilOffset& o : kZilOffsets)
    if (CacheIn(p, o.First, o.Last)) {
      x += o.Dx;
      y += o.Dy;
      break;
    }
  if (battle && p == 912 && zone && zone->Animation) y += zone->Animation->FrameNumber * 10 - 180;
  const int32_t ix = static_cast<int32_t>(x), iy = static_cast<int32_t>(y);
  LastPicture = static_cast<uint16_t>(drawn);
  LastX = ix;
  LastY = iy;
  const TRect whole{0, 0, w, h};

  // 6. The editor and the battle: the highlight, no hit testing.
  if (editor || battle) {
    const int32_t code = first * 10 + second;
    const uint16_t colour = HighlightColour(code);
    if (HighlightChecker(code)) {
      LastSeeThrough = true;
      if (colour != 0) sink.SheetCheckerTinted(image, ix, iy, colour);
      else sink.SheetCheckerHitTest(image, ix, iy, -1, -1, nullptr);
    } else if (colour != 0) {
      sink.SheetTinted(image, ix, iy, whole, colour);
    } else {
      sink.SheetKeyed(image, ix, iy, whole);
    }
    return -1;
  }

  // 7. The zone view.
  const bool nearFigure = (FigureU != 0 || FigureV != 0) && CacheIn(u - FigureU, 0, 5) && CacheIn(v - FigureV, 0, 5);
  const int16_t ownerKind = store ? store->KindAt(owner) : int16_t{0};
  Tqo_HoverObject* target = store ? store->ClickTarget(ownerKind) : nullptr;
  if (HoverActive && owner == HoverOwner) {
    LastSeeThrough = true;
    sink.SheetCheckerHitTest(image, ix, iy, nearFigure ? -1 : mouseX, nearFigure ? -1 : mouseY,
                             nearFigure ? nullptr : target);
    DrawWarEffects(p, ix, iy);
    return -1;
  }
  const Tqo_Man* own = OwnMan();
  if (own && layer > 0 && !ZilNeverSeeThrough(p)) {
    const int64_t px = int64_t{own->X()} - viewX, py = int64_t{own->Y()} - viewY;
    if (px >= ix && py >= iy && px < int64_t{ix} + w && py < int64_t{iy} + h - record.DepthOffset - 10) {
      LastSeeThrough = true;
      sink.SheetCheckerHitTest(image, ix, iy, mouseX, mouseY, target);
      HoverOwner = owner;
      HoverActive = 1;
      DrawWarEffects(p, ix, iy);
      return owner;
    }
  }
  if (store) store->HoverKind = ownerKind;
  if (nearFigure) {
    LastSeeThrough = true;
    sink.SheetCheckerHitTest(image, ix, iy, -1, -1, nullptr);
  } else {
    sink.SheetKeyedHitTest(image, ix, iy, whole, mouseX, mouseY, target);
  }
  DrawWarEffects(p, ix, iy);
  return -1;
}

#include "windows/travel/TFal_MapForm.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/ProgramRandom.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/TFal_AddButton.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/travel/TZil_MapForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

TFal_MapForm* Fal_MapForm = nullptr;

namespace fal_map_form {

constexpr int32_t kMarkSize = 12, kButtonSize = 25;
// The scale of map pixels to area-map pixels, 0.10625 = 17 / 160.
constexpr int64_t kScaleNumerator = 17, kScaleDenominator = 160;
constexpr int32_t kSuffixes = 100;
constexpr int8_t kNoPlace = -1;

struct TEntry {
  int16_t X, Y;
  bool Fixed;
};

struct TAreaInfo {
  const char* Picture;
  int32_t Width, Height;
};

constexpr TAreaInfo kAreaInfo[TFal_MapForm::kAreas] = {
    {"SMap002", 1374, 600}, {"SMap003", 820, 600}, {"SMap004", 1100, 650}, {"SMap005", 1374, 600}};

constexpr TEntry kRegion13[] = {
    {40, 355, true},   {28, 259, false},  {311, 183, false}, {594, 280, false}, {310, 376, false}, {56, 83, false},
    {879, 328, false}, {1102, 218, false}, {1230, 230, true}, {760, 310, true},  {1322, 258, true}, {805, 330, true},
    {70, 110, true},   {220, 270, true},  {255, 110, true},  {110, 170, true},  {560, 215, true},  {365, 390, true},
    {65, 310, true},   {450, 210, true},  {700, 300, true},  {75, 180, true},   {260, 255, true},  {760, 375, true}};
constexpr TEntry kRegion28[] = {
    {24, 402, true},  {6, 48, false},    {518, 424, false}, {592, 205, false}, {470, 50, true},
    {46, 90, true},   {777, 260, true},  {415, 365, true},  {143, 318, true},  {300, 190, true},
    {660, 435, true}, {385, 232, true},  {13, 267, true},   {182, 237, true},  {133, 224, true},
    {464, 156, true}, {239, 250, true},  {510, 305, true},  {16, 366, true}};
constexpr TEntry kRegion33[] = {
    {787, 483, true},  {537, 350, false}, {272, 262, false}, {8, 298, false},   {253, 447, false}, {510, 153, false},
    {214, 22, false},  {701, 207, false}, {871, 133, false}, {762, 419, true},  {368, 580, true},  {293, 279, true},
    {313, 362, true},  {227, 304, true},  {388, 468, true},  {60, 361, true},   {118, 320, true},  {711, 405, true},
    {282, 83, true},   {1000, 176, true}, {121, 447, true},  {76, 426, true},   {36, 413, true},   {283, 577, true}};
constexpr TEntry kRegion81[] = {
    {900, 440, true},  {544, 280, false}, {842, 203, false}, {304, 388, false}, {284, 173, false}, {1072, 104, false},
    {51, 109, false},  {103, 127, true},  {451, 213, true},  {665, 308, true},  {363, 418, true},  {335, 281, true},
    {1267, 132, true}, {446, 418, true},  {945, 225, true},  {804, 357, true},  {731, 304, true},  {972, 292, true},
    {329, 187, true},  {1157, 153, true}, {1113, 170, true}, {1239, 206, true}, {535, 500, true},  {92, 206, true}};

// A run of suffixes first..last that take one entry (kNoPlace: none).
struct TSuffixRun {
  int8_t First, Last, Entry;
};

constexpr TSuffixRun kRuns13[] = {
    {10, 10, 9},  {34, 35, 9},  {40, 41, 9},  {46, 46, 9},  {50, 50, 9},  {53, 55, 9},  {60, 60, 9},  {65, 66, 9},
    {22, 26, 10}, {30, 30, 10}, {42, 42, 10}, {44, 44, 10}, {56, 56, 10}, {27, 29, 8},  {36, 37, 8},  {33, 33, 22},
    {38, 38, 18}, {45, 45, 0},  {47, 47, 0},  {67, 67, 0},  {48, 49, 3},  {51, 52, 1},  {61, 61, 19}, {68, 68, 19},
    {62, 63, 23}, {64, 64, 7}};
constexpr TSuffixRun kRuns28[] = {
    {4, 4, 5},    {76, 76, 5},  {80, 80, 5},  {88, 88, 5},  {5, 5, 6},    {71, 72, 6},  {74, 74, 6},  {87, 87, 6},
    {89, 89, 6},  {92, 92, 6},  {6, 11, 4},   {37, 37, 4},  {40, 40, 4},  {51, 70, 4},  {22, 23, 7},  {34, 34, 7},
    {38, 39, 7},  {41, 48, 7},  {73, 73, 7},  {78, 79, 7},  {82, 82, 7},  {91, 91, 7},  {24, 24, 8},  {25, 25, 9},
    {26, 26, 10}, {27, 27, 11}, {28, 28, 12}, {35, 36, 12}, {75, 75, 12}, {29, 29, 13}, {30, 30, 14}, {49, 49, 14},
    {83, 84, 14}, {86, 86, 14}, {31, 31, 15}, {50, 50, 15}, {32, 32, 16}, {93, 93, 16}, {33, 33, 17}, {77, 77, 0},
    {81, 81, 0},  {90, 90, 0}};
constexpr TSuffixRun kRuns33[] = {
    {10, 10, 9},  {47, 47, 9},  {49, 49, 9},  {64, 67, 9},  {20, 21, 10}, {36, 36, 10}, {50, 50, 10},
    {22, 22, 19}, {59, 60, 19}, {63, 63, 19}, {48, 48, 18}, {53, 58, 18}, {62, 62, 18}, {51, 52, 6},
    {61, 61, 6}};
// Region 81: the suffixes 0..7 keep their entry, 99 has none, and a suffix
// not in these runs takes entry 9.
constexpr TSuffixRun kRuns81[] = {
    {99, 99, kNoPlace}, {8, 10, 7},   {15, 15, 7},  {39, 39, 7},  {59, 59, 7},  {63, 63, 7},  {85, 85, 7},
    {11, 14, 8},        {60, 62, 8},  {69, 71, 8},  {84, 84, 8},  {18, 18, 10}, {19, 19, 19}, {73, 73, kNoPlace},
    {76, 79, kNoPlace}, {91, 92, kNoPlace}, {95, 95, kNoPlace}, {97, 97, kNoPlace}, {20, 20, 11}, {21, 21, 12},
    {80, 81, 12},       {98, 98, 12}, {22, 22, 13}, {23, 23, 14}, {75, 75, 14}, {24, 24, 15}, {25, 25, 16},
    {26, 26, 17},       {72, 72, 17}, {27, 27, 18}, {90, 90, 18}, {28, 28, 19}, {40, 40, 19}, {29, 29, 20},
    {44, 44, 20},       {30, 30, 21}, {49, 49, 21}, {31, 31, 23}, {32, 35, 6},  {58, 58, 6},  {38, 38, 22},
    {50, 51, 4},        {56, 56, 4},  {52, 52, 0},  {82, 83, 0},  {53, 53, 1},  {54, 54, 2},  {55, 55, 3},
    {57, 57, 5}};

constexpr int8_t kRegion81Default = 9;
constexpr int32_t kRegion82Entry = 21;
constexpr int32_t kRegionZeroMap = 8, kRegionZeroEntry = 18;

// One region's table: the entries, the area and the entry of each suffix.
struct TRegionTable {
  const TEntry* Entries;
  int32_t EntryCount;
  int32_t Area;
  std::array<int8_t, kSuffixes> EntryOf;
};

template <size_t N, size_t R>
TRegionTable MakeTable(const TEntry (&entries)[N], int32_t area, const TSuffixRun (&runs)[R], int8_t fallback,
                       bool ownEntriesFirst) {
  TRegionTable t{entries, static_cast<int32_t>(N), area, {}};
  for (int32_t s = 0; s < kSuffixes; ++s) t.EntryOf[static_cast<size_t>(s)] = fallback < 0 ? static_cast<int8_t>(s) : fallback;
  for (const TSuffixRun& run : runs)
    for (int32_t s = run.First; s <= run.Last; ++s) t.EntryOf[static_cast<size_t>(s)] = run.Entry;
  if (ownEntriesFirst)
    for (int32_t s = 0; s <= 7; ++s) t.EntryOf[static_cast<size_t>(s)] = static_cast<int8_t>(s);
  return t;
}

const TRegionTable& Region13() {
  static const TRegionTable t = MakeTable(kRegion13, 1, kRuns13, kNoPlace, false);
  return t;
}
const TRegionTable& Region28() {
  static const TRegionTable t = MakeTable(kRegion28, 2, kRuns28, kNoPlace, false);
  return t;
}
const TRegionTable& Region33() {
  static const TRegionTable t = MakeTable(kRegion33, 3, kRuns33, kNoPlace, false);
  return t;
}
const TRegionTable& Region81() {
  static const TRegionTable t = MakeTable(kRegion81, 4, kRuns81, kRegion81Default, true);
  return t;
}

// The product of a map coordinate and the scale, rounded to the nearest
// whole number with halves to the even one, in exact integer arithmetic.
int32_t Scaled(int32_t value) {
  const int64_t n = static_cast<int64_t>(value) * kScaleNumerator;
  int64_t q = n / kScaleDenominator, r = n % kScaleDenominator;
  if (r < 0) {
    r += kScaleDenominator;
    --q;
  }
  if (2 * r > kScaleDenominator || (2 * r == kScaleDenominator && (q & 1) != 0)) ++q;
  return static_cast<int32_t>(q);
}

TFal_MapForm::TPlace PlaceFromEntry(const TRegionTable& table, int32_t entry, int32_t x, int32_t y) {
  TFal_MapForm::TPlace place;
  if (entry < 0 || entry >= table.EntryCount) return place;
  const TEntry& e = table.Entries[entry];
  place.Area = table.Area;
  place.At = e.Fixed ? TPoint{e.X, e.Y} : TPoint{e.X + Scaled(x), e.Y + Scaled(y)};
  return place;
}

}  // namespace fal_map_form

TFal_MapForm::TFal_MapForm() {
  using namespace fal_map_form;
  SetBounds(0, 0, kViewWidth, kViewHeight);
  struct TArrow {
    TFal_AddButton* TFal_MapForm::*Slot;
    const char* Picture;
    int32_t X, Y, Tag;
  };
  const TArrow arrows[] = {{&TFal_MapForm::LeftButton, "map011", 25, 287, 1},
                           {&TFal_MapForm::RightButton, "map012", 750, 287, 2},
                           {&TFal_MapForm::UpButton, "map013", 387, 25, 3},
                           {&TFal_MapForm::DownButton, "map014", 387, 550, 4}};
  for (const TArrow& arrow : arrows) {
    auto* button = new TFal_AddButton(this);
    button->SetBounds(arrow.X, arrow.Y, kButtonSize, kButtonSize);
    button->PictureId = UiPicture(arrow.Picture);
    button->Tag = arrow.Tag;
    button->OnClickTag = [this](int32_t tag) { Scroll(tag); };
    this->*arrow.Slot = button;
  }
  frame_ = UiPicture("SMap001");
  ownPicture_ = UiPicture("inf005");
  pointPicture_ = UiPicture("inf006");
  targetPicture_ = UiPicture("fpoint");
}

bool TFal_MapForm::IsOnSmallMap(int32_t map) {
  const int32_t r = map / 100, s = map % 100;
  switch (r) {
    case 0: return s == 8;
    case 13: return !(s == 31 || s == 32 || s == 39 || s == 43 || (s >= 57 && s <= 59) || s > 68);
    case 28: return !((s >= 12 && s <= 21) || s == 85 || s > 93);
    case 33: return !((s >= 39 && s <= 46) || s > 67);
    case 81:
      switch (s) {
        case 19: case 73: case 76: case 77: case 78: case 79: case 91: case 92: case 95: case 97: case 99:
          return false;
        default: return true;
      }
    case 82: return s == 4 || s == 5;
    default: return true;
  }
}

TFal_MapForm::TPlace TFal_MapForm::PlaceOf(int32_t map, int32_t x, int32_t y) {
  using namespace fal_map_form;
  if (map < 0) return {};
  const int32_t r = map / 100, s = map % 100;
  switch (r) {
    case 0: return s == kRegionZeroMap ? PlaceFromEntry(Region28(), kRegionZeroEntry, x, y) : TPlace{};
    case 13: return PlaceFromEntry(Region13(), Region13().EntryOf[static_cast<size_t>(s)], x, y);
    case 28: return PlaceFromEntry(Region28(), Region28().EntryOf[static_cast<size_t>(s)], x, y);
    case 33: return PlaceFromEntry(Region33(), Region33().EntryOf[static_cast<size_t>(s)], x, y);
    case 81: return PlaceFromEntry(Region81(), Region81().EntryOf[static_cast<size_t>(s)], x, y);
    case 82: return s == 4 || s == 5 ? PlaceFromEntry(Region81(), kRegion82Entry, x, y) : TPlace{};
    default: return {};
  }
}

TFal_MapForm::TPlace TFal_MapForm::PlaceOnArea(int32_t mode, int32_t map, int32_t x, int32_t y) {
  const TPlace place = PlaceOf(map, x, y);
  if (mode == 1 && place.Area >= 1 && place.Area <= kAreas) {
    const fal_map_form::TAreaInfo& info = fal_map_form::kAreaInfo[place.Area - 1];
    Area = place.Area;
    AreaPicture = UiPicture(info.Picture);
    AreaWidth = info.Width;
    AreaHeight = info.Height;
    ViewX = place.At.X - kViewWidth / 2;
    ViewY = place.At.Y - kViewHeight / 2;
  }
  return place;
}

TPoint TFal_MapForm::OwnPlace() {
  const Tqo_Man* own = OwnMan();
  if (!own) return {0, 0};
  const TPlace place = PlaceOnArea(2, own->MapNo, own->X(), own->Y());
  return place.Area != 0 && place.Area == Area ? place.At : TPoint{0, 0};
}

void TFal_MapForm::ShowSmallMap() {
  if (MenuHandler) MenuHandler->SetFocus(this);
  SetVisible(true);
  OwnMark = {0, 0};
  if (const Tqo_Man* own = OwnMan()) OwnMark = PlaceOnArea(1, own->MapNo, own->X(), own->Y()).At;
  HasTarget = false;
  TargetMark = {0, 0};
  if (SceneCtrl && SceneCtrl->Tracking.Time != 0 && IsOnSmallMap(SceneCtrl->Tracking.Map)) {
    const auto& tracked = SceneCtrl->Tracking;
    const TPlace place = PlaceOnArea(2, tracked.Map, tracked.X, tracked.Y);
    if (place.Area != 0 && place.Area == Area) {
      HasTarget = true;
      TargetMark = place.At;
    }
  }
  PlaceMarks();
  Scroll(0);
}

void TFal_MapForm::PlaceMarks() {
  PointMarks.clear();
  if (!Zil_MapForm) return;
  const int32_t count = std::clamp(Zil_MapForm->MarkCount, 0, TZil_MapForm::kMaxMarks);
  for (int32_t i = 0; i < count; ++i) {
    const auto& mark = Zil_MapForm->Marks[static_cast<size_t>(i)];
    TPoint at{0, 0};
    if (mark[0] != 0 && IsOnSmallMap(mark[0])) {
      const TPlace place = PlaceOnArea(2, mark[0], mark[1], mark[2]);
      if (place.Area != 0 && place.Area == Area) at = place.At;
    }
    PointMarks.push_back(at);
  }
}

void TFal_MapForm::Scroll(int32_t tag) {
  switch (tag) {
    case 1: ViewX -= kStepX; break;
    case 2: ViewX += kStepX; break;
    case 3: ViewY -= kStepY; break;
    case 4: ViewY += kStepY; break;
    default: break;
  }
  ViewX = std::max(0, std::min(ViewX, AreaWidth - kViewWidth));
  ViewY = std::max(0, std::min(ViewY, AreaHeight - kViewHeight));
}

void TFal_MapForm::DrawMark(const TPaintContext& ctx, int32_t picture, int32_t srcLeft, const TPoint& at) {
  using fal_map_form::kMarkSize;
  ++MarksDrawn;
  if (!CachePicDB || picture < 0) return;
  const TPoint origin = ScreenPos();
  const TRect source{srcLeft, 0, srcLeft + kMarkSize, kMarkSize};
  CachePicDB->DrawPictureRect(picture, ctx.Target, origin.X + at.X - ViewX, origin.Y + at.Y - ViewY, source, 1);
}

void TFal_MapForm::Paint(const TPaintContext& ctx) {
  using fal_map_form::kMarkSize;
  if (!Visible) return;
  const TPoint origin = ScreenPos();
  if (CachePicDB && AreaPicture >= 0)
    CachePicDB->DrawPictureRect(AreaPicture, ctx.Target, origin.X, origin.Y,
                                TRect{ViewX, ViewY, ViewX + kViewWidth, ViewY + kViewHeight}, 0);
  if (CachePicDB && frame_ >= 0) CachePicDB->DrawPicture(frame_, ctx.Target, origin.X, origin.Y, 1);
  MarksDrawn = 0;
  if (ProgramRandom(2) == 1) {
    OwnMark = OwnPlace();
    if (OwnMark.X != 0 || OwnMark.Y != 0) DrawMark(ctx, ownPicture_, kMarkSize, OwnMark);
    for (const TPoint& at : PointMarks)
      if (at.X != 0 && at.Y != 0) DrawMark(ctx, pointPicture_, kMarkSize, at);
    if (HasTarget) DrawMark(ctx, targetPicture_, 0, TargetMark);
  }
  ctx.Claim(this);
  PaintChildren(ctx);
}

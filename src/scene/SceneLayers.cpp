// The element layers of the scene map: the server's element states, the
// switched elements of the contest maps and the layered drawing.
#include <algorithm>
#include <cstdint>
#include <string>

#include "media/Tqo_PlainPic.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TElmHandle.h"
#include "scene/TGroundHandle.h"
#include "session/TControlBarState.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace {

constexpr size_t kLayer2 = 0, kLayer3 = 1, kLayer4 = 2, kLayer5 = 3;

// An element's place on the screen: a view or an element at the edge of
// the 32-bit range gives a far-off place, never a wrapped one.
int32_t SceneLayersScreenOffset(int32_t at, int32_t view) {
  const int64_t d = static_cast<int64_t>(at) - view;
  return static_cast<int32_t>(std::clamp<int64_t>(d, INT32_MIN, INT32_MAX));
}

uint16_t SceneLayersOwnMap() {
  const Tqo_Man* own = OwnMan();
  return own ? own->MapNo : 0;
}

// A picture number given by the server lies strictly between these.
constexpr uint32_t kPictureNumbersAbove = 21001, kPictureNumbersBelow = 2200807;
constexpr uint32_t kShowAgain = 2;

// Furniture of the home plots placed where the server's list says.
struct TFixedPlace {
  uint8_t entry;   // the list entry looked at
  uint32_t value;  // the value it must hold
  uint8_t slot;    // the layer-3 slot moved
  uint16_t x, y;
};
constexpr TFixedPlace kFixedPlaces[] = {
    {55, 2100608, 55, 250, 1192}, {45, 2100008, 45, 320, 880},  {48, 2100608, 48, 683, 1072},
    {17, 2200606, 17, 126, 461},  {17, 2200607, 17, 108, 460},  {17, 2200608, 17, 118, 462},
    {17, 2200609, 17, 108, 460},  {52, 2200008, 52, 1260, 990}, {54, 2200608, 54, 1638, 1328}};

// The contest maps whose elements show by the switch flags of the control
// bar: the maps, the picture numbers, how a number gives its flag, where
// its last digit places the element and which flags set its depth row.
struct TSceneLayersPlace {
  uint16_t x, y;
};
struct TSwitchFamily {
  uint16_t layout;                 // the layout map
  uint16_t firstMap, lastMap;      // the maps using it
  int32_t firstNumber, lastNumber;
  int32_t base, divisor;
  TSceneLayersPlace places[5];                // by last digit 1..5; (0, 0) none
  int32_t firstRowFlag, lastRowFlag;
  int32_t rowOffset;
};
constexpr TSwitchFamily kSwitchFamilies[] = {
    {17152, 17176, 17195, 17152011, 17152204, 17152000, 10, {{516, 1059}, {766, 1059}, {1016, 1059}, {1266, 1059}, {}}, 5, 20, 75},
    {17153, 17196, 17215, 171530101, 171532004, 171530000, 100, {{586, 901}, {836, 901}, {1083, 900}, {1333, 900}, {}}, 5, 20, 74},
    {17154, 17216, 17235, 171540101, 171541203, 171540000, 100, {{1170, 708}, {1420, 708}, {1670, 708}, {}, {}}, 4, 12, 58},
    {17155, 17236, 17255, 171550101, 171552004, 171550000, 100, {{787, 686}, {1037, 686}, {1287, 684}, {1520, 684}, {}}, 5, 20, 67},
    {17156, 17256, 17275, 171560101, 171562004, 171560000, 100, {{678, 738}, {928, 738}, {1178, 738}, {1428, 738}, {}}, 1, 20, 67},
    {17157, 17276, 17295, 17157011, 17157204, 17157000, 10, {{659, 698}, {909, 698}, {1159, 698}, {1409, 698}, {}}, 5, 20, 66},
    {17158, 17296, 17315, 17158111, 17158225, 17158000, 10, {{483, 826}, {733, 826}, {983, 826}, {1233, 826}, {1483, 826}}, 5, 20, 67},
    {17158, 17296, 17315, 17158031, 17158103, 17158000, 10, {{155, 1155}, {405, 1155}, {655, 1155}, {}, {}}, 3, 10, 67},
};

bool OnContestMap(uint16_t map) { return (map >= 17152 && map <= 17158) || (map >= 17176 && map <= 17315); }

// The picture name as a number; -1 (in no family's range) otherwise.
int32_t PictureNumber(const std::string& name) {
  if (name.empty() || name.size() > 10) return -1;
  int64_t v = 0;
  for (char ch : name) {
    if (ch < '0' || ch > '9') return -1;
    v = v * 10 + (ch - '0');
  }
  return v > INT32_MAX ? -1 : static_cast<int32_t>(v);
}

}  // namespace

int32_t LBW_SceneHandle::Count(size_t layer) const {
  return std::min<int32_t>(LayerCount[layer], kMaxElements);
}

Tqo_PlainPic* LBW_SceneHandle::DrawTarget() const { return Target ? Target : ProductionDrawSink().Target(); }

void LBW_SceneHandle::ResetElements() {
  for (auto& layer : Elements)
    for (int32_t slot = 0; slot < kMaxElements; ++slot) {
      TElmHandle& e = *layer[static_cast<size_t>(slot)];
      e.State = TElmHandle::kLoaded;
      e.FreePicture();
    }
}

void LBW_SceneHandle::ApplyElementStates(const std::vector<uint32_t>& values, uint8_t last) {
  // Slot 200 of the layer holds no element.
  const size_t end = std::min({static_cast<size_t>(last) + 1, values.size(), static_cast<size_t>(kMaxElements)});
  auto& middle = Elements[kLayer3];
  for (size_t i = 0; i < end; ++i) {
    const uint32_t v = values[i];
    TElmHandle& e = *middle[i];
    if (v > kPictureNumbersAbove && v < kPictureNumbersBelow) {
      for (const TFixedPlace& p : kFixedPlaces)
        if (p.entry < values.size() && values[p.entry] == p.value) {
          middle[p.slot]->X = p.x;
          middle[p.slot]->Y = p.y;
        }
      e.PicName = std::to_string(v);
      e.State = TElmHandle::kSwitchedOn;
      e.LoadPicture(e.PicName);
    } else if (v == kShowAgain) {
      e.State = TElmHandle::kSwitchedOn;
      e.LoadPicture(e.PicName);
    } else {
      e.State = TElmHandle::kSwitchedOff;
      e.FreePicture();
    }
  }
}

bool LBW_SceneHandle::SwitchElementVisible(int32_t slot, int32_t number) {
  const uint16_t map = SceneLayersOwnMap();
  for (const TSwitchFamily& f : kSwitchFamilies) {
    if (map != f.layout && (map < f.firstMap || map > f.lastMap)) continue;
    if (number < f.firstNumber || number > f.lastNumber) continue;
    TElmHandle* e = Element(kFirstLayer + 1, slot);
    const int32_t digit = number % 10;
    if (e && digit >= 1 && digit <= 5 && (f.places[digit - 1].x != 0 || f.places[digit - 1].y != 0)) {
      e->X = f.places[digit - 1].x;
      e->Y = f.places[digit - 1].y;
    }
    const int32_t s = (number - f.base) / f.divisor;
    if (e && s >= f.firstRowFlag && s <= f.lastRowFlag) e->BaseRow = static_cast<uint16_t>(s + f.rowOffset);
    return s >= 1 && s <= TControlBarState::kSwitchFlags && ControlBarState &&
           ControlBarState->SwitchFlags[static_cast<size_t>(s - 1)] != 0;
  }
  return true;
}

void LBW_SceneHandle::DrawElement(TElmHandle& element, int32_t viewX, int32_t viewY) {
  Tqo_PlainPic* target = DrawTarget();
  if (!target) return;
  element.Draw(*target, SceneLayersScreenOffset(element.X, viewX), SceneLayersScreenOffset(element.Y, viewY), TElmLight{LightMode, TintIndex, SceneLayersOwnMap()});
}

void LBW_SceneHandle::DrawLowerLayers(int32_t viewX, int32_t viewY, std::vector<TSceneElement>& list,
                                      int32_t& count) {
  if (Loaded == 1) {
    if (Tqo_PlainPic* target = DrawTarget()) Ground->Draw(*target, viewX, viewY);
    for (int32_t slot = 0; slot < Count(kLayer2); ++slot) {
      LightMode = 0;
      TintIndex = 0;
      DrawElement(*Elements[kLayer2][static_cast<size_t>(slot)], viewX, viewY);
    }
  }
  count = 0;
  if (ShowMiddleLayers != 1) return;
  for (int32_t slot = 0; slot < Count(kLayer3); ++slot) {
    const TElmHandle& e = *Elements[kLayer3][static_cast<size_t>(slot)];
    // In 64 bits: a view at the edge of the 32-bit range must not wrap.
    const int64_t vx = viewX, vy = viewY;
    if (e.X < vx - 1000 || e.Y < vy - 1000 || e.X > vx + 810 || e.Y > vy + 610) continue;
    if (list.size() <= static_cast<size_t>(count)) list.emplace_back();
    list[static_cast<size_t>(count)] = TSceneElement{slot, e.BaseRow * kSceneCell + kSceneCell};
    ++count;
  }
}

const std::vector<TSceneElement>& LBW_SceneHandle::DrawLowerLayers(int32_t viewX, int32_t viewY) {
  int32_t count = 0;
  DrawLowerLayers(viewX, viewY, list_, count);
  list_.resize(static_cast<size_t>(count));
  return list_;
}

void LBW_SceneHandle::GetMiddleElement(int32_t viewX, int32_t viewY, int32_t slot, int32_t& x, int32_t& y,
                                       std::string& name, int32_t& count) const {
  count = LayerCount[kLayer3];
  const TElmHandle* e = slot >= 0 && slot < kMaxElements ? Elements[kLayer3][static_cast<size_t>(slot)].get() : nullptr;
  x = e ? SceneLayersScreenOffset(e->X, viewX) : 0;
  y = e ? SceneLayersScreenOffset(e->Y, viewY) : 0;
  name = e && !e->PicName.empty() ? e->PicName : "0";
}

void LBW_SceneHandle::DrawMiddleElement(int32_t viewX, int32_t viewY, uint8_t lightMode, uint8_t tint,
                                        int32_t slot) {
  LightMode = lightMode;
  TintIndex = tint;
  if (slot < 0 || slot >= kMaxElements) return;
  TElmHandle& e = *Elements[kLayer3][static_cast<size_t>(slot)];
  if (OnContestMap(SceneLayersOwnMap()) && !SwitchElementVisible(slot, PictureNumber(e.PicName))) return;
  DrawElement(e, viewX, viewY);
}

void LBW_SceneHandle::DrawUpperLayers(int32_t viewX, int32_t viewY) {
  auto draw = [&](size_t layer) {
    for (int32_t slot = 0; slot < Count(layer); ++slot)
      DrawElement(*Elements[layer][static_cast<size_t>(slot)], viewX, viewY);
  };
  if (ShowMiddleLayers == 1) draw(kLayer4);
  draw(kLayer5);
}

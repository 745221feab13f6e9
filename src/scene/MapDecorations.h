#pragma once
// Small animated decorations the server or a map effect puts on the scene:
// the fog over the battles of war kind 14 on battle map 645600, the 36 wish
// lanterns of map 2808, a volley of eight arrows flying across the view, and
// a mechanism trap that plays its four frames once. Each lives in a global
// of its own; the arrows and the trap are freed by the scene draw once they
// have ended.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "world/map/TMapObject.h"

class Tqo_Mem8bit;

// Four drifting fog layers over a battle.
class Tmek_MovingPic {
 public:
  Tmek_MovingPic();
  ~Tmek_MovingPic();
  void Draw();

  struct TLayer {
    std::unique_ptr<Tqo_Mem8bit> Picture;
    int32_t X = 0, Y = 0;
  };
  std::array<TLayer, 4> Layers;
  uint32_t LastStep = 0;
};

// One wish lantern of map 2808: a strip of five 95 x 204 frames.
class Tmek_WishLight : public TMapObject {
 public:
  static constexpr int32_t kWidth = 95;
  static constexpr int32_t kHeight = 204;

  TMapObjectClass ClassTag() const override { return TMapObjectClass::WishLight; }
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override { Draw(viewLeft, viewTop); }
  // The frame step, the strip's frame, the halo of a lantern with a wish,
  // and the hover test against the window manager's mouse point.
  void Draw(int32_t viewX, int32_t viewY);
  // "许愿者：" and the wisher's name, for a lantern with a wish.
  void DrawLabel();
  // Reads the wish, tells that the own wish was made today, or asks the
  // server for this lantern [9E 3F] + number.
  void Click();
  // The halo over a lantern with a wish: kind 1's pair of halo pictures,
  // lightening only (the larger of the pixel and twice the halo's).
  void DrawHaloLight(int32_t kind, int32_t centreX, int32_t centreY);

  int32_t Blink = 0;
  int32_t Frame = 0;
  int32_t X = 0, Y = 0;
  int32_t Number = 0;
  int32_t PictureId = -1;
  uint32_t LastStep = 0;
  uint8_t HasWish = 0;
  std::string WisherName;
  std::string WishText;
};

class Tmek_WhishLightHandler {
 public:
  static constexpr int32_t kLanterns = 36;
  static constexpr uint16_t kLanternMap = 2808;

  Tmek_WhishLightHandler();
  ~Tmek_WhishLightHandler();
  // Adds the lanterns inside the view to the map view's draw list (map
  // 2808 only).
  void AddVisible(int32_t viewX, int32_t viewY);
  // Lantern 1..36; nullptr for another number.
  Tmek_WishLight* Lantern(int32_t number);
  // A wish on a lantern (the server's sub-codes 74 and 75).
  void SetWish(int32_t playerId, int32_t number, const std::string& text);

  std::array<Tmek_WishLight, kLanterns> Lights;
  uint8_t ChosenLantern = 0;
  uint8_t WishedToday = 0;
};

// Eight arrows flying across the view.
class Tmek_MovingArrow {
 public:
  Tmek_MovingArrow();
  ~Tmek_MovingArrow();
  void Draw();

  struct TArrow {
    std::unique_ptr<Tqo_Mem8bit> Picture;
    int32_t X = 0, Y = 0;
  };
  std::array<TArrow, 8> Arrows;
  uint32_t LastStep = 0;
  uint8_t Active = 1;
};

// A mechanism trap: four frames once, next to the NPC that set it off.
class Tmek_MovinGjiguan {
 public:
  Tmek_MovinGjiguan(uint8_t kind, int32_t x, int32_t y);
  ~Tmek_MovinGjiguan();
  void Draw();
  // Frame height: 46 for kinds 5 and 6, else 50.
  int32_t FrameHeight() const { return Kind == 5 || Kind == 6 ? 46 : 50; }

  std::unique_ptr<Tqo_Mem8bit> Picture;
  uint8_t Active = 1;
  uint8_t Kind = 0;
  int32_t SrcLeft = 0, SrcTop = 0, SrcRight = 0, SrcBottom = 0;
  int32_t X = 0, Y = 0;
  uint32_t LastStep = 0;
  uint8_t Frame = 0;
};

extern Tmek_MovingPic* mek_MovingPic;
extern Tmek_WhishLightHandler* mek_WhishLightHandler;
extern Tmek_MovingArrow* mek_MovingArrow;
extern Tmek_MovinGjiguan* mek_MovinGjiguan;

class TMapClick;
// A left press on the hovered lantern of map 2808 is its click.
void InstallWishLanternClick(TMapClick& click);
// The scene draw's step: arrows and trap drawn, and freed once ended.
void DrawSceneDecorations();
// The opcode-188 sub-codes of the wish lanterns (74-77); `body` is the
// payload after the sub-code. A malformed message changes what its whole
// records said and no more; a negative player id or a lantern outside 1-36
// ends it. 74-76 need the festival's lanterns and are ignored without
// them. Sub-code 77: 1 sets the 36 empty lanterns up (kept when there),
// 2 ends the riddle lanterns (world/events/TDru_GuessLight.h), any other kind
// starts afresh with 36 empty lanterns.
void HandleWishLanternMessage(uint8_t subCode, const std::string& body);

#pragma once
// The picture elements of the scene maps. A scene map (scene/LBW_SceneHandle.h)
// places up to 200 elements in each of its layers 2 to 5; each is a paletted
// picture found by name in the scene picture archives and drawn as a still
// picture (in light bands, tinted), a timed frame strip or an additive frame
// strip.
//
// The picture archives are searched in the order "pic\Scene12.mrg",
// "pic\Scene11.mrg" ... "pic\Scene4.mrg", "pic\Scene3.mrg", "pic\Scene2.mrg"
// (the eleven numbered archives that the scene map opens while it exists),
// then the common archive "pic\ScenePic.mrg", which is opened once at
// program start (OpenScenePicArchive) and freed at program end. The scene
// map's own opening order lists Scene2 before Scene3; the search order
// above is the one that decides which picture a name finds.
//
// Strips step on the game clock (LBWTime): once per Interval milliseconds,
// measured from the first draw after the previous step; an Interval of 0
// steps at every draw.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/Tqo_Mem8bit.h"

class Tqo_MrgFile;
class Tqo_PlainPic;

// The common scene picture archive "pic\ScenePic.mrg" (program lifetime).
extern Tqo_MrgFile* ScenePicArchive;
// Opens it from the data folder into ScenePicArchive (program start).
void OpenScenePicArchive();

// The eleven numbered scene picture archives in their search order; made
// and freed by the scene map, found by every element while they exist.
class TScenePictureArchives {
 public:
  TScenePictureArchives();  // opens them and makes them the ones searched
  ~TScenePictureArchives();
  TScenePictureArchives(const TScenePictureArchives&) = delete;
  TScenePictureArchives& operator=(const TScenePictureArchives&) = delete;

  // The archive names in their search order.
  static const char* const kNames[11];
  std::vector<std::unique_ptr<Tqo_MrgFile>> Archives;
};

// The interval timer of a strip: a tick mark on the game clock. The
// difference to the mark is taken unsigned, so a strip keeps stepping when
// the 32-bit clock wraps.
class LBWTime {
 public:
  // When armed: the mark becomes now and the timer is no longer armed.
  void Mark();
  // Whether `ms` milliseconds have passed since the mark; then armed again.
  bool Expired(int32_t ms);

  int32_t MarkTick = 0;
  uint8_t Armed = 1;
};

// What a draw of an element takes from its scene: the light state of the
// element being drawn and the own character's map number.
struct TElmLight {
  uint8_t LightMode = 0;
  uint8_t TintIndex = 0;
  uint16_t OwnMap = 0;
};

// The colour added to every pixel of an element drawn with a tint index
// 1..9 (saturating per channel); 0 for index 0 (a plain keyed copy) and for
// an index above 9 (not drawn).
uint16_t ElementTint(uint8_t tintIndex);

class TElmHandle {
 public:
  static constexpr uint8_t kStill = 0, kStrip = 1, kAdditiveStrip = 2;
  static constexpr uint8_t kLoaded = 0, kSwitchedOn = 1, kSwitchedOff = 5;

  TElmHandle();
  TElmHandle(const TElmHandle&) = delete;
  TElmHandle& operator=(const TElmHandle&) = delete;

  // Loads Picture from the first archive of the search order that has the
  // name. A picture that does not decode whole keeps what was decoded; a
  // name found nowhere leaves Picture as it was. True when found.
  bool LoadPicture(const std::string& name);
  // Picture becomes empty.
  void FreePicture() { Picture.Clear(); }
  // Draws the element with its top-left corner at (x, y) of `target` and
  // steps a strip's frame.
  void Draw(Tqo_PlainPic& target, int32_t x, int32_t y, const TElmLight& light);

  LBWTime Timer;
  int32_t Frame = 0;
  Tqo_Mem8bit Picture;
  uint16_t Interval = 0;  // milliseconds a frame
  std::string PicName;    // at most 50 characters
  uint16_t FrameWidth = 0;
  uint16_t FrameHeight = 0;
  uint16_t BandHeight = 0;  // one light band of a still picture
  uint8_t State = kLoaded;
  uint16_t X = 0;  // scene pixels of the top-left corner
  uint16_t Y = 0;
  uint16_t BaseCol = 0;
  uint16_t BaseRow = 0;  // the cell row the element stands on: depth BaseRow * 20 + 20
  uint8_t Kind = kStill;
  uint8_t FrameCount = 0;
  uint8_t TailW = 1;
  uint8_t TailH = 1;

 private:
  void DrawStill(Tqo_PlainPic& target, int32_t x, int32_t y, const TElmLight& light);
  void DrawStrip(Tqo_PlainPic& target, int32_t x, int32_t y, bool additive);
  void Advance();
};

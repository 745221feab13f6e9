#pragma once
// The light-effect chooser's scene (scene mode 11): the last step of
// creating a self-made martial art, and the tool that changes the lights of
// an existing one. The player drags light thumbnails onto the four stage
// slots of the art's animation; the strip window TDru_LightForm below it
// holds the buttons and the sound list. One global instance, a plain object
// of the stage lifetime; its constructor opens "pic\DruGame4.mrg" (kept
// open while the chooser lives), loads the background "cwugon", the title
// "cwtitle" and the thumbnails of lights 1..16, and starts on page 1 with
// every stage empty. The opener then sets the art's fields and calls
// SetOfferLimits (a creation) or BeginLightChange (a change).
//
// Pictures: light n is the entry "L" + n with at least two digits, a
// vertical strip of six 80 x 80 frames; every light shows the common frame
// (Frame 1..6, 0 before the first step, when nothing is drawn). The stage
// and drag pictures leave out colour 0; background, title and thumbnails
// are drawn whole.
//
// The offer: a score from the character's levels (Score) gives the number
// of thumbnail rows of 8 lights and the number of sounds (OfferFor). Paging
// shows 16 thumbnails (two rows): thumbnail t (1..16) is light FirstLight +
// t - 1, and FirstLight = 8 x (max(Page, 2) - 2) + 1, so the first step down
// from page 1 only turns the page number.
//
// Screen places: thumbnail t at (84t - 18, 204) for t <= 8, (84t - 690,
// 288) for t >= 9, 80 x 80 (a press counts on the edges too); stage slot i
// at (160i - 40, 98), 80 x 80; the page number, "/" and the rows at x 750,
// y 263, 278, 293; the title half (294 x 60) at (255, 27).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Tqo_Mem8bit;
class Tqo_MrgFile;
class Tqo_PlainPic;

class TDru_BuildLight {
 public:
  static constexpr int32_t kThumbnails = 16;
  static constexpr int32_t kLightsPerRow = 8;
  static constexpr int32_t kFrames = 6;
  static constexpr int32_t kFrameSize = 80;
  static constexpr uint32_t kFrameMs = 200;
  static constexpr int32_t kMostRows = 18;
  static constexpr int32_t kMostSounds = 120;
  // Modes: a solo creation, a combined creation, a light change.
  static constexpr uint8_t kSoloMode = 1, kCombinedMode = 2, kLightChangeMode = 3;

  TDru_BuildLight();
  ~TDru_BuildLight();
  TDru_BuildLight(const TDru_BuildLight&) = delete;
  TDru_BuildLight& operator=(const TDru_BuildLight&) = delete;

  struct TOffer {
    int32_t Rows = 0;    // thumbnail rows of 8 lights
    int32_t Sounds = 0;  // sounds of the sound list
  };
  // The offer of a score: the first bound of 34, 39, ..., 84 at least the
  // score gives 8..18 rows and 30, 40, ..., 120, 120 sounds; above 84, 18
  // rows and 120 sounds.
  static TOffer OfferFor(int32_t score);
  // 0.025 x the basic level + 0.025 x the role's basic inner-power level +
  // 0.45 x the reference level, to the nearest whole number (halves to the
  // even one), worked in thousandths so no rounding of the factors shows.
  int32_t Score() const;
  // Score (in the light change the role's level of the art), then the
  // offer; the chooser is then under way (State 1).
  void SetOfferLimits();
  // The light change: mode 3 for the command panel's CreationArt, its name
  // from the catalogue, then SetOfferLimits.
  void BeginLightChange();

  // Loads an archive entry into `picture`; false (the picture as it was)
  // for an empty name, an entry the archive lacks or a damaged picture.
  // The picture keeps its colour key.
  bool LoadPicture(Tqo_Mem8bit& picture, const std::string& name);
  // Stage slot i (1..4) takes light n; a light that does not load leaves
  // the slot's picture empty (its light number is kept).
  void LoadStagePicture(int32_t slot, int32_t light);
  // The 16 thumbnails of FirstLight on.
  void LoadPage();
  void PageUp();
  void PageDown();
  // The entry name of light n.
  static std::string LightEntry(int32_t light);

  // The thumbnail (1..16) under a screen point; 0 for none.
  static int32_t ThumbnailAt(int32_t x, int32_t y);
  // The stage slot (1..4) under a screen point; 0 for none.
  static int32_t StageSlotAt(int32_t x, int32_t y);
  // The top-left screen point of thumbnail t.
  static int32_t ThumbnailLeft(int32_t t);
  static int32_t ThumbnailTop(int32_t t);

  // The left button only: a press on a thumbnail picks its light up (the
  // drag picture, the strip's DraggedIndex); a move while one is held
  // follows the mouse; a release over a stage slot places the light there,
  // and every left release ends the drag.
  void MouseDown(uint8_t button, int32_t x, int32_t y);
  void MouseUp(uint8_t button, int32_t x, int32_t y);
  void MouseMove(int32_t x, int32_t y);
  // Frame + 1 (6 wraps to 1) once more than 200 ms of game clock passed
  // since the last step.
  void Animate();
  // The scene onto `target`: background, page, title, the filled stages,
  // the thumbnails and the held light added onto the scene centred on the
  // mouse.
  void Draw(Tqo_PlainPic& target);

  // The art.
  uint16_t SkillId = 0;           // modes 1, 2 the reference art; 3 the art changed
  uint16_t ReferenceLevel = 0;
  uint16_t BasicLevel = 0;        // the level of the kind's basic art
  uint16_t PartnerReference = 0;  // mode 2: the partner's reference art
  std::string Name;
  uint8_t Kind = 0;
  uint8_t Mode = 0;
  // 1 once SetOfferLimits ran (a choice under way), 0 before.
  uint8_t State = 0;

  // The offer and the page.
  uint16_t OfferScore = 0;
  int32_t Rows = 0;
  int32_t Sounds = 0;
  int32_t Page = 1;
  int32_t FirstLight = 1;
  // The light of each stage slot 1..4 (index 0 unused), 0 empty.
  std::array<int32_t, 5> StageLights{};
  // The thumbnails' lights as loaded (index 0 unused).
  std::array<int32_t, kThumbnails + 1> ThumbnailLights{};

  // Animation and dragging.
  uint8_t Frame = 0;
  uint32_t FrameTime = 0;
  int32_t DragX = 0, DragY = 0;  // 0, 0: not drawn

  std::unique_ptr<Tqo_MrgFile> Archive;
  std::unique_ptr<Tqo_Mem8bit> Background;
  std::unique_ptr<Tqo_Mem8bit> Title;
  std::unique_ptr<Tqo_Mem8bit> DragPicture;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 5> StagePictures;  // index 1..4
  std::array<std::unique_ptr<Tqo_Mem8bit>, kThumbnails + 1> Thumbnails;  // index 1..16
};

extern TDru_BuildLight* Dru_BuildLight;

// Sets the light chooser's hooks (scene/LightChooserHooks.h) to reach the
// chooser while it exists, until the stage ends.
void InstallLightChooserHooks();

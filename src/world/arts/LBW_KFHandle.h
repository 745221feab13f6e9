#pragma once
// One loaded skill effect: a script of frames, each frame a set of picture
// layers placed around a point, with its frame time, loop point, script
// type (how the effect travels), two sounds, the pictures its layers use
// and the player's state. The skill catalogue's effect cache makes the
// handles (LBW_KFManager::LoadMoveEffect) and keeps them until
// ClearEffects; callers play them through LBW_KFManager::PlayEffectFrame.
//
// Script entry layout (little-endian; a short string is a length byte and
// its bytes padded to the stated size): header of 6 bytes (three unread
// bytes, loop start, script type, last frame index); (last frame index + 1)
// frames of: layer count, event count, the events (77 bytes each), the
// layers (75 bytes each); a tail of 130 bytes: int16 frame time, sound 1
// (61 bytes), sound 2 (61 bytes), int16 sound-1 frame, int16 sound-2 frame,
// 2 unread bytes. See docs/formats.md.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Timers.h"
#include "world/arts/Tqo_CachePictures.h"

class Tqo_MrgFile;

// One picture layer of a frame (75 bytes in the file).
struct EffectLayer {
  int16_t Dx = 0, Dy = 0;  // the picture centre's offset from the effect point
  uint8_t BoundFlag = 0;   // nonzero: a slot past the pictures ends the frame's drawing
  std::string Name;        // the picture number as decimal text (up to 50 bytes)
  int16_t Slot = 0;        // the picture slot; written by PreparePictures
  uint8_t Unread = 0;
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;  // the source rectangle in the picture
  static constexpr size_t kBytes = 75;
};

// An event of a frame (77 bytes); kept, never interpreted.
struct EffectEvent {
  int16_t A = 0, B = 0;
  uint8_t C = 0;
  std::string Text;  // up to 60 bytes
  int16_t D = 0;
  uint8_t E = 0;
  int32_t F = 0, G = 0;
  static constexpr size_t kBytes = 77;
};

struct EffectPage {
  std::vector<EffectLayer> Layers;
  std::vector<EffectEvent> Events;
  uint8_t LayerCount = 0, EventCount = 0;
  uint8_t ResolvedCount = 0;  // layers given a slot by PreparePictures
};

// A picture the handle's layers use: where it lies and its width (the first
// 32-bit value of its entry).
struct EffectPicture {
  PictureRequest Request;
  int32_t Width = 0;
};

class LBW_KFHandle {
 public:
  static constexpr int kPictureKeys = 100;
  static constexpr size_t kTailBytes = 130;
  static constexpr int kHighestFrame = 79;

  LBW_KFHandle();
  ~LBW_KFHandle();
  LBW_KFHandle(const LBW_KFHandle&) = delete;
  LBW_KFHandle& operator=(const LBW_KFHandle&) = delete;

  // Reads script entry `index` of `archive` (its name `name`, the decimal
  // entry number), then sets ForcedShow and prepares the pictures. Counts
  // that run past the entry end the load with what was read (logged).
  void Load(Tqo_MrgFile& archive, int32_t index, const std::string& name);
  // The same from the entry's bytes (tests and the fuzz target).
  void LoadBytes(const std::string& bytes, const std::string& name);
  // Resolves every layer's picture number to a slot of Pictures, looking
  // the pictures up in the catalogue's picture archives.
  void PreparePictures();
  // The forced effects (900001, 900004, 900005, 900011..900014) show even
  // with the effects option off.
  static bool IsForcedEffect(const std::string& name);
  // The client's effects option (option switch 12, "武功光影"): skill-effect
  // pictures are shown. Without the options it keeps its default, on.
  static bool EffectsOptionOn();

  // --- The player (EffectPlayer.cpp) --------------------------------------------------
  // One frame along the path the script type chooses, additive (light
  // effects on the battle screen and the map) or keyed (effects that cover
  // what lies below); true when the effect finished with this frame.
  bool PlayAdditive(int32_t sx, int32_t sy, int32_t dx, int32_t dy);
  bool PlayKeyed(int32_t sx, int32_t sy, int32_t dx, int32_t dy);
  // Moves `x`, `y` one step towards (tx, ty) by the script type's rule.
  void StepPath(int32_t& x, int32_t& y, int32_t tx, int32_t ty);
  // Adds the spread points above and below the path (types 5, 9, 10).
  void AddSpreadPoints();
  // Draws the current frame at (x, y); true when the frame cycle ended.
  bool DrawFrameAdditive(int32_t x, int32_t y, int32_t toX, int32_t toY);
  bool DrawFrameKeyed(int32_t x, int32_t y);
  // Steps the frame by its timer; true when the cycle ended.
  bool AdvanceFrame();
  // Back to the start for the next play.
  void Rewind();

  // --- The script ----------------------------------------------------------------------
  std::array<uint8_t, 3> Header{};
  struct TPictureKey {
    int32_t Slot = -1, Picture = -1;
  };
  std::array<TPictureKey, kPictureKeys> PictureKeys{};
  int32_t PictureKeyNext = 0;
  std::vector<EffectPicture> Pictures;
  uint8_t LastFrame = 0;
  std::vector<EffectPage> Pages;
  int16_t FrameTime = -1;
  uint8_t ScriptType = 0;
  std::string Sound1, Sound2;
  int16_t Sound1Frame = -1, Sound2Frame = -1;
  uint8_t LoopStart = 0;

  // --- The player's state --------------------------------------------------------------
  std::vector<int32_t> PathX, PathY;
  std::vector<int32_t> UpperX, UpperY, LowerX, LowerY;
  LbwTime FrameTimer, SoundTimer;
  int32_t FrameDelay = 15;
  int32_t OriginX = 0, OriginY = 0;
  int32_t PositionX = 0, PositionY = 0;
  int32_t StartX = 0, StartY = 0;
  int32_t TargetX = 0, TargetY = 0;  // the target relative to the origin
  int32_t StepCount = 0;
  uint8_t MirrorPhase = 0;
  float Distance = 0;
  int32_t DistanceInt = 0;
  uint8_t PathFlag = 1;
  int32_t PathIndex = 0;
  uint8_t ForcedShow = 0;
  uint8_t CycleSoundDone = 0;
  uint8_t Idle = 1;
  uint8_t FrameSoundDone = 0;
  int32_t TotalFrames = 0;
  int32_t CurrentFrame = 0;
};

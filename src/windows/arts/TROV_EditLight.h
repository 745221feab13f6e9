#pragma once
// The light-effect preview scene (scene mode 10): before a self-created art
// is confirmed, its four light stages play one after the other with its
// sound over a wide background, cast by the creating character (and, for a
// combined art, the partner) at three target figures. One global instance,
// ROV_EditLight, a plain object of the stage lifetime; the small window
// TROV_KFDemo (windows/arts/TROV_KFDemo.h) carries its replay and close buttons
// and the names. The scene controller draws it and steps it once a frame
// through LightPreviewHooks (scene/LightPreviewHooks.h).
//
// Making it (the constructor): the background is decoded from the JPEG
// entry "g10002" of "pic\SceneBG.mrg" into a 1200 x 600 picture (the
// decoder writes the rows; a missing archive, entry or picture leaves the
// background black and writes one error-log line); the scene mode is kept
// in SavedSceneMode and becomes 10; the preview window is made, added and
// shown when it does not exist; the system buttons and the important-news
// window hide at the end of the frame; the gauge strip "chip2" of
// "FightPic\FightPic.mrg" is loaded with colour key 0. A preview made
// without SetEffect is idle: no lights play and the figures stand.
//
// SetEffect(creator, partner, picture mode, sound, lights 1..4): stage i
// shows light i, m_i = 6 frames for a light up to 80, else 12, and the
// cumulative counts are c1 = m1, c2 = c1 + m2, c3 = c2 + m3, c4 = c3 + m4.
// The stage picture of light n is the entry "1" + n as "%.3d" of
// "pic\KongFu6.mrg", or of "pic\KongFu7.mrg" when the first archive lacks
// it; a light neither has leaves its stage empty. Picture mode 1 makes new
// pictures and a new stopwatch, mode 2 loads the new lights into the
// pictures it has. Then the ids and the sound are kept, the sound plays
// and the timeline starts at step 0.
//
// The timeline (Animate, once a frame, after Draw): the two layers' source
// rectangles take their frames (the 350 x 350 frames lie below one another
// in a stage picture), the gauge phase steps (0..35), the figures cast
// (action 5) facing left (direction 2); the step length is 50 ms while all
// four lights are 80 or lower (c4 <= 24), else 10 ms, and each step moves
// the figure frame (0..7). At step c4 - 3 the effect has ended: action 7,
// both layers off. Before that each step shows the stages on alternating
// layers, stage 1 on layer 1, 2 on layer 2, 3 on layer 1, 4 on layer 2,
// consecutive stages overlapping for one step, each playing its m frames
// once:
//
//   step t          layer 1     layer 2
//   0 .. c1-2       stage 1     off
//   c1-1            stage 1     stage 2
//   c1 .. c2-3      off         stage 2
//   c2-2            stage 3     stage 2
//   c2-1 .. c3-4    stage 3     off
//   c3-3            stage 3     stage 4
//   c3-2 .. c4-5    off         stage 4
//   c4-4            unchanged   unchanged
//
// Draw, onto the work picture: the background at (-300, -100); on the
// creator's or a solo client (own id other than the partner id) the own
// figure at (600, 400) with the animated gauge at (555, 283) and the own
// 气 strip at (555, 290), then the partner's figure, when the partner is on
// the map, at (570, 280) with the animated gauge at (525, 163) and a full
// strip at (525, 170); on the partner's client the own figure at (600, 280)
// with the gauge at (525, 163) and the own strip at (525, 170), then the
// creator's, when on the map, at (600, 400) with the gauge at (555, 283)
// and a full strip at (555, 290); three standing target figures of look
// 10507 facing right at (280, 160), (180, 200) and (80, 240) in the same
// figure frame; layer 1, then layer 2, added onto the picture at the
// effect point (the light frame's top-left, (200, 50) at first).
//
// The gauge strips are rectangles of "chip2", 4 pixels high: the animated
// one x 768 .. 798 + phase at y 10; the full one x 768 .. 834 at y 16; the
// own 气 strip x 768 .. 798 + 36 / (maximum 气 / current 气) at y 16, with
// integer divisions. A current 气 of 0 (or less) draws the strip's base
// only (to x 798); a quotient of 0 (more 气 than the maximum) draws the
// base and the whole 36 (to x 834).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "media/TRect.h"
#include "media/Tqo_PlainPic.h"

class ROVTime;
class Tqo_Man;
class Tqo_Mem8bit;

class TROV_EditLight {
 public:
  static constexpr int32_t kBackgroundWidth = 1200, kBackgroundHeight = 600;
  static constexpr int32_t kBackgroundX = -300, kBackgroundY = -100;
  static constexpr int32_t kLightSide = 350;
  static constexpr int32_t kStartEffectX = 200, kStartEffectY = 50;
  static constexpr uint8_t kLayerOff = 5;
  static constexpr int32_t kCastingAction = 5, kEndedAction = 7;
  static constexpr int32_t kFacingLeft = 2;
  static constexpr int32_t kTargetLook = 10507;
  static constexpr int32_t kSlowStepMs = 50, kFastStepMs = 10;
  // The largest c4 that keeps the slow steps (four lights of six frames).
  static constexpr int32_t kSlowStepFrames = 24;
  static constexpr int32_t kGaugePhases = 36;
  static constexpr int32_t kFigureFrames = 8;
  static constexpr int32_t kShortLightFrames = 6, kLongLightFrames = 12;
  static constexpr int32_t kShortLightLast = 80;  // the highest light of six frames

  TROV_EditLight();
  ~TROV_EditLight();
  TROV_EditLight(const TROV_EditLight&) = delete;
  TROV_EditLight& operator=(const TROV_EditLight&) = delete;

  void SetEffect(int32_t creatorId, int32_t partnerId, int32_t pictureMode, const std::string& soundName,
                 int32_t light1, int32_t light2, int32_t light3, int32_t light4);
  void Draw(Tqo_PlainPic& target);
  void Animate();
  // The timeline from its start (step and both layer frames 0) with the
  // sound again.
  void Restart();
  // The sound of the effect (guarded against a repeat within 720 ms); how
  // often it started is SoundStarts.
  void PlaySound();

  // The right edge of the own 气 strip for the pools (see the top).
  static int32_t OwnQiStripRight(int32_t current, int32_t maximum);
  // The step length of the timeline (ms).
  int32_t StepMs() const { return Counts[3] <= kSlowStepFrames ? kSlowStepMs : kFastStepMs; }
  // Whether the effect has ended (step c4 - 3 reached).
  bool Ended() const { return Step >= Counts[3] - 3; }

  Tqo_PlainPic Background;
  std::unique_ptr<Tqo_Mem8bit> Gauge;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 4> Stages;
  std::array<int32_t, 4> Lights{};
  std::array<int32_t, 4> Frames{};  // m1..m4
  std::array<int32_t, 4> Counts{};  // c1..c4
  std::unique_ptr<ROVTime> Watch;
  int32_t Action = kCastingAction;
  int32_t FigureFrame = 0;
  int32_t Direction = kFacingLeft;
  int32_t GaugePhase = 0;
  int32_t EffectX = kStartEffectX, EffectY = kStartEffectY;
  int32_t CreatorId = 0, PartnerId = 0;
  std::string SoundName;
  TRect Layer1Rect{}, Layer2Rect{};
  uint8_t Layer1Stage = kLayerOff, Layer2Stage = kLayerOff;  // stage index 0..3
  uint8_t Layer1Frame = 0, Layer2Frame = 0;
  int32_t Step = 0;
  // The scene mode before the preview.
  uint8_t SavedSceneMode = 0;
  int32_t SoundStarts = 0;

 private:
  void LoadBackground();
  void LoadGauge();
  void LoadStage(size_t stage, int32_t light);
  void SetLayers(int32_t t);
  void AdvanceFrames(int32_t t);
  void DrawGauges(Tqo_PlainPic& target, int32_t x, int32_t y, int32_t stripRight);
  void DrawCaster(Tqo_PlainPic& target, const Tqo_Man& man, int32_t x, int32_t y);
  void DrawLayer(Tqo_PlainPic& target, uint8_t stage, const TRect& source);
};

extern TROV_EditLight* ROV_EditLight;

// Sets the scene controller's preview steps for the game stage; the stage's
// end clears them.
void InstallLightPreviewHooks();

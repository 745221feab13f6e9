#pragma once
// The skill show over a fighter in battle: when a side-A fighter uses one of
// the special arts, a strip of 17 frames (picture "048" of the skill
// archives, 150 x 150 a frame) plays over its head with the art's name
// flashing in changing colours; an inner art flashes its name alone (inner
// kind 43 with the strip). The per-fighter frame counters are the skill
// catalogue's ShowTable (500 entries); an entry is taken at a show's first
// drawn frame and freed when its frame reaches 17, which also clears the
// fighter's show kinds, so its next show starts again at frame 0.
//
// The panel is one global, made by the skill catalogue's Create and
// released when the battle model goes; PureShowPanel makes it again for the
// next battle.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Timers.h"
#include "media/TRect.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

// A picture loaded by entry name from the skill archives: the first hit
// over "pic\KongFu2.mrg", "pic\KongFu9.mrg" down to "pic\KongFu3.mrg", then
// "pic\KongFu.mrg" (a missing archive is skipped). Picture is nil when no
// archive holds the name.
class TMyImage1 {
 public:
  explicit TMyImage1(const std::string& name);
  ~TMyImage1();
  TRect Rect{};
  std::unique_ptr<Tqo_Mem8bit> Picture;
};

class TROV_PureShow {
 public:
  static constexpr int32_t kLastFrame = 17;

  TROV_PureShow();
  ~TROV_PureShow();

  // Frees the global panel (picture and stopwatch with it) and clears it.
  static void Release();

  // The name of an art show kind: 17..31 the special-art names 0..14, 32
  // entry 15, 33 entry 16, 60 entry 17, 59 entry 18, 61 entry 19, 62 entry
  // 20; any other kind the empty text.
  static std::string KindName(int32_t kind);
  // The fighter id has a ShowTable entry.
  bool IsListed(int32_t id) const;
  // Puts the id into the first free entry; nothing when all 500 are used.
  void AddEntry(int32_t id);
  // A mark on the stopwatch; in mode 2 the picture's source rectangle
  // becomes the entry's frame, and the frame rises by 1 once 20 ms passed.
  void StepFrame(int32_t mode, int32_t entry);
  // The show of side-A fighter `fighter` (below 250) at its screen point
  // (x, y), mode 2 (special art) or 3 (inner art), drawn onto `target` (the
  // back buffer when nil).
  void DrawForFighter(int32_t mode, int32_t x, int32_t y, int32_t fighter, Tqo_PlainPic* target = nullptr);

  TMyImage1 Image{"048"};
  LbwTime Watch;
};

extern TROV_PureShow* ROV_PureShow;

// The panel, made again when a battle's end released it while the skill
// catalogue exists; nil without a catalogue.
TROV_PureShow* PureShowPanel();

// Least version: no step of the skill show asks LastCharPos yet
// The highest 1-based position of the character `ch` in `s`, whose last
// character is not examined (only the first 255 take part); 0 when none.
int32_t LastCharPos(const std::string& ch, const std::string& s);

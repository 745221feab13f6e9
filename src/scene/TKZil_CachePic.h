#pragma once
// The headquarters item pictures and the drawing of one picture of a
// placed item (TKZil_CachePic, one global made by the zone model
// Zil_KDraw). 50 slots hold pictures named "t" and the picture number in
// five digits, searched in "pic\KComMrg3.Mrg", "pic\KComMrg2.Mrg",
// "pic\KComMrg.Mrg" and "pic\KComMrg4.Mrg" in that order; a miss fills the
// next slot in turn. Drawing animates multi-frame pictures, draws the
// guardian beasts' figures (pictures 1001..1008), aligns and shifts the
// picture, highlights it in the editor and the battle (scene modes 7 and 2)
// and, in the zone view, draws an item see-through while the own character
// stands behind it or a beast figure stands just before it, and offers the
// item's click target to the window manager.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Tqo_Mem8bit;
class Tqo_MrgFile;

class TKZil_CachePic {
 public:
  static constexpr int32_t kSlots = 50;
  static constexpr int32_t kArchives = 4;

  TKZil_CachePic();
  ~TKZil_CachePic();
  TKZil_CachePic(const TKZil_CachePic&) = delete;
  TKZil_CachePic& operator=(const TKZil_CachePic&) = delete;

  // Opens the archives that exist and makes the 50 empty pictures.
  void Create();
  // The slot holding picture `picture`, loading it on a miss.
  int32_t Lookup(uint16_t picture);
  static std::string EntryName(uint16_t picture);
  const Tqo_Mem8bit& SlotImage(int32_t slot) const;
  // Draws picture `picture` of item `owner` (layer, cell) at the view
  // origin with the highlight (first x 10 + second in scene modes 7 and 2);
  // the owner when this call made it the hovered (see-through) item, else -1.
  int32_t Draw(int32_t viewX, int32_t viewY, int32_t first, int32_t second, uint16_t picture, int32_t layer,
               int32_t owner, int32_t u, int32_t v);
  // The highlight code's added colour (0 none) and whether it is the
  // checkerboard.
  static uint16_t HighlightColour(int32_t code);
  static bool HighlightChecker(int32_t code);

  uint8_t NextSlot = 0;
  int32_t HoverOwner = -1;
  uint8_t HoverActive = 0;
  std::array<int16_t, kSlots> SlotPictures{};
  int32_t FigureU = 0, FigureV = 0;
  // What the last call drew: the picture (0 none), its screen point and
  // whether see-through (tests and the overlay read it).
  uint16_t LastPicture = 0;
  int32_t LastX = 0, LastY = 0;
  bool LastSeeThrough = false;

  // The war effects: while the headquarters effects switch is on and a
  // battle of war kind 5 runs, the fire pictures of the war towers (356,
  // 357, 360, 363, 365, 366, 369, 372) get animated flames, frames of the
  // effect pictures 24..39 of pic\Tenth.mrg added onto the screen at fixed
  // offsets from the picture's drawn corner. Three frame counters, 0..53,
  // 0..53 and 0..16, each step once more than 80 ms of game time have
  // passed since its last step.
  static constexpr int32_t kEffectCounters = 3;
  static constexpr int32_t kEffectStepMs = 80;
  static int32_t EffectCounterFrames(int32_t counter);
  static bool WarEffectsOn();
  void StepEffectCounters();
  void DrawWarEffects(int32_t picture, int32_t x, int32_t y);
  std::array<int32_t, kEffectCounters> EffectFrames{};
  std::array<uint32_t, kEffectCounters> EffectSteps{};
  bool EffectsStarted = false;

 private:
  std::array<std::unique_ptr<Tqo_Mem8bit>, kSlots> images_;
  std::array<std::unique_ptr<Tqo_MrgFile>, kArchives> archives_;
};

extern TKZil_CachePic* KZil_CachePic;

#pragma once
// The three pictures of the animated structures of the war maps (the
// battle controller's screen entries 43, 44 and 45): frames 0..11 are
// cells of the first, 12..21 of the second, 22..41 of the third, each
// frame a 194 x 410 cell in a row. The battle controller keeps them for
// the run; the battle grid draws them.
#include <array>
#include <cstdint>
#include <memory>

class Tqo_Mem8bit;

// Least version: Load reads no picture (which entries of the structure archives the three pictures are is not known yet; tests set them) and only counts its calls
struct TStructurePictures {
  TStructurePictures();
  ~TStructurePictures();
  TStructurePictures(const TStructurePictures&) = delete;
  TStructurePictures& operator=(const TStructurePictures&) = delete;

  // Whether any of the three is loaded.
  bool Loaded() const;
  void Load();
  // Picture 0..2; nullptr when it is not loaded or outside.
  Tqo_Mem8bit* At(int32_t index) const;

  std::array<std::unique_ptr<Tqo_Mem8bit>, 3> pictures;
  int32_t loadCalls = 0;
};

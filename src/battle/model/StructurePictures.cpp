#include "battle/model/StructurePictures.h"

#include "media/Tqo_Mem8bit.h"

TStructurePictures::TStructurePictures() = default;
TStructurePictures::~TStructurePictures() = default;

bool TStructurePictures::Loaded() const {
  for (const auto& p : pictures)
    if (p) return true;
  return false;
}

void TStructurePictures::Load() { ++loadCalls; }

Tqo_Mem8bit* TStructurePictures::At(int32_t index) const {
  return index >= 0 && index < static_cast<int32_t>(pictures.size()) ? pictures[static_cast<size_t>(index)].get()
                                                                       : nullptr;
}

#include <memory>
#include <string>

#include "battle/model/BattleRecords.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "world/objects/WorldObjectArchives.h"

TFImage::TFImage(const std::string& name) {
  for (int32_t i = 0; i < kWorldObjectArchiveCount; ++i) {
    Tqo_MrgFile* archive = WorldObjectArchive(i);
    if (!archive) continue;
    const int32_t index = archive->IndexOf(name);
    if (index < 0) continue;
    picture = std::make_unique<Tqo_Mem8bit>();
    archive->Seek(index, 0);
    // A damaged entry keeps the rows it decoded (the loader logs the fault).
    picture->LoadFromMrg(*archive, index);
    return;
  }
}

TFImage::~TFImage() = default;

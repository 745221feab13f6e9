#include "world/objects/WorldObjectArchives.h"

#include <array>
#include <memory>

#include "media/Tqo_MrgFile.h"

namespace world_object_archives {

constexpr std::array<const char*, kWorldObjectArchiveCount> kPaths = {
    "pic\\ItemNpc.mrg",  "pic\\ItemNpc1.mrg", "pic\\ItemNpc2.mrg", "pic\\ItemNpc3.mrg",
    "pic\\ItemNpc4.mrg", "pic\\ItemNpc5.mrg", "pic\\ItemNpc6.mrg"};

std::array<std::unique_ptr<Tqo_MrgFile>, kWorldObjectArchiveCount>& Open() {
  static std::array<std::unique_ptr<Tqo_MrgFile>, kWorldObjectArchiveCount> open;
  return open;
}

}  // namespace world_object_archives

Tqo_MrgFile* WorldObjectArchive(int32_t i) {
  if (i < 0 || i >= kWorldObjectArchiveCount) return nullptr;
  return world_object_archives::Open()[static_cast<size_t>(i)].get();
}

const char* WorldObjectArchivePath(int32_t i) {
  if (i < 0 || i >= kWorldObjectArchiveCount) return "";
  return world_object_archives::kPaths[static_cast<size_t>(i)];
}

void OpenWorldObjectArchives() {
  for (size_t i = 0; i < world_object_archives::kPaths.size(); ++i) {
    std::unique_ptr<Tqo_MrgFile>& slot = world_object_archives::Open()[i];
    if (!slot) slot = std::make_unique<Tqo_MrgFile>(world_object_archives::kPaths[i]);
  }
}

void CloseWorldObjectArchives() {
  for (std::unique_ptr<Tqo_MrgFile>& slot : world_object_archives::Open()) slot.reset();
}

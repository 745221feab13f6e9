#include "shell/TFal_ForTeststr.h"

#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "platform/Files.h"

TFal_ForTeststr* Fal_ForTeststr = nullptr;

bool TFal_ForTeststr::RememberLogin(uint8_t mode, std::string& /*account*/, std::string& /*password*/) {
  std::string path = DataPath(kFileName);
  if (mode == kTouch) {
    // Opened and closed, never read: whatever an older client kept there
    // is not copied into memory.
    platform::ReadOnlyFile file;
    file.Open(path);
    return true;
  }
  if (mode != kEmpty) return true;
  if (platform::WriteFileAtomic(path, "")) return true;
  WriteErrorLog(std::string("cannot empty ") + kFileName);
  return false;
}

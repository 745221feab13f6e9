#include "shell/TFal_ForTeststr.h"

#include "media/DataFolders.h"
#include "platform/Files.h"
#include "shell/FileLog.h"

TFal_ForTeststr* Fal_ForTeststr = nullptr;

bool TFal_ForTeststr::RememberLogin(uint8_t mode, std::string& /*account*/, std::string& /*password*/) {
  std::string path = DataPath(kFileName);
  if (mode == kTouch) {
    // Reading it proves nothing and keeps nothing: the file only has to be
    // readable when it is there.
    std::string ignored;
    if (platform::FileExists(path)) platform::ReadWholeFile(path, ignored);
    return true;
  }
  if (mode != kEmpty) return true;
  if (platform::WriteFileAtomic(path, "")) return true;
  WriteErrorLog(std::string("cannot empty ") + kFileName);
  return false;
}

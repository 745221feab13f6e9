// The item look-up history on arbitrary files and names. The input: a flag
// byte (bit 0: no file; bit 1: a file one byte over the 1 MiB the reader
// takes), the name's length byte, the name, then the file's bytes. The
// lines read must fit 30 bytes; a save must leave the file as it was or
// put the name (cut as a line is) before the lines as read; a second save
// of the same name must change nothing; a file the reader refuses is never
// rewritten. The data folder is made once; every input writes or removes
// the file first.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "core/TextUtils.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "session/LookUpHistory.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr size_t kLineBytes = 30;
constexpr off_t kTooLarge = (off_t{1} << 20) + 1;

std::string gPath;

void MakeWorld() {
  MakeFuzzWorld("lookup_history");
  platform::CreateDirectories(DataPath("prlfile"));
  gPath = DataPath("prlfile/LookUpItem.txt");
}

// Puts the file in place plainly (a torn file cannot happen here); a
// too-large one is made sparse, so it costs no writing.
void PutFile(const uint8_t* data, size_t size, bool tooLarge) {
  const int fd = ::open(gPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  Check(fd >= 0);
  for (size_t done = 0; done < size;) {
    const ssize_t wrote = ::write(fd, data + done, size - done);
    Check(wrote > 0);
    done += static_cast<size_t>(wrote);
  }
  if (tooLarge) Check(::ftruncate(fd, kTooLarge) == 0);
  ::close(fd);
}

std::string FileNow() {
  std::string bytes;
  if (!platform::ReadWholeFile(gPath, bytes)) return "(none)";
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  if (size < 2) return 0;
  const uint8_t flags = data[0];
  const size_t nameLength = data[1] < size - 2 ? data[1] : size - 2;
  const std::string name(reinterpret_cast<const char*>(data + 2), nameLength);
  const uint8_t* file = data + 2 + nameLength;
  const size_t fileSize = size - 2 - nameLength;
  const bool missing = flags & 1, tooLarge = (flags & 2) && !missing;
  if (missing) std::remove(gPath.c_str());
  else PutFile(file, fileSize, tooLarge);

  const std::vector<std::string> before = ReadLookUpHistory();
  if (tooLarge) Check(before.empty());
  for (const std::string& line : before) Check(line.size() <= kLineBytes);
  const std::string fileBefore = tooLarge ? std::string() : FileNow();

  SaveLookUpHistory(name);
  if (tooLarge) {
    Check(platform::FileSize(gPath) == kTooLarge);
    return 0;
  }
  const std::string fileAfter = FileNow();
  const bool valid = !name.empty() && name.find_first_of("\r\n") == std::string::npos;
  if (fileAfter != fileBefore) {
    Check(valid);
    std::string expected = CutTextAt(name, kLineBytes) + "\r\n";
    for (const std::string& line : before) expected += line + "\r\n";
    Check(fileAfter == expected);
    Check(ReadLookUpHistory().front() == CutTextAt(name, kLineBytes));
  }
  SaveLookUpHistory(name);
  Check(FileNow() == fileAfter);
  return 0;
}

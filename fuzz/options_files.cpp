// The per-character options on arbitrary files: the input is cut into the
// options file and its side files (each part a 16-bit little-endian length,
// then that many bytes, as many as remain), which are loaded and saved
// twice. Nothing may be read out of bounds, every save must succeed, and
// once saved the options must come back as they were. The world (the data
// folder, the control bar, the sound player) is made once; every input
// writes or removes all ten files first, so it finds only what it brings.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/TsoundForm.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "session/Tqo_GameSet.h"
#include "windows/controlbar/Tqo_ControlForm.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// The files of character 0, in the order the input fills them.
constexpr const char* kFiles[] = {
    "prlfile/gn30000000000.prl", "prlfile/qv0000000000.stp",    "prlfile/qv00000000000.frd",
    "prlfile/qv0000000000.txt",  "prlfile/qv00000000000.txt",   "prlfile/Die0000000000.note",
    "prlfile/Killer0000000000.note", "prlfile/music0.set", "prlfile/Menu0.set", "prlfile/bk0000000000.txt"};

// Where the files lie: the target alone makes them, with these names, so
// the paths are the same for every input.
std::vector<std::string> gPaths;

void MakeWorld() {
  MakeFuzzWorld("options");
  platform::CreateDirectories(DataPath("prlfile"));
  CreateGlobal(StageLifetime(), ControlForm, "ControlForm");
  CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", std::vector<std::string>{});
  for (const char* name : kFiles) gPaths.push_back(DataPath(name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  // The input's files are put in place plainly: their paths are exact, and
  // what the game's saves guard against (a torn file) cannot happen here.
  // Unbuffered: a stream would allocate (and the sanitizer fill) a buffer
  // per file for one write.
  size_t pos = 0;
  for (const std::string& path : gPaths) {
    if (pos + 2 > size) {
      std::remove(path.c_str());
      continue;
    }
    size_t n = data[pos] | data[pos + 1] << 8;
    pos += 2;
    if (n > size - pos) n = size - pos;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
      for (size_t done = 0; done < n;) {
        const ssize_t wrote = ::write(fd, data + pos + done, n - done);
        if (wrote <= 0) break;
        done += static_cast<size_t>(wrote);
      }
      ::close(fd);
    }
    pos += n;
  }

  const std::string& optionsPath = gPaths[0];
  Tqo_GameSet first;
  first.Load(optionsPath);
  Check(first.FriendNames.size() == first.FriendTags.size() && first.FriendNames.size() == first.FriendIds.size());
  Check(first.Save(optionsPath));
  Tqo_GameSet second;
  second.Load(optionsPath);
  Check(second.DeathNotes.size() <= Tqo_GameSet::kMaxNotes);
  Check(second.Save(optionsPath));
  Tqo_GameSet third;
  third.Load(optionsPath);
  Check(third.BuildRecord() == second.BuildRecord());
  Check(third.DeathNotes == second.DeathNotes);
  return 0;
}

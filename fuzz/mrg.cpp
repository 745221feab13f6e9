// The archive reader on arbitrary files: the directory check, lookups by
// every name, and reads of every entry, whole and in parts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "media/Tqo_MrgFile.h"

namespace {

// The archive file of this process, removed when the fuzzer ends.
struct ScratchFile {
  std::string path = "/tmp/qo_fuzz_mrg_" + std::to_string(::getpid()) + ".mrg";
  ~ScratchFile() { ::unlink(path.c_str()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchFile scratch;
  const std::string& path = scratch.path;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  Tqo_MrgFile archive(path);
  std::string out;
  char chunk[7];
  for (int32_t i = 0; i < archive.Count(); ++i) {
    if (archive.IndexOf(archive.EntryName(i)) != i) __builtin_trap();
    if (!archive.ReadEntry(i, out) || static_cast<int32_t>(out.size()) != archive.EntrySize(i)) __builtin_trap();
    archive.Seek(i, 3);
    while (archive.ReadNext(i, chunk, sizeof chunk) > 0) {
    }
    archive.ReadAt(i, chunk, sizeof chunk, archive.EntrySize(i) - 2);
  }
  archive.IndexOf("bone");
  return 0;
}

// Writes and lists ".mrg" archives in the client's layout (docs/formats.md).
//
//   mrgpack ARCHIVE [-z] [NAME=]FILE...   write ARCHIVE from the files; an
//                                         entry is named after its file
//                                         without the extension unless NAME=
//                                         is given; files after -z are stored
//                                         LZSS-packed (map records, events)
//   mrgpack -l ARCHIVE                    list index, size and name
#include <cstdio>
#include <string>
#include <vector>

#include "media/Tqo_MrgFile.h"
#include "platform/Files.h"
#include "testkit/LzssEncoder.h"
#include "testkit/MrgWriter.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: mrgpack ARCHIVE [-z] [NAME=]FILE...\n       mrgpack -l ARCHIVE\n");
  return 2;
}

int List(const std::string& path) {
  const std::string full = platform::JoinPath(platform::CurrentDirectory(), path);
  if (!platform::FileExists(full)) {
    std::fprintf(stderr, "mrgpack: %s does not exist\n", path.c_str());
    return 1;
  }
  Tqo_MrgFile archive(full);
  if (!archive.IsOpen()) {
    std::fprintf(stderr, "mrgpack: %s is no archive or a damaged one\n", path.c_str());
    return 1;
  }
  for (int32_t i = 0; i < archive.Count(); ++i)
    std::printf("%6d %10d %s\n", i, archive.EntrySize(i), archive.EntryName(i).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "-l") return List(args[1]);
  if (args.size() < 2) return Usage();
  if (args[0].empty() || args[0][0] == '-') {
    std::fprintf(stderr, "mrgpack: the first argument must be the archive to write (or -l ARCHIVE alone), not \"%s\"\n",
                 args[0].c_str());
    return Usage();
  }

  testkit::MrgWriter writer;
  bool pack = false;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "-z") {
      pack = true;
      continue;
    }
    std::string name, file = args[i];
    if (size_t eq = file.find('='); eq != std::string::npos) {
      name = file.substr(0, eq);
      file = file.substr(eq + 1);
    } else {
      size_t slash = file.find_last_of("/\\");
      name = file.substr(slash == std::string::npos ? 0 : slash + 1);
      if (size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    }
    if (file.empty()) {
      std::fprintf(stderr, "mrgpack: no file after \"%s=\"\n", name.c_str());
      return 1;
    }
    std::string data;
    if (!platform::ReadWholeFile(file, data)) {
      std::fprintf(stderr, "mrgpack: cannot read %s (%s)\n", file.c_str(),
                   platform::FileExists(file) || platform::DirectoryExists(file) ? "not a readable file"
                                                                                 : "no such file");
      return 1;
    }
    if (!writer.Add(name, pack ? testkit::LzssPack(data) : data)) {
      std::fprintf(stderr, "mrgpack: bad or repeated entry name \"%s\"\n", name.c_str());
      return 1;
    }
  }
  if (writer.Count() == 0) {
    std::fprintf(stderr, "mrgpack: no files to store in %s\n", args[0].c_str());
    return Usage();
  }
  if (!writer.Write(args[0])) {
    std::fprintf(stderr, "mrgpack: cannot write %s\n", args[0].c_str());
    return 1;
  }
  return 0;
}

#include "platform/ProcessArguments.h"

#include <cstring>
#include <string>
#include <vector>

namespace platform {
namespace {
int gArgc = 0;
char** gArgv = nullptr;
}  // namespace

void SetProcessArguments(int argc, char** argv) {
  gArgc = argc;
  gArgv = argv;
}

bool RemoveProcessArguments(int first, int count) {
  if (!gArgv || first < 0 || count <= 0 || first + count > gArgc) return false;
  // The area runs from the first string to the end of the last one.
  char* begin = gArgv[0];
  char* end = gArgv[gArgc - 1] + std::strlen(gArgv[gArgc - 1]) + 1;
  std::vector<std::string> kept;
  for (int i = 0; i < gArgc; ++i)
    if (i < first || i >= first + count) kept.emplace_back(gArgv[i]);
  std::memset(begin, 0, static_cast<size_t>(end - begin));
  char* at = begin;
  for (size_t i = 0; i < kept.size(); ++i) {
    std::memcpy(at, kept[i].c_str(), kept[i].size() + 1);
    gArgv[i] = at;
    at += kept[i].size() + 1;
  }
  gArgc -= count;
  gArgv[gArgc] = nullptr;
  return true;
}

}  // namespace platform

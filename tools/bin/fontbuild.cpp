// Renders the client's bitmap-font files of both character sets from a
// TrueType or OpenType font through FreeType (testkit/SampleFonts.h), for
// sample data.
//
//   fontbuild FONT DATAFOLDER [--face N] [--set simplified|traditional|both]
//
// writes font/ChsSmall.fnt and font/ChsLarge.fnt (simplified) and
// font/ChtSmall.fnt and font/ChtLarge.fnt (traditional) under DATAFOLDER.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "testkit/SampleFonts.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: fontbuild FONT DATAFOLDER [--face N] [--set simplified|traditional|both]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  testkit::FontBuildRequest request;
  request.fontPath = argv[1];
  request.dataFolder = argv[2];
  std::string set = "both";
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--face" && i + 1 < argc) request.faceIndex = std::strtol(argv[++i], nullptr, 10);
    else if (arg == "--set" && i + 1 < argc) set = argv[++i];
    else return Usage();
  }
  if (set != "simplified" && set != "traditional" && set != "both") return Usage();
  request.simplified = set != "traditional";
  request.traditional = set != "simplified";
  std::string error;
  if (!testkit::BuildBitmapFonts(request, error)) {
    std::fprintf(stderr, "fontbuild: %s\n", error.c_str());
    return 1;
  }
  std::printf("wrote the %s font files under %s\n", set.c_str(), request.dataFolder.c_str());
  return 0;
}

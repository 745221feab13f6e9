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
    if ((arg == "--face" || arg == "--set") && i + 1 >= argc) {
      std::fprintf(stderr, "fontbuild: %s needs a value\n", arg.c_str());
      return Usage();
    }
    if (arg == "--face") {
      const std::string value = argv[++i];
      char* end = nullptr;
      request.faceIndex = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || request.faceIndex < 0) {
        std::fprintf(stderr, "fontbuild: --face needs the number of a face in the font file (0, 1, ...), not \"%s\"\n",
                     value.c_str());
        return Usage();
      }
    } else if (arg == "--set") {
      set = argv[++i];
    } else {
      std::fprintf(stderr, "fontbuild: unknown argument \"%s\"\n", arg.c_str());
      return Usage();
    }
  }
  if (set != "simplified" && set != "traditional" && set != "both") {
    std::fprintf(stderr, "fontbuild: --set takes simplified, traditional or both, not \"%s\"\n", set.c_str());
    return Usage();
  }
  request.simplified = set != "traditional";
  request.traditional = set != "simplified";
  std::string error;
  if (!testkit::BuildBitmapFonts(request, error)) {
    std::fprintf(stderr, "fontbuild: %s\n", error.c_str());
    return 1;
  }
  const char* which = set == "both" ? "simplified and traditional" : set.c_str();
  std::printf("fontbuild: wrote the %s font files under %s\n", which, request.dataFolder.c_str());
  return 0;
}

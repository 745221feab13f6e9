// Writes the sample data the client is tried with (testkit/SampleData.h):
//
//   sampledata DATAFOLDER PROGRAMFOLDER [--font FONT] [--simplified-only]
//
// In the installed layout DATAFOLDER is ".../share" and PROGRAMFOLDER
// ".../zedir", the folder of the client's executable. The bitmap fonts are
// rendered from FONT (default: the WenQuanYi Micro Hei font of the Debian
// package fonts-wqy-microhei).
#include <cstdio>
#include <string>

#include "testkit/SampleData.h"
#include "testkit/SampleFonts.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: sampledata DATAFOLDER PROGRAMFOLDER [--font FONT] [--simplified-only]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  testkit::SampleDataRequest request;
  request.dataFolder = argv[1];
  request.programFolder = argv[2];
  request.fontPath = testkit::kSampleSystemFont;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--font" && i + 1 < argc) request.fontPath = argv[++i];
    else if (arg == "--simplified-only") request.traditionalFonts = false;
    else return Usage();
  }
  std::string error;
  if (!testkit::WriteSampleData(request, error)) {
    std::fprintf(stderr, "sampledata: %s\n", error.c_str());
    return 1;
  }
  std::printf("sample data written: %s (data), %s (program)\n", request.dataFolder.c_str(),
              request.programFolder.c_str());
  return 0;
}

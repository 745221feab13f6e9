#pragma once
// The sample data the client is tried with: a small data folder and program
// folder in the installed layout ("share" and "zedir" side by side), made
// only of files this project draws or renders itself (docs/testkit.md,
// "Sample data"). With it the client starts, shows the news picture, the
// login, password-setting and character-creation windows with captions in
// the bitmap font, and enters the world of the loopback test server.
#include <string>

#include "testkit/SampleServerList.h"  // the program folder's "server.ini"

namespace testkit {

struct SampleDataRequest {
  std::string dataFolder;     // archives, tables, fonts
  std::string programFolder;  // the stage backgrounds
  std::string fontPath;       // TrueType/OpenType font the bitmap fonts are rendered from
  bool traditionalFonts = true;  // also the traditional character set's fonts
};

// Writes every file; false with `error` set at the first that fails.
bool WriteSampleData(const SampleDataRequest& request, std::string& error);
// Writes the part of them the world is made of, without the fonts, the
// window pictures, the sprites and the sounds (WriteSampleData writes it
// last): the tile and scene maps with their ground, the tables (items,
// NPCs, texts, the maps' objects and events), the children's and coaches'
// routes, the demo character's options and friends and the program
// folder's lists. A test that logs in at the test server with them meets
// the world the demo shows; the font path is not used.
bool WriteSampleWorld(const SampleDataRequest& request, std::string& error);

// The bad word of the sample list (a name holding it is refused).
constexpr const char* kSampleBadWord = "坏蛋";

}  // namespace testkit

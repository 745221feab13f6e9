// The tile map on arbitrary map records, object catalogues and sea masks:
// loaded and drawn at views chosen by the input, then asked the walk, ship
// and terrain questions. Nothing may read or write outside its buffers, and
// the map never exceeds its grid.
//
// The renderer is made once, on the first input: making one costs more than
// an input. Each input then starts it as a new one would: the program random
// source seeded, the map and sea archives of the input opened (each one whose
// file the input wrote anew; the others stay open on the same, unchanged
// files) and its object catalogue read (every holder and the picture cache
// emptied first), the maze scroll at its start; its load replaces the map,
// the sea mask, the lists, the walk bitmap, the sheets and the view. A ground
// sheet the load before held is taken as it was decoded: the sheet archives
// are written once, so it is the picture a new renderer would decode. A file
// whose bytes an earlier input wrote already is not written again: the
// archive kept open on it reads as one opened anew. The game clock is a
// fake one that stands still, so nothing depends on when an input runs.
//
// Each input draws one view and then scrolls from it: the view is the
// input's own, or the map's far corner when flag bit 7 is set; flag bits 4-6
// scroll it by -3 to 4 columns and 17 pixels down. So the tile cache is
// filled whole once and then repaints the columns and rows the scroll brings
// in, in either direction. The high byte of the object positions' length
// picks the water frame the draws show; a maze's scroll steps between the
// two draws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "core/ProgramRandom.h"
#include "media/DataFolders.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Files.h"
#include "scene/TZil_Draw.h"
#include "testkit/FakeClock.h"
#include "testkit/LzssEncoder.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/TileMapWriter.h"
#include "world/map/TMapDrawSink.h"

namespace {

std::string Folder() {
  static const std::string folder = [] {
    // In memory where there is such a folder: each input writes its files.
    // A clock that stands still: the sea maps' water steps with the game
    // clock, and an input's draws must not depend on when it runs.
    static testkit::FakeClock clock;
    platform::SetClock(&clock);
    const std::string f = MakeFuzzDataFolder("tile_map");
    // Small sheets and overlays that stay; the map, masks and catalogue
    // come from each input.
    // Small pictures: the draws clip to them, and the loads stay quick.
    testkit::MrgWriter sheets, fallback, com, com4, com5;
    const std::vector<uint8_t> bgr(32 * 32 * 3, 90);
    for (const char* n : {"Dirt1", "Grass1", "Road1", "Water1", "Water2", "Water3", "water7", "Blood"})
      sheets.Add(n, testkit::EncodeJpeg(32, 32, bgr));
    fallback.Add("Dirt1", testkit::EncodeJpeg(32, 32, bgr));
    std::vector<uint16_t> pixels(96 * 96);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 3 ? 0xFFFF : 0x1234;
    const std::string small = testkit::EncodeMem8bit(96, 96, 0, 0, pixels);
    com.Add("Mt1", small);
    com.Add("Coast", small);
    com4.Add("Coast2", small);
    com5.Add("Mask3", small);
    com5.Add("MazRoad", small);
    if (!platform::CreateDirectories(f + "dat") || !sheets.Write(f + "pic/Zil_J5.mrg") ||
        !fallback.Write(f + "pic/Zil_J.mrg") || !com.Write(f + "pic/Zil_Com.mrg") ||
        !com4.Write(f + "pic/Zil_Com4.mrg") || !com5.Write(f + "pic/Zil_Com5.mrg"))
      std::abort();
    return f;
  }();
  return folder;
}

// Writes `bytes` to `path` unless an earlier input wrote the same bytes
// there.
bool WriteChanged(const std::string& path, const std::string& bytes) {
  static std::map<std::string, std::string> held;  // path -> the bytes it holds
  const auto it = held.find(path);
  if (it != held.end() && it->second == bytes) return true;
  if (!platform::WriteFileAtomic(path, bytes)) return false;
  held[path] = bytes;
  return true;
}

class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint32_t U8() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint32_t U16() {
    const uint32_t a = U8();
    return a | U8() << 8;
  }
  std::string Take(size_t n) {
    n = std::min(n, size_ - pos_);
    std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return s;
  }
  std::string Rest() { return Take(size_ - pos_); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = Folder();
  Input in(data, size);
  const uint32_t flags = in.U8();
  static const char* const kNames[] = {"1000", "9805", "9130", "9857", "2000", "9512", "6457", "9115"};
  const std::string name = kNames[flags & 7];
  const std::string seaMask = in.Take(in.U16());
  const uint32_t positionsWord = in.U16();
  const std::string positions = in.Take(positionsWord & 0xFF);
  const int32_t waterFrame = static_cast<int32_t>((positionsWord >> 8) % 3);
  const std::string pak = in.Take(in.U16());
  const int32_t viewX = static_cast<int32_t>(in.U16()) * 8 - 2000, viewY = static_cast<int32_t>(in.U16()) * 8 - 2000;
  const std::string record = in.Rest();

  testkit::MrgWriter maps, sea;
  // The record packed, or the input as the archive entry itself.
  maps.Add(name == "9115" ? "9114" : name == "9512" ? "9501" : name == "6457" ? "1000" : name,
           flags & 8 ? record : testkit::LzssPack(record));
  sea.Add(name, seaMask);
  if (!WriteChanged(folder + "pic/MapMrg15.mrg", maps.Build()) ||
      !WriteChanged(folder + "dat/SeaBK.mrg", sea.Build()) ||
      !WriteChanged(folder + "dat/9857.sbk", seaMask + seaMask) || !WriteChanged(folder + "pic/Comt2.Pos", positions) ||
      !WriteChanged(folder + "pic/S02.pak", pak))
    std::abort();

  // A frame smaller than the screen: the renderer draws the whole view as
  // ever (every cache cell painted and handed to the draw sink), the sink
  // clips to the frame, and the copies under the sanitizers stay a small
  // part of an input. Cells inside, across and beyond its edges keep each
  // clipping case reached.
  static Tqo_PlainPic screen(208, 152);
  ProductionDrawSink().SetTarget(&screen);
  static const std::unique_ptr<TZil_Draw> draw = std::make_unique<TZil_Draw>();
  SeedProgramRandom(1);
  {
    TZil_Draw& d = *draw;
    d.ReloadMapFiles();
    d.ScrollOffsetX = d.ScrollOffsetY = 0;
    d.LoadTileMap(name);
    if (d.Width < 0 || d.Width > TZil_Draw::kMaxWidth || d.Height < 0 || d.Height > TZil_Draw::kMaxHeight) std::abort();
    for (const auto& l : d.Lists())
      if (l.size() > static_cast<size_t>(TZil_Draw::kMaxListEntries)) std::abort();
    // The water frame: a sea map keeps the one it has (the clock does not
    // move), another shows frame (counter mod 20) / 7; the counters 5, 11
    // and 17 show frame 0, 1 and 2 in both draws and step a maze's scroll
    // between them.
    d.WaterFrame = waterFrame;
    d.FrameCounter = 6 * waterFrame + 5;
    const bool corner = (flags & 0x80) != 0;
    const int32_t x = corner ? d.Width * 48 - 400 : viewX, y = corner ? d.Height * 48 - 300 : viewY;
    d.DrawGround(x, y);
    d.DrawGround(x + 48 * (static_cast<int32_t>((flags >> 4) & 7) - 3), y + 17);
    for (int32_t qx : {-1, 0, viewX, d.Width * 48 - 1, d.Width * 48, 640 * 48})
      for (int32_t qy : {-1, 0, viewY, d.Height * 48 - 1, d.Height * 48, 480 * 48}) {
        (void)d.IsShipBlockedAt(qx, qy);
        (void)d.IsCellBlocked(qx / 16, qy / 16);
        d.SetWalkCell(qx, qy, (qx ^ qy) & 1);
        d.BattleTerrainAt(static_cast<uint16_t>(qx), static_cast<uint16_t>(qy), static_cast<uint8_t>(flags));
      }
  }
  ProductionDrawSink().SetTarget(nullptr);
  return 0;
}

// The battle map on arbitrary bytes. Input: byte 0 the war kind, bytes 1-4
// the battle map number (little-endian), byte 5 the start layout, byte 6
// the scene's area index the battle asks for through a war kind that names
// it (bytes 7.. choose where the test area lies), byte 7 the number of
// battle areas of the scene (mod 11), byte 8 the index of the area the
// input fills (mod 16), byte 9 its cells per side, bytes 10-17 its left,
// top, right and bottom edges (16-bit each); then the five "rol" entries
// (placements, talk, scene, AI blocks, end rules), each a 16-bit length and
// that many bytes (an entry the input does not reach is absent); the rest
// fills the area's cells column by column, again and again. Each input
// writes the "rol" archives, makes a new battle model and runs
// LoadRolBattleData and LoadBattleScene. Afterwards the grid never passes
// 251 x 251 (areaSizeMinus1 at most 250), the lists stay within 250, 64
// and 250 entries, no cell past row or column 150 holds a placement, and
// in a war kind without terrain rules the grid is the area read column by
// column.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "battle/model/BattleMapLoading.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "platform/Files.h"
#include "scene/LBW_SceneHandle.h"
#include "testkit/MrgWriter.h"

namespace battle_map_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr size_t kHeader = 18;
constexpr const char* kArchives[5] = {"rol/Rol.mrg", "rol/Tlk.mrg", "rol/Sce.mrg", "rol/Beh.mrg", "rol/Lim.mrg"};

uint64_t MakeOnce() {
  MakeFuzzWorld("battle_map");
  platform::CreateDirectories(DataPath("rol"));
  CreateGlobal(ProgramLifetime(), VH, "VH");
  CreateGlobal(ProgramLifetime(), SceneHandle, "SceneHandle");
  // The scene the areas belong to: nothing of that name is in the map
  // archives, so asking for another scene keeps this one.
  SceneHandle->Areas.resize(16);
  return StageLifetime().Mark();
}

int16_t Le16(const uint8_t* p) { return static_cast<int16_t>(p[0] | p[1] << 8); }

// A plain write: the program's own writes sync every file, which costs
// more than the rest of an input.
void WriteArchive(const char* name, const testkit::MrgWriter& archive) {
  const std::string bytes = archive.Build();
  const std::string path = DataPath(name);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  Check(fd >= 0);
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    Check(wrote > 0);
    done += static_cast<size_t>(wrote);
  }
  ::close(fd);
}

}  // namespace battle_map_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace z = battle_map_fuzz;
  static const uint64_t mark = z::MakeOnce();
  if (size < z::kHeader) return 0;
  const uint8_t warKind = data[0];
  const int32_t mapId = static_cast<int32_t>(static_cast<uint32_t>(data[1]) | data[2] << 8 | data[3] << 16 |
                                             static_cast<uint32_t>(data[4]) << 24);
  VH->warKind = warKind;
  VH->battleMapId = mapId;
  VH->rolAreaIndex = data[6];

  // The scene's areas: all reset, one filled from the input.
  SceneHandle->SceneName = "fuzz";
  SceneHandle->AreaCount = data[7] % 11;
  for (TBattleArea& a : SceneHandle->Areas) {
    a.CellsPerSide = 0;
    a.AnchorX = a.AnchorY = a.PointX = a.PointY = 0;
  }
  TBattleArea& area = SceneHandle->Areas[data[8] % 16];
  area.CellsPerSide = data[9];
  area.AnchorX = z::Le16(data + 10);
  area.AnchorY = z::Le16(data + 12);
  area.PointX = z::Le16(data + 14);
  area.PointY = z::Le16(data + 16);

  // The five entries, named by the map number.
  size_t pos = z::kHeader;
  const std::string entry = battle_map::RolEntryName(battle_map::RolPath(mapId));
  std::string entries[5];
  for (size_t i = 0; i < 5; ++i) {
    testkit::MrgWriter archive;
    if (pos + 2 <= size) {
      size_t n = data[pos] | data[pos + 1] << 8;
      pos += 2;
      if (n > size - pos) n = size - pos;
      entries[i].assign(reinterpret_cast<const char*>(data + pos), n);
      pos += n;
      archive.Add(entry, entries[i]);
    }
    z::WriteArchive(z::kArchives[i], archive);
  }
  const size_t cellBytes = size - pos;
  const int32_t side = std::min<int32_t>(area.CellsPerSide, TBattleArea::kMaxSide);
  size_t k = 0;
  for (int32_t c = 0; c < side; ++c)
    for (int32_t r = 0; r < side; ++r)
      for (uint8_t& b : area.Cells[c][r]) b = cellBytes ? data[pos + k++ % cellBytes] : 0;

  TVH_Fight& f = *CreateFuzzGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  f.startLayout = data[5];
  f.battleSeed = data[5] * 7;
  VH->LoadRolBattleData(battle_map::RolPath(mapId));
  z::Check(f.areaSizeMinus1 <= 250);
  VH->LoadBattleScene(mapId);
  z::Check(f.areaSizeMinus1 <= 250);

  // The lists: the talk's last entry is never read into, AI blocks past
  // the entry's whole blocks stay empty, and no cell past 150 is placed.
  const size_t talkRecords = entries[1].size() / 8;
  if (talkRecords <= 64 && warKind != 6 && warKind != 9)
    for (size_t i = talkRecords; i < f.talkList.size(); ++i) z::Check(f.talkList[i].kind == 0 && f.talkList[i].text == 0);
  z::Check(f.talkList[64].kind == 0 && f.talkList[64].text == 0);
  for (size_t i = entries[3].size() / 32; i < f.aiBlocks.size(); ++i)
    for (uint8_t b : f.aiBlocks[i]) z::Check(b == 0);
  for (const TVH_Fight::TPlacementEntry& p : f.placementList) {
    if (p.row <= 150 && p.col <= 150) continue;
    const TBattleCell* cell = f.CellAt(p.row, p.col);
    z::Check(!cell || (cell->placedKind == 0 && cell->placedValue == 0));
  }

  // War kind 6 has no terrain rules: the grid is the area, column-major.
  const int32_t count = SceneHandle->AreaCount;
  if (warKind == 6 && !battle_map::IsNinetySixMap(mapId) && VH->rolAreaIndex < count) {
    const TBattleArea& used = SceneHandle->Areas[VH->rolAreaIndex];
    for (int32_t r = 0; r <= f.areaSizeMinus1; ++r)
      for (int32_t c = 0; c <= f.areaSizeMinus1; ++c) {
        const TTerrainCell& t = *f.TerrainAt(r, c);
        const std::array<uint8_t, 4> b = used.BattleCell(c, r);
        z::Check(t.inPlay == b[0] && t.startZone == b[1] && t.exitMark == b[2] && t.obstacle == b[3]);
      }
  }
  StageLifetime().EndAfter(mark);
  return 0;
}

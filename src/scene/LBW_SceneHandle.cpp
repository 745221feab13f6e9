#include "scene/LBW_SceneHandle.h"

#include <algorithm>
#include <cstring>

#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/LittleEndian.h"
#include "media/Tqo_MrgFile.h"
#include "scene/SceneLayouts.h"
#include "scene/TElmHandle.h"
#include "scene/TGroundHandle.h"
#include "scene/TN_WeatherManager.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

LBW_SceneHandle* SceneHandle = nullptr;

namespace {

constexpr size_t kSceneHandleHeaderBytes = 59;   // ground name (51), width, height, rows, cols
constexpr size_t kSceneHandleNameField = 51;     // a length byte and 50 characters
constexpr size_t kMaxName = 50;
constexpr size_t kSceneHandleRecordBytes = 69;   // an element record before its trailing block
constexpr size_t kAreaHeaderBytes = 9;
constexpr size_t kCellBytes = 4;

// The weather of the scene maps 10804-10852 while the player holds the
// lantern item.
constexpr uint16_t kLanternMapsFirst = 10804, kLanternMapsLast = 10852;
constexpr uint16_t kLanternItem = 60547;
constexpr uint8_t kLanternWeatherKind = 1, kLanternWeatherIntensity = 3;

// The battle scene pair swapped outside the headquarters wars of maps
// 5609..5708.
constexpr uint8_t kHeadquartersWar = 3;
constexpr uint16_t kWarMapsFirst = 5609, kWarMapsLast = 5708;

// The NPC block shape: per row offset 0..7 the first and last column
// offsets around the NPC's cell.
constexpr int8_t kShape[8][2] = {{-6, 5}, {-6, 5}, {-7, 5}, {-7, 6}, {-8, 7}, {-6, 5}, {-4, 3}, {-1, 0}};
constexpr uint16_t kShapeLooksFirst = 41378, kShapeLooksLast = 41390;

const char* const kMapArchiveNames[LBW_SceneHandle::kMapArchives] = {
    "dat\\WSG.dat",  "dat\\WSG2.dat", "dat\\WSG3.dat", "dat\\WSG4.dat",  "dat\\WSG5.dat",  "dat\\WSG6.dat",
    "dat\\WSG7.dat", "dat\\WSG8.dat", "dat\\WSG9.dat", "dat\\WSG10.dat", "dat\\WSG11.dat", "dat\\WSG99.dat"};

// The decimal value of a text of digits (an optional minus first); false
// for anything else or a value outside 32 bits.
bool ParseNumber(const std::string& text, int32_t& value) {
  size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
  if (at == text.size()) return false;
  int64_t v = 0;
  for (; at < text.size(); ++at) {
    if (text[at] < '0' || text[at] > '9') return false;
    v = v * 10 + (text[at] - '0');
    if (v > INT32_MAX) return false;
  }
  value = static_cast<int32_t>(text[0] == '-' ? -v : v);
  return true;
}

std::string NameField(const uint8_t* field) {
  return std::string(reinterpret_cast<const char*>(field + 1), std::min<size_t>(field[0], kMaxName));
}

}  // namespace

// Reads an entry front to back, from an archive or from bytes. A read or a
// skip past the end marks the entry short: it and every later read fail
// (reads fill their buffer with zeros).
class LBW_SceneHandle::TEntryReader {
 public:
  TEntryReader(Tqo_MrgFile& archive, int32_t index)
      : archive_(&archive), index_(index), size_(static_cast<uint64_t>(std::max(archive.EntrySize(index), 0))) {}
  explicit TEntryReader(const std::string& bytes) : bytes_(&bytes), size_(bytes.size()) {}

  bool Read(void* out, size_t n) {
    if (short_ || n > size_ - pos_) return Fail(out, n);
    if (archive_) {
      if (archive_->ReadAt(index_, out, static_cast<int32_t>(n), static_cast<int32_t>(pos_)) !=
          static_cast<int32_t>(n))
        return Fail(out, n);
    } else {
      std::memcpy(out, bytes_->data() + pos_, n);
    }
    pos_ += n;
    return true;
  }
  bool Skip(uint64_t n) {
    if (short_ || n > size_ - pos_) return Fail(nullptr, 0);
    pos_ += n;
    return true;
  }
  bool Short() const { return short_; }

 private:
  bool Fail(void* out, size_t n) {
    if (out) std::memset(out, 0, n);
    short_ = true;
    pos_ = size_;
    return false;
  }
  Tqo_MrgFile* archive_ = nullptr;
  int32_t index_ = -1;
  const std::string* bytes_ = nullptr;
  uint64_t size_ = 0;
  uint64_t pos_ = 0;
  bool short_ = false;
};

LBW_SceneHandle::LBW_SceneHandle() {
  pictures_ = std::make_unique<TScenePictureArchives>();
  Ground = std::make_unique<TGroundHandle>();
  for (size_t i = 0; i < kMapArchives; ++i) MapArchives[i] = std::make_unique<Tqo_MrgFile>(kMapArchiveNames[i]);
  for (auto& layer : Elements)
    for (int32_t slot = 0; slot < kMaxElements; ++slot) layer[static_cast<size_t>(slot)] = std::make_unique<TElmHandle>();
  layouts_ = std::make_unique<TSceneLayouts>();
  layouts_->Load(DataPath(kLayoutsFile));
}

LBW_SceneHandle::~LBW_SceneHandle() = default;

int32_t LBW_SceneHandle::RemapMapId(int32_t n) const { return layouts_ ? layouts_->Remap(n) : n; }

TElmHandle* LBW_SceneHandle::Element(int32_t layer, int32_t slot) const {
  if (layer < kFirstLayer || layer >= kFirstLayer + kLayers || slot < 0 || slot >= kLayerSlots) return nullptr;
  return Elements[static_cast<size_t>(layer - kFirstLayer)][static_cast<size_t>(slot)].get();
}

// --- Loading -------------------------------------------------------------------------------

void LBW_SceneHandle::LoadScene(uint16_t map) {
  LoadedMap = map;
  LoadScene(std::to_string(map));
}

void LBW_SceneHandle::LoadScene(const std::string& asked) {
  std::string name = asked;
  if (!name.empty() && name[0] == 'g') {
    // The two halves of one battle scene change places outside the
    // headquarters wars.
    const bool war = VH_Fight && VH_Fight->BattleWarByte == kHeadquartersWar &&
                     VH_Fight->battleMapId >= kWarMapsFirst && VH_Fight->battleMapId <= kWarMapsLast;
    if (!war) {
      if (name == "g11314")
        name = "g11311";
      else if (name == "g11311")
        name = "g11314";
    }
  } else if (int32_t n = 0; ParseNumber(name, n)) {
    name = std::to_string(RemapMapId(n));
  }
  if (!VH_Fight) RunWeatherRule();
  if (ControlBarState) ControlBarState->SwitchFlags.fill(0);
  if (name == SceneName) return;
  ResetElements();
  if (name.size() < 4) name.insert(0, 4 - name.size(), '0');
  for (size_t i = kMapArchives; i-- > 0;) {
    Tqo_MrgFile& archive = *MapArchives[i];
    const int32_t index = archive.IndexOf(name);
    if (index < 0) continue;
    SceneName = name;
    TEntryReader reader(archive, index);
    ReadEntry(reader);
    FixAfterLoad();
    return;
  }
}

void LBW_SceneHandle::LoadSceneEntry(const std::string& name, const std::string& entry) {
  ResetElements();
  SceneName = name;
  TEntryReader reader(entry);
  ReadEntry(reader);
  FixAfterLoad();
}

void LBW_SceneHandle::RunWeatherRule() {
  const Tqo_Man* own = OwnMan();
  const uint16_t map = own ? own->MapNo : 0;
  if (map >= kLanternMapsFirst && map <= kLanternMapsLast && Role && Role->CheckItemCount(kLanternItem, 0, 1)) {
    if (SceneCtrl) SceneCtrl->SceneWeather = SceneCtrl->WeatherOn ? 1 : 2;
    if (!WeatherManager) CreateGlobal(StageLifetime(), WeatherManager, "WeatherManager");
    if (SceneCtrl) SceneCtrl->WeatherOn = 1;
    WeatherManager->Start(kLanternWeatherKind, kLanternWeatherIntensity);
  } else if (SceneCtrl && SceneCtrl->SceneWeather != 0) {
    SceneCtrl->WeatherOn = SceneCtrl->SceneWeather == 1 ? 1 : 0;
    UpdateWeatherForMap(map);
    SceneCtrl->SceneWeather = 0;
  }
}

void LBW_SceneHandle::ReadEntry(TEntryReader& reader) {
  ++EntriesRead;
  std::string faults;
  auto fault = [&faults](const std::string& what) { faults += (faults.empty() ? "" : "; ") + what; };

  // Header.
  uint8_t header[kSceneHandleHeaderBytes];
  reader.Read(header, sizeof header);
  GroundName = NameField(header);
  if (header[0] > kMaxName) fault("ground name of " + std::to_string(header[0]) + " characters");
  WidthPx = Le16(header + kSceneHandleNameField);
  HeightPx = Le16(header + kSceneHandleNameField + 2);
  const uint32_t fileRows = Le16(header + kSceneHandleNameField + 4), fileCols = Le16(header + kSceneHandleNameField + 6);
  if (fileRows > kMaxRows || fileCols > kMaxCols)
    fault(std::to_string(fileRows) + " x " + std::to_string(fileCols) + " cells");

  // Blocking grid: the file's row width, the rows and columns the tables
  // hold.
  const uint64_t rowBytes = fileCols / 8 + 1;
  const size_t keptBytes = static_cast<size_t>(std::min<uint64_t>(rowBytes, kBitsPerRow));
  const uint32_t keptRows = std::min<uint32_t>(fileRows, kMaxRows);
  uint32_t rowsRead = 0;
  for (; rowsRead < keptRows; ++rowsRead) {
    auto& bits = BlockBits[rowsRead];
    bits.fill(0);
    if (!reader.Read(bits.data(), keptBytes) || !reader.Skip(rowBytes - keptBytes)) {
      bits.fill(0);
      break;
    }
  }
  if (rowsRead == keptRows && fileRows > keptRows) reader.Skip((fileRows - keptRows) * rowBytes);
  Rows = static_cast<uint16_t>(rowsRead);
  Cols = static_cast<uint16_t>(std::min<uint32_t>(fileCols, kMaxCols));
  if (Rows > 0 && Cols > 0) {
    auto* grid = BlockGrid.Writable();
    for (int32_t r = 0; r < Rows; ++r)
      for (int32_t c = 0; c < Cols; ++c) grid[r][c] = (BlockBits[r][c / 8] >> (c % 8)) & 1;
  }

  // Element layers.
  uint8_t counts[2 * kLayers];
  reader.Read(counts, sizeof counts);
  LayerCount.fill(0);
  TElmHandle spare;  // takes the records past a layer's 200
  for (int32_t layer = 0; layer < kLayers && !reader.Short(); ++layer) {
    const uint32_t count = Le16(counts + 2 * layer);
    if (count > kMaxElements) fault("layer " + std::to_string(layer + kFirstLayer) + " of " + std::to_string(count) + " elements");
    for (uint32_t slot = 0; slot < count; ++slot) {
      uint8_t record[kSceneHandleRecordBytes];
      if (!reader.Read(record, sizeof record)) break;
      TElmHandle& e = slot < kMaxElements ? *Elements[static_cast<size_t>(layer)][slot] : spare;
      e.Interval = Le16(record);
      e.PicName = NameField(record + 2);
      e.FrameWidth = Le16(record + 53);
      e.FrameHeight = Le16(record + 55);
      e.X = Le16(record + 57);
      e.Y = Le16(record + 59);
      e.BaseCol = Le16(record + 61);
      e.BaseRow = Le16(record + 63);
      e.Kind = record[65];
      e.FrameCount = record[66];
      e.TailW = record[67];
      e.TailH = record[68];
      if (slot < kMaxElements) e.LoadPicture(e.PicName);
      if (!reader.Skip(static_cast<uint64_t>(e.TailW) * e.TailH)) break;
      if (slot < kMaxElements) LayerCount[static_cast<size_t>(layer)] = static_cast<uint16_t>(slot + 1);
    }
  }
  reader.Skip(1);

  // Battle areas.
  ClearBattleAreas();
  uint8_t areaCount = 0;
  reader.Read(&areaCount, 1);
  if (areaCount > kMaxAreas) fault(std::to_string(areaCount) + " battle areas");
  for (int32_t a = 0; a < areaCount && !reader.Short(); ++a) {
    uint8_t head[kAreaHeaderBytes];
    if (!reader.Read(head, sizeof head)) break;
    const uint32_t side = head[8];
    if (a >= kMaxAreas) {
      reader.Skip(static_cast<uint64_t>(side) * side * kCellBytes);
      continue;
    }
    if (side > static_cast<uint32_t>(TBattleArea::kMaxSide)) fault("battle area of " + std::to_string(side) + " cells a side");
    // An area is made when a map first has it: most maps have none, and
    // each is a quarter of a megabyte.
    if (Areas.size() <= static_cast<size_t>(a)) Areas.resize(static_cast<size_t>(a) + 1);
    TBattleArea& area = Areas[static_cast<size_t>(a)];
    area.AnchorX = static_cast<int16_t>(Le16(head));
    area.AnchorY = static_cast<int16_t>(Le16(head + 2));
    area.PointX = static_cast<int16_t>(Le16(head + 4));
    area.PointY = static_cast<int16_t>(Le16(head + 6));
    const uint32_t kept = std::min<uint32_t>(side, TBattleArea::kMaxSide);
    area.CellsPerSide = static_cast<int32_t>(kept);
    bool whole = true;
    for (uint32_t row = 0; row < side && whole; ++row) {
      if (row < kept)
        whole = reader.Read(area.Cells[row].data(), kept * kCellBytes) && reader.Skip((side - kept) * kCellBytes);
      else
        whole = reader.Skip(static_cast<uint64_t>(side) * kCellBytes);
    }
    if (whole) AreaCount = a + 1;
  }
  if (reader.Short()) fault("it ends early");
  if (!faults.empty())
    WriteErrorLog("scene map " + SceneName + " breaks its format (" + faults + "); what fits was read");

  Ground->LoadScene(GroundName);
  Loaded = 1;
}

void LBW_SceneHandle::ClearBattleAreas() {
  AreaCount = 0;
  for (TBattleArea& area : Areas) {
    area.AnchorX = area.AnchorY = area.PointX = area.PointY = 0;
    const int32_t side = std::clamp(area.CellsPerSide, 0, TBattleArea::kMaxSide);
    for (int32_t r = 0; r < side; ++r)
      for (int32_t c = 0; c < side; ++c) area.Cells[r][c] = {0, 0, 0, 1};
  }
}

void LBW_SceneHandle::FixAfterLoad() {
  int32_t g = 0;
  if (GroundName.empty() || GroundName[0] == 'g' || !ParseNumber(GroundName, g)) return;
  const bool lit = g >= 9900 && g <= 9904;
  const bool homes = (g >= 21000 && g <= 21009) || (g >= 22000 && g <= 22006);
  if (!lit && !homes) return;
  for (int32_t layer = 0; layer < kLayers; ++layer)
    for (int32_t slot = 0; slot < Count(static_cast<size_t>(layer)); ++slot) {
      TElmHandle& e = *Elements[static_cast<size_t>(layer)][static_cast<size_t>(slot)];
      if (lit) {
        if (g == 9900 && e.PicName == "990009") e.Y = static_cast<uint16_t>(e.Y - 20);
        e.BandHeight = e.FrameHeight;
        if (e.PicName.starts_with("9901"))
          e.BandHeight = static_cast<uint16_t>(e.PicName == "990107" ? e.FrameHeight / 2 : e.FrameHeight / 4);
      } else if (e.PicName == "2100008") {
        e.X = static_cast<uint16_t>(e.X - 60);
        e.Y = static_cast<uint16_t>(e.Y + 20);
      } else if (e.PicName == "2100602") {
        e.X = static_cast<uint16_t>(e.X + 7);
        e.Y = static_cast<uint16_t>(e.Y + 2);
      }
    }
}

// --- Grid and battle areas ------------------------------------------------------------------

bool LBW_SceneHandle::IsBlocked(int32_t row, int32_t column) const {
  if (row < 0 || row > Rows - 1 || column < 0 || column > Cols - 1) return true;
  return BlockGrid[static_cast<size_t>(row)][static_cast<size_t>(column)] == 1;
}

bool SceneCellBlockedAt(int32_t x, int32_t y) {
  return SceneHandle && SceneHandle->IsBlocked(y / LBW_SceneHandle::kSceneCell, x / LBW_SceneHandle::kSceneCell);
}

void LBW_SceneHandle::NearestFreePos(int32_t& x, int32_t& y) const {
  constexpr int32_t kStart = 200, c = kSceneCell;
  const int32_t givenX = x, givenY = y;
  if (x >= WidthPx - 1 || x < 0) x = kStart;
  if (y >= HeightPx - 1 || y < 0) y = kStart;
  if (!IsBlocked(y / c, x / c)) return;
  // Rings past the larger grid side probe only cells outside the grid.
  const int32_t lastRing = std::max<int32_t>(Rows, Cols);
  // Each ring is probed in eight steps, in this order, as straight-line code:
  // a walk out of a blocked area probes thousands of cells.
  int32_t px = x, py = y;
  auto blocked = [&] { return IsBlocked(py / c, px / c); };
  for (int32_t d = 0; blocked(); ++d) {
    px = x - c;
    if (d > lastRing) {
      x = givenX;
      y = givenY;
      return;
    }
    if (!blocked()) break;
    const int32_t near = (2 * d + 1) * c, far = (2 * d + 2) * c;
    py = y - near;
    if (!blocked()) break;
    px = x + near;
    if (!blocked()) break;
    px = x + far;
    if (!blocked()) break;
    py = y + near;
    if (!blocked()) break;
    py = y + far;
    if (!blocked()) break;
    px = x - near;
    if (!blocked()) break;
    px = x - far;
  }
  x = px;
  y = py;
}

int32_t LBW_SceneHandle::NearestBattleArea(int32_t x, int32_t y) const {
  int64_t best = 100000;
  int32_t result = 0;
  const int32_t count = std::clamp(AreaCount, 0, kMaxAreas);
  for (int32_t i = 0; i < count; ++i) {
    const TBattleArea& a = Areas[static_cast<size_t>(i)];
    const int64_t dist = std::abs(static_cast<int64_t>(x) - a.AnchorX) + std::abs(static_cast<int64_t>(y) - a.AnchorY);
    if (dist <= best) {
      best = dist;
      result = i;
    }
  }
  return result;
}

void LBW_SceneHandle::MarkBlockShape(uint16_t look, uint16_t x, uint16_t y) {
  if (look < kShapeLooksFirst || look > kShapeLooksLast) return;
  const int32_t col0 = x / kSceneCell, row0 = y / kSceneCell;
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t r = row0 + i;
    if (r >= kGridSide) break;
    for (int32_t dc = kShape[i][0]; dc <= kShape[i][1]; ++dc) {
      const int32_t c = col0 + dc;
      if (c >= 0 && c < kGridSide) BlockGrid.Writable(static_cast<size_t>(r))[static_cast<size_t>(c)] = 1;
    }
  }
}

bool LBW_SceneHandle::IsWithinReach(uint8_t reach, int32_t p, int32_t qHigh, int32_t pLow, int32_t q) {
  if (pLow == 0 && qHigh == 0) return false;
  const int64_t across = static_cast<int64_t>(p) - pLow, down = static_cast<int64_t>(qHigh) - q;
  return across >= 0 && across <= reach && down >= 0 && down <= reach;
}

void LBW_SceneHandle::SetBlockGrid(int32_t columns, int32_t rows, const std::vector<uint8_t>& cells) {
  columns = std::max(columns, 0);
  rows = std::max(rows, 0);
  Rows = static_cast<uint16_t>(std::min(rows, kGridSide));
  Cols = static_cast<uint16_t>(std::min(columns, kGridSide));
  WidthPx = static_cast<uint16_t>(Cols * kSceneCell);
  HeightPx = static_cast<uint16_t>(Rows * kSceneCell);
  BlockGrid.FillFresh();
  if (Rows == 0 || Cols == 0) return;
  auto* grid = BlockGrid.Writable();
  for (int32_t r = 0; r < Rows; ++r)
    for (int32_t c = 0; c < Cols; ++c) {
      const size_t i = static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c);
      grid[r][c] = i < cells.size() && cells[i] != 0 ? 1 : 0;
    }
}

#include "scene/TZil_Draw.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "media/DataFolders.h"
#include "media/LittleEndian.h"
#include "media/Lzss.h"
#include "media/TIJL_JpgToBmp.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "world/map/TMapDrawSink.h"

TZil_Draw* Zil_Draw = nullptr;

namespace {

// The ground code table: a row per code, in kind-index order.
struct GroundRow {
  uint8_t Code;
  const char* Texture;
};
constexpr GroundRow kGroundRows[TZil_Draw::kTextureCount] = {
    {0, "Dirt1"},       {1, "Poison"},      {2, "Blood"},     {3, "FireSt"},       {10, "GWater2"},
    {4, "Dirt2"},       {8, "Dirt4"},       {12, "Dirt3"},    {20, "Road1"},       {24, "StonePlace1"},
    {30, "MudPlace1"},  {34, "Desert2"},    {35, "Desert3"},  {36, "Desert4"},     {37, "DRoad"},
    {38, "Desert1"},    {40, "Leave"},      {44, "Grass1"},   {48, "Grass2"},      {52, "Grass3"},
    {54, "Grass4"},     {56, "Grass5"},     {60, "SnowGround"}, {62, "Ice1"},      {64, "Snow1"},
    {80, "Water1"},     {84, "Water2"},     {88, "Water3"},   {90, "Water4"},      {92, "Water5"},
    {94, "Water6"},     {96, "GWater1"},    {98, "water13"},  {99, "water14"},     {100, "water15"},
};

// The textures in sheet order.
constexpr const char* kTextures[TZil_Draw::kTextureCount] = {
    "Dirt1",   "Poison",  "Blood",   "FireSt", "GWater2",    "Dirt2",  "Dirt3",  "Road1",   "Desert1",
    "Leave",   "Grass1",  "Grass2",  "Grass3", "Desert2",    "StonePlace1", "MudPlace1", "Ice1", "Snow1",
    "Water1",  "Water2",  "Water3",  "Dirt4",  "SnowGround", "Water4", "Water5", "Water6",  "Grass4",
    "Grass5",  "GWater1", "Desert3", "Desert4", "DRoad",     "water13", "water14", "water15"};

struct CodeTables {
  std::array<int8_t, 256> Kind{};     // code -> row, -1 not in the table
  std::array<int8_t, 256> Texture{};  // code -> texture number, -1 none
  CodeTables() {
    Kind.fill(-1);
    Texture.fill(-1);
    for (int row = 0; row < TZil_Draw::kTextureCount; ++row) {
      Kind[kGroundRows[row].Code] = static_cast<int8_t>(row);
      for (int t = 0; t < TZil_Draw::kTextureCount; ++t)
        if (std::string_view(kTextures[t]) == kGroundRows[row].Texture) Texture[kGroundRows[row].Code] = static_cast<int8_t>(t);
    }
  }
};
const CodeTables& Codes() {
  static const CodeTables tables;
  return tables;
}

// The three codes an animated water code shows in frames 0, 1 and 2.
bool WaterFrames(int32_t code, std::array<int32_t, 3>& frames) {
  switch (code) {
    case 80: frames = {80, 84, 88}; return true;
    case 90: frames = {90, 92, 94}; return true;
    case 98: frames = {98, 99, 100}; return true;
    default: return false;
  }
}

void ZilDrawShowMessage(const std::string& text) {
  if (platform::HostReady()) platform::host().MessageBox(text, "", platform::MsgButtons::Ok);
}

// Little-endian reads that give zero past the end of the bytes.
class BoundedReader {
 public:
  explicit BoundedReader(const std::string& data) : data_(data) {}
  uint32_t U8() { return pos_ < data_.size() ? static_cast<uint8_t>(data_[pos_++]) : (++pos_, 0u); }
  uint32_t U16() {
    const uint32_t a = U8();
    return a | U8() << 8;
  }
  int32_t I32() {
    const uint32_t a = U16();
    return static_cast<int32_t>(a | U16() << 16);
  }
  // Copies n bytes (zeros past the end) into dest.
  void Bytes(uint8_t* dest, size_t n) {
    const size_t have = pos_ < data_.size() ? std::min(n, data_.size() - pos_) : 0;
    if (have) std::memcpy(dest, data_.data() + pos_, have);
    if (have < n) std::memset(dest + have, 0, n - have);
    pos_ += n;
  }
  void Skip(size_t n) { pos_ += n; }
  bool Short() const { return pos_ > data_.size(); }

 private:
  const std::string& data_;
  size_t pos_ = 0;
};

bool IsSeaMapName(const std::string& name) {
  if (name.size() >= 2 && name[0] == '9' && name[1] == '8') return true;
  const int n = std::atoi(name.c_str());
  return (n >= 9119 && n <= 9120) || (n >= 9220 && n <= 9223) || (n >= 9136 && n <= 9137) || (n >= 9314 && n <= 9316);
}

bool IsMazeMapName(const std::string& name) {
  const int n = std::atoi(name.substr(0, 4).c_str());
  return (n >= 9130 && n <= 9134) || n == 9306 || (n >= 9311 && n <= 9313);
}

std::unique_ptr<Tqo_Mem8bit> KeyedPicture(Tqo_MrgFile& archive, const std::string& name, uint16_t key) {
  std::unique_ptr<Tqo_Mem8bit> p = Tqo_Mem8bit::FromMrg(archive, name);
  if (!p) {
    WriteErrorLog("TZil_Draw: picture " + name + " missing in " + archive.Path());
    p = std::make_unique<Tqo_Mem8bit>();
  }
  p->SetColorKeyEnabled(1);
  p->SetColorKey(key);
  return p;
}

}  // namespace

constexpr const char* kComSuffixes[] = {"12", "11", "10", "8", "7", "6", "5", "4", "3", "2", ""};

struct TZil_Draw::Archives {
  std::vector<std::unique_ptr<Tqo_MrgFile>> Com;  // "pic\Zil_Com12.mrg" ... "pic\Zil_Com.mrg"
  std::vector<std::unique_ptr<Tqo_MrgFile>> Maps;  // "pic\MapMrg15.mrg" down to 5
  std::unique_ptr<Tqo_MrgFile> J5, J4, J, WorkPic2, SeaBK, SeaBK1;
  std::string MapsFolder;  // the data folder the map and sea-mask archives were opened in

  // The archive "pic\Zil_Com<suffix>.mrg".
  Tqo_MrgFile& ComNamed(std::string_view suffix) {
    for (size_t i = 0; i < std::size(kComSuffixes); ++i)
      if (suffix == kComSuffixes[i]) return *Com[i];
    return *Com.back();
  }
};

TZil_CahPic::TZil_CahPic() {
  for (auto& f : Frames) f = std::make_unique<Tqo_PlainPic>(TZil_Draw::kTile, TZil_Draw::kTile);
}
TZil_CahPic::~TZil_CahPic() = default;

TZil_Draw::TZil_Draw() {
  // 1.
  LastWaterStep = GameClockMs();
  cache_.SetSize(kCacheColumns, kCacheRows);
  noCoast_ = std::make_unique<Tqo_Mem8bit>();
  coast_ = noCoast_.get();
  mask_ = std::make_unique<Tqo_Mem8bit>();
  for (auto& w : work_) w = std::make_unique<Tqo_Mem8bit>();
  blend_ = std::make_unique<Tqo_PlainPic>(kTile, kTile);
  blend_->SetColorKeyEnabled(1);
  blend_->SetColorKey(0);
  // No map yet: every cell blocked, as PadWalkBitmap leaves a map of no
  // cells (filled at once rather than byte by byte).
  walkRead_ = BlockedWalkBitmap().data();
  sea_.assign(kSeaMaskBytes, 0);
  for (auto& l : lists_) l.reserve(kMaxListEntries);
  objects_.reserve(kMaxListEntries);
  // 2.
  archives_ = std::make_unique<Archives>();
  for (const char* n : kComSuffixes)
    archives_->Com.push_back(std::make_unique<Tqo_MrgFile>(std::string("pic\\Zil_Com") + n + ".mrg"));
  OpenMapArchives();
  archives_->J5 = std::make_unique<Tqo_MrgFile>("pic\\Zil_J5.mrg");
  archives_->J4 = std::make_unique<Tqo_MrgFile>("pic\\Zil_J4.mrg");
  archives_->J = std::make_unique<Tqo_MrgFile>("pic\\Zil_J.mrg");
  archives_->WorkPic2 = std::make_unique<Tqo_MrgFile>("pic\\workpic2.mrg");
  // 3.
  mask_ = KeyedPicture(archives_->ComNamed("5"), "Mask3", 0xFFFF);
  cliff_ = &Overlay(0);
  LoadWorkPictures();
  // 4.
  sheets_.push_back({archives_->J->Path() + '|' + "Dirt1", std::make_unique<Tqo_PlainPic>()});
  if (!DecodeSheet(*archives_->J, "Dirt1", *sheets_.back().Picture)) sheets_.back().Source.clear();
  SheetCount = 1;
  TextureSheet.fill(-1);
  // 5.
  for (int32_t c = 0; c < kCacheColumns; ++c) {
    for (int32_t r = 0; r < kCacheRows; ++r) {
      cachePics_.push_back(std::make_unique<TZil_CahPic>());
      cache_.SetCellObject(c, r, cachePics_.back().get());
    }
  }
  coast_->SetColorKeyEnabled(1);
  // 6.
  ResetView();
  ReloadObjectCatalogue();
  BattleTerrain = 10000;
  WorkTargeting = false;
  HoveredListEntry = -1;
}

// Opens each map and sea-mask archive that is not open yet, or whose file
// is no longer the one it read (all of them in another data folder). One
// kept open on its file reads as a new one would: a map or mask is read
// whole from its entry's start.
void TZil_Draw::OpenMapArchives() {
  const bool sameFolder = archives_->MapsFolder == DataFolder();
  archives_->MapsFolder = DataFolder();
  const auto open = [sameFolder](std::unique_ptr<Tqo_MrgFile>& archive, const std::string& path) {
    if (!sameFolder || !archive || archive->Changed()) archive = std::make_unique<Tqo_MrgFile>(path);
  };
  archives_->Maps.resize(11);
  for (int n = 15; n >= 5; --n) open(archives_->Maps[static_cast<size_t>(15 - n)], "pic\\MapMrg" + std::to_string(n) + ".mrg");
  open(archives_->SeaBK, "dat\\SeaBK.mrg");
  open(archives_->SeaBK1, "dat\\SeaBK1.mrg");
}

void TZil_Draw::ReloadMapFiles() {
  OpenMapArchives();
  ReloadObjectCatalogue();
}

TZil_Draw::~TZil_Draw() = default;

Tqo_Mem8bit& TZil_Draw::Overlay(int32_t which) {
  static constexpr const char* kNames[4] = {"Mt1", "MazRoad", "Coast", "Coast2"};
  static constexpr const char* kArchives[4] = {"", "5", "", "4"};
  auto& p = overlays_[static_cast<size_t>(which)];
  if (!p) p = KeyedPicture(archives_->ComNamed(kArchives[which]), kNames[which], 0);
  return *p;
}

bool TZil_Draw::LoadObjectPicture(const std::string& name, Tqo_Mem8bit& picture) {
  for (auto& archive : archives_->Com) {
    const int32_t index = archive->IndexOf(name);
    if (index < 0) continue;
    archive->Seek(index, 0);
    return picture.LoadFromMrg(*archive, index);
  }
  return false;
}

void TZil_Draw::LoadWorkPictures() {
  static constexpr const char* kCom[] = {"DropStone", "farm1", "farm2", "farm3", "farm4", "farm5", "fruit",
                                         "Mayn",      "My",    "Rice",  "Vigitable", "Ma", "KTree", "KSTree"};
  Tqo_MrgFile& com = archives_->ComNamed("");
  for (size_t i = 0; i < std::size(kCom); ++i) work_[i] = KeyedPicture(com, kCom[i], 0);  // slots 145-158
  std::vector<std::string> crops = {"44218", "44219", "44220", "44221", "55001", "55002", "55003"};
  for (int n = 55028; n <= 55048; ++n) crops.push_back(std::to_string(n));
  for (size_t i = 0; i < crops.size(); ++i) work_[18 + i] = KeyedPicture(*archives_->WorkPic2, crops[i], 0);  // 163-190
  for (size_t slot : {14u, 15u, 16u, 17u, 46u}) {  // 159-162 and 191 stay empty
    work_[slot]->SetColorKeyEnabled(1);
    work_[slot]->SetColorKey(0);
  }
}

int32_t TZil_Draw::MapObjectSlot(int32_t kind) {
  if (kind >= 0 && kind <= 999) return kind;
  if (kind >= 1000 && kind <= 1999) return kind - 500;
  if (kind >= 2000 && kind <= 2199) return kind - 1300;
  if (kind >= 2200 && kind <= 2399) return kind - 1450;
  if (kind >= 2400 && kind <= 2599) return kind - 1600;
  if (kind >= 2600 && kind <= 2999) return kind - 1750;
  if (kind >= 3000 && kind <= 3199) return kind - 2100;
  if (kind >= 3200 && kind <= 5839) return kind - 2250;
  if (kind >= 9990 && kind <= 9999) return kind - 6400;
  return -1;
}

int32_t TZil_Draw::GroundKindIndex(int32_t code) {
  return code >= 0 && code < 256 ? Codes().Kind[static_cast<size_t>(code)] : -1;
}

void TZil_Draw::SetCellByte(int32_t tx, int32_t ty, int32_t byte, uint8_t value) {
  if (tx < 0 || ty < 0 || tx >= Width || ty >= Height || byte < 0 || byte >= kCellBytes) return;
  MakeCells();
  cells_[(static_cast<size_t>(tx) * kMaxHeight + static_cast<size_t>(ty)) * kCellBytes + static_cast<size_t>(byte)] = value;
}

// The grid is made when a cell is first written (a map's or a test's):
// until then every cell reads as zero, and a world that never loads a map
// (the login's, most tests') does not zero a megabyte and a half.
void TZil_Draw::MakeCells() {
  if (cells_.empty()) cells_.assign(static_cast<size_t>(kMaxWidth) * kMaxHeight * kCellBytes, 0);
}

// Only cells inside the map are ever written, so clearing the previous
// map's columns clears the whole grid.
void TZil_Draw::ClearCells() {
  for (int32_t tx = 0; tx < Width && !cells_.empty(); ++tx)
    std::memset(&cells_[static_cast<size_t>(tx) * kMaxHeight * kCellBytes], 0, static_cast<size_t>(Height) * kCellBytes);
}

void TZil_Draw::ResetView(bool clearCells) {
  VisibleColumns = (800 - SubX) / kTile + 2;
  VisibleRows = (512 - SubY) / kTile + 2;
  LastViewColumn = -1;
  LastViewRow = -1;
  SubX = -16;
  SubY = -16;
  ScrollStepX = 1;
  ScrollStepY = 1;
  FrameCounter = 0;
  for (int32_t tx = 0; clearCells && tx < Width && !cells_.empty(); ++tx) {
    uint8_t* column = &cells_[static_cast<size_t>(tx) * kMaxHeight * kCellBytes];
    std::memset(column, 0, static_cast<size_t>(Height) * kCellBytes);
  }
  for (auto& table : Animation) ProgramRandomFill(table.data(), table.size(), 8);
}

// --- Loading -------------------------------------------------------------------------

void TZil_Draw::LoadSeaMask(const std::string& name) {
  std::fill(sea_.begin(), sea_.end(), uint8_t{0});
  std::string data;
  if (!archives_->SeaBK1->ReadEntry(name, data) && !archives_->SeaBK->ReadEntry(name, data)) data.clear();
  std::memcpy(sea_.data(), data.data(), std::min(data.size(), sea_.size()));
}

void TZil_Draw::LoadSpecialSeaMask() {
  std::fill(sea_.begin(), sea_.end(), uint8_t{0});
  std::string data, fault;
  if (!platform::ReadBoundedFile(DataPath("dat\\9857.sbk"), kSeaMaskBytes, data, fault)) {
    // Longer than the mask: its first 38,400 bytes.
    platform::ReadOnlyFile file;
    data.clear();
    if (file.Open(DataPath("dat\\9857.sbk"))) {
      data.resize(kSeaMaskBytes);
      data.resize(file.ReadAt(0, data.data(), data.size()));
      if (file.Size() > kSeaMaskBytes) WriteErrorLog("TZil_Draw: dat\\9857.sbk is longer than the sea mask; its first 38400 bytes are read");
    } else {
      WriteErrorLog("TZil_Draw: dat\\9857.sbk is missing; the sea mask stays clear");
    }
  }
  std::memcpy(sea_.data(), data.data(), std::min(data.size(), sea_.size()));
  for (size_t i : {8736u, 9216u, 9217u, 9218u, 9219u}) sea_[i] = 0;
}

void TZil_Draw::LoadTileMap(uint16_t map) { LoadTileMap(std::to_string(map)); }

void TZil_Draw::LoadTileMap(const std::string& mapName) {
  const std::string name = LoadMapRecord(mapName);
  // 8-9.
  LoadGroundSheets();
  cache_.ResetKeep(ViewColumn - 1, ViewRow - 1);
  // 10.
  if (name == "2000") {
    SetWalkCell(8501, 5572, false);
    SetWalkCell(8836, 5751, false);
  } else if (name == "1000") {
    SetWalkCell(9624, 2011, false);
    SetWalkCell(9305, 2200, false);
  }
}

std::string TZil_Draw::LoadMapRecord(const std::string& mapName) {
  LoadedMap = static_cast<uint16_t>(std::atoi(mapName.c_str()));
  std::string name = mapName;
  // 1-2.
  if (name == "9115") name = "9114";
  LoadSeaMask(name);
  if (name == "9857") LoadSpecialSeaMask();
  // 3.
  if (name == "9853" || name == "9854" || name == "9855" || name == "9856") name = "9120";
  else if (name == "9140" || name == "9141") name = "9122";
  else if (name == "6457") name = "1000";
  if (name == "8201") name = "9501";
  if (name == "9302") name = "9103";
  if (name == "9301") name = "9104";
  if (name.size() >= 2 && name[0] == '9' && name[1] == '5') name = "9501";
  MapName = name;
  // 4-5.
  SeaMap = IsSeaMapName(name);
  coast_ = &Overlay(SeaMap ? 3 : 2);
  MazeMap = IsMazeMapName(name);
  cliff_ = &Overlay(MazeMap ? 1 : 0);
  // 6.
  std::string& packed = packed_;
  std::string& record = record_;
  bool found = false;
  for (auto& archive : archives_->Maps) {
    const int32_t i = archive->IndexOf(name);
    if (i < 0) continue;
    archive->ReadEntry(i, packed);
    found = true;
    break;
  }
  // 7.
  ClearCells();
  for (auto& l : lists_) l.clear();
  landmarks_.clear();
  if (!found) {
    WriteErrorLog("TZil_Draw: no map archive holds map " + name + "; the map is empty");
    Width = Height = 0;
    PadWalkBitmap();
    ResetView();
  } else {
    const int32_t expected = LzssDecodedSize(packed.data(), packed.size());
    const int32_t got = LzssDecodeEntry(packed, record);
    if (got != expected) ZilDrawShowMessage("express error");
    ReadRecord(record);
  }
  return name;
}

bool TZil_Draw::ReadRecord(const std::string& data) {
  BoundedReader in(data);
  const int32_t w = static_cast<int32_t>(in.U16()), h = static_cast<int32_t>(in.U16());
  if (w > kMaxWidth || h > kMaxHeight) {
    WriteErrorLog("TZil_Draw: map " + MapName + " of " + std::to_string(w) + " x " + std::to_string(h) +
                  " tiles is larger than the grid; the map is empty");
    Width = Height = 0;
    ResetView();
    PadWalkBitmap();
    return false;
  }
  Width = w;
  Height = h;
  ResetView(false);  // the grid was cleared just before
  MakeCells();
  ScrollStepX = static_cast<int32_t>(in.U8()) - 128;
  ScrollStepY = static_cast<int32_t>(in.U8()) - 128;
  for (int32_t tx = 0; tx < w; ++tx)
    in.Bytes(&cells_[static_cast<size_t>(tx) * kMaxHeight * kCellBytes], static_cast<size_t>(h) * kCellBytes);
  for (size_t l = 0; l < lists_.size(); ++l) {
    const int32_t n = in.I32();
    const int32_t kept = std::clamp(n, 0, kMaxListEntries);
    if (n > kMaxListEntries)
      WriteErrorLog("TZil_Draw: map " + MapName + " list " + std::to_string(l) + " holds " + std::to_string(n) +
                    " entries; 3600 are kept");
    // The kept entries' bytes at once (zeros past the end, as each value
    // reads), then three values each: on a little-endian machine the
    // record's bytes are the entries' own.
    std::vector<TZil_ListEntry>& list = lists_[l];
    list.resize(static_cast<size_t>(kept));
    if constexpr (std::endian::native == std::endian::little) {
      if (kept > 0) in.Bytes(reinterpret_cast<uint8_t*>(list.data()), list.size() * sizeof(TZil_ListEntry));
    } else {
      entryBytes_.resize(static_cast<size_t>(kept) * 12);
      if (kept > 0) in.Bytes(entryBytes_.data(), entryBytes_.size());
      for (size_t i = 0; i < list.size(); ++i) {
        const uint8_t* p = entryBytes_.data() + i * 12;
        list[i] = {static_cast<int32_t>(Le32(p)), static_cast<int32_t>(Le32(p + 4)), static_cast<int32_t>(Le32(p + 8))};
      }
    }
    if (l == 0)
      for (const TZil_ListEntry& e : list)
        if (IsLandmarkKind(e.Kind)) landmarks_.push_back(e);
    if (n > kept) in.Skip(static_cast<size_t>(n - kept) * 12);
  }
  in.Skip(8);
  MakeWalkBitmap();
  in.Bytes(walk_.data(), walk_.size());
  PadWalkBitmap();
  if (in.Short()) WriteErrorLog("TZil_Draw: map record " + MapName + " is shorter than its contents; the rest reads as zero");
  return true;
}

const std::vector<uint8_t>& TZil_Draw::BlockedWalkBitmap() {
  static const std::vector<uint8_t> blocked(kWalkBytes, 0xFF);
  return blocked;
}

uint8_t* TZil_Draw::MakeWalkBitmap() {
  if (walk_.empty()) {
    walk_.assign(kWalkBytes, 0xFF);
    walkRead_ = walk_.data();
  }
  return walk_.data();
}

void TZil_Draw::PadWalkBitmap() {
  // Padding only blocks cells: a bitmap not yet made stays as it reads.
  if (walk_.empty()) return;
  const int32_t columns = Width * 3, rows = std::clamp(Height * 3, 0, kWalkRows);
  for (int32_t bx = 0; bx < kWalkByteColumns; ++bx) {
    uint8_t* column = &walk_[static_cast<size_t>(bx) * kWalkRows];
    // Bit 7 is the byte's first cell; the bits of cells at or past `columns`.
    const int32_t inside = std::clamp(columns - bx * 8, 0, 8);
    const auto outside = static_cast<uint8_t>(0xFFu >> inside);
    // A byte column wholly outside the map, and the rows below it, are set
    // whole.
    const int32_t kept = inside > 0 ? rows : 0;
    if (outside != 0)
      for (int32_t cy = 0; cy < kept; ++cy) column[cy] = static_cast<uint8_t>(column[cy] | outside);
    std::memset(column + kept, 0xFF, static_cast<size_t>(kWalkRows - kept));
  }
}

bool TZil_Draw::DecodeSheet(Tqo_MrgFile& archive, const std::string& name, Tqo_PlainPic& sheet) {
  const int32_t i = archive.IndexOf(name);
  if (i < 0) return false;
  TIJL_JpgToBmp jpeg;
  if (!jpeg.OpenEntry(i, archive) || !sheet.LoadFromJpeg(jpeg, TRect{0, 0, kSheetWidth, kSheetHeight})) {
    WriteErrorLog("TZil_Draw: ground sheet " + name + " does not decode");
    sheet.SetSize(kSheetWidth, kSheetHeight);
    return false;
  }
  ++SheetsDecoded;
  return true;
}

void TZil_Draw::LoadGroundSheets() {
  // 1.
  std::array<bool, kTextureCount> used{};
  // The ground codes the map uses: each column's cells lie one after the
  // other (a map of cells not yet made reads code 0 everywhere).
  std::array<bool, 256> codes{};
  if (Width > 0 && Height > 0 && cells_.empty()) codes[0] = true;
  for (int32_t tx = 0; tx < Width && !cells_.empty(); ++tx) {
    const uint8_t* cell = CellBytes(tx, 0);
    for (int32_t ty = 0; ty < Height; ++ty, cell += kCellBytes) codes[*cell] = true;
  }
  for (int32_t code = 0; code < 256; ++code) {
    if (!codes[static_cast<size_t>(code)]) continue;
    std::array<int32_t, 3> frames{};
    if (WaterFrames(code, frames)) {
      for (int32_t f : frames) used[static_cast<size_t>(Codes().Texture[static_cast<size_t>(f)])] = true;
    } else if (Codes().Texture[static_cast<size_t>(code)] >= 0) {
      used[static_cast<size_t>(Codes().Texture[static_cast<size_t>(code)])] = true;
    }
  }
  // 2. The pictures of the sheets before are kept for the sheets of this
  // map (until FreeGroundSheets): a sheet used again needs no decoding, one
  // decoded again at its size no new buffer.
  for (auto& sheet : sheets_)
    if (sheet.Picture) spareSheets_.push_back(std::move(sheet));
  sheets_.clear();
  SheetCount = 0;
  TextureSheet.fill(-1);
  SheetsDecoded = 0;
  int32_t n = 0;
  for (int32_t t = 0; t < kTextureCount; ++t) TextureSheet[static_cast<size_t>(t)] = used[static_cast<size_t>(t)] ? n++ : -1;
  // 3. The sheets in order, the fallback last: the archive and entry of
  // each (no archive: none holds it).
  struct Wanted {
    Tqo_MrgFile* Archive;
    std::string Name;
  };
  std::vector<Wanted> wanted;
  for (int32_t t = 0; t < kTextureCount; ++t) {
    if (!used[static_cast<size_t>(t)]) continue;
    std::string name = kTextures[t];
    if (SeaMap && name.size() == 6 && name.compare(0, 5, "Water") == 0 && name[5] >= '1' && name[5] <= '6')
      name = "water" + std::to_string(name[5] - '0' + 6);
    Tqo_MrgFile* archive = archives_->J5->Contains(name) ? archives_->J5.get()
                           : archives_->J4->Contains(name) ? archives_->J4.get()
                                                           : nullptr;
    wanted.push_back({archive, std::move(name)});
  }
  wanted.push_back({archives_->J.get(), "Dirt1"});
  // The sheets held already are taken first, so that none is decoded over
  // before its turn.
  sheets_.resize(wanted.size());
  for (size_t i = 0; i < wanted.size(); ++i)
    if (wanted[i].Archive) sheets_[i] = HeldSheet(wanted[i].Archive->Path() + '|' + wanted[i].Name);
  for (size_t i = 0; i < wanted.size(); ++i) {
    const Wanted& w = wanted[i];
    if (!w.Archive) {
      // The sheet stays black.
      ZilDrawShowMessage(w.Name + "缺图");
      WriteErrorLog("TZil_Draw: ground sheet " + w.Name + " is missing");
      continue;
    }
    if (sheets_[i].Picture) continue;
    sheets_[i] = SpareSheet();
    if (DecodeSheet(*w.Archive, w.Name, *sheets_[i].Picture)) sheets_[i].Source = w.Archive->Path() + '|' + w.Name;
  }
  SheetCount = n;
}

// The spare picture that holds `source`, as it is; none when no spare does.
TZil_Draw::GroundSheet TZil_Draw::HeldSheet(const std::string& source) {
  const auto same = std::find_if(spareSheets_.begin(), spareSheets_.end(),
                                 [&source](const GroundSheet& s) { return s.Source == source; });
  if (same == spareSheets_.end()) return {};
  GroundSheet sheet = std::move(*same);
  spareSheets_.erase(same);
  return sheet;
}

// A spare picture (or a new one) to decode into: black at the sheet's size,
// with no source.
TZil_Draw::GroundSheet TZil_Draw::SpareSheet() {
  if (spareSheets_.empty()) return {std::string(), std::make_unique<Tqo_PlainPic>(kSheetWidth, kSheetHeight)};
  GroundSheet sheet = std::move(spareSheets_.back());
  spareSheets_.pop_back();
  sheet.Source.clear();
  sheet.Picture->SetColorKeyEnabled(0);
  sheet.Picture->SetColorKey(0);
  sheet.Picture->SetSize(kSheetWidth, kSheetHeight);
  return sheet;
}

// Black at the sheet's size, never drawn into: read by every texture with
// no sheet, of every renderer (each once held its own black picture).
const Tqo_PlainPic& TZil_Draw::BlackSheet() {
  static const Tqo_PlainPic black(kSheetWidth, kSheetHeight);
  return black;
}

void TZil_Draw::FreeGroundSheets() {
  sheets_.clear();
  spareSheets_.clear();
  SheetCount = 0;
  TextureSheet.fill(-1);
}

const Tqo_PlainPic* TZil_Draw::GroundSheetOf(int32_t code, int32_t frame) const {
  std::array<int32_t, 3> frames{};
  if (WaterFrames(code, frames)) code = frames[static_cast<size_t>(std::clamp(frame, 0, 2))];
  const int32_t texture = code >= 0 && code < 256 ? Codes().Texture[static_cast<size_t>(code)] : -1;
  int32_t sheet = texture >= 0 ? TextureSheet[static_cast<size_t>(texture)] : -1;
  if (sheet < 0) sheet = SheetCount;
  if (sheet < 0 || static_cast<size_t>(sheet) >= sheets_.size()) return nullptr;
  const GroundSheet& held = sheets_[static_cast<size_t>(sheet)];
  return held.Picture ? held.Picture.get() : &BlackSheet();
}

// --- Object catalogue ------------------------------------------------------------------

void TZil_Draw::ReloadObjectCatalogue() {
  Holders.FillFresh();
  // The cached pictures were read by the names of the holders. The slots
  // are filled in turn from the first: those past the fills since the last
  // reload still hold the fresh picture they were given.
  CacheKinds.fill(-1);
  for (size_t s = 0; s < cachePictures_.size(); ++s) {
    auto& p = cachePictures_[s];
    if (p && static_cast<int32_t>(s) >= cacheFills_) continue;
    p = std::make_unique<Tqo_Mem8bit>();
    p->SetColorKeyEnabled(1);
  }
  nextCacheSlot_ = 0;
  cacheFills_ = 0;
  LoadObjectCatalogue();
}

void TZil_Draw::LoadObjectCatalogue() {
  std::string positions, fault;
  if (!platform::ReadBoundedFile(DataPath("pic\\Comt2.Pos"), int64_t{8} << 20, positions, fault)) {
    WriteErrorLog("TZil_Draw: pic\\Comt2.Pos cannot be read (" + fault + "); no map-object pictures");
    return;
  }
  platform::ReadOnlyFile pak;
  if (!pak.Open(DataPath("Pic\\S02.pak"))) {
    WriteErrorLog("TZil_Draw: Pic\\S02.pak is missing; no map-object pictures");
    return;
  }
  const int64_t pakSize = pak.Size();
  int32_t skipped = 0;
  for (size_t at = 0; at + 8 <= positions.size(); at += 8) {
    BoundedReader rec(positions);
    rec.Skip(at);
    const int32_t kind = rec.I32();
    const int32_t offset = rec.I32();
    const int32_t slot = MapObjectSlot(kind);
    uint8_t head[124] = {};
    if (slot < 0 || offset < 0 || offset + int64_t{124} > pakSize ||
        pak.ReadAt(static_cast<uint64_t>(offset), head, sizeof head) != sizeof head || head[0] > 99) {
      ++skipped;
      continue;
    }
    const std::string file(reinterpret_cast<const char*>(head + 1), head[0]);
    const std::string bytes(reinterpret_cast<const char*>(head), sizeof head);
    BoundedReader in(bytes);
    in.Skip(100);
    TZil_Com& h = Holders.Writable(static_cast<size_t>(slot));
    h.Name = file.substr(0, std::min<size_t>(file.find('.'), 20));
    h.Id = in.I32();
    h.Width = static_cast<int32_t>(in.U16());
    h.Height = static_cast<int32_t>(in.U16());
    h.AnchorX = static_cast<int32_t>(in.U16());
    h.AnchorY = static_cast<int32_t>(in.U16());
    h.FirstByte = static_cast<uint8_t>(in.U16());
    h.FrameCount = static_cast<uint8_t>(in.U16());
    h.FrameDelay = static_cast<int8_t>(in.U16());
    h.FourthByte = static_cast<uint8_t>(in.U8());
    h.Extra = in.I32();
    h.SourceRect = {0, 0, h.Width, h.Height};
  }
  if (skipped > 0)
    WriteErrorLog("TZil_Draw: " + std::to_string(skipped) +
                  " object catalogue records skipped (no slot for the kind, offset past Pic\\S02.pak or a name over its field)");
}

// --- Test and tool set-up --------------------------------------------------------------

void TZil_Draw::SetWalkGrid(int32_t columns, int32_t rows, const std::vector<uint8_t>& cells) {
  columns = std::clamp(columns, 0, kMaxWidth * 3);
  rows = std::clamp(rows, 0, kMaxHeight * 3);
  Width = (columns + 2) / 3;
  Height = (rows + 2) / 3;
  MakeWalkBitmap();
  std::fill(walk_.begin(), walk_.end(), uint8_t{0});
  PadWalkBitmap();
  for (int32_t cy = 0; cy < Height * 3; ++cy) {
    for (int32_t cx = 0; cx < Width * 3; ++cx) {
      const size_t i = static_cast<size_t>(cy) * static_cast<size_t>(columns) + static_cast<size_t>(cx);
      const bool beyond = cx >= columns || cy >= rows;
      if (beyond || (i < cells.size() && cells[i] != 0)) SetWalkCell(cx * kWalkCell, cy * kWalkCell, true);
    }
  }
}

#include "scene/TFurnishingCatalogue.h"

#include <algorithm>

#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "media/LittleEndian.h"
#include "platform/Files.h"

namespace {

const TPartPicture kNoPartPicture{};

// The home pictures whose depth offset is raised by 16 as they are read.
bool RaisedHomeDepth(uint16_t id) {
  switch (id) {
    case 113: case 114: case 201: case 207: case 212: case 213: case 219: return true;
    default: return false;
  }
}

// The headquarters' class overrides (0: the file's class stands).
uint8_t HeadquartersClass(uint16_t kind) {
  if (kind >= 98 && kind <= 104) return 1;
  if (kind >= 105 && kind <= 108) return 7;
  if (kind >= 109 && kind <= 159) return 1;
  return 0;
}

}  // namespace

TFurnishingCatalogue::TFurnishingCatalogue(TCatalogueConfig config) : config_(config) {}

TFurnishingCatalogue::~TFurnishingCatalogue() = default;

bool TFurnishingCatalogue::LoadCatalogue() {
  const bool home = config_ == TCatalogueConfig::Home;
  std::string parts;
  if (!FindDataFile(home ? "Pic\\Rov_Kbjs.pkb" : "Pic\\Zil_Kbjs.pkb", parts)) return false;
  return LoadCatalogue(parts, DataPath(home ? "pic\\Rov_Kcbs.pkb" : "pic\\zil_Kcbs.pkb"));
}

bool TFurnishingCatalogue::LoadCatalogue(const std::string& partFile, const std::string& kindFile) {
  loaded_ = false;
  pictures_.clear();
  index_.assign(65536, 0);
  kinds_.reset();
  kindsSize_ = 0;
  kindCount_ = 0;
  offsets_.clear();

  platform::ReadOnlyFile file;
  if (!file.Open(partFile)) return false;
  // Records past the 2001st are never used: they are not read.
  const int64_t size = std::max<int64_t>(file.Size(), 0);
  std::string data(static_cast<size_t>(std::min<int64_t>(size, int64_t{kMaxPartPictures} * kPartPictureRecordSize)),
                   '\0');
  data.resize(file.ReadAt(0, data.data(), data.size()));
  file.Close();
  ReadPartPictures(data);
  OpenKinds(kindFile);
  loaded_ = true;
  return true;
}

void TFurnishingCatalogue::ReadPartPictures(const std::string& data) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
  const size_t count = std::min<size_t>(data.size() / kPartPictureRecordSize, kMaxPartPictures);
  pictures_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = bytes + i * kPartPictureRecordSize;
    TPartPicture& r = pictures_[i];
    r.Id = Le16(p);
    r.Alignment = p[2];
    r.FrameCount = p[3];
    r.DepthOffset = p[4];
    std::copy(p + 5, p + 9, r.Unused.begin());
    // The raised offsets stay below 256: a byte near its top is held there.
    if (config_ == TCatalogueConfig::Home && RaisedHomeDepth(r.Id))
      r.DepthOffset = static_cast<uint8_t>(std::min(r.DepthOffset + 16, 255));
    index_[r.Id] = static_cast<uint16_t>(i);
  }
}

void TFurnishingCatalogue::OpenKinds(const std::string& kindFile) {
  auto kinds = std::make_unique<platform::ReadOnlyFile>();
  if (!kinds->Open(kindFile)) {
    WriteErrorLog("TFurnishingCatalogue: the kind catalogue " + kindFile + " is missing; no kind has a record");
    return;
  }
  kindsSize_ = std::max<int64_t>(kinds->Size(), 0);
  uint8_t head[2] = {};
  if (kinds->ReadAt(0, head, 2) != 2) {
    WriteErrorLog("TFurnishingCatalogue: the kind catalogue " + kindFile + " has no record count");
    kinds_ = std::move(kinds);
    return;
  }
  const int32_t fileCount = Le16(head);
  int32_t count = std::min(fileCount, kMaxKinds);
  if (fileCount > kMaxKinds)
    WriteErrorLog("TFurnishingCatalogue: " + kindFile + " names " + std::to_string(fileCount) +
                  " kinds; the first 1000 are read");
  std::vector<uint8_t> lengths(static_cast<size_t>(count) * 4);
  const size_t got = kinds->ReadAt(2, lengths.data(), lengths.size());
  if (got < lengths.size()) {
    count = static_cast<int32_t>(got / 4);
    WriteErrorLog("TFurnishingCatalogue: the length table of " + kindFile + " ends after " +
                  std::to_string(count) + " kinds");
  }
  // The records begin after the whole table the file names.
  offsets_.resize(static_cast<size_t>(count) + 1);
  offsets_[0] = 2 + int64_t{4} * fileCount;
  for (int32_t i = 0; i < count; ++i) offsets_[i + 1] = offsets_[i] + Le32(&lengths[static_cast<size_t>(i) * 4]);
  kindCount_ = count;
  kinds_ = std::move(kinds);
}

bool TFurnishingCatalogue::SelectKind(uint16_t kind) {
  Current.Kind = kind;
  return ReadKindRecord(kind);
}

bool TFurnishingCatalogue::ReadKindRecord(uint16_t kind) {
  if (kind > kMaxKinds) return false;
  if (!loaded_) {
    Current.Class = 0;
    Current.ExtentU = Current.ExtentV = 0;
    Current.PartCount = 0;
    return false;
  }
  if (kind >= kindCount_ || !kinds_) return false;

  const int64_t start = offsets_[kind];
  const int64_t length = offsets_[kind + 1] - start;
  const int64_t inFile = std::clamp<int64_t>(kindsSize_ - start, 0, length);
  const bool pastEnd = inFile < length;
  // The whole record as the file holds it, at most its header and 51 parts.
  std::array<uint8_t, kKindHeaderSize + kMaxKindParts * kKindPartSize> rec{};
  const size_t want = static_cast<size_t>(std::min<int64_t>(inFile, static_cast<int64_t>(rec.size())));
  const size_t got = want > 0 ? kinds_->ReadAt(static_cast<uint64_t>(start), rec.data(), want) : 0;

  if (got < static_cast<size_t>(kKindHeaderSize)) {
    // A record too short for its header describes nothing: no class, no
    // footprint, no parts.
    WriteErrorLog("TFurnishingCatalogue: kind " + std::to_string(kind) + " has a record of " +
                  std::to_string(got) + " bytes, shorter than its header");
    Current.Class = 0;
    Current.ExtentU = Current.ExtentV = 0;
    Current.PartCount = 0;
    if (config_ == TCatalogueConfig::Headquarters && HeadquartersClass(kind)) Current.Class = HeadquartersClass(kind);
    return true;
  }
  Current.Class = static_cast<uint8_t>(rec[0] ^ kKindClassMask);
  Current.ExtentU = static_cast<uint8_t>(rec[29] ^ kKindExtentUMask);
  Current.ExtentV = static_cast<uint8_t>(rec[30] ^ kKindExtentVMask);
  // The two masked 32-bit values at 21 and 25 mean nothing to the client.
  if (config_ == TCatalogueConfig::Headquarters && HeadquartersClass(kind)) Current.Class = HeadquartersClass(kind);

  if (pastEnd) {
    WriteErrorLog("TFurnishingCatalogue: kind " + std::to_string(kind) +
                  "'s record runs past the end of the catalogue; it gives no parts");
    Current.PartCount = 0;
    return true;
  }
  const int32_t named = rec[32];
  int32_t parts = std::min(named, kMaxKindParts);
  const int32_t fit = static_cast<int32_t>((got - kKindHeaderSize) / kKindPartSize);
  if (parts > fit) {
    WriteErrorLog("TFurnishingCatalogue: kind " + std::to_string(kind) + " names " + std::to_string(named) +
                  " parts but its record holds " + std::to_string(fit));
    parts = fit;
  }
  for (int32_t i = 0; i < parts; ++i) {
    const uint8_t* p = rec.data() + kKindHeaderSize + i * kKindPartSize;
    TKindPart& part = Current.Parts[static_cast<size_t>(i)];
    part.PictureId = Le16(p);
    part.Du = static_cast<int32_t>(Le32(p + 2));
    part.Dv = static_cast<int32_t>(Le32(p + 6));
    part.Unused = p[10];
    if (config_ == TCatalogueConfig::Home) {
      if (part.PictureId == 444) part.PictureId = 443;
      else if (part.PictureId == 443) part.PictureId = 444;
    }
  }
  Current.PartCount = static_cast<uint8_t>(parts);
  return true;
}

const TPartPicture& TFurnishingCatalogue::PartPicture(uint16_t id) const {
  if (pictures_.empty()) return kNoPartPicture;
  return pictures_[index_.empty() ? 0 : index_[id]];
}

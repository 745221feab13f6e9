#pragma once
// The furnishing catalogue of a diamond-cell view: the part-picture table
// (how each part picture is aligned, animated and depth-sorted) and the kind
// catalogue (for each furnishing or headquarters item kind its class, its
// footprint and its parts with their cell offsets). The home view and the
// headquarters view each own one; the two differ only in the configuration
// rules applied while reading (home depth offsets and the 443/444 exchange,
// headquarters class overrides). File layouts and the masking constants are
// in docs/formats.md.
//
// The part-picture table is read whole; the kind catalogue stays open for
// the life of the catalogue and each kind is read from it when selected.
// Every read is bounded by the file and by the kind's own record length: a
// damaged file gives fewer records or parts (logged), never a read past it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class ReadOnlyFile;
}

// The five masking constants of the kind catalogue's masked fields, shared
// with the testkit's writer of the catalogue files.
constexpr uint8_t kKindClassMask = 0x5A;
constexpr uint32_t kKindValueAMask = 0x3C91;
constexpr uint32_t kKindValueBMask = 0xA74E;
constexpr uint8_t kKindExtentUMask = 0xC3;
constexpr uint8_t kKindExtentVMask = 0x96;

// File sizes and limits.
constexpr int32_t kPartPictureRecordSize = 9;
constexpr int32_t kMaxPartPictures = 2001;
constexpr int32_t kMaxKinds = 1000;
constexpr int32_t kKindHeaderSize = 33;
constexpr int32_t kKindPartSize = 11;
constexpr int32_t kMaxKindParts = 51;

// One record of the part-picture table.
struct TPartPicture {
  uint16_t Id = 0;
  uint8_t Alignment = 0;   // 0: anchor 48 pixels left of the cell centre, 1: at it, other: no shift
  uint8_t FrameCount = 0;  // 2 or more: pictures Id .. Id + FrameCount - 1 in turn
  uint8_t DepthOffset = 0; // subtracted from the depth key and the hover rectangle's bottom
  std::array<uint8_t, 4> Unused{};
};

// One part of a kind: a part picture standing on the cell (du, dv) away from
// the furnishing's anchor cell.
struct TKindPart {
  uint16_t PictureId = 0;
  int32_t Du = 0;
  int32_t Dv = 0;
  uint8_t Unused = 0;
};

// The kind the view holds current.
struct TFurnishingKind {
  uint16_t Kind = 0;
  uint8_t Class = 0;
  uint8_t ExtentU = 0;
  uint8_t ExtentV = 0;
  uint8_t PartCount = 0;  // 0..51
  std::array<TKindPart, kMaxKindParts> Parts{};
};

enum class TCatalogueConfig : uint8_t { Home, Headquarters };

class TFurnishingCatalogue {
 public:
  explicit TFurnishingCatalogue(TCatalogueConfig config);
  ~TFurnishingCatalogue();
  TFurnishingCatalogue(const TFurnishingCatalogue&) = delete;
  TFurnishingCatalogue& operator=(const TFurnishingCatalogue&) = delete;

  // Reads the part-picture table `partFile` and opens the kind catalogue
  // `kindFile` (both full paths), keeping the latter open. A missing
  // part-picture file loads nothing (no kinds are known then); false then.
  bool LoadCatalogue(const std::string& partFile, const std::string& kindFile);
  // The same with the configuration's own files in the data folder
  // ("pic\Rov_Kbjs.pkb" and "pic\Rov_Kcbs.pkb" for homes, "pic\zil_Kbjs.pkb"
  // and "pic\zil_Kcbs.pkb" for headquarters).
  bool LoadCatalogue();

  // Reads kind `kind` into Current. A kind above 1000 or at or above the
  // file's record count names no record: refused, Current keeps its record
  // (false). With nothing loaded Current gets no parts and no footprint.
  // The caller stores the kind number (SelectKind does both).
  bool ReadKindRecord(uint16_t kind);
  // Stores the kind number in Current, then reads its record.
  bool SelectKind(uint16_t kind);

  // The part-picture record of a part picture id: the latest record naming
  // it, record 0 for an id no record names (an empty record when the table
  // is empty).
  const TPartPicture& PartPicture(uint16_t id) const;

  TCatalogueConfig Config() const { return config_; }
  bool Loaded() const { return loaded_; }
  int32_t PartPictureCount() const { return static_cast<int32_t>(pictures_.size()); }
  // The kinds the catalogue has records for (N, at most 1000).
  int32_t KindCount() const { return kindCount_; }

  TFurnishingKind Current;

 private:
  void ReadPartPictures(const std::string& data);
  void OpenKinds(const std::string& kindFile);

  TCatalogueConfig config_;
  bool loaded_ = false;
  std::vector<TPartPicture> pictures_;
  std::vector<uint16_t> index_;      // part picture id -> record number
  std::unique_ptr<platform::ReadOnlyFile> kinds_;
  int64_t kindsSize_ = 0;
  int32_t kindCount_ = 0;
  std::vector<int64_t> offsets_;     // kind i's record: offsets_[i] .. offsets_[i + 1]
};

// The furnishing catalogue reader on arbitrary files. An input is a 16-bit
// length L, then L bytes of part-picture table, then the kind catalogue
// (the rest of the input); both configurations load the two files, then
// read every kind 0..1001 and look up the part pictures each kind names.
// Checked on the way: at most 2001 part pictures and 1000 kinds are known;
// a kind read keeps its number and at most 51 parts; a refused kind leaves
// the current kind's record as it was. Reads outside the files or writes
// outside the current kind's parts are the sanitizer's to catch.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "scene/TFurnishingCatalogue.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool SameRecord(const TFurnishingKind& a, const TFurnishingKind& b) {
  if (a.Class != b.Class || a.ExtentU != b.ExtentU || a.ExtentV != b.ExtentV || a.PartCount != b.PartCount)
    return false;
  for (int i = 0; i < a.PartCount; ++i) {
    const TKindPart &p = a.Parts[static_cast<size_t>(i)], &q = b.Parts[static_cast<size_t>(i)];
    if (p.PictureId != q.PictureId || p.Du != q.Du || p.Dv != q.Dv || p.Unused != q.Unused) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = MakeFuzzDataFolder("furnishing");
  TFuzzInput in(data, size);
  const size_t split = std::min<size_t>(in.U16(), size >= 2 ? size - 2 : 0);
  const char* bytes = reinterpret_cast<const char*>(data) + std::min<size_t>(size, 2);
  const std::string parts(bytes, split);
  const std::string kinds(bytes + split, size - std::min<size_t>(size, 2) - split);
  Check(platform::WriteFileAtomic(folder + "parts.pkb", parts));
  Check(platform::WriteFileAtomic(folder + "kinds.pkb", kinds));

  for (TCatalogueConfig config : {TCatalogueConfig::Home, TCatalogueConfig::Headquarters}) {
    TFurnishingCatalogue c(config);
    Check(c.LoadCatalogue(folder + "parts.pkb", folder + "kinds.pkb"));
    Check(c.PartPictureCount() <= kMaxPartPictures);
    Check(c.KindCount() >= 0 && c.KindCount() <= kMaxKinds);
    for (uint32_t kind = 0; kind <= 1001; ++kind) {
      const TFurnishingKind before = c.Current;
      const bool read = c.SelectKind(static_cast<uint16_t>(kind));
      Check(c.Current.Kind == kind);
      Check(c.Current.PartCount <= kMaxKindParts);
      Check(read == (kind < static_cast<uint32_t>(c.KindCount())));
      if (!read) Check(SameRecord(before, c.Current));
      for (int i = 0; i < c.Current.PartCount; ++i) {
        const uint16_t id = c.Current.Parts[static_cast<size_t>(i)].PictureId;
        const TPartPicture& p = c.PartPicture(id);
        Check(c.PartPictureCount() == 0 || p.Id == id || c.PartPicture(p.Id).Id == p.Id);
      }
    }
  }
  return 0;
}

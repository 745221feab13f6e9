#include "testkit/FurnishingCatalogueWriter.h"

#include "platform/Files.h"
#include "testkit/LittleEndian.h"

namespace testkit {

namespace {

std::string KindRecord(const TKindRecordParts& k) {
  std::string out;
  out += Byte(k.Class ^ kKindClassMask);
  out.append(20, '\0');
  Put32(out, static_cast<uint32_t>(k.ValueA) ^ kKindValueAMask);
  Put32(out, static_cast<uint32_t>(k.ValueB) ^ kKindValueBMask);
  out += Byte(k.ExtentU ^ kKindExtentUMask);
  out += Byte(k.ExtentV ^ kKindExtentVMask);
  out += Byte(0);
  out += Byte(k.DeclaredParts >= 0 ? k.DeclaredParts : static_cast<int>(k.Parts.size()));
  for (const TKindPart& p : k.Parts) {
    Put16(out, p.PictureId);
    Put32(out, static_cast<uint32_t>(p.Du));
    Put32(out, static_cast<uint32_t>(p.Dv));
    out += Byte(p.Unused);
  }
  return out;
}

bool WriteOne(const std::string& path, const std::string& data, std::string& error) {
  const std::string p = platform::NormalizePath(path);
  const size_t slash = p.rfind('/');
  if (slash != std::string::npos) platform::CreateDirectories(p.substr(0, slash));
  if (platform::WriteFileAtomic(p, data)) return true;
  error = "cannot write " + p;
  return false;
}

}  // namespace

std::string PartPictureFile(const std::vector<TPartPicture>& records) {
  std::string out;
  for (const TPartPicture& r : records) {
    Put16(out, r.Id);
    out += Byte(r.Alignment);
    out += Byte(r.FrameCount);
    out += Byte(r.DepthOffset);
    for (uint8_t b : r.Unused) out += Byte(b);
  }
  return out;
}

std::string KindCatalogueFile(const std::vector<TKindRecordParts>& kinds, int32_t declaredCount) {
  std::string lengths, records;
  for (const TKindRecordParts& k : kinds) {
    const std::string r = KindRecord(k);
    Put32(lengths, static_cast<uint32_t>(k.DeclaredLength >= 0 ? k.DeclaredLength : static_cast<int64_t>(r.size())));
    records += r;
  }
  std::string out;
  Put16(out, static_cast<uint32_t>(declaredCount >= 0 ? declaredCount : static_cast<int32_t>(kinds.size())));
  return out + lengths + records;
}

bool WriteFurnishingCatalogue(const std::string& dataFolder, TCatalogueConfig config,
                              const std::vector<TPartPicture>& pictures, const std::vector<TKindRecordParts>& kinds,
                              std::string& error) {
  const bool home = config == TCatalogueConfig::Home;
  const std::string parts = platform::JoinPath(dataFolder, platform::NormalizePath(home ? "pic\\Rov_Kbjs.pkb" : "pic\\zil_Kbjs.pkb"));
  const std::string catalogue =
      platform::JoinPath(dataFolder, platform::NormalizePath(home ? "pic\\Rov_Kcbs.pkb" : "pic\\zil_Kcbs.pkb"));
  return WriteOne(parts, PartPictureFile(pictures), error) && WriteOne(catalogue, KindCatalogueFile(kinds), error);
}

}  // namespace testkit

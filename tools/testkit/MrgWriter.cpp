#include "testkit/MrgWriter.h"

#include <algorithm>

#include "media/Tqo_MrgFile.h"
#include "platform/Files.h"
#include "testkit/LittleEndian.h"

namespace testkit {

bool MrgWriter::Add(const std::string& name, const std::string& data) {
  if (name.empty() || name.size() > static_cast<size_t>(kMrgMaxNameLength)) return false;
  for (const auto& e : entries_)
    if (CompareMrgNames(e.first, name) == 0) return false;
  entries_.emplace_back(name, data);
  return true;
}

std::string MrgWriter::Build() const {
  std::vector<const std::pair<std::string, std::string>*> sorted;
  for (const auto& e : entries_) sorted.push_back(&e);
  std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return CompareMrgNames(a->first, b->first) < 0; });

  std::string names;
  for (auto* e : sorted) names += e->first;
  const uint32_t dataStart =
      static_cast<uint32_t>(kMrgHeaderSize + sorted.size() * kMrgRecordSize + names.size());

  std::string out(kMrgMagic, sizeof kMrgMagic);
  Put32(out, static_cast<uint32_t>(sorted.size()));
  Put32(out, static_cast<uint32_t>(names.size()));
  uint32_t nameAt = 0, dataAt = dataStart;
  for (auto* e : sorted) {
    Put32(out, nameAt);
    Put16(out, static_cast<uint32_t>(e->first.size()));
    Put16(out, 0);
    Put32(out, dataAt);
    Put32(out, static_cast<uint32_t>(e->second.size()));
    nameAt += static_cast<uint32_t>(e->first.size());
    dataAt += static_cast<uint32_t>(e->second.size());
  }
  out += names;
  for (auto* e : sorted) out += e->second;
  return out;
}

bool MrgWriter::Write(const std::string& path) const {
  std::string p = platform::NormalizePath(path);
  size_t slash = p.rfind('/');
  if (slash != std::string::npos) platform::CreateDirectories(p.substr(0, slash));
  return platform::WriteFileAtomic(p, Build());
}

}  // namespace testkit

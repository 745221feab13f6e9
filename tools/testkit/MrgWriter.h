#pragma once
// Writes ".mrg" archives in the client's layout (docs/formats.md): entries
// are sorted by name without regard to case, as the reader expects.
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class MrgWriter {
 public:
  // Adds an entry; false (and nothing added) for a name that is empty,
  // longer than 255 bytes, or already present regardless of case.
  bool Add(const std::string& name, const std::string& data);
  size_t Count() const { return entries_.size(); }
  // The archive's bytes.
  std::string Build() const;
  // Writes the archive to `path` (created with its folders); false on failure.
  bool Write(const std::string& path) const;

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace testkit

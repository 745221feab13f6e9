#pragma once
// Ini files as Windows reads and writes them: "[section]" lines and
// "key=value" lines, section and key names compared without regard to case,
// blanks around names and values ignored. A write that changes a value goes
// to disk at once (through an atomic replace), so a crash never leaves a torn
// settings file; writing the value a key already has writes nothing.
#include <string>
#include <vector>

namespace platform {

class IniFile {
 public:
  // Reads the file now; a missing file is an empty one.
  explicit IniFile(const std::string& path);

  const std::string& Path() const { return path_; }
  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  // Decimal, or hexadecimal after "$" or "0x"; `def` when absent or not a number.
  int ReadInteger(const std::string& section, const std::string& key, int def) const;
  // Each write updates the file on disk; false when the file could not be written.
  bool WriteString(const std::string& section, const std::string& key, const std::string& value);
  bool WriteInteger(const std::string& section, const std::string& key, int value);

 private:
  struct Line {
    std::string text;     // the line as it stands in the file
    std::string section;  // for a "[section]" line: its name
    std::string key;      // for a "key=value" line: its key
    std::string value;
  };
  int FindSection(const std::string& section) const;
  int FindKey(const std::string& section, const std::string& key) const;
  bool Save() const;

  std::string path_;
  std::vector<Line> lines_;
};

}  // namespace platform

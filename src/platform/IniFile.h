#pragma once
// Ini files as Windows reads and writes them: "[section]" lines and
// "key=value" lines, section and key names compared without regard to case,
// blanks around names and values ignored. A write that changes a value goes
// to disk at once (through an atomic replace), so a crash never leaves a torn
// settings file; writing the value a key already has writes nothing. A save
// of many keys holds its writes and replaces the file once at its end.
#include <string>
#include <vector>

namespace platform {

class IniFile {
 public:
  // Reads the file now; a missing file is an empty one.
  explicit IniFile(const std::string& path);

  const std::string& Path() const { return path_; }
  // Why the file could not be read ("is larger than N bytes", ...); empty
  // when it was read or is missing. The file then counts as empty.
  const std::string& Fault() const { return fault_; }
  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  // Decimal, or hexadecimal after "$" or "0x"; `def` when absent or not a number.
  int ReadInteger(const std::string& section, const std::string& key, int def) const;
  // Each write updates the file on disk; false when the file could not be written.
  bool WriteString(const std::string& section, const std::string& key, const std::string& value);
  bool WriteInteger(const std::string& section, const std::string& key, int value);
  // The writes that follow change the lines only (and succeed) until Flush,
  // which replaces the file once, with the bytes the last of them would have
  // written one by one; each write would otherwise rewrite and flush the
  // whole file.
  void HoldWrites() { holding_ = true; }
  // Ends the holding; writes the file when a held write changed it. False
  // when that write failed.
  bool Flush();

 private:
  struct Line {
    std::string text;     // the line as it stands in the file
    std::string section;  // for a "[section]" line: its name
    std::string key;      // for a "key=value" line: its key
    std::string value;
  };
  int FindSection(const std::string& section) const;
  int FindKey(const std::string& section, const std::string& key) const;
  // Writes the file now, or marks it changed while writes are held.
  bool Save();

  std::string fault_;
  std::string path_;
  std::vector<Line> lines_;
  bool holding_ = false;
  bool changed_ = false;  // a held write changed the lines
};

}  // namespace platform

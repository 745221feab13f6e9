#include "session/LookUpHistory.h"

#include <cstdint>

#include "core/FileLog.h"
#include "core/SmallHelpers.h"
#include "core/TextUtils.h"
#include "platform/Files.h"
#include "session/ContactFiles.h"

namespace lookup_history {

constexpr const char* kFileName = "LookUpItem.txt";
// A history is a few hundred short names; a file far larger than any the
// game writes is not ours to read whole.
constexpr int64_t kMaxBytes = int64_t{1} << 20;
constexpr size_t kLineBytes = 30;

enum class TRead : uint8_t { Missing, Read, Failed };

// The file's lines, each cut to its first 30 bytes (never inside a
// double-byte character). Lines end in LF or CR LF; a last line without
// an ending counts, the empty text after the last ending does not.
std::vector<std::string> SplitLines(const std::string& data) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < data.size()) {
    size_t end = data.find('\n', start);
    if (end == std::string::npos) end = data.size();
    size_t stop = end;
    if (stop > start && data[stop - 1] == '\r') --stop;
    lines.push_back(CutTextAt(data.substr(start, stop - start), kLineBytes));
    start = end + 1;
  }
  return lines;
}

// Reads the history into `lines`. `path` is where the file lies, or where
// a new one goes when it is missing.
TRead ReadFile(std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  if (!FindContactFile(kFileName, path)) return TRead::Missing;
  std::string data, fault;
  if (!platform::ReadBoundedFile(path, kMaxBytes, data, fault)) {
    WriteErrorLog("the look-up history " + path + " " + fault + "; it is not used");
    return TRead::Failed;
  }
  lines = SplitLines(data);
  return TRead::Read;
}

// Equal but for the case of ASCII letters; the bytes of a double-byte
// character are compared as they are.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && UpperCaseAscii(a) == UpperCaseAscii(b);
}

}  // namespace lookup_history

std::vector<std::string> ReadLookUpHistory() {
  std::string path;
  std::vector<std::string> lines;
  lookup_history::ReadFile(path, lines);
  return lines;
}

void SaveLookUpHistory(const std::string& name) {
  using namespace lookup_history;
  // A line break inside the name would make two lines of it.
  if (name.empty() || name.find_first_of("\r\n") != std::string::npos) return;
  // Stored as it will be read back, so a second look-up of a long name
  // finds it.
  const std::string entry = CutTextAt(name, kLineBytes);
  std::string path;
  std::vector<std::string> lines;
  if (ReadFile(path, lines) == TRead::Failed) return;  // left as it was
  for (const std::string& line : lines)
    if (SameName(line, entry)) return;
  // Kept within the reader's bound: the oldest lines (last) go first.
  std::string out = entry + "\r\n";
  for (const std::string& line : lines) {
    if (static_cast<int64_t>(out.size() + line.size() + 2) > kMaxBytes) break;
    out.append(line).append("\r\n");
  }
  if (!platform::WriteFileAtomic(path, out)) WriteErrorLog("the look-up history " + path + " cannot be written");
}

#include "platform/IniFile.h"

#include <algorithm>
#include <cstdlib>
#include <strings.h>

#include "platform/Files.h"

namespace platform {
namespace {

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
  return s.substr(b, e - b);
}

bool SameName(const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) == 0; }

}  // namespace

IniFile::IniFile(const std::string& path) : path_(ResolvePath(path)) {
  std::string content;
  if (!ReadBoundedFile(path_, kMostSettingFileBytes, content, fault_)) {
    if (!FileExists(path_)) fault_.clear();  // a missing file is an empty one
    return;
  }
  lines_.reserve(static_cast<size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
  size_t pos = 0;
  while (pos < content.size()) {
    size_t nl = content.find('\n', pos);
    if (nl == std::string::npos) nl = content.size();
    Line line;
    line.text = content.substr(pos, nl - pos);
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    pos = nl + 1;
    std::string t = Trim(line.text);
    if (t.size() >= 2 && t.front() == '[') {
      size_t close = t.find(']');
      line.section = Trim(t.substr(1, (close == std::string::npos ? t.size() : close) - 1));
      if (line.section.empty()) line.section = " ";  // keeps "[]" from looking like a key line
    } else if (!t.empty() && t[0] != ';') {
      size_t eq = t.find('=');
      if (eq != std::string::npos) {
        line.key = Trim(t.substr(0, eq));
        line.value = Trim(t.substr(eq + 1));
        if (line.value.size() >= 2 && ((line.value.front() == '"' && line.value.back() == '"') ||
                                       (line.value.front() == '\'' && line.value.back() == '\'')))
          line.value = line.value.substr(1, line.value.size() - 2);
      }
    }
    lines_.push_back(std::move(line));
  }
}

int IniFile::FindSection(const std::string& section) const {
  const std::string name = Trim(section);
  for (size_t i = 0; i < lines_.size(); ++i)
    if (!lines_[i].section.empty() && SameName(lines_[i].section, name)) return static_cast<int>(i);
  return -1;
}

int IniFile::FindKey(const std::string& section, const std::string& key) const {
  int s = FindSection(section);
  if (s < 0) return -1;
  const std::string name = Trim(key);
  for (size_t i = static_cast<size_t>(s) + 1; i < lines_.size() && lines_[i].section.empty(); ++i)
    if (!lines_[i].key.empty() && SameName(lines_[i].key, name)) return static_cast<int>(i);
  return -1;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
  int i = FindKey(section, key);
  return i < 0 ? def : lines_[static_cast<size_t>(i)].value;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
  std::string v = ReadString(section, key, "");
  if (v.empty()) return def;
  const char* p = v.c_str();
  bool neg = false;
  if (*p == '-' || *p == '+') neg = *p++ == '-';
  int base = 10;
  if (*p == '$') {
    base = 16;
    ++p;
  } else if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    base = 16;
    p += 2;
  }
  if (!*p) return def;
  char* end = nullptr;
  long long n = std::strtoll(p, &end, base);
  if (*end != '\0' || n > 0xFFFFFFFFLL) return def;
  if (base == 10 && (neg ? -n < -2147483648LL : n > 2147483647LL)) return def;
  return static_cast<int>(neg ? -n : n);
}

bool IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  int k = FindKey(section, key);
  if (k >= 0) {
    Line& l = lines_[static_cast<size_t>(k)];
    if (l.value == value) return true;  // the file already says so
    l.value = value;
    l.text = l.key + "=" + value;
    return Save();
  }
  int s = FindSection(section);
  Line nl;
  nl.key = Trim(key);
  nl.value = value;
  nl.text = nl.key + "=" + value;
  if (s < 0) {
    if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back(Line{});
    Line sl;
    sl.section = Trim(section);
    sl.text = "[" + sl.section + "]";
    lines_.push_back(sl);
    lines_.push_back(nl);
  } else {
    // After the section's last key line.
    size_t at = static_cast<size_t>(s) + 1;
    size_t last = at;
    for (size_t i = at; i < lines_.size() && lines_[i].section.empty(); ++i)
      if (!Trim(lines_[i].text).empty()) last = i + 1;
    lines_.insert(lines_.begin() + static_cast<long>(last), nl);
  }
  return Save();
}

bool IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool IniFile::Save() {
  if (holding_) {
    changed_ = true;
    return true;
  }
  std::string out;
  for (const Line& l : lines_) {
    out += l.text;
    out += "\r\n";
  }
  return WriteFileAtomic(path_, out);
}

bool IniFile::Flush() {
  holding_ = false;
  if (!changed_) return true;
  changed_ = false;
  return Save();
}

}  // namespace platform

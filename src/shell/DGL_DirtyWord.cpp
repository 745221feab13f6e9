#include "shell/DGL_DirtyWord.h"

#include "platform/Files.h"
#include "shell/Scramble.h"

DGL_DirtyWord* DirtyWords = nullptr;

void DGL_DirtyWord::LoadFromFile(const std::string& path) {
  std::string content;
  if (!platform::ReadWholeFile(path, content)) return;
  size_t pos = 0;
  while (pos < content.size()) {
    size_t nl = content.find('\n', pos);
    size_t end = nl == std::string::npos ? content.size() : nl;
    std::string line = content.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Add(UnscrambleText(line));
    pos = end + 1;
  }
}

bool DGL_DirtyWord::HasDirtyWord(const std::string& text) const {
  for (const std::string& w : words_)
    if (!w.empty() && text.find(w) != std::string::npos) return true;
  return false;
}

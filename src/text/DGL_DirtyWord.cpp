#include "text/DGL_DirtyWord.h"

#include "core/Scramble.h"
#include "core/TextUtils.h"
#include "platform/Files.h"

DGL_DirtyWord* DirtyWords = nullptr;

void DGL_DirtyWord::LoadFromFile(const std::string& path) {
  std::string content;
  if (!platform::ReadWholeFile(path, content)) return;
  for (const std::string& line : SplitTextLines(content)) Add(UnscrambleText(line));
}

bool DGL_DirtyWord::HasDirtyWord(const std::string& text) const {
  for (const std::string& w : words_)
    if (!w.empty() && text.find(w) != std::string::npos) return true;
  return false;
}

#pragma once
// The list of forbidden words refused in names and removed from chat.
#include <string>
#include <vector>

class DGL_DirtyWord {
 public:
  // Reads the scrambled list, one word per line; a missing file leaves the
  // list as it is.
  void LoadFromFile(const std::string& path);
  void Add(const std::string& word) { words_.push_back(word); }
  // True when any word occurs in the text as a run of bytes (case-sensitive,
  // not aligned to double-byte characters). An empty word never matches.
  bool HasDirtyWord(const std::string& text) const;
  const std::vector<std::string>& Words() const { return words_; }

 private:
  std::vector<std::string> words_;
};

extern DGL_DirtyWord* DirtyWords;

#pragma once
// One-line text input.
#include <string>
#include <vector>

#include "ui/Tqo_GrBasic.h"

class Tqo_Editor : public Tqo_GrBasic {
 public:
  explicit Tqo_Editor(Tqo_GrBasic* parent = nullptr) : Tqo_GrBasic(parent) {}

  std::string Text;
  // The item links embedded in the text, in the order they were inserted;
  // each record begins with the link's 5 stored bytes.
  std::vector<std::string> ItemLinks;
};

// The editor's item links as the chat requests carry them: one count byte,
// then the first 5 bytes of each link record (zero-filled when shorter).
std::string EditorItemLinks(const Tqo_Editor& editor);

#include "ui/Tqo_Editor.h"

#include <algorithm>

namespace {
constexpr size_t kLinkBytes = 5;
constexpr size_t kMaxLinks = 255;  // the count is one byte
}  // namespace

std::string EditorItemLinks(const Tqo_Editor& editor) {
  size_t n = std::min(editor.ItemLinks.size(), kMaxLinks);
  std::string out(1, static_cast<char>(n));
  for (size_t i = 0; i < n; ++i) {
    std::string link = editor.ItemLinks[i].substr(0, kLinkBytes);
    link.resize(kLinkBytes, '\0');
    out += link;
  }
  return out;
}

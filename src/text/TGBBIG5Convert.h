#pragma once
// Whole-text conversion between GB and BIG5 through the system code pages,
// for texts the operating system shows.
#include <string>

class TGBBIG5Convert {
 public:
  // GB text to BIG5 text.
  static std::string GbToBig5(const std::string& gb);
  // BIG5 text to GB text.
  static std::string Big5ToGb(const std::string& big5);
};

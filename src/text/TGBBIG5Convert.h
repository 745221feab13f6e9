#pragma once
// Whole-text conversion between GB and BIG5 for texts the operating system
// shows (message boxes, captions, formatted dates) on a traditional-Chinese
// system. Independent of the font tables of GbBig5Order.h: characters are
// mapped between their simplified and traditional forms inside GBK, and the
// code pages are converted through iconv (CP936, CP950). A traditional form
// that CP950 lacks (启 maps to 啓) takes the standard BIG5 character the font
// table gives the GB character (啟); a character with neither becomes "?".
// Least version: no received text is BIG5, so nothing converts with Big5ToGb yet (the date texts are written in digits)
#include <string>

class TGBBIG5Convert {
 public:
  // GB text to BIG5 text in traditional characters.
  static std::string GbToBig5(const std::string& gb);
  // BIG5 text to GB text in simplified characters.
  static std::string Big5ToGb(const std::string& big5);
};

#include "text/TGBBIG5Convert.h"

#include "platform/Encoding.h"

std::string TGBBIG5Convert::GbToBig5(const std::string& gb) {
  return platform::ConvertEncoding(platform::ConvertEncoding(gb, "CP936", "UTF-8"), "UTF-8", "CP950");
}

std::string TGBBIG5Convert::Big5ToGb(const std::string& big5) {
  return platform::ConvertEncoding(platform::ConvertEncoding(big5, "CP950", "UTF-8"), "UTF-8", "CP936");
}

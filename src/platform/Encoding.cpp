#include "platform/Encoding.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <map>
#include <utility>

namespace platform {
namespace {

int gCodePage = 936;

// iconv descriptors are costly to open; keep one per pair for the run.
class DescriptorCache {
 public:
  ~DescriptorCache() {
    for (auto& e : map_)
      if (e.second != reinterpret_cast<iconv_t>(-1)) iconv_close(e.second);
  }
  iconv_t Get(const char* from, const char* to) {
    auto key = std::make_pair(std::string(from), std::string(to));
    auto it = map_.find(key);
    if (it != map_.end()) return it->second;
    iconv_t cd = iconv_open(to, from);
    map_.emplace(key, cd);
    return cd;
  }

 private:
  std::map<std::pair<std::string, std::string>, iconv_t> map_;
};

iconv_t Descriptor(const char* from, const char* to) {
  static DescriptorCache cache;
  return cache.Get(from, to);
}

// Converts `text`; with `strict` the first unconvertible character ends the
// conversion with false, otherwise it becomes "?".
bool Convert(const std::string& text, const char* from, const char* to, bool strict, std::string& out) {
  out.clear();
  if (text.empty()) return true;
  iconv_t cd = Descriptor(from, to);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    out = text;
    return !strict;
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  out.resize(text.size() * 4 + 16);
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  const auto grow = [&] {
    const size_t used = static_cast<size_t>(outPtr - out.data());
    out.resize(out.size() * 2);
    outPtr = out.data() + used;
    outLeft = out.size() - used;
  };
  while (inLeft > 0) {
    size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      grow();
      continue;
    }
    // EILSEQ or EINVAL: one unconvertible or truncated character.
    if (strict) {
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      return false;
    }
    if (outLeft < 1) grow();
    *outPtr++ = '?';
    --outLeft;
    // Skip the whole offending character: a UTF-8 lead byte with its
    // continuation bytes, or a double-byte pair.
    size_t skip = 1;
    unsigned char c = static_cast<unsigned char>(*in);
    if (std::strcmp(from, "UTF-8") == 0) {
      while (c >= 0xC0 && skip < inLeft && skip < 4 && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
    } else if (c >= 0x81 && inLeft >= 2) {
      skip = 2;
    }
    if (skip > inLeft) skip = inLeft;
    in += skip;
    inLeft -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
  out.resize(static_cast<size_t>(outPtr - out.data()));
  return true;
}

}  // namespace

std::string ConvertEncoding(const std::string& text, const char* from, const char* to) {
  std::string out;
  Convert(text, from, to, false, out);
  return out;
}

bool TryConvertEncoding(const std::string& text, const char* from, const char* to, std::string& out) {
  return Convert(text, from, to, true, out);
}

void SetTextCodePage(int codePage) { gCodePage = codePage == 950 ? 950 : 936; }
const char* TextEncodingName() { return gCodePage == 950 ? "CP950" : "CP936"; }

std::string Utf8ToGame(const std::string& utf8) { return ConvertEncoding(utf8, "UTF-8", TextEncodingName()); }
std::string GameToUtf8(const std::string& game) { return ConvertEncoding(game, TextEncodingName(), "UTF-8"); }

std::vector<std::string> TypedCharacters(const std::string& utf8) {
  const std::string game = Utf8ToGame(utf8);
  std::vector<std::string> out;
  for (size_t i = 0; i < game.size();) {
    // Lead bytes of both code pages lie in 0x81..0xFE; a lead byte without
    // its trail byte stays alone.
    const size_t n = static_cast<unsigned char>(game[i]) >= 0x81 && i + 1 < game.size() ? 2 : 1;
    out.push_back(game.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace platform

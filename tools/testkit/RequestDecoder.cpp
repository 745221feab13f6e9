#include "testkit/RequestDecoder.h"

#include <cctype>
#include <cstdlib>

#include "testkit/RequestNotation.h"

namespace testkit {

namespace {

// One shape read against the request: the notation's fields in turn, each
// taking its bytes off the request.
class ShapeReader {
 public:
  ShapeReader(std::string_view shape, std::string_view request, uint8_t sessionCheck)
      : text_(shape), request_(request), sessionCheck_(sessionCheck) {}

  bool Read(DecodedRequest& out, std::string& why) {
    out_ = &out;
    Field();
    SkipBlanks();
    while (why_.empty() && Peek() == '+') {
      ++pos_;
      Field();
      SkipBlanks();
    }
    if (why_.empty() && pos_ < text_.size()) Fail("'+' expected in the shape");
    if (why_.empty() && at_ != request_.size())
      Fail(std::to_string(request_.size() - at_) + " bytes after the last field");
    why = why_;
    return why_.empty();
  }

 private:
  void Field() {
    SkipBlanks();
    if (Peek() == '[') {
      const std::string fixed = HexBlock();
      if (!why_.empty()) return;
      if (request_.substr(at_, fixed.size()) != fixed) return Fail("fixed bytes differ");
      at_ += fixed.size();
      return;
    }
    const std::string word = Word();
    if (word == "uint8") Number(1, false);
    else if (word == "uint16") Number(2, false);
    else if (word == "int16") Number(2, true);
    else if (word == "uint32") Number(4, false);
    else if (word == "int32") Number(4, true);
    else if (word == "int64") Number(8, true);
    else if (word == "str") Counted(2);
    else if (word == "str8") Counted(1);
    else if (word == "text") Rest();
    else if (word == "seq") {
      if (!Take(4)) return;
    } else if (word == "chk") {
      if (at_ >= request_.size()) return Fail("the check byte is missing");
      if (static_cast<uint8_t>(request_[at_]) != NotationCheck(request_.substr(0, at_), sessionCheck_))
        return Fail("wrong check byte");
      ++at_;
    } else {
      Fail("field '" + word + "' is no shape");
    }
  }

  // Takes `n` bytes; false (and the reason) when fewer remain.
  bool Take(size_t n) {
    if (request_.size() - at_ < n) {
      Fail("the request ends inside a field");
      return false;
    }
    at_ += n;
    return true;
  }

  uint64_t Bytes(size_t from, size_t width) const {
    uint64_t v = 0;
    for (size_t i = 0; i < width; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(request_[from + i])) << (8 * i);
    return v;
  }

  void Number(size_t width, bool isSigned) {
    const bool given = HasValue();
    const int64_t wanted = given ? Value() : 0;
    const size_t from = at_;
    if (!why_.empty() || !Take(width)) return;
    uint64_t raw = Bytes(from, width);
    int64_t v = static_cast<int64_t>(raw);
    if (isSigned && width < 8 && (raw >> (8 * width - 1)) & 1) v = static_cast<int64_t>(raw | (~uint64_t{0} << (8 * width)));
    // A value given in the notation is written as its low bytes.
    const uint64_t mask = width < 8 ? (uint64_t{1} << (8 * width)) - 1 : ~uint64_t{0};
    if (given && (static_cast<uint64_t>(wanted) & mask) != raw) return Fail("a number field differs");
    out_->numbers.push_back(v);
  }

  void Counted(size_t width) {
    const bool given = HasText();
    const std::string wanted = given ? Text() : std::string();
    const size_t from = at_;
    if (!why_.empty() || !Take(width)) return;
    const size_t n = static_cast<size_t>(Bytes(from, width));
    const size_t start = at_;
    if (!Take(n)) return;
    const std::string bytes(request_.substr(start, n));
    if (given && bytes != wanted) return Fail("a counted text differs");
    out_->texts.push_back(bytes);
  }

  void Rest() {
    const bool given = HasText();
    const std::string wanted = given ? Text() : std::string(request_.substr(at_));
    if (!why_.empty()) return;
    if (request_.substr(at_, wanted.size()) != wanted) return Fail("the text differs");
    at_ += wanted.size();
    out_->texts.push_back(wanted);
  }

  // Whether a value follows before the next '+' (or the shape's end).
  bool HasValue() {
    SkipBlanks();
    return pos_ < text_.size() && text_[pos_] != '+';
  }
  bool HasText() {
    SkipBlanks();
    return Peek() == '"' || Peek() == '[';
  }

  int64_t Value() {
    SkipBlanks();
    const size_t start = pos_;
    if (Peek() == '-') ++pos_;
    while (pos_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    const std::string token(text_.substr(start, pos_ - start));
    char* end = nullptr;
    const long long v = std::strtoll(token.c_str(), &end, 0);
    if (token.empty() || *end != '\0') Fail("number expected in the shape, got '" + token + "'");
    return v;
  }

  std::string Text() {
    if (Peek() == '[') return HexBlock();
    ++pos_;  // the opening quote
    std::string out;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      const char c = text_[pos_++];
      if (static_cast<unsigned char>(c) >= 0x81 && pos_ < text_.size()) {
        // A double-byte character: its trail byte may look like '\\'.
        out.push_back(c);
        out.push_back(text_[pos_++]);
      } else if (c == '\\' && pos_ < text_.size()) {
        const char e = text_[pos_++];
        if (e == 'x' && pos_ + 2 <= text_.size()) {
          out.push_back(static_cast<char>(std::strtol(std::string(text_.substr(pos_, 2)).c_str(), nullptr, 16)));
          pos_ += 2;
        } else {
          out.push_back(e);
        }
      } else {
        out.push_back(c);
      }
    }
    if (Peek() != '"') Fail("'\"' expected in the shape");
    else ++pos_;
    return out;
  }

  std::string HexBlock() {
    ++pos_;  // '['
    std::string out;
    for (;;) {
      SkipBlanks();
      if (Peek() == ']') {
        ++pos_;
        return out;
      }
      if (pos_ + 2 > text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[pos_])) ||
          !std::isxdigit(static_cast<unsigned char>(text_[pos_ + 1]))) {
        Fail("two hexadecimal digits expected in the shape");
        return out;
      }
      out.push_back(static_cast<char>(std::strtol(std::string(text_.substr(pos_, 2)).c_str(), nullptr, 16)));
      pos_ += 2;
    }
  }

  std::string Word() {
    SkipBlanks();
    const size_t start = pos_;
    while (pos_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  void SkipBlanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  void Fail(const std::string& why) {
    if (why_.empty()) why_ = why + " (at byte " + std::to_string(at_) + ")";
    pos_ = text_.size();
  }

  std::string_view text_;
  std::string_view request_;
  uint8_t sessionCheck_;
  DecodedRequest* out_ = nullptr;
  size_t pos_ = 0;
  size_t at_ = 0;
  std::string why_;
};

}  // namespace

uint8_t NotationCheck(std::string_view head, uint8_t sessionCheck) {
  unsigned h = sessionCheck;
  for (char c : head) h = (h * 33u + static_cast<unsigned char>(c)) % 256u;
  return static_cast<uint8_t>(h);
}

bool DecodeRequest(std::string_view notation, std::string_view request, uint8_t sessionCheck, DecodedRequest* out,
                   std::string* why) {
  std::string reasons;
  int shape = 0;
  size_t start = 0;
  for (;;) {
    const size_t end = notation.find(';', start);
    const std::string_view one = notation.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    DecodedRequest read;
    std::string reason;
    if (ShapeReader(one, request, sessionCheck).Read(read, reason)) {
      read.shape = shape;
      if (out) *out = std::move(read);
      return true;
    }
    if (!reasons.empty()) reasons += "; ";
    reasons += reason;
    if (end == std::string_view::npos) break;
    start = end + 1;
    ++shape;
  }
  if (why) *why = reasons;
  return false;
}

}  // namespace testkit

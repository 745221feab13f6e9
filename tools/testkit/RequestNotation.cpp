#include "testkit/RequestNotation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>

#include "net/RequestChecks.h"

namespace testkit {

namespace {

class Parser {
 public:
  Parser(std::string_view text, NotationContext& context) : text_(text), context_(context) {}

  std::vector<std::string> Messages() {
    std::vector<std::string> out;
    SkipBlanks();
    while (pos_ < text_.size()) {
      out.push_back(Message());
      if (failed_) return {};
      SkipBlanks();
      if (pos_ < text_.size()) Expect(';');
      SkipBlanks();
    }
    return out;
  }

 private:
  std::string Message() {
    bytes_.clear();
    checkStart_ = 0;
    sumAt_ = std::string::npos;
    lastCheck_ = 0;
    Field();
    SkipBlanks();
    while (!failed_ && pos_ < text_.size() && text_[pos_] == '+') {
      ++pos_;
      Field();
      SkipBlanks();
    }
    if (sumAt_ != std::string::npos) {
      uint32_t sum = 0;
      for (size_t i = sumAt_ + 4; i < bytes_.size(); ++i) sum += static_cast<unsigned char>(bytes_[i]);
      for (int i = 0; i < 4; ++i) bytes_[sumAt_ + i] = static_cast<char>((sum >> (8 * i)) & 0xFF);
    }
    return bytes_;
  }

  void Field() {
    SkipBlanks();
    if (Peek() == '[') {
      bytes_ += HexBlock();
      return;
    }
    std::string word = Word();
    if (word == "uint8") Put(Number(), 1);
    else if (word == "uint16" || word == "int16") Put(Number(), 2);
    else if (word == "uint32" || word == "int32") Put(Number(), 4);
    else if (word == "int64") Put(Number(), 8);
    else if (word == "str") Counted(2);
    else if (word == "str8") Counted(1);
    else if (word == "text") bytes_ += Value();
    else if (word == "links") bytes_ += context_.links;
    else if (word == "seq") {
      Put(context_.nextSeq, 4);
      context_.nextSeq += context_.seqStep;
    } else if (word == "chk") {
      lastCheck_ = NotationCheck(std::string_view(bytes_).substr(checkStart_), context_.sessionCheck);
      bytes_.push_back(static_cast<char>(lastCheck_));
    } else if (word == "mark") {
      bool walk = !bytes_.empty() && bytes_[0] == 0x06;
      bytes_.push_back(static_cast<char>(RequestMarkValue(walk ? TRequestMark::WalkPath : TRequestMark::SceneChange)));
    } else if (word == "sum") {
      sumAt_ = bytes_.size();
      bytes_.append(4, '\0');
      checkStart_ = bytes_.size();
    } else if (word == "masked") {
      Put(Number() ^ (lastCheck_ * 0x0101), 2);
    } else {
      Fail("unknown field '" + word + "'");
    }
  }

  void Counted(int width) {
    std::string v = Value();
    Put(static_cast<int64_t>(v.size()), width);
    bytes_ += v;
  }

  std::string Value() {
    SkipBlanks();
    if (Peek() == '[') return HexBlock();
    if (Peek() != '"') {
      Fail("string expected");
      return {};
    }
    ++pos_;
    std::string out;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      char c = text_[pos_++];
      if (static_cast<unsigned char>(c) >= 0x81 && pos_ < text_.size()) {
        // A double-byte character: its trail byte may look like '\\'.
        out.push_back(c);
        out.push_back(text_[pos_++]);
      } else if (c == '\\' && pos_ < text_.size()) {
        char e = text_[pos_++];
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
    Expect('"');
    return out;
  }

  std::string HexBlock() {
    Expect('[');
    std::string out;
    while (!failed_) {
      SkipBlanks();
      if (Peek() == ']') break;
      if (pos_ + 2 > text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[pos_])) ||
          !std::isxdigit(static_cast<unsigned char>(text_[pos_ + 1]))) {
        Fail("two hexadecimal digits expected");
        break;
      }
      out.push_back(static_cast<char>(std::strtol(std::string(text_.substr(pos_, 2)).c_str(), nullptr, 16)));
      pos_ += 2;
    }
    Expect(']');
    return out;
  }

  int64_t Number() {
    SkipBlanks();
    size_t start = pos_;
    if (Peek() == '-') ++pos_;
    while (pos_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    std::string token(text_.substr(start, pos_ - start));
    char* end = nullptr;
    long long v = std::strtoll(token.c_str(), &end, 0);
    if (token.empty() || *end != '\0') Fail("number expected, got '" + token + "'");
    return v;
  }

  std::string Word() {
    SkipBlanks();
    size_t start = pos_;
    while (pos_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  void Put(int64_t value, int width) {
    uint64_t v = static_cast<uint64_t>(value);
    for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }

  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  void SkipBlanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  void Expect(char c) {
    SkipBlanks();
    if (Peek() != c) Fail(std::string("'") + c + "' expected");
    else ++pos_;
  }
  void Fail(const std::string& why) {
    if (failed_) return;
    failed_ = true;
    ADD_FAILURE() << "request notation: " << why << " at offset " << pos_ << " of: " << text_;
    pos_ = text_.size();
  }

  std::string_view text_;
  NotationContext& context_;
  size_t pos_ = 0;
  bool failed_ = false;
  std::string bytes_;
  size_t checkStart_ = 0;
  size_t sumAt_ = std::string::npos;
  uint8_t lastCheck_ = 0;
};

}  // namespace

std::vector<std::string> EncodeRequests(std::string_view notation, NotationContext& context) {
  return Parser(notation, context).Messages();
}

std::string EncodeRequest(std::string_view notation, NotationContext& context) {
  std::vector<std::string> messages = EncodeRequests(notation, context);
  if (messages.size() > 1) ADD_FAILURE() << "one request expected in: " << notation;
  return messages.empty() ? std::string() : messages[0];
}

}  // namespace testkit

#include "testkit/NoticeScript.h"

#include <climits>
#include <iterator>
#include <sstream>

#include "net/TPayloadReader.h"
#include "testkit/ExchangeScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace notice_script {

// Family, group and reply code, the inviter id and the answer byte.
constexpr size_t kSparReplyBytes = 8;

// A text with its 16-bit length.
std::string Text16(const std::string& text) { return Le16(static_cast<uint32_t>(text.size())) + text; }

std::string Params(const std::vector<NoticeScript::Param>& params) {
  std::string out = Byte(static_cast<int>(params.size()));
  for (const NoticeScript::Param& p : params) out += Le32(static_cast<uint32_t>(p.value)) + Text16(p.text);
  return out;
}

bool Fault(TestGameServer& server, const std::string& what) {
  server.Faults.push_back(what);
  return true;
}

// A whole decimal number of the command's words.
bool ParseNumber(const std::string& word, int64_t low, int64_t high, int64_t& out) {
  if (word.empty()) return false;
  size_t used = 0;
  try {
    out = std::stoll(word, &used);
  } catch (...) {
    return false;
  }
  return used == word.size() && out >= low && out <= high;
}

}  // namespace notice_script

std::string NoticeScript::NumberedPayload(uint16_t number, const std::vector<Param>& params) {
  return Byte(kNumbered) + Le16(number) + notice_script::Params(params);
}

std::string NoticeScript::KindedPayload(uint8_t kind, uint16_t number, const std::vector<Param>& params) {
  std::string out = Byte(kKinded) + Byte(kind) + Le16(number);
  if (kind != kKindWithoutParams) out += notice_script::Params(params);
  return out;
}

std::string NoticeScript::EffectStartPayload(int32_t effect, int64_t remainingMs) {
  constexpr uint8_t kNoticeModeTimed = 0;
  // One entry: id, notice mode, remaining time (8 bytes), three values.
  return Byte(kEffects) + Byte(kEffectList) + Byte(kEffectStarts) + Byte(1) + Le32(static_cast<uint32_t>(effect)) +
         Byte(kNoticeModeTimed) + Le64(static_cast<uint64_t>(remainingMs)) + Le32(0) + Le32(0) + Le32(0);
}

std::string NoticeScript::EffectEndPayload(int32_t effect) {
  return Byte(kEffects) + Byte(kEffectList) + Byte(kEffectEnds) + Byte(1) + Le32(static_cast<uint32_t>(effect));
}

std::string NoticeScript::SparPayload(int32_t inviter) {
  return Byte(kSparring) + Byte(kInvitation) + Le32(static_cast<uint32_t>(inviter)) + Byte(0);
}

std::vector<std::string> NoticeScript::KillBoardPayloads() {
  using notice_script::Text16;
  std::string players = Byte(kKillBoard) + Byte(kTopPlayers) + Byte(static_cast<int>(std::size(kTopPlayers3)));
  int rank = 1;
  for (const auto& [name, value] : kTopPlayers3) players += Byte(rank++) + Le32(value) + Text16(name);
  std::string sects = Byte(kKillBoard) + Byte(kTopSects) + Byte(static_cast<int>(std::size(kTopSects2)));
  rank = 1;
  for (const auto& [code, value] : kTopSects2) sects += Byte(rank++) + Le32(value) + Byte(code);
  return {Byte(kKillBoard) + Byte(kOwnKillValue) + Le16(kOwnKills), players, sects};
}

void NoticeScript::Send(TestGameServer& server, const std::string& payload) {
  Sent.emplace_back(kNoticeMessage, payload);
  server.SendFrame(kNoticeMessage, payload);
}

bool NoticeScript::Command(TestGameServer& server, const std::string& text) {
  using notice_script::Fault;
  using notice_script::ParseNumber;
  std::istringstream in(text);
  std::string word;
  in >> word;
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (word == "#notice") {
    int64_t number = 0;
    if (words.empty() || words.size() % 2 != 1 || !ParseNumber(words[0], 0, 0xFFFF, number))
      return Fault(server, "#notice takes a number and pairs of a value and a text");
    std::vector<Param> params;
    for (size_t i = 1; i + 1 < words.size(); i += 2) {
      int64_t value = 0;
      if (!ParseNumber(words[i], INT32_MIN, INT32_MAX, value)) return Fault(server, "#notice value " + words[i]);
      params.push_back({static_cast<int32_t>(value), words[i + 1]});
    }
    Send(server, NumberedPayload(static_cast<uint16_t>(number), params));
    ++NumberedSent;
    return true;
  }
  if (word == "#kinded") {
    int64_t kind = 0, number = 0;
    if (words.size() != 2 || !ParseNumber(words[0], 0, 0xFF, kind) || !ParseNumber(words[1], 0, 0xFFFF, number))
      return Fault(server, "#kinded takes a kind and a number");
    Send(server, KindedPayload(static_cast<uint8_t>(kind), static_cast<uint16_t>(number), {}));
    ++KindedSent;
    return true;
  }
  if (word != "#timedeffect" && word != "#spar" && word != "#gift" && word != "#killboard") return false;
  if (!words.empty()) return Fault(server, word + " takes nothing after it");
  if (word == "#timedeffect") {
    Send(server, EffectStartPayload(kEffectId, kEffectMs));
    ++EffectsStarted;
    effectRunning_ = true;
    effectClockSet_ = false;
  } else if (word == "#spar") {
    Send(server, SparPayload(kInviter));
    ++InvitationsSent;
  } else if (word == "#gift") {
    if (!Gifts) return Fault(server, "#gift without the exchange script");
    Gifts->GiftClaimed = false;
    Gifts->SendGiftState(server);
    ++GiftsSent;
  } else {
    for (const std::string& payload : KillBoardPayloads()) Send(server, payload);
    ++BoardsSent;
  }
  return true;
}

bool NoticeScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.size() < 3 || request.Opcode() != kSparFamily || static_cast<uint8_t>(r[1]) != kSparGroup ||
      static_cast<uint8_t>(r[2]) != kSparReply)
    return false;
  if (r.size() != notice_script::kSparReplyBytes)
    return notice_script::Fault(server, "sparring reply of " + std::to_string(r.size()) + " bytes");
  const TPayloadReader reader(r);
  SparAnswers.push_back({reader.Int32(3), reader.Byte(7)});
  return true;
}

void NoticeScript::Step(TestGameServer& server, int64_t nowMs) {
  if (!effectRunning_) return;
  if (!effectClockSet_) {
    effectClockSet_ = true;
    effectStartMs_ = nowMs;
  }
  if (nowMs - effectStartMs_ < kEffectMs) return;
  effectRunning_ = false;
  Send(server, EffectEndPayload(kEffectId));
  ++EffectsEnded;
}

}  // namespace testkit

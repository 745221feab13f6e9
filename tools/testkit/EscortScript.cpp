#include "testkit/EscortScript.h"

#include <algorithm>

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace escort_script {

uint16_t Word(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

bool IsJobKind(uint8_t kind) { return kind >= EscortScript::kFirstJobKind && kind <= EscortScript::kLastJobKind; }

}  // namespace escort_script

bool EscortScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.empty()) return false;
  switch (static_cast<uint8_t>(r[0])) {
    case kConsign:
      return Consign(server, r);
    case kAskWaiting: {
      ++WaitingLists;
      std::string list;
      for (const TWaiting& w : Waiting)
        list += Byte(static_cast<int>(w.Sender.size())) + w.Sender + Le16(w.Item) + Le16(w.Extra) + Byte(w.Key);
      server.SendFrame(kWaitingMessage, list);
      return true;
    }
    case kTake:
      return Take(server, r);
    case kJobRequest: {
      if (r.size() < 2 || !escort_script::IsJobKind(static_cast<uint8_t>(r[1]))) {
        server.Faults.push_back("escort job request without a job kind");
        return true;
      }
      JobRequests.push_back(static_cast<uint8_t>(r[1]));
      std::string list = Byte(r[1]);
      for (int32_t pay : Jobs) list += Le32(static_cast<uint32_t>(pay));
      server.SendFrame(kJobListMessage, list);
      return true;
    }
    case kAcceptJob:
      return Accept(server, r);
    default:
      return false;
  }
}

bool EscortScript::Consign(TestGameServer& server, const std::string& r) {
  const size_t nameLength = r.size() > 1 ? static_cast<uint8_t>(r[1]) : 0;
  if (r.size() < 2 + nameLength + 6) {
    server.Faults.push_back("escort consignment cut short");
    return true;
  }
  TConsigned c;
  c.Receiver = r.substr(2, nameLength);
  const size_t at = 2 + nameLength;
  c.Item = escort_script::Word(r, at);
  c.Extra = escort_script::Word(r, at + 2);
  c.Key = static_cast<uint8_t>(r[at + 4]);
  c.Count = static_cast<uint8_t>(r[at + 5]);
  if (c.Receiver != kReceiver) {
    server.SendFrame(kStatusNotice, Byte(kNoSuchPlayerCode));
    return true;
  }
  server.SendFrame(kStatusNotice, Byte(kConsignedCode) + Byte(c.Key) + Le16(c.Item) + Le16(c.Extra) + Byte(c.Count));
  Consigned.push_back(std::move(c));
  return true;
}

bool EscortScript::Take(TestGameServer& server, const std::string& r) {
  std::vector<int32_t> lines;
  for (size_t i = 2; i < r.size(); ++i) lines.push_back(static_cast<uint8_t>(r[i]));
  for (int32_t line : lines)
    if (line < 1 || static_cast<size_t>(line) > Waiting.size()) {
      server.Faults.push_back("escort take of a line not listed");
      return true;
    }
  TakenLines.push_back(lines);
  std::string given;
  std::vector<bool> taken(Waiting.size(), false);
  for (int32_t line : lines) {
    const TWaiting& w = Waiting[static_cast<size_t>(line - 1)];
    if (taken[static_cast<size_t>(line - 1)]) continue;
    taken[static_cast<size_t>(line - 1)] = true;
    given += Le16(w.Item) + Le16(w.Extra) + Byte(w.Key);
  }
  size_t i = 0;
  std::erase_if(Waiting, [&](const TWaiting&) { return taken[i++]; });
  server.SendFrame(kItemsGiven, given);
  return true;
}

bool EscortScript::Accept(TestGameServer& server, const std::string& r) {
  if (r.size() < 2 || !escort_script::IsJobKind(static_cast<uint8_t>(r[1]))) return false;
  if (r.size() < 6) {
    server.Faults.push_back("escort job acceptance cut short");
    return true;
  }
  const auto pay = static_cast<int32_t>(escort_script::Word(r, 2) | static_cast<uint32_t>(escort_script::Word(r, 4)) << 16);
  if (pay == 0 || std::find(Jobs.begin(), Jobs.end(), pay) == Jobs.end()) {
    server.Faults.push_back("escort job acceptance of a job not offered");
    return true;
  }
  ++JobsAccepted;
  server.SendFrame(kJobItemMessage, Le16(kJobItem) + Le16(0) + Byte(0) + Le32(Money));
  return true;
}

}  // namespace testkit

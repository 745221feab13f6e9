#include "testkit/ContactsScript.h"

#include <algorithm>

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const ContactsScript::kUnknownName = "不存在";
const char* const ContactsScript::kCommand = "#refuse";

namespace {
// The scripted players the list holds at first (testkit/SocialLists.h).
const char* const kContactsScriptListed[] = {"李逍遥", "林月如"};
}  // namespace

ContactsScript::ContactsScript() : Listed(std::begin(kContactsScriptListed), std::end(kContactsScriptListed)) {}

std::string ContactsScript::ListPayload() const {
  std::string p(1, static_cast<char>(kRefuseList));
  for (const std::string& name : Listed) p += Byte(static_cast<uint8_t>(name.size())) + name;
  return p;
}

bool ContactsScript::Command(TestGameServer& server, const std::string& text) {
  if (text != kCommand) return false;
  server.SendFrame(kMessage, ListPayload());
  return true;
}

bool ContactsScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub != kAdd && sub != kRemove) return false;
  const bool add = sub == kAdd;
  const std::string name = r.substr(2);
  if (name.empty()) {
    server.Faults.push_back(std::string(add ? "refuse-list addition" : "refuse-list removal") + " without a name");
    return true;
  }
  (add ? Additions : Removals).push_back(name);
  const bool known = name != kUnknownName;
  if (known && add) {
    Listed.push_back(name);
  } else if (known) {
    const auto at = std::find(Listed.begin(), Listed.end(), name);
    if (at != Listed.end()) Listed.erase(at);
  }
  server.SendFrame(kMessage, Byte(kRefuseResult) + Byte(add ? kAddOperation : kRemoveOperation) +
                                 Byte(known ? kDone : kRefused));
  return true;
}

}  // namespace testkit

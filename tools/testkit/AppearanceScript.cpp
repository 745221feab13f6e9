#include "testkit/AppearanceScript.h"

#include <algorithm>
#include <string>

#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace appearance_script {

// Opcode, figure, portrait, the 32-bit sequence number and the check byte.
constexpr size_t kBytes = 8;

}  // namespace appearance_script

void AddAppearanceNpcEvent(std::vector<TZil_Event>& events, std::vector<TZil_Effect>& effects) {
  const auto slot = static_cast<size_t>(kAppearanceNpcEvent);
  events.resize(std::max(events.size(), slot + 1));
  effects.resize(std::max(effects.size(), slot + 1));
  events[slot].EffectIds = {kAppearanceNpcEvent};
  effects[slot].EffType = 19;
  effects[slot].CodeArg = kAppearanceService;
}

bool AppearanceScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using appearance_script::kBytes;
  const std::string& r = request.request;
  if (request.Opcode() != kFaceOff) return false;
  if (r.size() != kBytes && r.size() != kBytes + 1) {
    server.Faults.push_back("appearance request of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  const auto byte = [&r](size_t at) { return static_cast<uint8_t>(r[at]); };
  Choice choice;
  choice.figure = byte(1);
  choice.portrait = byte(2);
  choice.sequence = static_cast<uint32_t>(byte(3)) | static_cast<uint32_t>(byte(4)) << 8 |
                    static_cast<uint32_t>(byte(5)) << 16 | static_cast<uint32_t>(byte(6)) << 24;
  choice.check = byte(7);
  if (r.size() == kBytes + 1) choice.kind = byte(8);
  Choices.push_back(choice);
  return true;
}

}  // namespace testkit

#include "testkit/LightPreviewScript.h"

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

// [96 08] partner 4, lights 4, sound 1.
constexpr size_t kLightPreviewRequestBytes = 11;

}  // namespace

std::string LightPreviewScript::PreviewMessage(int32_t creator, const Preview& preview) {
  std::string out = Byte(kPreviewMessage) + Le32(static_cast<uint32_t>(creator)) + Le32(static_cast<uint32_t>(preview.Partner));
  for (uint8_t light : preview.Lights) out += Byte(light);
  return out + Byte(preview.Sound);
}

bool LightPreviewScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2 || static_cast<uint8_t>(r[1]) != kPreview) return false;
  if (r.size() != kLightPreviewRequestBytes) {
    server.Faults.push_back("light preview request of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  const TPayloadReader reader(r);
  Preview p;
  p.Partner = reader.Int32(2);
  for (size_t i = 0; i < p.Lights.size(); ++i) p.Lights[i] = reader.Byte(6 + i);
  p.Sound = reader.Byte(10);
  Previews.push_back(p);
  server.SendFrame(kSkillCreation, PreviewMessage(static_cast<int32_t>(server.CharacterId), p));
  return true;
}

}  // namespace testkit

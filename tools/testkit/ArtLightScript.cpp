#include "testkit/ArtLightScript.h"

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

bool ArtLightScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2 || static_cast<uint8_t>(r[1]) != kSoloCreation) return false;
  if (r.size() < kCreationHead) {
    server.Faults.push_back("solo art creation of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  const TPayloadReader reader(r);
  Creation c;
  c.Reference = reader.Word(2);
  c.Kind = reader.Byte(4);
  for (size_t i = 0; i < c.Lights.size(); ++i) c.Lights[i] = reader.Byte(5 + i);
  c.Sound = reader.Byte(9);
  c.Name = r.substr(kCreationHead);
  Creations.push_back(c);
  server.SendFrame(kCreationMessage, Byte(kSoloCreated) + Byte(1));
  return true;
}

}  // namespace testkit

#include "testkit/PlugInScript.h"

#include <string>

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldScript.h"
#include "testkit/WorldTableWriters.h"
#include "world/crafting/TZil_ComPos.h"

namespace testkit {

namespace {

constexpr size_t kHeader = 3, kCheck = 4;
constexpr uint8_t kFacing = 4;

uint32_t PlugInScriptAt(const std::string& r, size_t at, size_t bytes) {
  uint32_t v = 0;
  for (size_t i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(r[at + i])) << (8 * i);
  return v;
}

}  // namespace

std::string PlugInDemoItemFile() { return ItemFileRecord(kDemoProduct, "总坛木盾", 20); }

std::string PlugInDemoRecipeFile() {
  std::string record(kRecipeRecordSize, '\0');
  record[0] = static_cast<char>(kDemoProduct & 0xFF);
  record[1] = static_cast<char>(kDemoProduct >> 8);
  return record;
}

bool PlugInScript::Handle(TestGameServer& server, const ClientRequest& request, WorldScript& world) {
  const std::string& r = request.request;
  if (r.size() < kHeader || static_cast<uint8_t>(r[0]) != kFamily || static_cast<uint8_t>(r[1]) != kGroup) return false;
  const auto kind = static_cast<uint8_t>(r[2]);
  if (kind == kTravel) {
    constexpr size_t kPlace = kHeader + kCheck, kMap = kPlace + 4, kX = kMap + 2, kY = kX + 4;
    if (r.size() < kY + 4) {
      server.Faults.push_back("travel request cut short");
      return true;
    }
    Travels.push_back(static_cast<int32_t>(PlugInScriptAt(r, kPlace, 4)));
    world.EnterScene(server, static_cast<uint16_t>(PlugInScriptAt(r, kMap, 2)), static_cast<uint16_t>(PlugInScriptAt(r, kX, 4)),
                     static_cast<uint16_t>(PlugInScriptAt(r, kY, 4)), kFacing);
    return true;
  }
  if (kind == kSynthesis) {
    constexpr size_t kRecipe = kHeader + kCheck;
    if (r.size() < kRecipe + 2) {
      server.Faults.push_back("synthesis request cut short");
      return true;
    }
    Recipes.push_back(static_cast<uint16_t>(PlugInScriptAt(r, kRecipe, 2)));
    server.SendFrame(kStatusNotice, Byte(kSynthesisDone) + kSynthesisText);
    return true;
  }
  return false;
}

}  // namespace testkit

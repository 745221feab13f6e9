#include "testkit/GunScript.h"

#include <cstring>

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"

namespace testkit {

namespace gun_script {

constexpr size_t kRequestBytes = 7;
constexpr uint8_t kGunKind = 9, kBulletKind = 20;
constexpr uint8_t kGunRange = 5;
constexpr uint16_t kMagazineBits = 63 << 2, kLoadedBits = 63 << 10;

// The gun's record with its capacity (the full-quality byte) and range.
std::string GunRecord() {
  std::string record = ItemFileRecord(kGunDemoGun, "鸟铳", kGunKind, 1500, 6, 9, 8);
  auto* bytes = reinterpret_cast<uint8_t*>(record.data());
  UnscrambleItemRecord(bytes);
  bytes[TItemRecord::kMaxDurability] = kGunDemoCapacity;
  bytes[TItemRecord::kBattleRange] = kGunRange;
  UnscrambleItemRecord(bytes);  // its own inverse: scrambles again
  return record;
}

uint16_t WithCounts(uint16_t extra, int magazine, int loaded) {
  return static_cast<uint16_t>((extra & ~(kMagazineBits | kLoadedBits)) | (magazine << 2) | (loaded << 10));
}

}  // namespace gun_script

std::vector<RoleItem> GunDemoBagItems() {
  std::vector<RoleItem> items{{kGunDemoGun, kGunDemoExtra, kGunDemoGunKey}};
  for (int32_t i = 0; i < kGunDemoBagBullets; ++i) items.push_back({kGunDemoBullet, 0, kGunDemoBulletKey});
  return items;
}

std::string GunDemoItemFile() {
  return gun_script::GunRecord() + ItemFileRecord(kGunDemoBullet, "火枪子弹", gun_script::kBulletKind, 5, 0, 9, 1);
}

bool GunScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace gun_script;
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const uint8_t sub = static_cast<uint8_t>(r[1]);
  if (sub != kLoad && sub != kUnload) return false;
  if (r.size() != kRequestBytes) {
    server.Faults.push_back("gun request of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  const auto word = [&](size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(r[at]) | static_cast<uint8_t>(r[at + 1]) << 8);
  };
  const uint16_t gun = word(2), extra = word(4);
  const uint8_t key = static_cast<uint8_t>(r[6]);
  int magazine = (extra >> 2) & 63, loaded = (extra >> 10) & 63;
  if (sub == kLoad) {
    if (loaded >= kGunDemoCapacity) {
      server.Faults.push_back("gun loaded beyond its capacity");
      return true;
    }
    ++Loads;
    ++magazine;
    ++loaded;
  } else {
    if (magazine == 0) {
      server.Faults.push_back("empty gun unloaded");
      return true;
    }
    ++Unloads;
    --magazine;
    if (loaded > 0) --loaded;
  }
  GunExtra = WithCounts(extra, magazine, loaded);
  server.SendFrame(kCoupleMessage, Byte(sub == kLoad ? kLoaded : kUnloaded) + Le16(gun) + Le16(GunExtra) + Byte(key));
  return true;
}

}  // namespace testkit

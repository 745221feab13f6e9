#pragma once
// The test game server's gun: the role carries the demo gun (14902, one
// bullet in its magazine, two loaded so far of its capacity 6) and three
// bullets (58214, extra 0, key 200) in bag 3 (GunDemoBagItems; the
// records, with the gun's capacity and range, in GunDemoItemFile).
//
// A load [A3 07] + gun id + extra + key is answered with [190] 09 and the
// gun with one bullet more in its magazine (bits 2-7 of the extra) and one
// more loaded so far (bits 10-15); an unload [A3 08] with [190] 10 and one
// less of each. A load beyond the capacity, an unload of an empty gun or a
// request of another length is a fault of the run and is not answered.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

constexpr uint16_t kGunDemoGun = 14902, kGunDemoBullet = 58214;
constexpr uint8_t kGunDemoCapacity = 6, kGunDemoBulletKey = 200, kGunDemoGunKey = 100;
constexpr int32_t kGunDemoBagBullets = 3;
// The gun's extra: one bullet in the magazine, two loaded so far.
constexpr uint16_t kGunDemoExtra = (1 << 2) | (2 << 10);

std::vector<RoleItem> GunDemoBagItems();
std::string GunDemoItemFile();

class GunScript {
 public:
  static constexpr uint8_t kFamily = 0xA3, kLoad = 0x07, kUnload = 0x08;
  static constexpr uint8_t kCoupleMessage = 190, kLoaded = 9, kUnloaded = 10;

  // The gun requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  int Loads = 0, Unloads = 0;
  // The gun's extra of the last answer (the role's at first).
  uint16_t GunExtra = kGunDemoExtra;
};

}  // namespace testkit

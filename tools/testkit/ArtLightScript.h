#pragma once
// The test game server's part of the light step of a self-made art: the
// solo creation [96 04] (reference art, kind, four lights, sound, name) is
// recorded and answered with the creation's success, message 182 sub-code 4
// with result 1. A creation request cut short is a fault of the server's
// run (and answered with nothing).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class ArtLightScript {
 public:
  static constexpr uint8_t kFamily = 0x96, kSoloCreation = 0x04;
  static constexpr uint8_t kCreationMessage = 182, kSoloCreated = 4;
  // [96 04] + word + byte + 4 bytes + byte: the name follows.
  static constexpr size_t kCreationHead = 10;

  struct Creation {
    uint16_t Reference = 0;
    uint8_t Kind = 0;
    std::array<uint8_t, 4> Lights{};
    uint8_t Sound = 0;
    std::string Name;
  };

  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<Creation> Creations;
};

}  // namespace testkit

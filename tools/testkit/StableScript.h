#pragma once
// The test game server's stable and costume answers (docs/testkit.md "The
// scripted stable"):
// - "#stable" in chat (world or near, not echoed) is answered with the
//   horse list ([172] sub-message 8) of kHorses: two horse records of 22
//   bytes (stable slot, kind, name with its length byte in 15 bytes,
//   stamina, maximum stamina, tameness).
// - The horse requests [9F 01] + name (rename), [9F 05] (discard) and
//   [9F 06] + slot (take out) are kept and answered with a notice.
// - The own character enters with the costume item kDemoCostumeItem.
// - The own character's costume choice [98 96] + list + 1, entry, key is
//   kept and answered with a notice; nothing is removed server-side.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

// The costume item of the demo (the costume list's list 2) and its record
// for the supplement item file "Dat\Item4.dat" (kind 20: the third bag).
constexpr uint16_t kDemoCostumeItem = 58013;
constexpr uint8_t kDemoCostumeKey = 200;
std::string StableDemoItemFile();

struct StableHorse {
  uint8_t slot;
  uint8_t kind;
  const char* name;
  uint16_t stamina;
  uint16_t maxStamina;
  uint8_t tameness;
};

class StableScript {
 public:
  static constexpr uint8_t kHorseMessage = 172, kHorseList = 8;
  static constexpr uint8_t kHorseFamily = 0x9F, kRename = 0x01, kDiscard = 0x05, kTakeOut = 0x06;
  static constexpr uint8_t kShortcutFamily = 0x98, kCostume = 0x96;
  static const std::vector<StableHorse>& Horses();
  // The payload of the horse list (sub-code and records).
  static std::string HorseListPayload();

  bool Handle(TestGameServer& server, const ClientRequest& request);
  bool Command(TestGameServer& server, const std::string& text);

  int ListsSent = 0;
  std::vector<std::string> Renames;  // the names asked for
  int Discards = 0;
  std::vector<uint8_t> TakenOut;     // the stable slots asked for
  std::vector<std::string> Costumes;  // the three bytes of each choice
};

}  // namespace testkit

#pragma once
// The characters of the scripted world's map and the builders of the
// character messages' payloads, which tests use on their own too: the full
// (90-byte) and short (48-byte) character records, characters coming into
// view (2, 48, 97), leaving (98), walking (6), placed (7) and the own
// character entering a map (8).
//
// After the world entry the loopback server shows the three scripted
// players on the own map (two by their full record, one by the short one);
// the first of them walks between two points, one leg every few seconds,
// and after every third leg it leaves the map and comes back a little later
// (CharacterScript).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;

struct ScriptedCharacter {
  uint32_t id = 0;
  uint16_t map = 0;
  uint16_t x = 0;
  uint16_t y = 0;
  uint8_t direction = 4;
  std::string name;  // the full record's string fields hold 16 bytes
  std::string secondName;
  uint16_t sectId = 0;
  uint16_t guildId = 0;
  int16_t partyId = 0;
  uint8_t look = 0;
  uint8_t battleLook = 0;
  std::array<int16_t, 3> pieces{};
  int32_t goodEvil = 0;  // sent as the value + 2000
  uint8_t pkValue = 0;
  uint8_t statusByte = 0;
  uint8_t shapeFlags = 0;
  uint8_t uniform = 0;
  uint8_t rankTitle = 0;
  uint16_t car = 0;
  uint8_t training = 0;
  uint16_t secondCar = 0;
  std::string secondCarName;  // 10 bytes
  uint16_t pet = 0;
  std::string petName;  // 10 bytes
  uint8_t speedLevel = 20;
};

// A string[n] field: the length byte (the text's size unless `length` is
// given), then n bytes.
std::string StringField(const std::string& text, size_t n, int length = -1);
std::string FullRecord(const ScriptedCharacter& c);
std::string ShortRecord(const ScriptedCharacter& c);
// Records of id, map and the record (full: 2 and 48; short: 97).
std::string AppearPayload(const std::vector<ScriptedCharacter>& characters, bool shortRecords);
std::string LeavePayload(uint32_t id);
struct WalkRecord {
  uint32_t id = 0;
  uint16_t x = 0, y = 0, targetX = 0, targetY = 0;
};
std::string WalkPayload(const std::vector<WalkRecord>& records);
std::string PlacePayload(uint32_t id, uint16_t x, uint16_t y, uint8_t facing);
std::string SceneEnterPayload(uint16_t map, uint16_t x, uint16_t y, uint8_t facing);
// The own character's 50-byte block of the world entry.
std::string EnterBlock(uint32_t id, const std::string& name, const std::string& secondName, uint16_t map, uint16_t x,
                       uint16_t y);

// The cart kind of the walker: "到大理的镖车大队" (figure 42102).
constexpr uint16_t kWalkerCart = 47061;

// The three scripted players (testkit/SocialLists.h) standing on `map`:
// the walker at its first point (with its cart), the others at
// (kSecondX, kSecondY) and (kThirdX, kThirdY). The arrival point is
// (1100, 1000); a name stack is 80 pixels wide and stands 118 pixels up from
// its character's point, so the players stand at least 100 pixels apart
// across, or 150 down.
constexpr uint16_t kSecondX = 1300, kSecondY = 1000;
constexpr uint16_t kThirdX = 1100, kThirdY = 1150;
std::vector<ScriptedCharacter> ScriptedCharacters(uint16_t map);

// The walker of the scripted map: id 10002 between (760, 1000) and (940,
// 1000), left of the arrival point.
class CharacterScript {
 public:
  static constexpr uint32_t kWalkerId = 10002;
  static constexpr int64_t kLegMs = 4000;
  static constexpr int64_t kAwayMs = 3000;
  static constexpr int kLegsBeforeLeaving = 3;
  static constexpr uint16_t kPointAX = 760, kPointBX = 940, kPointY = 1000;

  // The characters come into view now (2, then 97); the walker's clock
  // starts at the next Step.
  void Start(TestGameServer& server);
  // Sends what is due by `nowMs` (a leg, the leave or the return); at most
  // one message per call.
  void Step(TestGameServer& server, int64_t nowMs);

  bool Started = false;
  bool Away = false;
  int Legs = 0;        // legs walked so far
  uint16_t AtX = kPointAX;  // where the walker stands (or will stand)

 private:
  uint16_t map_ = 0;
  int leftAt_ = 0;  // the leg count when it last left
  bool clockSet_ = false;
  int64_t due_ = 0;
};

}  // namespace testkit

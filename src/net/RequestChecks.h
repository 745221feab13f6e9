#pragma once
// What the client and the game server agree on beyond the request layouts:
// the check byte that some requests carry, the marker bytes, the fixed
// values of the client check, and the player ids reserved for game-master
// characters. The loopback test server uses the same values; the formulas
// are described in docs/formats.md.
#include <cstdint>
#include <string_view>

// Marker kinds: each kind has one fixed byte, the same on every request
// that carries it.
enum class TRequestMark : uint8_t {
  WalkPath,     // every fourth walk-path request [06]
  SceneChange,  // a change-scene request [08] after 30 minutes
};
uint8_t RequestMarkValue(TRequestMark kind);

// The check byte (chk) of a request whose bytes before the check field are
// `head`: folded over those bytes from the connection's session check byte.
// The byte-summed requests [6B] and [6F] pass their body only.
uint8_t RequestCheck(std::string_view head);

// The client check [18]: three fixed numbers of the client and one byte
// derived from the connection's session values.
constexpr uint32_t kClientCheckValue1 = 0x5156434Cu;
constexpr uint32_t kClientCheckValue2 = 0x0002A3E1u;
constexpr uint32_t kClientCheckValue3 = 0x7F3A1C05u;
uint8_t ClientCheckByte();

// The fixed values by which the server knows the assistant's requests
// [C1 03 02] (move-map travel) and [C1 03 03] (synthesis) as the client's own.
constexpr int32_t kPlugInReportCheck = 0x4D4D5051;
constexpr int32_t kSynthesisCheck = 0x4E595351;
// The answer [25] + this value to the land-and-house family's check message
// (opcode 188 sub-code 97); the same from every client.
constexpr uint32_t kLandHouseCheckAnswer = 0x48444C51u;
// The answer [1C 01 01] + this value to the home-furnishing family's check
// message (opcode 187 sub-code 20); the same from every client.
constexpr uint32_t kHomeFurnishingCheckAnswer = 0x46484F51u;

// The role texts of a login result that are not a character's name: a new
// account must set its first password, the account has no character yet, a
// password must be set before entering. Each is 12 bytes and holds "#",
// which a character name cannot.
constexpr std::string_view kLoginMarkerFirstPassword = "#FIRSTPASSW#";
constexpr std::string_view kLoginMarkerNoCharacter = "#NOCHARACTER";
constexpr std::string_view kLoginMarkerSetPassword = "#SETPASSWORD";

// Least version: only SendCatchManResult masks a count with MaskCatchCount, and the catching game's end is not built
// The catching game's result [98 A3]: the count travels masked with the
// request's check byte.
uint16_t MaskCatchCount(uint16_t count, uint8_t check);

// The per-battle values of the battle commands, derived from the own
// character's id and the battle's seed: the id mask (a masked fighter id is
// the id xor the mask), the count mask and the outcome mask (bytes, xor as
// well) and the key the battle commands' check byte starts from.
struct TBattleMasks {
  uint32_t IdMask = 0;
  uint8_t CountMask = 0;
  uint8_t OutcomeMask = 0;
  uint8_t CheckKey = 0;
};
TBattleMasks BattleMasks(int32_t ownId, int32_t battleSeed);
// The check byte of a battle command whose bytes before the check field
// (opcode or raw head included) are `head`: folded over them like
// RequestCheck, from the battle's check key.
uint8_t BattleCommandCheck(std::string_view head, int32_t ownId, int32_t battleSeed);

// Player ids 1..400 belong to game-master characters.
constexpr int32_t kFirstGmPlayerId = 1;
constexpr int32_t kLastGmPlayerId = 400;
inline bool IsReservedGmPlayerId(int32_t id) { return id >= kFirstGmPlayerId && id <= kLastGmPlayerId; }

// The extra chat channel needs an id below kExtraChannelBound.
constexpr int32_t kExtraChannelBound = kLastGmPlayerId + 1;

// The re-login password is kept with every byte exclusive-ored with this
// key (ScramblePassword); the re-login reads it back the same way.
constexpr uint8_t kReloginPasswordKey = 0x5A;

// The activity message's fixed replies whose values the server expects:
// sub-code 28 is answered with a team-name request [26] carrying this
// 8-character text, sub-code 82 with value 2 by [1F] and this 32-bit value.
constexpr std::string_view kActivityTeamNameReply = "QO7K2M9X";
constexpr uint32_t kActivityItemEffectReply = 0x31464551u;

// Probe values: a server message that carries one is answered at once with
// a fixed short reply and is not otherwise used.
// - A walk record [6] whose x and y are kWalkProbeX and kWalkProbeY.
constexpr uint16_t kWalkProbeX = 0xFFF1;
constexpr uint16_t kWalkProbeY = 0xFFF2;
constexpr std::string_view kWalkProbeReply = "\x24\x31";
// - A placement [7] whose facing byte is kFacingProbe.
constexpr uint8_t kFacingProbe = 0xF7;
constexpr std::string_view kFacingProbeReply = "\x24\x32";
// - A mail notice [63] whose state byte is kMailNoticeProbe.
constexpr uint8_t kMailNoticeProbe = 250;
constexpr std::string_view kMailNoticeProbeReply = "\x24\x15";
// - A service message [181] of sub-code 33 is itself the probe; its reply is
//   eight fixed bytes.
constexpr std::string_view kServiceProbeReply{"\x24\x33\x51\x4F\x38\x31\x21\x00", 8};

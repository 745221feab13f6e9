#include "testkit/MapCharacters.h"

#include "testkit/LittleEndian.h"
#include "testkit/MapSprites.h"
#include "testkit/SocialLists.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

constexpr uint8_t kAppear = 2;
constexpr uint8_t kWalk = 6;
constexpr uint8_t kPlayersAppear = 97;
constexpr uint8_t kLeave = 98;
constexpr size_t kMapCharactersNameField = 16;
constexpr size_t kCartNameField = 10;

void Put8(std::string& out, uint32_t v) { out.push_back(static_cast<char>(v & 0xFF)); }

// The part both records share from the pieces on.
std::string LookAndFollowers(const ScriptedCharacter& c) {
  std::string out;
  for (int16_t p : c.pieces) Put16(out, static_cast<uint16_t>(p));
  Put16(out, static_cast<uint32_t>(c.goodEvil + 2000));
  Put8(out, c.pkValue);
  Put8(out, c.statusByte);
  Put8(out, c.shapeFlags);
  Put8(out, c.uniform);
  Put8(out, c.rankTitle);
  Put16(out, c.car);
  Put8(out, c.training);
  Put16(out, c.secondCar);
  out += StringField(c.secondCarName, kCartNameField);
  Put16(out, c.pet);
  out += StringField(c.petName, kCartNameField);
  Put8(out, c.speedLevel);
  return out;
}

std::string Position(const ScriptedCharacter& c) {
  std::string out;
  Put16(out, c.x);
  Put16(out, c.y);
  Put8(out, c.direction);
  return out;
}

}  // namespace

std::string StringField(const std::string& text, size_t n, int length) {
  std::string field(n + 1, '\0');
  const std::string cut = text.substr(0, n);
  field[0] = static_cast<char>(length >= 0 ? length : static_cast<int>(cut.size()));
  field.replace(1, cut.size(), cut);
  return field;
}

std::string FullRecord(const ScriptedCharacter& c) {
  std::string out = Position(c);
  out += StringField(c.name, kMapCharactersNameField);
  out += StringField(c.secondName, kMapCharactersNameField);
  Put16(out, c.sectId);
  Put16(out, c.guildId);
  Put16(out, static_cast<uint16_t>(c.partyId));
  Put8(out, c.look);
  Put8(out, c.battleLook);
  return out + LookAndFollowers(c);
}

std::string ShortRecord(const ScriptedCharacter& c) { return Position(c) + LookAndFollowers(c); }

std::string AppearPayload(const std::vector<ScriptedCharacter>& characters, bool shortRecords) {
  std::string out;
  for (const ScriptedCharacter& c : characters) {
    Put32(out, c.id);
    Put16(out, c.map);
    out += shortRecords ? ShortRecord(c) : FullRecord(c);
  }
  return out;
}

std::string LeavePayload(uint32_t id) {
  std::string out;
  Put32(out, id);
  return out;
}

std::string WalkPayload(const std::vector<WalkRecord>& records) {
  std::string out;
  for (const WalkRecord& r : records) {
    Put32(out, r.id);
    Put16(out, r.x);
    Put16(out, r.y);
    Put16(out, r.targetX);
    Put16(out, r.targetY);
  }
  return out;
}

std::string PlacePayload(uint32_t id, uint16_t x, uint16_t y, uint8_t facing) {
  std::string out;
  Put32(out, id);
  Put16(out, x);
  Put16(out, y);
  Put8(out, facing);
  return out;
}

std::string SceneEnterPayload(uint16_t map, uint16_t x, uint16_t y, uint8_t facing) {
  std::string out;
  Put16(out, map);
  Put16(out, x);
  Put16(out, y);
  Put8(out, facing);
  return out;
}

std::string EnterBlock(uint32_t id, const std::string& name, const std::string& secondName, uint16_t map, uint16_t x,
                       uint16_t y) {
  std::string out;
  Put32(out, id);
  out += StringField(name, kMapCharactersNameField);
  out += StringField(secondName, kMapCharactersNameField);
  Put16(out, map);
  Put16(out, 0);
  Put16(out, x);
  Put16(out, 0);
  Put16(out, y);
  Put16(out, 0);
  return out;
}

std::vector<ScriptedCharacter> ScriptedCharacters(uint16_t map) {
  std::vector<ScriptedCharacter> out;
  const uint16_t places[3][2] = {{CharacterScript::kPointAX, CharacterScript::kPointY}, {kSecondX, kSecondY}, {kThirdX, kThirdY}};
  size_t i = 0;
  for (const ScriptedPlayer& p : ScriptedPlayers()) {
    ScriptedCharacter c;
    c.id = p.id;
    c.map = map;
    c.x = places[i][0];
    c.y = places[i][1];
    c.name = p.name;
    c.secondName = p.secondName;
    c.sectId = p.sectId;
    c.guildId = p.guildId;
    c.partyId = p.partyId;
    c.look = p.look;
    c.battleLook = p.battleLook;
    ++i;
    out.push_back(c);
  }
  // The worn pieces the sample sprites draw.
  out[0].pieces = {kSampleRobe, 0, kSampleSword};
  // 赵灵儿 and 林月如 fight beside the own fighter in the demo battle and
  // wear the swords its formation asks for.
  out[1].pieces = {kSampleRobe, 0, kSampleSword};
  out[2].pieces = {kSampleRobe, 0, kSampleSword};
  // 10003 carries no pet: she is the pet-trade demo's partner.
  out[2].pet = 52001;
  out[2].petName = "小白";
  out[2].car = 43001;
  // The walker leads an escort convoy to Dali, which follows it, and its
  // pet dog walks with it.
  out[0].car = kWalkerCart;
  out[0].pet = 52003;
  out[0].petName = "阿旺";
  return out;
}

void CharacterScript::Start(TestGameServer& server) {
  map_ = server.MapNumber;
  const std::vector<ScriptedCharacter> all = ScriptedCharacters(map_);
  server.SendFrame(kAppear, AppearPayload({all[0], all[1]}, false));
  server.SendFrame(kPlayersAppear, AppearPayload({all[2]}, true));
  Started = true;
  Away = false;
  Legs = 0;
  AtX = kPointAX;
  clockSet_ = false;
}

void CharacterScript::Step(TestGameServer& server, int64_t nowMs) {
  if (!Started) return;
  if (!clockSet_) {
    clockSet_ = true;
    due_ = nowMs + kLegMs;
    return;
  }
  if (nowMs < due_) return;
  if (Away) {
    // Back where it left.
    ScriptedCharacter walker = ScriptedCharacters(map_)[0];
    walker.x = AtX;
    server.SendFrame(kPlayersAppear, AppearPayload({walker}, true));
    Away = false;
    due_ = nowMs + kLegMs;
    return;
  }
  if (Legs > 0 && Legs % kLegsBeforeLeaving == 0 && leftAt_ != Legs) {
    server.SendFrame(kLeave, LeavePayload(kWalkerId));
    Away = true;
    leftAt_ = Legs;
    due_ = nowMs + kAwayMs;
    return;
  }
  const uint16_t to = AtX == kPointAX ? kPointBX : kPointAX;
  server.SendFrame(kWalk, WalkPayload({{kWalkerId, AtX, kPointY, to, kPointY}}));
  AtX = to;
  ++Legs;
  due_ = nowMs + kLegMs;
}

}  // namespace testkit

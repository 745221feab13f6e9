// The server's character records: the full record (90 bytes) of the
// characters coming into view or changing, the short record (48 bytes) of
// the players coming into view, and the own character's block of the world
// entry. Each is read through TPayloadReader group by group in the order of
// application and each group is applied once it is read whole, so a record
// cut short stops with a protocol error and what was applied before stays.
#include <algorithm>

#include "net/TPayloadReader.h"
#include "world/NameCharRules.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

constexpr size_t kManRecordsNameField = 16;
constexpr size_t kCartNameField = 10;
constexpr uint16_t kSubstituteMap = 3345;
constexpr uint16_t kSubstituteFigure = 10102;
constexpr int32_t kGoodEvilBias = 2000;

// A string[n] field: a length byte, then n bytes of which the first
// `length` count; a length beyond n counts n.
std::string ReadField(TPayloadReader& r, size_t n) {
  const uint8_t length = r.ReadByte();
  const std::string bytes = r.ReadBytes(n);
  return bytes.substr(0, std::min<size_t>(length, n));
}

struct TLookValues {
  std::array<int16_t, 3> Pieces{};
  int32_t GoodEvil = 0;
  uint8_t PkValue = 0;
  uint8_t StatusByte = 0;
  uint8_t ShapeFlags = 0;
  uint8_t Uniform = 0;
  uint8_t RankTitle = 0;
};

TLookValues ReadLookValues(TPayloadReader& r) {
  TLookValues v;
  for (int16_t& p : v.Pieces) p = static_cast<int16_t>(r.ReadWord());
  v.GoodEvil = static_cast<int32_t>(r.ReadWord()) - kGoodEvilBias;
  v.PkValue = r.ReadByte();
  v.StatusByte = r.ReadByte();
  v.ShapeFlags = r.ReadByte();
  v.Uniform = r.ReadByte();
  v.RankTitle = r.ReadByte();
  return v;
}

void ApplyLookValues(Tqo_Man& man, const TLookValues& v) {
  for (size_t i = 0; i < v.Pieces.size(); ++i) man.Pieces[i].ItemId = v.Pieces[i];
  man.GoodEvil = v.GoodEvil;
  man.PkValue = v.PkValue;
  man.StatusByte = v.StatusByte;
  man.ShapeFlags = v.ShapeFlags;
  man.Uniform = v.Uniform;
  man.RankTitle = v.RankTitle;
}

// The part both records share from the first cart on: carts, training,
// pet and speed.
void ReadFollowersAndSpeed(Tqo_Man& man, TPayloadReader& r) {
  const uint16_t car = r.ReadWord();
  if (car != 0) man.AttachCar(car);
  const uint8_t training = r.ReadByte();
  if (!man.IsOwn()) man.StartTraining(training);
  const uint16_t secondCar = r.ReadWord();
  const std::string secondName = ReadField(r, kCartNameField);
  if (secondCar != 0) man.AttachSecondCar(secondCar, secondName);
  const uint16_t pet = r.ReadWord();
  const std::string petName = ReadField(r, kCartNameField);
  if (pet != 0) man.AttachPet(pet, petName);
  man.SetSpeed(r.ReadByte());
}

void ReadPosition(Tqo_Man& man, TPayloadReader& r) {
  const uint16_t x = r.ReadWord();
  const uint16_t y = r.ReadWord();
  const uint8_t direction = r.ReadByte();
  man.SetX(x);
  man.SetY(y);
  man.Direction = direction;
}

}  // namespace

void Tqo_Man::ReadFullRecord(std::string& message) {
  TPayloadReader r(message);
  ReadPosition(*this, r);
  TPlayerInfo info;
  info.Name = ReadField(r, kManRecordsNameField);
  info.SecondName = ReadField(r, kManRecordsNameField);
  info.SectId = r.ReadWord();
  info.OrgId = r.ReadWord();
  info.PartyId = static_cast<int16_t>(r.ReadWord());
  info.Look = r.ReadByte();
  info.BattleLook = r.ReadByte();
  if (Player) Player->ApplyInfo(info);
  ApplyLookValues(*this, ReadLookValues(r));
  ReadFollowersAndSpeed(*this, r);
  SetState(kStanding, 0, 100, 8);
  message.erase(0, kFullRecordBytes);
}

void Tqo_Man::ReadShortRecord(std::string& message) {
  TeleportOn = 0;
  TPayloadReader r(message);
  ReadPosition(*this, r);
  ApplyLookValues(*this, ReadLookValues(r));
  ReadFollowersAndSpeed(*this, r);
  if (Player) {
    SetPlayerSectName(*Player, FactionName(Player->SectId));
    SetPlayerOrgName(*Player, GuildName(Player->OrgId));
  }
  SetState(kStanding, 0, 100, 8);
  message.erase(0, kShortRecordBytes);
}

void Tqo_Man::ReadEnterRecord(const std::string& block) {
  TPayloadReader r(block);
  const uint8_t nameLength = r.Byte(4);
  const std::string name = r.Bytes(5, kManRecordsNameField).substr(0, std::min<size_t>(nameLength, kManRecordsNameField));
  const uint8_t secondLength = r.Byte(21);
  const std::string second = r.Bytes(22, kManRecordsNameField).substr(0, std::min<size_t>(secondLength, kManRecordsNameField));
  const uint16_t map = r.Word(38);
  const uint16_t x = r.Word(42);
  const uint16_t y = r.Word(46);
  if (Player) {
    ::SetPlayerName(*Player, FixNameChars(name));
    SetPlayerSecondName(*Player, second);
  }
  MapNo = map;
  SetX(x);
  SetY(y);
  if (map == kSubstituteMap) {
    Transformed = 1;
    TransformLook = kSubstituteFigure;
  }
  Direction = 4;
  SetState(kStanding, 0, 100, 8);
}

#include "handlers/sea/SeaHqBattleMessages.h"

#include <cstddef>
#include <cstdint>

#include "core/FileLog.h"
#include "handlers/SecondLevelRoutines.h"
#include "media/TsoundForm.h"
#include "net/TPayloadReader.h"
#include "sea/model/SeaHqBattleSide.h"
#include "sea/model/SeaZoneEquipmentList.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kHeadquarters = 10000;
constexpr int32_t kHeadquartersGunX = 7368, kHeadquartersGunY = 3912;
constexpr int32_t kMarkNumberX = 7312, kMarkNumberY = 3814;
constexpr uint8_t kGate = 20, kFort = 30, kCannonTower = 40;
constexpr int32_t kSecondFlashSlot = 1;

// The whole records of `size` bytes in `fields`; a cut last one is logged.
size_t WholeRecords(const std::string& fields, size_t size, int sub) {
  if (fields.size() % size != 0)
    WriteErrorLog("opcode 188/" + std::to_string(sub) + ": " + std::to_string(fields.size() % size) +
                  " bytes after the last whole record not read");
  return fields.size() / size;
}

bool IsHit(uint8_t result) { return result == 1 || result == 2; }

void Sound(const char* name) { PlaySoundEffect(name, true); }

}  // namespace

void OnEquipmentShots(const std::string& fields) {
  if (!SeaHqBattle) return;
  const TPayloadReader r(fields);
  const size_t n = WholeRecords(fields, 6, 82);
  for (size_t i = 0; i < n; ++i) {
    const int32_t number = r.Word(i * 6), x = r.Word(i * 6 + 2), y = r.Word(i * 6 + 4);
    if (number == kHeadquarters) {
      SeaHqBattle->LaunchHeadquartersShot(x, y);
      SeaHqBattle->AddHeadquartersFlash(1, kHeadquartersGunX, kHeadquartersGunY);
      Sound("Ammu09");
      continue;
    }
    TSeaZoneEquipmentState e;
    if (number < 1 || !SeaHqBattle->Equipment(number - 1, e)) continue;
    SeaHqBattle->EquipmentShoot(number - 1, x, 5, y);
  }
}

void OnEquipmentHits(const std::string& fields) {
  if (!SeaHqBattle) return;
  const TPayloadReader r(fields);
  const size_t n = WholeRecords(fields, 7, 83);
  for (size_t i = 0; i < n; ++i) {
    const int32_t number = r.Word(i * 7), x = r.Word(i * 7 + 2), y = r.Word(i * 7 + 4);
    const bool hit = IsHit(r.Byte(i * 7 + 6));
    if (number == kHeadquarters) {
      if (hit) SeaHqBattle->AddHeadquartersFlash(2, x - 110, y - 160);
      else SeaHqBattle->AddHeadquartersFlash(15, x - 55, y - 80);
      Sound(hit ? "Ammu01" : "Ammu02");
      continue;
    }
    if (number == 0 || number > static_cast<int32_t>(kMostSeaZoneEquipment)) {
      WriteErrorLog("opcode 188/83: equipment number " + std::to_string(number) + " ends the message");
      return;
    }
    TSeaZoneEquipmentState e;
    if (!SeaHqBattle->Equipment(number - 1, e)) continue;
    // The flash shows where the equipment aimed, not at the point received.
    if (hit) SeaHqBattle->AddEquipmentFlash(number - 1, 2, kSecondFlashSlot, e.TargetY - 155, e.TargetX - 130);
    else SeaHqBattle->AddEquipmentFlash(number - 1, 15, kSecondFlashSlot, e.TargetY - 65, e.TargetX - 30);
    Sound(hit ? "Ammu01" : "Ammu02");
  }
}

void OnEquipmentDurability(const std::string& fields) {
  if (!SeaHqBattle) return;
  const TPayloadReader r(fields);
  const size_t n = WholeRecords(fields, 6, 84);
  for (size_t i = 0; i < n; ++i) {
    const int32_t number = r.Word(i * 6), durability = r.Int32(i * 6 + 2);
    if (number == 0 || number > static_cast<int32_t>(kMostSeaZoneEquipment) || durability < 0) {
      WriteErrorLog("opcode 188/84: equipment " + std::to_string(number) + " with durability " +
                    std::to_string(durability) + " ends the message");
      return;
    }
    const int32_t index = number - 1;
    TSeaZoneEquipmentState e;
    if (!SeaHqBattle->Equipment(index, e)) continue;
    SeaHqBattle->SetEquipmentDurability(index, durability);
    if (e.Kind == kGate && durability == 0) SeaHqBattle->SetSeaGateCells(0, e.X, e.Y);
    if (e.Kind == kGate || e.Kind == kFort || e.Kind == kCannonTower)
      SeaHqBattle->StartEquipmentNumber(index, durability, e.X, e.Y);
    SeaHqBattle->SetEquipmentLook(index, SeaZoneEquipmentLook(e.Kind, durability, e.Look));
  }
}

void OnEquipmentDestroyed(const std::string& fields) {
  if (!SeaHqBattle || fields.size() < 2) return;
  const int32_t number = TPayloadReader(fields).Word(0);
  TSeaZoneEquipmentState e;
  if (number < 1 || !SeaHqBattle->Equipment(number - 1, e)) return;
  SeaHqBattle->SetEquipmentLook(number - 1, SeaZoneEquipmentLook(e.Kind, 0, e.Look));
  SeaHqBattle->AddEquipmentFlash(number - 1, 16, kSecondFlashSlot, e.Y - 130, e.X - 66);
  Sound("Ammu02");
}

void OnShipSides(const std::string& fields) {
  if (!SeaHqBattle) return;
  SeaHqBattle->SetShipSides(fields);
  // The own character's camp decides its gates: the stored list is handled
  // again.
  const TPayloadReader r(fields);
  bool own = false;
  for (size_t at = 0; at + 5 <= fields.size(); at += 5) own = own || r.Int32(at) == OwnRoleId();
  if (own && CommandPanelState) HandleSeaZoneEquipmentList(CommandPanelState->SeaHqLayout);
}

void OnShipsHidden(const std::string& fields) {
  if (SeaHqBattle) SeaHqBattle->SetShipsHidden(fields);
}

void OnFortRefused(const std::string& fields) {
  if (!SeaHqBattle || fields.empty() || TPayloadReader(fields).Byte(0) != 2) return;
  Notice("距离太远或碉堡空间已满无法进入");
  SeaHqBattle->ClearRequestedFort();
}

void OnHeadquartersHit(const std::string& fields) {
  if (!SeaHqBattle || fields.size() < 4) return;
  const TPayloadReader r(fields);
  const int32_t x = r.Word(0), y = r.Word(2);
  SeaHqBattle->AddHeadquartersFlash(2, x - 100, y - 160);
  Sound("Ammu01");
  SeaHqBattle->AddHeadquartersFlash(16, x - 60, y - 120);
  Sound("Ammu02");
}

void OnHeadquartersNumber(const std::string& fields) {
  if (!SeaHqBattle || fields.size() < 4) return;
  SeaHqBattle->StartMarkNumber(TPayloadReader(fields).Int32(0), kMarkNumberX, kMarkNumberY);
}

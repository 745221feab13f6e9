#pragma once
// The object slots of the current map: touch areas, encounter areas, NPCs and
// roaming-monster spawns, each with a cell, a size and its events. The 3,200
// slots are made on the first write and reused; LoadMapObjects fills them
// from the map's object file (entry "0005"-style in "pic\NpcMrg3.mrg", else
// "pic\NpcMrg2.mrg") and then loads the map's event pack (docs/formats.md).
// Every read of the file is bounded: a record that runs past the data stops
// the parse, and what was read stays.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/RecordSlots.h"

class Tqo_MrgFile;

struct TZil_Object {
  int32_t CellX = 0, CellY = 0;  // -1 in CellX: no place, never hit
  uint8_t Facing = 1;
  int32_t PicId = -1;  // -1: an empty slot
  std::string ObjName;
  int32_t ObjID = -1;
  int32_t Aux16 = -1;
  uint8_t objType = 0;  // 0 touch, 1 encounter area, 2 NPC, 3 roaming-monster spawn
  int32_t Width = 0, Height = 0;
  uint8_t WanderMode = 0;
  int32_t PatrolX = 0, PatrolY = 0;
  std::array<uint8_t, 5> Bytes5A{255, 255, 255, 255, 255};
  std::array<uint8_t, 5> Bytes5B{255, 255, 255, 255, 255};
  std::vector<int32_t> EventIds;
  uint8_t ObjFlag = 0;
  uint8_t EncounterRate = 0;
  int32_t Aux32 = -1;
  uint8_t Req1Code = 0, Req1Mode = 0;
  int32_t Req1Value = 0;
  uint8_t Req2Code = 0, Req2Mode = 0;
  int32_t Req2Value = 0;

  // Copies the fields a placed object brings; the patrol, the two byte
  // groups, the encounter rate and Aux32 keep the slot's values.
  void Assign(const TZil_Object& source);
};

class TZil_objArray {
 public:
  static constexpr int32_t kSlots = 3200;
  static constexpr size_t kNameBytes = 30;

  // Opens the two object archives under the data folder. The event pack
  // (Zil_Event) is a global of its own, created beside the slots.
  TZil_objArray();
  ~TZil_objArray();
  TZil_objArray(const TZil_objArray&) = delete;
  TZil_objArray& operator=(const TZil_objArray&) = delete;

  // The entry name of a map: its number left-padded with "0" to four digits.
  static std::string EntryName(int32_t map);
  // Loads the map's objects and then its event pack; a map in neither
  // archive has no objects and an empty event pack.
  void LoadMapObjects(uint16_t map);
  // Parses a decoded object file into the slots (bounded; logged faults).
  void ReadMapObjects(const std::string& decoded);
  void ClearAll();
  void ClearObject(int32_t slot);
  // The lowest empty slot, -1 when all are used.
  int32_t FindFreeSlot() const;

  int32_t ObjCount = 0;
  TZil_RecordSlots<TZil_Object, kSlots> Items;
  TZil_Object Placed;  // the server-placed object before it takes a slot
  uint16_t LoadedMap = 0;  // the last map LoadMapObjects was called for
  int32_t Loads = 0;       // calls of LoadMapObjects

 private:
  std::unique_ptr<Tqo_MrgFile> archive2_, archive3_;
};

extern TZil_objArray* Zil_objArray;

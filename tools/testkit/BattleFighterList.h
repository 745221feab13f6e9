#pragma once
// The fighter snapshot [220] of the loopback server's demo battle: the own
// fighter, the scripted players 赵灵儿 (10003) and 林月如 (10004) on its
// side, and the sample monsters 野狼 (50031) and 山猪 (50032) of the NPC
// table in side-B slots 0 and 1 against them.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

struct SnapshotFighter {
  int32_t id = 0;
  uint8_t camp = 0, row = 0, column = 0, facing = 0;
  int32_t hitPoints = 0;
  uint16_t mapObjectSlot = 0;
  uint16_t statusWord = 0;
  uint8_t placement = 0;
  int32_t ownerId = 0;
};

// The long form: 26-byte records (two status bytes, no maximum override).
std::string FighterSnapshotPayload(const std::vector<SnapshotFighter>& fighters);

struct DemoBattleFighters {
  static constexpr int32_t kOwnHitPoints = 280;  // the scripted role's 气
  static constexpr int32_t kZhaoId = 10003, kLinId = 10004;
  static constexpr int32_t kWolfKind = 50031, kBoarKind = 50032;
  static constexpr int32_t kWolfHitPoints = 120, kBoarHitPoints = 150;
  static constexpr int32_t NpcFighterId(int32_t slot, int32_t kind) { return kFirstNpcId + slot * kSlotStride + kind; }
  // The side-B slot an NPC fighter id names (0.. without an upper limit),
  // -1 for a player's id (below 100,000,000).
  static constexpr int32_t SlotOfNpcId(int32_t id) { return id < kFirstNpcId ? -1 : (id - kFirstNpcId) / kSlotStride; }
  static constexpr int32_t kFirstNpcId = 100000000, kSlotStride = 100000;
  static constexpr int32_t kSideBSlots = 250;
  static std::vector<SnapshotFighter> Fighters(int32_t ownId);
};

// The headquarters battle "#battle5": the own fighter defends in camp 2
// (its cell 0/0: the battle puts it on the war map's fixed start of its
// camp) against the wolf and the boar in camp 1.
struct HeadquartersBattleFighters {
  static constexpr uint8_t kOwnCamp = 2, kAttackerCamp = 1;
  static std::vector<SnapshotFighter> Fighters(int32_t ownId);
};

// The siege battle "#siege": the own fighter against the ram (kind 50001,
// a structure fighter) in side-B slot 0.
// The fighters of "#battle WAR MAP" on the twelve-gates map: the own
// fighter and 赵灵儿 in start zone 1, the wolf and the boar in start zone 2,
// the animated marks between them.
struct TwelveBattleFighters {
  static std::vector<SnapshotFighter> Fighters(int32_t ownId);
};

struct SiegeBattleFighters {
  static constexpr int32_t kRamKind = 50001;
  static constexpr int32_t kRamHitPoints = 3000;
  static std::vector<SnapshotFighter> Fighters(int32_t ownId);
};

}  // namespace testkit

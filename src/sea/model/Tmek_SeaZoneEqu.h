#pragma once
// The sea-headquarters map's equipment (the headquarters mark, gates,
// fort blockhouses, cannon towers and mines) and the mark of the
// headquarters zone, as the ship manager keeps them: the server's record
// (kind, position, durability), the name, look and hit-number use of the
// kind, the number in the list (from 1) and the gate shape of the two gates.
#include <cstdint>
#include <memory>
#include <string>

#include "sea/model/TDru_AmmuFire.h"
#include "sea/model/TGYT_HitNumJump.h"

// Least version: the records, their set-up by kind, their two flashes and their floating numbers; the equipment itself neither steps, fires its own shot nor draws its picture
struct Tmek_SeaZoneEqu {
  int32_t X = 0, Y = 0;
  uint32_t Look = 0;
  uint8_t Kind = 0;
  int32_t Durability = 0;
  bool Active = false;
  // The two regions a contact is tested against (left, top, right, bottom).
  int32_t Region[2][4] = {};
  std::string Name;
  // Whether a hit shows a floating number over it (HitNumber is made with
  // the kind then).
  bool ShowsHitNumber = false;
  // Its place in the list, from 1.
  int32_t Number = 0;
  // 1 for the gate at x 5344, 2 for the gate at x 4816, else 0.
  uint8_t GateShape = 0;
  // Where it fired last.
  int32_t TargetX = 0, TargetY = 0;
  // The two flash slots (its muzzle and its hits); the ship manager steps,
  // draws and frees them.
  std::unique_ptr<TDru_AmmuFire> Flashes[2];
  // The floating number of its last hit (kinds 20, 30 and 40), drawn with
  // the sea's effects while not finished.
  std::unique_ptr<TGYT_HitNumJump> HitNumber;

  // Name, look and hit-number use (its floating number made) of the kind: 10 "总坛标志" (no look),
  // 20 "水闸门" 41195, 30 "炮台碉堡" 41201, 40 "炮台" 41200, 50 "大水雷"
  // 41193, 60 "小水雷" 41194; the mines show no hit number. Another kind
  // keeps its name and look.
  void SetKind(uint8_t kind);
  void SetGateShape(uint8_t shape) { GateShape = shape; }
};

struct Tmek_SeaZoneMark {
  int32_t Region[4] = {};
  // The floating number of the last headquarters hit, drawn with the sea's
  // effects while not finished.
  TGYT_HitNumJump HitNumber;
};

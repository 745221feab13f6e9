#pragma once
// The sea-headquarters war (opcode 188 sub-codes 82-90), each given the
// fields after the sub-code; records run while whole ones remain (a cut
// last record is logged and not read). Equipment numbers are 1-based table
// slots; 10000 is the headquarters itself (gun at (7368, 3912)). Nothing
// changes while no holder of the equipment table exists (SeaHqBattle).
//   82 shots (number, x, y): 10000 launches the headquarters' lob with its
//      muzzle flash and "Ammu09"; another fires that equipment (numbers
//      without equipment skipped)
//   83 hits (number, x, y, result 1/2 hit, else miss): 10000 flashes at the
//      point (miss kind 15 at -(55, 80), "Ammu02"; hit kind 2 at -(110,
//      160), "Ammu01"); an equipment's flash goes to its second slot at its
//      remembered target (miss -(30, 65), hit -(130, 155)) whatever the
//      point
//   84 durability (number, 32-bit value): stored; a gate at 0 frees its
//      passage cells (mode 0); gates, forts and towers start their floating
//      number; the look follows the durability
//   85 destroyed (number): the destroyed look, flash kind 16 in the second
//      slot at -(66, 130), "Ammu02"
//   86 / 88 ship camps / hidden flags: the body to the table's holder
//   87 fort refused (result): 2 tells "距离太远或碉堡空间已满无法进入" and
//      forgets the requested fort
//   89 headquarters hit (x, y): kind 2 at -(100, 160) "Ammu01", kind 16 at
//      -(60, 120) "Ammu02"
//   90 headquarters number: the mark's floating number at (7312, 3814)
// In 83 and 84 a number of 0 or above 1000 (in 83 other than 10000), and in
// 84 a negative durability, end the message: the records before stay done.
#include <string>

void OnEquipmentShots(const std::string& fields);
void OnEquipmentHits(const std::string& fields);
void OnEquipmentDurability(const std::string& fields);
void OnEquipmentDestroyed(const std::string& fields);
void OnShipSides(const std::string& fields);
void OnFortRefused(const std::string& fields);
void OnShipsHidden(const std::string& fields);
void OnHeadquartersHit(const std::string& fields);
void OnHeadquartersNumber(const std::string& fields);

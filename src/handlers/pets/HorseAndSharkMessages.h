#pragma once
// Opcode 172 for every first byte but 1 (the game master's view): riding
// horses, the stable, the own pet shark, the shark race and a few small
// values of the own character. The payload holds the sub-code first;
// positions below count it as 1, integers little-endian.
//
// - 2 a character's horse name; 3 its run (1 begins, 2 ends); 4 the own
//   horse's hunger ("马儿快饿死了" when hunger x 10 is below the kind's
//   limit; 0 takes the character off, "马儿回马厩" for code 5, else
//   "马儿死亡"); 5 a character stops and dismounts; 6 mounts (code - 1 and
//   the name) or dismounts for code 0; 7 17-byte records of 6 then 3;
//   8 the stable list (handlers/pets/HorseMessages.h); 9 the 22-byte own horse
//   block (Tqo_Role::ApplyHorse); 10 "马厩中的马儿 " + name + " 老死";
//   11 a character runs from (x, y) to a target, the own one's 32-bit value
//   kept; 12 "马儿正在休息，需" + seconds + "秒才能领"; 13 the block's last
//   byte.
// - 14 the whole 74-byte shark record (a shorter one changes nothing);
//   15 / 19 the training result ("训练度上升" + the rise; byte 4 trainings
//   or games today, byte 5 the further value); 16 / 18 the fullness (18
//   with its double); 17 / 21 the record cleared and the shark window
//   closed; 20 the name (16 bytes at most, on a whole character); 22 the
//   four attribute bytes and the further value; 38-40 the shark window's
//   data while it is shown.
// - 23-27, 29, 30, 34, 35 the arena room's data while no race runs; 28 starts
//   mini-game 59 (no race running: the room marked done, its dialogs
//   closed); 28, 31-33, 36, 37 then the race's data.
// - 50 a value of the own record; 51 a coin amount of the player trade
//   window (option 8 on, no study, drill or store window open); 52 the
//   shark's three values; 53 an item added.
// Other sub-codes change nothing. A message cut short is dropped (the
// dispatcher logs it).
#include <string>

void OnHorseAndShark(const std::string& payload);

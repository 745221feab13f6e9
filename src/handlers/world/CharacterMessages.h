#pragma once
// The handlers of the messages that keep the map's characters in step with
// the server: characters coming into view (full and short records),
// leaving, walking and being placed, and the world part of the own
// character entering a map. They run only in the game stage.
#include <string>

class TMessageTable;

void RegisterCharacterMessages(TMessageTable& table);

// Records of a 32-bit id, a 16-bit map number and a 90-byte full character
// record: each character is added (or reused), takes its record and its
// map; map 3345 shows it as the substitute figure.
void OnCharactersAppear(const std::string& payload);  // 2
// The same records: added when missing, record, map (no substitute figure).
void OnCharactersUpdate(const std::string& payload);  // 48
// Records of id, map and a 48-byte short record; a character that arrives
// on a running cart has the cart marked as just arrived.
void OnPlayersAppear(const std::string& payload);  // 97
// A 32-bit id: the character leaves the map (a leader takes its walking
// group with it).
void OnCharacterLeft(const std::string& payload);  // 98
// Records of id, x, y, target x, target y (16-bit each): every other
// character on the map is put halfway between where it stands and (x, y)
// and walks on to the target; the own character's records are ignored.
void OnCharactersWalk(const std::string& payload);  // 6
// Id, x, y and facing: the character is placed there; for the own character
// the walk target is forgotten and the view centred on (x, y).
void OnCharacterMove(const std::string& payload);  // 7
// Map, x, y and facing: the own character enters the map. The character
// table keeps the own character's values over the change (and its horse to
// or from map 8119), frees every other character and places the own one.
void OnSceneEnter(const std::string& payload);  // 8

#pragma once
// The battle objects of the headquarters wars as the server reports them:
// - 240: the set-up. The owner camp (a byte), then 5-byte entries of an
//   object id and a durability. On the headquarters battle maps (9601..9610,
//   9701..9705, 9711..9713) the zone slot (map mod 100) x 2 becomes the
//   current headquarters item list first; each item of the list becomes
//   the object of its index (durability 35, the owner camp), a guardian
//   altar is paired with the first guardian beast of side B (which takes
//   the altar's id as its owner), and the entries then give durabilities:
//   the staged kinds show their damage stage on the headquarters item, and
//   an object at 0 is destroyed, its footprint walkable and its item
//   destroyed too. The next step recomputes the ranges.
// - 241: the guardian reference (16-bit) the next 240 pairs with; alone it
//   does not make the next step rebuild the combined list.
// - 242: new durabilities, 5-byte entries as in 240: a trap starts its
//   strike animation (its end destroys it); any other object at 0 is
//   destroyed as in 240 and a standing tower leaves the tower count.
// - 243: an object's action state and target cell: object id, state, row,
//   column.
// An entry whose id is not the object's at its index is skipped; an id
// whose index lies outside 0..1500 is malformed: a list keeps the entries
// before it (and 240 its set-up and closing step), a single message
// changes nothing. A guardian reference outside 0..1500 pairs nobody
// (logged): the fighter's owner slot would index the objects with it.
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterBattleObjectMessages(TBattleMessageTable& table);

void OnObjectSetUp(TVH_Fight& fight, const std::string& payload);
void OnGuardianReference(TVH_Fight& fight, const std::string& payload);
void OnObjectDurability(TVH_Fight& fight, const std::string& payload);
void OnObjectAction(TVH_Fight& fight, const std::string& payload);

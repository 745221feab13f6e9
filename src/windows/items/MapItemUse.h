#pragma once
// What the aimed, scene and travel items do alike wherever they are used
// from (a bag cell or a shortcut slot): the throwing cursors and their
// refusals, the snowman and sandcastle cursors, the map greetings, the
// beggars' call, the sea captain's test, the memory-point list and the
// panel's text questions. The callers keep what differs (emptying a
// shortcut slot, hiding the inventory).
#include <cstdint>
#include <string>

class Tqo_CommandForm;

namespace map_items {

// Whether the character's state lets it throw the item; a blocked state
// (riding, a coach, at sea, another) is told with the item's own notice.
// False without a notice for an item that is not thrown.
bool MayThrow(uint16_t item);
// The item's throwing cursor loaded as cursor 57, which becomes the kind;
// no click handler.
void AimThrow(uint16_t item);

// The snowman 58106 and the sandcastle 63012: only an organisation member
// builds one, and not where the scene forbids building; the refusal is
// told.
bool MayBuildFigure(uint16_t item);
// The figure's cursor (59 for the snowman, 102 for the sandcastle), no
// click handler.
void AimFigure(uint16_t item);

// The fireworks thrown at a point (37007-37011, 37013-37015): cursor 44
// carries the item instance with the action flag set.
void AimFirework(uint16_t item, uint16_t second, uint8_t third);

// The map greetings 31062, 31080, 40774, 40917 and 58110: [98 03] with the
// item's byte, the dragon-boat wish for 40917, and the screen flash.
void SendMapGreeting(uint16_t item);

// The beggars' call (40420): not in a battle, only a beggar (sect type 26)
// and only in the wild (the own map number a multiple of 1000); [94 04].
void CallBeggars();

// The own character sits in the boat it captains while the ship sails.
bool CaptainAtSea();

// The memory-point list of "乾坤诀" (remember this place, or travel);
// nothing while the list dialog shows.
void ShowMemoryPointList();

// The wish of 58108 (at most 32 bytes), asked for the panel's wish handler.
void AskWish();
// The hunt order 48036: the panel keeps the item instance and asks whom
// to hunt.
void AskHuntTarget(uint16_t item, uint16_t second, uint8_t third);

// The text dialog asks for the command panel; the answer goes to the
// panel's handler while that panel lives.
void AskPanelText(const std::string& prompt, void (Tqo_CommandForm::*handler)(bool, const std::string&));

}  // namespace map_items

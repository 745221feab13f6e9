#pragma once
// What the player's clicks on world objects (world/objects/TDru_ItemNpc.h) ask of
// the server, after the client's own checks: the roasting window at a camp
// fire with a grill, a grill on the own camp fire, a wish at the wish tree,
// the sandcastle item on a sandcastle, and work or the work permits at a
// resource node. Every refusal is a notice (colour 0) and no request.
//
// ClickWorldObject by the object's kind:
//   camp fire   counts only with the mouse in the fire's 96 x 96 screen box;
//               more than 100 pixels (truncated) between the own character
//               and the fire's base point (left + 52, top + 76): "距离太远";
//               else, while the roasting window is closed and the fire has a
//               grill (neither 0 nor 255): [98 12] + fire id, and the fire
//               becomes the command panel's remembered object (the window
//               reads it when the server's answer opens it)
//   wish tree   with cursor kind 58 only: [98 A2] + the panel's wish text,
//               as it is (no length prefix)
//   sandcastle  with cursor kind 102 only: the shortcut slot the cursor
//               records (not 255) is cleared, then [98 5B] + its id
//   node        an ore node only where the clicked map point lies in a
//               world object's footprint (else nothing at all); out of the
//               held tool's reach "距离太远，无法工作或授权", without the
//               energy "(精力不足)无法工作" (both set cursor kind 0); on the
//               own work node a matching tool under a cursor kind arms the
//               tool action (skill state 0); neither working nor owning it:
//               "你无法在此资源区工作" and nothing more; the owner's plain
//               click starts a farm plot's work at once, asks for a wood or
//               ore node's permitted workers ([A0 07] + node, the node
//               remembered) while the permit window is closed, and does
//               nothing on fish; with a cursor kind the owner's matching
//               tool arms the tool action. An armed tool action starts the
//               work (scene work time and flag, Tmek_HighLevelSkill::StartWork
//               with the held tool).
// PlaceGrillOnCampFire: a camp fire without grill (255) only; the own fire
// sends [98 11] + id, another's "不是自个儿的营火堆".
//
// The entries (InstallWorldObjectClicks): a left map click on a hovered
// world object (the ObjectClick chain), the cursor kinds 22, 56 and 58 (58
// and 56 end at kind 0), the tool cursors' click (Tqo_Role::ToolClick leaves
// a world object to it); kind 63's map click is WorldObjectCursorClick too
// (registered with its work step by the scene controller), kinds 59 and 102
// by the command panel's figure clicks, kind 52 by the grill item's armed
// click (GrillCursorClick).
#include <cstdint>

#include "ui/TPoint.h"

class TDru_ItemNpc;
class TMapClick;

// The distance of two points, truncated: the square root of the sum of the
// 64-bit squares, rounded down (exact for every 32-bit difference).
int64_t TruncatedDistance(int64_t dx, int64_t dy);

void ClickWorldObject(TDru_ItemNpc& object);
void PlaceGrillOnCampFire(TDru_ItemNpc& object);

// The window manager's hovered object when it is a world object; nullptr
// otherwise.
TDru_ItemNpc* HoveredWorldObject();

// A map click under a cursor kind that hands world objects their click:
// with a world object hovered, ClickWorldObject; then kinds 56, 58, 59 and
// 102 end at kind 0. True when a world object took the click.
bool WorldObjectCursorClick(int32_t kind);

// The grill item's click (cursor kind 52): the kind becomes 0; more than
// 100 pixels (truncated) between the own character and the clicked map
// point "距离太远", whatever is hovered; else PlaceGrillOnCampFire on the
// hovered world object.
void GrillCursorClick(TPoint mapPoint);

// The per-tick pass's last step: the open roasting window is closed when
// the slot it watches holds no object (or it found none, -1), or holds
// another object than its camp fire (the fire went and the slot was taken
// again before this tick).
void CloseRoastingWindowWhenFireGone();

// Joins the map click's object chain (in front of what it held) and
// registers the cursor kinds' clicks above and the tool click's hand-over.
void InstallWorldObjectClicks(TMapClick& click);

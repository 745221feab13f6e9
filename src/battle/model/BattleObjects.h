#pragma once
// The headquarters' buildings as battle objects (war kinds 5, 11, 13, 15
// and 12 on battle maps 9601..9603): placed from the headquarters item list
// with their footprints written into the terrain costs, their health tied
// to the summoned fighters they stand for, and on the thinker client the
// towers that shoot and the traps that spring.
//
// Every routine does nothing (TowerChooseTarget answers -1) without a
// battle; object loops run over min(objectCount, 1501) objects; footprint
// cells outside the cost grid (rows and columns 0..250) are never written.
#include <cstdint>

#include "scene/TZil_KBuildingNPC.h"

class TVH_Fight;

// The battle scene's load: the objects from the current item list (at most
// 1501; more are logged once), their anchors, footprints, reach and
// variant, the standing tower count and the footprints' terrain costs.
// Battle variants 5 and 6 keep the object list of an earlier load and only
// place it again. In war kinds 5 and 15 the model's bytes enlarge44005 and
// enlarge44007 grow the objects of kinds 44005 and 44007 by a cell each way
// (nothing sets them yet).
void PlaceBattleObjects();
// Side-B fighter `slot`'s hit points became `hitPoints`: the object it
// stands for follows them (0..35) and falls with it.
void SyncLinkedObjectHealth(int32_t slot, int32_t hitPoints);
// A fighter of `camp` arrived on the cell: on the thinker, the intact enemy
// traps there (state 0, no strike ordered yet) spring (command 241,
// sub-code 3, the object's index).
void TriggerTrapsAt(int32_t row, int32_t column, int32_t camp);
// Once per automation step (the thinker, war kinds 5 and 15): each idle
// tower in use and not destroyed may choose a fighter to shoot (command
// 243, sub-code 3). Only the combined list's first 256 entries of its 500
// can be shot at; a later choice is remembered but not shot.
void TowersChooseShots();
// The combined-list index of the fighter tower `object` shoots at; -1 none.
int32_t TowerChooseTarget(int32_t object);

// --- The item -> object set-up shared by the scene load and the set-up message ----

// Which side-B fighter an object of kinds 41391..41399 stands for (the
// other summon-object kinds always take the first side-B fighter of a kind
// 44003..44999 but 44008).
enum class TSummonLink : uint8_t {
  FirstSlot,  // side-B slot 0, whatever its kind
  OwnKind,    // the first side-B fighter whose kind is the object's own
};
enum class TLinkResult : uint8_t {
  None,       // not a summon-object kind, or no fighter to link
  Linked,
  BadSerial,  // the link serial lies outside 0..1500: nothing linked
};
// Object `index` (0..1500) becomes headquarters item `item`: in use, kind,
// sub id, state, id, NPC row, health 35 and `team`; then, for a summon
// object, LinkSummonedFighter. Anchor and footprint are left alone.
TLinkResult FillObjectFromItem(TVH_Fight& fight, int32_t index, const ZilBattleItems::TItem& item, uint8_t team,
                               TSummonLink rule);
// A summon object and the side-B fighter (slots below countB) it stands for
// are linked through the link serial `guardianRef`: the model's linked kind
// becomes the fighter's kind, the object's id 200,000,000 + serial x
// 100,000 + its sub id, which the fighter takes as its owner id, and the
// serial becomes the fighter's owner slot.
TLinkResult LinkSummonedFighter(TVH_Fight& fight, int32_t index, TSummonLink rule);
// The set-up the server orders: objects 0 up to the item count (at most
// 1501, more are logged) from the current headquarters item list, of camp
// `ownerCamp`, the summon objects linked by TSummonLink::FirstSlot; a link
// serial outside 0..1500 is logged once under `who`.
void SetUpObjectsFromItems(TVH_Fight& fight, uint8_t ownerCamp, const char* who);
// Object `index` (0..1500) falls: destroyed, its footprint passable, its
// headquarters item destroyed too.
void DestroyBattleObject(TVH_Fight& fight, int32_t index);

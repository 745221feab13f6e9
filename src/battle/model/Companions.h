#pragma once
// Companions and fleeing fighters.
//
// A companion is a side-B fighter of kind 38179 that stands for a player's
// fighter while that player lets the battle run automatically. It shares
// its owner's cell: on the owner's client the companion is seen and the AI
// plays it, the owner's record is hidden and follows it; on every other
// client the companion is hidden. Hidden means `placement` 1 (out of the
// target lists); the link is the companion's `ownerSlot` and the owner's
// `companionSlot`.
//
// A fleeing fighter is an NPC of kinds 40116..40122 the battle armed to flee
// (`fleeing`): its next move goes to its flee cell (`fleeRow`,
// `fleeColumn`), and standing on a flee cell of the grid it leaves the
// battle (`escaped`). Kind 60393 retreats when its hit points run low.
//
// No battle, or a slot outside 0..249: nothing.
#include <cstdint>

// Side-B slot of a companion whose ownerId is set: links it to its owner on
// side A and hides the record the local client does not show.
void LinkCompanionToOwner(int32_t slot);
// Side-A fighter `index` has moved: its companion walks after it.
void SyncCompanionToOwner(int32_t index);
// The companion in side-B slot `slot` is dissolved: on the owner's client
// the owner reappears where the companion stood; the link goes.
void PlaceOwnerAtCompanion(int32_t slot);
// The local fighter's companion was just ordered to move: the hidden local
// fighter takes its cell, facing and walk target.
void FollowCompanion(int32_t slot);
// A click on the battle field ends automatic mode ("自动功能取消") unless
// the local fighter is confused (status 10) or has no companion.
void CancelAutoOnClick();
// Before a side-B fighter moves: an armed fleeing fighter that has not fled
// runs to its flee cell instead (row and column replaced, `fleeing` set).
void BeginFlee(int32_t slot, bool& fleeing, int32_t& row, int32_t& column);
// A fleeing fighter without owner standing on a flee cell leaves the
// battle with its name and "逃跑".
void CheckFleeCell(int32_t slot);
// Kind 60393 at a fifth of its hit points or below turns to AI mode 7.
void CheckRetreatAtLowHealth(int32_t slot);

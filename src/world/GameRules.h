#pragma once
// Game rules read across subsystems.
#include <cstdint>
#include <string>

// The own character's battle flag is set and the battle in progress is not
// of war kind 11: the own client commands this battle, so its frames are
// paced (the main loop) and its commands wait for the send token.
bool IsRoleBattleFlagSet();

// In GM mode, whether the character (0: the own one) is one of the four
// reserved game-master characters (ids 1..4, ours).
bool IsReservedGmCharacter(int32_t id);

// The staff band: the ids 100..300 of the game masters' characters. A
// chat line from one names its sender "GM"; in a battle a local fighter of
// the band sees the fighters' ids, the target-id filter and, with the
// control key held, the detail view without the cell objects.
bool IsStaffBandId(int32_t id);

// The map where the command panel refuses commands and the self-training
// window trains (map 10718).
bool IsCommandBannedMap(int32_t map);

// The maps where no one-on-one sparring is asked for or accepted: the
// contacts' invitation is refused there and an invitation received there is
// answered No whatever the player chose.
bool IsSparringBannedMap(int32_t map);

// A merchant's status byte (11-18 and 138-145): a merchant is not invited
// to spar, and the own character with such a second status byte neither
// sees a sparring question nor accepts one from its own id.
bool IsMerchantStatusByte(uint8_t statusByte);

// Whether any bag entry of the own character holds the wedding invitation
// card (item 40386); false without the own character.
bool HasInvitationCard();

#pragma once
// What the uses of inner power cost the own character, and the level of a
// learned art the uses test.
//
// Healing an internal injury, forcing the acupoints and expelling poison
// cost the role's cost setting (attribute 175) times its inner-power
// maximum, divided by 300; the product is taken in 64 bits, as a 32-bit
// maximum times the setting does not fit 32. The tendon-changing art
// (易筋经, art 1002) costs less the higher the art stands.
#include <cstdint>
#include <optional>

class Tqo_Role;

// InnerForceSetting x MaxInnerForce / 300, integer division.
int64_t InnerPowerUseCost(const Tqo_Role& role);

// The tendon-changing art's cost at art level `level`: 60 at 50..59, ten
// less for each ten levels up to 10 at 100, 0 for any other level.
int32_t TendonArtCost(int32_t level);

// The level of the first skill slot holding `skill`; nothing when no slot
// holds it.
std::optional<uint16_t> LearnedArtLevel(const Tqo_Role& role, uint16_t skill);

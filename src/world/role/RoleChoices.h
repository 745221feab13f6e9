#pragma once
// What the own character chose in the list choices, kept beside the role
// and the scene so the many units that know those need not know this: the
// remembered place chosen to travel to (1-10, 0 none) and the name of the
// last player an organisation order named.
#include <cstdint>
#include <string>

struct TRoleChoices {
  int32_t ChosenRememberedPlace = 0;
  std::string LastTargetName;
};

// The choices of the run.
extern TRoleChoices RoleChoices;

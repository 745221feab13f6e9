#include "world/role/RoleChoices.h"

TRoleChoices RoleChoices;

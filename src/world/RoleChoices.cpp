#include "world/RoleChoices.h"

TRoleChoices RoleChoices;

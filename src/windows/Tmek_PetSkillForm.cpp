#include "windows/Tmek_PetSkillForm.h"

Tmek_PetSkillForm* PetSkillForm = nullptr;

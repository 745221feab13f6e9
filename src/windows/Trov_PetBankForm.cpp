#include "windows/Trov_PetBankForm.h"

Trov_PetBankForm* PetBankForm = nullptr;

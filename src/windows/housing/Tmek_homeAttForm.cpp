#include "windows/housing/Tmek_homeAttForm.h"

#include "core/Lifetime.h"

Tmek_homeAttForm* mek_homeAttForm = nullptr;

uint8_t ChosenSignboardKind() { return mek_homeAttForm ? mek_homeAttForm->ChosenSignKind : 0; }

void SetChosenSignboardKind(uint8_t kind) {
  if (!mek_homeAttForm) CreateGlobal(StageLifetime(), mek_homeAttForm, "mek_homeAttForm");
  mek_homeAttForm->ChosenSignKind = kind;
}

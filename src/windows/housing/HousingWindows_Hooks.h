#pragma once
// Sets the housing window family's hooks (world/HousingWindowHooks.h) that
// these windows serve: ShowConfirmation (the confirmation dialog,
// windows/housing/Tmek_OkCancelForm.h), ShowChoiceMenu and FreeChoiceMenu
// (the choice menu, windows/housing/Tmek_PickUpForm.h), ShowInputDialog
// (the input dialog, windows/housing/Tmek_InPutForm.h) and ShowOffer (the offer window,
// windows/housing/Tmek_TradeAnsForm.h). They are cleared with the stage.
void InstallHousingWindowHooks();

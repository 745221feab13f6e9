#pragma once
// Sets the housing window family's hooks (world/housing/HousingWindowHooks.h) that
// these windows serve: ShowConfirmation (the confirmation dialog,
// windows/housing/Tmek_OkCancelForm.h), ShowChoiceMenu and FreeChoiceMenu
// (the choice menu, windows/housing/Tmek_PickUpForm.h), ShowInputDialog
// (the input dialog, windows/housing/Tmek_InPutForm.h) and ShowOffer (the offer window,
// windows/housing/Tmek_TradeAnsForm.h), CloseAttributeWindow (the house
// attribute window, windows/housing/Tmek_homeAttForm.h), StartDecoration
// and DecorationListChanged (the decoration window,
// windows/housing/TROV_HomeWorkForm.h) and ShowStorage (the storage window,
// windows/housing/TROV_HomeStoreForm.h). They are cleared with the stage.
void InstallHousingWindowHooks();

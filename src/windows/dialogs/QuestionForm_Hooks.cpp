// The standard dialogs' steps that the world and the scene reach through
// StandardDialogHooks: each keeps the guard of the dialog it reaches.
#include <string>

#include "core/Lifetime.h"
#include "platform/Input.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/TDru_ScrollBar.h"
#include "windows/lifeskills/AdvancedSkillChoices.h"
#include "windows/lists/ExchangeLists.h"
#include "windows/storage/StorageLists.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "windows/dialogs/TQuestionForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/StandardDialogHooks.h"

namespace {

using TChoiceMethod = void (TDru_Form::*)(int32_t);
using TChoiceRoutine = void (*)(int32_t);

// The lists whose choice is a routine of their feature rather than the
// dialog's own; nullptr for the others.
TChoiceRoutine ChoiceRoutine(TListChoice choice) {
  switch (choice) {
    case TListChoice::ProspectResource: return ProspectResourceChoice;
    case TListChoice::RestoreItem: return RestoreItemChoice;
    default: return nullptr;
  }
}

TChoiceMethod ChoiceMethod(TListChoice choice) {
  switch (choice) {
    case TListChoice::SeaHeadquarters: return &TDru_Form::OnSeaHeadquartersChoice;
    case TListChoice::ConfessionBoard: return &TDru_Form::OnConfessionBoardChoice;
    case TListChoice::HeavenlyWeapon: return &TDru_Form::OnHeavenlyWeaponChoice;
    case TListChoice::Elixir: return &TDru_Form::OnElixirChoice;
    case TListChoice::ElixirConversion: return &TDru_Form::OnElixirConversionChoice;
    case TListChoice::TokenEffect: return &TDru_Form::OnTokenEffectChoice;
    case TListChoice::ToolGroup: return &TDru_Form::OnToolGroupChoice;
    case TListChoice::SiegeSide: return &TDru_Form::OnSiegeSideChoice;
    case TListChoice::ProspectResource:
    case TListChoice::RestoreItem: break;
  }
  return &TDru_Form::OnSeaHeadquartersChoice;
}

// The tool groups' list keeps its scroll bar at the right of its wider
// background.
void PlaceToolGroupScrollBar(TDru_Form& d) {
  if (d.ScrollBar) d.ScrollBar->SetBounds(361, d.ScrollBar->UpButton->Height, 15, d.Height - 87);
  d.SetScrollUpButton(362, 0, 0, 0, "");
  d.SetScrollDownButton(362, 313, 0, 0, "");
  d.SetScrollThumb(362, 0, 0, 0, "");
  d.MoveScrollBar(-2, static_cast<int16_t>(65508));
}

void ShowListMenu(const TListMenu& menu) {
  if (!Dru_Form || Dru_Form->Shown) return;
  TDru_Form& d = *Dru_Form;
  d.SetBounds(menu.Left, menu.Top, menu.Width, menu.Height);
  d.BackPicture = menu.Picture;
  d.Title = menu.Title;
  d.TitleColor = static_cast<uint16_t>(menu.ColourValue);
  d.TitleLeft = menu.OffsetValue;
  d.LineColor = menu.LineColour;
  d.LineLeft = menu.LineLeft;
  if (menu.TitleTop) d.TitleTop = menu.TitleTop;
  d.LargeTitle = menu.LargeTitle;
  d.ClearLines();
  const bool toolGroups = menu.Choice == TListChoice::ToolGroup;
  if (toolGroups) PlaceToolGroupScrollBar(d);
  d.UserValue1 = menu.UserValue1;
  if (menu.UserValue2) d.UserValue2 = *menu.UserValue2;
  if (const TChoiceRoutine routine = ChoiceRoutine(menu.Choice)) {
    d.OnLineClick = routine;
  } else {
    const TChoiceMethod method = ChoiceMethod(menu.Choice);
    d.OnLineClick = [method](int32_t line) {
      if (Dru_Form) (Dru_Form->*method)(line);
    };
  }
  for (const std::string& line : menu.Lines) d.AddLine(line);
  if (menu.LineHeight) d.SetLineHeight(menu.LineHeight);
  if (menu.TextTop) d.SetTextTop(menu.TextTop);
  d.ShowList(menu.Mode);
  if (toolGroups && d.ScrollBar) d.ScrollBar->OnChange = [](int32_t position) {
    if (Dru_Form) Dru_Form->OnToolGroupScroll(position);
  };
}

}  // namespace

void InstallStandardDialogHooks() {
  FreeGlobal(&StandardDialogHooks);
  TStandardDialogHooks& h = StandardDialogHooks;
  h.AskNumber.Set([](const std::string& prompt, int32_t maximum, TNumberAnswer answer, TDialogOwner owner) {
    if (TextInputForm) TextInputForm->AskNumber(prompt, maximum, std::move(answer), owner);
  });
  h.AskText.Set([](const std::string& prompt, TTextAnswer answer, TDialogOwner owner) {
    if (TextInputForm) TextInputForm->AskText(prompt, std::move(answer), owner);
  });
  h.AskItemRename.Set([](int32_t item) {
    if (TextInputForm) TextInputForm->AskTextWithTag(item, "确定选择「更改名称」", RenameEntered, CommandForm);
  });
  h.AskYesNo.Set([](int32_t tag, const std::string& prompt, TYesNoAnswer answer, TDialogOwner owner) {
    if (OKCancelForm) OKCancelForm->AskYesNo(tag, prompt, std::move(answer), owner);
  });
  h.ShowMessage.Set([](const std::string& text) {
    if (MessageForm) MessageForm->ShowMessage(text);
  });
  h.AskPlace.Set([](const std::string& prompt, TTextAnswer answer, TDialogOwner owner) {
    if (!Dru_TextInputForm)
      CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, TDru_TextInputForm::kPlaces);
    Dru_TextInputForm->AskText(prompt, std::move(answer), owner);
  });
  h.ShowList.Set(ShowListMenu);
  h.ShowWeaponChoice.Set([](int32_t kind) {
    if (Dru_Form) Dru_Form->ShowWeaponChoice(kind);
  });
  h.ReturnToStorageList.Set(ReturnToStorageList);
  h.PressCountdownButton.Set([] {
    if (Dru_OKCancelForm && Dru_OKCancelForm->CancelButton)
      Dru_OKCancelForm->CancelButton->MouseDown(platform::mbLeft, 0, 0, 0);
  });
  ProgramLifetime().Record("StandardDialogHooks", &StandardDialogHooks,
                           [](void* hooks) { static_cast<TStandardDialogHooks*>(hooks)->Clear(); });
}

// The list dialog's handlers of the NPC services' set-ups. The features
// behind them (the sea headquarters, the heavenly weapons, the elixirs,
// the tokens, the tool groups, the siege sides and the weapon smith) take
// the recorded calls when they exist; the confession board's menu goes to
// its own handler and the scene effects' menus act (SceneEffectMenus.h).
#include <string>

#include "windows/social/ConfessionBoard.h"
#include "windows/events/SceneEffectMenus.h"
#include "windows/dialogs/TDru_Form.h"

namespace {

std::string DruFormServiceChoicesCall(const char* name, int32_t value) { return std::string(name) + " " + std::to_string(value); }

// Records the call, then the menu's line acts.
void Acts(TDru_Form& d, const char* name, int32_t line, void (*choice)(int32_t)) {
  d.ServiceChoices.push_back(DruFormServiceChoicesCall(name, line));
  choice(line);
}

}  // namespace

void TDru_Form::OnSeaHeadquartersChoice(int32_t line) { Acts(*this, "OnSeaHeadquartersChoice", line, SeaHeadquartersChoice); }
void TDru_Form::OnConfessionBoardChoice(int32_t line) { ConfessionMenuChoice(line); }
void TDru_Form::OnHeavenlyWeaponChoice(int32_t line) { Acts(*this, "OnHeavenlyWeaponChoice", line, HeavenlyWeaponChoice); }
void TDru_Form::OnElixirChoice(int32_t line) { Acts(*this, "OnElixirChoice", line, InnerCoreChoice); }
void TDru_Form::OnElixirConversionChoice(int32_t line) { Acts(*this, "OnElixirConversionChoice", line, InnerCoreConvertChoice); }
void TDru_Form::OnTokenEffectChoice(int32_t line) { Acts(*this, "OnTokenEffectChoice", line, ItemEffectQueryChoice); }
void TDru_Form::OnToolGroupChoice(int32_t line) { ServiceChoices.push_back(DruFormServiceChoicesCall("OnToolGroupChoice", line)); }
void TDru_Form::OnToolGroupScroll(int32_t position) { ServiceChoices.push_back(DruFormServiceChoicesCall("OnToolGroupScroll", position)); }
void TDru_Form::OnSiegeSideChoice(int32_t line) { Acts(*this, "OnSiegeSideChoice", line, SiegeSideChoice); }

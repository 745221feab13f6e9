// The list dialog's handlers of the NPC services' set-ups. The features
// behind them (the sea headquarters, the heavenly weapons, the elixirs,
// the tokens, the tool groups, the siege sides and the weapon smith) take
// the recorded calls when they exist; the confession board's menu goes to
// its own handler.
#include <string>

#include "windows/ConfessionBoard.h"
#include "windows/TDru_Form.h"

namespace {

std::string Call(const char* name, int32_t value) { return std::string(name) + " " + std::to_string(value); }

}  // namespace

void TDru_Form::OnSeaHeadquartersChoice(int32_t line) { ServiceChoices.push_back(Call("OnSeaHeadquartersChoice", line)); }
void TDru_Form::OnConfessionBoardChoice(int32_t line) { ConfessionMenuChoice(line); }
void TDru_Form::OnHeavenlyWeaponChoice(int32_t line) { ServiceChoices.push_back(Call("OnHeavenlyWeaponChoice", line)); }
void TDru_Form::OnElixirChoice(int32_t line) { ServiceChoices.push_back(Call("OnElixirChoice", line)); }
void TDru_Form::OnElixirConversionChoice(int32_t line) {
  ServiceChoices.push_back(Call("OnElixirConversionChoice", line));
}
void TDru_Form::OnTokenEffectChoice(int32_t line) { ServiceChoices.push_back(Call("OnTokenEffectChoice", line)); }
void TDru_Form::OnToolGroupChoice(int32_t line) { ServiceChoices.push_back(Call("OnToolGroupChoice", line)); }
void TDru_Form::OnToolGroupScroll(int32_t position) { ServiceChoices.push_back(Call("OnToolGroupScroll", position)); }
void TDru_Form::OnSiegeSideChoice(int32_t line) { ServiceChoices.push_back(Call("OnSiegeSideChoice", line)); }

#pragma once
// The command panel's information lists in the shared list dialog: the
// game tips (Tqo_CommandForm::LoadTips, ShowTip), the light-shadow effects
// playing over the own character with the question that deletes one, the
// own character's timed effects with their time left, and the prize list of
// the training-point exchange (Tqo_CommandForm::ShowExchangeList). The
// panel places the dialog and sets its title and columns for the first
// three; these routines fill the lines and answer the choices.
#include <cstdint>
#include <string>

class TDru_Form;

// The tips list: one line "number.title" (the title padded to 35 bytes)
// for each tip of the tips file, which is read on the first call.
int32_t FillTipRows(TDru_Form& d);

// The light shadows: one line "name  time left" for each of the own
// character's three flashing pictures that plays a definition, in order;
// the definition ids are remembered in Tags1, one a line. Returns the lines.
int32_t FillLightShadowList(TDru_Form& d);
// A line 1-3 whose picture still plays asks "是否要删除光影[name]"; other
// lines and pictures that stopped do nothing.
void LightShadowChosen(TDru_Form& d, int32_t line);
// Yes sends [9F 3A 03] + the id (16-bit) and closes the list.
void ConfirmDeleteLightShadow(TDru_Form* owner, bool ok, int32_t id);

// The timed effects: the three timed pills still working ("杀气不减丹",
// "练功丹", "内力不减丹"), then every running effect of the timed-effect
// table, each with the time it has left. Returns the lines added.
int32_t FillActiveEffectsList(TDru_Form& d);
// One timed line: a name of more than 20 bytes is left out (false); one
// shorter than 15 bytes is padded with blanks to 16; then the time left.
bool AddTimedLine(std::string name, int64_t ms, TDru_Form& d);

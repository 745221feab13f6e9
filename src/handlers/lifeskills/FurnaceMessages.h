#pragma once
// The server's replies to the alchemy furnace (resource-zone family 189,
// the fields after the sub-code). A reply too short for its fields is a
// protocol error (TProtocolError) and changes nothing.
#include <string>

// Sub-code 34: kind byte, 16-bit level, 32-bit experience: the own alchemy
// skill.
void OnRefiningSkill(const std::string& fields);
// Sub-code 35 (no fields): the furnace window, when it exists, burns from
// now.
void OnFurnaceTick(const std::string& fields);
// Sub-code 36: 16-bit product, 16-bit extra, key byte, number byte: the
// composition's result (windows/lifeskills/Tmek_GoldStoveForm.h, ComposeResult).
void OnFurnaceResult(const std::string& fields);

#pragma once
// What the feature-list, exchange, scene-menu, panel-list, weapon, equipment
// and prospecting handlers share: a refusal on the notice line, a request
// queued on the game connection, the usual "确定选择「name」？" question, the
// per-line value of a list, an item's record and name, and item codes.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "windows/dialogs/Tqo_OKCancelForm.h"

class TDru_Form;
struct TLineItem;

// A refusal notice in the system colour (or the given colour index).
void ChoiceNotice(const std::string& text, uint8_t colour = 0);
// Queues the request as it stands.
void ChoiceSend(const std::string& request);
// The request head: the given bytes as one string.
std::string RequestBytes(std::initializer_list<uint8_t> bytes);
// Asks "确定选择「" + name + "」？" with the tag; the list dialog owns it.
void AskChosen(const std::string& name, int32_t tag, TYesNoAnswer answer);
// The value of 0-based index `index` in one of the dialog's per-line lists;
// false when the list holds no such index.
bool IndexValue(const std::vector<int32_t>& list, int32_t index, int32_t& out);
bool IndexText(const std::vector<std::string>& list, int32_t index, std::string& out);
// A name text: not empty, every byte above 32 or the start of a two-byte
// character.
bool IsValidNameText(const std::string& text);
// Item number (16-bit), value (16-bit) and the flag byte.
std::string ChoiceItemCode(uint16_t item, uint16_t value, uint8_t flags);
std::string ChoiceItemCode(const TLineItem& item);
// The item code of the item whose use opened the list (the command panel's
// UsedItemNumber, UsedItemValue, UsedItemQuality).
std::string UsedItemCode();

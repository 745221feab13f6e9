#pragma once
// Small steps the feature choices of the list dialog share: the notice,
// an item's name, a raw request and an item's code bytes.
#include <cstdint>
#include <string>

struct TItemRecord;
struct TLineItem;

// One notice on the chat log's notice line (colour 0).
void ChoiceNotice(const std::string& text);
// The item table's record of an item; nullptr for an item without one.
const TItemRecord* ChoiceItemRecord(uint16_t item);
// The item table's name of an item; empty for an item without a record.
std::string ChoiceItemName(uint16_t item);
// The request bytes queued as they are.
void SendChoiceBytes(const std::string& request);
// Item number (16-bit), value (16-bit) and the flag byte.
std::string ChoiceItemCode(uint16_t item, uint16_t value, uint8_t flags);
std::string ChoiceItemCode(const TLineItem& item);
// The item code of the item whose use opened the list (the command panel's
// UsedItemNumber, UsedItemValue, UsedItemQuality).
std::string UsedItemCode();

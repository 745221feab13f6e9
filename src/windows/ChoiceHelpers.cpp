#include "windows/ChoiceHelpers.h"

#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "windows/TDru_Form.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_NoteForm.h"
#include "world/ItemTable.h"

void ChoiceNotice(const std::string& text) {
  if (NoteForm) NoteForm->AddSystemMessage(text, 0);
}

const TItemRecord* ChoiceItemRecord(uint16_t item) {
  uint16_t at = 0;
  const TItemRecord& record = ItemRecord(item, &at);
  return ItemTable && at ? &record : nullptr;
}

std::string ChoiceItemName(uint16_t item) {
  const TItemRecord* record = ChoiceItemRecord(item);
  return record ? record->Name() : std::string();
}

void SendChoiceBytes(const std::string& request) {
  if (Commute) Commute->Send(request);
}

std::string ChoiceItemCode(uint16_t item, uint16_t value, uint8_t flags) {
  return Int16ToBytes(item) + Int16ToBytes(value) + std::string(1, static_cast<char>(flags));
}

std::string ChoiceItemCode(const TLineItem& item) { return ChoiceItemCode(item.Item, item.Value, item.Flags); }

std::string UsedItemCode() {
  if (!CommandForm) return ChoiceItemCode(0, 0, 0);
  return ChoiceItemCode(CommandForm->UsedItemNumber, CommandForm->UsedItemValue, CommandForm->UsedItemQuality);
}

#include "windows/lists/ListChoiceSupport.h"

#include <vector>

#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/items/ItemTable.h"

void ChoiceNotice(const std::string& text, uint8_t colour) {
  if (NoteLog) NoteLog->AddSystemMessage(text, colour);
}

void ChoiceSend(const std::string& request) {
  if (Commute) Commute->Send(request);
}

std::string RequestBytes(std::initializer_list<uint8_t> bytes) {
  std::string out;
  for (uint8_t b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

void AskChosen(const std::string& name, int32_t tag, TYesNoAnswer answer) {
  if (OKCancelForm) OKCancelForm->AskYesNo(tag, "确定选择「" + name + "」？", std::move(answer), Dru_Form);
}

bool IndexValue(const std::vector<int32_t>& list, int32_t index, int32_t& out) {
  const int32_t* v = TDru_Form::LineEntry(list, index + 1);
  if (!v) return false;
  out = *v;
  return true;
}

bool IndexText(const std::vector<std::string>& list, int32_t index, std::string& out) {
  const std::string* v = TDru_Form::LineEntry(list, index + 1);
  if (!v) return false;
  out = *v;
  return true;
}

bool IsValidNameText(const std::string& text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<uint8_t>(text[i]);
    if (b >= 0x81 && b <= 0xFE && i + 1 < text.size()) {
      ++i;
      continue;
    }
    if (b <= 32) return false;
  }
  return true;
}

std::string ChoiceItemCode(uint16_t item, uint16_t value, uint8_t flags) {
  return Int16ToBytes(item) + Int16ToBytes(value) + std::string(1, static_cast<char>(flags));
}

std::string ChoiceItemCode(const TLineItem& item) { return ChoiceItemCode(item.Item, item.Value, item.Flags); }

std::string UsedItemCode() {
  if (!CommandForm) return ChoiceItemCode(0, 0, 0);
  return ChoiceItemCode(CommandPanelState->UsedItemNumber, CommandPanelState->UsedItemValue, CommandPanelState->UsedItemQuality);
}

#include "windows/Tqo_NoteForm.h"

Tqo_NoteForm* NoteForm = nullptr;

void Tqo_NoteForm::AddSystemMessage(const std::string& text, int colour) { SystemMessages.push_back({text, colour}); }

void Tqo_NoteForm::AddChatLine(const std::string& text, int kind, bool parseLinks, int32_t sender) {
  ChatLines.push_back({text, kind, parseLinks, sender});
}

#include "windows/Tqo_NoteForm.h"

Tqo_NoteForm* NoteForm = nullptr;

void Tqo_NoteForm::AddSystemMessage(const std::string& text, int colour) { SystemMessages.push_back({text, colour}); }

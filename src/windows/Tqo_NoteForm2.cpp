#include "windows/Tqo_NoteForm2.h"

Tqo_NoteForm2* NoteForm2 = nullptr;

#include "ui/TZil_Editor.h"

TZil_Editor::TZil_Editor(Tqo_GrBasic* parent) : Tqo_Editor(parent) { LinkLimit = 0; }

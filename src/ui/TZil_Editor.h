#pragma once
// The one-line editor of the mail windows (recipient and title): a
// Tqo_Editor that holds plain text only. A mail's names and title go out
// as counted or padded texts, where an item link's zero byte would cut
// them, so a text holding a link is refused whole (typed, pasted or
// inserted), and SetText leaves every link out.
#include "ui/Tqo_Editor.h"

class TZil_Editor : public Tqo_Editor {
 public:
  explicit TZil_Editor(Tqo_GrBasic* parent = nullptr);
};

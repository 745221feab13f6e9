#include "windows/Tqo_ControlForm.h"

#include <iterator>

#include "ui/TWindowLayout.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/Tqo_NoteForm2.h"
#include "windows/Tqo_TagButton.h"

Tqo_ControlForm* ControlForm = nullptr;

namespace {

using W = Tqo_ControlForm;

// The chat editor and the eight command buttons; the bar places them.
const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Editor, .Slot = ChildSlot<&W::ChatEditor>},
    {.Slot = ChildSlotAt<&W::CommandButtons, 0>, .Create = NewChild<Tqo_TagButton>},
    {.Slot = ChildSlotAt<&W::CommandButtons, 1>, .Create = NewChild<Tqo_TagButton>},
    {.Slot = ChildSlotAt<&W::CommandButtons, 2>, .Create = NewChild<Tqo_TagButton>},
    {.Slot = ChildSlotAt<&W::CommandButtons, 3>, .Create = NewChild<Tqo_TagButton>},
    {.Slot = ChildSlotAt<&W::CommandButtons, 4>, .Create = NewChild<Tqo_TagButton>},
    {.Slot = ChildSlotAt<&W::CommandButtons, 5>, .Create = NewChild<Tqo_TagButton>},
    {.Slot = ChildSlotAt<&W::CommandButtons, 6>, .Create = NewChild<Tqo_TagButton>},
    {.Slot = ChildSlotAt<&W::CommandButtons, 7>, .Create = NewChild<Tqo_TagButton>},
};
static_assert(std::size(kChildren) == 1 + Tqo_ControlForm::kCommandButtons);

}  // namespace

Tqo_ControlForm::Tqo_ControlForm() { BuildChildren(this, kChildren); }

void Tqo_ControlForm::CycleSmallLog() {
  bool shown = SmallLogStep == 2;
  SmallLogStep = shown ? 0 : static_cast<uint8_t>(SmallLogStep + 1);
  if (NoteForm2 && MenuHandler) MenuHandler->SetWindowVisible(NoteForm2, shown);
}

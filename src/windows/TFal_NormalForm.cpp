#include "windows/TFal_NormalForm.h"

#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "ui/StageWindows.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "world/NormalFormHooks.h"

TFal_NormalForm* Fal_NormalForm = nullptr;

namespace {

// The close box stays unplaced until a kind places it.
const TChildDecl kNormalFormChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Slot = ChildSlot<&TFal_NormalForm::CloseBox>},
};

}  // namespace

TFal_NormalForm::TFal_NormalForm(int32_t kind) : Kind(kind) { BuildChildren(this, kNormalFormChildren); }

void TFal_NormalForm::SetNoteText(const std::string& text, uint16_t colour, uint8_t fontSize, int32_t left,
                                  int32_t top) {
  NoteText = text;
  NoteColour = colour;
  NoteFontSize = fontSize;
  NoteLeft = left;
  NoteTop = top;
}

void TFal_NormalForm::CloseInstance() { FreeGlobal(&Fal_NormalForm); }

TFal_NormalForm* TFal_NormalForm::ShowNew(int32_t kind, int32_t value) {
  CreateGlobalWindow(Fal_NormalForm, "Fal_NormalForm", true, kind);
  Fal_NormalForm->Value = value;
  return Fal_NormalForm;
}

void TFal_NormalForm::ShowInnerCores(bool extraBag) {
  constexpr int32_t kPlainBags = 3, kExtraBag = 4;
  CloseInstance();
  ShowNew(extraBag ? kExtraBag : kPlainBags, 0);
  if (Commute) Commute->Send(std::string("\x31\xAF\x02", 3));
}

void InstallNormalFormHooks() {
  NormalFormHooks.Close.Set([] { TFal_NormalForm::CloseInstance(); });
  NormalFormHooks.ShowNew.Set([](int32_t kind, int32_t value) { TFal_NormalForm::ShowNew(kind, value); });
  StageLifetime().Record("multi-purpose window hooks", nullptr, [](void*) {
    NormalFormHooks.Close.Clear();
    NormalFormHooks.ShowNew.Clear();
  });
}

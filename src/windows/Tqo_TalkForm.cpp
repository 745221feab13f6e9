#include "windows/Tqo_TalkForm.h"

#include <utility>

#include "scene/TZil_EventPack.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/Tqo_NPC.h"

Tqo_TalkForm* TalkForm = nullptr;

namespace {
std::string PageText(const std::string& text) { return text.substr(0, Tqo_TalkForm::kPageBytes); }
}  // namespace

void Tqo_TalkForm::Clear() {
  Pages.clear();
  PageEvents.clear();
  ChoiceTexts.clear();
  SpeakerName.clear();
  HasChoices = false;
  PageIndex = 0;
}

void Tqo_TalkForm::SetNpc(Tqo_NPC* npc) { npc_.Reset(npc); }

Tqo_NPC* Tqo_TalkForm::Npc() const { return static_cast<Tqo_NPC*>(static_cast<TMapObject*>(npc_.Get())); }

void Tqo_TalkForm::SetText(const std::string& text) {
  if (Pages.empty()) Pages.emplace_back();
  Pages[0] = PageText(text);
}

const std::string& Tqo_TalkForm::Text() const {
  static const std::string kNone;
  return Pages.empty() ? kNone : Pages[0];
}

void Tqo_TalkForm::SetChoices(const std::vector<std::string>& texts) {
  ChoiceTexts.assign(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(std::min(texts.size(), kMaxChoices)));
  HasChoices = !ChoiceTexts.empty();
}

void Tqo_TalkForm::Open() {
  PageIndex = 0;
  while (PageIndex + 1 < static_cast<int32_t>(Pages.size()) && Pages[static_cast<size_t>(PageIndex)].empty())
    ++PageIndex;
  if (MenuHandler) {
    MenuHandler->ShowLater(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void Tqo_TalkForm::ShowTextPages(const std::vector<std::string>& pages) {
  Pages.clear();
  for (size_t i = 0; i < pages.size() && i < kMaxPages; ++i) Pages.push_back(PageText(pages[i]));
  PageEvents.assign(Pages.size(), 0);
  onChoice_ = nullptr;
  Open();
}

void Tqo_TalkForm::ShowPages(const std::vector<std::string>& pages, const std::vector<int32_t>& events) {
  ShowTextPages(pages);
  for (size_t i = 0; i < PageEvents.size() && i < events.size(); ++i) PageEvents[i] = events[i];
}

void Tqo_TalkForm::ShowWithCallback(std::function<void(int32_t index)> onChoice) {
  if (Pages.empty()) Pages.emplace_back();
  Pages.resize(1);
  onChoice_ = std::move(onChoice);
  Open();
}

void Tqo_TalkForm::NextPage() {
  const int32_t count = static_cast<int32_t>(Pages.size());
  if (PageIndex + 1 >= count) {
    Close();
    return;
  }
  ++PageIndex;
  while (PageIndex < count && Pages[static_cast<size_t>(PageIndex)].empty()) ++PageIndex;
  if (PageIndex >= count) Close();
}

void Tqo_TalkForm::Choose(int32_t index) {
  if (!HasChoices || index < 0 || static_cast<size_t>(index) >= ChoiceTexts.size()) return;
  if (MenuHandler) MenuHandler->SetModal(false, this);
  // The choice runs while its effect is still the running one, so the
  // effects it queues wait behind it.
  if (auto pick = onChoice_) pick(index);
  Close();
}

void Tqo_TalkForm::Close() {
  if (MenuHandler) {
    MenuHandler->SetModal(false, this);
    MenuHandler->HideLater(this);
  } else {
    SetVisible(false);
  }
  onChoice_ = nullptr;
  if (Zil_Event) Zil_Event->CloseFight = 0;
  const uint32_t ticket = EffectTicket;
  EffectTicket = 0;
  if (SceneCtrl) SceneCtrl->PopEffect(ticket);
}

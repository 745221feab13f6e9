#include "windows/social/ConfessionBoard.h"

#include <algorithm>

#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "session/ConfessionRecords.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lists/ListChoiceSupport.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/social/TValentNotePop.h"
#include "windows/services/TZil_EditMailForm.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint16_t kPostTicket = 37280, kPostBarrier = 64588, kCheerTicket = 64589;
constexpr uint32_t kPostMoney = 99999, kFeeMoney = 9999;
constexpr int32_t kFullList = 999;
constexpr int32_t kPopLeft = 460, kPopTop = 150;
constexpr const char* kNothingYet = "目前没有任何告白";
constexpr const char* kSubTitle = "告白者      对象      人气";

std::string ShortName(const std::string& name) { return name.substr(0, TConfessionRecords::kNameBytes); }

std::string ConfessionBoardPadded(std::string text, size_t bytes) {
  if (text.size() < bytes) text.append(bytes - text.size(), ' ');
  return text;
}

bool Holds(uint16_t item) { return Role && Role->CheckItemCount(item, 0, 1); }
uint32_t ConfessionBoardMoney() { return Role ? Role->Money : 0; }

// The ranking or the list in the dialog: 295 x 280 on "cwugon2", the large
// title, the column words, the scroll bar along the right edge.
void OpenBoardList(TDru_Form& d, int32_t left, const char* title) {
  d.SetBounds(left, 140, 295, 280);
  d.BackPicture = "cwugon2";
  d.Title = title;
  d.LargeTitle = true;
  d.TitleColor = 1344;
  d.TitleTop = 30;
  d.LineColor = 31;
  d.LineLeft = 40;
  d.SubTitle = kSubTitle;
  d.SubTitleColor = 2113;
  d.SubTitleLeft = 40;
  d.ScrollBar->SetBounds(272, 70, 15, 230);
}

void ShowBoardList(TDru_Form& d) {
  d.ShowList(2);
  d.SetLineHeight(20);
  d.SetTextTop(80);
}

void ViewRanking(TDru_Form& d) {
  if (MsgSender) MsgSender->SendServiceRequest(1);
  if (ConfessionRecords.RankingCount == 0) {
    ChoiceNotice(kNothingYet);
    return;
  }
  OpenBoardList(d, 170, "告白排行榜");
  for (const TConfessionRank& r : ConfessionRecords.Ranking) {
    if (r.Id == 0) break;
    d.AddLine(ConfessionLine(ShortName(r.Confessor), ShortName(r.Target), r.Popularity));
  }
  d.OnLineHover = ConfessionHover;
  ShowBoardList(d);
}

void Post() {
  if (ConfessionRecords.ListCount >= kFullList) {
    ChoiceNotice("『告白名额已满，请等待有空的名额，再告白。』");
    return;
  }
  const int32_t own = Role ? Role->RoleId : 0;
  const auto& list = ConfessionRecords.List;
  if (std::any_of(list.begin() + 1, list.end(), [own](const TConfessionEntry& e) { return e.Id == own; })) {
    ChoiceNotice("您已经告白过了");
    return;
  }
  if (!Holds(kPostTicket) || Holds(kPostBarrier) || ConfessionBoardMoney() <= kPostMoney) {
    ChoiceNotice("您的条件不符合，请参考月老的刊登告白教学。");
    return;
  }
  TZil_EditMailForm& form = ComposeWindow(TZil_EditMailForm::kConfession);
  form.RecipientEditor->Clear();
  // The client's texts are GB already: the title needs no conversion.
  form.TitleEditor->SetText("情人节告白信");
  form.TitleEditor->Editable = false;
  form.TitleEditor->Relayout();
  if (MenuHandler) MenuHandler->SetFocus(form.RecipientEditor);
}

void Cheer(TDru_Form& d) {
  if (MsgSender) MsgSender->SendServiceRequest(3);
  if (ConfessionRecords.ListCount == 0) {
    ChoiceNotice(kNothingYet);
    return;
  }
  OpenBoardList(d, 230, "告白名单");
  for (size_t n = 1; n <= TConfessionRecords::kList; ++n) {
    const TConfessionEntry& e = ConfessionRecords.List[n];
    if (e.Id == 0) break;
    d.AddLine(ConfessionLine(ShortName(e.Confessor), ShortName(e.Target), e.Popularity));
  }
  d.OnLineClick = ConfessionCheerClick;
  ShowBoardList(d);
}

void HidePop(TValentNotePop& pop) {
  if (MenuHandler) MenuHandler->SetWindowVisible(&pop, false);
  else pop.SetVisible(false);
}

}  // namespace

std::string ConfessionLine(const std::string& confessor, const std::string& target, int64_t popularity) {
  return ConfessionBoardPadded(confessor, 12) + ConfessionBoardPadded(target, 11) + std::to_string(popularity);
}

void ConfessionMenuChoice(int32_t line) {
  if (!Dru_Form) return;
  TDru_Form& d = *Dru_Form;
  d.Close();
  switch (line) {
    case 1: ViewRanking(d); break;
    case 2: Post(); break;
    case 3: Cheer(d); break;
    case 4:
      if (Dru_OKCancelForm)
        Dru_OKCancelForm->AskWithCountdown(
            0, "确定要删除告白？ 需要手续费1万两。", 0, [](bool yes, int32_t) { ConfessionDeleteConfirmed(yes); },
            Dru_Form);
      break;
    default: break;
  }
}

void ConfessionHover(int32_t index) {
  if (!Dru_Form || !Dru_Form->ConfessionPop) return;
  TValentNotePop& pop = *Dru_Form->ConfessionPop;
  if (index < 0 || index >= static_cast<int32_t>(TConfessionRecords::kRanking)) {
    HidePop(pop);
    return;
  }
  pop.ClearLines();
  const TConfessionRank& r = ConfessionRecords.Ranking[static_cast<size_t>(index)];
  if (r.Id != 0) {
    const std::string target = ShortName(r.Target);
    pop.Lines.emplace_back();
    pop.Lines.push_back("告白者：" + ShortName(r.Confessor));
    pop.Lines.push_back("对象 ： " + target);
    pop.Lines.push_back("标题：" + r.Title);
    pop.AddText("内容：" + r.Content);
    pop.Lines.emplace_back();
    if (!r.Reply.empty()) pop.AddText(target + " 的回覆：" + r.Reply);
  }
  pop.SetItemCount(static_cast<int32_t>(pop.Lines.size()));
  pop.SetBounds(kPopLeft, kPopTop, pop.Width, pop.Height);
  if (MenuHandler) {
    MenuHandler->AddWindow(&pop);
    MenuHandler->SetWindowVisible(&pop, true);
  } else {
    pop.SetVisible(true);
  }
}

void ConfessionCheerClick(int32_t line) {
  if (!Dru_Form) return;
  // Closed before the question: closing ends the modal state the question
  // takes.
  Dru_Form->Close();
  if (line >= 1 && line <= static_cast<int32_t>(TConfessionRecords::kList)) {
    const TConfessionEntry& e = ConfessionRecords.List[static_cast<size_t>(line)];
    const std::string confessor = ShortName(e.Confessor);
    if (e.Id != 0 && !confessor.empty() && Dru_OKCancelForm)
      Dru_OKCancelForm->AskWithCountdown(e.Id, "确定要为" + confessor + "加油？" + "需要手续费1万两", 0,
                                         ConfessionCheerConfirmed, Dru_Form);
  }
}

void ConfessionCheerConfirmed(bool yes, int32_t id) {
  if (!yes) return;
  if (!Holds(kCheerTicket)) ChoiceNotice("您今日已经加油过了。");
  else if (ConfessionBoardMoney() > kFeeMoney) ChoiceSend(std::string("\x31\xAA\x05", 3) + Int32ToBytes(id));
  else ChoiceNotice("身上金钱不足");
}

void ConfessionDeleteConfirmed(bool yes) {
  if (!yes) return;
  if (ConfessionBoardMoney() > kFeeMoney) ChoiceSend(std::string("\x31\xAA\x04", 3));
  else ChoiceNotice("身上金钱不足。");
}

#include "windows/events/TDru_StitchQA.h"

#include <algorithm>
#include <array>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/events/TDru_GuessLight.h"

TDru_StitchQA* Dru_StitchQA = nullptr;

namespace dru_stitch_qa {

using W = TDru_StitchQA;

constexpr uint16_t kTextColour = 2113, kRed = 0xF800;
constexpr int32_t kBarX = 38, kRowRight = 550, kRowTop = 150, kRowBottom = 182, kRowPitch = 35, kBarTop = 155;
constexpr int32_t kAnswerX = 76;
// The fourth line sits three pixels lower than the pitch would put it.
constexpr int32_t kAnswerY[4] = {150, 185, 220, 258};
constexpr uint8_t kCountdowns[kQuizKinds] = {15, 10, 20, 30, 20, 20, 20};
// The festival kinds' answer sub-codes of the 98 family, kinds 3-7.
constexpr uint8_t kAnswerSubCodes[5] = {93, 171, 172, 178, 180};
constexpr uint8_t kFestivalGiveUp = 5;
constexpr int32_t kStitchAnswer = 14, kLanternAnswer = 16;
constexpr const char* kTimeUp = "时间到！请多加练习...";

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"Buy002"}, .Bounds = {110, 315, 56, 30},
     .Slot = ChildSlot<&W::ConfirmButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"Buy003"}, .Bounds = {300, 315, 56, 30},
     .Slot = ChildSlot<&W::GiveUpButton>, .Event = Call<&W::GiveUp>},
};

// Which places a record may take in the kind-1 draw: a correct catch-all
// only the fourth, a fourth-answer catch-all any but the fourth.
enum class TFit : uint8_t { Any, OnlyFourth, NotFourth };

TFit FitOf(const QuizRecord& q) {
  const bool first = IsTrimmedCatchAll(q.Answers[0]), fourth = IsTrimmedCatchAll(q.Answers[3]);
  if (first && !fourth) return TFit::OnlyFourth;
  if (fourth && !first) return TFit::NotFourth;
  return TFit::Any;
}

bool Fits(TFit fit, uint8_t place) {
  return fit == TFit::Any || (fit == TFit::OnlyFourth) == (place == 4);
}

// Whether the questions from `from` on can still be filled from the unused
// records: the records bound to one side go there first, the free ones
// fill what is left.
bool CanFill(const std::vector<uint8_t>& places, size_t from, const std::vector<TFit>& fits,
             const std::vector<bool>& used) {
  size_t fourth = 0, other = 0;
  for (size_t j = from; j < places.size(); ++j) (places[j] == 4 ? fourth : other)++;
  size_t any = 0, onlyFourth = 0, notFourth = 0;
  for (size_t i = 0; i < fits.size(); ++i) {
    if (used[i]) continue;
    if (fits[i] == TFit::Any) ++any;
    else if (fits[i] == TFit::OnlyFourth) ++onlyFourth;
    else ++notFourth;
  }
  return any >= fourth - std::min(fourth, onlyFourth) + (other - std::min(other, notFourth));
}

}  // namespace dru_stitch_qa

bool IsTrimmedCatchAll(const std::string& answer) { return IsCatchAllAnswer(TrimText(answer)); }

TDru_StitchQA::TDru_StitchQA() {
  BuildChildren(this, dru_stitch_qa::kChildren);
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  UseBorderSet3();
  BackPicture = UiPicture("ash006");
  BarPicture = UiPicture("ash009");
  SelectedBarPicture = UiPicture("ash010");
}

int32_t TDru_StitchQA::BarTop(int32_t row) { return dru_stitch_qa::kBarTop + dru_stitch_qa::kRowPitch * row; }

int32_t TDru_StitchQA::AnswerLineTop(int32_t row) { return row >= 0 && row < 4 ? dru_stitch_qa::kAnswerY[row] : 0; }

uint8_t TDru_StitchQA::CountdownOf(int32_t kind) {
  return kind >= 1 && kind <= kQuizKinds ? dru_stitch_qa::kCountdowns[kind - 1] : 0;
}

bool TDru_StitchQA::ChooseStitchQuestions(const std::vector<QuizRecord>& records) {
  using namespace dru_stitch_qa;
  const size_t pool = std::min(records.size(), kStitchPool);
  std::vector<TFit> fits(pool);
  for (size_t i = 0; i < pool; ++i) fits[i] = FitOf(records[i]);
  std::vector<bool> used(pool, false);
  // Counted first: a file that cannot fill ten questions opens nothing
  // instead of drawing for ever.
  if (!CanFill(AnswerPlaces, 0, fits, used)) {
    WriteErrorLog("stitching quiz: the first " + std::to_string(pool) +
                  " records cannot fill ten questions with their answer places");
    return false;
  }
  // Each question draws uniformly among the records that fit its place and
  // leave the later questions fillable.
  for (size_t j = 0; j < AnswerPlaces.size(); ++j) {
    std::vector<size_t> candidates;
    for (size_t i = 0; i < pool; ++i) {
      if (used[i] || !Fits(fits[i], AnswerPlaces[j])) continue;
      used[i] = true;
      if (CanFill(AnswerPlaces, j + 1, fits, used)) candidates.push_back(i);
      used[i] = false;
    }
    if (candidates.empty()) return false;  // CanFill above rules this out
    const int32_t draw = ProgramRandom(static_cast<int32_t>(candidates.size()));
    const size_t pick = candidates[std::min(static_cast<size_t>(std::max(draw, 0)), candidates.size() - 1)];
    used[pick] = true;
    Questions.push_back(records[pick]);
  }
  return true;
}

bool TDru_StitchQA::Open(int32_t kind, const std::string& payload) {
  const auto refuse = [&](const std::string& why) {
    WriteErrorLog("quiz of kind " + std::to_string(kind) + " not opened: " + why);
    return false;
  };
  if (kind < 1 || kind > kQuizKinds) return refuse("no such kind");
  Kind = static_cast<uint8_t>(kind);
  AnswerPlaces.clear();
  Questions.clear();
  int32_t number = 0;
  if (kind <= 2) {
    for (const char c : payload) AnswerPlaces.push_back(static_cast<uint8_t>(c));
  } else if (payload.size() >= 3) {
    number = static_cast<uint8_t>(payload[0]) | static_cast<uint8_t>(payload[1]) << 8;
    AnswerPlaces.push_back(static_cast<uint8_t>(payload[2]));
  }
  const size_t wanted = kind == 1 ? kStitchQuestions : 1;
  if (AnswerPlaces.size() != wanted) return refuse(std::to_string(AnswerPlaces.size()) + " answer places");
  for (const uint8_t place : AnswerPlaces)
    if (place < 1 || place > 4) return refuse("an answer place outside 1-4");
  if (kind == 2) {
    if (!Dru_GuessLightHandler) return refuse("no lantern riddles run");
    const TDru_GuessLight* lantern = Dru_GuessLightHandler->Lantern(Dru_GuessLightHandler->SelectedLantern);
    number = lantern ? lantern->QuestionNumber : 0;
  }
  std::vector<QuizRecord> records;
  if (!ReadQuizFile(kind, records)) return refuse("no quiz file");
  if (kind == 1) {
    if (!ChooseStitchQuestions(records)) return false;
  } else {
    if (number < 1 || static_cast<size_t>(number) > records.size())
      return refuse("question " + std::to_string(number) + " of " + std::to_string(records.size()));
    Questions.push_back(records[static_cast<size_t>(number - 1)]);
  }
  for (size_t i = 0; i < Questions.size(); ++i) ArrangeAnswers(i, AnswerPlaces[i]);
  if (kind == 2) Dru_GuessLightHandler->QuizOpen = 1;
  ShowModalWindow(this, ConfirmButton);
  return true;
}

void TDru_StitchQA::ArrangeAnswers(size_t question, uint8_t place) {
  if (question >= Questions.size() || place < 1 || place > 4) return;
  Countdown = CountdownOf(Kind);
  QuizRecord& q = Questions[question];
  std::array<int, 3> order{};  // answers 2-4 as 1-3
  if (IsCatchAllAnswer(q.Answers[3])) {
    order = {2, 1, 3};
  } else if (Kind == 5) {
    static constexpr std::array<int, 3> kTurned[4] = {{1, 2, 3}, {3, 1, 2}, {2, 3, 1}, {1, 2, 3}};
    order = kTurned[place - 1];
  } else {
    // A uniform order: each place draws among the answers not yet taken.
    std::vector<int> left{1, 2, 3};
    for (size_t taken = 0; taken < 3; ++taken) {
      const int32_t draw = ProgramRandom(static_cast<int32_t>(left.size()));
      const size_t at = std::min(static_cast<size_t>(std::max(draw, 0)), left.size() - 1);
      order[taken] = left[at];
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
  std::array<std::string, 4> shown;
  std::array<bool, 4> filled{};
  shown[place - 1u] = q.Answers[0];
  filled[place - 1u] = true;
  size_t next = 0;
  for (size_t p = 0; p < 4; ++p)
    if (!filled[p]) shown[p] = q.Answers[static_cast<size_t>(order[next++])];
  for (size_t p = 0; p < 4; ++p) q.Answers[p] = shown[p].substr(0, kQuizAnswerRoom);
  LastTick = GameClockMs();
}

int32_t TDru_StitchQA::AnswerRowAt(int32_t x, int32_t y) const {
  using namespace dru_stitch_qa;
  for (int32_t i = 0; i < 4; ++i)
    if (x >= Left + kBarX && x < Left + kRowRight && y >= Top + kRowTop + kRowPitch * i &&
        y < Top + kRowBottom + kRowPitch * i)
      return i;
  return -1;
}

void TDru_StitchQA::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t row = AnswerRowAt(x, y);
  if (row >= 0) Selected = static_cast<uint8_t>(row);
}

void TDru_StitchQA::SendAnswer(uint8_t place) {
  using namespace dru_stitch_qa;
  if (!MsgSender) return;
  if (Kind == 2) {
    const int32_t lantern = Dru_GuessLightHandler ? Dru_GuessLightHandler->SelectedLantern : 0;
    MsgSender->SendFamily94(kLanternAnswer, 0, std::string(1, static_cast<char>(place)), lantern);
  } else if (Kind >= 3 && Kind <= 7) {
    MsgSender->SendFamily98(kAnswerSubCodes[Kind - 3], std::string(1, static_cast<char>(place)));
  }
}

void TDru_StitchQA::Confirm() {
  using namespace dru_stitch_qa;
  const uint8_t place = Selected < 4 ? static_cast<uint8_t>(Selected + 1) : kNoPlace;
  if (Kind == 1) {
    if (Current < AnswerPlaces.size() && AnswerPlaces[Current] == place) {
      ++Current;
      Selected = kNoneSelected;
      Countdown = CountdownOf(1);
      LastTick = GameClockMs();
      if (Current < AnswerPlaces.size()) return;
      const std::string places(AnswerPlaces.begin(), AnswerPlaces.end());
      if (MsgSender) MsgSender->SendFamily94(kStitchAnswer, 0, places, 0);
      return Close();
    }
    std::string places(AnswerPlaces.size(), '\0');
    for (size_t i = 0; i < Current && i < AnswerPlaces.size(); ++i) places[i] = static_cast<char>(AnswerPlaces[i]);
    if (MsgSender) MsgSender->SendFamily94(kStitchAnswer, 0, places, 0);
    return Close();
  }
  SendAnswer(place);
  Close();
}

void TDru_StitchQA::GiveUp() {
  using namespace dru_stitch_qa;
  if (Kind == 1) {
    if (MsgSender) MsgSender->SendFamily94(kStitchAnswer, 0, std::string(Questions.size(), '\0'), 0);
  } else {
    SendAnswer(Kind == 2 ? 0 : kFestivalGiveUp);
  }
  Close();
}

void TDru_StitchQA::Close() {
  if (Kind == 2 && Dru_GuessLightHandler) Dru_GuessLightHandler->QuizOpen = 0;
  AnswerPlaces.clear();
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, this);
  WithdrawWindow(this);
  if (Dru_StitchQA == this) FreeGlobalLater(Dru_StitchQA);
}

void TDru_StitchQA::Draw(const TPaintContext& ctx) {
  using namespace dru_stitch_qa;
  if (CachePicDB) {
    CachePicDB->DrawPicture(BackPicture, ctx.Target, Left, Top, 1);
    for (int32_t i = 0; i < 4; ++i)
      CachePicDB->DrawPicture(i == Selected ? SelectedBarPicture : BarPicture, ctx.Target, Left + kBarX,
                              Top + BarTop(i), 1);
  }
  if (ChineseText && Current < Questions.size()) {
    const QuizRecord& q = Questions[Current];
    ChineseText->DrawTextLarge(Left + 25, Top + 40, 1, ctx.Target, std::to_string(Current + 1) + "." + q.Question, 32,
                               476, 0, kTextColour, 0);
    for (int32_t i = 0; i < 4; ++i)
      ChineseText->DrawTextLarge(Left + kAnswerX, Top + AnswerLineTop(i), 1, ctx.Target,
                                 q.Answers[static_cast<size_t>(i)], 18, 476, 0, kTextColour, 0);
  }
  const uint32_t now = GameClockMs();
  if (now - LastTick > 1000 && Countdown != 0) {
    --Countdown;
    LastTick = now;
  }
  if (Countdown == 0) {
    GiveUp();
    Notice(kTimeUp);
    return;
  }
  if (ChineseText)
    ChineseText->DrawText(Left + 430, Top + 20, 1, ctx.Target, std::to_string(Countdown), 18, 348, 0, kRed, 0);
}

void TDru_StitchQA::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (Dru_StitchQA != this) return;  // timed out and closed in Draw
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}

void OpenStitchQA(int32_t kind, const std::string& payload, bool replaceOpen) {
  if (Dru_StitchQA && !replaceOpen) return;
  if (Dru_StitchQA) {
    // One quiz window at a time: the open one closes (its free deferred to
    // the next tick) before the new one is made.
    Dru_StitchQA->Close();
    FreeGlobal(&Dru_StitchQA);
  }
  CreateGlobalWindow(Dru_StitchQA, "Dru_StitchQA", false);
  if (!Dru_StitchQA->Open(kind, payload)) FreeGlobal(&Dru_StitchQA);
}

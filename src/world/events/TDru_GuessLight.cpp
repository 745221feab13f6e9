#include "world/events/TDru_GuessLight.h"

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/SharedPictures.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_PlainPic.h"
#include "net/TPayloadReader.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/items/ItemTable.h"
#include "world/map/TMapClick.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PlayerManager.h"

TDru_GuessLightHandler* Dru_GuessLightHandler = nullptr;

namespace guess_light {

struct TPlace {
  int16_t X, Y;
};
constexpr TPlace kPlaces[TDru_GuessLightHandler::kLanterns] = {
    {103, 760},  {213, 723},  {323, 677},  {447, 633},  {551, 597},  {655, 562},  {751, 528},
    {843, 497},  {928, 469},  {1022, 441}, {1114, 418}, {1256, 405}, {1326, 435}, {1405, 457},
    {1487, 485}, {1582, 516}, {1902, 636}, {2326, 785}, {2701, 913}, {2799, 945}};

constexpr const char* kAnswered = "已被答过！";
constexpr uint8_t kRiddleRequest = 15;

bool OnLanternMap() { return SceneCtrl && SceneCtrl->MapNumber == TDru_GuessLightHandler::kLanternMap; }

}  // namespace guess_light

// --- The handler ---------------------------------------------------------------------------

TDru_GuessLightHandler::TDru_GuessLightHandler() {
  for (int32_t i = 0; i < kLanterns; ++i) {
    TDru_GuessLight& l = Lanterns[static_cast<size_t>(i)];
    l.Number = i + 1;
    l.X = guess_light::kPlaces[i].X;
    l.Y = guess_light::kPlaces[i].Y;
    l.Lit = 1;
    l.PictureId = CachePicDB ? CachePicDB->FindPicture(l.Number >= 12 ? "glt001" : "glt002") : -1;
  }
  // Without the file the lanterns show no riddles (ReadQuizFile logs it).
  ReadQuizFile(kLanternQuizKind, Questions);
}

TDru_GuessLightHandler::~TDru_GuessLightHandler() = default;

void TDru_GuessLightHandler::Clear() { FreeGlobal(&Dru_GuessLightHandler); }

TDru_GuessLight* TDru_GuessLightHandler::Lantern(int32_t number) {
  return number >= 1 && number <= kLanterns ? &Lanterns[static_cast<size_t>(number - 1)] : nullptr;
}

const QuizRecord* TDru_GuessLightHandler::Record(int32_t number) const {
  return number >= 1 && static_cast<size_t>(number) <= Questions.size() ? &Questions[static_cast<size_t>(number - 1)]
                                                                        : nullptr;
}

void TDru_GuessLightHandler::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (!guess_light::OnLanternMap() || !MapCtrl) return;
  for (TDru_GuessLight& l : Lanterns)
    if (l.X >= viewX - TDru_GuessLight::kWidth && l.X <= viewX + 895 && l.Y >= viewY - TDru_GuessLight::kHeight &&
        l.Y <= viewY + 744)
      MapCtrl->AddToDrawList(&l, 0, l.X, l.Y);
}

void TDru_GuessLightHandler::SetLanterns(const std::string& payload) {
  const TPayloadReader r(payload);
  for (int32_t i = 0; i < kLanterns && r.Has(2 * static_cast<size_t>(i), 2); ++i) {
    TDru_GuessLight& l = Lanterns[static_cast<size_t>(i)];
    l.Lit = 1;
    l.QuestionNumber = r.Word(2 * static_cast<size_t>(i));
    if (l.QuestionNumber == 0) {
      l.Lit = 0;
      l.QuestionText = guess_light::kAnswered;
    } else {
      const QuizRecord* q = Record(l.QuestionNumber);
      l.QuestionText = q ? q->Question : std::string();
    }
  }
}

void TDru_GuessLightHandler::SetQuestion(int32_t lantern, int32_t number) {
  TDru_GuessLight* l = Lantern(lantern);
  if (!l) return;
  l->QuestionNumber = number;
  const QuizRecord* q = Record(number);
  l->QuestionText = q ? q->Question : std::string();
  l->AnswerText.clear();
  l->WinnerName.clear();
  l->PrizeName.clear();
  l->Lit = 1;
}

void TDru_GuessLightHandler::Unlight(int32_t lantern) {
  if (TDru_GuessLight* l = Lantern(lantern)) l->Lit = 0;
}

void TDru_GuessLightHandler::Solved(const std::string& payload) {
  const TPayloadReader r(payload);
  const uint8_t lantern = r.Byte(0);
  const int32_t winner = r.Int32(1);
  const uint16_t prize = r.Word(5);
  TDru_GuessLight* l = Lantern(lantern);
  if (!l) return;
  l->Lit = 0;
  const QuizRecord* q = Record(l->QuestionNumber);
  l->QuestionText = q ? q->Question : std::string();
  l->AnswerText = q ? q->Answers[0] : std::string();
  if (const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(winner) : nullptr)
    l->WinnerName = PlayerName(*player);
  l->PrizeName = ItemNameOf(prize);
  const Tqo_Man* own = OwnMan();
  if (own && own->Id == winner && NoteLog) NoteLog->AddSystemMessage("获得奖品：" + l->PrizeName, 0);
}

// --- One lantern ---------------------------------------------------------------------------

void TDru_GuessLight::DrawItem(int32_t viewX, int32_t viewY) {
  if (!guess_light::OnLanternMap()) return;
  DrawPicture(viewX, viewY);
  const int32_t x = X - viewX, y = Y - viewY;
  if (Lit) DrawHalo(1, x + 45, y + 90);
  if (!MenuHandler) return;
  const int32_t mx = MenuHandler->MouseX - x, my = MenuHandler->MouseY - y;
  if (mx >= 0 && mx < kWidth && my >= 0 && my < kHeight && CachePicDB && CachePicDB->IsOpaqueAt(PictureId, mx, my))
    MenuHandler->HoverObject = this;
}

void TDru_GuessLight::DrawPicture(int32_t viewX, int32_t viewY) {
  const uint32_t now = GameClockMs();
  if (now - LastStep > 250) {
    LastStep = now;
    Frame = Frame >= 4 ? 0 : Frame + 1;
    Blink ^= 1;
  }
  DrawSink().PictureRect(PictureId, X - viewX, Y - viewY, TRect{0, Frame * kHeight, kWidth, Frame * kHeight + kHeight},
                         true);
}

void TDru_GuessLight::DrawHalo(int32_t halo, int32_t cx, int32_t cy) {
  const Tqo_Man* own = OwnMan();
  if (!SceneCtrl || !own || SceneCtrl->MapNumber != own->MapNo) return;
  const Tqo_PlainPic* picture = LightMask(halo, Blink ? 1 : 0);
  if (!picture || picture->Empty()) return;
  DrawSink().SheetMaximumDoubled(*picture, cx - picture->Width() / 2, cy - picture->Height() / 2,
                                 TRect{0, 0, picture->Width(), picture->Height()});
}

void TDru_GuessLight::DrawTexts(int32_t viewX, int32_t viewY) {
  const int32_t x = X - viewX, y = Y - viewY;
  TMapDrawSink& sink = DrawSink();
  sink.Text(x, y + 40, QuestionText, 18, 128, 31, 0xFFFF, false);
  const int32_t lines = static_cast<int32_t>((QuestionText.size() + 15) / 16);
  sink.Text(x, y + 40 + 20 * lines, AnswerText, 18, 128, 0xF800, 0xFFFF, false);
  if (AnswerText.empty()) return;
  sink.Text(x, y + 60 + 20 * lines, "答对者：" + WinnerName, 18, 240, 31, 0xFFFF, false);
  sink.Text(x, y + 80 + 20 * lines, "奖品：" + PrizeName, 18, 240, 0x0540, 0xFFFF, false);
}

void TDru_GuessLight::Click() {
  if (!Dru_GuessLightHandler || Dru_GuessLightHandler->QuizOpen || !Lit) return;
  Dru_GuessLightHandler->SelectedLantern = static_cast<uint8_t>(Number);
  if (MsgSender) MsgSender->SendFamily94(guess_light::kRiddleRequest, 0, std::string(), Number);
}

void InstallGuessLanternClick(TMapClick& click) {
  auto previous = click.ObjectClick;
  click.ObjectClick = [previous](uint8_t button, uint8_t shift, TPoint point) {
    if (button == platform::mbLeft && MenuHandler && Dru_GuessLightHandler && guess_light::OnLanternMap()) {
      if (auto* lantern = dynamic_cast<TDru_GuessLight*>(MenuHandler->HoverObject)) {
        lantern->Click();
        return true;
      }
    }
    return previous && previous(button, shift, point);
  };
}

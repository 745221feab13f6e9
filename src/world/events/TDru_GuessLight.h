#pragma once
// The riddle lanterns of the lantern festival on map 2808: twenty lanterns
// at fixed places, each showing a riddle of the lantern quiz file
// ("dat\lightQAs.dat", world/events/QuizFiles.h) while the pointer rests on it.
// A click on a lit lantern asks the server for its riddle [94 0F number];
// the server answers by opening the quiz window in kind 2. A solved
// lantern goes dark and shows the answer, the winner and the prize.
//
// The handler is one global of the game stage (Dru_GuessLightHandler),
// made by the service message 181/17 and freed by 181/18, by every scene
// entry and by the wish-lantern message 188/77 with first byte 2 (Clear).
// Its lanterns are map objects of the viewport's draw list, drawn onto the
// map work picture on map 2808 only; a lit one glows into the night on the
// own map.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/events/QuizFiles.h"
#include "world/map/TMapObject.h"

class TMapClick;

class TDru_GuessLight : public TMapObject {
 public:
  static constexpr int32_t kWidth = 95;
  static constexpr int32_t kHeight = 204;

  TMapObjectClass ClassTag() const override { return TMapObjectClass::GuessLight; }
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override { DrawItem(viewLeft, viewTop); }
  // The picture, the halo of a lit lantern, and the hover test on the
  // picture's opaque pixels under the window manager's mouse point.
  void DrawItem(int32_t viewX, int32_t viewY);
  // The animation step (every 250 ms: next frame, blink flips) and the
  // frame drawn with its colour key.
  void DrawPicture(int32_t viewX, int32_t viewY);
  // The halo pair `halo` of the light masks centred on (cx, cy), lightening
  // only; drawn only while the scene shows the own character's map.
  void DrawHalo(int32_t halo, int32_t cx, int32_t cy);
  // The question, the answer and (when answered) the winner and prize
  // beside the hovered lantern.
  void DrawTexts(int32_t viewX, int32_t viewY);
  // A lit lantern, while no lantern quiz shows, asks for its riddle.
  void Click();

  int32_t Blink = 0;
  int32_t Frame = 0;
  int32_t X = 0, Y = 0;
  int32_t Number = 0;
  int32_t PictureId = -1;
  uint32_t LastStep = 0;
  uint8_t Lit = 0;
  std::string QuestionText, AnswerText, WinnerName, PrizeName;
  // The 1-based record of the lantern quiz file; 0 when already answered.
  int32_t QuestionNumber = 0;
};

class TDru_GuessLightHandler {
 public:
  static constexpr int32_t kLanterns = 20;
  static constexpr uint16_t kLanternMap = 2808;

  TDru_GuessLightHandler();
  ~TDru_GuessLightHandler();
  TDru_GuessLightHandler(const TDru_GuessLightHandler&) = delete;
  TDru_GuessLightHandler& operator=(const TDru_GuessLightHandler&) = delete;

  // Frees the global handler with its lanterns (nothing without one).
  static void Clear();
  // The lanterns inside the view into the viewport's draw list (map 2808
  // only), lit or not.
  void AddToDrawList(int32_t viewX, int32_t viewY);
  // 16-bit question numbers, lantern 1 first, as far as the payload goes:
  // each lantern lit with its riddle, or dark with "已被答过！" for 0.
  void SetLanterns(const std::string& payload);
  // A new riddle on a lantern (1..20; another number is ignored).
  void SetQuestion(int32_t lantern, int32_t number);
  void Unlight(int32_t lantern);
  // Byte lantern, 32-bit winner id, 16-bit prize item: the lantern goes
  // dark and shows its answer, the winner and the prize.
  void Solved(const std::string& payload);
  // Lantern 1..20; nullptr for another number.
  TDru_GuessLight* Lantern(int32_t number);
  // The riddle record of a question number (1-based); nullptr when the
  // file has no such record.
  const QuizRecord* Record(int32_t number) const;

  uint8_t LanternCount = kLanterns;
  std::array<TDru_GuessLight, kLanterns> Lanterns;
  std::vector<QuizRecord> Questions;
  uint8_t SelectedLantern = 0;
  // Set by the quiz window for exactly the life of a lantern quiz.
  uint8_t QuizOpen = 0;
};

extern TDru_GuessLightHandler* Dru_GuessLightHandler;

// A left press on a hovered riddle lantern of map 2808 is its click.
void InstallGuessLanternClick(TMapClick& click);

#pragma once
// The windows the service messages (opcode 181) open: the quiz; and the
// lantern-riddle handler of the lantern festival (the siege days, the
// siege booking and the headquarters ranking are windows/
// TDru_ViewOrgFightDay.h, TDru_SetOrgFightDay.h and
// TDru_IntegrationRankOrg.h).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/ServiceWindows.h"

// Least version: keeps its mode and quiz text and shows; no questions are drawn or answered
class TDru_StitchQA : public TServiceWindow {
 public:
  void Open(int32_t mode, const std::string& text) {
    Mode = mode;
    Text = text;
    ShowWith("Open", {mode});
  }
  int32_t Mode = 0;
  std::string Text;
};

// Least version: keeps the riddle values it is given; no lanterns are drawn or clicked
class TDru_GuessLightHandler {
 public:
  void LoadLanterns(const std::string& data) { Loaded.push_back(data); }
  void CloseLantern(uint8_t lantern) { Closed.push_back(lantern); }
  void SetLanternQuestion(uint8_t lantern, uint16_t question) { Questions.push_back({lantern, question}); }
  void LanternAnswered(const std::string& data) { Answered.push_back(data); }
  void Clear() {
    Loaded.clear();
    Closed.clear();
    Questions.clear();
    Answered.clear();
  }
  uint8_t CurrentRiddle = 0;
  std::vector<std::string> Loaded;
  std::vector<uint8_t> Closed;
  struct TQuestion {
    uint8_t Lantern;
    uint16_t Question;
  };
  std::vector<TQuestion> Questions;
  std::vector<std::string> Answered;
};

extern TDru_StitchQA* Dru_StitchQA;
extern TDru_GuessLightHandler* Dru_GuessLightHandler;

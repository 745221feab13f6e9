#pragma once
// The answer to a marriage proposal: a small modal window with the
// question ("<own>，你愿意和<proposer>白头偕老，不离不弃，携手共渡一辈子吗？",
// empty when the proposer is not in the players directory) and the accept
// and refuse buttons. The opener (the wedding message's proposal) makes the
// window only while none is shown, sets ProposerId and calls Show.
//
// Accept checks the marriage rules in order: an own character married by
// spouse id or by a spouse name that is not blank gets "你已婚"; sect 10
// without exactly one lay token (50060) gets "俗家弟子才能结婚" (both close
// the window and answer nothing); sect 19 without exactly one 50521 or
// sect 23 without exactly one 50606 is asked whether to marry and leave
// the sect, the window staying open; otherwise, and on yes to that
// question, the acceptance [8A 07] + proposer + 1 goes out. Refuse (also a
// no to the question) sends [8A 07] + proposer + 2. An unanswered window
// refuses by itself on the first frame after five minutes of game clock.
// Each answer is sent once and closes the window: the modal state it holds
// is released, the window leaves the manager at once and is freed after the
// running handler (the global is cleared at once). The sect question
// belongs to the window: when the timeout closes the window while the
// question is open, the question is dropped with the freed window, and an
// answer that still arrives finds the window closed and does nothing.
//
// Layout (window coordinates): "mag008" 352 x 255 at (222, 100); the
// question at (170, 48) wrapped at 144 pixels in 0xFFE0; accept "Buy002"
// at (83, 182) and refuse "Buy003" at (217, 182), 56 x 30.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;

class TDru_AskMarry : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 222, kTop = 100, kWidth = 352, kHeight = 255;
  static constexpr int32_t kQuestionX = 170, kQuestionY = 48, kWrapWidth = 144, kLineHeight = 16;
  // The proposal is refused when the game clock has run strictly longer
  // than this since Show.
  static constexpr uint32_t kAnswerTimeMs = 300000;
  static constexpr int32_t kAcceptAnswer = 1, kRefuseAnswer = 2;

  TDru_AskMarry();

  // Keeps the question, starts the answer time, focuses the window and
  // makes it modal.
  void Show(const std::string& question);
  void Accept();
  void Refuse();
  // The answer to the sect question: yes accepts, no refuses.
  void OnDefectAnswer(bool ok);
  void Close();

  void Draw(const TPaintContext& ctx) override;
  // Only while visible: the timeout first, then the window.
  void Paint(const TPaintContext& ctx) override;

  int32_t ProposerId = 0;
  std::string Text;     // the question
  uint32_t OpenedAt = 0;  // game clock of Show
  bool Closed = false;  // an answer was given or the rules closed the window
  Tqo_Button* AcceptButton = nullptr;
  Tqo_Button* RefuseButton = nullptr;

 private:
  void SendAnswer(int32_t answer);
};

extern TDru_AskMarry* Dru_AskMarry;

#pragma once
// The apprentice's teaching page ("teach01", 750 x 408 at (25, 52)): a
// master's name and sect title (or, for an invitation, "<name>要收你为徒
// 请点选愿意或不愿意"), his sect's traits, his self-introduction, the arts he
// teaches with their levels (the skill catalogue's OfferedList, left list)
// and the arts the own character can learn from them now (right list, at
// most 31). One global instance, nil while closed; the server's teaching
// list makes it (registered) and its self-introduction opens it.
//
// An invitation (the command panel's MentorInvitePending at creation) has
// the answer buttons "yes001" (accept) and "yes002" (decline); an answer
// sends [99 11] + the master's id (the session's MentorId) + 01 or 02 and
// closes the page. Closing a page that was not answered sends the
// decline.
//
// Rows as on the master's page: row i at the window's top + 201 + 21 i,
// the left list x + 64 .. x + 324, the right x + 393 .. x + 653, nine
// rows, "%-28s%3s".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class TDru_ScrollBar;
class Tqo_Button;
class Tqo_CloseButton;

// An art the apprentice can learn now: its name and the apprentice's own
// level of it.
struct Rmek_LearnableTransWugon {
  std::string Name;
  uint16_t Level = 0;
};

class Tmek_WuGonTrainInfo : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 25, kTop = 52, kWidth = 750, kHeight = 408;
  static constexpr int32_t kRowTop = 201, kRowStep = 21, kRowHeight = 16, kVisibleRows = 9;
  static constexpr int32_t kLeftListLeft = 64, kLeftListRight = 324;
  static constexpr int32_t kRightListLeft = 393, kRightListRight = 653;
  static constexpr size_t kMasterNameBytes = 16, kIntroBytes = 100;
  static constexpr int32_t kMostLearnable = 31;
  static constexpr uint8_t kAccept = 1, kDecline = 2;

  // The answer buttons when the command panel's MentorInvitePending is
  // set; the answered flag 0.
  Tmek_WuGonTrainInfo();

  // The master (the command panel's ChosenPlayerId) named from the players
  // directory when it knows him; the introduction (100 bytes); focused and
  // modal; the learnable list built from OfferedList.
  void Open(const std::string& text);
  void Accept();
  void Decline();
  // Out of the modal state and the window manager, freed after the running
  // handler, the global cleared, MentorInvitePending and SectTraitsKnown
  // cleared; unanswered, the decline is sent.
  void Close();
  // The offered and learnable lists' counts to their scroll bars.
  void ShowCounts();
  // Builds the learnable list from OfferedList.
  void BuildLearnable();

  std::string TaughtRowText(int32_t index) const;
  std::string LearnableRowText(int32_t index) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::string MasterName;
  std::string MasterTitle;
  std::string Intro;
  uint8_t Answered = 0;
  bool Invitation = false;
  std::vector<Rmek_LearnableTransWugon> Learnable;
  int32_t LearnableCount = 0;

  TDru_ScrollBar* OfferedBar = nullptr;
  TDru_ScrollBar* LearnableBar = nullptr;
  Tqo_Button* AcceptButton = nullptr;
  Tqo_Button* DeclineButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t Background = -1;

 private:
  void Answer(uint8_t answer);
};

extern Tmek_WuGonTrainInfo* mek_WuGonTrainInfo;

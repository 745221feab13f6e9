// The bar's chat input under arbitrary editor texts (ASCII, double-byte
// characters, item links, cut-short ends), server modes, channels, flags,
// drink and experience values, whisper targets, friends and forbidden-word
// lists. Checked after every Enter: the filter never leaves half a
// character (every request's text, and the editor, end on whole
// characters), every queued request starts with a chat opcode and carries
// a link block that fits it, and the input ring and the editor agree (an
// Enter either keeps the editor's text and the ring, or stores the text in
// the ring slot before the ring index and clears the editor). The program
// and the world are made once, in a data folder of the target's own; each
// input gets the bar, the chat log, the options and the word list made anew
// and the role's values put back (see Fresh), and what it made goes at its
// end.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/FakeClock.h"
#include "text/DGL_DirtyWord.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Editor.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/controlbar/Tqo_DlgButton.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

testkit::FakeClock fakeClock;

std::string Piece(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 4)) {
    case 0: return std::string(1, static_cast<char>(in.ConsumeIntegralInRange<int>(1, 127)));
    case 1: {
      std::string c(1, static_cast<char>(in.ConsumeIntegralInRange<int>(0x81, 0xFE)));
      c += static_cast<char>(in.ConsumeIntegralInRange<int>(0x40, 0xFE));
      return c;
    }
    case 2: {
      std::string link(1, '\0');
      for (int b = 0; b < 5; ++b) link += static_cast<char>(in.ConsumeIntegral<uint8_t>());
      return link;
    }
    case 3: return "A";
    default: return std::string(1, static_cast<char>(in.ConsumeIntegralInRange<int>(0x81, 0xFE)));  // a lone lead
  }
}

std::string Text(FuzzedDataProvider& in, int maxPieces) {
  std::string text;
  const int pieces = in.ConsumeIntegralInRange<int>(0, maxPieces);
  for (int i = 0; i < pieces && in.remaining_bytes() > 0; ++i) text += Piece(in);
  return text;
}

std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> out;
  for (size_t at = 0; at < text.size();) {
    const size_t n = TextCharLength(text, at);
    out.push_back(text.substr(at, n));
    at += n;
  }
  return out;
}

// The filtered text is the input with whole characters (and links) taken
// out: its characters are a subsequence of the input's.
void CheckWholeRemovals(const std::string& input, const std::string& output) {
  const std::vector<std::string> in = Tokens(input), out = Tokens(output);
  size_t i = 0;
  for (const std::string& token : out) {
    while (i < in.size() && in[i] != token) ++i;
    if (i == in.size()) __builtin_trap();  // half a character left behind
    ++i;
  }
}

// A chat request: a known opcode and, where it has one, a link block that
// fits the request.
void CheckRequest(const std::string& r) {
  if (r.empty()) __builtin_trap();
  const auto at = [&](size_t i) { return static_cast<uint8_t>(r[i]); };
  const auto linkBlockFits = [&](size_t from) {
    if (r.size() <= from || at(from) > 5 || r.size() < from + 1 + 5u * at(from)) __builtin_trap();
  };
  switch (at(0)) {
    case 0x02:
      if (r.size() < 2) __builtin_trap();
      linkBlockFits(2);
      break;
    case 0x03: linkBlockFits(5); break;
    case 0x04:
      if (r.size() < 2) __builtin_trap();
      if (at(1) == 0xFF) linkBlockFits(3 + 4u * (r.size() > 2 ? at(2) : 0));
      break;
    case 0xC7:
      if (r.size() < 2 || at(1) != 0x04) __builtin_trap();
      break;
    case 0x31:
      if (r.size() < 2 || (at(1) != 0x2E && at(1) != 0x2F)) __builtin_trap();
      if (at(1) == 0x2E && (r.size() < 3 || at(2) < 1 || at(2) > 3)) __builtin_trap();
      if (at(1) == 0x2F && r.size() < 6) __builtin_trap();
      break;
    default: __builtin_trap();
  }
}

// The program and the game stage's world, made once: the dialogs, the
// options, the connection and the session (the stage controller's), the
// sender, the scene controller and its world, with the own character
// (5000, "Me") and one other player (77) on it. Making the world was nearly
// all of an input's time, and an input reaches none of it but what Fresh
// makes anew or puts back. Then the marks of both lifetimes: what an input
// makes in them goes at its end.
struct TMade {
  uint64_t ProgramMark = 0;
  uint64_t StageMark = 0;
  uint16_t MapNo = 0;  // the own character's map
  // The role's values an input sets or spends, as made.
  uint8_t Hydration = 0;
  uint32_t CombatExp = 0;
  uint8_t NoThirst = 0;
  bool InTeam = false;
};

TMade MakeOnce() {
  platform::SetClock(&fakeClock);
  MakeFuzzDataFolder("chat_input");
  CreateStandardDialogs();
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  GameSet->SetDefaults();
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
  CreateGlobal(ProgramLifetime(), DirtyWords, "DirtyWords");
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->CreateWorld();
  PlayerManager->AddPlayer(5000);
  OwnMan()->SetPlayerName("Me");
  PlayerManager->AddPlayer(77);
  if (Tqo_Player* me = PlayerManager->PlayerOfId(5000)) SetPlayerName(*me, "Me");
  Role->RoleId = 5000;
  return {ProgramLifetime().Mark(), StageLifetime().Mark(), OwnMan()->MapNo,
          Role->Hydration, Role->CombatExp, Role->NoThirst, Role->Team.InTeam};
}

// Before each input, so that it runs as on a world just made: the clock,
// the connection's chat modes and queues, the own map, the chat
// permissions and the role's values an input sets or spends (the drink,
// the experience, the thirst and team flags: the chat input changes no
// other part of the role, whose making zeroes 96 KB) are put back; the
// options (with their defaults), the forbidden-word list, the high-level
// skills (the drink kept) and the stage windows the chat input lives in
// (the bar, the chat log and its window) are made anew.
Tqo_ControlForm& Fresh(const TMade& made) {
  fakeClock = testkit::FakeClock();
  Commute->ResetSession();
  Commute->PriorityQueue.clear();
  Commute->NormalQueue.clear();
  OwnMan()->MapNo = made.MapNo;
  PublicChatAllowed = 0;
  ChatAllowed = 0;
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  GameSet->SetDefaults();
  CreateGlobal(ProgramLifetime(), DirtyWords, "DirtyWords");
  Role->Hydration = made.Hydration;
  Role->CombatExp = made.CombatExp;
  Role->NoThirst = made.NoThirst;
  Role->Team.InTeam = made.InTeam;
  CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
  Tqo_ControlForm& bar = *CreateGlobalWindow(ControlForm, "ControlForm", true);
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  CreateGlobalWindow(NoteForm, "NoteForm", true);
  return bar;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TMade made = MakeOnce();
  FuzzedDataProvider in(data, size);
  Tqo_ControlForm& bar = Fresh(made);
  const int words = in.ConsumeIntegralInRange<int>(0, 6);
  for (int i = 0; i < words; ++i) DirtyWords->Add(Text(in, 3));
  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
      case 0: {
        const std::string text = Text(in, 50);
        const std::string out = Tqo_ControlForm::FilterDirtyWords(text, in.ConsumeBool() ? text : std::string());
        CheckWholeRemovals(text, out);
        break;
      }
      case 1:
        Commute->ContestMode = in.ConsumeBool();
        Commute->WcgMode = in.ConsumeBool();
        break;
      case 2:
        PublicChatAllowed = in.ConsumeBool();
        ChatAllowed = in.ConsumeBool();
        Role->Hydration = in.ConsumeIntegralInRange<uint8_t>(0, 100);
        Role->CombatExp = in.ConsumeIntegralInRange<uint32_t>(95, 105);
        Role->NoThirst = in.ConsumeBool();
        mek_HighLevelSkill->DrinkKept = in.ConsumeBool();
        Role->Team.InTeam = in.ConsumeBool();
        break;
      case 3:
        bar.WhisperTargetId = in.ConsumeBool() ? 77 : in.ConsumeIntegral<int32_t>();
        GameSet->FriendNames = {in.ConsumeBool() ? "Me" : "x"};
        GameSet->FriendTags = {in.ConsumeBool() ? "\xA1\xB0" : ""};
        OwnMan()->MapNo = in.ConsumeBool() ? 98 : in.ConsumeIntegral<uint16_t>();
        break;
      case 4: bar.ChannelButton->ChannelIndex = in.ConsumeIntegralInRange<int32_t>(-2, 10); break;
      case 5: fakeClock.Advance(in.ConsumeIntegralInRange<int>(0, 4000)); break;
      case 6:
        if (in.ConsumeBool()) bar.RecallPrevInput();
        else bar.RecallNextInput();
        break;
      default: {
        const std::string typed = Text(in, 40);
        bar.ChatEditor->SetText(typed);
        const int32_t ring = bar.RingIndex;
        const auto before = bar.InputRing;
        Commute->PriorityQueue.clear();
        Commute->NormalQueue.clear();
        bar.SendChatInput();
        for (auto* queue : {&Commute->PriorityQueue, &Commute->NormalQueue})
          for (const std::string& request : *queue) CheckRequest(request);
        CheckWholeRemovals(typed, bar.ChatEditor->Text);
        if (bar.RingIndex == ring) {
          if (bar.InputRing != before) __builtin_trap();
        } else {
          if (bar.RingIndex != (ring + 1) % Tqo_ControlForm::kInputRing || !bar.ChatEditor->Text.empty()) __builtin_trap();
          CheckWholeRemovals(typed, bar.InputRing[static_cast<size_t>(ring)]);
        }
        break;
      }
    }
  }
  StageLifetime().EndAfter(made.StageMark);
  ProgramLifetime().EndAfter(made.ProgramMark);
  return 0;
}

// The contact list editor on arbitrary contact files and server lists: an
// ignore file (.stp) and its older text (.txt), a friends file (.frd) and
// its older text, each there or not and of any bytes; a players directory
// of a few players (any ids, the game's own among them, and names of any
// bytes up to 16, empty ones too) standing on the map; the window opened in
// any kind (1..3, or another) with any list payload (kind 3). Then any
// presses on the window, answers to its questions (a typed text, OK or
// Cancel; yes or no), map picks (a character of the directory, the own
// character or nothing), refuse-list results (190/5 payloads of any bytes),
// scrolling, thumb moves and painted frames, then Close.
//
// Under AddressSanitizer nothing reads past a list, a payload or a file.
// After every step the window's lists stay in step (ignore ids and names of
// one length in kind 1, names, tags and ids of one length in kind 2) and
// its row count is its list's length. After Close the options' lists are
// the window's (kinds 1 and 2), the command panel holds no pending change
// (kind 3), and a second open of kind 1 or 2 reads back the list the first
// held, as the files keep it (names cut to 16 bytes). A mismatch traps.
//
// Input (FuzzedDataProvider): the file flags, the four files, the
// directory, the kind and the payload, then steps to the end.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzDialogWorld.h"
#include "FuzzWindowWorld.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/DataFolders.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"
#include "session/ContactLists.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "testkit/FakeClock.h"
#include "testkit/FontWriter.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/social/TDru_StopListen.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace contact_editor_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr size_t kMaxFile = 4096;
constexpr int kMaxPlayers = 6;

testkit::FakeClock fakeClock;

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  const std::string dir = MakeFuzzFontFolder("contact_editor", fakeClock);
  platform::CreateDirectories(dir + "/prlfile");
}

void PutFile(const std::string& name, bool there, const std::string& bytes) {
  const std::string path = ContactFilePath(name);
  if (there) platform::WriteFileAtomic(path, bytes);
  else platform::RemoveFile(path);
}

// The window's lists are in step and counted.
void CheckLists(const TDru_StopListen& w) {
  if (w.Kind == TDru_StopListen::kIgnoreKind) Check(w.IgnoreIds.size() == w.IgnoreNames.size());
  if (w.Kind == TDru_StopListen::kFriendKind)
    Check(w.FriendNames.size() == w.FriendTags.size() && w.FriendNames.size() == w.FriendIds.size());
  Check(static_cast<size_t>(w.RowCount) == w.Names().size());
  Check(w.ShownCount >= 0 && w.ShownCount <= TDru_StopListen::kPageRows && w.ShownCount <= w.RowCount);
}

// What a file keeps of the window's lists: the records as written, read
// back by the codec.
struct TKept {
  std::vector<std::string> A, B, C;
};
TKept KeptOf(const TDru_StopListen& w) {
  TKept kept;
  if (w.Kind == TDru_StopListen::kIgnoreKind) {
    std::vector<TIgnoreRecord> records, back;
    for (size_t i = 0; i < w.IgnoreIds.size(); ++i) records.push_back({StrToIntOrZero(w.IgnoreIds[i]), w.IgnoreNames[i]});
    DecodeIgnoreFile(EncodeIgnoreFile(records), back);
    for (const TIgnoreRecord& r : back) {
      kept.A.push_back(std::to_string(r.Id));
      kept.B.push_back(r.Name);
    }
  } else {
    std::vector<TFriendRecord> records, back;
    for (size_t i = 0; i < w.FriendNames.size(); ++i) {
      TFriendRecord r;
      r.Tag = w.FriendTags[i];
      r.Name = w.FriendNames[i];
      r.Id = StrToIntOrZero(w.FriendIds[i]);
      records.push_back(r);
    }
    DecodeFriendFile(EncodeFriendFile(records), back);
    for (const TFriendRecord& r : back) {
      kept.A.push_back(r.Tag);
      kept.B.push_back(r.Name);
      kept.C.push_back(std::to_string(r.Id));
    }
  }
  return kept;
}

void Step(FuzzedDataProvider& in, std::vector<Tqo_Man*>& men, Tqo_PlainPic& frame) {
  TDru_StopListen* w = Dru_StopListen;
  if (!w) return;
  const int32_t x = in.ConsumeIntegralInRange<int32_t>(-10, 270);
  const int32_t y = in.ConsumeIntegralInRange<int32_t>(-10, 360);
  switch (in.ConsumeIntegralInRange<int>(0, 9)) {
    case 0:
    case 1: w->MouseDown(platform::mbLeft, 0, w->Left + x, w->Top + y); break;
    case 2: {
      const bool ok = in.ConsumeBool();
      const std::string text = in.ConsumeRandomLengthString(40);
      FuzzAnswerTextInput(TextInputForm, ok, text);
      break;
    }
    case 3:
      if (OKCancelForm && OKCancelForm->Visible) {
        if (in.ConsumeBool()) OKCancelForm->Confirm();
        else OKCancelForm->Cancel();
      }
      break;
    case 4: {
      const size_t pick = in.ConsumeIntegralInRange<size_t>(0, men.size() + 1);
      MenuHandler->HoverObject = pick < men.size() ? men[pick] : pick == men.size() ? OwnMan() : nullptr;
      Cursor->FireClick(TPoint{});
      MenuHandler->HoverObject = nullptr;
      break;
    }
    case 5: w->OnRefuseResult(in.ConsumeRandomLengthString(4)); break;
    case 6:
      if (in.ConsumeBool()) w->ScrollUp();
      else w->ScrollDown();
      break;
    case 7:
      w->Thumb->SetPosition(y);
      w->OnThumbMoved();
      break;
    case 8:
      if (CommandForm) CommandForm->PendingRefuseRow = in.ConsumeIntegralInRange<int32_t>(-2, 40);
      break;
    default:
      MenuHandler->MouseMove(0, w->Left + x, w->Top + y);
      MenuHandler->DispatchHoverChange();
      MenuHandler->BeginHoverPass();
      MenuHandler->PaintWindowsOn(frame.View());
      MenuHandler->ProcessDeferred();
      break;
  }
  if (Dru_StopListen) CheckLists(*Dru_StopListen);
}

}  // namespace contact_editor_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace contact_editor_fuzz;
  SetUpOnce();
  static Tqo_PlainPic frame(800, 600);
  FuzzedDataProvider in(data, size);

  MakeFuzzWindowWorld(kOwnId);

  const uint8_t files = in.ConsumeIntegral<uint8_t>();
  PutFile(IgnoreFileName(kOwnId), files & 1, in.ConsumeRandomLengthString(kMaxFile));
  PutFile(OldIgnoreFileName(kOwnId), files & 2, in.ConsumeRandomLengthString(kMaxFile));
  PutFile(FriendFileName(kOwnId), files & 4, in.ConsumeRandomLengthString(kMaxFile));
  PutFile(OldFriendFileName(kOwnId), files & 8, in.ConsumeRandomLengthString(kMaxFile));
  platform::RemoveFile(ContactFilePath(OldIgnoreFileName(kOwnId)) + ".unread");
  platform::RemoveFile(ContactFilePath(OldFriendFileName(kOwnId)) + ".unread");

  std::vector<Tqo_Man*> men;
  const int players = in.ConsumeIntegralInRange<int>(0, kMaxPlayers);
  for (int i = 0; i < players; ++i) {
    const int32_t id = in.ConsumeBool() ? in.ConsumeIntegralInRange<int32_t>(0, 400) : in.ConsumeIntegral<int32_t>();
    const std::string name = in.ConsumeRandomLengthString(16);
    if (id == kOwnId || PlayerManager->IndexOfId(id) >= 0) continue;
    SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(id)), name);
    const int32_t index = qo_Mans->AddMan(id);
    if (Tqo_Man* man = qo_Mans->ManAt(index)) men.push_back(man);
  }

  const int32_t kind = in.ConsumeIntegralInRange<int32_t>(0, 4);
  const std::string payload = in.ConsumeRandomLengthString(kMaxFile);
  CreateGlobalWindow(Dru_StopListen, "Dru_StopListen", false);
  Dru_StopListen->Open(kind, payload);
  if (Dru_StopListen) CheckLists(*Dru_StopListen);
  while (in.remaining_bytes() > 0 && Dru_StopListen) Step(in, men, frame);

  if (TDru_StopListen* w = Dru_StopListen) {
    const int32_t openKind = w->Kind;
    const TKept kept = openKind == TDru_StopListen::kRefuseKind ? TKept{} : KeptOf(*w);
    const std::vector<std::string> ids = w->IgnoreIds, names = w->FriendNames;
    w->Close();
    Check(Dru_StopListen == nullptr);
    MenuHandler->ProcessDeferred();
    if (openKind == TDru_StopListen::kRefuseKind) {
      Check(CommandForm->PendingRefuseName.empty() && CommandForm->PendingRefuseRow == -1);
    } else {
      if (openKind == TDru_StopListen::kIgnoreKind) Check(GameSet->IgnoreIds == ids);
      else Check(GameSet->FriendNames == names);
      OpenStopListen(openKind);
      Check(Dru_StopListen != nullptr);
      const TKept again = KeptOf(*Dru_StopListen);
      Check(again.A == kept.A && again.B == kept.B && again.C == kept.C);
      Dru_StopListen->Close();
    }
  }
  MenuHandler->ProcessDeferred();
  StageLifetime().End();
  SurfaceLifetime().End();
  return 0;
}

#pragma once
// The wedding-invitation mailer: the host types one recipient's name (or
// picks it from the friends list with the drop button), or mails an
// invitation to every friend at once with "(从好友名单寄出)". The command
// panel opens it while the own bags hold an invitation card (item 40386).
//
// Layout (window coordinates): "ash002" 254 x 240 at (300, 170), the name
// box "yes003"; the name field (48, 114), 136 x 20, at most 16 bytes, Enter
// presses OK; the drop button "ivt005" (189, 114); OK "yes001" (58, 172)
// and cancel "yes002" (145, 172), 48 x 20; the mailing link x 43..158, y
// 70..86. The friends pop-up lives and dies with the window.
//
// Requests: [8A 04] + names, each a length byte and its bytes. A typed name
// goes out in the server's character set (converted from GB with the
// simplified setting); the friends list's names go as stored.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/pets/Tmek_SearchFriPop.h"

class Tqo_Button;
class Tqo_Editor;

// The friends drop-down under the name field: the search pop-up's list
// and drawing; a press on a name puts it into the mailer's name field.
class TDru_InvitPop : public Tmek_SearchFriPop {
 public:
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
};

class TDru_SendInvitation : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 170, kWidth = 254, kHeight = 240;
  static constexpr int32_t kLinkLeft = 43, kLinkTop = 70, kLinkRight = 158, kLinkBottom = 86;
  static constexpr size_t kNameBytes = 16;
  static constexpr int32_t kMostNames = 50;
  static constexpr uint16_t kInvitationCard = 40386;

  TDru_SendInvitation();
  ~TDru_SendInvitation() override;

  // Focuses the name field and makes the window modal.
  void Show();
  // OK or Enter: a blank name is the notice "姓名不能空白", the own name
  // does nothing (the window stays either way); any other name is sent and
  // the window closes.
  void SendOne();
  // The friends list, in order, to as many names as the third bag holds
  // invitation cards and at most 50: names blank after trimming or longer
  // than 16 bytes are skipped. Sent even when no name was taken; closes.
  void MailFriends();
  // The drop button: the pop-up opens under the name field.
  void DropFriends();
  // The pop-up's pick: the friend's name into the name field (shown in GB
  // with the simplified setting).
  void PickFriend(int32_t index);
  // Cancel: the pop-up removed and freed, the modal state cleared, the
  // window removed and freed after the running handler, the global cleared.
  void Close();

  static bool InMailLink(int32_t x, int32_t y);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  Tqo_Editor* NameEditor = nullptr;
  Tqo_Button* DropButton = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  TDru_InvitPop* Pop = nullptr;
  int32_t NameBoxPicture = -1;

 private:
  void FreePop();
};

extern TDru_SendInvitation* Dru_SendInvitation;

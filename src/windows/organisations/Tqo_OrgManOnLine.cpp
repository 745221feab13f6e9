#include "windows/organisations/Tqo_OrgManOnLine.h"

#include <algorithm>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

Tqo_OrgManOnLine* OrgManOnLine = nullptr;

namespace org_man_online {

using W = Tqo_OrgManOnLine;

constexpr uint16_t kHeadColour = 0xFFE0;
constexpr uint16_t kRowColour = 0xFFFF;
constexpr uint16_t kHoverColour = 0x07E0;
constexpr uint16_t kHoverBack = 0xF800;
constexpr int32_t kLineHeight = 20;

struct THead {
  int32_t X;
  const char* Text;
};
constexpr THead kHeads[] = {{125, "姓名"}, {220, "位阶"}, {315, "封号"}};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"org032"}, .Bounds = {200, 300, 36, 20},
     .Slot = ChildSlot<&W::PreviousButton>, .Event = Call<&W::PreviousPage>},
    {.Kind = TChildKind::Button, .Picture = {"org033"}, .Bounds = {240, 300, 36, 20},
     .Slot = ChildSlot<&W::NextButton>, .Event = Call<&W::NextPage>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {425, 28, 0, 0},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
};

void ShowButton(Tqo_Button* button, bool shown) {
  if (button) button->SetVisible(shown);
}

// The short text at `at` (a length byte, then the bytes) appended to
// `out`; false when it runs past the payload.
bool ReadShortText(const std::string& payload, size_t& at, std::string& out) {
  if (at >= payload.size()) return false;
  const size_t length = static_cast<uint8_t>(payload[at]);
  if (payload.size() - at - 1 < length) return false;
  out = payload.substr(at + 1, length);
  at += 1 + length;
  return true;
}

}  // namespace org_man_online

Tqo_OrgManOnLine::Tqo_OrgManOnLine() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = CharacterSetPicture("add025s", "org031");
  BuildChildren(this, org_man_online::kChildren);
}

void Tqo_OrgManOnLine::ShowMembers(const std::string& payload) {
  Names.clear();
  Ranks.clear();
  Titles.clear();
  size_t at = 0;
  while (at < payload.size()) {
    std::string name, title;
    size_t next = at;
    if (!org_man_online::ReadShortText(payload, next, name) || next >= payload.size()) break;
    const uint8_t rank = static_cast<uint8_t>(payload[next++]);
    if (!org_man_online::ReadShortText(payload, next, title)) break;
    Names.push_back(name);
    Ranks.push_back(std::to_string(rank));
    Titles.push_back(title);
    at = next;
  }
  if (at < payload.size())
    WriteErrorLog("online members: an entry at byte " + std::to_string(at) + " runs past the list's end; " +
             std::to_string(Names.size()) + " members kept");
  const auto count = static_cast<int32_t>(Names.size());
  PageCount = count / kPageSize + (count % kPageSize != 0 ? 1 : 0);
  Page = 0;
  ShowPageRows();
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  // After the focus, which shows every child.
  org_man_online::ShowButton(PreviousButton, false);
  org_man_online::ShowButton(NextButton, count > kPageSize);
}

void Tqo_OrgManOnLine::PreviousPage() {
  if (Page <= 0) return;
  --Page;
  org_man_online::ShowButton(NextButton, true);
  if (Page == 0) org_man_online::ShowButton(PreviousButton, false);
  ShowPageRows();
}

void Tqo_OrgManOnLine::NextPage() {
  if (Page + 1 >= PageCount) return;
  ++Page;
  org_man_online::ShowButton(PreviousButton, true);
  if (Page + 1 == PageCount) org_man_online::ShowButton(NextButton, false);
  ShowPageRows();
}

void Tqo_OrgManOnLine::ShowPageRows() {
  const auto count = static_cast<int32_t>(Names.size());
  FirstShown = kPageSize * Page;
  LastShown = count - FirstShown < kPageSize ? count - 1 : FirstShown + kPageSize - 1;
}

void Tqo_OrgManOnLine::Close() {
  if (OrgManOnLine != this) return;
  Names.clear();
  Ranks.clear();
  Titles.clear();
  WithdrawWindow(this);
  FreeGlobalLater(OrgManOnLine);
}

int32_t Tqo_OrgManOnLine::MemberAt(int32_t x, int32_t y) const {
  if (x < Left + kNameX || x >= Left + kRowRight) return -1;
  for (int32_t index = FirstShown, row = 1; index <= LastShown; ++index, ++row) {
    const int32_t top = RowY(row);
    if (y >= top && y < top + kRowHeight) return index;
  }
  return -1;
}

std::string Tqo_OrgManOnLine::ColumnText(const std::string& text, int32_t width) {
  return CutTextAt(text, static_cast<size_t>(std::max(0, width / kPixelsPerByte)));
}

void Tqo_OrgManOnLine::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t index = MemberAt(x, y);
  if (index < 0 || static_cast<size_t>(index) >= Names.size()) return;
  const std::string& name = Names[static_cast<size_t>(index)];
  // An empty name names nobody, whatever record of the directory has no
  // name yet.
  const Tqo_Player* player =
      PlayerManager && !name.empty() ? PlayerManager->PlayerAt(PlayerManager->IndexOfName(name)) : nullptr;
  if (!player || player->Id == OwnRoleId()) return;
  if (Dru_CtrlBoat && Dru_CtrlBoat->PanelVisible) Dru_CtrlBoat->SetTalkTarget(player->Id);
  else if (ControlForm && ControlForm->Visible) ControlForm->SetWhisperTarget(player->Id);
  Close();
}

void Tqo_OrgManOnLine::DrawMember(const TPaintContext& ctx, int32_t index, int32_t row, bool hovered) const {
  using org_man_online::kLineHeight;
  const auto i = static_cast<size_t>(index);
  if (i >= Names.size() || i >= Ranks.size() || i >= Titles.size()) return;
  const int32_t y = RowY(row);
  const uint8_t keyed = hovered ? 0 : 1;
  const uint16_t colour = hovered ? org_man_online::kHoverColour : org_man_online::kRowColour;
  const uint16_t back = hovered ? org_man_online::kHoverBack : 0;
  ChineseText->DrawText(Left + kNameX, y, keyed, ctx.Target, ColumnText(Names[i], kNameWidth), kLineHeight, kNameWidth, back,
                        colour, 0);
  // A rank of three digits keeps to its row.
  const int32_t rankWidth = std::max(kRankWidth, kPixelsPerByte * static_cast<int32_t>(Ranks[i].size()));
  ChineseText->DrawText(Left + kRankX, y, keyed, ctx.Target, Ranks[i], kLineHeight, rankWidth, back, colour, 0);
  ChineseText->DrawText(Left + kTitleX, y, keyed, ctx.Target, ColumnText(Titles[i], kTitleWidth), kLineHeight, kTitleWidth,
                        back, colour, 0);
}

void Tqo_OrgManOnLine::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  for (const org_man_online::THead& head : org_man_online::kHeads)
    ChineseText->DrawText(Left + head.X, Top + kHeadY, 1, ctx.Target, head.Text, org_man_online::kLineHeight, kWidth,
                          0, org_man_online::kHeadColour, 0);
  for (int32_t index = FirstShown, row = 1; index <= LastShown; ++index, ++row) DrawMember(ctx, index, row, false);
}

void Tqo_OrgManOnLine::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  const int32_t hovered = MemberAt(ctx.MouseX, ctx.MouseY);
  if (hovered >= 0 && ChineseText) DrawMember(ctx, hovered, hovered - FirstShown + 1, true);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

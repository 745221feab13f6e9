#include "windows/sects/TDru_MyFactionRecord.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "session/ContactFiles.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/sects/TDru_EditMemo.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

TDru_MyFactionRecord* Dru_MyFactionRecord = nullptr;

namespace my_faction_record {

using W = TDru_MyFactionRecord;

constexpr size_t kLineBreakBytes = 31, kOneLineBelow = 33;
constexpr int32_t kCharWidth = 8, kTitleHitExtra = 5;
constexpr int32_t kPanelX = 350, kPanelY = 80;
constexpr int32_t kTitleX = 236, kTitleY = 50;
constexpr int32_t kFieldX = 85, kShownTitleX = 133, kTitleFieldY = 100, kContentFieldY = 120, kContentY = 140;
constexpr int32_t kListHeaderX = 404, kListHeaderY = 90;
constexpr int32_t kEditFaceX = 351, kDeleteFaceX = 445, kFaceY = 350;
constexpr TRect kFaceRect{0, 0, 88, 24};
constexpr TRect kHoveredFaceRect{89, 0, 177, 24};
constexpr uint16_t kHeadingColour = 0xFFE0, kTextColour = 0xFFFF, kHighlightColour = 0xFFE0,
                   kHighlightBack = 0xF800;

const TChildDecl kRecordChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {560, 27, 16, 16},
     .Slot = ChildSlot<&W::CloseButton>, .Event = Call<&W::CloseWindow>},
};

uint16_t OwnSectId() {
  const Tqo_Man* own = OwnMan();
  return own && own->Player ? own->Player->SectId : 0;
}

bool InButton(int32_t x, int32_t y, int32_t left) {
  return x >= left && x <= left + W::kButtonWidth && y >= W::kButtonTop && y <= W::kButtonTop + W::kButtonHeight;
}

// The text "%-16s" of a title and its content.
std::string RecordText(const std::string& title, const std::string& content) {
  std::string text = CutTextAt(title, W::kTitleBytes);
  text.append(W::kTitleBytes - text.size(), ' ');
  return text + content;
}

}  // namespace my_faction_record

TDru_MyFactionRecord::TDru_MyFactionRecord() {
  using namespace my_faction_record;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("merc02");
  panelPicture_ = UiPicture("teach04");
  facePicture_ = UiPicture("myteam06");
  BuildChildren(this, kRecordChildren);
  if (CloseButton) CloseButton->HidesOwner = false;
  ScrollBar = new TDru_ScrollBar(this);
  ScrollBar->SetBounds(516, 88, 25, 240);
  ScrollBar->SetUpPicture("cwugon22");
  ScrollBar->SetDownPicture("cwugon23");
  ScrollBar->SetThumbPicture("cwugon24");
  Titles.fill(kPlaceholderTitle);
}

// The editor is a window of its own: destroying it takes it out of the
// window manager.
TDru_MyFactionRecord::~TDru_MyFactionRecord() = default;

void TDru_MyFactionRecord::Fill(const std::string& data) {
  Editable = FactionManager && FactionManager->HasLeader(my_faction_record::OwnSectId(), OwnCharacterId());
  LoadRecords(data);
  if (ScrollBar) ScrollBar->SetCount(kRecordCount);
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

std::string TDru_MyFactionRecord::ReceivedText(int32_t record) const {
  if (record < 0 || record >= kRecordCount) return {};
  const size_t at = static_cast<size_t>(record) * kRecordBytes;
  if (at >= Reference.size()) return {};
  const size_t length = std::min<size_t>(static_cast<uint8_t>(Reference[at]), kTextBytes);
  return Reference.substr(at + 1, std::min(length, Reference.size() - at - 1));
}

void TDru_MyFactionRecord::LoadRecords(const std::string& data) {
  Reference = data.substr(0, std::min(data.size(), kPayloadBytes));
  for (int32_t n = 0; n < kRecordCount; ++n) {
    const std::string text = ReceivedText(n);
    const std::string title = TrimText(text.substr(0, std::min(text.size(), kTitleBytes)));
    const auto i = static_cast<size_t>(n);
    Titles[i] = title.empty() ? kPlaceholderTitle : title;
    Contents[i] = title.empty() || text.size() <= kTitleBytes ? std::string() : text.substr(kTitleBytes);
  }
  Selected = 0;
  ShowSelected();
}

bool TDru_MyFactionRecord::IsEmpty(int32_t record) const {
  return record < 0 || record >= kRecordCount || Titles[static_cast<size_t>(record)] == kPlaceholderTitle;
}

std::vector<std::string> TDru_MyFactionRecord::ContentLines(const std::string& content) {
  using namespace my_faction_record;
  if (content.size() < kOneLineBelow) return {content};
  std::vector<std::string> lines;
  size_t start = 0;
  while (content.size() - start > kLineBreakBytes && lines.size() + 1 < static_cast<size_t>(kShownLines)) {
    size_t end = start;
    while (end - start < kLineBreakBytes) end += (static_cast<uint8_t>(content[end]) & 0x80) != 0 ? 2 : 1;
    end = std::min(end, content.size());
    lines.push_back(content.substr(start, end - start));
    start = end;
  }
  lines.push_back(CutTextAt(content.substr(start), kLineBreakBytes + 1));
  return lines;
}

void TDru_MyFactionRecord::ShowSelected() {
  const auto i = static_cast<size_t>(std::clamp(Selected, 0, kRecordCount - 1));
  ShownTitle = Titles[i];
  ShownLines.fill(std::string());
  const std::vector<std::string> lines = ContentLines(Contents[i]);
  for (size_t l = 0; l < lines.size() && l < ShownLines.size(); ++l) ShownLines[l] = lines[l];
}

void TDru_MyFactionRecord::MakeModal() {
  if (closing_ || !MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_MyFactionRecord::EditPressed() {
  if (closing_ || !Editable) return;
  if (!IsEmpty(Selected)) return EditContent();
  if (!TextInputForm) return;
  TextInputForm->AskText(
      "请输入记事的标题",
      [this](bool ok, const std::string& text) { TitleAnswered(ok, text); }, this);
}

void TDru_MyFactionRecord::TitleAnswered(bool ok, const std::string& text) {
  const std::string title = CutTextAt(TrimText(text), kTitleBytes);
  if (!ok || title.empty() || title == kPlaceholderTitle) return MakeModal();
  const auto i = static_cast<size_t>(Selected);
  Titles[i] = title;
  Contents[i].clear();
  ShowSelected();
  EditContent();
}

void TDru_MyFactionRecord::DeletePressed() {
  if (closing_ || !Editable || IsEmpty(Selected) || !OKCancelForm) return;
  OKCancelForm->AskYesNo(
      Selected, "确定要删除" + Titles[static_cast<size_t>(Selected)] + "标题",
      [this](bool ok, int32_t) { DeleteAnswered(ok); }, this);
}

void TDru_MyFactionRecord::DeleteAnswered(bool yes) {
  if (yes) {
    const auto i = static_cast<size_t>(Selected);
    Titles[i] = kPlaceholderTitle;
    Contents[i].clear();
    ShowSelected();
  }
  MakeModal();
}

void TDru_MyFactionRecord::EditContent() {
  if (closing_) return;
  if (!Editor) {
    Editor = std::make_unique<TDru_EditMemo>(1);
    RegisterWindow(Editor.get(), false);
  }
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  Editor->Edit(Contents[static_cast<size_t>(Selected)],
               [this](bool ok, const std::string& text) { ContentEdited(ok, text); });
}

void TDru_MyFactionRecord::ContentEdited(bool ok, const std::string& text) {
  if (ok) {
    Contents[static_cast<size_t>(Selected)] = CutTextAt(text, kContentBytes);
    ShowSelected();
  }
  MakeModal();
}

std::vector<std::pair<int32_t, std::string>> TDru_MyFactionRecord::ChangedRecords() const {
  using namespace my_faction_record;
  std::vector<std::pair<int32_t, std::string>> changed;
  for (int32_t n = 0; n < kRecordCount; ++n) {
    const auto i = static_cast<size_t>(n);
    const std::string received = ReceivedText(n);
    if (IsEmpty(n)) {
      // A record the server holds with a title that the leader cleared.
      if (!TrimText(received.substr(0, std::min(received.size(), kTitleBytes))).empty())
        changed.emplace_back(n + 1, std::string());
      continue;
    }
    const std::string text = CutTextAt(RecordText(Titles[i], Contents[i]), kTextBytes);
    if (text != received) changed.emplace_back(n + 1, text);
  }
  return changed;
}

void TDru_MyFactionRecord::CloseWindow() {
  if (closing_) return;
  if (Editable && MsgSender) {
    const std::vector<std::pair<int32_t, std::string>> changed = ChangedRecords();
    if (!changed.empty()) MsgSender->SendSectRecords(changed);
  }
  closing_ = true;
  if (Editor) {
    WithdrawWindow(Editor.get());
    Editor.reset();
  }
  WithdrawWindow(this);
  if (Dru_MyFactionRecord == this) FreeGlobalLater(Dru_MyFactionRecord);
}

int32_t TDru_MyFactionRecord::TitleRowAt(int32_t x, int32_t y) const {
  using namespace my_faction_record;
  const int32_t first = ScrollBar ? ScrollBar->Position : 0;
  const int32_t rows = ScrollBar ? ScrollBar->VisibleRows : kRecordCount;
  for (int32_t row = 0; row < rows; ++row) {
    const int32_t n = first + row;
    if (n < 0 || n >= kRecordCount) break;
    const int32_t top = kListY + kRowHeight * row;
    const auto bytes = static_cast<int32_t>(Titles[static_cast<size_t>(n)].size());
    if (x >= kListX && x <= kListX + kTitleHitExtra + kCharWidth * bytes && y >= top && y <= top + kRowHitHeight)
      return row;
  }
  return -1;
}

void TDru_MyFactionRecord::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  using namespace my_faction_record;
  Tqo_Form::MouseDown(button, shift, x, y);
  if (closing_ || button != platform::mbLeft) return;
  const int32_t wx = x - Left, wy = y - Top;
  if (const int32_t row = TitleRowAt(wx, wy); row >= 0) {
    Selected = std::clamp((ScrollBar ? ScrollBar->Position : 0) + row, 0, kRecordCount - 1);
    return ShowSelected();
  }
  if (!Editable) return;
  if (InButton(wx, wy, kEditLeft)) return EditPressed();
  if (InButton(wx, wy, kDeleteLeft)) return DeletePressed();
}

void TDru_MyFactionRecord::Draw(const TPaintContext& ctx) {
  using namespace my_faction_record;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPicture(panelPicture_, ctx.Target, Left + kPanelX, Top + kPanelY, 1);
  }
  DrawWidgetText(ctx.Target, 2, Left + kTitleX, Top + kTitleY, "门派记事", kHeadingColour, 0, true);
  DrawWidgetText(ctx.Target, 0, Left + kFieldX, Top + kTitleFieldY, "标题_", kHeadingColour, 0, true);
  DrawWidgetText(ctx.Target, 0, Left + kShownTitleX, Top + kTitleFieldY, ShownTitle, kTextColour, 0, true);
  DrawWidgetText(ctx.Target, 0, Left + kFieldX, Top + kContentFieldY, "内容_", kHeadingColour, 0, true);
  for (size_t l = 0; l < ShownLines.size(); ++l)
    DrawWidgetText(ctx.Target, 0, Left + kFieldX, Top + kContentY + kRowHeight * static_cast<int32_t>(l),
                   ShownLines[l], kTextColour, 0, true);
  DrawWidgetText(ctx.Target, 0, Left + kListHeaderX, Top + kListHeaderY, "记事标题", kHeadingColour, 0, true);
  const int32_t hovered = TitleRowAt(ctx.MouseX - Left, ctx.MouseY - Top);
  const int32_t first = ScrollBar ? ScrollBar->Position : 0;
  const int32_t rows = ScrollBar ? ScrollBar->VisibleRows : kRecordCount;
  for (int32_t row = 0; row < rows && first + row < kRecordCount; ++row) {
    const int32_t n = first + row;
    const std::string& title = Titles[static_cast<size_t>(n)];
    const int32_t y = Top + kListY + kRowHeight * row;
    if (row == hovered)
      DrawWidgetText(ctx.Target, 0, Left + kListX, y, title, kHighlightColour, kHighlightBack, false);
    else
      DrawWidgetText(ctx.Target, 0, Left + kListX, y, title, n == Selected ? kHighlightColour : kTextColour, 0, true);
  }
  if (!Editable) return;
  const auto button = [&](int32_t face, int32_t label, const char* caption) {
    const bool over = InButton(ctx.MouseX - Left, ctx.MouseY - Top, label);
    if (CachePicDB)
      CachePicDB->DrawPictureRect(facePicture_, ctx.Target, Left + face, Top + kFaceY, over ? kHoveredFaceRect : kFaceRect,
                                  1);
    DrawWidgetText(ctx.Target, 0, Left + label, Top + kButtonTop, caption, over ? kHighlightColour : kTextColour, 0,
                   true);
  };
  button(kEditFaceX, kEditLeft, "掌门编辑");
  button(kDeleteFaceX, kDeleteLeft, "删除记事");
}

void TDru_MyFactionRecord::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_) return;
  PaintWindow(ctx);
}

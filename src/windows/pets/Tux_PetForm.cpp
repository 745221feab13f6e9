#include "windows/pets/Tux_PetForm.h"

#include <algorithm>
#include <string>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/pets/PetWindowRoutines.h"
#include "windows/pets/Tmek_PetSkillForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/pets/Trov_PetBankForm.h"
#include "windows/pets/Tux_PetPointForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

Tux_PetForm* PetForm = nullptr;

namespace {

using PetFormW = Tux_PetForm;

constexpr int32_t kPetFormLeft = 135, kPetFormTop = 58, kPetFormWidth = 535, kPetFormHeight = 421;
constexpr int32_t kBagOfFoods = 3;
constexpr uint16_t kPetFormWhite = 0xFFFF, kPetFormYellow = 0xFFE0, kPetFormRed = 0xF800, kPetFormCyan = 0x07FF, kPetFormHintColour = 0xA815;

const TChildDecl kPetFormChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"pad006s", "pad006"}, .Bounds = {72, 364, 48, 20},
     .Slot = ChildSlot<&PetFormW::ScoldButton>, .Event = Call<&PetFormW::Scold>},
    {.Kind = TChildKind::Button, .Picture = {"pad007s", "pad007"}, .Bounds = {138, 364, 48, 20},
     .Slot = ChildSlot<&PetFormW::PunishButton>, .Event = Call<&PetFormW::Punish>},
    {.Kind = TChildKind::Button, .Picture = {"pad008s", "pad008"}, .Bounds = {205, 364, 48, 20},
     .Slot = ChildSlot<&PetFormW::AbandonButton>, .Event = Call<&PetFormW::Abandon>},
    {.Kind = TChildKind::Button, .Picture = {"pad022s", "pad022"}, .Bounds = {280, 364, 48, 20},
     .Slot = ChildSlot<&PetFormW::RenameButton>, .Event = Call<&PetFormW::Rename>},
    {.Kind = TChildKind::Button, .Picture = {"pad010s", "pad010"}, .Bounds = {351, 364, 48, 20},
     .Slot = ChildSlot<&PetFormW::SkillsButton>, .Event = Call<&PetFormW::OpenSkills>},
    {.Kind = TChildKind::Button, .Picture = {"pad011s", "pad011"}, .Bounds = {419, 364, 48, 20},
     .Slot = ChildSlot<&PetFormW::GrowthButton>, .Event = Call<&PetFormW::OpenGrowthPoints>},
    {.Kind = TChildKind::Button, .Picture = {"pet002s", "pet002"}, .Bounds = {172, 390, 48, 20},
     .Slot = ChildSlot<&PetFormW::StorageButton>, .Event = Call<&PetFormW::OpenPetStorage>},
    {.Kind = TChildKind::Button, .Picture = {"pet003s", "pet003"}, .Bounds = {314, 390, 48, 20},
     .Slot = ChildSlot<&PetFormW::ErrandButton>, .Event = Call<&PetFormW::StartFreeErrand>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {463, 36, 16, 16}, .Slot = ChildSlot<&PetFormW::CloseBox>,
     .Event = Call<&PetFormW::CloseBoxClicked>},
    {.Kind = TChildKind::Button, .Picture = {"pad002"}, .Bounds = {222, 226, 16, 20}, .Slot = ChildSlot<&PetFormW::FeedUpButton>,
     .Event = Call<&PetFormW::FeedScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"pad003"}, .Bounds = {222, 323, 16, 20},
     .Slot = ChildSlot<&PetFormW::FeedDownButton>, .Event = Call<&PetFormW::FeedScrollDown>},
    {.Kind = TChildKind::Button, .Picture = {"pad004"}, .Bounds = {269, 322, 21, 18},
     .Slot = ChildSlot<&PetFormW::PageBackButton>, .Event = Call<&PetFormW::PageBack>},
    {.Kind = TChildKind::Button, .Picture = {"pad005"}, .Bounds = {465, 322, 21, 18},
     .Slot = ChildSlot<&PetFormW::PageForwardButton>, .Event = Call<&PetFormW::PageForward>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr003"}, .Bounds = {218, PetFormW::kFeedThumbMin, 10, 10},
     .Slot = ChildSlot<&PetFormW::FeedThumb>, .Event = Call<&PetFormW::FeedThumbMoved>, .Release = Call<&PetFormW::PlaceFeedThumb>,
     .ThumbMin = PetFormW::kFeedThumbMin, .ThumbMax = PetFormW::kFeedThumbMax, .Vertical = true},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr003"}, .Bounds = {PetFormW::kPageThumbMin, 320, 10, 10},
     .Slot = ChildSlot<&PetFormW::PageThumb>, .Event = Call<&PetFormW::PageThumbMoved>, .Release = Call<&PetFormW::PlacePageThumb>,
     .ThumbMin = PetFormW::kPageThumbMin, .ThumbMax = PetFormW::kPageThumbMax},
};

// The skills and growth-points buttons sit two pixels higher on the
// simplified pictures.
constexpr int32_t kSimplifiedButtonTop = 362;

struct TFoodRule {
  uint16_t Food;
  int32_t Kinds[3];  // 0 ends; all 0: any kind
};
constexpr TFoodRule kFoodRules[] = {
    {54001, {}},
    {54002, {52002, 52009}},
    {54003, {52003}},
    {54004, {52004}},
    {54005, {52005, 52013}},
    {54006, {52006, 52010, 52012}},
    {54007, {52007}},
    {54008, {52001}},
    {54009, {}},
    {54010, {}},
    {54011, {}},
    {54012, {52011}},
    {54013, {}},
    {54014, {52015}},
    {54015, {52008, 52017, 52018}},
    {54016, {52016, 52019}},
    {54017, {52014}},
};
constexpr uint16_t kFoodWithoutNumber = 54010;  // [97 0E]
constexpr uint16_t kFoodWithNumber = 54009;     // [97 0F] + the food

constexpr TPetLookOffset kFigureOffsets[] = {
    {20500, 145, 132}, {20501, 145, 121}, {20502, 147, 137}, {20503, 153, 135}, {20504, 152, 145},
    {20505, 142, 133}, {20506, 149, 135}, {20507, 150, 125}, {20508, 146, 105}, {20509, 150, 142},
    {20510, 147, 145}, {20511, 147, 163}, {20512, 148, 113}, {20513, 142, 110}, {20514, 149, 135},
    {20515, 147, 157}, {20516, 147, 108}, {20517, 150, 129}, {20518, 147, 150},
};

Tux_Pet* FollowingPet() {
  Tqo_Man* own = OwnMan();
  return own ? own->Pet.get() : nullptr;
}

void SmallText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, int32_t width,
               uint16_t colour) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, 12, width, 0, colour, 0);
}

uint16_t TamenessColour(int32_t v) { return v < 41 ? kPetFormRed : v <= 50 ? kPetFormYellow : kPetFormWhite; }
uint16_t FullnessColour(int32_t v) { return v < 31 ? kPetFormRed : v <= 50 ? kPetFormYellow : kPetFormWhite; }
uint16_t FatigueColour(int32_t fatigue) {
  const int32_t p = fatigue * 100 / 200;
  return p < 61 ? kPetFormWhite : p <= 90 ? kPetFormYellow : kPetFormRed;
}

}  // namespace

Tux_PetForm::Tux_PetForm() {
  SetBounds(kPetFormLeft, kPetFormTop, kPetFormWidth, kPetFormHeight);
  PictureId = UiPicture("pad001");
  BuildChildren(this, kPetFormChildren);
  if (IsSimplifiedChinese(false)) {
    if (SkillsButton) SkillsButton->SetTop(kSimplifiedButtonTop);
    if (GrowthButton) GrowthButton->SetTop(kSimplifiedButtonTop);
  }
  Reset();
  CreateSlots();
  SetVisible(true);
}

void Tux_PetForm::Reset() {
  Direction = 5;
  AnimationTime = GameClockMs();
  AnimationInterval = 150;
  Look = 0;
  Frame = 0;
  Page = 1;
  PageCount = 1;
  TopRow = 0;
  RowCount = 0;
  VisibleRows = kRows;
  ClearFeedList();
}

void Tux_PetForm::CreateSlots() {
  for (int32_t row = 0; row < kRows; ++row)
    for (int32_t column = 0; column < kColumns; ++column) {
      auto* slot = new Tux_PetItemImage(this, 1, column, row);
      slot->SetBounds(58 + 40 * column, 225 + 40 * row, Tux_PetItemImage::kSize, Tux_PetItemImage::kSize);
      slot->SetVisible(true);
      Slots[static_cast<size_t>(row * kColumns + column)] = slot;
    }
}

void Tux_PetForm::Show() {
  ReadPet();
  Refresh();
  ShowPetWindowModal(this);
  if (Role && Role->PetMoodValue() < kMoodWarningBelow) Notice("Q宝心情不好，无法用心帮你做事");
}

void Tux_PetForm::Refresh() {
  ClearFeedList();
  if (Role) {
    const Tqo_Role::TBag& bag = Role->Bags[kBagOfFoods];
    // Up to and including the slot mark, but never past the bag's last slot.
    const int32_t last = std::min<int32_t>(bag.Length, Tqo_Role::kBagSlots - 1);
    for (int32_t i = 0; i <= last; ++i) {
      const TBagSlot& s = bag.Slots[static_cast<size_t>(i)];
      if (IsPetFood(s.ItemId) && !AddFeedEntry(s.ItemId, static_cast<uint16_t>(s.Extra), s.Key, s.Value)) break;
    }
  }
  VisibleRows = kRows;
  RowCount = FeedCount % kColumns != 0 ? FeedCount / kColumns + 3 : FeedCount / kColumns + 2;
}

void Tux_PetForm::ReadPet() {
  Tux_Pet* pet = FollowingPet();
  if (!pet || !Role) return;
  Look = pet->Figure;
  Kind = Role->PetKind();
  Name = CutText(Role->PetName(), kNameBytes);
  Learning = Role->PetLearning();
  Stamina = Role->PetStamina();
  Strength = Role->PetStrength();
  Speed = Role->PetSpeed();
  Tameness = Role->PetTameness();
  Growth = Role->PetGrowth();
  Fullness = Role->PetFullness();
  Fatigue = Role->PetFatigue();
  MoodPoints = Role->PetMoodValue();
  Mood = Role->PetMood();
  Sick = Role->PetSick();
  GrowthPoints = Role->PetGrowthPoints();
  for (int32_t i = 1; i <= 7; ++i) Skills[static_cast<size_t>(i - 1)] = Role->PetSkill(i);
  Picture = Role->PetWorkProfession();
}

bool Tux_PetForm::FoodSuits(uint16_t food, int32_t kind) {
  for (const TFoodRule& rule : kFoodRules) {
    if (rule.Food != food) continue;
    if (rule.Kinds[0] == 0) return true;
    for (int32_t k : rule.Kinds)
      if (k != 0 && k == kind) return true;
    return false;
  }
  return false;
}

void Tux_PetForm::FeedFromSlot(int32_t index) {
  if (index < 0 || index >= kFeedEntries) return;
  const uint16_t food = FeedList[static_cast<size_t>(index)].ItemNumber;
  if (!IsPetFood(food)) return;
  if (!FoodSuits(food, Role ? Role->PetKind() : 0)) return Notice("你喂错饲料啦....");
  if (!MsgSender) return;
  if (food == kFoodWithoutNumber) MsgSender->SendQPetUseItem0E();
  else if (food == kFoodWithNumber) MsgSender->SendQPetUseItem0F(food);
  else MsgSender->SendQPetUseItem(food);
}

void Tux_PetForm::Close() { ClosePetWindow(this); }

bool Tux_PetForm::AddFeedEntry(uint16_t itemNumber, uint16_t extra, uint8_t key, int32_t value) {
  if (FeedCount < 0 || FeedCount >= kFeedEntries) {
    WriteErrorLog("Tux_PetForm: the feed list holds 350 foods; the further foods of the bag are not listed");
    return false;
  }
  FeedList[static_cast<size_t>(FeedCount)] = {itemNumber, extra, key, value};
  ++FeedCount;
  return true;
}

void Tux_PetForm::ClearFeedList() {
  FeedList = {};
  FeedCount = 0;
}

uint16_t Tux_PetForm::AnimationIntervalOf(uint8_t sick, uint8_t mood) {
  if (sick == 1) return 400;
  switch (mood) {
    case 2: return 100;
    case 3: return 50;
    case 4: return 300;
    default: return 150;
  }
}

TPoint Tux_PetForm::FigureOffset(int32_t look) { return PetLookOffset(kFigureOffsets, look, {145, 145}); }

// --- Buttons ---------------------------------------------------------------------------

void Tux_PetForm::Scold() {
  ReadPet();
  if (Sick == 1) return Notice("生病的Q宝,对你的责骂毫无反应");
  if (MsgSender) MsgSender->SendQPetScold();
}

void Tux_PetForm::Punish() {
  ReadPet();
  if (Sick == 1) return Notice("生病的Q宝,对你的处罚毫无反应");
  if (MsgSender) MsgSender->SendQPetPunish();
}

void Tux_PetForm::Abandon() {
  if (Role && (Role->PetMoney() != 0 || Role->PetHasItems())) return Notice("目前Q宝还有金钱或物品,无法抛弃");
  ReadPet();
  if (OKCancelForm)
    OKCancelForm->AskYesNo(0, CutText("确定要抛弃" + Name, kAbandonQuestionBytes),
                           [this](bool ok, int32_t) { AbandonConfirmed(ok); }, this);
}

void Tux_PetForm::AbandonConfirmed(bool ok) {
  if (!ok) return;
  if (MsgSender && Role) MsgSender->SendQPetAbandon(Role->CurrentPet);
  Close();
}

void Tux_PetForm::Rename() {
  if (TextInputForm)
    TextInputForm->AskText("请输入新的名字", [this](bool ok, const std::string& text) { NameEntered(ok, text); }, this);
}

void Tux_PetForm::NameEntered(bool ok, const std::string& text) {
  if (!ok) return;
  const auto askAgain = [this](const char* prompt) {
    if (TextInputForm)
      TextInputForm->AskText(prompt, [this](bool again, const std::string& name) { NameEntered(again, name); }, this);
  };
  if (Session && Session->ContainsDirtyWord(text)) {
    if (MessageForm) MessageForm->ShowMessage("请输入正确名称");
    return;
  }
  if (text.empty()) return askAgain("名字不可为空白!请输入新的名字");
  if (text.size() > kNameBytes) return askAgain("名称最长五个中文字(十个英文字)!请输入新的名字");
  if (MsgSender) MsgSender->SendQPetRename(text);
}

void Tux_PetForm::HandOver() {
  if (MenuHandler) {
    MenuHandler->RemoveWindow(this);
    MenuHandler->HideLater(this);
    MenuHandler->FreeLater(this);
  }
  if (PetForm == this) PetForm = nullptr;
}

void Tux_PetForm::OpenSkills() {
  ReadPet();
  bool learnt = false;
  for (int32_t skill : Skills) learnt = learnt || skill > 0;
  if (!learnt) {
    if (MessageForm) MessageForm->ShowMessage(CutText(Name + "未学会任何技能", kNoSkillsBytes));
    return;
  }
  HandOver();
  if (!PetSkillForm) CreateGlobalWindow(PetSkillForm, "PetSkillForm", false);
  PetSkillForm->ShowSkills();
}

void Tux_PetForm::OpenGrowthPoints() {
  if (!PetPointForm) CreateGlobalWindow(PetPointForm, "PetPointForm", true);
  PetPointForm->Show();
}

void Tux_PetForm::OpenPetStorage() {
  if (PetBankForm || !FollowingPet()) return;
  CreateGlobalWindow(PetBankForm, "PetBankForm", false);
  if (MenuHandler) MenuHandler->SetWindowVisible(PetBankForm, true);
  else PetBankForm->SetVisible(true);
  HandOver();
}

void Tux_PetForm::StartFreeErrand() {
  Tux_Pet* pet = FollowingPet();
  if (!pet) return;
  if (SceneCtrl) SceneCtrl->PetWorkStart = GameClockMs();
  pet->Playing = true;
  pet->WorkDone = 0;
  if (MsgSender) MsgSender->SendQPetSendOut();
  HandOver();
}

// --- Scrolling and pages -------------------------------------------------------------------

void Tux_PetForm::FeedScrollUp() {
  if (TopRow < 1) return;
  --TopRow;
  PlaceFeedThumb();
}

void Tux_PetForm::FeedScrollDown() {
  if (TopRow >= RowCount - VisibleRows) return;
  ++TopRow;
  PlaceFeedThumb();
}

void Tux_PetForm::PlaceFeedThumb() {
  if (!FeedThumb || RowCount == VisibleRows) return;
  FeedThumb->SetPosition(kFeedThumbMin + (kFeedThumbMax - kFeedThumbMin) * TopRow / (RowCount - VisibleRows));
}

void Tux_PetForm::FeedThumbMoved() {
  if (!FeedThumb) return;
  const int32_t top = (FeedThumb->Top - kFeedThumbMin) * (RowCount - VisibleRows) / (kFeedThumbMax - kFeedThumbMin);
  TopRow = top < 0 ? 0 : top;
}

void Tux_PetForm::PageBack() {
  if (Page > 1) --Page;
  if (Page == 0) Page = 1;
  PlacePageThumb();
}

void Tux_PetForm::PageForward() {
  if (Page < PageCount) ++Page;
  if (Page > PageCount) Page = PageCount;
  PlacePageThumb();
}

void Tux_PetForm::PlacePageThumb() {
  if (!PageThumb) return;
  if (PageCount <= 1) return PageThumb->SetPosition(kPageThumbMin);
  PageThumb->SetPosition(kPageThumbMin + (kPageThumbMax - kPageThumbMin) * (Page - 1) / (PageCount - 1));
}

void Tux_PetForm::PageThumbMoved() {
  if (!PageThumb) return;
  Page = static_cast<uint8_t>((PageThumb->Left - kPageThumbMin) * (PageCount - 1) / (kPageThumbMax - kPageThumbMin) + 1);
}

// --- Drawing ---------------------------------------------------------------------------------

void Tux_PetForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tux_PetForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawFigure(ctx);
  DrawValues(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tux_PetForm::DrawFigure(const TPaintContext& ctx) {
  if (Look <= 0) return;
  AnimationInterval = AnimationIntervalOf(Sick, Mood);
  StepPetFrame(AnimationTime, Frame, AnimationInterval);
  const TPoint offset = FigureOffset(Look);
  DrawPetFigure(ctx, Left + offset.X, Top + offset.Y, Look, Direction, Frame);
}

void Tux_PetForm::DrawValues(const TPaintContext& ctx) {
  ReadPet();
  if (!ChineseText) return;
  const int32_t n = static_cast<int32_t>(Name.size());
  ChineseText->DrawTextLarge(Left + 146 - 7 * n, Top + 189, 1, ctx.Target, Name, 24, 24 * n, 0, kPetFormCyan, 1);
  SmallText(ctx, Left + 124, Top + 22, "欲喂食Q宝请在饲料图形上按下滑鼠右键", 420, kPetFormHintColour);
  if (Page != 1) return;
  const auto line = [&](int32_t y, const std::string& label, const std::string& value, uint16_t colour,
                        int32_t valueX = 340) {
    SmallText(ctx, Left + 280, Top + y, label, 12 * static_cast<int32_t>(label.size()), kPetFormYellow);
    if (!value.empty())
      SmallText(ctx, Left + valueX, Top + y, value, 12 * static_cast<int32_t>(value.size()), colour);
  };
  line(65, "驯服度", std::to_string(Tameness), ValueColour(0, Tameness));
  line(85, "成长值", std::to_string(Growth), kPetFormWhite);
  line(105, "饱食度", std::to_string(Fullness), ValueColour(2, Fullness));
  line(125, "疲劳值", std::to_string(Fatigue), ValueColour(3, Fatigue));
  line(145, "学习力", std::to_string(Learning), kPetFormWhite);
  line(165, "力量", std::to_string(Strength), kPetFormWhite);
  line(185, "体能", std::to_string(Stamina), kPetFormWhite);
  line(205, "速度", std::to_string(Speed), kPetFormWhite);
  line(225, "情绪", MoodWord(Mood), MoodColour(Mood));
  line(245, "状态", Sick == 1 ? "生病" : "正常", Sick == 1 ? kPetFormRed : kPetFormWhite);
  line(265, "成长点数", std::to_string(GrowthPoints), kPetFormWhite, 360);
}

std::string Tux_PetForm::MoodWord(uint8_t mood) {
  switch (mood) {
    case 0: return "正常";
    case 2: return "高兴";
    case 3: return "愤怒";
    case 4: return "伤心";
    default: return std::string();
  }
}

uint16_t Tux_PetForm::MoodColour(uint8_t mood) { return mood == 3 ? kPetFormRed : mood == 4 ? kPetFormYellow : kPetFormWhite; }

uint16_t Tux_PetForm::ValueColour(int32_t line, int32_t value) {
  switch (line) {
    case 0: return TamenessColour(value);
    case 2: return FullnessColour(value);
    case 3: return FatigueColour(value);
    default: return kPetFormWhite;
  }
}

// --- Slots ---------------------------------------------------------------------------------

TPetSlotEntry Tux_PetForm::PetSlotEntry(const Tux_PetItemImage& slot) const {
  const int32_t index = (TopRow + slot.Row) * kColumns + slot.Column;
  if (index < 0 || index >= kFeedEntries) return {};
  const TPetFeedEntry& e = FeedList[static_cast<size_t>(index)];
  return {e.ItemNumber, e.Extra, e.Key, e.Value};
}

void Tux_PetForm::PetSlotRightPressed(Tux_PetItemImage& slot) { FeedFromSlot((TopRow + slot.Row) * kColumns + slot.Column); }

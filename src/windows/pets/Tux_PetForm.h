#pragma once
// The pet status window: the current pet's animated figure, its name and
// eleven values, and a 4 x 3 grid of pet slots (kind 1) over the pet foods
// (54001-54017) of the own third bag; a right press on a food feeds the
// pet. Its buttons scold, punish, abandon and rename the pet, open the pet
// skill window, the growth points window and the pet backpack storage, and
// send the pet on its skill-free errand.
//
// One global window (PetForm), made by the pet-status command on first use;
// the command sends the status request and calls Show, which makes it
// focused and modal. The skills, storage and errand buttons hand over: the
// window leaves the window manager, is forgotten (the next command makes a
// new one) and is freed at the end of the frame. The values are read from
// the own role's current pet on every paint.
//
// Layout (window coordinates): "pad001" 535 x 421 at (135, 58); scold
// "pad006s"/"pad006" (72, 364), punish "pad007s"/"pad007" (138, 364),
// abandon "pad008s"/"pad008" (205, 364), rename "pad022s"/"pad022" (280,
// 364), skills "pad010s" (351, 362) / "pad010" (351, 364), growth points
// "pad011s" (419, 362) / "pad011" (419, 364), storage "pet002s"/"pet002"
// (172, 390), errand "pet003s"/"pet003" (314, 390), all 48 x 20 (the first
// picture with the simplified character set); the close box "cls002" (463,
// 36); feed up "pad002" (222, 226) and down "pad003" (222, 323) 16 x 20;
// the feed thumb "scr003" (218, 250) over 250-308 (vertical); page back
// "pad004" (269, 322) and forward "pad005" (465, 322) 21 x 18; the page
// thumb "scr003" (293, 320) over 293-448; the slots at (58 + 40 x column,
// 225 + 40 x row).
//
// The feed list holds at most 350 foods (more stop the walk and are
// logged); the walk over bag 3 goes up to and including its slot mark but
// never past the bag's last slot. Tameness, fullness and fatigue above 100
// (fatigue as a percentage of 200) keep the colour of the highest band.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/pets/Tux_PetItemImage.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

struct TPetFeedEntry {
  uint16_t ItemNumber = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
  int32_t Value = 0;
};

class Tux_PetForm : public Tqo_Form, public TPetSlotOwner {
 public:
  static constexpr int32_t kFeedEntries = 350;
  static constexpr int32_t kColumns = 4, kRows = 3;
  static constexpr int32_t kFeedThumbMin = 250, kFeedThumbMax = 308;
  static constexpr int32_t kPageThumbMin = 293, kPageThumbMax = 448;
  static constexpr uint8_t kMoodWarningBelow = 50;
  static constexpr size_t kNameBytes = 10;
  static constexpr size_t kAbandonQuestionBytes = 20;
  static constexpr size_t kNoSkillsBytes = 24;

  Tux_PetForm();

  void Reset();
  void CreateSlots();
  // ReadPet, Refresh, focus, modal; below 50 mood points a notice (the
  // window still opens).
  void Show();
  // The feed list rebuilt from bag 3; the top row stays.
  void Refresh();
  void ReadPet();
  // Feeds the food of feed entry `index` when it suits the pet's kind.
  void FeedFromSlot(int32_t index);
  void Close();

  static bool IsPetFood(uint16_t itemNumber) { return itemNumber >= 54001 && itemNumber <= 54017; }
  // False (logged) when the list is full.
  bool AddFeedEntry(uint16_t itemNumber, uint16_t extra, uint8_t key, int32_t value);
  void ClearFeedList();
  // Whether a food suits a pet kind.
  static bool FoodSuits(uint16_t food, int32_t kind);
  // The figure's step interval: 400 ms sick, else by mood.
  static uint16_t AnimationIntervalOf(uint8_t sick, uint8_t mood);
  // The figure's offset from the window for a look.
  static TPoint FigureOffset(int32_t look);
  // The mood line's word (empty for a code without one) and its colour.
  static std::string MoodWord(uint8_t mood);
  static uint16_t MoodColour(uint8_t mood);
  // The colour of value line 0-10 (tameness, growth, fullness, fatigue
  // out of 200, ...) by its bands.
  static uint16_t ValueColour(int32_t line, int32_t value);

  // Buttons and their answers.
  void Scold();
  void Punish();
  void Abandon();
  void AbandonConfirmed(bool ok);
  void Rename();
  void NameEntered(bool ok, const std::string& text);
  void OpenSkills();
  void OpenGrowthPoints();
  void OpenPetStorage();
  void StartFreeErrand();
  void CloseBoxClicked() {}
  void FeedScrollUp();
  void FeedScrollDown();
  void FeedThumbMoved();
  void PlaceFeedThumb();
  void PageBack();
  void PageForward();
  void PageThumbMoved();
  void PlacePageThumb();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void DrawFigure(const TPaintContext& ctx);
  void DrawValues(const TPaintContext& ctx);

  TPetSlotEntry PetSlotEntry(const Tux_PetItemImage& slot) const override;
  void PetSlotRightPressed(Tux_PetItemImage& slot) override;

  uint8_t Direction = 5;
  uint32_t AnimationTime = 0;
  uint16_t AnimationInterval = 150;
  int32_t Look = 0;
  uint8_t Frame = 0;
  std::string Name;
  int32_t Kind = 0;
  uint8_t Learning = 0, Stamina = 0, Strength = 0, Speed = 0;
  uint8_t Tameness = 0;
  int32_t Growth = 0;
  uint8_t Fullness = 0, Fatigue = 0, MoodPoints = 0, Mood = 0, Sick = 0, GrowthPoints = 0;
  std::array<int32_t, 7> Skills{};
  int32_t Picture = 0;
  uint8_t Page = 1;
  uint8_t PageCount = 1;
  int32_t TopRow = 0;
  int32_t RowCount = 0;
  uint8_t VisibleRows = kRows;
  int32_t FeedCount = 0;
  std::array<TPetFeedEntry, kFeedEntries> FeedList{};

  Tqo_Button* ScoldButton = nullptr;
  Tqo_Button* PunishButton = nullptr;
  Tqo_Button* AbandonButton = nullptr;
  Tqo_Button* RenameButton = nullptr;
  Tqo_Button* SkillsButton = nullptr;
  Tqo_Button* GrowthButton = nullptr;
  Tqo_Button* StorageButton = nullptr;
  Tqo_Button* ErrandButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* FeedUpButton = nullptr;
  Tqo_Button* FeedDownButton = nullptr;
  Tqo_Button* PageBackButton = nullptr;
  Tqo_Button* PageForwardButton = nullptr;
  Tqo_ScrollButton* FeedThumb = nullptr;
  Tqo_ScrollButton* PageThumb = nullptr;
  std::array<Tux_PetItemImage*, kColumns * kRows> Slots{};

 private:
  // Leaves the window manager and the global, freed at the end of the
  // frame (the skills, storage and errand hand-overs).
  void HandOver();
};


extern Tux_PetForm* PetForm;

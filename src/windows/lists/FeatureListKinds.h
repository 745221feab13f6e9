#pragma once
// The kinds of the feature list routine (windows/lists/FeatureListWindow.h): the
// steps every kind takes and each kind's filler, one unit a group of kinds.
// FillFeatureListWindow finds the kind's filler and calls it with the kind
// and the data string once the list dialog exists (the lucky draw, which
// shows no dialog, is called without one).
//
// A filler places the dialog with the kind's preset (Begin), sets the title,
// note, colours, indent and tag, installs the pick and hover handlers, adds
// the lines with their per-line values (AddLine) and shows the dialog in the
// kind's mode (Show). While the dialog is shown, placing it changes nothing
// and showing it again does nothing: a kind called then changes the title,
// handlers and tag and appends its lines to the ones shown. A data string too
// short for the kind's fixed fields, or a tag text that is not a number,
// shows nothing: the filler checks its data before it places the dialog.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TDru_Form;

namespace feature_list_kinds {

// The six placements: background picture, left, top, width, height.
//   1 "amuse21" 280, 150, 353 x 217   2 "cwugon2" 285, 85, 295 x 326
//   3 "cwugon1" 290, 115, 274 x 184   4 "child02" 280, 120, 290 x 340
//   5 "maze"    282, 100, 464 x 325   6 "lote06"  150, 50, 570 x 449
enum class TPreset : uint8_t { Amuse = 1, Wugon = 2, Small = 3, Child = 4, Maze = 5, Lote = 6 };

constexpr uint16_t kBlue = 31, kNearBlack = 2113, kRed = 0xF800;

// The dialog placed with the preset (a hidden dialog is reset first) and
// the kinds' defaults: the preset's background, title colour 31, line colour
// 2113, the normal title font, no note, no hover handler, close-before-pick
// on; the indent as given. Nullptr without the dialog.
TDru_Form* Begin(TPreset preset, int32_t indent);
// The note line: text and colour, at `left` (and `top` when not negative)
// of the dialog.
void SetNote(TDru_Form& d, const std::string& text, uint16_t colour, int32_t left, int32_t top = -1);
// The tag the pick handlers read (the dialog's UserValue1).
void SetTag(TDru_Form& d, int32_t value);
// The tag from a decimal text: -1 first, then the number; false (the tag
// left at -1) when the text is not a 32-bit decimal number.
bool SetTagFrom(TDru_Form& d, const std::string& text);
// One line with its per-line values (value 1-3, the line name); the four
// per-line lists are first brought to the number of lines shown, so a line
// appended to another kind's lines gets its own values.
void AddLine(TDru_Form& d, const std::string& text, int32_t value1 = 0, int32_t value2 = 0, int32_t value3 = 0,
             const std::string& name = std::string());
// Shows the dialog in mode 1 (message lines) or 2 (a scrolling list);
// nothing when it is shown already.
void Show(TDru_Form& d, uint8_t mode);

// The decimal number of a tag text is TryStrToInt (core/TextUtils.h),
// "%-Ns"/"%Ns" are PadRight/PadLeft there.
// The unsigned 16-bit little-endian field at byte `at` of the data; the
// caller has checked that at + 2 bytes are there.
uint16_t DataWord(const std::string& data, size_t at);
// The byte at `at` of the data; checked by the caller likewise.
uint8_t DataByte(const std::string& data, size_t at);

using TFiller = void (*)(int32_t kind, const std::string& data);

// --- Rewards and prizes (FeatureKinds_Rewards.cpp) ---------------------------
void FillTreasure(int32_t kind, const std::string& data);         // 1
void FillPuppets(int32_t kind, const std::string& data);          // 2
void FillPrizes(int32_t kind, const std::string& data);           // 3
void FillBonusPrizes(int32_t kind, const std::string& data);      // 4
void FillVirtualGoods(int32_t kind, const std::string& data);     // 13
void FillRebirthTreasure(int32_t kind, const std::string& data);  // 15
void FillPokeJackpot(int32_t kind, const std::string& data);      // 16
void FillExtraPrizes(int32_t kind, const std::string& data);      // 26
void RunLuckyDraw(int32_t kind, const std::string& data);         // 44 (no dialog)

// --- Weapons (FeatureKinds_Weapons.cpp) --------------------------------------
void FillWeaponCategories(int32_t kind, const std::string& data);  // 5
void FillWeaponAttributes(int32_t kind, const std::string& data);  // 6
void FillBurstSkills(int32_t kind, const std::string& data);       // 7
void FillCrystallise(int32_t kind, const std::string& data);       // 10
void FillAncientBurstSkills(int32_t kind, const std::string& data);  // 23
void FillForgetAttribute(int32_t kind, const std::string& data);   // 24

// --- Travel (FeatureKinds_Travel.cpp) ----------------------------------------
void FillQuickStep(int32_t kind, const std::string& data);     // 8
void FillMemoryPoints(int32_t kind, const std::string& data);  // 9
void FillIslands(int32_t kind, const std::string& data);       // 17
void FillServerMove(int32_t kind, const std::string& data);    // 18

// --- Storage and crystals (FeatureKinds_Storage.cpp) -------------------------
void FillMaterialsToStore(int32_t kind, const std::string& data);  // 21
void FillMaterialBox(int32_t kind, const std::string& data);       // 22
void FillStorageBox(int32_t kind, const std::string& data);        // 25
void FillCrystalsToKnock(int32_t kind, const std::string& data);   // 27, 28
void FillCrystalTargets(int32_t kind, const std::string& data);    // 29
// The materials and crystals lists name each distinct item once, at most
// this many: the distinct ids among `ids` (0 skipped) that `fits` accepts,
// in order of first appearance, at most `limit`.
constexpr size_t kHeldItemLines = 600;
std::vector<uint16_t> DistinctItems(const std::vector<uint16_t>& ids, bool (*fits)(uint16_t), size_t limit);

// --- Guardian gods (FeatureKinds_Guardians.cpp) ------------------------------
void FillOfferings(int32_t kind, const std::string& data);  // 32
void FillFlowers(int32_t kind, const std::string& data);    // 33
void FillDeities(int32_t kind, const std::string& data);    // 34, 35, 36

// --- Life-skill stages (FeatureKinds_LifeSkills.cpp) -------------------------
void FillLifeSkills(int32_t kind, const std::string& data);  // 37-43

// --- Records and menus (FeatureKinds_Records.cpp) ----------------------------
void FillPetMerchantScroll(int32_t kind, const std::string& data);  // 11
void FillNameChange(int32_t kind, const std::string& data);         // 12
void FillExpulsion(int32_t kind, const std::string& data);          // 14
void FillItemRecord(int32_t kind, const std::string& data);         // 19, 46
void FillTeamMembers(int32_t kind, const std::string& data);        // 20
void FillTrueMartial(int32_t kind, const std::string& data);        // 45

}  // namespace feature_list_kinds

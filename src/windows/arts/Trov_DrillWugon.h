#pragma once
// The skill-point allocation window: eleven point items each give the own
// character a pool of proficiency (of martial-skill value for the first) to
// share out among its arts. The player picks an art, types how many points
// it receives, picks the next, and confirms; the allocation goes to the
// server in one request [31 sub-code]. One global instance, nil while it is
// closed; the item use makes it once, then calls Open with the item's type
// and FillSkills.
//
// Open asks the server for the caps [31 10]; the answer (the activity
// message's sub-code 23) gives for each art the level and proficiency up to
// which points may be given (SetCaps). An art without a cap entry, or at or
// past its cap level, is refused; one level below the cap from level 190 on
// the amount is held to what the cap leaves.
//
// Layout (window coordinates): "add011" 290 x 300 at (230, 85), border 8,
// its right 100-pixel strip drawn again from x 280, so the window shows 380
// wide; the art-list base's rows and scroll controls (windows/family/
// TDru_ArtListForm.h) with the close box at client (337, 5), the arrows at
// x 344 and the thumb at x 345; the confirm button "log011" ("log011s" with
// the simplified character set) at client (290, 260). Each row also shows
// the points allocated to it, right-aligned to x 342, white on blue.
//
// A click on a row (MouseDown): refused in a battle and while unconscious;
// a castrated character is refused the arts barred to it; the row's earlier
// amount goes back to the pool; then, with points left and a cap that
// allows more, the window hides and the amount dialog asks for 1..InputMax
// points (AnswerAmount). Confirm with points left hides the window and asks
// whether the rest is given up; SendAllocation sends (nothing in a battle)
// and closes the window.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "windows/arts/SkillPointCap.h"
#include "requests/TPointAllocation.h"
#include "windows/arts/TDru_ArtListForm.h"

class Tqo_Button;

// What a point item gives and how its allocation is sent.
struct TPointItemType {
  uint16_t Item = 0;
  int32_t Pool = 0;
  const char* Title = "";
  const char* SendNotice = "";
  uint8_t SubCode = 0;
  uint8_t PointsWidth = 4;  // bytes of each entry's points in the request
  uint8_t InputLength = 0;  // the amount dialog's editor length
};

// The item types 0..10; nil for another type.
const TPointItemType* PointItemTypeOf(int32_t type);
// The type (0..10) of a point item; -1 for another item.
int32_t PointItemTypeOfItem(uint16_t item);


class Trov_DrillWugon : public TDru_ArtListForm {
 public:
  static constexpr int32_t kLeft = 230, kTop = 85;
  static constexpr int32_t kEntries = 50;  // cap and allocation entries, as many as skill slots
  static constexpr int32_t kTypes = 11;
  static constexpr int32_t kPointsEnd = 342;
  static constexpr int32_t kConfirmX = 290, kConfirmY = 260;
  static constexpr int32_t kLevelRuleFrom = 190;
  static constexpr int32_t kComaLimit = 30;

  // FindCap's answer: the cap proficiency (-1: no more points for the art)
  // and whether the cap level is exactly one above the level asked.
  struct TCapLookup {
    int32_t Proficiency = -1;
    bool OneBelow = false;
  };

  // Nothing picked, the top row 0, the caps and allocations zeroed.
  Trov_DrillWugon();

  // A type above 10 (or below 0) is ignored. Otherwise the pool is the
  // type's, the allocations are emptied and nothing is picked, and the caps
  // are asked for [31 10].
  void Open(int32_t type);
  // Lists the own arts in slot order (types 9 and 10 only the arts they
  // accept), counts the rows, focuses the window and makes it modal.
  void FillSkills();
  // Empties the lists, releases the modal state, leaves the window manager
  // and is freed after the running handler; the global is cleared.
  void Close();
  void CloseWindow() override { Close(); }

  // The server's caps in order from entry 0; past 50 records the rest are
  // dropped, the entries after the last record are zeroed.
  void SetCaps(std::span<const TSkillPointCap> caps);
  // The first cap entry of the art. None, or `level` at or past its cap
  // level: proficiency -1. Otherwise the cap proficiency, with OneBelow
  // when the cap level is level + 1.
  TCapLookup FindCap(uint16_t skill, uint16_t level) const;
  // The most the picked row may take now: the pool left, or near the cap
  // (one level below it, the art at level 190 or more) what the cap leaves
  // (types 1-8: cap - proficiency + 1; type 0: (cap - proficiency) / 100
  // + 1; types 9 and 10 keep the pool); never above the pool, never below 0.
  static int32_t InputMaxFor(int32_t type, int32_t remaining, const TCapLookup& cap, int32_t proficiency,
                             bool levelRule);

  // The amount dialog's answer for the picked row: the editor's length
  // back to 16; an amount outside 1..InputMax is "请输入正确数量" (whichever
  // button closed the dialog); the window shown again; with OK and a valid
  // amount the row's entry takes it from the pool.
  void AnswerAmount(bool ok, int32_t amount);
  // The entries with an art and points above 0, in entry order.
  std::vector<TPointAllocation> AllocatedEntries() const;
  // The confirm button: nothing without an allocation; with points left
  // the give-up question (the window hidden meanwhile), else SendAllocation
  // at once.
  void Confirm();
  // The give-up question's answer with the entries confirmed: the window
  // shown again; on no nothing more. On yes, in a battle "战斗中不能使用"
  // and nothing sent, otherwise the type's notice and the request
  // [31 sub-code] rebuilt from the entries; the window then closes.
  void SendAllocation(bool yes, const std::vector<TPointAllocation>& entries);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // The background in its two pieces, the scroll strip, the headings, the
  // pool left, the title and the hint; the window is made modal again.
  void Draw(const TPaintContext& ctx) override;
  // Nothing while hidden; Draw, the rows with their allocated points, the
  // children.
  void Paint(const TPaintContext& ctx) override;

  int32_t ItemType = 0;
  int32_t Remaining = 0;  // points not yet allocated
  int32_t InputMax = 0;   // the most the amount asked now may be
  std::array<TSkillPointCap, kEntries> Caps{};
  // Entry i belongs to row i.
  std::array<TPointAllocation, kEntries> Allocations{};
  Tqo_Button* ConfirmButton = nullptr;

 private:
  void Hide();
  void ShowAgain();
};

extern Trov_DrillWugon* rov_DrillWugon;

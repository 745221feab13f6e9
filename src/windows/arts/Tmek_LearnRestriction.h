#pragma once
// The learning conditions of a taught art ("teach01", 750 x 408 at
// (25, 52)): 26 number fields of the minimum values an apprentice needs
// (the 15 basic arts, reading, the seven attributes, fame, experience of
// the world and combat experience), kept in the skill catalogue's
// LearnConditionTable. One global instance, nil while closed; the master's
// choice makes it (registered) and calls Open with a taught art.
// Least version: nothing makes it: the master's choice dialog that lists the teaching entries and opens it is not built (its input is not known)
//
// Layout (window coordinates): field i is 130 x 26 at (140, 86 + 33 i)
// for 0..6, (290, ..) for 7..13, (438, ..) for 14..20 and (585, ..) for
// 21..25 ("seaf19", and "seaf18" for 23..25), at most 8 bytes, text colour
// 0xFFE0 on 0, each labelled 77 px to its left and 4 px lower; the art's
// name at (68, 50) in colour 2016 and the title "传 授 武 功 学 习 条 件 设 定"
// at (208, 50) in the large font. Save "pad020" (and Enter in a field),
// reload "pad021", the close box; Tab moves to the next field.
//
// The art's power P (world/arts/TeachingLists.h) presets field 25 (P 31 and
// up "8000000", above 25 "4000000", 21..25 "2000000") and, from 31 on, the
// related basic-art field "80"; a finishing move always needs 8,000,000
// and 80. Save checks the power rule, the finishing-move rule and then
// fields 0..25 in order against the master's own values (CheckField); a
// refusal is a colour-1 notice and nothing is written or sent. Otherwise
// each non-empty field is written into the art's record and [99 0E] + the
// art id (32-bit) + (field byte, value 32-bit) pairs goes out.
//
// A field that is not a whole number (an optional minus and digits within
// 32 bits) ends the save before anything is written (logged). When all 16
// records belong to other arts, Open loads nothing and Save refuses
// (logged): another art's conditions are never overwritten.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "world/arts/TeachingLists.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;

class Tmek_LearnRestriction : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 25, kTop = 52, kWidth = 750, kHeight = 408;
  static constexpr int32_t kFields = teaching::kConditionFields;
  static constexpr int32_t kCombatField = 25;
  static constexpr int32_t kFieldBytes = 8, kFieldWidth = 130, kFieldHeight = 26, kFieldStep = 33;
  static constexpr int32_t kLabelOffsetX = 77, kLabelOffsetY = 4;
  static constexpr int32_t kFinishingBasicLevel = 80;
  static constexpr int32_t kFinishingCombat = 8000000;

  Tmek_LearnRestriction();

  // Stores the art, computes its power, presets the fields, then claims
  // the first free record or loads the art's own one; focused and modal.
  void Open(int32_t skillId, const std::string& name);
  void Save();
  // The claimed record released (its art id 0) and its values shown.
  void Reload();
  void Close();
  void NextField();
  // A press in field `field` makes it the current one.
  void PickField(int32_t field);
  // The notice when the master's own value is below `value` (a negative
  // value always passes); empty when it passes.
  static std::string CheckField(int32_t field, int64_t value);
  // The master's own value of a field.
  static int64_t OwnValue(int32_t field);
  static std::string FieldLabel(int32_t field);
  // Field i's place in the window.
  static int32_t FieldLeft(int32_t field);
  static int32_t FieldTop(int32_t field);
  // Whether the art is a finishing move (必杀技).
  static bool IsFinishingMove(int32_t skillId);
  // A field's text as a whole number within 32 bits; false otherwise.
  static bool ParseFieldValue(const std::string& text, int32_t& value);

  std::string FieldText(int32_t field) const;
  void SetFieldText(int32_t field, const std::string& text);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t SkillId = 0;
  std::string SkillName;
  double Power = 0;
  int32_t RelatedField = 0;  // the related basic art's field (0..14)
  int32_t ClaimedRecord = -1;  // -1: no record (all held by other arts)
  int32_t CurrentField = 0;
  std::array<Tqo_Editor*, teaching::kConditionFields> Fields{};
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* SaveButton = nullptr;
  Tqo_Button* ReloadButton = nullptr;
  int32_t Background = -1;

 private:
  void FocusCurrent();
  void FindRelatedField();
};

extern Tmek_LearnRestriction* mek_LearnRestriction;

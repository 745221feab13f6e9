#pragma once
// The equipment work choices of the list dialog: the equipment choice the
// dialog fills itself (TDru_Form::ShowWeaponChoice), the lists of the items
// that drill holes (58513, 37402), double (58535) and replace an attribute
// (37395-37401), their line handlers and hover drawer, and the socketing
// menu of the command panel ("镶嵌强化"). Line n of a list stands for
// ChoiceRecords[n - 1] (ItemIds[n - 1] for the doubling materials); a line
// the list does not hold does nothing.
#include <cstdint>
#include <string>
#include <vector>

struct TPaintContext;
struct TLineItem;

// The upgrade level of an equipment piece: 25086 1, 26103 2, 22097 3,
// 27176 4, every other item 0.
int32_t EquipmentUpgradeLevel(uint16_t item);
// Whether a bag slot belongs into the equipment choice of a kind.
bool WeaponChoiceAccepts(uint16_t item, uint16_t value, uint8_t quality, int32_t kind);
// The holes drilled into a piece (bits 2-3 of its second value).
int32_t HoleCount(uint16_t value);
// A socketable piece: its record's class is 11 and its hole limit (the
// 32-bit field at byte 456) is not 0.
bool IsSocketable(uint16_t item);

// The lists the item uses fill (item: the item used; 37395-37401 give the
// grade item - 37394).
void ShowDoublingMaterials();
void ShowAddHoleList(bool graded);
void ShowAttributeReplaceList(uint16_t item);

// Upgrade: a second value of 18 or more gives "已达上限"; otherwise
// [31 BF] + kind (UserValue2) + item code.
void EquipmentUpgradeChoice(int32_t line);
// Holes at the item table's limit: "已经到该物品最大上限无法使用";
// otherwise [9E 51] + item code.
void AddHoleChoice(int32_t line);
// The same by the graded limit; [31 B8] + item code.
void GradedAddHoleChoice(int32_t line);
// A damaged piece gives "完整物品方可置换"; a piece with an effect code
// 2100-2399 sends [31 B9] + grade + (code / 100 - 20) + item code.
void AttributeReplaceChoice(int32_t line);
// The doubling question (tag: the line) and its answer ([9E 4F] + item).
void DoublingMaterialChoice(int32_t line);
void DoublingConfirmed(bool ok, int32_t tag);
// The hole count beside the add-hole lists for the 0-based index under the
// mouse, drawn on the frame being painted.
void HoleCountHover(int32_t index);
void DrawHoleCount(const TPaintContext& ctx, int32_t index);
// The hole texts drawn for a piece: the limit reached, or the count and
// the limit.
std::vector<std::string> HoleCountTexts(const TLineItem& piece);
// The socketing menu: line 1 opens the socketing window in mode 3, line 2
// in mode 4 (an open one is closed first), modal.
void InlayMenuChoice(int32_t line);

#pragma once
// The place names a teleport item can take the character to: the 1-based
// position of a name is the place number the teleport request and the own
// character's drawing use.
//
// The place dialog offers them sorted into six categories: towns, sect
// seats, headquarters, training caves and famous places, and all places
// unsorted (the list of 75 itself). Each category has its caption and a
// list of names that holds at most the category's size.
#include <array>
#include <string>
#include <vector>

inline constexpr int kPlaceCategoryCount = 6;
// The category of all places, whose list is TeleportPlaceNames.
inline constexpr int kAllPlacesCategory = 5;

// Least version: empty lists that tests fill; the travel subsystem fills the 75 names and the five sorted lists
std::array<std::vector<std::string>, kPlaceCategoryCount>& TeleportPlaceCategories();
// The list of all 75 names: TeleportPlaceCategories()[kAllPlacesCategory].
std::vector<std::string>& TeleportPlaceNames();

// The caption of a category: "城镇", "门派", "总坛", "练功山洞", "著名地点",
// "(不分类)"; the empty text outside 0..5.
const char* PlaceCategoryCaption(int category);
// How many names a category holds at most: 22, 21, 8, 9, 15 and 75; 0
// outside 0..5.
int PlaceCategorySize(int category);
// The names of a category, at most its size; none outside 0..5.
std::vector<std::string> PlaceCategoryNames(int category);

// The 1-based position (1..75) of the name among the place names, compared
// as whole strings; 0 when it is not there. In the simplified setting a
// name also matches in its BIG5 form (GbToBig5Text): the place dialog
// answers in BIG5 there, as it answers every name.
int PlaceNameIndex(const std::string& name);

#pragma once
// The resources a prospecting list offers: ten fixed lists of 30 names,
// chosen by resource kind and grade; the n-th name stands for the n-th
// resource of the kind (the list's line n is the resource code's offset
// from the tool's base).
#include <array>
#include <cstddef>
#include <cstdint>

constexpr size_t kResourceSurveyNames = 30;
using TResourceSurveyNames = std::array<const char*, kResourceSurveyNames>;

// The list of lumbering (kind 1), mining (6) and farming (9) in grade 1
// (日), 2 (月) or 3 (星), and the one fishing list (kind 10) whatever the
// grade; nullptr for any other kind or grade.
const TResourceSurveyNames* ResourceSurveyNames(int32_t kind, int32_t grade);

#pragma once
// The crafting windows' steps that the world's workbench tools and
// workshop NPCs take: the category chooser of a workbench tool and the
// recipe window of a workshop. The windows' unit sets them for the game
// stage (InstallCraftWindowHooks, windows/crafting/TZil_ComChooseForm2.h).
#include <cstdint>

#include "core/Hook.h"

struct TCraftWindowHooks {
  // Opens the category chooser for the tool's object number (made on first
  // use, shown at the end of the frame).
  THook<void(int32_t)> OpenCategoryChooser{"CraftWindowHooks.OpenCategoryChooser"};
  // Opens the recipe window for the workshop kind (made on first use, shown
  // at the end of the frame).
  THook<void(int32_t)> OpenRecipeWindow{"CraftWindowHooks.OpenRecipeWindow"};
  // A battle closes them (each only when it exists): the category chooser
  // is freed at the end of the frame; the recipe window loses the modal
  // state and is freed at the end of the frame.
  THook<void()> CloseCategoryChooser{"CraftWindowHooks.CloseCategoryChooser"};
  THook<void()> CloseRecipeWindow{"CraftWindowHooks.CloseRecipeWindow"};
};
extern TCraftWindowHooks CraftWindowHooks;

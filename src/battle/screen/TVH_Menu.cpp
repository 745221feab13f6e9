#include "battle/screen/TVH_Menu.h"

#include "battle/screen/TTalk.h"
#include "platform/Host.h"

TVH_Menu* VH_Menu = nullptr;

TVH_Menu::TVH_Menu() : talk_(std::make_unique<TTalk>(*this)) {}

TVH_Menu::~TVH_Menu() = default;

void TVH_Menu::MouseDown() { talk_->MouseDown(); }

// Releases and keys mean nothing to the talk panel.
void TVH_Menu::MouseUp() {}

void TVH_Menu::KeyDown() {}

void TVH_Menu::MouseMove() { talk_->MouseMove(); }

void TVH_Menu::Draw() { talk_->Draw(platform::host().BackBuffer()); }

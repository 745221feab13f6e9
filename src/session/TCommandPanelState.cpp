#include "session/TCommandPanelState.h"

TCommandPanelState* CommandPanelState = nullptr;
TCommandPanelHooks CommandPanelHooks;

TCommandPanelState::TCommandPanelState() = default;
TCommandPanelState::~TCommandPanelState() = default;

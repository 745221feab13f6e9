#pragma once
// The purchase-stall window of a house, as the housing dialogs reach it.
// Today only its close exists: the confirmation dialog's sale into a stall
// closes the stall window after the request.
//
// Least version: the purchase-stall window does not exist yet, so CloseRegraterForm has no window to close

// Closes the purchase-stall window when it is open.
void CloseRegraterForm();

#pragma once
// The attribute-point window of the reincarnation and attribute items, as
// far as it goes today: the redistribution mode, the unassigned points and
// the seven attribute values being edited (which the request carries) with
// their starting values. It draws nothing and takes no input; the global is
// nil while it is closed.
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: no window content, drawing or input; only the mode, the points and the values
class LBWTransmigration : public Tqo_Form {
 public:
  uint8_t Mode = 0;              // the kind of redistribution the confirmation sends
  int32_t UnassignedPoints = 0;  // points not yet given to an attribute
  int32_t Values[7] = {};        // the seven attribute values, row 1 first
  int32_t StartValues[7] = {};   // the values the window opened with
};

extern LBWTransmigration* Transmigration;

// The reincarnation request [8D] with the window's seven values and the
// variant of `kind`; nothing while the window is closed or without the
// message sender.
void RequestReincarnation(int32_t kind);

// The text of one entry of the value-list table, as its source says to produce it. Internal to
// the vocabulary and its tests.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

struct ValueTextEntry;

// value is the whole value the caller passed (the table id of the computed list).
String ValueTextOfEntry(const ValueTextEntry& entry, int32_t value, bool shortText);

}  // namespace brennic

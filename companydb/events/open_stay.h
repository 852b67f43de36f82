// The check-out time a hotel-room usage row holds while the guest is in the room.
#pragma once

#include "foundation/packed_dates.h"
#include "platform/datetime.h"

namespace brennic {

inline TDateTime OpenStayDate() { return DateRecToDateTime(MaxDateRec); }

}  // namespace brennic

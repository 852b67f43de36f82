// The key of a booking's row in the booking control table, where its counters and flags are kept.
#pragma once

#include <cstdint>

#include "companydb/setting_rows.h"
#include "platform/numbers.h"

namespace brennic::events {

inline SettingKey ControlRowKey(int32_t bookingRecId) {
  return {{u"EventBookingRecordId", IntToStr(bookingRecId)}};
}

}  // namespace brennic::events

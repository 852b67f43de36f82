// Fields of a participant row read the same way by every course service.
#pragma once

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/numbers.h"

namespace brennic::events {

// The participant's Discount, stored as text: an empty or unreadable text is no discount.
inline double ParticipantDiscount(const TvqTable& participants) {
  return StrToFloatDef(participants.vqFieldByName(u"Discount")->GetAsString(), 0);
}

}  // namespace brennic::events

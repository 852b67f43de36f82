// The resource booking's new-row defaults.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/text_helpers.h"
#include "platform/text.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_tables.h"

namespace brennic {
namespace {

// PERSISTENT: a new row is linked under no row and has no link maximum.
constexpr int32_t kNoResourceLink = -1;
constexpr int kPostfixWidth = 3;

}  // namespace

// The postfix is only read here; the number is drawn when the row is written.
void TTableEMResourceBooking::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  fObj->ResourceLinkMasterRecId()->SetAsInteger(kNoResourceLink);
  fObj->MaxResourceLinkCount()->SetAsInteger(kNoResourceLink);
  if (!IncBookingNumberPostfix || BookingNumber.empty()) return;
  const int32_t next = DefaultDatabase(*this).GetNextEMResourceBookingNumber(BookingNumber, false);
  fObj->BookingNumberPostfix()->SetAsString(FromAnsi(IntToZeroPadded(next, kPostfixWidth)));
}

}  // namespace brennic

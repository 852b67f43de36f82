// The resource booking's checks before a store.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_tables.h"
#include "tables/ge/ge_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {

// Gathers every finding before raising, so the user sees all the faults of a row at once. A check
// must therefore cope with values that an earlier one has already refused.
void TTableEMResourceBooking::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  EMResourceBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  const String number = row.BookingNumber()->GetAsString();
  if (number.empty()) {
    messages.Fail(u"Það verður að fylla út bókunarnúmer", 3024712, row.BookingNumber());
  } else if (!company.EMBookingExists(number, false)) {
    messages.Fail(u"Bókunarnúmer %s er ekki til", {FormatArg(number)}, 3024715,
                  row.BookingNumber());
  }
  // The postfix is required only for event and job-request bookings. The type is asked for even
  // when the number was refused above.
  if (row.BookingNumberPostfix()->GetAsString().empty()) {
    const auto type = static_cast<TComboBox_EMBookingTypes>(company.GetEMBookingType(number));
    if (type == TComboBox_EMBookingTypes::_cbEMEtEvent ||
        type == TComboBox_EMBookingTypes::_cbEMEtJobRequest) {
      messages.Fail(u"Það verður að fylla út bókunarnr.", 3031381, row.BookingNumberPostfix());
    }
  }
  const String group = row.GroupId()->GetAsString();
  // Groups and resources are both looked up under this owner, so a code that exists only under
  // another owner does not count.
  const int32_t owner = row.ResourceOwnerRecId()->GetAsInteger();
  if (ge::IsBlank(*row.GroupId())) {
    messages.Fail(u"Skrá þarf forðaflokk.", 3031169, row.GroupId());
  } else if (!company.EMResourceGroupExists(group, owner, false)) {
    messages.Fail(u"Forðaflokkurinn %s er ekki til.", {FormatArg(group)}, 3031170, row.GroupId());
  }
  const int32_t reserved = row.NumberOfResourcesReserved()->GetAsInteger();
  // The resource is optional. One that is named stands for a single item, so a count of 2 or more
  // is refused, while 0 and 1 pass; a negative count is left to the test further down.
  if (!ge::IsBlank(*row.ResourceCode())) {
    const String resource = row.ResourceCode()->GetAsString();
    if (!company.EMResourceExists(resource, owner, false)) {
      messages.Fail(u"Forðinn %s er ekki til.", {FormatArg(resource)}, 3031171, row.ResourceCode());
    } else if (reserved > 1) {
      messages.Fail(u"Það er ekki hægt að bóka mörg eintök af sama forða", 3024709,
                    row.ResourceCode());
    }
  }
  const TDateTime from = row.DateFrom()->GetAsDateTime();
  const TDateTime to = row.DateTo()->GetAsDateTime();
  if (from == 0) messages.Fail(u"Það verður að fylla út frá", 3024713, row.DateFrom());
  if (to == 0) messages.Fail(u"Það verður að fylla út til", 3024714, row.DateTo());
  // Equal times are allowed here. With a start filled in and no end, the end is 0, so this message
  // joins the one for the missing end.
  if (to < from) {
    messages.Fail(u"Tímabil til má ekki vera á undan tímabili frá.", 3037220, row.DateFrom());
  }
  const int32_t invoicedThrough = row.InvoicedResourceBookingRecId()->GetAsInteger();
  // 0 means that the row is not invoiced through another resource booking, and nothing is looked
  // up.
  if (invoicedThrough != 0 && !company.EMResourceBookingExists(invoicedThrough, false)) {
    messages.Fail(u"Engin forðabókun til með auðkennið %s", {FormatArg(IntToStr(invoicedThrough))},
                  3036915, row.InvoicedResourceBookingRecId());
  }
  if (reserved < 0) {
    messages.Fail(u"Fjöldi má ekki vera minni en 0", 3037428, row.NumberOfResourcesReserved());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic

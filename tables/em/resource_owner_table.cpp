// The resource-group owner's default, checks and delete check.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_tables.h"
#include "tables/em/resource_group_tables.h"
#include "tables/ge/ge_helpers.h"
#include "tables/validation_messages.h"


namespace brennic {

void TTableEMResourceGroupOwner::DoOnNewRecord() {
  // The base default runs first, so the owner type set below is what the new row ends up with.
  TvqTable::DoOnNewRecord();
  // The value comes from the table object's own OwnerType, which must therefore be set before a
  // row is added.
  fObj->OwnerType()->SetAsInteger(static_cast<int32_t>(OwnerType));
}

bool TTableEMResourceGroupOwner::CanDelete(String& errorText) {
  // The decision is left to the company database, which gets the row's id and the caller's
  // errorText.
  return DefaultDatabase(*this).CanDeleteEMHotel(RecordId()->GetAsInteger(), errorText);
}

void TTableEMResourceGroupOwner::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  EMResourceGroupOwnerObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  if (ge::IsBlank(*row.Number())) {
    // A blank number is reported alone; the search for a duplicate is then skipped.
    messages.Fail(u"Nauðsynlegt að skrá númer.", 3032524, row.Number());
  } else if (State() == dsInsert &&
             company.EMResourceGroupOwnerExists(row.Number()->GetAsString(), false)) {
    // Only the wording and its message id depend on the booking type; the test for a duplicate is
    // the same for hotels and other owners.
    const bool hotel = BookingType == TComboBox_EMBookingTypes::_cbEMEtHotelBooking;
    messages.Fail(hotel ? u"Þegar er til hótel með þessu númeri."
                        : u"Þegar er til eigandi með þessu númeri.",
                  hotel ? 3032525 : 3032526, row.Number());
  }
  if (ge::IsBlank(*row.Name())) messages.Fail(u"Nauðsynlegt að skrá nafn.", 3032527, row.Name());
  // The department counts only where the company shows that dimension. The three tests build on
  // each other: Closed is read from the row that Dim1Exists has just found, so it must stay behind
  // that call.
  if (company.Dim1Visible()) {
    const String department = row.Dim1()->GetAsString();
    if (department.empty()) {
      messages.Fail(u"Deild verður að slá inn.", 3031567, row.Dim1());
    } else if (!company.Dim1Exists(department, false)) {
      messages.Fail(u"Innslegin deild er ekki til.", 3031568, row.Dim1());
    } else if (tables::GEDim1Table(company).vqFieldByName(u"Closed", true)->GetAsBoolean()) {
      messages.Fail(u"Innslegin deild er lokuð fyrir bókun.", 3031569, row.Dim1());
    }
  }
  // Comes last so that number, name and department have all been checked before anything is
  // raised.
  messages.RaiseIfAny();
}
}  // namespace brennic

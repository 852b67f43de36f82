/*
 * Checks that an availability period is complete, in order, not negative in count and clear of
 * overlap with other periods. The row's fields are handed to the period base class when the fields
 * are created, and Validate works on them through Start, End, Owner and Group. Its findings are
 * gathered and raised together at the end.
 */
#include "tables/em/resource_period_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "tables/company_table_setup.h"
#include "tables/validation_messages.h"

namespace brennic {

// --- availability ---

TTableEMResourceAvailability::TTableEMResourceAvailability()
    : TEMResourcePeriodTable(IDTABLEEMRESOURCEAVAILABILITY) {}

void TTableEMResourceAvailability::DoCreateFields() {
  TEMResourcePeriodTable::DoCreateFields();
  // Must come first: the next call takes its field pointers from fObj.
  BindRecordObject(*this, fObj);
  BindPeriodFields(fObj->DateFrom(), fObj->DateTo(), fObj->OwnerRecordId(), fObj->GroupId(),
                   fObj->ResourceCode());
}

void TTableEMResourceAvailability::Validate(StringList* warningMessage) {
  TEMResourcePeriodTable::Validate(warningMessage);
  const double start = Start(), end = End();
  TValidationMessages messages(*this);
  if (start == 0) messages.Fail(u"Nauðsynlegt að skrá tímabil frá.", 3032718, FromDate());
  if (end == 0) messages.Fail(u"Nauðsynlegt að skrá tímabil til.", 3032719, ToDate());
  // Equal ends are refused too. An unfilled date counts as 0, so a row with neither date fails all
  // three tests.
  if (start >= end) {
    messages.Fail(u"Tímabil til verður að vera seinna en tímabil frá", 3032720, FromDate());
  }
  if (fObj->Availability()->GetAsInteger() < 0) {
    messages.Fail(u"Fjöldi má ekki vera minni en 0.", 3034486, fObj->Availability());
  }
  if (DefaultDatabase(*this).EMResourceAvailabilityDatesIntersect(
          Owner(), Group(), RecordId()->GetAsInteger(), start, end)) {
    messages.Fail(u"Dagsetningar á þessari færslu skarast á við aðra færslu", 3033940,
                  FromDate());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic

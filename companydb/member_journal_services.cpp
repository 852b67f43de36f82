// What the member-organisation services give the lookups: whether a grant payment has paid lines.
#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "records/base/scope_guards.h"

namespace brennic {

bool TvqDefaultDatabase::ORHasPayedGrantPayments(int32_t paymentRecordID) {
  TvqTable& lines = tables::ORGrantPaymentLineTable(*this);
  lines.SetIndexNumber(0);
  lines.SetRange({Variant::Integer(paymentRecordID)}, {Variant::Integer(paymentRecordID)});
  RestoreOnExit cancel([&lines] { lines.CancelRange(); });
  for (lines.First(); !lines.Eof(); lines.Next()) {
    if (lines.vqFieldByName(u"RecordPaid")->GetAsBoolean()) return true;
  }
  return false;
}

}  // namespace brennic

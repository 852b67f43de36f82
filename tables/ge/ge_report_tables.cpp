/*
 * Ties the company's reports to the chunk rows of their definitions. Blobs opens the chunk table
 * on demand and keeps it on the index by report number, which both the HasReport lookup and the
 * delete rely on. The delete empties the report's chunks before the report itself goes, in one
 * transaction.
 */
#include "tables/ge/ge_report_tables.h"

#include "companydb/user_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/company_table_setup.h"

namespace brennic {
namespace {

// PERSISTENT: the definitions' index on (ReportNumber, RecCounter).
constexpr int32_t kBlobByReport = 2;

}  // namespace

TTableGeReportsBlob::TTableGeReportsBlob() { SetUpCompanyTable(*this, IDTABLEGEREPORTSBLOB); }

String TTableGeReportsBlob::PhysicalTableName() const {
  return IdTableConsToFileName(IDTABLEGEREPORTSBLOB, u".DAT");
}

TTableGeReports::TTableGeReports() { SetUpCompanyTable(*this, IDTABLEGEREPORTS); }

TTableGeReports::~TTableGeReports() {
  if (fBlobs && !(Database() && Database()->Destroying())) delete fBlobs;
}

String TTableGeReports::PhysicalTableName() const {
  return IdTableConsToFileName(IDTABLEGEREPORTS, u".DAT");
}

TTableGeReportsBlob& TTableGeReports::Blobs() {
  OpenTableForDatabase(Database(), fBlobs, false);
  // Callers search and set ranges by report number, which needs this index.
  if (fBlobs->IndexNumber() != kBlobByReport) fBlobs->SetIndexNumber(kBlobByReport);
  return *fBlobs;
}

void TTableGeReports::DoCreateCalcFields() {
  TTableBaseReports::DoCreateCalcFields();
  // DoCreateFields finds the field again by this name, so the two must match.
  AddLookupField(u"HasReport", FormatCatalogMessage(u"Hefur skýrslu", {}, 3027576), ftBoolean, 1,
                 nullptr, false, 0, 0);
}

void TTableGeReports::DoCreateFields() {
  TTableBaseReports::DoCreateFields();
  fHasReport = vqFieldByName(u"HasReport", true);
}

// The first definition row at or after the report's number may be the next report's.
void TTableGeReports::DoLookupFields() {
  TTableBaseReports::DoLookupFields();
  TTableGeReportsBlob& blobs = Blobs();
  const int32_t number = Obj()->Number()->GetAsInteger();
  // With chunks for report 7 but none for 5, a search for 5 lands on 7; the comparison of numbers
  // then gives false.
  const bool found = blobs.FindNearest({Variant::Integer(number)}, false);
  fHasReport->SetAsBoolean(found && blobs.Obj()->ReportNumber()->GetAsInteger() == number);
}

void TTableGeReports::InternalDelete() {
  RunInTransaction(*Database(), [this] {
    TTableGeReportsBlob& blobs = Blobs();
    const Variant number = Variant::Integer(Obj()->Number()->GetAsInteger());
    // Only the first index part is given, so the range takes in the report's chunks whatever their
    // RecCounter.
    blobs.SetRange({number}, {number});
    {
      RangeWalk walk(blobs);
      // There is no Next here: the loop counts on Delete to bring the following row up as the
      // current one.
      for (blobs.First(); !blobs.Eof();) blobs.Delete();
    }
    TTableBaseReports::InternalDelete();
  });
}

}  // namespace brennic

#include "tables/or/course_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/ge/term_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the form type of the education-history reports (the report look-up's sub-view).
constexpr int32_t kEducationHistoryFormType = 38;
constexpr int32_t kMiscByTableAndRecord = 1;  // TableId, HeadRecordId, SequenceNumber

}  // namespace

TTableORCourse::TTableORCourse() : TBoundTable(u"COMPANY", IDTABLEORCOURSE) {}

TTableORCourse::~TTableORCourse() { crm::FreeOwned(fTableGeMisc, Database()); }

void TTableORCourse::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORCourseObject& course = *Obj();
  course.ReportNumber()->Viewid = IDTABLEGEREPORTS;
  course.ReportNumber()->SubViewid = kEducationHistoryFormType;
  for (TvqField* hidden :
       {course.Application(), course.WorkContract(), course.Grades(), course.Validation()}) {
    HideField(hidden);
  }
}

void TTableORCourse::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* report = Obj()->ReportNumber();
  const int32_t reportNumber = report->GetAsInteger();
  if (reportNumber != 0) {
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    if (!company.GeReportExists(reportNumber, false)) {
      messages.Fail(u"Skýrsla ekki til", 3047594, report);
    } else if (tables::GeReportsTable(company).vqFieldByName(u"FormType")->GetAsInteger() !=
               kEducationHistoryFormType) {
      messages.Fail(u"Skýrsla er ekki menntunarferills skýrsla", 3047595, report);
    }
  }
  messages.RaiseIfAny();
}

void TTableORCourse::InternalDelete() {
  RunInTransaction(*Database(), [&] {
    TTableGeMisc& misc = *OpenTableForDatabase(Database(), fTableGeMisc, false);
    crm::DeleteRangeOf(misc, kMiscByTableAndRecord,
                       {Variant::Integer(IDTABLEORCOURSE),
                        Variant::Integer(Obj()->RecordId()->GetAsInteger())});
    TBoundTable::InternalDelete();
  });
}

}  // namespace brennic

/*
 * Checks a course's weight periods against each other before a row is written. The check walks the
 * stored rows of the same course in the company's shared table and tests whether the new start or
 * end falls inside one of them.
 */
#include "tables/or/course_weight_table.h"

#include <cstdint>

#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kCourseWeightsByCourse = 1;

// Both ends count as inside: with a stored period 10 to 20, a start on 20 is refused and one on 21
// passes.
bool CourseWeightDayIn(int64_t day, int64_t from, int64_t to) { return day >= from && day <= to; }

}  // namespace

TTableORCourseWeight::TTableORCourseWeight() : TBoundTable(u"COMPANY", IDTABLEORCOURSEWEIGHT) {}

void TTableORCourseWeight::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  ORCourseWeightObject& row = *Obj();
  TValidationMessages messages(*this);
  const String course = row.Course()->GetAsString();
  if (course.empty()) {
    messages.Fail(u"Námskeið/nám má ekki vera tóm.", 3048106, row.Course());
    messages.RaiseIfAny();
    return;
  }
  const int64_t dateFrom = row.DateFrom()->GetAsInteger();
  const int64_t dateTo = row.DateTo()->GetAsInteger();
  if (dateFrom != 0 && dateTo != 0 && dateFrom >= dateTo) {
    messages.Fail(u"Dagsetning frá má ekki vera sama eða hærri en dagsetning til", 3048107,
                  row.DateFrom());
  }
  const int32_t recordId = row.RecordId()->GetAsInteger();
  TvqTable& others = tables::ORCourseWeightTable(DefaultDatabase(*this));
  others.SetIndexNumber(kCourseWeightsByCourse);
  others.SetRange({Variant::Str(course)});
  for (others.First(); !others.Eof(); others.Next()) {
    // The row being edited is stored too and would otherwise clash with itself.
    if (others.vqFieldByName(u"RecordId")->GetAsInteger() == recordId) continue;
    const int64_t from = others.vqFieldByName(u"DateFrom")->GetAsInteger();
    const int64_t storedTo = others.vqFieldByName(u"DateTo")->GetAsInteger();
    // An open end reaches to the last possible date, so a stored period from 10 with end 0 refuses
    // any start from 10 on.
    const int64_t to = storedTo == 0 ? int64_t{MaxDateRec} : storedTo;
    if (CourseWeightDayIn(dateFrom, from, to)) {
      messages.Fail(u"Dagsetning frá fellur innan annarrar færslu.", 3048108, row.DateFrom());
      break;
    }
    // An open end lies in no period.
    if (dateTo != 0 && CourseWeightDayIn(dateTo, from, to)) {
      messages.Fail(u"Dagsetning til fellur innan annarrar færslu.", 3048109, row.DateTo());
      break;
    }
  }
  // The range is lifted before the raise, as the table is shared and would otherwise stay limited
  // to this course.
  others.CancelRange();
  messages.RaiseIfAny();
}

}  // namespace brennic

// Employee fields read by the employee's number, the test of an identity number that several
// employees may share, and the employee's dimension-2 links.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// Answers questions about one employee by placing the shared employee table on a row and then
// reading fields from that row. A search result goes through ExistsAnswer, which either raises the
// not-found text or hands the result back, and a field is read only after a hit. The
// identity-number test goes further: when asked to check duplicates, it also decides which of
// several matching rows the table is left on.
constexpr int32_t kActiveStatus = 0;

// Index 1 of the employees; raises the not-found text of the caption for a missing one.
bool FindEmployee(TvqTable& employees, const String& number, bool raiseIfNot,
                  const char16_t* caption, int32_t captionId) {
  const bool found = lookups::FindExact(employees, 1, {Variant::Str(number)});
  return ExistsAnswer(found, raiseIfNot, caption, captionId, number);
}

bool IsActive(const TvqTable& employees) {
  return lookups::FieldInteger(employees, u"Status") == kActiveStatus;
}

}  // namespace

// A missing employee answers 0 when raiseIfNot is false, which is also the value of kActiveStatus.
// A caller that must tell the two apart has to ask for the exception or test existence first.
int32_t TvqDefaultDatabase::GeEmployeeStatus(const String& number, bool raiseIfNot) {
  TvqTable& employees = tables::GeEmployeeTable(*this);
  const bool found = lookups::FindExact(employees, 1, {Variant::Str(number)});
  if (!ExistsAnswer(found, raiseIfNot, u"Staða starfsmanns:", 3041868, number)) return 0;
  return lookups::FieldInteger(employees, u"Status");
}

bool TvqDefaultDatabase::GeEmployeeOvertimeFormProjectsNotPaid(const String& employee,
                                                               bool raiseIfNot) {
  TvqTable& employees = tables::GeEmployeeTable(*this);
  if (!FindEmployee(employees, employee, raiseIfNot, u"Starfsmaður", 3019348)) return false;
  return lookups::FieldBoolean(employees, u"OvertimeFormProjectsNotPaid");
}

double TvqDefaultDatabase::GeEmployeeCostForDayTime(const String& employee, bool raiseIfNot) {
  TvqTable& employees = tables::GeEmployeeTable(*this);
  if (!FindEmployee(employees, employee, raiseIfNot, u"Taxti í dagvinnu", 3054694)) return 0;
  return lookups::FieldFloat(employees, u"CostForDayTime");
}

double TvqDefaultDatabase::GeEmployeeCostForOverTime(const String& employee, bool raiseIfNot) {
  TvqTable& employees = tables::GeEmployeeTable(*this);
  if (!FindEmployee(employees, employee, raiseIfNot, u"Taxti í Yfirvinnu", 3054695)) return 0;
  return lookups::FieldFloat(employees, u"CostForOverTime");
}

bool TvqDefaultDatabase::GeEmployeeSSNExists(const String& number, bool raiseIfNot,
                                             bool raiseIfDuplicates) {
  TvqTable& employees = tables::GeEmployeeTable(*this);
  // Index 3 is searched without dashes, so 123456-7890 and 1234567890 find the same rows. The
  // messages still show the number as the caller gave it.
  const String ssNumber = RemoveChar(number, u'-');
  const bool found = lookups::FindExact(employees, 3, {Variant::Str(ssNumber)});
  ExistsAnswer(found, raiseIfNot, u"Starfsmaður kt:", 3021403, number);
  // Without the duplicate check the table stays on the row that FindExact reached, whatever its
  // status.
  if (!found || !raiseIfDuplicates) return found;
  // The range stays set: the table is left on the employee chosen.
  employees.SetRange({Variant::Str(ssNumber)});
  // One active employee is accepted beside any number of inactive ones. Two active ones raise, and
  // so do two inactive ones when none is active, since nothing then tells which row is meant.
  int32_t active = 0, others = 0;
  for (employees.First(); !employees.Eof(); employees.Next()) {
    ++(IsActive(employees) ? active : others);
  }
  if (active > 1) {
    throw Exception(FormatCatalogMessage(u"Það eru %s virkir launþegar sem hafa kennitöluna %s.",
                                         {IntToStr(active), number}, 0));
  }
  if (active == 0 && others > 1) {
    throw Exception(
        FormatCatalogMessage(u"Það eru %s launþegar (óvirkir/hættir) sem hafa kennitöluna %s.",
                             {IntToStr(others), number}, 0));
  }
  // Counting ran the table to its end, so the choice starts over from the first row. With statuses
  // 2, 0 and 1 the counts are 1 active and 2 others, and the walk stops on the second row. With no
  // active employee the single row is kept.
  employees.First();
  while (active == 1 && !employees.Eof() && !IsActive(employees)) employees.Next();
  return true;
}

bool TvqDefaultDatabase::GeEmployeeDim2LinkExists(const String& employee, bool raiseIfNot) {
  // The range is on the employee alone, so one link of whatever kind is enough.
  const bool found = lookups::RangeHoldsRow(tables::GeEmployeeDim2LinkTable(*this), 1,
                                            {Variant::Str(employee)}, true);
  return ExistsAnswer(found, raiseIfNot, u"Starfsmaður-verkefni", 3047635, employee);
}

}  // namespace brennic

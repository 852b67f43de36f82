// The checks of a journal head: its employee, its description and the account periods its dates
// lie in; a time sheet across two months only draws a warning.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "records/definitions/generated/gebase_records.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/pj/journal_head_tables.h"
#include "tables/pj/pj_codes.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

int32_t MonthOf(uint32_t date) { return DateRecParts(date).Month; }

// The place holders are filled in a fixed order: missing takes the date, closed takes the period
// and then the date, and monthClosed takes the month and then the period. A new text must keep
// that order.
struct PeriodTexts {
  const char16_t* missing;
  int32_t missingId;
  const char16_t* closed;
  int32_t closedId;
  const char16_t* monthClosed;
  int32_t monthClosedId;
};

// Gives at most one message for a date, the broadest first: no period, then a closed period, then
// a closed month within an open period.
void CheckPeriod(TvqDefaultDatabase& company, TValidationMessages& messages, TvqField* dateField,
                 const PeriodTexts& texts) {
  const uint32_t date = dateField->GetAsDate();
  const String dateText = FromAnsi(DateRecToStr(date));
  const int32_t period = company.AccountPeriodId(date, false);
  // Zero means that no period covers the date. The return is needed because the checks below look
  // the period up by its id.
  if (period == 0) {
    messages.Fail(texts.missing, {dateText}, texts.missingId, dateField);
    return;
  }
  const String periodId = IntToStr(period);
  if (company.AccountPeriodObj(periodId).PeriodClosed()->GetAsBoolean()) {
    messages.Fail(texts.closed, {periodId, dateText}, texts.closedId, dateField);
  } else if (company.MonthClosedInAccountPeriod(periodId, date)) {
    messages.Fail(texts.monthClosed, {IntToStr(MonthOf(date)), periodId}, texts.monthClosedId,
                  dateField);
  }
}

}  // namespace

// Failures are collected and raised together at the end, so the user sees them all at once. The
// company tables are shared, and the checks read the row that the preceding exists call found.
void TTablePjJournalHead::Validate(StringList* warningMessage) {
  BaseHeadTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PjJournalHeadObject& row = *Obj();
  TValidationMessages messages(*this);
  const String employee = row.EmployeeNumber()->GetAsString();
  if (employee.empty()) {
    messages.Fail(u"Vantar að skrá starfsmann", 3044380, row.EmployeeNumber());
  } else if (!company.GeEmployeeExists(employee, false)) {
    // This branch must stay ahead of the status check, which reads Status from the employee table
    // without a search of its own and so depends on GeEmployeeExists having found the row.
    messages.Fail(u"Starfsmaður %s ekki til", {employee}, 3044381, row.EmployeeNumber());
  } else if (tables::GeEmployeeTable(company).vqFieldByName(u"Status")->GetAsInteger() !=
             pj::kActiveEmployee) {
    messages.Fail(u"Starfsmaður %s er óvirkur eða hættur", {employee}, 3044382,
                  row.EmployeeNumber());
  }
  if (row.Description()->GetAsString().empty()) {
    messages.Fail(u"Lýsingu má ekki vanta", 3044383, row.Description());
  }
  const uint32_t from = row.JournalDateFrom()->GetAsDate();
  const uint32_t to = row.JournalDateTo()->GetAsDate();
  // One message covers both dates, with the focus on the first one missing, which is the from date
  // when both are. The period checks run only when both dates are set.
  if (from == 0 || to == 0) {
    messages.Fail(u"Gildistíma fyrir verkdagbók vantar", 3044384,
                  from == 0 ? row.JournalDateFrom() : row.JournalDateTo());
  } else {
    CheckPeriod(company, messages, row.JournalDateFrom(),
                {u"Bókhaldstímabil fyrir gildistíma frá %s finnst ekki", 3044385,
                 u"Bókhaldstímabil %s fyrir gildistíma frá %s er lokað", 3044386,
                 u"Mánuður %s í gildistíma frá er lokaður samkvæmt bókhaldstímabili %s", 3044387});
    CheckPeriod(company, messages, row.JournalDateTo(),
                {u"Bókhaldstímabil fyrir gildistíma til %s finnst ekki", 3044388,
                 u"Bókhaldstímabil %s fyrir gildistíma til %s er lokað", 3044389,
                 u"Mánuður %s í gildistíma til er lokaður samkvæmt bókhaldstímabili %s", 3044390});
    // A time sheet from 25 March to 5 April compares 3 with 4 and draws the warning, while a cost
    // journal over the same days does not. A caller that passes no list gets no warning, and the
    // save is not stopped by it.
    if (isTimeJournal() && MonthOf(from) != MonthOf(to) && warningMessage != nullptr) {
      warningMessage->Add(FormatCatalogMessage(
          u"Ekki hægt að prenta tímaskýrslu ef gildismánuður frá %s og til %s er ekki sá sami",
          {IntToStr(MonthOf(from)), IntToStr(MonthOf(to))}, 3044391));
    }
  }
  // The warning above is already in the caller's list when this raises, so the list can hold
  // entries even if validation fails.
  messages.RaiseIfAny();
}

}  // namespace brennic

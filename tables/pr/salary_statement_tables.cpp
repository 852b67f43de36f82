/*
 * Sets up annual salary statements and voided pay slips, and checks a statement's id number, weeks
 * and day boxes before it is saved. The statement's Validate collects its messages and raises them
 * together at the end, except that an unreadable year ends the run at once.
 */
#include "tables/pr/salary_statement_tables.h"

#include <chrono>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/id_numbers.h"
#include "platform/numbers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kViewEmployeesForStatements = 10250;
constexpr int32_t kWeeksInAYear = 52;

int32_t DaysInStatementYear(const String& year) {
  // The Gregorian leap rule applies: 2024 gives 366, 2023 and 1900 give 365.
  return std::chrono::year(StrToInt(year)).is_leap() ? 366 : 365;
}

}  // namespace

TTablePrRsk201::TTablePrRsk201() : TBoundTable(u"COMPANY", IDTABLEPRRSK201) {}

void TTablePrRsk201::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Employee()->StringRJust = true;
  Obj()->Employee()->Viewid = kViewEmployeesForStatements;
  Obj()->RSKField08()->Viewid = IDTABLELIFEYRISSJODIR;
  Obj()->RSKField64()->Viewid = IDTABLELIFEYRISSJODIR;
}

void TTablePrRsk201::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  PrRSK201Object& row = *Obj();
  TValidationMessages messages(*this);
  // The id number is cut to its first 255 characters, and the message quotes the cut text.
  const AnsiStr id = ToAnsi(row.ESSNumber()->GetAsString()).substr(0, 255);
  if (!IsValidIdNumber(id)) {
    messages.Fail(u"Kennitalan: %s er ekki lögleg.", {FormatArg(FromAnsi(id))}, 3040088,
                  row.ESSNumber());
  }
  // Both ends are allowed: 0 and 52 pass, -1 and 53 are refused.
  const int32_t weeks = row.RSKField12()->GetAsInteger();
  if (weeks < 0 || weeks > kWeeksInAYear) {
    messages.Fail(u"Vikur alls verða að vera á bilinu 0 - 52.", 3040089, row.RSKField12());
  }
  // If the year cannot be converted, the error leaves from here and the messages collected above
  // are not raised.
  const int32_t days = DaysInStatementYear(row.Year()->GetAsString());
  const struct {
    TvqField* field;
    const char16_t* text;
    int32_t id;
  } dayBoxes[] = {{row.RSKField83(), u"Reitur 83 verður að vera á bilinu 0 - %s.", 3040090},
                  {row.RSKField87(), u"Reitur 87 verður að vera á bilinu 0 - %s.", 3040091}};
  // Both boxes share the year's limit but are tested separately, so both can fail in one run. A
  // value of 366 passes for 2024 and is refused for 2023, with 365 in the message.
  for (const auto& box : dayBoxes) {
    const int32_t value = box.field->GetAsInteger();
    if (value < 0 || value > days) {
      messages.Fail(box.text, {FormatArg(IntToStr(days))}, box.id, box.field);
    }
  }
  messages.RaiseIfAny();
}

TTablePrVoidPaySlips::TTablePrVoidPaySlips() : TBoundTable(u"COMPANY", IDTABLEPRVOIDPAYSLIPS) {}

void TTablePrVoidPaySlips::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Employee()->StringRJust = true;
}

}  // namespace brennic

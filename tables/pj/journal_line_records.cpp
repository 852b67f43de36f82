// The rows a journal line stands on (its job, employee and item, each on the line's own table and
// read again only when the line names another), and the rate item of a transaction type.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/ge/employee_lookup_table.h"
#include "tables/in/items_table.h"
#include "tables/pj/code_tables.h"
#include "tables/pj/job_table.h"
#include "tables/pj/journal_line_checks.h"
#include "tables/pj/journal_line_tables.h"

namespace brennic {
namespace {

constexpr int32_t kByNumber = 1;        // PJJOB (Number), GEEMPL (Number), INITEMS (ItemCode)
constexpr int32_t kItemsByAlias = 8;    // INITEMS (AliasItemCode): the bar codes
constexpr int32_t kRatesByEmployee = 1;  // PJTAXCOD (JobNumber, Employee, PhaseId)
constexpr int32_t kRatesByPhase = 2;     // PJTAXCOD (JobNumber, PhaseId)

// Positions table on key by index when its row stands on another key; a miss leaves an empty
// record.
void Reposition(TvqTable& table, TvqField* keyField, const String& key) {
  if (CompareTextIcelandic(keyField->GetAsString(), key) == 0) return;
  table.SetIndexNumber(kByNumber);
  if (!table.Findkey({Variant::Str(key)})) table.ClearRecordBuffer();
}

// The first row of the range's code when the row's blank field is empty.
String FirstRowCode(TvqTable& rates, TvqField* code, TvqField* mustBeEmpty) {
  rates.First();
  if (rates.Eof() || !mustBeEmpty->GetAsString().empty()) return String();
  return code->GetAsString();
}

}  // namespace

PJJobObject* TTablePjJournalLine::PjJobobj() {
  if (fJobs == nullptr || !fJobs->Active()) {
    throw Exception(u"Error _TTablePjJournalLine.GetPjJobsobj");
  }
  Reposition(*fJobs, fJobs->Obj()->Number(), fObj->JobNumber()->GetAsString());
  return fJobs->Obj();
}

GeEmployeeObject* TTablePjJournalLine::EmployeeObj() {
  if (fEmployees == nullptr || !fEmployees->Active()) {
    throw Exception(u"Error _TTablePjJournalLine.GetEmployeeObj");
  }
  Reposition(*fEmployees, fEmployees->Obj()->Number(), fObj->EmployeeNumber()->GetAsString());
  return fEmployees->Obj();
}

InItemObject* TTablePjJournalLine::Initemsobj() {
  if (fItems == nullptr || !fItems->Active()) {
    throw Exception(u"Error _TTableSoLine.GetInitemsobj");
  }
  InItemObject& item = *fItems->Obj();
  const String number = fObj->ItemNumber()->GetAsString();
  if (CompareTextIcelandic(item.ItemCode()->GetAsString(), number) == 0) return &item;
  // A scanned bar code is taken only while the line is typed in.
  const bool barcodes = State() == dsEdit || State() == dsInsert || State() == dsSetKey;
  fItems->SetLookupInBarcode(barcodes);
  RestoreOnExit searchOff([this] { fItems->SetLookupInBarcode(false); });
  // The look-up's own bar-code fall-back runs while its controls are enabled: off while browsing.
  if (!barcodes) fItems->DisableControls();
  RestoreOnExit controlsBack([this, barcodes] {
    if (!barcodes) fItems->EnableControls();
  });
  fItems->SetIndexNumber(kByNumber);
  bool found = fItems->Findkey({Variant::Str(number)});
  if (!found && !number.empty() && barcodes) {
    fItems->SetIndexNumber(kItemsByAlias);
    found = fItems->Findkey({Variant::Str(number)}) && !item.Inactive()->GetAsBoolean();
  }
  if (!found) fItems->ClearRecordBuffer();
  const String code = item.ItemCode()->GetAsString();
  if (barcodes && !code.empty() && code != number) fObj->ItemNumber()->SetAsString(code);
  return &item;
}

String TTablePjJournalLine::JobRateItemCode(int32_t transType) {
  if (transType != pjtDayTime && transType != pjtOverTime) return String();
  TvqTable& rates = *fTaxCodes;
  PjTaxCodesObject& rate = *fTaxCodes->Obj();
  TvqField* code = transType == pjtDayTime ? rate.ItemCodeForDayTime() : rate.ItemCodeForOverTime();
  const Variant job = Variant::Str(fObj->JobNumber()->GetAsString());
  const Variant employee = Variant::Str(fObj->EmployeeNumber()->GetAsString());
  const String phase = fObj->PhaseId()->GetAsString();
  RestoreOnExit rangeOff([&rates] { rates.CancelRange(); });
  String result;
  if (Company().PjPhasesVisible() && !phase.empty()) {
    rates.CancelRange();
    rates.SetIndexNumber(kRatesByEmployee);
    if (rates.Findkey({job, employee, Variant::Str(phase)})) result = code->GetAsString();
    if (!result.empty()) return result;
    rates.SetIndexNumber(kRatesByPhase);
    rates.SetRange({job, Variant::Str(phase)});
    result = FirstRowCode(rates, code, rate.Employee());
    if (!result.empty()) return result;
  }
  rates.CancelRange();
  rates.SetIndexNumber(kRatesByEmployee);
  rates.SetRange({job, employee});
  result = FirstRowCode(rates, code, rate.PhaseId());
  if (!result.empty()) return result;
  rates.CancelRange();
  rates.SetRange({job});
  return FirstRowCode(rates, code, rate.Employee());
}

// The rate field of a phase, task or employee row; the drive rate by the line's drive unit.
String TTablePjJournalLine::RateFieldOf(TvqTable& rates, int32_t transType) {
  const char16_t* name = nullptr;
  switch (transType) {
    case pjtDayTime: name = u"ItemCodeForDayTime"; break;
    case pjtOverTime: name = u"ItemCodeForOverTime"; break;
    case pjtDayPay: name = u"ItemCodeForDayPay"; break;
    case pjtDrive: {
      static constexpr const char16_t* kDriveRates[] = {
          u"ItemCodeForDriveKm", u"ItemCodeForDriveTrip", u"ItemCodeForSpecialKm",
          u"ItemCodeForOffRoadKm"};
      const int32_t unit = fObj->DriveUnit()->GetAsInteger();
      if (unit >= 0 && unit < 4) name = kDriveRates[unit];
      break;
    }
    default: break;
  }
  return name == nullptr ? String() : rates.vqFieldByName(name)->GetAsString();
}

String TTablePjJournalLine::RateItemCode(int32_t transType) {
  TvqDefaultDatabase& company = Company();
  const String phase = fObj->PhaseId()->GetAsString();
  const String task = fObj->TaskId()->GetAsString();
  if (!company.PjJobExists(fObj->JobNumber()->GetAsString(), false) ||
      !company.GeEmployeeExists(fObj->EmployeeNumber()->GetAsString(), false) ||
      (!BlankText(phase) && !company.PjPhaseExists(phase, false)) ||
      (!BlankText(task) && !company.PjTaskExists(task, false))) {
    return String();
  }
  String code;
  if (transType == pjtDayTime || transType == pjtOverTime) {
    code = JobRateItemCode(transType);
    if (!code.empty()) return code;
  }
  if (!BlankText(task)) code = RateFieldOf(tables::PjTasksTable(company), transType);
  if (code.empty() && !BlankText(phase)) code = RateFieldOf(tables::PjPhaseTable(company), transType);
  if (code.empty()) code = RateFieldOf(tables::GeEmployeeTable(company), transType);
  return code;
}

}  // namespace brennic

// The numbers a job takes: the company's next job number at insert, and a sub-job suffix under
// the number typed; with them the field reactions of the job.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "foundation/trailing_numbers.h"
#include "records/base/scope_guards.h"
#include "tables/pj/job_table.h"

namespace brennic {
namespace {

// PERSISTENT: the control numbers and strings of the job numbers.
constexpr int32_t kNumberJobs = 14;
constexpr int32_t kLastJobNumber = 2;
constexpr int32_t kSubJobNumbers = 24951;
constexpr int32_t kSubJobTemplate = 96;
constexpr size_t kJobNumberLength = 12;
constexpr int32_t kJobsByNumber = 1;

// The counter works on ANSI text, so the value is converted on the way in and back again on the
// way out.
String Incremented(const String& text, size_t maxLength) {
  return FromAnsi(IncrementTrailingNumber(ToAnsi(text), maxLength));
}

}  // namespace

// The control string holds the last number given, not the next free one: with 1041 stored, the job
// gets 1042 and 1042 is stored. Leading spaces are trimmed from both.
void TTablePJJob::TakeNextJobNumber(TvqDefaultDatabase& company) {
  // Read, counted up and stored under the row's lock: two sessions never draw the same number.
  String number;
  // The callback returns true to have the changed text stored. The number is also copied out to a
  // local, because the job's field is set only after the locked change has succeeded.
  const bool taken = company.ChangeGeCtrlStringLocked(kLastJobNumber, [&number](String& text) {
    number = TrimLeftChar(Incremented(text, kJobNumberLength), u' ');
    text = number;
    return true;
  });
  if (taken) Obj()->Number()->SetAsString(number);
}

void TTablePJJob::DoAfterInsert() {
  TBoundTable::DoAfterInsert();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Any value but zero turns automatic numbering on. With zero the number is left for the user to
  // type.
  if (company.GetGeCtrlNumber(kNumberJobs) != 0) TakeNextJobNumber(company);
  Obj()->FoundingDate()->SetAsDate(UtcTodayRec());
  Obj()->EstimatedBeginingDate()->SetAsDate(UtcTodayRec());
  Obj()->Founder()->SetAsString(company.Employee(String()));
}

// Finds the highest sub-job already under the typed number and appends the next suffix. With the
// number 1200 and the template -00, the search runs from 1200-00 to 1200-99; if the last one found
// is 1200-04, the job becomes 1200-05.
void TTablePJJob::AppendSubJobSuffix(TvqDefaultDatabase& company) {
  const String number = Obj()->Number()->GetAsString();
  const String pattern = company.GetGeCtrlString(kSubJobTemplate);
  String nines = pattern;
  // Each zero in the template stands for a counting digit, so turning them into nines gives the
  // upper end of the range, while other characters stay as they are.
  for (char16_t& ch : nines) {
    if (ch == u'0') ch = u'9';
  }
  // A separate instance does the search, so this table keeps its own row, index and range while a
  // job is being edited. It is kept for later calls and freed by the destructor.
  if (fSubJobs == nullptr) {
    fSubJobs = new TTablePJJob();
    fSubJobs->SetBoolProp(tbpDoNotCalcFields, true);
  }
  TTablePJJob& jobs = *OpenTableForDatabase(Database(), fSubJobs, true);
  RestoreOnExit giveBack([&jobs] { jobs.CancelRange(); });
  jobs.SetIndexNumber(kJobsByNumber);
  jobs.SetRange({Variant::Str(number + pattern)}, {Variant::Str(number + nines)});
  jobs.Last();
  String base = pattern;
  // With no sub-job in the range, the template itself is counted up, so the first suffix under -00
  // is -01.
  if (!(jobs.Bof() && jobs.Eof())) {
    const String last = jobs.Obj()->Number()->GetAsString();
    // Cuts the parent number off by keeping as many trailing characters as the template has:
    // 1200-04 gives -04.
    base = last.size() > pattern.size() ? last.substr(last.size() - pattern.size()) : last;
  }
  Obj()->Number()->SetAsString(number + Incremented(base, pattern.size()));
}

void TTablePJJob::FillContact(TvqDefaultDatabase& company) {
  PJJobObject& row = *Obj();
  // A contact is found by customer and contact number together. An unknown pair leaves the job's
  // contact fields as they were.
  if (!company.ARContactExists(row.CustomerToBill()->GetAsString(),
                               row.JobContactNumber()->GetAsString(), false)) {
    return;
  }
  TvqTable& contact = tables::ARContactTable(company);
  auto text = [&contact](const char16_t* name) {
    return contact.vqFieldByName(name)->GetAsString();
  };
  row.JobContactName()->SetAsString(text(u"Name"));
  const String mobile = text(u"PhoneMobile");
  // The mobile number is preferred, and the ordinary phone is used only when there is none.
  row.Phone()->SetAsString(mobile.empty() ? text(u"Phone") : mobile);
  const String email = text(u"Email");
  // A contact without an address does not wipe the one already on the job, whereas name and phone
  // are overwritten even with empty text.
  if (!email.empty() && fJobEmail != nullptr) fJobEmail->SetAsString(email);
}

void TTablePJJob::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  // What is set here starts no further reaction.
  if (fReacting) return;
  // AppendSubJobSuffix sets the very field that called it. Without the flag that change would come
  // back here and add a second suffix.
  FlagScope quiet(fReacting, true);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PJJobObject& row = *Obj();
  if (&field == row.Number()) {
    if (!field.GetAsString().empty() && company.GetGeCtrlNumber(kSubJobNumbers) == 1) {
      AppendSubJobSuffix(company);
    }
  } else if (&field == row.CustomerToBill()) {
    // The contact number is only valid under its customer, so a new customer clears it and the
    // details that came with it. Details typed without a contact number are left alone.
    if (!row.JobContactNumber()->GetAsString().empty()) {
      row.JobContactName()->Clear();
      row.Phone()->Clear();
      if (fJobEmail != nullptr) fJobEmail->Clear();
      row.JobContactNumber()->Clear();
    }
  } else if (&field == row.JobContactNumber()) {
    FillContact(company);
  }
}

}  // namespace brennic

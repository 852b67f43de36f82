// The project switches, jobs made for customers and the numbers of job families.
#include "companydb/default_database.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/text_helpers.h"
#include "foundation/number_texts.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {
namespace {

constexpr int32_t kPjForeignDescription = 35;
constexpr int32_t kPjJobExtraInfo = 17504;
constexpr int32_t kPjGJournalInCompany = 149;
// PERSISTENT: PJJOB index 1 (Number), the new job's status and billing mode, and the engine's
// duplicate-key status.
constexpr int32_t kJobsByNumber = 1;
constexpr int32_t kNewJobStatus = 1;
constexpr int32_t kNewJobBillingMode = 2;
constexpr int32_t kDuplicateKeyStatus = 5;

}  // namespace

bool TvqDefaultDatabase::PjForeignDescriptionVisible() {
  return GetGeCtrlNumber(kPjForeignDescription) != 0;
}

bool TvqDefaultDatabase::PjJobExtraInfoVisible() { return GetGeCtrlNumber(kPjJobExtraInfo) != 0; }

bool TvqDefaultDatabase::PjGJournalInCompanyVisible() {
  return GetGeCtrlNumber(kPjGJournalInCompany) == 1;
}

void TvqDefaultDatabase::CreateNewJob(const ARCustomerObject& arCustomerObj,
                                      const String& jobNumber, const String& jobName) {
  TvqTable& jobs = tables::PjJobTable(*this);
  jobs.SetIndexNumber(kJobsByNumber);
  const String customer = arCustomerObj.Number()->GetAsString();
  const String customerName = arCustomerObj.Name()->GetAsString();
  jobs.Insert();
  try {
    TvqField& number = *jobs.vqFieldByName(u"Number");
    if (!jobNumber.empty()) {
      number.SetAsString(jobNumber);
    } else if (number.GetAsString().empty()) {
      number.SetAsString(TrimLeftChar(customer, u' '));
    }
    jobs.vqFieldByName(u"Name")->SetAsString(jobName.empty() ? customerName : jobName);
    jobs.vqFieldByName(u"CustomerToBill")->SetAsString(customer);
    jobs.vqFieldByName(u"CustomerNameToBill")->SetAsString(customerName);
    jobs.vqFieldByName(u"JobStatus")->SetAsInteger(kNewJobStatus);
    jobs.vqFieldByName(u"JobBillingMode")->SetAsInteger(kNewJobBillingMode);
    jobs.Post();
  } catch (const EvqDatabaseError& error) {
    jobs.Cancel();
    if (error.ErrorNumber() == kDuplicateKeyStatus) return;
    throw;
  } catch (...) {
    jobs.Cancel();
    throw;
  }
}

String TvqDefaultDatabase::GenerateJobNumberWithSeq(const String& permNo,
                                                    const String& delimiterChar,
                                                    const String& highvalue) {
  const String key = permNo + delimiterChar + highvalue;
  TvqTable& jobs = tables::PjJobTable(*this);
  jobs.SetIndexNumber(kJobsByNumber);
  jobs.FindNearest({Variant::Str(key)}, false);
  TvqField& number = *jobs.vqFieldByName(u"Number");
  const String found = number.GetAsString();
  // A table without a row at or before the key may stand on the first row after it.
  const bool atOrBefore = !jobs.IsEmpty() && !jobs.Eof() && number.Compare(Variant::Str(key)) >= 0;
  if (!atOrBefore || found.size() != key.size() || found.compare(0, permNo.size(), permNo) != 0) {
    String first(highvalue.size() > 1 ? highvalue.size() - 1 : 0, u'0');
    return permNo + delimiterChar + first + u"1";
  }
  // Past the highest sequence the next number is one character longer and sorts before the
  // family's last one, so the search finds the same last number again: count on past every
  // number that exists instead of answering one the jobs hold.
  AnsiStr sequence = ToAnsi(found.substr(found.size() - highvalue.size()));
  String candidate;
  do {
    AnsiStr next;
    IncNumberText(sequence, next);
    sequence = next;
    candidate = permNo + delimiterChar + FromAnsi(sequence);
  } while (jobs.Findkey({Variant::Str(candidate)}));
  return candidate;
}

}  // namespace brennic

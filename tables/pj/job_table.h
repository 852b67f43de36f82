// The jobs (PJJOB), the table every other project table hangs on. A new job may take the next
// job number of the company (control number 14, the last number in control string 2) and a
// sub-job suffix under the number typed (control number 24951, the template in control string
// 96); the paying customer's contact fills the job's contact fields; the description and the
// e-mail address are memos of the job, written with the row. Validate refuses a job that names
// missing or blocked records; a job with project transactions is not deleted.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pj_records.h"

namespace brennic {

class TValidationMessages;
class TvqDefaultDatabase;

class TTablePJJob : public TBoundTable<PJJobObject> {
 public:
  TTablePJJob();
  ~TTablePJJob() override;
  using TBoundTable::CanDelete;
  bool CanDelete(String& errorText) override;
  void Validate(StringList* warningMessage) override;
  // The calculated fields by name (vqFieldByName); these two carry the memos.
  TvqField* JobDescription() const { return fJobDescription; }
  TvqField* PJJobEmail() const { return fJobEmail; }

 protected:
  void DoAfterInsert() override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  // The row and the changed memos in one transaction.
  void InternalPost() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTablePJJob"; }

 private:
  void SetUpLookups();
  void HideSwitchedOffFields(TvqDefaultDatabase& company);
  void TakeNextJobNumber(TvqDefaultDatabase& company);
  void AppendSubJobSuffix(TvqDefaultDatabase& company);
  void FillContact(TvqDefaultDatabase& company);
  void ValidateParties(TvqDefaultDatabase& company, TValidationMessages& messages);
  void ValidateCodes(TvqDefaultDatabase& company, TValidationMessages& messages);
  void ValidateInHouseBilling(TvqDefaultDatabase& company, TValidationMessages& messages);

  // The sub-job number search, on this table's database; made on first use.
  TTablePJJob* fSubJobs = nullptr;
  bool fReacting = false;
  TvqField* fSalesOrderAmount = nullptr;
  TvqField* fSupervisorName = nullptr;
  TvqField* fPhaseName = nullptr;
  TvqField* fMemoText = nullptr;
  TvqField* fJobEmail = nullptr;
  TvqField* fJobDescription = nullptr;
  TvqField* fLastTransaction = nullptr;
};

}  // namespace brennic

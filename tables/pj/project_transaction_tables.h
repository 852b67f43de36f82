// The project transactions (PJTRANS): one row per hour, drive, per diem, cost or item booked on
// a job, from a job journal (open or posted) or a goods receipt; and the job balances (PJJBAL),
// two rows (record types 0 and 1) per job, employee and account period that every save and
// delete of a transaction keeps up to date.
//   project_transaction_tables.cpp  construction, owned tables, new row, the memo place, the job
//                                   and item records, validation
//   project_transaction_fields.cpp  field set-up and the calculated fields
//   project_transaction_save.cpp    save, delete and the balance rows, each in one transaction
//   project_transaction_change.cpp  the field-change reactions and the price resolution
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pj_records.h"

namespace brennic {

class InItemObject;
class TCRMPerson;
class TTablePjGJournalHead;
class TTablePjGJournalLine;
class PJJobObject;
class TTableINItemsLookup;
class TTablePJJob;
class TTablePjJournalLine;
class TTablePjPostedJournalLine;
class TvqDefaultDatabase;

class TTablePjJobBalance : public TBoundTable<PjJobBalanceObject> {
 public:
  TTablePjJobBalance() : TBoundTable(u"COMPANY", IDTABLEPJJOBBALANCE) {}

 protected:
  String ClassName() const override { return u"_TTablePjJobBalance"; }
};

// Where a transaction's memo is kept: under the journal line it came from, or for a goods
// receipt under the transaction itself.
struct TransactionMemoPlace {
  int32_t tableId = 0;
  int32_t recordId = 0;
  int32_t miscId = 0;
};

class TTablePJTrans : public TBoundTable<PJTransObject> {
 public:
  TTablePJTrans();
  ~TTablePJTrans() override;

  // Adds the row's amounts to its two balance rows (Add) or takes them away. A row being edited
  // takes its stored amounts from the rows of its stored key and adds the new ones to the rows
  // of its new key.
  void UpdateJobBalance(bool add);
  // None when the row's journal line is not found.
  std::optional<TransactionMemoPlace> MemoPlace();
  // The job and item the row names, read again only when the positioned row is another; an
  // empty record when there is none. Raise while the table is not open.
  PJJobObject* GetPjJobObj();
  InItemObject* GetInitemsobj();
  // The customer's person fields ("cust_").
  TCRMPerson& CRMPerson() const { return *fCRMPerson; }
  // The field-change reactions (the inherited one too) run only while this is set.
  bool EnableFieldChange = false;

 protected:
  void DoOnNewRecord() override;
  void DoOnCalcFields() override;
  void InternalOpen() override;
  void InternalPost() override;
  void InternalDelete() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void Validate(StringList* warningMessage) override;
  void DoFieldChange(TvqField& field) override;
  String ClassName() const override { return u"_TTablePJTrans"; }

 private:
  // The balance key and amounts of one state of the row.
  struct BalanceShare {
    String employee, job;
    uint32_t date = 0;
    int32_t jobType = 0, driveUnit = 0;
    double quantity = 0, totalCost = 0;
  };
  BalanceShare CurrentShare();
  BalanceShare StoredShare();
  void MoveBalance(const BalanceShare& share, double sign);
  void MoveBalanceRow(int32_t recordType, const String& period, const BalanceShare& share,
                      double sign);
  // Null when the field is missing (or, for the second, inactive).
  TvqField* CalcField(const char16_t* name);
  TvqField* ActiveCalcField(const char16_t* name);
  void CalcJobFields();
  void CalcNameFields();
  void CalcAmounts();
  void CalcItemFields();
  void CalcVoucherFields();
  void JobChanged();
  void ItemOf(TvqTable& phaseOrTask);
  void SetExchangeRate();
  void RecalcPrices();
  void RecalcCost(double total);
  void TakeNextSequenceNumber();
  // The SequenceNumber of the row's own inventory row (index 1 with Origin and HeadId); none
  // when a job-journal row's line is gone.
  std::optional<int32_t> InventoryRowNumber();
  void SetPricesWithTax();
  void MoveJobBeginning();
  void WriteMemo();
  TvqDefaultDatabase& Company() const;

  TTablePJJob* fJobs = nullptr;
  TTablePjJobBalance* fBalances = nullptr;
  TTablePjJournalLine* fOpenLines = nullptr;
  TTablePjPostedJournalLine* fPostedLines = nullptr;
  TTableINItemsLookup* fItems = nullptr;
  // Only with project postings to the ledger (control number 149).
  TTablePjGJournalHead* fPostingHeads = nullptr;
  TTablePjGJournalLine* fPostingLines = nullptr;
  TvqField* fMemoText = nullptr;
  std::unique_ptr<TCRMPerson> fCRMPerson;
};

}  // namespace brennic

// Pay runs (PRPAYRUN.DAT): one payroll round of a year by number, with its periods and pay days
// per pay frequency, its state and what has been sent on; and the run's journal of totals and
// ledger posting (PRPRJOUR.DAT, posted rows copied to PRPPRJOU.DAT).
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTablePrPayRun : public TBoundTable<PrPayRunObject> {
 public:
  TTablePrPayRun();

 protected:
  String ClassName() const override { return u"_TTablePrPayRun"; }
  // The run's memo and its payroll entries, each through its own delete, then the run: all or
  // nothing.
  void InternalDelete() override;
};

class TTablePrPayRunJournal : public TBoundTable<PrPayRunJournalObject> {
 public:
  TTablePrPayRunJournal();

 protected:
  explicit TTablePrPayRunJournal(int32_t tableId);
  String ClassName() const override { return u"_TTablePrPayRunJournal"; }
  void DoCreateFields() override;
};

class TTablePrPostedPayRunJournal : public TTablePrPayRunJournal {
 public:
  TTablePrPostedPayRunJournal();
  PrPostedPayRunJournalObject* PostedObj() const { return fPostedObj; }

 protected:
  String ClassName() const override { return u"_TTablePrPostedPayRunJournal"; }
  void DoCreateFields() override;

 private:
  PrPostedPayRunJournalObject* fPostedObj = nullptr;
};

}  // namespace brennic

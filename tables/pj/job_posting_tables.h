// The project postings to the general ledger: a posting (PJGJHEAD) with one line per posted
// project transaction and posting type (PJGJLine) and the summarised rows that went to the
// ledger journal (PJBATCH). A posted posting is not deleted; deleting another takes its rows
// and lines with it.
#pragma once

#include "db/table_ids.h"
#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pj_records.h"

namespace brennic {

class TTablePjGJournalHead : public BaseHeadTable {
 public:
  TTablePjGJournalHead();
  PJGJournalHeadObject* Obj() const { return fObj; }
  using BaseHeadTable::CanDelete;
  bool CanDelete(String& errorText) override;
  const TableClassInfo* DetailTableClass() const override;

 protected:
  // The batch rows, the lines and the head in one transaction.
  void InternalDelete() override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePjGJournalHead"; }

 private:
  PJGJournalHeadObject* fObj = nullptr;
};

class TTablePjGJournalLine : public BaseLineTable {
 public:
  TTablePjGJournalLine();
  PJGJournalLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePjGJournalLine"; }

 private:
  PJGJournalLineObject* fObj = nullptr;
};

class TTablePJBatch : public TBoundTable<PJBatchObject> {
 public:
  TTablePJBatch() : TBoundTable(u"COMPANY", IDTABLEPJBATCH) {}

 protected:
  String ClassName() const override { return u"_TTablePJBatch"; }
};

}  // namespace brennic

// The sales journals: heads (SOJHEAD), lines naming one posted invoice each (SOJLINE) and the
// journal's ledger lines (SOBATCH), with the posted copies of head and lines (SOPJHEAD, SOPJLINE)
// under the open definitions. Deleting journal lines takes the ledger marks off their invoices.
#pragma once

#include <utility>
#include <vector>

#include "db/table_ids.h"
#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {

class TTableGeLinks;

class TTableSOJournalHead : public BaseHeadTable {
 public:
  TTableSOJournalHead();
  SOJournalHeadObject* Obj() const { return fObj; }
  bool IsPosted() const { return BoolProp(tbpIsPostedTable); }

  const TableClassInfo* DetailTableClass() const override;
  // Clears the fixed fields and starts the line numbers at 1; zeroTotals has no effect.
  void ClearHeadForInsertLines(bool zeroTotals);
  bool CanDelete(String&) override { return false; }
  bool CanDeleteDetailLines() override { return false; }
  void UpdateLineCounters(BaseRawLineTable& line, bool deleting) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSOJournalHead"; }
  // The lines (and an open journal's batch rows), then the head, in one transaction.
  void InternalDelete() override;

 private:
  SOJournalHeadObject* fObj = nullptr;
};

class TTableSOPostedJournalHead : public TTableSOJournalHead {
 public:
  TTableSOPostedJournalHead();
  ~TTableSOPostedJournalHead() override;

  // The outside-system link of the posted ledger journal the journal went to.
  bool OracleLinkExists();
  void CreateOracleLink();
  void DeleteOracleLink();

 protected:
  String ClassName() const override { return u"_TTableSOPostedJournalHead"; }
  // The link goes inside the delete's transaction, so that a failed delete keeps it.
  void InternalDelete() override;

 private:
  TTableGeLinks& Links();

  TTableGeLinks* fLinks = nullptr;
};

class TTableSOJournalLine : public BaseLineTable {
 public:
  TTableSOJournalLine();
  SOJournalLineObject* Obj() const { return fObj; }
  bool IsPosted() const { return BoolProp(tbpIsPostedTable); }

  bool DoActivateSoHeadFields() const { return fDoActivateSoHeadFields; }
  // Only on a closed table: the head columns are made with the fields.
  void SetDoActivateSoHeadFields(bool value);
  // While set, a deleted line leaves its invoice's ledger marks alone.
  bool InSoJournalPosting = false;
  // Calculated: the record id of the line's posted invoice.
  TvqField* SoHeadId() const { return fSoHeadId; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableSOJournalLine"; }
  // The invoices' ledger marks, the ledger journals of a posted line, then the line, in one
  // transaction.
  void InternalDelete() override;

 private:
  void ClearInvoiceLedgerMarks();

  SOJournalLineObject* fObj = nullptr;
  TvqField* fSoHeadId = nullptr;
  bool fDoActivateSoHeadFields = false;
  // Pairs of (posted-head field name, its "SoHead_" column).
  std::vector<std::pair<String, TvqField*>> fSoHeadColumns;
};

class TTableSOPostedJournalLine : public TTableSOJournalLine {
 public:
  TTableSOPostedJournalLine();

 protected:
  String ClassName() const override { return u"_TTableSOPostedJournalLine"; }
};

class TTableSOBatch : public TBoundTable<SOBatchObject> {
 public:
  TTableSOBatch() : TBoundTable(u"COMPANY", IDTABLESOBATCH) {}

 protected:
  String ClassName() const override { return u"_TTableSOBatch"; }
};

}  // namespace brennic

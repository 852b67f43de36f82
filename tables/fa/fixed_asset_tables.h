// The rest of the fixed-asset register: asset groups (FAGROUPS), posting classes with their
// ledger accounts (FALCODES), the asset transactions (FATRANS), the fixed-asset journal (FAJHEAD,
// FAJLINE) and the depreciation schedules with their asset lines (FYHEAD, FYLINE). A line file
// whose definition predates RegNumber still gets that field where its record has room.
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

class TTableFAGroups : public TBoundTable<FAGroupObject> {
 public:
  TTableFAGroups();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableFAGroups"; }
};

class TTableFALedgerCodes : public TBoundTable<FALedgerCodesObject> {
 public:
  TTableFALedgerCodes();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableFALedgerCodes"; }
  void DoCreateFields() override;
};

class TTableFATransactions : public TBoundTable<FATransObject> {
 public:
  TTableFATransactions();

 protected:
  String ClassName() const override { return u"_TTableFATransactions"; }
  void DoCreateFields() override;
};

class TTableGLFAJournalHead : public BaseHeadTable {
 public:
  TTableGLFAJournalHead();
  FAJournalHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  String ClassName() const override { return u"_TTableGLFAJournalHead"; }
  void DoCreateFields() override;

 private:
  FAJournalHeadObject* fObj = nullptr;
};

class TTableGLFAJournalLine : public BaseLineTable {
 public:
  TTableGLFAJournalLine();
  FAJournalLineObject* Obj() const { return fObj; }

 protected:
  String ClassName() const override { return u"_TTableGLFAJournalLine"; }
  void DoCreateFields() override;

 private:
  FAJournalLineObject* fObj = nullptr;
};

class TTableFAFyrnHeads : public BaseHeadTable {
 public:
  TTableFAFyrnHeads();
  FYHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  String ClassName() const override { return u"_TTableFAFyrnHeads"; }
  void DoCreateFields() override;

 private:
  FYHeadObject* fObj = nullptr;
};

class TTableFAFyrnLines : public BaseLineTable {
 public:
  TTableFAFyrnLines();
  FYLineObject* Obj() const { return fObj; }

 protected:
  String ClassName() const override { return u"_TTableFAFyrnLines"; }
  void DoCreateFields() override;
  void DoSetDisplayLabels(TTableTabFiler& filer) override;

 private:
  FYLineObject* fObj = nullptr;
};

}  // namespace brennic

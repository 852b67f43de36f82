// The posted copies of the GL journal (GLPJHEAD, GLPJLINE) with the layouts of the open journal,
// and the two tables that keep the donation input of journal lines (GLJLINEX, GLPJLINX).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/gl/journal_head_table.h"
#include "tables/gl/journal_line_table.h"

namespace brennic {

class TTableGeLinks;

class TTableGLPostedJournalHead : public TTableGLJournalHead {
 public:
  TTableGLPostedJournalHead();
  ~TTableGLPostedJournalHead() override;

  // The journal's Oracle link, a row of the key-to-key link table keyed by the head's RecordId.
  bool OracleLinkExists();
  void CreateOracleLink();
  void DeleteOracleLink();
  // Code "IB" in a customer journal (type 1).
  bool IsOraclePaymentJournal();

 protected:
  String ClassName() const override { return u"_TTableGLPostedJournalHead"; }
  // The Oracle link, then the head delete, in one transaction.
  void InternalDelete() override;

 private:
  TTableGeLinks& Links();

  TTableGeLinks* fLinks = nullptr;
};

class TTableGLPostedJournalLine : public TTableGLJournalLine {
 public:
  TTableGLPostedJournalLine();

 protected:
  String ClassName() const override { return u"_TTableGLPostedJournalLine"; }
  TTableGLJournalLine* NewSiblingTable() const override { return new TTableGLPostedJournalLine(); }
};

class TTableGLJournalLineEx : public TBoundTable<GLJExtendedLineObject> {
 public:
  TTableGLJournalLineEx() : TBoundTable(u"COMPANY", IDTABLEGLJOURNALLINEEX) {}

 protected:
  String ClassName() const override { return u"_TTableGLJournalLineEx"; }
};

class TTableGLPostedJournalLineEx : public TTableGLJournalLineEx {
 public:
  TTableGLPostedJournalLineEx();

 protected:
  String ClassName() const override { return u"_TTableGLPostedJournalLineEx"; }
};

}  // namespace brennic

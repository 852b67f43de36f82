// Requests to vendors: a head (APRHEAD) and lines (APRLINE) shaped like a purchase invoice, as
// two plain tables; a head delete leaves its lines. A request line fills a general-ledger
// transaction or a vendor ledger row.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/invoice_line_account_columns.h"

namespace brennic {

class GLTransObject;

class TTableAPRequestHead : public TBoundTable<APRequestHeadObject> {
 public:
  TTableAPRequestHead();

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableAPRequestHead"; }
};

class TTableAPRequestLine : public TBoundTable<APRequestLineObject> {
 public:
  TTableAPRequestLine();
  ~TTableAPRequestLine() override;
  const TInvoiceLineAccountColumns& AccountColumns() const { return fColumns; }

  // Both write into a record object bound to an open target table in insert or edit state, so
  // that the target's own field reactions run; the caller posts.
  void AssignTo(GLTransObject& trans);
  void AssignTo(APTransObject& trans);

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableAPRequestLine"; }

 private:
  TInvoiceLineAccountColumns fColumns;
  // Opened on first use; the database frees it should it go first.
  TvqTable* fAccounts = nullptr;
};

}  // namespace brennic

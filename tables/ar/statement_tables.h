// The account statements of customers: heads (ARSTHEAD.DAT), their lines (ARSTLINE), each naming a
// customer transaction the statement shows, and the per-currency totals (ARSTHEXT). A printed
// statement may be deleted only while it is the customer's newest; a delete gives the
// transactions that still carry the statement's number their number back (0) and takes the lines
// and totals with it, all in one transaction.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARStatementHead : public TBoundTable<ARStatementHeadObject> {
 public:
  TTableARStatementHead();
  // The customer's e-mail; null until the first open builds the fields.
  TvqField* EMail() const { return fEMail; }
  bool CanDelete(String& errorText) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableARStatementHead"; }

 private:
  TvqField* fEMail = nullptr;
};

class TTableARStatementLine : public TBoundTable<ARStatementLineObject> {
 public:
  TTableARStatementLine();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableARStatementLine"; }
};

class TTableARStatementHeadExtra : public TBoundTable<ARHExtraObject> {
 public:
  TTableARStatementHeadExtra();

 protected:
  String ClassName() const override { return u"_TTableARStatementHeadExtra"; }
};

}  // namespace brennic

// The company's ledger of electronic documents: a head per UBL message (GEUBLHE.DAT) with its
// text in line rows (GEUBLLN.DAT, index 0 by HeadId). A head shows the names and national ids
// of its source and destination parties, found among the vendors or the customers by the
// message's direction and action, and takes its lines with it when it is deleted, in one
// transaction.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeUBLHead : public TBoundTable<GEUBLHeadObject> {
 public:
  TTableGeUBLHead();
  TvqField* SourcePartyName() const { return fSourcePartyName; }
  TvqField* DestinationPartyName() const { return fDestinationPartyName; }
  TvqField* SourcePartyKt() const { return fSourcePartyKt; }
  TvqField* DestinationPartyKt() const { return fDestinationPartyKt; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGeUBLHead"; }

 private:
  TvqField *fSourcePartyName = nullptr, *fDestinationPartyName = nullptr, *fSourcePartyKt = nullptr,
           *fDestinationPartyKt = nullptr;
};

class TTableGeUBLLines : public TBoundTable<GEUBLLinesObject> {
 public:
  TTableGeUBLLines();

 protected:
  String ClassName() const override { return u"_TTableGeUBLLines"; }
};

}  // namespace brennic

// Pay tables: a head per dated version of a pay table (PRPTHEAD.DAT, index 1 on Number and
// FromDate) and its lines, one rate per general pay code and, optionally, per department,
// project and third dimension (PRPTLINE.DAT, index 0 on the head, index 1 on head and pay code).
//
// The head owns fPrPayTableHeadLookUp, a second cursor on its own file for the duplicate check:
// opened on the first Validate and freed with the head.
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class PrPayTableHeadObject;
class PrPayTableLineObject;

class TTablePrPayTableHead : public BaseHeadTable {
 public:
  TTablePrPayTableHead();
  ~TTablePrPayTableHead() override;
  PrPayTableHeadObject* Obj() const { return fObj; }
  // The head's InUse flag, shown as "closed".
  TvqField* ClosedRecord() const { return fClosedRecord; }
  void Validate(StringList* warningMessage) override;
  const TableClassInfo* DetailTableClass() const override;

 protected:
  // The closed flag is an added look-up field: the kernel fills those here, also when the table
  // has no calculated field of its own.
  void DoLookupFields() override;
  // The lines go with the head, in one transaction.
  void InternalDelete() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTablePrPayTableHead"; }

 private:
  PrPayTableHeadObject* fObj = nullptr;
  TvqField* fClosedRecord = nullptr;
  TTablePrPayTableHead* fPrPayTableHeadLookUp = nullptr;
};

class TTablePrPayTableLine : public BaseLineTable {
 public:
  TTablePrPayTableLine();
  PrPayTableLineObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  // A new pay code brings its description.
  void DoFieldChange(TvqField& field) override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrPayTableLine"; }

 private:
  PrPayTableLineObject* fObj = nullptr;
};

}  // namespace brennic

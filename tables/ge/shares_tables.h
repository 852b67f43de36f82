// The shares register: a head per shareholder (GESHHEAD) with lines for the shares held
// (GESHLINE, numbered on index 0), each showing its nominal value in words.
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class GeSharesHeadObject;
class GeSharesLineObject;

class TTableGeSharesHead : public BaseHeadTable {
 public:
  TTableGeSharesHead();
  GeSharesHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeSharesHead"; }

 private:
  GeSharesHeadObject* fObj = nullptr;
};

class TTableGeSharesLine : public BaseLineTable {
 public:
  TTableGeSharesLine();
  GeSharesLineObject* Obj() const { return fObj; }
  // The calculated nominal value in words; null until the first open.
  TvqField* AmountString() const { return fAmountString; }
  // The record of the head table attached to the lines, brought to the line's head first. Raises
  // when no head table is attached.
  GeSharesHeadObject* GeSharesHeadObj();

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableGeSharesLine"; }

 private:
  GeSharesLineObject* fObj = nullptr;
  TvqField* fAmountString = nullptr;
};

}  // namespace brennic

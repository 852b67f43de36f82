// The items' barcodes: INBARCOD.DAT in the company folder, index 1 beginning with ItemCode.
#pragma once

#include "db/table/table.h"

namespace brennic {

class InBarCodeObject;

class TTableInBarCodeLookup : public TvqTable {
 public:
  TTableInBarCodeLookup();
  InBarCodeObject* Obj() const { return fObj; }
  // Free for the user of the table; the items table's bar-code search sets it to 1 when the bar
  // code's item was found.
  int32_t Tag = 0;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInBarCodeLookup"; }

 private:
  InBarCodeObject* fObj = nullptr;
};

class TTableInBarCode : public TTableInBarCodeLookup {
 protected:
  String ClassName() const override { return u"_TTableInBarCode"; }
};

}  // namespace brennic

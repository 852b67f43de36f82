// The vendors: APVEND.DAT in the company folder. Binds APVendorObject; the vendor rules come with
// the payables module.
#pragma once

#include "db/table/table.h"

namespace brennic {

class APVendorObject;

class TTableAPVendor : public TvqTable {
 public:
  TTableAPVendor();
  APVendorObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPVendor"; }

 private:
  APVendorObject* fObj = nullptr;
};

}  // namespace brennic

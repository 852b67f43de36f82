// The posted prescription heads (SOPHPRS.DAT) and their lines (SOPLPRS.DAT), in the company folder
// under the definitions of SOHEAD and SOLINE: sales heads and lines of their own files.
#pragma once

#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic {

class TTableSOPostedHeadPrescription : public TTableSoHead {
 public:
  TTableSOPostedHeadPrescription();
  const TableClassInfo* DetailTableClass() const override;

 protected:
  String ClassName() const override { return u"_TTableSOPostedHeadPrescription"; }
};

class TTableSOPostedLinePrescription : public TTableSoLine {
 public:
  TTableSOPostedLinePrescription();

 protected:
  String ClassName() const override { return u"_TTableSOPostedLinePrescription"; }
  const char16_t* SoMasterClassName() const override { return u"_TTableSOPostedHeadPrescription"; }
  int32_t VariationMasterTableId() const override { return 9000; }
};

}  // namespace brennic

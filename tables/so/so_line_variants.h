// Sales line files beside the open and posted lines, under the definition of SOLINE in the
// company folder: the distribution lines (SOLINEDB.DAT) with their read-only view, and the
// read-only views of the delivered backorder lines (SOPLBQ.DAT) and posted prescription lines
// (SOPLPRS.DAT) that the heads of those files read.
#pragma once

#include "tables/so/so_line_tables.h"

namespace brennic {

class TTableSOLineDB : public TTableSoLine {
 public:
  TTableSOLineDB();

 protected:
  String ClassName() const override { return u"_TTableSOLineDB"; }
  const char16_t* SoMasterClassName() const override { return u"_TTableSoHeadDB"; }
  int32_t VariationMasterTableId() const override { return 8995; }
};

class TTableSOLineDBLookup : public TTableSoLineLookup {
 public:
  TTableSOLineDBLookup();

 protected:
  String ClassName() const override { return u"_TTableSOLineDBLookup"; }
};

class TTableSOPostedLineBQLookup : public TTableSoLineLookup {
 public:
  TTableSOPostedLineBQLookup();

 protected:
  String ClassName() const override { return u"_TTableSOPostedLineBQLookup"; }
};

class TTableSOPostedLinePrescriptionLookup : public TTableSoLineLookup {
 public:
  TTableSOPostedLinePrescriptionLookup();

 protected:
  String ClassName() const override { return u"_TTableSOPostedLinePrescriptionLookup"; }
};

}  // namespace brennic

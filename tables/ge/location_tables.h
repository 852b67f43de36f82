// Small code tables of the general module: locations (GELOC), the rows of the tax form 2.01 per
// person and year (GERSK201) with the links of its boxes to ledger accounts (GERSKLNK), links of
// employees to a project (GEEMPLD2) and the SOFA classes (GESOFACL).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

// A location needs a code of its own.
class TTableGELocation : public TBoundTable<GELocationObject> {
 public:
  TTableGELocation();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableGELocation"; }
};

// A form row needs a valid identification number.
class TTableGeRSK201 : public TBoundTable<GERSK201Object> {
 public:
  TTableGeRSK201() : TBoundTable(u"COMPANY", IDTABLEGERSK201) {}
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableGeRSK201"; }
};

class TTableGeRSKLink : public TBoundTable<GERSKLnkObject> {
 public:
  TTableGeRSKLink() : TBoundTable(u"COMPANY", IDTABLEGERSKLINK) {}

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeRSKLink"; }
};

// A link needs its employee and its project.
class TTableGeEmployeeDim2Link : public TBoundTable<GEEmployeeDim2LinkObject> {
 public:
  TTableGeEmployeeDim2Link() : TBoundTable(u"COMPANY", IDTABLEGEEMPLOYEEDIM2LINK) {}
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeEmployeeDim2Link"; }
};

class TTableGeSOFAClass : public TBoundTable<GeSoFAClassObject> {
 public:
  TTableGeSOFAClass() : TBoundTable(u"COMPANY", IDTABLEGESOFACLASSES) {}

 protected:
  String ClassName() const override { return u"_TTableGeSOFAClass"; }
};

}  // namespace brennic

// Installation and shared-code tables that only fix their file, data area and id and bind their
// record definition: the web links of the menus, the withholding-tax basis per year and the
// packaging reference codes.
#pragma once

#include "db/table/table.h"

namespace brennic {

class WebSiteObject;
class StadgreidsluforsendurObject;
class CustomPackagingReferenceObject;

// WEBSITES.DAT in SYSTEM; index 1 is (SystemId, CountryCode).
class TTableWebsites : public TvqTable {
 public:
  TTableWebsites();
  WebSiteObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableWebsites"; }

 private:
  WebSiteObject* fObj = nullptr;
};

// STADGR.DAT in the country folder of COMMON; one row per year Ar (index 1).
class TTableStadgreidsluforsendur : public TvqTable {
 public:
  TTableStadgreidsluforsendur();
  StadgreidsluforsendurObject* Obj() const { return fObj; }
  // Collects every failing rule (year, rates, allowances) and raises them together.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableStadgreidsluforsendur"; }

 private:
  StadgreidsluforsendurObject* fObj = nullptr;
};

// CUPACREF.DAT in the country folder of COMMON; index 1 is (PackType, Code).
class TTableCustomPackagingReference : public TvqTable {
 public:
  TTableCustomPackagingReference();
  CustomPackagingReferenceObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableCustomPackagingReference"; }

 private:
  CustomPackagingReferenceObject* fObj = nullptr;
};

}  // namespace brennic

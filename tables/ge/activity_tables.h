// Activities and their types and statuses, in the company folder. The types and statuses are
// CRM code tables with their system rows (crm_code_table.h).
#pragma once

#include "db/table/table.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/crm_code_table.h"

namespace brennic {

class GeActivityObject;

class TTableGeActivity : public TvqTable {
 public:
  TTableGeActivity();
  GeActivityObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeActivity"; }

 private:
  GeActivityObject* fObj = nullptr;
};

class TTableGeActivityType
    : public TCrmCodeTable<GeActivityTypeObject, TCrmCodeKind::kActivityType> {
 public:
  TTableGeActivityType();

 protected:
  String ClassName() const override { return u"_TTableGeActivityType"; }
};

class TTableGeActivityStatus
    : public TCrmCodeTable<GeActivityStatusObject, TCrmCodeKind::kActivityStatus> {
 public:
  TTableGeActivityStatus();

 protected:
  String ClassName() const override { return u"_TTableGeActivityStatus"; }
};

}  // namespace brennic

// Activities and their types and statuses, in the company folder. Each binds its record
// definition; the rules come with the general tables.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeActivityObject;
class GeActivityTypeObject;
class GeActivityStatusObject;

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

class TTableGeActivityType : public TvqTable {
 public:
  TTableGeActivityType();
  GeActivityTypeObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeActivityType"; }

 private:
  GeActivityTypeObject* fObj = nullptr;
};

class TTableGeActivityStatus : public TvqTable {
 public:
  TTableGeActivityStatus();
  GeActivityStatusObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeActivityStatus"; }

 private:
  GeActivityStatusObject* fObj = nullptr;
};

}  // namespace brennic

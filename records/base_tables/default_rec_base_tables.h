// The bases of the default-record tables: the rows (GEDefaultObject) and their heads
// (GeDefaultHeadObject). The company's and the installation-wide pair derive from them, so the
// default-record services work on either through these bases.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GEDefaultObject;
class GeDefaultHeadObject;

class TTableBaseDefRec : public TvqTable {
 public:
  GEDefaultObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableBaseDefRec"; }

 private:
  GEDefaultObject* fObj = nullptr;
};

class TTableBaseDefRecHead : public TvqTable {
 public:
  GeDefaultHeadObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableBaseDefRecHead"; }

 private:
  GeDefaultHeadObject* fObj = nullptr;
};

}  // namespace brennic

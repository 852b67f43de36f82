// The company's default records: GEDEFREC.DAT (the rows, memo tail as blob) and GEDEFHEA.DAT
// (their heads), both in the company folder.
#pragma once

#include "records/base_tables/default_rec_base_tables.h"

namespace brennic {

class TTableGEDefaultRec : public TTableBaseDefRec {
 public:
  TTableGEDefaultRec();

 protected:
  String ClassName() const override { return u"_TTableGEDefaultRec"; }
};

class TTableGEDefaultRecHead : public TTableBaseDefRecHead {
 public:
  TTableGEDefaultRecHead();

 protected:
  String ClassName() const override { return u"_TTableGEDefaultRecHead"; }
};

}  // namespace brennic

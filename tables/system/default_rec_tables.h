// The installation-wide default records: DEFREC.DAT and DEFHEA.DAT in the SYSTEM area, not
// country dependent, laid out like the company's pair and read through its definitions.
#pragma once

#include "records/base_tables/default_rec_base_tables.h"

namespace brennic {

class TTableDefaultRec : public TTableBaseDefRec {
 public:
  TTableDefaultRec();

 protected:
  String ClassName() const override { return u"_TTableDefaultRec"; }
};

class TTableDefaultRecHead : public TTableBaseDefRecHead {
 public:
  TTableDefaultRecHead();

 protected:
  String ClassName() const override { return u"_TTableDefaultRecHead"; }
};

}  // namespace brennic

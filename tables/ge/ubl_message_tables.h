// The stored UBL messages of the company: a head per message and its text in chunks, read in
// the order of their sequence number. Their rules come with the electronic-invoice module.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeUBLHead : public TBoundTable<GEUBLHeadObject> {
 public:
  TTableGeUBLHead();

 protected:
  String ClassName() const override { return u"_TTableGeUBLHead"; }
};

class TTableGeUBLLines : public TBoundTable<GEUBLLinesObject> {
 public:
  TTableGeUBLLines();

 protected:
  String ClassName() const override { return u"_TTableGeUBLLines"; }
};

}  // namespace brennic

// The general links between keys of records (GELINKS), read through the lookup class and
// written through its heir, and the links between two persons (GEPERLNK), each link a pair of
// rows pointing at each other. Their rules come with the general tables.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeLinksLookup : public TBoundTable<GeLinksObject> {
 public:
  TTableGeLinksLookup();

 protected:
  String ClassName() const override { return u"_TTableGeLinksLookup"; }
};

class TTableGeLinks : public TTableGeLinksLookup {
 protected:
  String ClassName() const override { return u"_TTableGeLinks"; }
};

class TTableGePersonLink : public TBoundTable<GePersonLinkObject> {
 public:
  TTableGePersonLink();

 protected:
  String ClassName() const override { return u"_TTableGePersonLink"; }
};

}  // namespace brennic

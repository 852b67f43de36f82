// CRM attribute links: CRATLNK.DAT in the company folder, one row per party and chosen attribute
// value. The party is a CRM link type and its number, kept right-justified.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableCRAttributeLink : public TBoundTable<CRAttributelinkObject> {
 public:
  TTableCRAttributeLink();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableCRAttributeLink"; }
};

}  // namespace brennic

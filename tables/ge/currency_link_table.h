// The currency links of a company (GECURLNK.DAT): a currency with a premium percentage per link
// type, one link per type and currency (index 2).
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeCurrencyLink : public TBoundTable<GeCurrencyLinkObject> {
 public:
  TTableGeCurrencyLink();
  // The calculated name of the currency; null until the first open builds the fields.
  TvqField* Description() const { return fDescription; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  String PhysicalTableName() const override { return u"GECURLNK.DAT"; }
  String ClassName() const override { return u"_TTableGeCurrencyLink"; }

 private:
  TvqField* fDescription = nullptr;
};

}  // namespace brennic

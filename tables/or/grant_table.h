// The grants of the member organisation's funds (ORGRANT.DAT, index 1 by fund and grant): the
// accounts of the fund's booking company, the captions and required fields of the application
// form, amount limits, and twelve long descriptions kept as memos of the row.
#pragma once

#include <array>
#include <cstdint>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORGrant : public TBoundTable<ORGrantObject> {
 public:
  static constexpr int kDescriptionCount = 12;

  TTableORGrant();
  void Validate(StringList* warningMessage) override;
  using TvqTable::CanDelete;
  // A grant that applications name is not deleted.
  bool CanDelete(String& errorText) override;

  // Purpose1 to Purpose8 for 1 to 8; empty for any other index.
  String GetPurpose(int index) const;
  // The number of the last purpose filled in; 0 when none is.
  int PurposeCount() const;
  // The memo kind of a description field; 0 for any other field.
  int32_t DescMiscId(const TvqField* field) const;
  // Null until the first open builds the fields.
  TvqField* FundName() const { return fFundName; }
  TvqField* Description(int index) const { return fDescriptions[index]; }
  TvqField* DescriptionByName(const String& name) const;

 protected:
  void DoOnNewRecord() override;
  // The row and its memos are written or deleted together in the table's own transaction.
  void InternalDelete() override;
  void InternalPost() override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORGrant"; }

 private:
  TvqField* fFundName = nullptr;
  std::array<TvqField*, kDescriptionCount> fDescriptions{};
};

}  // namespace brennic

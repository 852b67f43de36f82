// The web addresses and ports of outside services (GEURLS.DAT), with the built-in default rows
// that a table opened for writing inserts when they are missing. Each default row's host is an
// installation setting; a row whose host (or, for the rows that name one, whose name) is not
// configured is not inserted, so no two rows with an empty URL meet on index 1.
#pragma once

#include <cstdint>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

// TComboBox_GeUrlType. PERSISTENT.
inline constexpr int32_t kGeUrlTypeNone = 0;
inline constexpr int32_t kGeUrlTypeTelnet = 1;

// The setting of default row n (1 to 21) holding its host: "WebAddressHost<n>"; the rows that end
// in a union's or a system's name (11 to 14, 19) read it from "WebAddressName<n>".
String WebAddressHostSetting(int row);
String WebAddressNameSetting(int row);

class TTableGeURLs : public TBoundTable<GeUrlsObject> {
 public:
  TTableGeURLs();
  // Set before the table opens: the type new rows take (a TComboBox_GeUrlType).
  int32_t UrlType = kGeUrlTypeNone;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void DoAfterOpen() override;
  String PhysicalTableName() const override { return u"GEURLS.DAT"; }
  String ClassName() const override { return u"_TTableGeURLs"; }

 private:
  void InsertMissingDefaultRows();
};

}  // namespace brennic

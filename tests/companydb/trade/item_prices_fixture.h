// Company ALFA with the item, unit-code, rounding-rule, customs, fee and transaction tables over
// real files, the clock pinned, and builders of their rows written as stored (generic table
// objects, so no table rules run).
#pragma once

#include <cstdint>

#include "companydb/planned_company_fixture.h"
#include "platform/datetime.h"

namespace brennic::test {

class ItemPricesTest : public PlannedCompanyTest {
 protected:
  ItemPricesTest();
  ~ItemPricesTest() override;

  int32_t AddRow(int32_t tableId, FieldValues values);
  // A sales VAT code with the percent from 2000 on.
  void VatCode(const String& code, double percent);
  void UnitLink(const String& item, const String& unit, double unitQuantity,
                double priceRatio = 0, double netWeight = 0, double defaultSaleQuantity = 0);
  // The number of unit-code links of the item, read from the file.
  int32_t LinkCount(const String& item);

  FixedClock clock;
};

}  // namespace brennic::test

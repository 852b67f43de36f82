// Company ALFA with the sales, item, customer, VAT, price-rule and stock tables over real files,
// the clock pinned, and one sales head, line, item and customer object made from the sales
// tables' field definitions, filled by field name.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "companydb/planned_company_fixture.h"
#include "companydb/trade/sales_line_types.h"
#include "platform/datetime.h"
#include "platform/variant.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"

namespace brennic::test {

struct FieldValue {
  const char16_t* field;
  Variant value;
};
struct Expected {
  const char16_t* field;
  double value;
};
using Controls = std::vector<std::pair<int32_t, int32_t>>;

class SalesLinesTest : public PlannedCompanyTest {
 protected:
  // VAT codes "S24" (24 %), "Z0" (0 %) and "H100" (100 %); the objects hold a head with VAT on,
  // dated 2024-02-14, and a line of item "I1" (VAT "S24") that the item object holds too.
  SalesLinesTest();
  ~SalesLinesTest() override;

  // The short form of a double the tests fill a field with.
  static Variant D(double x) { return Variant::Double(x); }

  // The objects back to the head, line and item said above, the customer empty.
  void Reset();
  int32_t AddRow(int32_t tableId, FieldValues values);
  void VatCode(const String& code, double percent);
  void SetControls(const Controls& controls);
  static void Fill(TFieldsBaseObject& object, const std::vector<FieldValue>& values);
  double Get(const char16_t* field) const;
  TvqField* LineField(const char16_t* field) const;
  void Calculate(const char16_t* sender, TCalcLineType kind = TCalcLineType::_cltBasic,
                 bool findNewPrice = false);
  // Each expected line value, named in the failure.
  void ExpectLine(const std::vector<Expected>& expected, const char* what) const;

  FixedClock clock;
  SOHeadObject head;
  SOLineObject line;
  InItemObject item;
  ARCustomerObject customer;
};

}  // namespace brennic::test

// Company ALFA with the item, customer, price-rule, tier, payer-share, VAT and stock tables over
// real files, and one sale priced by SOGetPricesOrDiscount: a case gives the item, the customer,
// the rules, the settings and the sale, and reads back every output.
#pragma once

#include <cstdint>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

#include "companydb/planned_company_fixture.h"
#include "foundation/packed_dates.h"

namespace brennic::test {

// A day of March 2024, packed.
constexpr int32_t SaleDay(int day) { return static_cast<int32_t>(PackDateRec(2024, 3, day)); }

struct PriceItem {
  String code = u"I1";
  String group = u"IG1";
  String discountGroup = u"DG1";
  int32_t itemClass = 0;
  bool allowDiscount = true;
  double discount = 0;
  double discountQuantity = 0;
  double maxDiscount = 0;
  double cost = 0;
  double offer = 0;  // with VAT
  int32_t offerFrom = 0;
  int32_t offerTo = 0;
  String barcode = {};  // none when empty
};

struct PriceCustomer {
  String number = u"C1";
  String group = u"CG1";
  double discount = 0;
};

// A special price (value is the price) or a price discount (value is the percent); a tier when
// tierQuantity is not 0. Customer and item default to the rule for all.
struct PriceRule {
  bool special = true;
  String customer = u"*";
  String customerGroup = {};
  int32_t customerType = 0;
  String item = u"*";
  String itemGroup = {};
  int32_t itemType = 0;
  String discountGroup = {};
  double value = 0;
  int32_t toDate = SaleDay(31);
  String currency = {};
  int32_t unitPriceType = 0;
  bool allowDiscount = true;
  bool allowPriceChange = true;
  double tierQuantity = 0;
  double tierValue = 0;
};

struct PriceSale {
  String customer = u"C1";
  String item = u"I1";
  double exchange = 1;
  double headDiscount = 0;
  int32_t date = SaleDay(5);
  double quantity = 1;
  double unitPrice = 200;
  double unitPriceWithTax = 250;
  double discount = 0;
  TComboBox_PriceGroup priceGroup = TComboBox_PriceGroup::_cbPrice1;
};

struct PriceOutcome {
  TComboBox_PriceFromType result = TComboBox_PriceFromType::_cbItemItSelf;
  double unitPrice = 0;
  double unitPriceWithTax = -1;
  double discount = 0;
  double payerShare = 0;
  bool payerShareIsAmount = false;
};

class SalesPricesTest : public PlannedCompanyTest {
 protected:
  // The VAT code "S25" (25 percent) is there.
  SalesPricesTest();

  int32_t AddRow(int32_t tableId, FieldValues values);
  void AddItem(const PriceItem& item);
  void AddCustomer(const PriceCustomer& customer);
  int32_t AddRule(const PriceRule& rule);
  PriceOutcome Price(const PriceSale& sale);
};

// One priced sale over its own rows; a negative expected unitPriceWithTax is not compared, nor is
// the payer share.
struct PricingCase {
  const char* name;
  PriceItem item = {};
  PriceCustomer customer = {};
  std::vector<std::pair<int32_t, int32_t>> settings = {};  // control numbers
  std::vector<PriceRule> rules = {};
  PriceSale sale = {};
  PriceOutcome expected = {};
};

class PricingCases : public SalesPricesTest, public ::testing::WithParamInterface<PricingCase> {
 protected:
  void RunCase();
};

inline void PrintTo(const PricingCase& c, std::ostream* os) { *os << c.name; }

std::string PricingCaseName(const ::testing::TestParamInfo<PricingCase>& info);

}  // namespace brennic::test

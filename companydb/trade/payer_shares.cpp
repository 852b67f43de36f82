// The customer attributes and payer shares of the company database.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "tables/ar/generated/least_tables.h"
#include "tables/ar/ledger_codes_table.h"

namespace brennic {
namespace {

// Compared with the absolute value, so a negative share counts as found, while 0.00005 counts as
// nothing and lets the search go on.
constexpr double kShareEpsilon = 0.0001;

// How a payer-share row names its customer side and its item side.
enum CustomerPriceType : int32_t { kForCustomer = 0, kForPayerGroup = 1 };
// The numbers are compared with the stored ItemPriceType field, so renumbering them would stop
// existing rows from matching.
enum ItemPriceType : int32_t { kForItem = 0, kForItemGroup = 1, kForDiscountGroup = 2 };

// One step of the share search. The index must fit the two keys: 1 customer and item, 2 payer
// group and item, 3 customer and item group, 4 payer group and item group.
struct ShareSearch {
  int32_t index;
  String firstKey, secondKey;
  ItemPriceType itemType;
  CustomerPriceType customerType;
};

// The first payer-share row of the two keys valid at the date (its ToDate at or after it) when
// its types are the wanted ones: its amount (usePayerShareAmount set) or its percent; else 0.
double SearchShare(TvqTable& shares, const ShareSearch& search, uint32_t date,
                   bool& usePayerShareAmount) {
  RangeScope range(shares);
  shares.SetIndexNumber(search.index);
  // Only the lower bound carries the date, so the range runs from that ToDate to the end of the
  // key pair. With rows ending 31 January and 31 December, a search at 15 March starts on the
  // December row; date 0 takes in both.
  shares.SetRange({Variant::Str(search.firstKey), Variant::Str(search.secondKey), Variant::UInt32(date)},
                  {Variant::Str(search.firstKey), Variant::Str(search.secondKey)});
  shares.First();
  if (shares.Eof() || shares.IsEmpty()) return 0;
  // Only the first row is looked at: one of another type ends this step with 0, even when a later
  // row in the range would match.
  if (lookups::FieldInteger(shares, u"CustomerPriceType") != search.customerType ||
      lookups::FieldInteger(shares, u"ItemPriceType") != search.itemType) {
    return 0;
  }
  const double amount = lookups::FieldFloat(shares, u"PayerShareAmount");
  // An amount wins over a percent on the same row. The flag is set only here, together with a
  // result that counts as found, so no later step runs and the flag cannot end up beside a
  // percent.
  if (std::fabs(amount) >= kShareEpsilon) {
    usePayerShareAmount = true;
    return amount;
  }
  return lookups::FieldFloat(shares, u"PayerSharePercent");
}

// The payer-share table filtered to one discount group while it lives.
class DiscountGroupFilter {
 public:
  // The old filter state is read before SetFiltered changes it, so that the destructor can put it
  // back.
  DiscountGroupFilter(TvqTable& shares, const String& discountGroup)
      : fShares(shares), fWasFiltered(shares.Filtered()) {
    fIndex = shares.Filter(shares.vqFieldByName(u"DiscountGroupId"), Variant::Str(discountGroup),
                           Eq, false);
    shares.SetFiltered(true);
  }
  ~DiscountGroupFilter() {
    // Removes just the filter added here, by its index, and then restores the earlier state; the
    // table must outlive this object.
    fShares.DeleteFilter(fIndex);
    fShares.SetFiltered(fWasFiltered);
  }
  // A copy would delete the same filter a second time.
  DiscountGroupFilter(const DiscountGroupFilter&) = delete;
  DiscountGroupFilter& operator=(const DiscountGroupFilter&) = delete;

 private:
  TvqTable& fShares;
  bool fWasFiltered;
  int fIndex;
};

// Any customer row of the number (index 1, whatever its RecType); the table stays on it.
bool AnyCustomerRow(TvqDefaultDatabase& db, const String& number) {
  return lookups::FindExact(tables::ARCustomerTable(db), 1, {Variant::Str(number)});
}

// Reads whatever row the customer table stands on, so a successful lookup has to come first.
String CustomerField(TvqDefaultDatabase& db, const char16_t* field) {
  return lookups::FieldText(tables::ARCustomerTable(db), field);
}

}  // namespace

String TvqDefaultDatabase::ARCustomerName(const String& number) {
  // The existence check also positions the customer table, and CustomerField then reads that row;
  // the other ARCustomerExists getters below rely on the same order.
  return ARCustomerExists(number, false, false) ? CustomerField(*this, u"Name") : String();
}

String TvqDefaultDatabase::ARCustomerCountryCode(const String& number) {
  return ARCustomerExists(number, false, false) ? CustomerField(*this, u"CountryCode") : String();
}

String TvqDefaultDatabase::ArCustomerGroup(const String& number) {
  return ARCustomerExists(number, false, false) ? CustomerField(*this, u"Group") : String();
}

String TvqDefaultDatabase::ArCustomerStatus(const String& number) {
  return ARCustomerExists(number, false, false) ? CustomerField(*this, u"AStatus") : String();
}

String TvqDefaultDatabase::ArCustomerPaymentMode(const String& number) {
  return ARCustomerExists(number, false, false) ? CustomerField(*this, u"PaymentMode") : String();
}

int32_t TvqDefaultDatabase::ArCustomerPriceGroup(const String& number) {
  if (!ARCustomerExists(number, false, false)) return -1;
  return lookups::FieldInteger(tables::ARCustomerTable(*this), u"PriceGroup");
}

String TvqDefaultDatabase::ArCustomerWarehouse(const String& number) {
  String warehouse = GetDefaultWareHouse();
  if (ARCustomerExists(number, false, false)) warehouse = CustomerField(*this, u"Warehouse");
  return warehouse;
}

String TvqDefaultDatabase::ArCustomerCurrencyCode(const String& number) {
  // The check comes first because it positions the row from which UseCurrency is read.
  if (ARCustomerExists(number, false, false) &&
      lookups::FieldBoolean(tables::ARCustomerTable(*this), u"UseCurrency")) {
    return CustomerField(*this, u"CurrencyCode");
  }
  return LocalCurrency();
}

String TvqDefaultDatabase::ArCustomerPayer(const String& customer) {
  return AnyCustomerRow(*this, customer) ? CustomerField(*this, u"PayerNumber") : String();
}

String TvqDefaultDatabase::ArCustomerPaymentTerm(const String& customer) {
  return AnyCustomerRow(*this, customer) ? CustomerField(*this, u"PaymentTerm") : String();
}

bool TvqDefaultDatabase::ARCustomerLinkedWithRI(const String& customer) {
  return AnyCustomerRow(*this, customer) &&
         lookups::FieldBoolean(tables::ARCustomerTable(*this), u"RIIsLinkWith");
}

ARLedgerCodesObject* TvqDefaultDatabase::ArCustomerLedgerCode(const String& customer) {
  if (!AnyCustomerRow(*this, customer)) return nullptr;
  if (!CustomerLedgerCodeExists(CustomerField(*this, u"LedgerCode"), false)) {
    return nullptr;
  }
  // The lookup above has positioned the table whose record object is returned. The cast is to a
  // reference, so a table of another class raises std::bad_cast instead of giving null.
  return dynamic_cast<TTableARLedgerCodes&>(tables::ARLedgerCodesTable(*this)).Obj();
}

ARLedgerCodesObject* TvqDefaultDatabase::ArPayerLedgerCode(const String& customer) {
  // The payer's number is kept in a local because the next lookup moves the customer table from
  // the customer to the payer.
  const String payer = ArCustomerPayer(customer);
  return payer.empty() ? nullptr : ArCustomerLedgerCode(payer);
}

double TvqDefaultDatabase::ARPayerGroupShareByPercentForPayerGroup(const String& payerGroup) {
  TvqTable& groups = tables::ArPayerGroupTable(*this);
  // A customer with a payer but an unknown payer group therefore gets 100 percent, not 0.
  if (!lookups::FindExact(groups, 1, {Variant::Str(payerGroup)})) return 100;
  return lookups::FieldFloat(groups, u"PayerSharePercent");
}

double TvqDefaultDatabase::ARPayerGroupShareByPercent(const String& customer) {
  if (!AnyCustomerRow(*this, customer) || CustomerField(*this, u"PayerNumber").empty()) return 0;
  return ARPayerGroupShareByPercentForPayerGroup(CustomerField(*this, u"PayerGroup"));
}

// Tries the most specific rows first and stops at the first share found: item, then item group,
// then discount group, each for the customer before the payer group. If the customer has no item
// row but its payer group has one of 40 percent, the result is 40 and the item's groups are not
// looked up. When no step finds a share, the flat percent of the payer group applies.
double TvqDefaultDatabase::ARPayerShareByPercent(const String& customer, const String& itemCode,
                                                 int32_t date, bool& usePayerShareAmount) {
  usePayerShareAmount = false;
  if (!AnyCustomerRow(*this, customer)) return 0;
  // A linked customer gets 0 at once, without the fallback to the payer group's flat percent.
  if (lookups::FieldBoolean(tables::ARCustomerTable(*this), u"RIIsLinkWith")) return 0;
  const String payerGroup = CustomerField(*this, u"PayerGroup");
  TvqTable& shares = tables::InPayerShareTable(*this);
  const uint32_t from = static_cast<uint32_t>(date);
  const auto search = [&](const ShareSearch& s) { return SearchShare(shares, s, from, usePayerShareAmount); };
  const auto found = [](double share) { return std::fabs(share) >= kShareEpsilon; };

  double result = search({1, customer, itemCode, kForItem, kForCustomer});
  if (!found(result) && !payerGroup.empty()) {
    result = search({2, payerGroup, itemCode, kForItem, kForPayerGroup});
  }
  TvqTable& items = tables::InItemsTable(*this);
  // The item is needed only for its two groups; when it does not exist, the group steps are
  // skipped and the fallback below decides.
  if (!found(result) && lookups::FindExact(items, 1, {Variant::Str(itemCode)})) {
    const String itemGroup = lookups::FieldText(items, u"Group");
    const String discountGroup = lookups::FieldText(items, u"DiscountGroupId");
    if (!itemGroup.empty()) {
      result = search({3, customer, itemGroup, kForItemGroup, kForCustomer});
      if (!found(result) && !payerGroup.empty()) {
        result = search({4, payerGroup, itemGroup, kForItemGroup, kForPayerGroup});
      }
    }
    if (!found(result) && !discountGroup.empty()) {
      // The search keys do not name the discount group, so the filter has to stay on for both
      // searches. It ends with this block.
      DiscountGroupFilter filter(shares, discountGroup);
      result = search({1, customer, String(), kForDiscountGroup, kForCustomer});
      if (!found(result) && !payerGroup.empty()) {
        result = search({2, payerGroup, String(), kForDiscountGroup, kForPayerGroup});
      }
    }
  }
  // The fallback is a percent, and usePayerShareAmount is still false here because no step
  // returned an amount.
  if (std::fabs(result) < 1e-12) result = ARPayerGroupShareByPercent(customer);
  return result;
}

}  // namespace brennic

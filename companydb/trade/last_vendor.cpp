// The vendor an item was last bought from, with that vendor's last purchase price and discount.
// Only the fields needed are fetched; fields and filters are given back on every way out.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/stock_read_scope.h"
#include "companydb/trade/vendor_numbers.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/text_helpers.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/generated/least_tables.h"
#include "tables/in/item_vendor_tables.h"

namespace brennic {
namespace {

// The filter of the transaction codes of receipts, cleared when it ends.
class ReceiptFilter {
 public:
  // The three codes are alternatives, since a row has one code and could not equal all of them.
  // The true flag joins a condition to the next one as an "or", and the last passes false to close
  // the chain.
  explicit ReceiptFilter(TvqTable& table) : fTable(table) {
    TvqField* code = table.vqFieldByName(u"TransactionCode");
    table.Filter(code, 8, Eq, true);
    table.Filter(code, 5, Eq, true);
    table.Filter(code, 0, Eq, false);
    table.SetFiltered(true);
  }
  // Runs on both ways out of the search, the return from inside the loop included, so the next
  // user of the table does not inherit the receipt filter.
  ~ReceiptFilter() {
    fTable.SetFiltered(false);
    fTable.ClearFilter();
  }
  // A copy would clear the table's filter when it ended, while the original still relied on it.
  ReceiptFilter(const ReceiptFilter&) = delete;
  ReceiptFilter& operator=(const ReceiptFilter&) = delete;

 private:
  TvqTable& fTable;
};

}  // namespace

String TvqDefaultDatabase::GetLastVendorPurchasedBy(const String& itemCode) {
  TvqTable& transactions = tables::IntransTable(*this);
  const OnlyFieldsScope fields(transactions, {u"Quantity", u"Vendor"});
  transactions.SetIndexNumber(2);
  const ReceiptFilter filter(transactions);
  transactions.SetRange({Variant::Str(itemCode)});
  // Walks backwards through the item's rows in the order of index 2 and stops at the first
  // positive quantity. Rows of zero or less are passed over: with quantities 10, 4, -4 the vendor
  // of the row with 4 is returned.
  for (transactions.Last(); !transactions.Bof(); transactions.Prior()) {
    if (transactions.vqFieldByName(u"Quantity")->GetAsFloat() > 0) {
      const String vendor = transactions.vqFieldByName(u"Vendor")->GetAsString();
      // The number is brought to the fixed width, right-aligned, because both lookups below use it
      // as a key.
      return FromAnsi(RightAlignShort(ToAnsi(TrimRightChar(vendor, u' ')), kVendorWidth));
    }
  }
  return String();
}

// Null when there is no purchase, no row linking vendor and item, or a table of another class. The
// object belongs to the table, so the caller must not delete it. The fields are not narrowed here,
// as the caller may read any of them.
InItemVendorObject* TvqDefaultDatabase::GetLastVendorObj(const String& itemCode) {
  const String vendor = GetLastVendorPurchasedBy(itemCode);
  if (vendor.empty()) return nullptr;
  TvqTable& links = tables::InItemVendorTable(*this);
  links.SetIndexNumber(2);
  if (!links.Findkey({Variant::Str(vendor), Variant::Str(itemCode)})) return nullptr;
  auto* bound = dynamic_cast<TTableInItemVendor*>(&links);
  return bound != nullptr ? bound->Obj() : nullptr;
}

// A result of 0 can mean no purchase, no link row or a stored 0; callers cannot tell these apart.
double TvqDefaultDatabase::LastVendorsField(const String& itemCode, const char16_t* fieldName) {
  const String vendor = GetLastVendorPurchasedBy(itemCode);
  if (vendor.empty()) return 0;
  TvqTable& links = tables::InItemVendorTable(*this);
  const OnlyFieldsScope fields(links, {fieldName});
  links.SetIndexNumber(2);
  if (!links.Findkey({Variant::Str(vendor), Variant::Str(itemCode)})) return 0;
  return links.vqFieldByName(fieldName)->GetAsFloat();
}

double TvqDefaultDatabase::LastVendorsPurchasePrice(const String& itemCode) {
  return LastVendorsField(itemCode, u"LastPurchasePrice");
}

// Each call searches the transactions anew, so asking for both price and discount walks them
// twice.
double TvqDefaultDatabase::LastVendorsDiscount(const String& itemCode) {
  return LastVendorsField(itemCode, u"LastPurchaseDiscount");
}

}  // namespace brennic

// A booking's sums: its resource-booking totals and commission bases, its deposits, its sale-line
// totals and invoiced amounts, and the prices of its price rows.
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/events/booking_indexes.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "platform/datetime.h"

namespace brennic {
namespace {

using events::kSaleLinesOfBookingIndex;

// Sums up what a booking costs, has had paid in deposits and has had invoiced, and looks up its
// price rows. The methods fetch the database's own table objects, select one booking through an
// index and add up field values in memory. Lookups and reads work in pairs: an exists or find call
// leaves a table on a row, and the field reads after it take that row, so their order matters.
// Calculated fields and the read limit are table settings, so they are changed through holders
// that put them back when the method ends.
constexpr int32_t kResourceBookingsOfBookingIndex = 2;
constexpr int32_t kTransactionsByReferenceIndex = 17;
constexpr int32_t kPricesOfBookingIndex = 2;
constexpr int32_t kSaleLineReadLimit = 5;
// Record types of customer transactions that are no deposit.
constexpr int32_t kNotDepositTypes[] = {2, 3};

// Switches calculated fields on for a walk and gives each the state it had on every way out, so
// that a field its table keeps on stays on.
class ScopedCalcFields {
 public:
  // The earlier state is recorded before the field is switched on; the other way round each field
  // would be remembered as active. The order of the names fixes the index that Value takes.
  ScopedCalcFields(TvqTable& table, std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) {
      TvqField* field = table.vqFieldByName(name, true);
      fWereActive.push_back(field->Active());
      field->SetActive(true);
      fFields.push_back(field);
    }
  }
  // Runs also when a walk is left by an exception, so a failed sum does not leave the fields
  // switched on.
  ~ScopedCalcFields() {
    for (size_t i = 0; i < fFields.size(); ++i) fFields[i]->SetActive(fWereActive[i]);
  }
  // A copy would put the states back a second time, possibly after someone else had changed them.
  ScopedCalcFields(const ScopedCalcFields&) = delete;
  ScopedCalcFields& operator=(const ScopedCalcFields&) = delete;
  // The value of the current row's field given at place index.
  double Value(size_t index) const { return fFields.at(index)->GetAsFloat(); }

 private:
  // Pointers to fields of the table, not owned here, so the table must outlive this holder.
  // fWereActive runs parallel: entry i is the earlier state of field i.
  std::vector<TvqField*> fFields;
  std::vector<bool> fWereActive;
};

// The record id of the booking, -1 when it does not exist.
int32_t BookingRecordId(TvqDefaultDatabase& database, const String& bookingNumber) {
  // The existence check also places EMBookingTable on the booking, and the RecordId is read from
  // that row, so the two calls belong together.
  if (!database.EMBookingExists(bookingNumber, false)) return -1;
  return lookups::FieldInteger(tables::EMBookingTable(database), u"RecordId");
}

// Adds the totals of the head with the record id, when it exists.
void AddHeadTotals(TvqTable& heads, int32_t headRecId, double& amount, double& curAmount) {
  // Index 0 is searched by record id. A missing head leaves both sums as they were.
  if (!lookups::FindExact(heads, 0, {Variant::Integer(headRecId)})) return;
  amount += lookups::FieldFloat(heads, u"TotalAmount");
  curAmount += lookups::FieldFloat(heads, u"TotalCurAmount");
}

}  // namespace

// The results travel through the reference parameters; the return value is false whatever was
// found.
bool TvqDefaultDatabase::GetEMBookingPrices(const String& bookingNumber, double& totalAmount,
                                            double& totalCurAmount,
                                            double& commissionAmountBase,
                                            double& commissionCurAmountBase) {
  totalAmount = totalCurAmount = commissionAmountBase = commissionCurAmountBase = 0;
  TvqTable& bookings = tables::EMResourceBookingTable2(*this);
  // The two totals are calculated fields and must be active before the walk reads its first row.
  // Value(0) and Value(1) below follow this order of names.
  ScopedCalcFields totals(bookings, {u"TotalAmountWithTax", u"TotalCurAmountWithTax"});
  const lookups::Key key{Variant::Str(bookingNumber)};
  // The same key as lower and upper bound limits the walk to the rows of this one booking.
  events::WalkRange(bookings, kResourceBookingsOfBookingIndex, key, key, [&] {
    const double amount = totals.Value(0);
    const double curAmount = totals.Value(1);
    totalAmount += amount;
    totalCurAmount += curAmount;
    // A row counts towards commission only when its resource group exists and allows it. The
    // existence check must come first, because it places the group table on the row
    // AllowCommission is read from. With rows of 100 in a commission group and 40 in another
    // group, the total is 140 and the commission base 100.
    if (EMResourceGroupExists(lookups::FieldText(bookings, u"GroupId"),
                              lookups::FieldInteger(bookings, u"ResourceOwnerRecId"), false) &&
        lookups::FieldBoolean(tables::EMResourceGroupTable(*this), u"AllowCommission")) {
      commissionAmountBase += amount;
      commissionCurAmountBase += curAmount;
    }
    return true;
  });
  return false;
}

// Adds up the customer transactions whose Reference is the booking number, with the sign turned.
// As above, the answer lies in the reference parameters and the return value is false on each
// path.
bool TvqDefaultDatabase::GetEMBookingDepositAmount(const String& bookingNumber,
                                                   double& depositAmount,
                                                   double& depositCurAmount,
                                                   TDateTime& latestDepositDate) {
  depositAmount = depositCurAmount = 0;
  // Stays 0 when no deposit is found, which is how a caller can tell that there is no date.
  latestDepositDate = 0;
  // A number that is empty or only spaces would otherwise match transactions that carry no
  // reference.
  if (TrimLeftChar(bookingNumber, u' ').empty()) return false;
  TvqTable& transactions = tables::ARTransTable(*this);
  transactions.SetIndexNumber(kTransactionsByReferenceIndex);
  transactions.FindNearest({Variant::Str(bookingNumber)}, true);
  for (; !transactions.Eof(); transactions.Next()) {
    // The index keeps equal references together, so the first different one ends the booking's
    // transactions. The test is also needed on the first row, since FindNearest may land on
    // another reference.
    if (CompareTextIcelandic(lookups::FieldText(transactions, u"Reference"), bookingNumber) != 0) {
      break;
    }
    const int32_t recordType = lookups::FieldInteger(transactions, u"ARRecordType");
    // Both entries of kNotDepositTypes are tested by position, so a type added to that array has
    // to be added here too. The skipped rows do not affect the latest date either.
    if (recordType == kNotDepositTypes[0] || recordType == kNotDepositTypes[1]) continue;
    // Deposits are stored as negative amounts on the customer's account: a transaction of -5000
    // raises the deposit by 5000, and a positive one lowers it.
    depositAmount -= lookups::FieldFloat(transactions, u"Amount");
    depositCurAmount -= lookups::FieldFloat(transactions, u"CurAmount");
    const TDateTime date = lookups::FieldDateTime(transactions, u"JournalDate");
    if (date > latestDepositDate) latestDepositDate = date;
  }
  return false;
}

// Walks the booking's sale lines once, adding each line's net amount to the total and each
// invoice's head totals to the open or the posted sums. A missing booking leaves all five results
// at 0.
void TvqDefaultDatabase::GetEMBookingAmountInfo(const String& bookingNumber, double& totalAmount,
                                                double& invoicedAmount,
                                                double& openInvoicedAmount,
                                                double& invoicedCurAmount,
                                                double& openInvoicedCurAmount) {
  totalAmount = invoicedAmount = openInvoicedAmount = invoicedCurAmount = openInvoicedCurAmount =
      0;
  const int32_t bookingRecId = BookingRecordId(*this, bookingNumber);
  if (bookingRecId < 0) return;
  TvqTable& lines = tables::EMBookingSaleLinesTable(*this);
  // The sale-line table object is used by other methods too, so its read limit is put back on
  // every way out, exceptions included.
  struct LimitBack {
    TvqTable& table;
    int32_t earlier;
    ~LimitBack() { table.MaxReadRecordCount = earlier; }
  } limitBack{lines, lines.MaxReadRecordCount};
  lines.MaxReadRecordCount = kSaleLineReadLimit;
  ScopedCalcFields net(lines, {u"NetAmountWithTax"});
  // Several lines can sit on one invoice, whose head total must be added once. Three lines with
  // status 2 and head 70 add that head a single time. The status is part of the key because open
  // and posted heads are found in different tables, where the same id can mean different invoices.
  std::set<std::pair<int32_t, int32_t>> seenInvoices;  // (status, sales-head id)
  const lookups::Key key{Variant::Integer(bookingRecId)};
  events::WalkRange(lines, kSaleLinesOfBookingIndex, key, key, [&] {
    const int32_t status = lookups::FieldInteger(lines, u"InvoiceStatus");
    const int32_t headRecId = lookups::FieldInteger(lines, u"SoHeadRecId");
    if (seenInvoices.insert({status, headRecId}).second) {
      // Statuses 1 and 3 look for the head among the open sales heads, 2 and 4 among the posted
      // ones. Other statuses add to neither sum.
      if (status == 1 || status == 3) {
        AddHeadTotals(tables::SoHeadTable(*this), headRecId, openInvoicedAmount,
                      openInvoicedCurAmount);
      } else if (status == 2 || status == 4) {
        AddHeadTotals(tables::SoHeadPostedTable(*this), headRecId, invoicedAmount,
                      invoicedCurAmount);
      }
    }
    // Outside the check for seen invoices on purpose of the sum: every line counts here, invoiced
    // or not.
    totalAmount += net.Value(0);
    return true;
  });
}

double TvqDefaultDatabase::GetEMBookingSaleLinesTotal(const String& bookingNumber,
                                                      bool includeIncludedInPrice,
                                                      bool includeNotIncludedInPrice) {
  TvqTable& lines = tables::EMBookingSaleLinesTable(*this);
  // A missing booking gives the key -1, so the walk finds no lines of a real booking and the total
  // stays 0.
  const lookups::Key key{Variant::Integer(BookingRecordId(*this, bookingNumber))};
  double total = 0;
  events::WalkRange(lines, kSaleLinesOfBookingIndex, key, key, [&] {
    const bool included = lookups::FieldBoolean(lines, u"IncludedInPrice");
    // Each line falls under exactly one of the two switches. Both true sums all lines, both false
    // gives 0.
    if (included ? includeIncludedInPrice : includeNotIncludedInPrice) {
      // The discount is a percentage: 2 pieces at 1000 with 10 percent off give 2 * 1000 * 0.9 =
      // 1800.
      total += lookups::FieldFloat(lines, u"Quantity") *
               lookups::FieldFloat(lines, u"ItemPriceWithTax") *
               (1 - lookups::FieldFloat(lines, u"ItemDiscountPercent") / 100);
    }
    return true;
  });
  return total;
}

// The default is simply the booking's first price row in index order; no field marks it.
String TvqDefaultDatabase::EMBookingDefaultPrice(int32_t eventBookingRecordId) {
  TvqTable& prices = tables::EMPriceTable(*this);
  prices.SetIndexNumber(kPricesOfBookingIndex);
  prices.FindNearest({Variant::Integer(eventBookingRecordId)}, true);
  // FindNearest may stop on the next booking's row or past the end, so the row's owner is checked
  // before its PriceId is used. Eof is tested first because there is then no row to read.
  if (prices.Eof() ||
      lookups::FieldInteger(prices, u"EventBookingRecordId") != eventBookingRecordId) {
    return String();
  }
  return lookups::FieldText(prices, u"PriceId");
}

// A missing price row gives 0, which a caller cannot tell from a price of 0.
double TvqDefaultDatabase::EMBookingPrice(int32_t bookingRecId, const String& priceId) {
  TvqTable& prices = tables::EMPriceTable(*this);
  // Switched on before the lookup, so that the field is active when EMPriceExits places the table
  // on the price row.
  ScopedCalcFields price(prices, {u"PriceWithTax"});
  if (!EMPriceExits(priceId, bookingRecId, false)) return 0;
  return price.Value(0);
}

}  // namespace brennic

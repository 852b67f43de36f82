// Whether a customer's transactions or one invoice are settled, the balance of one reference, and
// the down-payment invoices behind a voucher.
#include <cstdint>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/range_walks.h"
#include "companydb/trade/holder_balance.h"
#include "companydb/user_tables.h"
#include "db/table/table.h"
#include "foundation/amounts.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// PERSISTENT: transactions 1 (Origin, HeadId, SequenceNumber), 17 (Reference, Customer); posted
// journal lines 1 Voucher; links 1 (SystemUnit, KeyFrom, KeyTo).
constexpr int32_t kTransactionsByInvoice = 1;
constexpr int32_t kTransactionsByReference = 17;
constexpr int32_t kPostedLinesByVoucher = 1;
constexpr int32_t kLinksByKey = 1;
// First key part of the links that ARDownPaymentInvoices reads; the second part is the text it
// builds from each journal line.
constexpr int32_t kJournalLinkUnit = 7;
constexpr int32_t kDownPaymentText = 26335;  // "AR-DOWNPAYMENTSTRING"

}  // namespace

// Sums Amount over the customer's rows with this reference. Rows of 100, -40 and 25, with the
// record id of the 25 row to skip, give 60 and a count of 2. With no matching row both the sum and
// the count are 0.
double TvqDefaultDatabase::ARCustomerReferenceBalance(const String& number, const String& reference,
                                                      int32_t& transactionCount,
                                                      int32_t skipTransactionRecID) {
  transactionCount = 0;
  double sum = 0;
  TvqTable& transactions = tables::ARTransTable(*this);
  lookups::FindInRange(transactions, kTransactionsByReference,
                       {Variant::Str(reference), Variant::Str(number)}, [&] {
                         // -1 means that no row is left out. A skipped row is missing from the
                         // count as well as from the sum.
                         if (skipTransactionRecID != -1 &&
                             lookups::FieldInteger(transactions, u"RecordId") == skipTransactionRecID) {
                           return false;
                         }
                         sum += lookups::FieldFloat(transactions, u"Amount");
                         ++transactionCount;
                         return false;
                       });
  return sum;
}

bool TvqDefaultDatabase::ARCustomerIsFullySettled(const String& customerNumber,
                                                  double& theCustomerBalance) {
  return OnlyOneSideOpen(tables::ARTransTable(*this), customerNumber, u"ARRecordType",
                         theCustomerBalance);
}

// An invoice that is not found answers false, just like one that is still open, so false alone
// does not prove that the invoice exists.
bool TvqDefaultDatabase::ARTransactionFullySettled(int32_t salesType, int32_t invoiceNumber,
                                                   bool /*raiseIfNot*/) {
  TvqTable& transactions = tables::ARTransTable(*this);
  // The invoice's rows carry its number as their head; the first of them (line 0) is the one.
  if (!lookups::FindExact(transactions, kTransactionsByInvoice,
                          {Variant::Integer(salesType), Variant::Integer(invoiceNumber), Variant::Integer(0)})) {
    return false;
  }
  // The difference must be exactly 0, with no tolerance: Amount 500 with SettleAmount 500 is
  // settled, with 499.5 it is not.
  return lookups::FieldFloat(transactions, u"Amount") -
             lookups::FieldFloat(transactions, u"SettleAmount") == 0;
}

String TvqDefaultDatabase::ARDownPaymentInvoices(const String& voucher, const String& splitter) {
  if (voucher.empty()) return GetGeCtrlString(kDownPaymentText);
  TvqTable& lines = tables::GLPostedJournalLineTable(*this);
  TvqTable& links = tables::GeLinksTable(*this);
  String result;
  lookups::FindInRange(lines, kPostedLinesByVoucher, {Variant::Str(voucher)}, [&] {
    const int32_t journalType = lookups::FieldInteger(lines, u"JournalType");
    // Lines of other journal types are passed over and the walk goes on to the voucher's next
    // line.
    if (journalType != 1 && journalType != 2) return false;
    // The stored links are found by this exact text, with its two spaces before the colon: HeadId
    // 12 and SequenceNumber 3 give "Gljline posted  :12-3".
    const String linkKey = u"Gljline posted  :" + IntToStr(lookups::FieldInteger(lines, u"HeadId")) +
                           u"-" + IntToStr(lookups::FieldInteger(lines, u"SequenceNumber"));
    bool any = false;
    lookups::FindInRange(links, kLinksByKey,
                         {Variant::Integer(kJournalLinkUnit), Variant::Str(linkKey)}, [&] {
                           if (any) result += splitter;
                           result += lookups::FieldText(links, u"StringTag");
                           any = true;
                           return false;
                         });
    // True ends the walk, so the result holds the links of the first line that has any. This is
    // also why the flag can be local to one line: result is still empty whenever a new line
    // starts.
    return any;
  });
  return result;
}

}  // namespace brennic

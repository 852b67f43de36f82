// The receivables lookups that are more than one search: a customer's posted invoices, contacts
// by name, item receivers by EAN and card number, the date rows of interest terms, transactions,
// and the customer's last interest date.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "companydb/user_tables.h"
#include "db/table/table.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

constexpr int32_t kInterestTransaction = 5;  // ARRecordType of an interest transaction

}  // namespace

bool TvqDefaultDatabase::ARInvoiceExists(const String& customer, int32_t number, bool raiseIfNot) {
  // Sales type, customer and number together form the key, so an invoice number that belongs to
  // another customer is not found.
  const bool found =
      lookups::FindExact(tables::SoHeadPostedTable(*this), 1,
                         {Variant::Integer(0), Variant::Str(customer), Variant::Integer(number)});
  return ExistsAnswer(
      found, raiseIfNot,
      [&] {
        // Only the message drops the leading blanks. The search uses the customer number as given,
        // so a caller must pass it in the form in which it is stored: "   42" is searched with its
        // blanks and shown as "42".
        return lookups::CatalogueCaption(u"Reikningur skuldunauts %s", 3023311,
                                         {TrimLeftChar(customer, u' ')});
      },
      IntToStr(number));
}

bool TvqDefaultDatabase::ARContactNameExists(const String& name, bool raiseIfNot) {
  const bool found = lookups::FindExact(tables::ARContactTable(*this), 8, {Variant::Str(name)});
  return ExistsAnswer(
      found, raiseIfNot,
      [&] { return lookups::ParentCaption(u"Tengiliður [", 3042539, name); }, String());
}

bool TvqDefaultDatabase::ARItemReceiverExists(const String& eanNumber, bool raiseIfNot) {
  const bool found =
      lookups::FindExact(tables::ARItemReceiverTable(*this), 2, {Variant::Str(eanNumber)});
  return ExistsAnswer(found, raiseIfNot, u"Fann ekki vörumótakanda.", 3023499, eanNumber);
}

bool TvqDefaultDatabase::ARItemReceiverElectrioncCardExists(const String& electrioncCardNumber,
                                                            bool raiseIfNot) {
  const bool found = lookups::FindExact(tables::ARItemReceiverTable(*this), 6,
                                        {Variant::Str(electrioncCardNumber)});
  return ExistsAnswer(found, raiseIfNot,
                      u"Fann ekki vörumótakanda með þetta rafræna kortanúmer.", 3039806,
                      electrioncCardNumber);
}

// The date is part of the key on index 1, so this asks for a row with this very start date, not
// for the row in force on that day.
bool TvqDefaultDatabase::ARInterestTermDateFromExists(const String& code, int32_t interestDateFrom,
                                                      bool raiseIfNot) {
  const bool found =
      lookups::FindExact(tables::ARInterestTermDateTable(*this), 1,
                         {Variant::Str(code), Variant::UInt32(static_cast<uint32_t>(interestDateFrom))});
  return ExistsAnswer(found, raiseIfNot, u"vaxtaprósenda til", 3043119, code);
}

// The counterpart on index 2, where the second key part is the end date of the row.
bool TvqDefaultDatabase::ARInterestTermDateToExists(const String& code, int32_t interestDateTo,
                                                    bool raiseIfNot) {
  // Dates enter the key as unsigned values, so the signed argument is cast first; the record and
  // invoice numbers of the other lookups stay signed.
  const bool found =
      lookups::FindExact(tables::ARInterestTermDateTable(*this), 2,
                         {Variant::Str(code), Variant::UInt32(static_cast<uint32_t>(interestDateTo))});
  return ExistsAnswer(found, raiseIfNot, u"vaxtaprósenda til", 3043120, code);
}

// The flag is left unnamed because it has no effect; callers have to test the result even when
// they pass true.
bool TvqDefaultDatabase::ARTransactionExists(int32_t recordId, bool /*raiseIfNot*/) {
  return lookups::FindExact(tables::ARTransTable(*this), 0, {Variant::Integer(recordId)});
}

// Asks only whether the customer has a receiver at all; which one it is stays open, so the table's
// position should not be relied on.
bool TvqDefaultDatabase::ARHasItemReceiver(const String& customer) {
  return lookups::RangeHoldsRow(tables::ARItemReceiverTable(*this), 1, {Variant::Str(customer)},
                                false);
}

// Walks the customer's transactions backwards and stops at the first interest transaction, so
// "last" means last in the order of index 2. With record types 1, 5, 5, 2 in that order, the 2 is
// skipped and the date of the second 5 is returned.
int32_t TvqDefaultDatabase::GetLastInterestDateForCustomer(const String& theCustomer) {
  TvqTable& transactions = tables::ARTransTable(*this);
  transactions.SetIndexNumber(2);
  transactions.SetRange({Variant::Str(theCustomer)});
  // Declared after the range is set and alive until the method returns, so it spans the early
  // return inside the loop as well as the normal end.
  const RangeWalk cancel(transactions);
  for (transactions.Last(); !transactions.Bof(); transactions.Prior()) {
    // The type is not part of the range, so it is tested row by row; a customer without interest
    // transactions has every row read.
    if (lookups::FieldInteger(transactions, u"ARRecordType") == kInterestTransaction) {
      return lookups::FieldDate(transactions, u"JournalDate");
    }
  }
  // Reached for a customer without transactions and for one without interest among them; callers
  // must treat 0 as no date.
  return 0;
}

}  // namespace brennic

// The questions asked of bank claims: whether heads and lines exist, the numbers, row ids, banks
// and payment modes of posted claims, a claim found by amount or by bank and payer, and the
// booking marks of the bank's payments.
#include <cstdint>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/range_walks.h"
#include "companydb/row_fields.h"
#include "companydb/trade/claim_lines.h"
#include "companydb/trade/stock_rows.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/amounts.h"

namespace brennic {
namespace {

// PERSISTENT: the paid claims by RecordId.
constexpr int32_t kPaidById = 0;

// Date parts of a key are passed as unsigned values, unlike the claim numbers beside them.
Variant Date(int32_t value) { return Variant::UInt32(static_cast<uint32_t>(value)); }

// The other of 28 and 29 February (packed dates), else 0.
int32_t OtherEndOfFebruary(int32_t date) {
  // The low 16 bits hold month and day, one byte each: 0x021D is month 2, day 29. Adding or
  // subtracting 1 therefore changes just the day. The year is not looked at, so 28 February gives
  // the 29th in common years too, which serves as a search key and not as a real date.
  const int32_t monthDay = date & 0xFFFF;
  if (monthDay == 0x021D) return date - 1;
  if (monthDay == 0x021C) return date + 1;
  return 0;
}

}  // namespace

// Hands out the company's own table, not a copy, so a second call with the same posted value moves
// the range under a walk still in progress.
TvqTable& claims::LinesOfHead(TvqDefaultDatabase& db, int32_t headId, bool posted) {
  TvqTable& lines =
      posted ? tables::ARPostedBankServiceLineTable(db) : tables::ARBankServiceLineTable(db);
  lines.SetIndexNumber(claims::kLinesByHead);
  lines.SetRange(Int(headId));
  return lines;
}

bool TvqDefaultDatabase::ARBankServiceHeadExist(int32_t claimNumber) {
  return lookups::FindExact(tables::ARBankServiceHeadTable(*this), claims::kHeadsByNumber,
                            {Int(claimNumber)});
}

// The index goes on with the bank number after claim number and date, so this pair is a partial
// key and is asked as a range instead of an exact find.
bool TvqDefaultDatabase::ARBankServiceHeadExist(int32_t claimNumber, int32_t claimDate) {
  return lookups::RangeHoldsRow(tables::ARBankServiceHeadTable(*this), claims::kHeadsByClaim,
                                {Int(claimNumber), Date(claimDate)}, true);
}

bool TvqDefaultDatabase::ARPostedBankServiceHeadExist(int32_t claimNumber, int32_t claimDate) {
  return lookups::RangeHoldsRow(tables::ARPostedBankServiceHeadTable(*this), claims::kHeadsByClaim,
                                {Int(claimNumber), Date(claimDate)}, true);
}

// Counts by walking the range, which leaves the line table past its last row.
int32_t TvqDefaultDatabase::GetARBSLineCount(int32_t headId, bool posted) {
  TvqTable& lines = claims::LinesOfHead(*this, headId, posted);
  int32_t count = 0;
  for (lines.First(); !lines.Eof(); lines.Next()) ++count;
  return count;
}

// -1 means that no such row exists, which keeps it apart from a stored claim number of 0.
int32_t TvqDefaultDatabase::GetPostedClaimNumber(int32_t recId) {
  TvqTable& heads = tables::ARPostedBankServiceHeadTable(*this);
  if (!lookups::FindExact(heads, claims::kHeadsById, {Int(recId)})) return -1;
  return lookups::FieldInteger(heads, u"ClaimNumber");
}

int32_t TvqDefaultDatabase::GetPostedClaimRecID(int32_t claimNumber) {
  TvqTable& heads = tables::ARPostedBankServiceHeadTable(*this);
  if (!lookups::FindExact(heads, claims::kHeadsByNumber, {Int(claimNumber)})) return -1;
  return lookups::FieldInteger(heads, u"RecordId");
}

// Posted heads are tried first, so they win when the number is in both tables. An empty text can
// also mean that the head was found without a bank number.
String TvqDefaultDatabase::GetClaimBankNumber(int32_t claimNumber) {
  for (TvqTable* heads : {&tables::ARPostedBankServiceHeadTable(*this),
                          &tables::ARBankServiceHeadTable(*this)}) {
    if (lookups::FindExact(*heads, claims::kHeadsByNumber, {Int(claimNumber)})) {
      return lookups::FieldText(*heads, u"BankNumber");
    }
  }
  return String();
}

// paymentMode is emptied at the start, so no earlier value survives a failed search. The condition
// accepts any row, so the first claim with this number and date decides, whatever its bank.
bool TvqDefaultDatabase::GetClaimPaymentMode(int32_t claimNumber, int32_t claimDate,
                                             String& paymentMode) {
  paymentMode.clear();
  TvqTable& heads = tables::ARPostedBankServiceHeadTable(*this);
  const bool found = lookups::FindInRange(heads, claims::kHeadsByClaim,
                                          {Int(claimNumber), Date(claimDate)}, [] { return true; });
  if (found) paymentMode = lookups::FieldText(heads, u"PaymentMode");
  return found;
}

bool TvqDefaultDatabase::GetClaim(int32_t claimNumber, int32_t claimDate, double amount) {
  TvqTable& heads = tables::ARPostedBankServiceHeadTable(*this);
  if (!lookups::FindInRange(heads, claims::kHeadsByClaim, {Int(claimNumber), Date(claimDate)},
                            [] { return true; })) {
    return false;
  }
  // The amounts are floating-point values, where sums such as 0.1 + 0.2 do not equal 0.3 exactly,
  // so their difference is tested against a tolerance.
  return IsZeroWithin(-16, lookups::FieldFloat(heads, u"Amount") - amount);
}

// Returns the RecordId of the posted claim, or 0. A claim stored on 28 February is also found when
// the 29th is asked for, and the other way round; the date as given is tried first. Bank number
// and payer have to match in both tries.
int32_t TvqDefaultDatabase::GetClaim(int32_t claimNumber, int32_t claimDate,
                                     const String& bankNumber, const String& sSNumber) {
  TvqTable& heads = tables::ARPostedBankServiceHeadTable(*this);
  const int32_t dates[] = {claimDate, OtherEndOfFebruary(claimDate)};
  for (const int32_t date : dates) {
    // 0 says there is no second date to try. A claimDate of 0 also stops here, before any search.
    if (date == 0) break;
    if (lookups::FindExact(heads, claims::kHeadsByClaim,
                           {Int(claimNumber), Date(date), Variant::Str(bankNumber)}) &&
        lookups::FieldText(heads, u"CSSNumber") == sSNumber) {
      return lookups::FieldInteger(heads, u"RecordId");
    }
  }
  return 0;
}

// A recordID without a row is passed over in silence, so the caller does not learn that nothing
// was marked.
void TvqDefaultDatabase::UpdateARPayedClaimStatus(int32_t recordID,
                                                  TComboBox_BSSPostedToJournal status) {
  TvqTable& paid = tables::ARBankServicePayedClaimsTable(*this);
  if (!lookups::FindExact(paid, kPaidById, {Int(recordID)})) return;
  paid.Edit();
  stock::PostOrCancel(paid, [&] {
    paid.vqFieldByName(u"PostedToJournal")->SetAsInteger(static_cast<int32_t>(status));
  });
}

// Takes back the posted mark on the payments of a claim that belong to one journal date. Rows with
// any other status keep it.
void TvqDefaultDatabase::UpdatePaidClaim(int32_t claimNumber, int32_t journalDate) {
  TvqTable& paid = tables::ARBankServicePayedClaimsTable(*this);
  paid.SetIndexNumber(claims::kPaidByNumber);
  paid.SetRange(Int(claimNumber));
  const RangeWalk cancel(paid);
  constexpr int32_t kPosted = static_cast<int32_t>(TComboBox_BSSPostedToJournal::_cbBSSPosted);
  for (paid.First(); !paid.Eof(); paid.Next()) {
    if (lookups::FieldInteger(paid, u"PostedToJournal") != kPosted) continue;
    // Either date is enough: a payment made on the 3rd and booked on the 4th is reset for a
    // journal of the 3rd as well as of the 4th.
    if (lookups::FieldDate(paid, u"PaymentDate") != journalDate &&
        lookups::FieldDate(paid, u"BookingDate") != journalDate) {
      continue;
    }
    // The edit keeps the row's place: the index is on ClaimNumber, which does not change.
    paid.Edit();
    stock::PostOrCancel(paid, [&] { paid.vqFieldByName(u"PostedToJournal")->SetAsInteger(0); });
  }
}

}  // namespace brennic

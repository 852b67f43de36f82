// The states of claims and of the receivable transactions they name: the claim status a
// transaction gets back when a claim goes away, the undo of a drop, and the duplicate checks of
// drops and payments.
#include <cstdint>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/range_walks.h"
#include "companydb/row_fields.h"
#include "companydb/trade/claim_lines.h"
#include "companydb/trade/stock_rows.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"

namespace brennic {
namespace {

// PERSISTENT: lines 1 (Customer, ARTransactionRecordId).
constexpr int32_t kLinesByTransaction = 1;
// The head decides the sign of its lines: type 0 adds, a drop claim subtracts, and any other type
// leaves the sum unchanged.
constexpr int32_t kOrdinaryClaim = 0;   // TypeOfClaim
constexpr int32_t kFullyClaimed = 2;    // ClaimStatus of a transaction
constexpr int32_t kFromMemberFees = 5;  // CreatedIn

// The signed amount a claim line adds to what is claimed of its transaction: + for an ordinary
// claim, - for a drop claim, 0 for any other.
double SignedAmount(int32_t typeOfClaim, double amount) {
  if (typeOfClaim == kOrdinaryClaim) return amount;
  if (typeOfClaim == claims::kDropClaim) return -amount;
  return 0;
}

}  // namespace

// Writes one integer field on the row the table stands on, so the caller positions the table
// first. The row is put in edit state before the assignment runs inside PostOrCancel.
void claims::SetAndPost(TvqTable& table, const char16_t* field, int32_t value) {
  table.Edit();
  stock::PostOrCancel(table, [&] { table.vqFieldByName(field)->SetAsInteger(value); });
}

// What the claims other than claimRecordID still claim of the transaction.
double TvqDefaultDatabase::AmountStillClaimed(const String& customer, int32_t transactionId,
                                              int32_t claimRecordID, bool posted) {
  // Adds up both the unposted and the posted claims that name the transaction. An ordinary claim
  // of 5000 and a drop claim of 5000 give 5000 - 5000 = 0, so nothing is claimed any more. The
  // Lookup tables are used because ResetClaimStatusOnARTransactions calls this while it walks its
  // own line table and must keep its place there.
  double sum = 0;
  const std::vector<Variant> key{Variant::Str(customer), Int(transactionId)};
  TvqTable& heads = tables::ARBankServiceHeadTableLookup(*this);
  lookups::FindInRange(tables::ARBankServiceLineTableLookup(*this), kLinesByTransaction, key, [&] {
    TvqTable& lines = tables::ARBankServiceLineTableLookup(*this);
    const int32_t headId = lookups::FieldInteger(lines, u"HeadId");
    // The record id belongs to an unposted head only when posted is false. With posted true, an
    // equal id in this table is another claim and has to count.
    if (!posted && headId == claimRecordID) return false;
    if (lookups::FindExact(heads, claims::kHeadsById, {Int(headId)})) {
      sum += SignedAmount(lookups::FieldInteger(heads, u"TypeOfClaim"),
                          lookups::FieldFloat(lines, u"Amount"));
    }
    // False means no match yet, so the search runs through the whole range and serves as a loop
    // over the lines.
    return false;
  });
  TvqTable& postedHeads = tables::ARPostedBankServiceHeadTableLookup(*this);
  TvqTable& postedLines = tables::ARPostedBankServiceLineTableLookup(*this);
  lookups::FindInRange(postedLines, kLinesByTransaction, key, [&] {
    const int32_t headId = lookups::FieldInteger(postedLines, u"HeadId");
    if (!lookups::FindExact(postedHeads, claims::kHeadsById, {Int(headId)})) return false;
    const int32_t type = lookups::FieldInteger(postedHeads, u"TypeOfClaim");
    // With posted false, each posted head counts, since the record id names an unposted one. With
    // posted true, the claim's own lines are left out unless it is a drop claim, whose negative
    // amount must still offset the claim it drops. Heads marked as dropped add nothing.
    const bool counted = !posted || headId != claimRecordID || type == claims::kDropClaim;
    if (counted && lookups::FieldInteger(postedHeads, u"ClaimStatus") != claims::kPostedDropped) {
      sum += SignedAmount(type, lookups::FieldFloat(postedLines, u"Amount"));
    }
    return false;
  });
  return sum;
}

// Works out anew the ClaimStatus of the transactions named on the claim's lines, as if the claim
// no longer counted. An unknown head or an unposted drop claim changes nothing. For an unposted
// claim made from member fees, the fee transaction is released as well.
void TvqDefaultDatabase::ResetClaimStatusOnARTransactions(int32_t claimRecordID, bool posted) {
  TvqTable& heads = posted ? tables::ARPostedBankServiceHeadTable(*this)
                           : tables::ARBankServiceHeadTable(*this);
  if (!lookups::FindExact(heads, claims::kHeadsById, {Int(claimRecordID)})) return;
  const int32_t claimNumber = lookups::FieldInteger(heads, u"ClaimNumber");
  const int32_t createdIn = lookups::FieldInteger(heads, u"CreatedIn");
  if (!posted && lookups::FieldInteger(heads, u"TypeOfClaim") == claims::kDropClaim) return;
  TvqTable& transactions = tables::ARTransTable(*this);
  RunInTransaction(*this, [&] {
    TvqTable& lines = claims::LinesOfHead(*this, claimRecordID, posted);
    {
      const RangeWalk cancel(lines);
      for (lines.First(); !lines.Eof(); lines.Next()) {
        // Lines without a transaction, or whose transaction is not found, are passed over and do
        // not stop the rest.
        const int32_t transactionId = lookups::FieldInteger(lines, u"ARTransactionRecordId");
        if (transactionId == 0 ||
            !lookups::FindExact(transactions, claims::kTransactionsById, {Int(transactionId)})) {
          continue;
        }
        const double claimed = AmountStillClaimed(lookups::FieldText(transactions, u"Customer"),
                                                  transactionId, claimRecordID, posted);
        // The status is 0 only when the remaining sum is zero within 1e-12. A partial claim also
        // gives 2: with 3000 of 10000 still claimed, the transaction stays at 2.
        claims::SetAndPost(transactions, u"ClaimStatus",
                           IsZeroWithin(-12, claimed) ? 0 : kFullyClaimed);
      }
    }
    // This return leaves only the lambda, after the transactions have been updated. Without a
    // claim number there is no key to find the fee transaction by.
    if (posted || claimNumber == 0 || createdIn != kFromMemberFees) return;
    TvqTable& feeTransactions = tables::ORMemberFeeTransTable(*this);
    if (!lookups::FindExact(feeTransactions, claims::kFeeTransByClaim, {Int(claimNumber)})) return;
    feeTransactions.Edit();
    stock::PostOrCancel(feeTransactions, [&] {
      // The claim number is cleared together with the export status, so the fee transaction no
      // longer refers to the claim.
      feeTransactions.vqFieldByName(u"ClaimNumber")->SetAsInteger(0);
      feeTransactions.vqFieldByName(u"ExportStatus")->SetAsInteger(0);
    });
  });
}

// Undoes a drop: posted heads of the number that are marked dropped become open again, and heads
// in other states keep theirs.
void TvqDefaultDatabase::UpdateClaimStatus(int32_t claimNumber) {
  TvqTable& heads = tables::ARPostedBankServiceHeadTable(*this);
  heads.SetIndexNumber(claims::kHeadsByNumber);
  heads.SetRange(Int(claimNumber));
  const RangeWalk cancel(heads);
  // ClaimStatus is no part of the index, so the walk keeps its place through the edits.
  for (heads.First(); !heads.Eof(); heads.Next()) {
    if (lookups::FieldInteger(heads, u"ClaimStatus") == claims::kPostedDropped) {
      claims::SetAndPost(heads, u"ClaimStatus", claims::kPostedOpen);
    }
  }
}

// Looks for a drop claim with the same number, customer and amount, first unposted and then
// posted. isPosted tells where the match was found and has meaning only when the result is true,
// because after a search without a match it is left true.
bool TvqDefaultDatabase::ARBSSClaimAlreadyDropped(int32_t claimNumber, const String& customer,
                                                  double amount, bool& isPosted) {
  for (const bool postedTable : {false, true}) {
    isPosted = postedTable;
    TvqTable& heads = postedTable ? tables::ARPostedBankServiceHeadTable(*this)
                                  : tables::ARBankServiceHeadTable(*this);
    if (lookups::FindInRange(heads, claims::kHeadsByNumber, {Int(claimNumber)}, [&] {
          return lookups::FieldInteger(heads, u"TypeOfClaim") == claims::kDropClaim &&
                 CompareTextIcelandic(lookups::FieldText(heads, u"Customer"), customer) == 0 &&
                 IsZeroWithin(-16, lookups::FieldFloat(heads, u"Amount") - amount);
        })) {
      return true;
    }
  }
  return false;
}

// Number and CSSNumber together make the match; the amount and the date of the payment play no
// part.
bool TvqDefaultDatabase::ARBSSClaimAlreadyPaid(int32_t claimNumber, const String& cSSNumber) {
  TvqTable& paid = tables::ARBankServicePayedClaimsTable(*this);
  return lookups::FindInRange(paid, claims::kPaidByNumber, {Int(claimNumber)}, [&] {
    return CompareTextIcelandic(lookups::FieldText(paid, u"CSSNumber"), cSSNumber) == 0;
  });
}

}  // namespace brennic

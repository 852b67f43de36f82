// The links between claims and what they came from: the claim of a posted invoice, the claim
// number and date written back onto invoices, the member-fee data behind a claim and the claim
// date of a member journal.
#include <cstdint>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/range_walks.h"
#include "companydb/row_fields.h"
#include "companydb/trade/claim_lines.h"
#include "companydb/trade/stock_rows.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// PERSISTENT: posted invoices 0 RecordId, 2 (SalesType, InvoiceNumber); member fees 14 BatchKey.
constexpr int32_t kInvoicesById = 0, kInvoicesByNumber = 2;
constexpr int32_t kFeesByBatch = 14;
constexpr int32_t kClaimDayCount = 24795;  // "OR-CLAIMDATEDAYCOUNTAFTERJOURNALTODATE"

}  // namespace

// Answers 0 when no invoice is found and also when the invoice carries no claim number. claimDate
// helps to tell them apart, as it stays 0 when nothing is found.
int32_t TvqDefaultDatabase::GetClaimNumberForInvoice(int32_t invoiceNumber, int32_t& claimDate) {
  claimDate = 0;
  TvqTable& invoices = tables::SoHeadPostedTable(*this);
  invoices.SetIndexNumber(kInvoicesByNumber);
  // A nearest search may stop on a following row, so the number is compared again. With invoices
  // 118 and 125, asking for 120 can land on 125, which must not be answered as a hit.
  if (!invoices.FindNearest({Int(0), Int(invoiceNumber)}, true) || invoices.Eof() ||
      lookups::FieldInteger(invoices, u"InvoiceNumber") != invoiceNumber) {
    return 0;
  }
  claimDate = lookups::FieldDate(invoices, u"InvoiceClaimDate");
  // An invoice without a claim date of its own answers its invoice date.
  if (claimDate == 0) claimDate = lookups::FieldDate(invoices, u"InvoiceDate");
  return lookups::FieldInteger(invoices, u"ClaimNumber");
}

// Goes from claim line to receivable transaction to invoice number, and marks all posted invoices
// of sales type 0 with that number. The result is true even when no line led to an invoice.
bool TvqDefaultDatabase::SetClaimNumberToInvoices(int32_t recordID, int32_t claimNumber,
                                                  bool posted) {
  TvqTable& lines = claims::LinesOfHead(*this, recordID, posted);
  TvqTable& transactions = tables::ARTransTable(*this);
  TvqTable& invoices = tables::SoHeadPostedTable(*this);
  for (lines.First(); !lines.Eof(); lines.Next()) {
    // The invoice number the line stands for is that of its receivable transaction. A line
    // whose transaction is gone, or holds no number, stands for no invoice: its range would
    // be every unnumbered invoice.
    int32_t invoiceNumber = 0;
    // The search has to come first, as it puts the transaction table on the row whose number is
    // read next. The transaction keeps the number as text while the invoice index needs an
    // integer, hence the conversion.
    if (!lookups::FindExact(transactions, claims::kTransactionsById,
                            {Int(lookups::FieldInteger(lines, u"ARTransactionRecordId"))}) ||
        !TryStrToInt(lookups::FieldText(transactions, u"InvoiceNumber"), invoiceNumber)) {
      continue;
    }
    invoices.SetIndexNumber(kInvoicesByNumber);
    invoices.SetRange({Int(0), Int(invoiceNumber)});
    // Declared inside the outer loop, so it ends before the next claim line sets its own range on
    // the same invoice table.
    const RangeWalk cancel(invoices);
    // Posting during the walk is possible because the index is on sales type and invoice number,
    // and the edit changes neither, so the row keeps its place.
    for (invoices.First(); !invoices.Eof(); invoices.Next()) {
      claims::SetAndPost(invoices, u"ClaimNumber", claimNumber);
    }
  }
  return true;
}

// Reaches the invoice by the transaction's HeadId, which is the invoice's RecordId, so a line
// marks at most one invoice and no number is converted. A claimDate of 0 is stored as it is, after
// which GetClaimNumberForInvoice falls back to the invoice date.
bool TvqDefaultDatabase::SetClaimNumberAndDateToInvoices(int32_t recordID, int32_t claimNumber,
                                                         int32_t claimDate, bool posted) {
  TvqTable& lines = claims::LinesOfHead(*this, recordID, posted);
  TvqTable& transactions = tables::ARTransTable(*this);
  TvqTable& invoices = tables::SoHeadPostedTable(*this);
  const RangeWalk cancel(lines);
  for (lines.First(); !lines.Eof(); lines.Next()) {
    // The second search reads HeadId from the row the first one found; the short circuit keeps it
    // from running on a stale transaction.
    if (!lookups::FindExact(transactions, claims::kTransactionsById,
                            {Int(lookups::FieldInteger(lines, u"ARTransactionRecordId"))}) ||
        !lookups::FindExact(invoices, kInvoicesById,
                            {Int(lookups::FieldInteger(transactions, u"HeadId"))})) {
      continue;
    }
    // Number and date go into one edit, so a row does not get one without the other.
    invoices.Edit();
    stock::PostOrCancel(invoices, [&] {
      invoices.vqFieldByName(u"ClaimNumber")->SetAsInteger(claimNumber);
      invoices.vqFieldByName(u"InvoiceClaimDate")->SetAsInteger(claimDate);
    });
  }
  return true;
}

// dim3 goes in and out: it keeps the caller's value unless the whole chain from claim to fee
// transaction to fee is found and the fee has a dimension of its own.
void TvqDefaultDatabase::GetClaimORMemFeeDim3(int32_t claimNumber, String& dim3) {
  if (claimNumber == 0) return;
  TvqTable& feeTransactions = tables::ORMemberFeeTransTable(*this);
  if (!lookups::FindExact(feeTransactions, claims::kFeeTransByClaim, {Int(claimNumber)})) return;
  TvqTable& fees = tables::ORMemberFeeTable(*this);
  if (!lookups::FindExact(fees, kFeesByBatch,
                          {Variant::Str(lookups::FieldText(feeTransactions, u"BatchKey"))})) {
    return;
  }
  const String feeDim3 = lookups::FieldText(fees, u"Dim3");
  if (!feeDim3.empty()) dim3 = feeDim3;
}

// Several fee transactions can share a claim, so the range is searched for the member's first one
// with a nonzero PayerType. campaignID is left untouched when the answer is false.
bool TvqDefaultDatabase::GetClaimORMemFeeTransCampaignID(const String& member, int32_t claimNumber,
                                                         String& campaignID) {
  if (claimNumber == 0) return false;
  TvqTable& feeTransactions = tables::ORMemberFeeTransTable(*this);
  feeTransactions.SetIndexNumber(claims::kFeeTransByClaim);
  feeTransactions.SetRange(Int(claimNumber));
  for (feeTransactions.First(); !feeTransactions.Eof(); feeTransactions.Next()) {
    if (CompareTextIcelandic(lookups::FieldText(feeTransactions, u"Member"), member) == 0 &&
        lookups::FieldInteger(feeTransactions, u"PayerType") != 0) {
      campaignID = lookups::FieldText(feeTransactions, u"CampaignId");
      return true;
    }
  }
  return false;
}

// Dates are packed, with the day in the lowest byte, so days cannot simply be added: 25 January
// plus 10 must become 4 February. A day count of 0 or less gives the date back unchanged.
int32_t TvqDefaultDatabase::GetClaimDateFromORJournalDate(int32_t oRJournalDateTo) {
  const int32_t days = GetGeCtrlNumber(kClaimDayCount);
  if (days <= 0) return oRJournalDateTo;
  return static_cast<int32_t>(IncDays(static_cast<uint32_t>(oRJournalDateTo), days));
}

}  // namespace brennic

// Card-terminal authorisations stored against the document they pay: written with their receipt
// and terminal response as memo pages, found, counted and detached by their parent.
#include <climits>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/row_fields.h"
#include "companydb/trade/stock_rows.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/packed_dates.h"
#include "foundation/random_texts.h"
#include "foundation/zip_memo_list.h"
#include "platform/string_functions.h"
#include "records/values/generated/value_objects.h"

namespace brennic {
namespace {

// PERSISTENT: authorisations 0 RecordId, 3 (AuthParentType, ParentHeadID, ParentRecID).
constexpr int32_t kById = 0, kByParent = 3;
// Passed as the memo's miscId, these keep the receipt pages and the response pages of one
// authorisation apart.
constexpr int32_t kReceiptPages = 100, kResponsePages = 200;
constexpr uint16_t kMemoPageSize = 2000;
constexpr int32_t kDetached = 5;  // _cbvqPosCTSOUndefined

TvqField& F(TvqTable& table, const char16_t* name) { return *table.vqFieldByName(name); }

// Gives the type in one form for both the index keys and the stored AuthParentType.
Variant Type(TComboBox_vqPosAuthorisationType type) { return Int(static_cast<int32_t>(type)); }

// The row must already be in edit or append state, and posting is left to the caller. The currency
// fields, transaction number, sales person and register are filled in by the caller too.
void CopyTerminalResult(TvqTable& row, const TvqDefaultDatabase::TPOSReturnParameters& pos) {
  F(row, u"AuthorisationNumber").SetAsString(pos.AuthCode);
  F(row, u"BatchNumber").SetAsString(pos.BatchNumber);
  F(row, u"CardName").SetAsString(pos.CardName);
  // The card number and expiry are not kept: no cipher with a key built into the program.
  F(row, u"CardNumber").SetAsString(u"");
  // Written on updates as well, so a value stored earlier in the row is cleared.
  F(row, u"Expire").SetAsString(u"");
  F(row, u"CardType").SetAsInteger(pos.CardType);
  F(row, u"LocationID").SetAsString(pos.locationID);
  F(row, u"AuthorisationCode").SetAsString(pos.AuthorisationCode);
  F(row, u"PaymentDate").SetAsDateTime(pos.DateTime);
  F(row, u"PaymentType").SetAsInteger(pos.PaymentType);
  F(row, u"SubPaymentType").SetAsInteger(pos.SubPaymentType);
  F(row, u"MerchantID").SetAsString(pos.MerchantID);
  // PosID takes the terminal's number, while its TerminalID goes into the field of that name
  // below.
  F(row, u"PosID").SetAsString(pos.TerminalNumber);
  F(row, u"CardIssuerType").SetAsInteger(pos.CardIssuerType);
  F(row, u"Amount").SetAsFloat(pos.Amount);
  F(row, u"TerminalID").SetAsString(pos.TerminalID);
  F(row, u"BatchNumberEx").SetAsString(pos.BatchNumberEx);
  F(row, u"AuthNumberRAS").SetAsString(pos.AuthNumberRAS);
  F(row, u"MerchantNumber").SetAsString(pos.MerchantNumber);
  F(row, u"TransactionInfo").SetAsString(pos.TransactionInfo);
  F(row, u"TerminalCapabilities").SetAsString(pos.TerminalCapabilities);
  F(row, u"SoftwareInfo").SetAsString(pos.SoftwareInfo);
  F(row, u"CardAcceptorID").SetAsString(pos.CardAcceptorID);
  F(row, u"AcquirerName").SetAsString(pos.AcquirerName);
  F(row, u"CardDataInputMode").SetAsInteger(pos.CardDataInputMode);
}

// Leaves the new row in append state with only its parent key set; the caller fills in the rest
// and posts it.
void InsertForParent(TvqTable& rows, const Variant& type, int32_t parentHeadID, int32_t parentRecID) {
  rows.Append();
  F(rows, u"AuthParentType").SetAsVariant(type);
  F(rows, u"ParentHeadID").SetAsInteger(parentHeadID);
  F(rows, u"ParentRecID").SetAsInteger(parentRecID);
}

}  // namespace

bool TvqDefaultDatabase::PaymentAuthorisationExists(TComboBox_vqPosAuthorisationType authParentType,
                                                    int32_t parentHeadID, int32_t parentRecID,
                                                    int32_t& recordId) {
  TvqTable& rows = tables::SOPaymentAuthorisationsTable(*this);
  if (!lookups::FindExact(rows, kByParent, {Type(authParentType), Int(parentHeadID), Int(parentRecID)})) {
    return false;
  }
  // Set only after a hit, which is what leaves the caller's value alone otherwise.
  recordId = lookups::FieldInteger(rows, u"RecordId");
  return true;
}

// The three branches only choose the row and open it for edit or append; the shared part below
// fills and posts it, then stores the memo pages under its id. A recordID that names no row leads
// to a new row, so callers must go on with the returned id, not the one they passed.
int32_t TvqDefaultDatabase::InsertUpdateSOPaymentAuthorisation(
    TComboBox_vqPosAuthorisationType authParentType, int32_t recordID, int32_t parentHeadID,
    int32_t parentRecID, const String& /*currencyCode: the local currency is stored*/,
    const String& salesPerson, const String& registerID, const TPOSReturnParameters& pos) {
  TvqTable& rows = tables::SOPaymentAuthorisationsTable(*this);
  const lookups::Key parentKey = {Type(authParentType), Int(parentHeadID), Int(parentRecID)};
  // The deletion of a competing row, the post and the memo pages belong together, so they share
  // one transaction.
  return RunInTransaction(*this, [&] {
    if (recordID == -1) {
      // A second result for the same parent overwrites its row instead of adding another.
      if (lookups::FindExact(rows, kByParent, parentKey)) {
        rows.Edit();
      } else {
        InsertForParent(rows, parentKey[0], parentHeadID, parentRecID);
        // Gives the new row an id of its own, which stays unless the terminal sends a
        // TransactionId further down.
        F(rows, u"TransactionID").SetAsString(NewGuidText());
      }
    } else if (lookups::FindExact(rows, kById, {Int(recordID)})) {
      // One authorisation per parent key: another row holding it gives way.
      TvqTable& others = tables::SOPaymentAuthorisationsTable2(*this);
      // The second table object leaves the position of rows alone. Comparing RecordId keeps the
      // row from deleting itself: if row 42 is saved and row 57 holds the key, 57 is deleted, but
      // if 42 holds it already, nothing is.
      if (lookups::FindExact(others, kByParent, parentKey) &&
          lookups::FieldInteger(others, u"RecordId") != recordID) {
        others.Delete();
      }
      // Goes back to the row by its id after the work on the other table object, so that Edit
      // opens the intended one.
      lookups::FindExact(rows, kById, {Int(recordID)});
      rows.Edit();
      F(rows, u"ParentRecID").SetAsInteger(parentRecID);
    } else {
      InsertForParent(rows, parentKey[0], parentHeadID, parentRecID);
    }
    stock::PostOrCancel(rows, [&] {
      CopyTerminalResult(rows, pos);
      const String currency = LocalCurrency();
      F(rows, u"CurrencyCode").SetAsString(currency);
      F(rows, u"Exchange").SetAsFloat(CurrencyRateSell(currency, UtcTodayRec()));
      // Both factors are read back from the row, so Amount and Exchange must be set first: 50 at a
      // rate of 2 gives 100.
      F(rows, u"CurAmount").SetAsFloat(F(rows, u"Amount").GetAsFloat() * F(rows, u"Exchange").GetAsFloat());
      F(rows, u"TransactionNumber").SetAsInteger(pos.TransactionNumber);
      F(rows, u"SalesPerson").SetAsString(salesPerson);
      F(rows, u"RegisterId").SetAsString(registerID);
      // A blank id from the terminal does not overwrite the one the row already has.
      if (!Trim(pos.TransactionId).empty()) F(rows, u"TransactionID").SetAsString(pos.TransactionId);
    });
    // Read after the post, since a new row's id is not set by this code and the memo pages are
    // stored under it.
    const int32_t rowId = lookups::FieldInteger(rows, u"RecordId");
    // Kept as the terminal sent them, for the peers that read them; never shown or logged.
    for (const auto& [text, miscId] : {std::pair{&pos.ReceiptXML, kReceiptPages},
                                       std::pair{&pos.JsonTerminalTransactionResponse, kResponsePages}}) {
      if (text->empty()) continue;
      TZipMemoList pages;
      pages.Add(*text, kMemoPageSize);
      // Pages count from 0, so a receipt of three pages is stored as 100 with pages 0, 1 and 2.
      for (int page = 0; page < pages.Count(); ++page) {
        InsertUpdateGeMemo(IDTABLESOPAYMENTAUTHORISATIONS, rowId, miscId, page, pages.GetItems(page),
                           u"", 0, this);
      }
    }
    return rowId;
  });
}

bool TvqDefaultDatabase::FirstSOPaymentAuthorisationClaim(TComboBox_vqPosAuthorisationType authParentType,
                                                          int32_t recordID) {
  TvqTable& rows = tables::SOPaymentAuthorisationsTable(*this);
  rows.SetIndexNumber(kByParent);
  // Starting at record 1 leaves out the authorisation stored with ParentRecID 0. The range stays
  // set on the shared table, and the callers below read or count through it.
  rows.SetRange({Type(authParentType), Int(recordID), Int(1)},
                {Type(authParentType), Int(recordID), Int(INT32_MAX)});
  rows.First();
  return !rows.Eof();
}

bool TvqDefaultDatabase::GetLastSOPaymentAuthorisationInfo(
    TComboBox_vqPosAuthorisationType authParentType, int32_t recordID, int32_t& transactionNumber,
    String& authorisationNumber, double& lastClaimTransactionAmount, String& lastCardNumber) {
  transactionNumber = 0;
  authorisationNumber.clear();
  lastClaimTransactionAmount = 0;
  lastCardNumber.clear();
  if (!FirstSOPaymentAuthorisationClaim(authParentType, recordID)) return false;
  // The same table that the search has just positioned, so the fields come from the first claim.
  TvqTable& rows = tables::SOPaymentAuthorisationsTable(*this);
  transactionNumber = lookups::FieldInteger(rows, u"TransactionNumber");
  authorisationNumber = lookups::FieldText(rows, u"AuthorisationNumber");
  // Comes back empty for rows saved by InsertUpdateSOPaymentAuthorisation, which stores no card
  // number.
  lastCardNumber = lookups::FieldText(rows, u"CardNumber");
  lastClaimTransactionAmount = lookups::FieldFloat(rows, u"Amount");
  return true;
}

std::unique_ptr<SOPaymentAuthorisationsValueObject> TvqDefaultDatabase::GetLastSOPaymentAuthorisationObject(
    TComboBox_vqPosAuthorisationType authParentType, int32_t recordID) {
  if (!FirstSOPaymentAuthorisationClaim(authParentType, recordID)) return nullptr;
  auto row = std::make_unique<SOPaymentAuthorisationsValueObject>();
  // Copies the fields into an object the caller owns, so it stays valid when the table moves on.
  tables::SOPaymentAuthorisationsTable(*this).AssignFields(*row);
  return row;
}

String TvqDefaultDatabase::GetSOPaymentAuthorisationTransactionId(int32_t recordId) {
  TvqTable& rows = tables::SOPaymentAuthorisationsTable(*this);
  if (!lookups::FindExact(rows, kById, {Int(recordId)})) return u"";
  return lookups::FieldText(rows, u"TransactionID");
}

void TvqDefaultDatabase::DeleteSOPaymentAuthorisation(int32_t recordID) {
  TvqTable& rows = tables::SOPaymentAuthorisationsTable(*this);
  // An unknown id is passed over without an error.
  if (lookups::FindExact(rows, kById, {Int(recordID)})) rows.Delete();
}

void TvqDefaultDatabase::UnlinkSOPaymentAuthorisation(TComboBox_vqPosAuthorisationType authParentType,
                                                      int32_t parentHeadID) {
  TvqTable& rows = tables::SOPaymentAuthorisationsTable(*this);
  // Rows are changed through a second table object, so the range being walked keeps its index and
  // bounds.
  TvqTable& writer = tables::SOPaymentAuthorisationsTable2(*this);
  rows.SetIndexNumber(kByParent);
  // With no record number in the bounds, the range covers all authorisations of the parent,
  // including record 0, which the claim range leaves out.
  rows.SetRange({Type(authParentType), Int(parentHeadID)}, {Type(authParentType), Int(parentHeadID)});
  const RangeWalk cancel(rows);
  // Each detached row leaves the range, so the walk always goes on from its first row.
  for (rows.First(); !rows.Eof(); rows.First()) {
    // Stopping here matters: a row that cannot be found for the update would stay first in the
    // range, and the loop would never end.
    if (!lookups::FindExact(writer, kById, {Int(lookups::FieldInteger(rows, u"RecordId"))})) break;
    writer.Edit();
    stock::PostOrCancel(writer, [&] {
      // All detached rows share the key 5, 0, 0, so that key does not identify a single
      // authorisation.
      F(writer, u"AuthParentType").SetAsInteger(kDetached);
      F(writer, u"ParentHeadID").SetAsInteger(0);
      F(writer, u"ParentRecID").SetAsInteger(0);
    });
  }
}

int32_t TvqDefaultDatabase::SOInvoiceAuthClaimsCount(TComboBox_vqPosAuthorisationType authType,
                                                     int32_t recordID) {
  int32_t count = 0;
  if (!FirstSOPaymentAuthorisationClaim(authType, recordID)) return 0;
  TvqTable& rows = tables::SOPaymentAuthorisationsTable(*this);
  // Counts by walking, which leaves the table at the end of the claim range. Records 0, 1 and 2
  // under one parent give 2.
  for (; !rows.Eof(); rows.Next()) ++count;
  return count;
}

bool TvqDefaultDatabase::HasSOInvoiceAuthClaims(TComboBox_vqPosAuthorisationType authType,
                                                int32_t recordID) {
  // Called only to set the claim range; its result is not needed because the record count answers
  // the question.
  FirstSOPaymentAuthorisationClaim(authType, recordID);
  return tables::SOPaymentAuthorisationsTable(*this).GetRecordCount() > 0;
}

}  // namespace brennic

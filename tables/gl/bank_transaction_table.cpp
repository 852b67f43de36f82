/*
 * Ties bank transactions to customers through their reference and posts the confirmed ones to the
 * customer ledger. Changing the reference of a stored row sets Customer anew in InternalPost, and
 * Customer later decides whether PostBankTransToCustomer makes a ledger row. That run reads
 * through one table and marks rows through a second one of the same class, so marking does not
 * move the reading position. OpenAuxiliaryTables must come before PostToCustomer and
 * MarkTransferStatus, which use the shared tables unchecked. Ledger rows and marks are committed
 * or rolled back as one.
 */
#include <cmath>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/id_numbers.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/ge/file_link_tables.h"
#include "tables/gl/bank_transaction_tables.h"

namespace brennic {
namespace {

constexpr int32_t kFileLinksByRecord = 1;  // GEFILELI (TableId, HeadId, SequenceNumber)
constexpr int32_t kRowsByAccount = 0;      // GLBTRANS (HeadId, SequenceNumber)
constexpr int32_t kRowsToPost = 8;         // GLBTRANS (HeadId, PostStatus, ...)
constexpr int32_t kPostStatusToPost = 3;
constexpr int32_t kCustomerWidth = 12;
constexpr int32_t kCustomerNameSize = 30;
constexpr size_t kLongestReference = 255;
// PERSISTENT: JournalTransferStatus and the customer-ledger row a posted bank row makes.
constexpr int32_t kTransferredToCustomer = 1;
// Stored for a bank charge or a reversal, where the run has recognised the row by its text.
constexpr int32_t kChargeOrReversal = 2;
constexpr int32_t kOriginBankTransaction = 19;
constexpr int32_t kJournalTypeBank = 7;

// Customer numbers are kept right-justified in 12 places, so a number taken from a reference must
// be aligned the same way to match.
String CustomerNumber(const String& text) {
  return FromAnsi(RightAlignShort(ToAnsi(text), kCustomerWidth));
}

bool StartsWith(const String& text, std::u16string_view start) {
  // A text shorter than the start compares as different, so an empty text is simply no match.
  return text.compare(0, start.size(), start) == 0;
}

// A charge names no customer and has a reference that begins with BIK and a space, leading spaces
// aside. "  BIK 12" matches, "BIKE 12" does not.
bool IsBankCharge(TvqTable& row) {
  return TrimLeftChar(row.vqFieldByName(u"Customer")->GetAsString(), u' ').empty() &&
         StartsWith(TrimLeftChar(row.vqFieldByName(u"Reference")->GetAsString(), u' '), u"BIK ");
}

bool IsReversal(TvqTable& row) {
  // The description is not trimmed, so the word must stand at the very start and be followed by a
  // space.
  return StartsWith(row.vqFieldByName(u"Description")->GetAsString(), u"Bakfært ");
}

}  // namespace

TTableGlBankTrans::TTableGlBankTrans() : TBoundTable(u"COMPANY", IDTABLEGLBANKTRANSACTIONS) {
  // Index 0 is the one by HeadId and SequenceNumber, the same as kRowsByAccount.
  SetSeqNumberIndexNumber(0);
  StampSeqSpace = 1;
}

// Defined here, where TTableARTrans is a complete type; the header only declares it, which is not
// enough for unique_ptr to destroy it.
TTableGlBankTrans::~TTableGlBankTrans() = default;

void TTableGlBankTrans::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"CustomerName", FormatCatalogMessage(u"Nafn skuldunauts", {}, 3022521), ftString,
                 kCustomerNameSize, nullptr, false, 0, 0);
}

void TTableGlBankTrans::DoCreateFields() {
  TBoundTable::DoCreateFields();
  GLBankTransObject& row = *Obj();
  row.Customer()->StringRJust = true;
  row.Customer()->Viewid = IDTABLEARCUSTOMERS;
  for (TvqField* field : {row.SumLineIdFrom(), row.SumLineIdTo(), row.FixedFiller(),
                          row.ValueDate(), row.OldPostStatus()}) {
    HideField(field);
  }
  fCustomerName = vqFieldByName(u"CustomerName", true);
}

void TTableGlBankTrans::DoLookupFields() {
  TBoundTable::DoLookupFields();
  // The pointer is null until DoCreateFields has fetched the field, and lookups may be asked for
  // without it.
  if (fCustomerName == nullptr || !fCustomerName->Active()) return;
  fCustomerName->SetAsString(DefaultDatabase(*this).CustomerName(Obj()->Customer()->GetAsString()));
}

bool TTableGlBankTrans::CanDelete(String& errorText) {
  // A settled row is refused before the base class is asked, so its message is the one the user
  // sees.
  if (Obj()->IsBankSettled()->GetAsBoolean()) {
    errorText = FormatCatalogMessage(u"Ekki má fella afstemmdar bankafærslur.", {}, 3025496);
    return false;
  }
  return TBoundTable::CanDelete(errorText);
}

bool TTableGlBankTrans::ReferenceChangedOnStoredRow() {
  if (State() != dsEdit) return false;
  // A fresh table reads the stored values, because this one already holds the edited reference and
  // must stay on its row.
  auto stored = DefaultDatabase(*this).Factory<TTableGlBankTrans>();
  stored->SetIndexNumber(kRowsByAccount);
  // A row not found under its present key counts as unchanged, and Customer is then left alone.
  if (!stored->Findkey({Variant::Integer(Obj()->HeadId()->GetAsInteger()),
                        Variant::Integer(Obj()->SequenceNumber()->GetAsInteger())})) {
    return false;
  }
  return stored->Obj()->Reference()->GetAsString() != Obj()->Reference()->GetAsString();
}

void TTableGlBankTrans::InternalPost() {
  // New rows and edits of other fields keep their Customer, even one entered by hand. Once the
  // reference differs from the stored one, Customer is replaced, or emptied when the reference
  // does not pass the number check. This precedes the base call so that the new value is stored
  // with the row.
  if (ReferenceChangedOnStoredRow()) {
    AnsiStr reference = ToAnsi(Obj()->Reference()->GetAsString());
    if (reference.size() > kLongestReference) reference.resize(kLongestReference);
    Obj()->Customer()->SetAsString(CheckLeadingIdNumber(reference, kLongestReference)
                                       ? CustomerNumber(FromAnsi(reference))
                                       : String());
  }
  TBoundTable::InternalPost();
}

void TTableGlBankTrans::InternalDelete() {
  // The key is read before anything is deleted, while the table surely stands on this row.
  const int32_t headId = Obj()->HeadId()->GetAsInteger();
  const int32_t sequence = Obj()->SequenceNumber()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    // File links of several tables share one table, so the key begins with the table's own id;
    // account and sequence number alone could match another table's links.
    DefaultDatabase(*this).TableDeleteTransactions(
        &NewTable<TTableGeFileLink>, kFileLinksByRecord,
        {Variant::Integer(IDTABLEGLBANKTRANSACTIONS), Variant::Integer(headId),
         Variant::Integer(sequence)});
    TBoundTable::InternalDelete();
  });
}

// --- posting to the customer ledger ---

void TTableGlBankTrans::OpenAuxiliaryTables() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The tables are kept between runs and replaced only when closed. Two of them are of this very
  // class, so creating them in the constructor would recurse without end.
  if (!fCustomerTransactions || !fCustomerTransactions->Active()) {
    fCustomerTransactions = company.Factory<TTableARTrans>();
  }
  if (!fReading || !fReading->Active()) fReading = company.Factory<TTableGlBankTrans>();
  if (!fUpdating || !fUpdating->Active()) fUpdating = company.Factory<TTableGlBankTrans>();
}

void TTableGlBankTrans::MarkTransferStatus(int32_t bankAccountRecID, int32_t sequenceNumber,
                                           int32_t status) {
  fUpdating->SetIndexNumber(kRowsByAccount);
  // A row that is not found is passed over without an error.
  if (!fUpdating->Findkey({Variant::Integer(bankAccountRecID), Variant::Integer(sequenceNumber)})) {
    return;
  }
  fUpdating->Edit();
  fUpdating->Obj()->JournalTransferStatus()->SetAsInteger(status);
  fUpdating->Post();
}

void TTableGlBankTrans::PostToCustomer(int32_t bankAccountRecID) {
  const GLBankTransObject& bank = *fReading->Obj();
  TTableARTrans& ar = *fCustomerTransactions;
  auto set = [&](const char16_t* name) { return ar.vqFieldByName(name); };
  // The customer ledger takes the opposite sign: 5000 received by the bank becomes -5000, with
  // ABSAmount 5000 and side 1. A bank amount of -5000 becomes 5000 with side 0, and zero also gets
  // side 0.
  const double amount = -bank.Amount()->GetAsFloat();
  const int32_t side = amount >= 0 ? 0 : 1;
  ar.Insert();
  set(u"Origin")->SetAsInteger(kOriginBankTransaction);
  set(u"HeadId")->SetAsInteger(bankAccountRecID);
  set(u"SequenceNumber")->SetAsInteger(bank.SequenceNumber()->GetAsInteger());
  set(u"Customer")->SetAsString(bank.Customer()->GetAsString());  // both right-justified
  set(u"JournalDate")->SetAsDate(bank.BankDate()->GetAsDate());
  set(u"JournalType")->SetAsInteger(kJournalTypeBank);
  set(u"Code")->SetAsInteger(0);
  set(u"JournalHType")->SetAsInteger(1);
  set(u"SettledType")->SetAsInteger(0);
  set(u"Text")->SetAsString(bank.Description()->GetAsString());
  set(u"Amount")->SetAsFloat(amount);
  set(u"ABSAmount")->SetAsFloat(std::fabs(amount));
  set(u"InputAmount")->SetAsFloat(amount);
  set(u"CurAmount")->SetAsFloat(set(u"Amount")->GetAsFloat());
  set(u"Exchange")->SetAsFloat(1.0);
  set(u"CurrencyCode")->SetAsString(DefaultDatabase(*this).LocalCurrency());
  set(u"DebCred")->SetAsInteger(side);
  set(u"ARRecordType")->SetAsInteger(side);
  ar.Post();
}

void TTableGlBankTrans::PostBankTransToCustomer(int32_t bankAccountRecID) {
  OpenAuxiliaryTables();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Started outside the try, so a failure to start does not lead to a rollback of a transaction
  // that never began.
  company.StartTransaction();
  try {
    TTableGlBankTrans& rows = *fReading;
    rows.SetIndexNumber(kRowsToPost);
    const std::vector<Variant> key{Variant::Integer(bankAccountRecID),
                                   Variant::Integer(kPostStatusToPost)};
    // The same key serves as both ends, which limits the walk to this account's rows with
    // PostStatus 3.
    rows.SetRange(key, key);
    rows.First();
    if (OnSetProgressCount) OnSetProgressCount(rows.GetRecordCount());
    int32_t created = 0;
    for (; !rows.Eof(); rows.Next()) {
      const GLBankTransObject& row = *rows.Obj();
      // Told before the row is judged, so that skipped rows count too and the steps match the
      // announced record count.
      if (OnProgress) OnProgress(row.Customer()->GetText(true), false);
      if (!row.ConfirmedTransaction()->GetAsBoolean()) continue;
      const int32_t sequence = row.SequenceNumber()->GetAsInteger();
      if (IsBankCharge(rows) || IsReversal(rows)) {
        MarkTransferStatus(bankAccountRecID, sequence, kChargeOrReversal);
      }
      const String customer = row.Customer()->GetAsString();
      // A row without a known customer makes no ledger row and does not stop the run; created
      // counts just the rows posted.
      if (!customer.empty() && company.CustomerExists(customer, false)) {
        PostToCustomer(bankAccountRecID);
        ++created;
        MarkTransferStatus(bankAccountRecID, sequence, kTransferredToCustomer);
      }
    }
    rows.CancelRange();
    if (OnProgress) {
      OnProgress(created == 0
                     ? FormatCatalogMessage(u"Engar hreyfingar uppfylltu skilyrði", {}, 3022523)
                     : FormatCatalogMessage(u"Vinnslu lokið.  Bjó til %s hreyfingar.",
                                            {IntToStr(created)}, 3022522),
                 true);
    }
    company.Commit();
  } catch (...) {
    company.Rollback();
    // The reading table outlives the failed run, so its range is lifted here as well. The empty
    // last progress call tells the listener that the run is over before the error goes on to the
    // caller.
    fReading->CancelRange();
    if (OnProgress) OnProgress(String(), true);
    throw;
  }
}

}  // namespace brennic

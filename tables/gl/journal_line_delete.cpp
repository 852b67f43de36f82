// Deleting a journal line: its memo, the bank-service claim it paid, its companion lines, in the
// posted table the ledger rows its posting made, its extension row, links and attachments, and
// the line, in one transaction. A cancelled insert takes the links it was given with it.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/ge/file_link_tables.h"
#include "tables/gl/gl_codes.h"
#include "tables/gl/gl_posted_journals.h"
#include "tables/gl/gl_transactions.h"
#include "tables/gl/journal_head_table.h"
#include "tables/gl/journal_line_table.h"

namespace brennic {
namespace {

// Removes a journal line together with the rows that depend on it. InternalDelete sets the order
// and the helpers each decide from the line's fields, or from the stored head, whether they have
// anything to do. The line goes last, because the helpers read their keys from it. The customer
// and vendor ledger tables are reached through the class registry by name, the others by type.
constexpr int32_t kGLLines = 0;
constexpr int32_t kRowsOfLine = 1;            // GLTRANS, ARTRANS, APTRANS (Origin, HeadId, ...)
constexpr int32_t kVendorRowsOfInvoice = 13;  // APTRANS (Vendor, InvoiceNumber, JournalDate)
constexpr int32_t kJournalOrigin = 0;

TableClassFactory ClassNamed(const char16_t* name) {
  const TableClassInfo* info = FindTableClassByName(name);
  // An unknown class and one without a factory end the same way. The exception leaves the
  // transaction, so a delete is not completed with ledger rows left behind.
  if (info == nullptr || info->create == nullptr) {
    throw Exception(String(u"The table class is not registered: ") + name);
  }
  return info->create;
}

}  // namespace

void TTableGLJournalLine::InternalDelete() {
  ClearCompanionFlags();
  TvqDefaultDatabase& company = Company();
  const int32_t headId = fObj->HeadId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    // Memo and extension row are keyed by FixedLineNumber, while file links and ledger rows use
    // SequenceNumber; the two must not be exchanged.
    company.DeleteGeMemo(TableID(), headId, Database(), FixedLineNumber(), gl::kLineMemoPage);
    DeleteClaimPayment();
    // While the master is updating, the companions are left alone here.
    if (!MasterUpdating()) {
      DeleteVATLine(VatLineDelete::FromDelete);
      DeleteOffsetLine();
      DeleteExchangeDifferenceLines();
    }
    if (IsPostedTable()) DeletePostedLedgerRows();
    DeleteExtensionRow();
    DeleteLineLinks();
    company.TableDeleteTransactions(&NewTable<TTableGeFileLink>, gl::kFileLinksByRecord,
                                    {Variant::Integer(TableID()), Variant::Integer(headId),
                                     Variant::Integer(fObj->SequenceNumber()->GetAsInteger())});
    BaseLineTable::InternalDelete();
  });
}

void TTableGLJournalLine::InternalCancel() {
  // Asked before the base cancels, while the state still tells an insert from an edit. A cancelled
  // edit keeps its links, as they belong to a stored line.
  if (State() == dsInsert) DeleteLineLinks();
  BaseLineTable::InternalCancel();
}

void TTableGLJournalLine::DeleteClaimPayment() {
  const auto* head = dynamic_cast<const TTableGLJournalHead*>(MasterTable());
  // A line removed in the course of posting leaves the claim as it is. With no master, or one of
  // another type, the cast gives null and the work goes on.
  if (head != nullptr && head->FromGLJournalPosting) return;
  // The journal type of the stored head decides here, whereas DeletePostedLedgerRows also goes by
  // the line's own type.
  if (StoredHeadInteger(u"JournalType") != gl::kCustomerJournal) return;
  int32_t claim = 0;
  // An empty or non-numeric claim number means that no claim was paid by this line.
  if (!TryStrToInt(fObj->Krofunumer()->GetAsString(), claim)) return;
  TvqDefaultDatabase& company = Company();
  if (CompareTextIcelandic(StoredHeadText(u"Code"), u"IBN") == 0) {
    company.UpdateClaimStatus(claim);
  } else {
    // The cast cuts off any fraction of the date value: 45000.75 becomes 45000.
    company.UpdatePaidClaim(claim, static_cast<int32_t>(fObj->JournalDate()->GetAsDate()));
  }
}

void TTableGLJournalLine::DeletePostedLedgerRows() {
  TvqDefaultDatabase& company = Company();
  const GLJournalLineObject& row = *fObj;
  const String subAccount = row.SubAccount()->GetAsString();
  const String invoice = row.InvoiceNumber()->GetAsString();
  // Kept as it stands: every vendor row of the invoice on that date goes, also rows that other
  // postings made.
  if (row.JournalType()->GetAsInteger() == kGLLines && !subAccount.empty() && !invoice.empty() &&
      StoredHeadInteger(u"JournalType") == gl::kCustomerJournal &&
      CompareTextIcelandic(StoredHeadText(u"Code"), u"LR") == 0 &&
      company.IsAPVendorAccount(row.Account()->GetAsString())) {
    company.TableDeleteTransactions(ClassNamed(u"_TTableAPTrans"), kVendorRowsOfInvoice,
                                    {Variant::Str(subAccount), Variant::Str(invoice),
                                     row.JournalDate()->GetAsVariant()});
  }
  const std::vector<Variant> key{Variant::Integer(kJournalOrigin),
                                 Variant::Integer(row.HeadId()->GetAsInteger()),
                                 Variant::Integer(row.SequenceNumber()->GetAsInteger())};
  // General ledger rows are removed for any journal type; at most one of the two sub-ledgers
  // follows.
  company.TableDeleteTransactions(&NewTable<TTableGlTGrans>, kRowsOfLine, key);
  const int32_t type = row.JournalType()->GetAsInteger();
  if (type == gl::kCustomerJournal) {
    company.TableDeleteTransactions(ClassNamed(u"_TTableARTrans"), kRowsOfLine, key);
  } else if (type == gl::kVendorJournal) {
    company.TableDeleteTransactions(ClassNamed(u"_TTableAPTrans"), kRowsOfLine, key);
  }
}

void TTableGLJournalLine::DeleteExtensionRow() {
  Database()->OpenTable(fExtension);
  fExtension->SetIndexNumber(gl::kExtensionByLine);
  // A line without an extension row is normal and passes quietly.
  if (fExtension->Findkey({Variant::Integer(fObj->HeadId()->GetAsInteger()),
                           Variant::Integer(FixedLineNumber())})) {
    fExtension->Delete();
  }
}

}  // namespace brennic

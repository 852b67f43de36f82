// Removing a sales head with everything that hangs on it: receivables transactions, register
// payments, payment authorisations, the giro slip, bank claim and EDI row of a posted invoice,
// general links, memos, file links, claims, lines, event-booking links and misc rows. All of it
// in one transaction of the database.
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/icelandic_collation.h"
#include "foundation/logger_manager.h"
#include "foundation/record_link_keys.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/ar/bank_claim_tables.h"
#include "tables/ar/interest_giro_tables.h"
#include "tables/ge/edi_log_out_table.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/so/generated/least_tables.h"
#include "tables/so/payment_tables.h"
#include "tables/so/so_head_codes.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_misc_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: origins, keys and control numbers of the removal.
constexpr int32_t kOpenInvoiceOrigin = 7;
constexpr int32_t kByHead = 1;           // register payments and claims: HeadId
constexpr int32_t kLinksByKeyFrom = 6;   // GELINKS: KeyFrom
constexpr int32_t kLinksByKind = 3;      // GELINKS: SystemUnit, KeyFrom
// The index has two fields, but DeleteSlip gives only the first, so the range takes in all lines
// of the slip whatever their sequence number.
constexpr int32_t kHeadDeleteLinesByHead = 0;  // slip lines: HeadId, SequenceNumber
constexpr int32_t kDeleteTrace = 24653;  // "SOHEAD-LOGINTERNALDELETE"
constexpr int32_t kDeleteRequestLinks = 148;
constexpr int32_t kEventBookingOrigin = 10;
constexpr int32_t kEDILogByRecordNumber = 8;  // GEEDIOUT: RecordNumber
constexpr int32_t kUnpostedEventInvoice =
    static_cast<int32_t>(TComboBox_EMBookingSaleLineInvoiceStatus::_cbEMUnpostedVqInvoice);
constexpr int32_t kNoEventInvoice = 0;

// Values 3 and 1200 become "3, 1200"; an empty list gives an empty text.
String Joined(const TvqFieldList& fields) {
  String text;
  for (int i = 0; i < fields.Count(); ++i) text += (i ? u", " : u"") + fields.Fields(i)->GetAsString();
  return text;
}

// Turns the index's semicolon list into the same form as Joined, so "Origin;HeadId" becomes
// "Origin, HeadId".
String IndexNamesJoined(const String& names) {
  String text;
  for (char16_t ch : names) {
    if (ch == u';') {
      text += u", ";
    } else {
      text += ch;
    }
  }
  return text;
}

// Deletes every row of the range on index; the range is cancelled on every way out.
void DeleteRange(TvqTable& table, int32_t index, const std::vector<Variant>& key) {
  // The index is chosen before the range, because the key values are matched against the fields of
  // the index in force. The same key as start and end limits the range to rows equal to it in the
  // given fields.
  table.SetIndexNumber(index);
  table.SetRange(key, key);
  // The guard's function is noexcept, so an exception leaving it would end the program; that is
  // why CancelRange has its own catch.
  const RestoreOnExit cancel([&table]() noexcept {
    try {
      table.CancelRange();
    } catch (...) {
      // The failed delete is what the caller must see.
    }
  });
  // There is no Next in the loop: it relies on Delete leaving the following row current. Moving on
  // as well would skip every other row.
  for (table.First(); !table.Eof();) table.Delete();
}

// A giro slip or bank claim of the invoice: found by its number and kept unless its customer and
// date are the invoice's; its lines go first.
template <class Head, class Line>
void DeleteSlip(TvqDefaultDatabase& company, int32_t number, const char16_t* numberField,
                const char16_t* dateField, const String& customer, int32_t date) {
  // Zero means the invoice has no slip of this kind.
  if (number == 0) return;
  std::unique_ptr<Head> heads = company.Factory<Head>();
  heads->SetIndexNumber(heads->IndexForFields(numberField, false));
  if (!heads->Findkey({Variant::Integer(number)})) return;
  if (CompareTextIcelandic(heads->vqFieldByName(u"Customer")->GetAsString(), customer) != 0 ||
      heads->vqFieldByName(dateField)->GetAsInteger() != date) {
    return;
  }
  std::unique_ptr<Line> lines = company.Factory<Line>();
  DeleteRange(*lines, kHeadDeleteLinesByHead,
              {Variant::Integer(heads->vqFieldByName(u"RecordId")->GetAsInteger())});
  heads->Delete();
}

}  // namespace

// Writes down the head's identity along with the table's index, filter and range, which show how
// the table stood when the deletion was asked for. It must run while the row is still current, so
// InternalDelete calls it first. The invoice number appears under the label OrderNumber.
void TTableSoHead::TraceDelete() {
  TLoggerManager& log = GetLoggerManager();
  const SOHeadObject& head = *fObj;
  log.LogEnterMethod(this, u"InternalDelete", _AnyMethod);
  const auto line = [&log](const char16_t* label, const String& value) {
    log.LogMessage(label + value);
  };
  line(u"RecordID: ", head.RecordId()->GetAsString());
  line(u"RecordCreated: ", head.RecordCreated()->GetAsString());
  line(u"RecordModified: ", head.RecordModified()->GetAsString());
  line(u"OrderNumber: ", head.InvoiceNumber()->GetAsString());
  line(u"SalesType: ", head.SalesType()->GetAsString());
  line(u"InvoiceDate: ", head.InvoiceDate()->GetAsString());
  line(u"User: ", Database()->UserId);
  line(u"TTableSoHead.IndexNumber: ", IntToStr(IndexNumber()));
  line(u"TTableSoHead.Filtered: ", Filtered() ? u"true" : u"false");
  line(u"TTableSoHead.Filtertext: ", FilterText());
  line(u"TTableSoHead.RangeActiveCount   : ", IntToStr(GetRangeActiveCount()));
  line(u"TTableSoHead.RangeStartActive : ", RangeStartActive() ? u"true" : u"false");
  line(u"TTableSoHead.RangeStartList: ", Joined(RangeStartList()));
  line(u"TTableSoHead.RangeEndActive  : ", RangeEndActive() ? u"true" : u"false");
  line(u"TTableSoHead.RangeEndList: ", Joined(RangeEndList()));
  line(u"TTableSoHead.IndexFields: ", IndexNamesJoined(IndexFieldNames()));
  log.LogLeaveMethod(this, u"InternalDelete", _AnyMethod);
}

void TTableSoHead::InternalDelete() {
  TvqDefaultDatabase& company = Company();
  if (company.GetGeCtrlNumber(kDeleteTrace) == 1) TraceDelete();
  const SOHeadObject& head = *fObj;
  // The record id is kept in a local because the steps below find the dependent rows by it.
  const int32_t recordId = head.RecordId()->GetAsInteger();
  const bool posted = BoolProp(tbpIsPostedTable);
  // Commit is the last statement, so an exception in any step leaves the method with the
  // transaction uncommitted.
  TransactionScope transaction(*Database());
  const int32_t salesType = head.SalesType()->GetAsInteger();
  // Only the open and the posted head table, with sales type 0, 4 or 5, have invoice records
  // removed; a head of type 3, for example, goes straight on to its memos and lines.
  if ((TableID() == IDTABLESOHEAD || TableID() == IDTABLESOPOSTEDHEAD) &&
      (salesType == 0 || salesType == 4 || salesType == 5)) {
    DeleteInvoiceRecords(posted);
  }
  // During posting the memos, file links and claims are kept, as are the misc rows below and the
  // general links in DeleteInvoiceRecords. The lines and the receivables are removed either way.
  if (!InPosting) {
    company.DeleteGeMemo(TableID(), recordId, nullptr, -1, -1);
    company.DeleteGeFileLink(TableID(), recordId, nullptr, -1, -1);
    std::unique_ptr<TTableSOClaim> claims = company.Factory<TTableSOClaim>();
    DeleteRange(*claims, kByHead, {Variant::Integer(recordId)});
  }
  // The lines are deleted here by head id only when no detail table is active. A missing line
  // class raises an error instead of letting the head go and its lines stay.
  if (!DetailActive()) {
    const TableClassInfo* lines = DetailTableClass();
    if (lines == nullptr) throw Exception(u"No line class for " + ClassName());
    company.TableDeleteTransactions(lines->create, 0, {Variant::Integer(recordId)}, this);
  }
  // A posted head leaves the event-booking lines as they are, even when its origin is 10.
  if (!posted && head.Origin()->GetAsInteger() == kEventBookingOrigin) {
    company.UpdateEMBookingSaleLinesInvozadEdar(recordId, kUnpostedEventInvoice, 0,
                                                kNoEventInvoice, false);
  }
  if (!InPosting && fMisc != nullptr && fMisc->Active()) fMisc->DeleteTableSOMisc(*this);
  // The head's own row goes last, since the steps above still read its fields.
  BaseHeadTable::InternalDelete();
  transaction.Commit();
}

void TTableSoHead::DeleteInvoiceRecords(bool posted) {
  TvqDefaultDatabase& company = Company();
  const SOHeadObject& head = *fObj;
  const int32_t recordId = head.RecordId()->GetAsInteger();
  const int32_t invoiceNumber = head.InvoiceNumber()->GetAsInteger();
  // Without this test, a head with no number yet would delete whatever receivables stand under
  // number 0 of that origin.
  if (invoiceNumber != 0) {
    // The key leaves out SequenceNumber, so the customer's and the payer's parts both go. For
    // posted invoice 1200 it is 3 and 1200; for an open one it is 7 and 1200.
    DeleteRange(ARTransTable(), so::kByInvoice,
                {Variant::Integer(posted ? so::kPostedInvoiceOrigin : kOpenInvoiceOrigin),
                 Variant::Integer(invoiceNumber)});
  }
  // Register payments of posted and of open heads lie in separate tables, both found by the head's
  // record id, so the flag must match the table the head is in.
  if (posted) {
    company.TableDeleteTransactions(&NewTable<TTableSOPostedRUPayment>, kByHead,
                                    {Variant::Integer(recordId)});
  } else {
    company.TableDeleteTransactions(&NewTable<TTableSORUPayment>, kByHead,
                                    {Variant::Integer(recordId)});
  }
  // The payment authorisations are only unlinked from the invoice, not deleted with it.
  company.UnlinkSOPaymentAuthorisation(TComboBox_vqPosAuthorisationType::_cbvqPosCTInvoice,
                                       recordId);
  if (posted) DeletePostedSlips();
  if (InPosting) return;
  // The link key is a text built from the record id and the posted flag, so it must be made with
  // the same flag the head is stored under.
  DeleteRange(LinksTable(), kLinksByKeyFrom, {Variant::Str(InvoiceDebugText(recordId, posted))});
  if (company.GetGeCtrlNumber(kDeleteRequestLinks) == 1) {
    const auto kind = static_cast<int32_t>(TComboBox_GeLinksSystemUnit::_cbGeLinkSoLineToGeRequest);
    // These links are keyed by their kind and the bare record id as text, unlike the ones above,
    // and go only when the control number is 1.
    DeleteRange(LinksTable(), kLinksByKind, {Variant::Integer(kind), Variant::Str(IntToStr(recordId))});
  }
}

// Customer and date are read from the invoice once and handed to both slip deletions, which use
// them to confirm that a slip found by number belongs to this invoice.
void TTableSoHead::DeletePostedSlips() {
  TvqDefaultDatabase& company = Company();
  const SOHeadObject& head = *fObj;
  const String customer = head.Customer()->GetAsString();
  const int32_t date = head.InvoiceDate()->GetAsInteger();
  DeleteSlip<TTableARGiroHead, TTableARGiroLine>(company, head.GiroNumber()->GetAsInteger(),
                                                 u"GiroNumber", u"GiroDate", customer, date);
  DeleteSlip<TTableARBankServiceHead, TTableARBankServiceLine>(
      company, head.ClaimNumber()->GetAsInteger(), u"ClaimNumber", u"ClaimDate", customer, date);
  std::unique_ptr<TTableGeEDILogOut> edi = company.Factory<TTableGeEDILogOut>();
  // The log's record number is right-justified: the field pads the number it is searched with.
  edi->SetIndexNumber(kEDILogByRecordNumber);
  // The EDI row is matched by invoice number alone, without the customer and date test used for
  // the slips; when none is found, nothing happens.
  if (edi->Findkey({Variant::Str(IntToStr(head.InvoiceNumber()->GetAsInteger()))})) edi->Delete();
}

}  // namespace brennic

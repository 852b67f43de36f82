/*
 * Gives each kind of inbox entry its caption, menu item and way of opening. An e-document entry
 * reads its ledger head and parses the stored XML to name the document, and on opening looks up
 * the invoice the message became; an approval entry reads the payables head directly, and an EDI
 * entry only shows its message. Lists and records open through the display helper, while notices
 * use ShowInformation and appear without one. Tables and the data service are created on first
 * need and belong to the entry.
 */
#include "documents/notify/notify_info_kinds.h"

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/bdocs_service.h"
#include "documents/edoc/document_dates.h"
#include "documents/edoc/owned_tables.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ge/ubl_message_tables.h"

namespace brennic {
namespace {

using LinkType = TComboBox_GeUserNotificationLinkType;
using Action = TComboBox_GeUnimazeTransGroups;
using Process = TComboBox_GeUBLMessageProcessStatus;

// PERSISTENT: the kinds the user interface's lists and records are opened by.
constexpr int32_t kShowEDocuments = 1;
// Lists and records are numbered apart: 1 means e-documents in ShowList but a payables invoice in
// ShowRecord.
constexpr int32_t kShowInvoicesToApprove = 0;
constexpr int32_t kShowAPInvoice = 1;
constexpr int32_t kShowPOJournalInvoice = 2;

// Documents may lack the party; the name is then empty.
template <class Party>
String NameOf(const Party& party) {
  return party ? party->GetName() : String();
}

}  // namespace

TUBLMsgNotifyInfo::TUBLMsgNotifyInfo() = default;

// The menu item pointer is shared, not cloned: copy and source refer to the same item in the menu.
// A source of another kind leaves it null.
TUBLMsgNotifyInfo::TUBLMsgNotifyInfo(const TBaseNotifyInfo& source) : TBaseNotifyInfo(source) {
  if (const auto* ubl = dynamic_cast<const TUBLMsgNotifyInfo*>(&source)) {
    UBLMenuItem = ubl->UBLMenuItem;
  }
}

TUBLMsgNotifyInfo::~TUBLMsgNotifyInfo() { FreeOwnTable(fUBLHeadTbl); }

void TUBLMsgNotifyInfo::Assign(const TBaseNotifyInfo& source) {
  TBaseNotifyInfo::Assign(source);
  if (const auto* ubl = dynamic_cast<const TUBLMsgNotifyInfo*>(&source)) {
    UBLMenuItem = ubl->UBLMenuItem;
  }
}

// The caption is built once, when the item is added, and doesn't follow later changes. The click
// handler keeps a bare pointer to this entry, so the entry must live as long as the item can be
// clicked.
void TUBLMsgNotifyInfo::AddMenuItem() {
  if (NotifyInfoMenuItemLink() == nullptr) return;
  UBLMenuItem = &NotifyInfoMenuItemLink()->Add(GetItemCaption(), [this] { OpenSingle(); });
}

void TUBLMsgNotifyInfo::InitMenuItems() { AddMenuItem(); }

TBDOCvqDataService& TUBLMsgNotifyInfo::DataService() {
  if (!fDataService) fDataService = std::make_unique<TBDOCvqDataService>();
  return *fDataService;
}

// Finds the head by LinkRecId, then lets its MessageAction decide which parser reads the XML, as
// each document type keeps its id and party in different places. A missing head returns before the
// clearing, so earlier values stay.
void TUBLMsgNotifyInfo::LoadDocumentData() {
  TvqDefaultDatabase& database = ThreadDatabase();
  TTableGeUBLHead& heads = *OpenTableForDatabase<TTableGeUBLHead>(&database, fUBLHeadTbl, false);
  heads.SetIndexNumber(0);
  if (!heads.Findkey({Variant::Integer(LinkRecId)})) return;
  const auto action = static_cast<Action>(heads.vqFieldByName(u"MessageAction")->GetAsInteger());
  const String xml = database.GetGeUBLXMLInvoice(LinkRecId);
  TBDocsService documents;
  // Cleared first so that an action without a branch below leaves both empty instead of showing
  // another document's values.
  InvoiceId.clear();
  SourceCompany.clear();
  if (action == Action::_cbSubmitInvoice) {
    const auto invoice = documents.ConvertInvoiceToRmObj(xml);
    InvoiceId = invoice->GetInvoiceId();
    SourceCompany = NameOf(invoice->GetSupplierParty());
  } else if (action == Action::_cbCorrectWithCredit) {
    const auto creditNote = documents.ConvertCreditNoteToRmObj(xml);
    InvoiceId = creditNote->GetCreditNoteId();
    SourceCompany = NameOf(creditNote->GetSupplierParty());
  } else if (action == Action::_cbSubmitOrder) {
    // The order's party gives its name through GetPartyName, so NameOf doesn't fit here.
    const auto order = documents.ConvertOrderToRmIObj(xml);
    InvoiceId = order->GetOrderId();
    const auto seller = order->GetSellerSupplierParty();
    SourceCompany = seller ? seller->GetPartyName() : String();
  }
}

// Reads the database and parses the XML on every call for a message link. Invoice 1001 from
// "Seller" gives "Reikningur nr. 1001 frá Seller". In the test below, the name before "::" is
// looked up as a type, so it finds the alias and not the member LinkType.
String TUBLMsgNotifyInfo::GetItemCaption() {
  if (LinkType != LinkType::_cbNotifyLinkTypeUBLMessage) return LinkCaption();
  LoadDocumentData();
  return FormatCatalogMessage(u"Reikningur nr. %s frá %s", {InvoiceId, SourceCompany}, 3043177);
}

void TUBLMsgNotifyInfo::OpenView() {
  if (DisplayHelper() != nullptr) DisplayHelper()->ShowList(kShowEDocuments, {LinkRecId}, {}, {});
}

void TUBLMsgNotifyInfo::OpenSingle(const TNotifyMenuItem&) { OpenSingle(); }

// Splits by the message's action: the invoice group goes to OpenInvoice, an order is only checked
// against the stored orders, and the rest do nothing.
void TUBLMsgNotifyInfo::OpenSingle() {
  const auto message = DataService().GetMessage(LinkRecId);
  if (!message) return;
  const auto action = static_cast<int32_t>(message->MessageAction);
  // Relies on the numeric order of the action values: everything up to and including
  // _cbDisputeInvoice is treated as an invoice.
  if (action <= static_cast<int32_t>(Action::_cbDisputeInvoice)) {
    OpenInvoice(static_cast<int32_t>(message->MessageProcessStatus), message->XmlStr);
  } else if (message->MessageAction == Action::_cbSubmitOrder) {
    const auto order = TBDocsService().ConvertOrderToRmIObj(message->XmlStr);
    const auto seller = order->GetSellerSupplierParty();
    const String customer = seller ? seller->GetPartyId() : String();
    // No record is opened for an order. The entry is marked read once an order with this party id,
    // order id and issue date is found; until then it stays unread.
    if (DataService().GetSOOrderRecId(customer, order->GetOrderId(),
                                      DocumentDateToDateTime(order->GetIssueDate())) != 0) {
      MarkAsRead();
    }
  }
}

// A message still in received status has no result to open, so nothing happens. A cancelled one
// gives a notice with the invoice id. Otherwise the vendor's party id and the invoice id are the
// search keys.
void TUBLMsgNotifyInfo::OpenInvoice(int32_t processStatus, const String& xml) {
  const auto status = static_cast<Process>(processStatus);
  if (status == Process::_cbUBLMsgStatusReceived) return;
  const auto invoice = TBDocsService().ConvertInvoiceToRmObj(xml);
  const auto supplier = invoice->GetSupplierParty();
  const String vendor = supplier ? supplier->GetPartyId() : String();
  const String invoiceId = invoice->GetInvoiceId();
  if (status == Process::_cbUBLMsgStatusProcessCancelled) {
    ShowInformation(FormatCatalogMessage(u"Hætt var við úrvinnslu á þessum reikningi: %s",
                                         {invoiceId}, 3043123));
    return;
  }
  // Booked messages are searched among the posted invoices, all other remaining statuses among the
  // unposted ones.
  const bool booked = status == Process::_cbUBLMsgStatusProcessedAndBooked;
  TBDOCvqDataService& service = DataService();
  // Payables come first, and the purchase journal is asked only when that lookup gives 0. If a
  // record is found but there is no display helper, the call ends silently; the not-found notice
  // is kept for two failed lookups.
  if (const int32_t ap = booked ? service.GetPostedInvoiceRecId(vendor, invoiceId)
                                : service.GetInvoiceRecId(vendor, invoiceId);
      ap != 0) {
    if (DisplayHelper() != nullptr) DisplayHelper()->ShowRecord(kShowAPInvoice, ap, 0);
  } else if (const int32_t journal = booked
                                         ? service.GetPOJournalPostedInvoiceRecId(vendor, invoiceId)
                                         : service.GetPOJournalInvoiceRecId(vendor, invoiceId);
             journal != 0) {
    if (DisplayHelper() != nullptr) DisplayHelper()->ShowRecord(kShowPOJournalInvoice, journal, 0);
  } else {
    ShowInformation(
        FormatCatalogMessage(u"Fann ekki reikning með rekningsnúmeri: %s", {invoiceId}, 3042677));
  }
}

TInvoiceApprovalMsgNotifyInfo::TInvoiceApprovalMsgNotifyInfo(const TBaseNotifyInfo& source)
    : TBaseNotifyInfo(source) {
  if (const auto* approval = dynamic_cast<const TInvoiceApprovalMsgNotifyInfo*>(&source)) {
    InvAppMenuItem = approval->InvAppMenuItem;
  }
}

TInvoiceApprovalMsgNotifyInfo::~TInvoiceApprovalMsgNotifyInfo() { FreeOwnTable(fApInvHeadTable); }

void TInvoiceApprovalMsgNotifyInfo::Assign(const TBaseNotifyInfo& source) {
  TBaseNotifyInfo::Assign(source);
  if (const auto* approval = dynamic_cast<const TInvoiceApprovalMsgNotifyInfo*>(&source)) {
    InvAppMenuItem = approval->InvAppMenuItem;
  }
}

// As with e-documents, the handler points to this entry, which must outlive the clickable item.
void TInvoiceApprovalMsgNotifyInfo::AddMenuItem() {
  if (NotifyInfoMenuItemLink() == nullptr) return;
  InvAppMenuItem = &NotifyInfoMenuItemLink()->Add(GetItemCaption(), [this] { OpenSingle(); });
}

void TInvoiceApprovalMsgNotifyInfo::InitMenuItems() { AddMenuItem(); }

// Any other link type gets the plain link caption without touching the table. A missing head
// leaves the fields as they were, so on a fresh entry the caption has blanks for number and name.
String TInvoiceApprovalMsgNotifyInfo::GetItemCaption() {
  if (LinkType != LinkType::_cbNotifyLinkTypeInvoice) return LinkCaption();
  TTableAPInvoiceHead& heads =
      *OpenTableForDatabase<TTableAPInvoiceHead>(&ThreadDatabase(), fApInvHeadTable, false);
  heads.SetIndexNumber(0);
  if (heads.Findkey({Variant::Integer(LinkRecId)})) {
    InvoiceId = heads.vqFieldByName(u"InvoiceNumber")->GetAsString();
    SourceCompany = heads.vqFieldByName(u"Vendor")->GetAsString();
    SourceCompanyName = heads.vqFieldByName(u"VendorName")->GetAsString();
  }
  return FormatCatalogMessage(u"Reikningur nr. %s frá %s þarfnast samþykktar",
                              {InvoiceId, SourceCompanyName}, 3043176);
}

void TInvoiceApprovalMsgNotifyInfo::OpenView() {
  if (DisplayHelper() != nullptr) {
    DisplayHelper()->ShowList(kShowInvoicesToApprove, {LinkRecId}, {}, {});
  }
}

// LinkRecId is itself the payables head's id, so no lookup is needed before showing the record.
void TInvoiceApprovalMsgNotifyInfo::OpenSingle() {
  if (DisplayHelper() != nullptr) DisplayHelper()->ShowRecord(kShowAPInvoice, LinkRecId, 0);
}

void TInvoiceApprovalMsgNotifyInfo::OpenSingle(const TNotifyMenuItem&) { OpenSingle(); }

// Needs no display helper, as the message itself is the whole content.
void TEDINotifyInfo::OpenSingle() { ShowInformation(NotifyMessage); }
void TEDINotifyInfo::OpenSingle(const TNotifyMenuItem&) { OpenSingle(); }

}  // namespace brennic

// The inbox entries: the class of each notify type and its copies, the captions of approval and
// e-document entries, what opening each kind asks of the user interface, and its menu entry.
#include "documents/notify/notify_info.h"

#include <gtest/gtest.h>

#include <functional>

#include "documents/edoc/bdocs_data_service.h"
#include "documents/notify/notify_info_kinds.h"
#include "foundation/message_dialogs.h"
#include "notify_fixture.h"
#include "ubl_documents.h"

namespace brennic::test {
namespace {

using Action = TComboBox_GeUnimazeTransGroups;
using Process = TComboBox_GeUBLMessageProcessStatus;

// The id given here is what the opening test stores as Vendor on the invoice heads, and the name
// is what the captions show.
String Party(const String& id, const String& name) {
  return u"<cac:Party><cac:PartyIdentification><cbc:ID>" + id +
         u"</cbc:ID></cac:PartyIdentification><cac:PartyName><cbc:Name>" + name +
         u"</cbc:Name></cac:PartyName></cac:Party>";
}
// Number INV-7 and this supplier's id together match the open and the posted invoice head in the
// opening test. Changing either one here breaks those look-ups.
const String kInvoice = UblInvoice(
    u"<cbc:ID>INV-7</cbc:ID><cbc:IssueDate>2024-01-10</cbc:IssueDate>"
    u"<cac:AccountingSupplierParty>" +
    Party(u"5501692829", u"Birgir hf.") + u"</cac:AccountingSupplierParty>");
// Has the same supplier part as the invoice but another root element and number, so its caption
// shows that credit notes are read too.
const String kCreditNote =
    UblDocument(u"CreditNote",
                u"<cbc:ID>CN-3</cbc:ID><cbc:IssueDate>2024-01-10</cbc:IssueDate>"
                u"<cac:AccountingSupplierParty>" +
                    Party(u"5501692829", u"Birgir hf.") + u"</cac:AccountingSupplierParty>");
// An order names its sender elsewhere: in the seller party, under the registered name of the legal
// entity. The caption must find Seljandi ehf. there, since this document has no party name
// element.
const String kOrder = UblDocument(
    u"Order",
    u"<cbc:ID>PO-9</cbc:ID><cbc:IssueDate>2024-01-10</cbc:IssueDate><cac:SellerSupplierParty>"
    u"<cac:Party><cac:PartyIdentification><cbc:ID>S-1</cbc:ID></cac:PartyIdentification>"
    u"<cac:PartyLegalEntity><cbc:RegistrationName>Seljandi ehf.</cbc:RegistrationName>"
    u"</cac:PartyLegalEntity></cac:Party></cac:SellerSupplierParty><cac:OrderLine><cac:LineItem>"
    u"<cbc:ID>1</cbc:ID><cbc:Quantity unitCode=\"EA\">1</cbc:Quantity><cac:Item><cbc:Name>Vara"
    u"</cbc:Name></cac:Item></cac:LineItem></cac:OrderLine>");

// The texts of the dialogs shown while it lives.
class DialogCapture {
 public:
  // The callback holds a pointer to this object, so the object must stay where it is while
  // installed. The second argument of the callback is ignored.
  DialogCapture() {
    DialogLogProc = [this](const String& text, int) { shown.push_back(text); };
  }
  // Clears the callback instead of restoring an earlier one, so two captures must not overlap.
  ~DialogCapture() { DialogLogProc = nullptr; }
  std::vector<String> shown;
};

// Ledger stores a message and UblEntry builds the inbox entry that points to it. Together they let
// a test go from document text to caption or opened record without the notification tables.
class NotifyInfo : public NotifyTest {
 protected:
  // The counter gives each message its own id, M-1, M-2 and so on, so a test can store the same
  // document many times. Returns the record id of the ledger head.
  int32_t Ledger(Action action, const String& xml,
                 Process process = Process::_cbUBLMsgStatusReceived) {
    TUBLMessageLedgerModel model;
    model.MessageId = u"M-" + IntToStr(++fMessages);
    model.MessageAction = action;
    model.MessageProcessStatus = process;
    model.XmlStr = xml;
    return TBDOCvqDataService().AddToMessageLedger(model);
  }
  // The record id is not checked here, so a test may also build an entry for a ledger head that
  // does not exist.
  std::unique_ptr<TUBLMsgNotifyInfo> UblEntry(int32_t ledgerRecId) {
    auto info = std::make_unique<TUBLMsgNotifyInfo>();
    info->NotifyType = NotifyType::_cbNotifyNewUBLMessage;
    info->LinkType = NotifyLink::_cbNotifyLinkTypeUBLMessage;
    info->LinkRecId = ledgerRecId;
    info->SetDisplayHelper(display);
    return info;
  }
  // Shared between the test and its entries: the entries report to it, and the test reads the
  // calls afterwards.
  std::shared_ptr<RecordingDisplay> display = std::make_shared<RecordingDisplay>();

 private:
  int fMessages = 0;
};

// The factory chooses the class from the notify type. Copying works for the e-document and
// approval classes; for the EDI class the factory returns null.
TEST_F(NotifyInfo, EachTypeHasItsClassAndOnlyEDocumentAndApprovalEntriesCopy) {
  TNotifyInfoFactory factory;
  const struct {
    NotifyType type;
    const char* kind;  // nullptr: no class
  } cases[] = {{NotifyType::_cbNotifyNotSet, nullptr},
               {NotifyType::_cbNotifyNewUBLMessage, "ubl"},
               {NotifyType::_cbNotifyInvoiceApproval, "approval"},
               {NotifyType::_cbNotifyNewEDICUSRES, "edi"},
               {NotifyType::_cbNotifyNewEDIOrder, "edi"}};
  // Declared outside the loop so that it outlives the entries that hold a pointer to it.
  TNotifyMenuItem menu;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto info = factory.GetNotifyInfoObject(c.type);
    // Works out the actual class by trying the casts in turn. An object of none of the three
    // classes is reported as base and fails the comparison.
    const char* kind = info == nullptr                                           ? nullptr
                       : dynamic_cast<TUBLMsgNotifyInfo*>(info.get()) != nullptr ? "ubl"
                       : dynamic_cast<TInvoiceApprovalMsgNotifyInfo*>(info.get()) != nullptr
                           ? "approval"
                       : dynamic_cast<TEDINotifyInfo*>(info.get()) != nullptr ? "edi"
                                                                              : "base";
    // This comparison treats two null pointers as equal, which is how the type without a class
    // passes.
    EXPECT_STREQ(kind, c.kind);
    if (info == nullptr) continue;
    info->NotifyType = c.type;
    info->NotifyStatusRecId = 11;
    info->UserId = u"A";
    info->LinkRecId = 12;
    info->NotifyMessage = u"Skilaboð";
    info->Received = 45000.5;
    info->SetNotifyMenuItemLink(&menu);
    info->SetDisplayHelper(display);
    auto copy = factory.GetNotifyInfoObjectCopy(*info);
    // Building a string from kind is possible here because the null case has already left the
    // loop.
    if (std::string(c.kind) == "edi") {
      EXPECT_EQ(copy, nullptr);
      TEDINotifyInfo assigned;
      assigned.Assign(*info);
      // Assigning from an entry of the same class copies nothing either: the user stays empty
      // although the source has A.
      EXPECT_EQ(assigned.UserId, u"");
      continue;
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->NotifyType, c.type);
    EXPECT_EQ(copy->NotifyStatusRecId, 11);
    EXPECT_EQ(copy->UserId, u"A");
    EXPECT_EQ(copy->LinkRecId, 12);
    EXPECT_EQ(copy->NotifyMessage, u"Skilaboð");
    EXPECT_EQ(copy->Received, 45000.5);
    // The copy points to the same menu object, not to a menu of its own.
    EXPECT_EQ(copy->NotifyInfoMenuItemLink(), &menu);
    // The display helper is not copied: opening the copy shows nothing.
    copy->OpenView();
    // The original holds this same display, so a copied helper would have recorded a list call for
    // record 12.
    EXPECT_TRUE(display->calls.empty());
  }
}

// The caption is built from the linked invoice head at the time of asking, so it depends on that
// head still being there.
TEST_F(NotifyInfo, AnApprovalEntryNamesItsInvoiceAndVendorWhileTheHeadIsThere) {
  const int32_t head =
      AddClassRow(IDTABLEAPINVOICEHEAD, {{u"Vendor", Variant::Str(u"V1")},
                                         {u"VendorName", Variant::Str(u"Birgir hf.")},
                                         {u"InvoiceNumber", Variant::Str(u"R-1")}});
  TInvoiceApprovalMsgNotifyInfo info;
  info.LinkType = NotifyLink::_cbNotifyLinkTypeInvoice;
  info.LinkRecId = head;
  EXPECT_EQ(info.GetItemCaption(), u"Reikningur nr. R-1 frá Birgir hf. þarfnast samþykktar");
  TInvoiceApprovalMsgNotifyInfo removed;
  removed.LinkType = NotifyLink::_cbNotifyLinkTypeInvoice;
  removed.LinkRecId = head + 1;
  // Without the head, the number and the vendor name are empty but the sentence around them stays,
  // hence the double spaces.
  EXPECT_EQ(removed.GetItemCaption(), u"Reikningur nr.  frá  þarfnast samþykktar");
  removed.LinkType = NotifyLink::_cbNotifyLinkTypeItem;
  removed.LinkRecId = 5;
  // For a link that is not an invoice the caption falls back to the name of the link type with the
  // record id in brackets.
  EXPECT_EQ(removed.GetItemCaption(), u"Vara (5)");

  TNotifyMenuItem menu;
  info.SetNotifyMenuItemLink(&menu);
  info.SetDisplayHelper(display);
  // Must come after the menu link is set, because the new item is added to that menu.
  info.InitMenuItems();
  ASSERT_EQ(menu.Items().size(), 1u);
  // The menu owns the item and the entry keeps a plain pointer to it, so that pointer is valid no
  // longer than the menu's item.
  EXPECT_EQ(menu.Items()[0].get(), info.InvAppMenuItem);
  EXPECT_EQ(menu.Items()[0]->Caption, u"Reikningur nr. R-1 frá Birgir hf. þarfnast samþykktar");
  menu.Items()[0]->Click();
  info.OpenView();
  // Clicking the menu item opens the single record, while OpenView asks for a list with the head
  // as its key. The two calls arrive in that order.
  EXPECT_EQ(display->calls, (std::vector<String>{u"record 1 " + IntToStr(head) + u" 0",
                                                 u"list 0 " + IntToStr(head)}));
}

// The message action decides how the text is read. In the last case a valid invoice stored under a
// catalogue action leaves number and sender empty.
TEST_F(NotifyInfo, AnEDocumentEntryNamesItsDocumentAndItsSender) {
  const struct {
    const char* name;
    Action action;
    // Refers to the constants above, which outlive the table.
    const String& xml;
    const char16_t* caption;
  } cases[] = {
      {"invoice", Action::_cbSubmitInvoice, kInvoice, u"Reikningur nr. INV-7 frá Birgir hf."},
      {"credit note", Action::_cbCorrectWithCredit, kCreditNote,
       u"Reikningur nr. CN-3 frá Birgir hf."},
      {"order", Action::_cbSubmitOrder, kOrder, u"Reikningur nr. PO-9 frá Seljandi ehf."},
      {"another action", Action::_cbSubmitCatalogue, kInvoice, u"Reikningur nr.  frá "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UblEntry(Ledger(c.action, c.xml))->GetItemCaption(), c.caption);
  }
  const auto other = UblEntry(Ledger(Action::_cbSubmitInvoice, kInvoice));
  // With another link type the ledger message is not consulted: the caption is the name of the
  // link type and the record id.
  other->LinkType = NotifyLink::_cbNotifyLinkTypeEDIMessage;
  EXPECT_EQ(other->GetItemCaption(), u"EDI Skeyti (" + IntToStr(other->LinkRecId) + u")");
}

// The process status selects where to search, and the supplier id and invoice number from the
// document find the record. Finding nothing leads to a dialog with the number, and a message that
// is still received leads to neither a record nor a dialog.
TEST_F(NotifyInfo, OpeningAnEDocumentEntryShowsWhatTheMessageBecame) {
  const int32_t open = AddClassRow(
      IDTABLEAPINVOICEHEAD,
      {{u"Vendor", Variant::Str(u"5501692829")}, {u"InvoiceNumber", Variant::Str(u"INV-7")}});
  // Has the same vendor and number as the open invoice, so the process status alone decides which
  // of the two is shown.
  const int32_t posted = AddClassRow(
      IDTABLEAPPOSTEDINVOICEHEAD,
      {{u"Vendor", Variant::Str(u"5501692829")}, {u"InvoiceNumber", Variant::Str(u"INV-7")}});
  // INV-8 exists in the purchase journal and not in payables. A processed message finds it there
  // as kind 2, while a booked one does not look there and gets the dialog.
  const int32_t journal = AddClassRow(IDTABLEPOJHEAD, {{u"Vendor", Variant::Str(u"5501692829")},
                                                       {u"InvoiceNumber", Variant::Str(u"INV-8")}});
  const String inv8 =
      UblInvoice(u"<cbc:ID>INV-8</cbc:ID><cac:AccountingSupplierParty>" +
                 Party(u"5501692829", u"Birgir hf.") + u"</cac:AccountingSupplierParty>");
  // No head has this number, so the processed case runs through both searches without a result.
  const String inv9 =
      UblInvoice(u"<cbc:ID>INV-9</cbc:ID><cac:AccountingSupplierParty>" +
                 Party(u"5501692829", u"Birgir hf.") + u"</cac:AccountingSupplierParty>");
  const struct {
    const char* name;
    Process process;
    const String& xml;
    std::vector<String> calls, dialogs;
  } cases[] = {
      {"processed: the payables invoice",
       Process::_cbUBLMsgStatusProcessed,
       kInvoice,
       {u"record 1 " + IntToStr(open) + u" 0"},
       {}},
      {"processed: the purchase-journal invoice",
       Process::_cbUBLMsgStatusProcessed,
       inv8,
       {u"record 2 " + IntToStr(journal) + u" 0"},
       {}},
      {"processed: neither",
       Process::_cbUBLMsgStatusProcessed,
       inv9,
       {},
       {u"Information: Fann ekki reikning með rekningsnúmeri: INV-9"}},
      {"booked: the posted invoice",
       Process::_cbUBLMsgStatusProcessedAndBooked,
       kInvoice,
       {u"record 1 " + IntToStr(posted) + u" 0"},
       {}},
      {"booked: not posted",
       Process::_cbUBLMsgStatusProcessedAndBooked,
       inv8,
       {},
       {u"Information: Fann ekki reikning með rekningsnúmeri: INV-8"}},
      {"cancelled",
       Process::_cbUBLMsgStatusProcessCancelled,
       kInvoice,
       {},
       {u"Information: Hætt var við úrvinnslu á þessum reikningi: INV-7"}},
      {"received", Process::_cbUBLMsgStatusReceived, kInvoice, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The display lasts for the whole test, so the calls of the previous case have to be removed
    // first.
    display->calls.clear();
    // A new capture for each round starts with an empty list and is taken down before the next one
    // is installed.
    DialogCapture dialogs;
    UblEntry(Ledger(Action::_cbSubmitInvoice, c.xml, c.process))->OpenSingle();
    EXPECT_EQ(display->calls, c.calls);
    EXPECT_EQ(dialogs.shown, c.dialogs);
  }
  display->calls.clear();
  UblEntry(17)->OpenView();
  // No ledger head 17 is stored, yet the call is made: the list view passes the link id on without
  // reading the message.
  EXPECT_EQ(display->calls, std::vector<String>{u"list 1 17"});
  // Without a display helper nothing is opened.
  const auto bare =
      UblEntry(Ledger(Action::_cbSubmitInvoice, kInvoice, Process::_cbUBLMsgStatusProcessed));
  bare->SetDisplayHelper(nullptr);
  bare->OpenSingle();
  bare->OpenView();
  // The earlier call is still the only one, although the message is processed and its invoice
  // exists.
  EXPECT_EQ(display->calls, std::vector<String>{u"list 1 17"});
}

// An EDI entry carries its whole content in its message text: it is the caption, and opening the
// entry shows it in a dialog.
TEST_F(NotifyInfo, AnEDIEntryShowsItsMessageAndAddsNoMenuEntry) {
  TEDINotifyInfo info;
  info.NotifyMessage = u"Tollsvar barst";
  TNotifyMenuItem menu;
  info.SetNotifyMenuItemLink(&menu);
  info.InitMenuItems();
  info.OpenView();
  // The menu is linked, so its staying empty comes from the entry itself and not from a missing
  // menu.
  EXPECT_TRUE(menu.Items().empty());
  EXPECT_EQ(info.GetItemCaption(), u"Tollsvar barst");
  DialogCapture dialogs;
  info.OpenSingle();
  EXPECT_EQ(dialogs.shown, std::vector<String>{u"Information: Tollsvar barst"});
}

}  // namespace
}  // namespace brennic::test

// The message ledger of the e-document data service: heads with their text in pieces, the
// look-ups and updates of one head, and the errors that name the operation.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/table_ids.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/ubl_reader.h"
#include "edoc_data_fixture.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "ubl_documents.h"

namespace brennic::test {
namespace {

using Process = TComboBox_GeUBLMessageProcessStatus;
using Destination = TComboBox_GeUBLDocumentDestination;
using MsgStatus = TComboBox_GeUnimazeMessageStatus;

// Each test gets a new fixture object, so head numbering and table contents do not carry over. The
// tests store heads through Add and then ask the service about them by the record id that Add
// returned or by the message id they passed in.
class MessageLedger : public EDocDataTest {
 protected:
  // Returns the record id of the stored head. The action, transfer, sender and destination are
  // fixed here so that the first test can compare them after reading back. Changing one of them
  // means changing the expectations there.
  int32_t Add(const String& messageId, const String& xml,
              Process process = Process::_cbUBLMsgStatusReceived) {
    TUBLMessageLedgerModel model;
    model.MessageId = messageId;
    model.XmlStr = xml;
    model.MessageProcessStatus = process;
    model.MessageAction = TComboBox_GeUnimazeTransGroups::_cbCorrectWithCredit;
    model.Transfer = TComboBox_GeUBLMessageTransfer::_cbUBLMsgTransferOutbound;
    model.SourcePartyInfo = u"0196:5501692829";
    model.MessageDestination = Destination::_cbUBLDePOPurchaseOrders;
    return service.AddToMessageLedger(model);
  }
  // One text per stored piece, such as 1|2|1 for head 1, second piece, message type 1. The piece's
  // own text is left out and has to be read from TheMemo.
  std::vector<String> Lines() {
    return Rows(IDTABLEGEUBLLINES, {u"HeadId", u"SequenceNumber", u"MessageType"});
  }
  TBDOCvqDataService service;
};

// The text is 4001 characters long, so it fills two pieces of 2000 and leaves one character for a
// third.
TEST_F(MessageLedger, TheTrimmedTextIsCutIntoPiecesOf2000AndReadsBackWhole) {
  const String text = String(4000, u'x') + u"é";
  // The white space around the text adds four characters before it and two after it. If it were
  // cut untrimmed, the third piece would hold seven characters instead of the single é checked
  // below.
  const int32_t id = Add(u"M-1", u"  \r\n" + text + u" \n");
  EXPECT_EQ(Lines(), (std::vector<String>{IntToStr(id) + u"|1|1", IntToStr(id) + u"|2|1",
                                          IntToStr(id) + u"|3|1"}));
  auto pieces = database->Factory(IDTABLEGEUBLLINES, u"COMPANY");
  // Index 0 walks the rows in record order, so Last lands on the piece stored last.
  pieces->SetIndexNumber(0);
  pieces->Last();
  EXPECT_EQ(pieces->vqFieldByName(u"TheMemo")->GetAsString(), u"é");
  // Both ways of reading, the bare text and the whole model, must join the pieces in sequence
  // without losing or adding a character at the seams.
  EXPECT_EQ(service.GetMessageLedgerDocFromRecId(id), text);
  const auto message = service.GetMessage(id);
  // The fields are read through this pointer below, so a null result has to end the test here.
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->XmlStr, text);
  EXPECT_EQ(message->MessageId, u"M-1");
  EXPECT_EQ(message->MessageAction, TComboBox_GeUnimazeTransGroups::_cbCorrectWithCredit);
  EXPECT_EQ(message->Transfer, TComboBox_GeUBLMessageTransfer::_cbUBLMsgTransferOutbound);
  EXPECT_EQ(message->SourcePartyInfo, u"0196:5501692829");
  EXPECT_EQ(message->MessageDestination, Destination::_cbUBLDePOPurchaseOrders);
}

// Three blanks trim down to nothing, so there is no piece to store. The head must still exist, and
// reading its text gives an empty string instead of an error.
TEST_F(MessageLedger, AnEmptyTextStoresTheHeadWithoutLines) {
  const int32_t id = Add(u"M-2", u"   ");
  EXPECT_TRUE(service.MessageExistsInLedger(id));
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(service.GetMessageLedgerDocFromRecId(id), u"");
}

// Storing a message is all or nothing: a failure at a later piece must also take back the head and
// the pieces already written.
TEST_F(MessageLedger, AFailingLineLeavesNeitherHeadNorLinesAndSaysWhatFailed) {
  // The next head's second piece is taken already, so its line cannot be stored.
  AddClassRow(IDTABLEGEUBLLINES,
              {{u"HeadId", Variant::Integer(1)}, {u"SequenceNumber", Variant::Integer(2)}});
  // The table of heads is empty, so the new head gets record id 1. Its 2500 characters need pieces
  // 1 and 2, and the planted row already holds 1|2. The failure therefore comes after the head and
  // the first piece have been written.
  const String raised = RaisedMessage([&] { Add(u"M-3", String(2500, u'y')); });
  // Searching backwards from position 0 can match at the start alone, so this checks that the
  // message begins with the operation's text.
  EXPECT_EQ(raised.rfind(u"Villa kom þegar reynt var skrá UBL skeyti: ", 0), 0u) << ToUtf8(raised);
  // A message longer than its prefix shows that the cause of the failure follows the operation's
  // text.
  EXPECT_GT(raised.size(),
            std::u16string_view(u"Villa kom þegar reynt var skrá UBL skeyti: ").size());
  EXPECT_FALSE(service.MessageExistsInLedger(u"M-3"));
  EXPECT_TRUE(Rows(IDTABLEGEUBLHEAD, {u"RecordId"}).empty());
  // What remains is the planted row, whose message type was not set and reads as 0. The new
  // message's first piece, 1|1|1, must be gone.
  EXPECT_EQ(Lines(), std::vector<String>{u"1|2|0"});
}

// The look-ups report a miss in their return value: false, 0, an empty text or a null pointer.
// Since one head is stored here, id + 1 serves as a record id that does not exist.
TEST_F(MessageLedger, OneHeadIsFoundByRecordIdOrMessageIdAndEdited) {
  const int32_t id = Add(u"M-4", u"<a/>");
  EXPECT_TRUE(service.MessageExistsInLedger(u"M-4"));
  EXPECT_FALSE(service.MessageExistsInLedger(id + 1));
  EXPECT_EQ(service.GetMessageLedgerRecId(u"M-4"), id);
  EXPECT_EQ(service.GetMessageLedgerRecId(u"M-404"), 0);
  EXPECT_EQ(service.GetMessageLedgerMessageId(id), u"M-4");
  EXPECT_EQ(service.GetMessageLedgerMessageId(id + 1), u"");
  EXPECT_EQ(service.GetMessage(id + 1), nullptr);

  EXPECT_FALSE(service.MessageHasAttachment(id));
  // The flag can be set through either key. It is switched on by message id and off by record id,
  // so each overload has a visible effect.
  service.UpdateMessageLedgerAttachmentFlag(u"M-4", true);
  EXPECT_TRUE(service.MessageHasAttachment(id));
  service.UpdateMessageLedgerAttachmentFlag(id, false);
  EXPECT_FALSE(service.MessageHasAttachment(id));
  service.UpdateMessageLedgerStatus(u"M-4", MsgStatus::_cbUnimazeMsgLogged);
  service.UpdateMessageLedgerValidationStatus(
      id, TComboBox_GeUBLMsgValidationStatus::_cbGeUBLMsgValidationRejected);
  // Missing heads change nothing and raise nothing.
  service.UpdateMessageLedgerStatus(u"M-404", MsgStatus::_cbUnimazeMsgFailedInProcessing);
  service.UpdateMessageLedgerAttachmentFlag(id + 1, true);
  // Unlike the status and flag updates above, the destination and process status changes return
  // whether the head was found.
  EXPECT_TRUE(service.SetMessageDestination(id, Destination::_cbUBLDeSOSalesOrders));
  EXPECT_FALSE(service.SetMessageDestination(id + 1, Destination::_cbUBLDeSOSalesOrders));
  EXPECT_FALSE(service.ChangeMessageDestination(id + 1, Destination::_cbUBLDeSOSalesOrders));
  // Read again after all the updates, the head shows the values written to it. The failed status
  // meant for M-404 has not reached it.
  const auto message = service.GetMessage(id);
  EXPECT_EQ(message->MessageStatus, MsgStatus::_cbUnimazeMsgLogged);
  EXPECT_EQ(message->ValidationStatus,
            TComboBox_GeUBLMsgValidationStatus::_cbGeUBLMsgValidationRejected);
  EXPECT_EQ(message->MessageDestination, Destination::_cbUBLDeSOSalesOrders);
  EXPECT_FALSE(message->HasAttachment);  // not read back

  EXPECT_TRUE(service.ChangeMessageProcessStatus(id, Process::_cbUBLMsgStatusProcessed));
  // Moving to processed keeps the destination chosen before.
  EXPECT_EQ(service.GetMessage(id)->MessageDestination, Destination::_cbUBLDeSOSalesOrders);
  EXPECT_TRUE(service.ChangeMessageProcessStatus(id, Process::_cbUBLMsgStatusReceived));
  // Going back to received clears the destination to unknown, so the message has to be given one
  // again.
  EXPECT_EQ(service.GetMessage(id)->MessageDestination, Destination::_cbUBLDeUnknown);
  EXPECT_FALSE(service.ChangeMessageProcessStatus(id + 1, Process::_cbUBLMsgStatusReceived));
}

// Of the three messages, the one already processed and booked is left out. The other two come back
// in the order they were stored, complete with their text.
TEST_F(MessageLedger, TheUnprocessedMessagesAreListedByStatusInRecordOrder) {
  using Type = TComboBox_GeUBLDocumentType;
  EXPECT_TRUE(service.GetUnprosessedMessages().empty());
  EXPECT_FALSE(service.HasUnprosessedMessages(Type::_cbUBLAllDocs));
  const int32_t first = Add(u"A", u"<a/>");
  Add(u"B", u"<b/>", Process::_cbUBLMsgStatusProcessedAndBooked);
  const int32_t third = Add(u"C", u"<c/>");
  const auto list = service.GetUnprosessedMessages();
  // The entries are indexed below, so a wrong count has to stop the test first.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->MessageRecordID, first);
  EXPECT_EQ(list[1]->MessageRecordID, third);
  EXPECT_EQ(list[1]->XmlStr, u"<c/>");
  // The waiting messages were stored with the purchase order destination, and the question for
  // sales orders is still answered with true.
  EXPECT_TRUE(service.HasUnprosessedMessages(Type::_cbUBLSalesOrders));
}

// The invoice has two references: A1 points to an outside address and A2 carries its file inside
// the document. Each kind is handled by its own call, and each call marks the message it was
// given.
TEST_F(MessageLedger, AnInvoicesReferencesMarkItsMessageAsHavingAttachments) {
  const int32_t external = Add(u"M-E", u"<a/>");
  const int32_t embedded = Add(u"M-B", u"<b/>");
  const auto invoice = ReadUblInvoice(UblInvoice(
      u"<cbc:ID>R-5</cbc:ID><cac:AdditionalDocumentReference><cbc:ID>A1</cbc:ID><cac:Attachment>"
      u"<cac:ExternalReference><cbc:URI>https://x.is/a</cbc:URI></cac:ExternalReference>"
      u"</cac:Attachment></cac:AdditionalDocumentReference>"
      u"<cac:AdditionalDocumentReference><cbc:ID>A2</cbc:ID><cac:Attachment>"
      u"<cbc:EmbeddedDocumentBinaryObject "
      u"filename=\"r.pdf\">aMOt</cbc:EmbeddedDocumentBinaryObject>"
      u"</cac:Attachment></cac:AdditionalDocumentReference>"));
  // A missing invoice gives a null result, not an error.
  EXPECT_EQ(service.GetAttachementExternalReferences(nullptr, u"M-E"), nullptr);
  const auto uris = service.GetAttachementExternalReferences(invoice, u"M-E");
  ASSERT_NE(uris, nullptr);
  // The embedded reference A2 adds nothing to this list, which holds outside addresses alone.
  EXPECT_EQ(*uris, std::vector<String>{u"https://x.is/a"});
  EXPECT_TRUE(service.MessageHasAttachment(external));
  // The same invoice was read, but the flag goes to the message named in the call, so the second
  // head is still unmarked.
  EXPECT_FALSE(service.MessageHasAttachment(embedded));
  service.GetAttachmentsEmbedded(invoice, embedded);
  EXPECT_TRUE(service.MessageHasAttachment(embedded));
  const auto plain = ReadUblInvoice(UblInvoice(u"<cbc:ID>R-6</cbc:ID>"));
  // An invoice without references gives a null pointer rather than an empty list, so callers must
  // test the pointer before using it.
  EXPECT_EQ(service.GetAttachementExternalReferences(plain, u"M-B"), nullptr);
}

// A text that is not recognised leaves the model's earlier value in place; it neither resets the
// value nor raises an error.
TEST_F(MessageLedger, TheExchangeTextsSetTheModelOnlyWhenTheyMatchExactly) {
  const struct {
    const char16_t* status;
    MsgStatus expected;
  } statuses[] = {{u"Pending delivery", MsgStatus::_cbUnimazeMsgPendingDelivery},
                  {u"Not set", MsgStatus::_cbUnimazeMsgNotSet},
                  {u"received", MsgStatus::_cbUnimazeMsgFailedInProcessing},
                  {u"", MsgStatus::_cbUnimazeMsgFailedInProcessing}};
  for (const auto& c : statuses) {
    TUBLMessageLedgerModel model;
    // The starting value differs from the results of the two matching texts, so it shows whether
    // the setter changed anything. The lower-case received and the empty text must leave it as it
    // is.
    model.MessageStatus = MsgStatus::_cbUnimazeMsgFailedInProcessing;
    model.SetMessageStatus(c.status);
    EXPECT_EQ(model.MessageStatus, c.expected) << ToUtf8(c.status);
  }
  using Group = TComboBox_GeUnimazeTransGroups;
  TUBLMessageLedgerModel model;
  model.SetMessageAction(u"SubmitBillingResponse");
  EXPECT_EQ(model.MessageAction, Group::_cbSubmitBillingResponse);
  // The lower-case spelling does not match, so the action set two lines earlier stays.
  model.SetMessageAction(u"submitorder");
  EXPECT_EQ(model.MessageAction, Group::_cbSubmitBillingResponse);
}

// The message id takes no part in the comparison, while the parties and the validation status do.
// A missing second message never counts as the same.
TEST_F(MessageLedger, AnErrorMessageIsTheSameByPartiesAndStatuses) {
  TUBLMessageLedgerModel source;
  source.SourcePartyInfo = u"0196:1";
  source.DestinationPartyInfo = u"0196:2";
  TUBLMessageLedgerModel same = TUBLMessageLedgerModel(source);
  same.MessageId = u"another";
  EXPECT_TRUE(service.CheckErrorMessageIsSame(source, &same));
  EXPECT_FALSE(service.CheckErrorMessageIsSame(source, nullptr));
  same.ValidationStatus = TComboBox_GeUBLMsgValidationStatus::_cbGeUBLMsgValidationIgnored;
  EXPECT_FALSE(service.CheckErrorMessageIsSame(source, &same));
  // Starts again from the source so that the destination party is the one difference. The previous
  // copy already differs in its validation status.
  TUBLMessageLedgerModel otherParty = TUBLMessageLedgerModel(source);
  otherParty.DestinationPartyInfo = u"0196:3";
  EXPECT_FALSE(service.CheckErrorMessageIsSame(source, &otherParty));
}

// Without the ledger's head file every head operation fails inside; the error names the
// operation by its own catalogue id.
class LedgerWithoutHeads : public EDocDataTest {
 protected:
  // Opens the tables without the one for heads, which makes the calls under test fail.
  LedgerWithoutHeads() : EDocDataTest({u"GEUBLLN", u"GECTRLN"}) {
    // Replaces the formatted text with the catalogue id in digits, so the tests can compare ids
    // without depending on the wording.
    MessageFormatHook = [](const String&, const FormatArgs&, int32_t id) { return IntToStr(id); };
  }
  // The hook is shared by the whole program. Left in place, it would turn the messages of later
  // tests into numbers.
  ~LedgerWithoutHeads() override { MessageFormatHook = nullptr; }
  TBDOCvqDataService service;
};

// The two overloads for the attachment flag have separate ids, 3043181 and 3043182, although they
// do the same work. The id for the validation status, 3045184, lies outside the run of the others
// and differs from 3043184 in one digit.
TEST_F(LedgerWithoutHeads, EachUpdateRaisesItsOwnMessage) {
  const struct {
    const char16_t* id;
    std::function<void()> call;
  } cases[] = {
      {u"3043180", [&] { service.MessageHasAttachment(1); }},
      {u"3043181", [&] { service.UpdateMessageLedgerAttachmentFlag(u"M", true); }},
      {u"3043182", [&] { service.UpdateMessageLedgerAttachmentFlag(1, true); }},
      {u"3043183",
       [&] { service.UpdateMessageLedgerStatus(u"M", MsgStatus::_cbUnimazeMsgLogged); }},
      {u"3045184",
       [&] {
         service.UpdateMessageLedgerValidationStatus(
             1, TComboBox_GeUBLMsgValidationStatus::_cbGeUBLMsgValidationIgnored);
       }},
      {u"3043184", [&] { service.AddToMessageLedger(TUBLMessageLedgerModel()); }},
  };
  for (const auto& c : cases) {
    // With the hook installed the raised text is the bare id, so an error that named another
    // operation would show up as a different number.
    EXPECT_EQ(RaisedMessage(c.call), c.id);
  }
}

}  // namespace
}  // namespace brennic::test

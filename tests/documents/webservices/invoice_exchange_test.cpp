// The e-invoice exchange contract: its records and requests written as the service expects them
// (expected XML by hand) and read back equal, its SOAP 1.2 envelope, actions and answers.
#include <gtest/gtest.h>

#include "documents/webservices/contract_test_support.h"
#include "documents/webservices/generated/invoice_exchange_contract.h"

namespace brennic::test {
namespace {

namespace ie = ws::invoice_exchange;

const std::string kNs = kExchangeNamespace;

// Writes one request through DispatcherSoap and checks it against a hand-written body. The
// envelopes are compared as outlines, so prefixes and attribute order don't matter, and the raw
// text is streamed on a mismatch.
template <class R>
void ExpectRequest(const R& request, std::u16string_view operation, const std::string& body) {
  // The writer takes untyped pointers, one per argument. Here the request record itself is the
  // single argument, and its members become the children of the operation's element.
  const void* args[] = {&request};
  const TWsRequest written = WriteWsRequest(Interface(u"DispatcherSoap"), operation, args);
  EXPECT_EQ(written.SoapVersion, TWsSoapVersion::kSoap12);
  EXPECT_EQ(XmlOutline(written.Envelope), XmlOutline(Soap12Envelope(body))) << written.Envelope;
  // The outline starts at the document element and drops the XML declaration, so the declaration
  // has to be checked on the raw text.
  EXPECT_TRUE(written.Envelope.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
}

using InvoiceExchange = ContractTest;

TEST_F(InvoiceExchange, RecordsKeepTheirElementOrderNamesAndOptionalMembers) {
  ie::MessageTrace trace;
  trace.Id = 7;
  trace.MessageGuidId = u"0f8fad5b-d9cb-469f-a165-70867728950e";
  trace.Timestamp = {u"2024-05-01T08:30:00.125+00:00"};
  trace.TraceArgument2 = u"b";
  ExpectRoundTrip(trace, "<MessageTrace xmlns=\"" + kNs +
                             "\"><Id>7</Id>"
                             "<MessageGuidId>0f8fad5b-d9cb-469f-a165-70867728950e</MessageGuidId>"
                             "<Timestamp>2024-05-01T08:30:00.125+00:00</Timestamp>"
                             "<TraceArgument2>b</TraceArgument2></MessageTrace>");

  ie::MessageLogEntry entry;
  // The character is written as its code number, not as a letter: u'E' becomes 69 and must read
  // back as the same character.
  entry.Severity = u'E';
  // An XML parser turns a raw carriage return and line feed into one line feed. The carriage
  // return therefore has to be written as &#13; or the text would not read back equal.
  entry.Message_ = u"Villa í skjali\r\nlína 2";
  ExpectRoundTrip(entry,
                  "<x:MessageLogEntry xmlns:x=\"" + kNs +
                      "\"><x:Severity>69</x:Severity>"
                      "<x:Message>Villa í skjali&#13;\nlína 2</x:Message></x:MessageLogEntry>");

  ie::DocumentInfo info;
  // An empty text is still a value: it is written as an empty Name element instead of being left
  // out.
  info.Name_ = u"";
  info.ContentType = u"application/xml";
  ExpectRoundTrip(info, "<DocumentInfo xmlns=\"" + kNs +
                            "\"><Name/>"
                            "<ContentType>application/xml</ContentType></DocumentInfo>");

  // A required member never set is written with its zero value; the nillable one is never nil.
  ie::MessageInfo message;
  message.Service = u"invoice";
  ExpectRoundTrip(message,
                  "<MessageInfo xmlns=\"" + kNs +
                      "\"><MessageId/>"
                      "<Service>invoice</Service><TransactionId>0</TransactionId></MessageInfo>");
}

TEST_F(InvoiceExchange, ListsHoldOneElementPerItemNamedAfterTheItem) {
  ie::GetMessageStatuses statuses;
  // The ids are carried as plain text, so short values like a1 serve here. Both the order and the
  // item name guid are part of what is compared.
  statuses.messageIds = {u"a1", u"b2"};
  ExpectRequest(statuses, u"GetMessageStatuses",
                "<GetMessageStatuses xmlns=\"" + kNs +
                    "\"><messageIds><guid>a1</guid>"
                    "<guid>b2</guid></messageIds></GetMessageStatuses>");

  ie::MessageAttributeQuery query;
  query.Type_ = u"eq";
  // The empty second item must still get its own element. If it were dropped, the list would read
  // back with one item instead of two.
  query.Arguments = {u"x", u""};
  ExpectRoundTrip(query,
                  "<MessageAttributeQuery xmlns=\"" + kNs +
                      "\"><Type>eq</Type>"
                      "<Arguments><string>x</string><string/></Arguments></MessageAttributeQuery>");

  ie::TestValidateResponse validation;
  validation.TestValidateResult = true;
  validation.schemaResult.emplace().SchemaErrors = {{{3, 14, u"bad"}}};
  // Type is the first member and XPath the fifth. The three empty initialisers between them leave
  // members without a value, and these produce no elements in the expected text.
  validation.schematronResult.emplace().SchematronEntries = {{{u"warning", {}, {}, {}, u"/a"}}};
  ExpectRoundTrip(validation,
                  "<TestValidateResponse xmlns=\"" + kNs +
                      "\">"
                      "<TestValidateResult>true</TestValidateResult><schemaResult><SchemaErrors>"
                      "<SchemaError><LineNumber>3</LineNumber><LinePosition>14</LinePosition>"
                      "<Message>bad</Message></SchemaError></SchemaErrors></schemaResult>"
                      "<schematronResult><SchematronEntries><SchematronEntry><Type>warning</Type>"
                      "<XPath>/a</XPath></SchematronEntry></SchematronEntries></schematronResult>"
                      "</TestValidateResponse>");
}

TEST_F(InvoiceExchange, RequestsAreTheirOperationsElementInTheServiceNamespace) {
  // A request without parameters still needs its operation's element in the body, since that
  // element is what the envelope carries for the operation.
  ExpectRequest(ie::Ping{}, u"Ping", "<Ping xmlns=\"" + kNs + "\"/>");
  ExpectRequest(ie::Authenticate{}, u"Authenticate", "<Authenticate xmlns=\"" + kNs + "\"/>");
  ExpectRequest(ie::GetPendingMessages{}, u"GetPendingMessages",
                "<GetPendingMessages xmlns=\"" + kNs + "\"/>");
  ExpectRequest(ie::GetPendingMessagesS{}, u"GetPendingMessagesS",
                "<GetPendingMessagesS xmlns=\"" + kNs + "\"/>");

  ie::CreateMessage create;
  // The payload is given as raw bytes and written as Base64. Its 10 bytes make three full groups
  // of three and one byte left over, so the result is 16 characters ending in two padding signs.
  // The flag "more" is never set here and is still written, as false.
  create.documentPayload = std::string("<Invoice/>");
  ExpectRequest(create, u"CreateMessage",
                "<CreateMessage xmlns=\"" + kNs +
                    "\"><more>false</more>"
                    "<documentPayload>PEludm9pY2UvPg==</documentPayload></CreateMessage>");

  // This request is written twice to tell an absent optional member from an empty one. With
  // errorMessage unset the element is missing.
  ie::SetStatusAsFailed failed;
  failed.messageId = u"m1";
  ExpectRequest(
      failed, u"SetStatusAsFailed",
      "<SetStatusAsFailed xmlns=\"" + kNs + "\"><messageId>m1</messageId></SetStatusAsFailed>");
  // Once errorMessage holds an empty text, the element appears with no content. The service can
  // thus see that a message was given, even though it is empty.
  failed.errorMessage = u"";
  ExpectRequest(failed, u"SetStatusAsFailed",
                "<SetStatusAsFailed xmlns=\"" + kNs +
                    "\"><messageId>m1</messageId><errorMessage/>"
                    "</SetStatusAsFailed>");

  // messageId is never assigned but is written as an empty element ahead of name. The expected
  // order is that of the contract, not the order in which the test sets members.
  ie::GetMessageAttributeValue attribute;
  attribute.name_ = u"status";
  ExpectRequest(attribute, u"GetMessageAttributeValue",
                "<GetMessageAttributeValue xmlns=\"" + kNs +
                    "\"><messageId/><name>status</name>"
                    "</GetMessageAttributeValue>");
}

TEST_F(InvoiceExchange, TheActionIsTheNamespaceASlashAndTheOperation) {
  const void* args[] = {nullptr};
  ie::GetMessageIdsByAttributeByQuery request;
  // The slot must be filled before the call, because the writer reads the record through this
  // pointer. The expected action joins the exchange namespace, a slash and the operation's name,
  // so its domain part follows the setting installed by the fixture.
  args[0] = &request;
  EXPECT_EQ(
      WriteWsRequest(Interface(u"DispatcherSoap"), u"GetMessageIdsByAttributeByQuery", args).Action,
      u"urn:exchange.test:dispatcher:messaging/GetMessageIdsByAttributeByQuery");
}

TEST_F(InvoiceExchange, AnswersFillOnlyTheFieldsTheyCarry) {
  const TWsInterface& dispatcher = Interface(u"DispatcherSoap");
  // The answer holds an element the record doesn't know, with a child of its own. The reader must
  // pass over it whole and still fill GetStatusSResult, while the two members missing from the
  // answer stay without a value.
  const auto without = ReadWsResult<ie::GetStatusSResponse>(
      dispatcher, u"GetStatusS",
      Soap12Envelope("<GetStatusSResponse xmlns=\"" + kNs +
                     "\"><GetStatusSResult>Sent</GetStatusSResult>"
                     "<Unknown><x/></Unknown></GetStatusSResponse>"));
  ASSERT_TRUE(without.has_value());
  EXPECT_EQ(without->GetStatusSResult, u"Sent");
  EXPECT_FALSE(without->lastErrorMessage.has_value());
  EXPECT_FALSE(without->invokeStatus.has_value());

  // The same namespace is bound to a prefix here instead of being the default. Elements have to be
  // matched by namespace and local name, and the two guid items must arrive in document order.
  const auto with = ReadWsResult<ie::GetMessageIdsByAttributeByQueryResponse>(
      dispatcher, u"GetMessageIdsByAttributeByQuery",
      Soap12Envelope(
          "<r:GetMessageIdsByAttributeByQueryResponse xmlns:r=\"" + kNs +
          "\">"
          "<r:GetMessageIdsByAttributeByQueryResult><r:guid>g1</r:guid><r:guid>g2</r:guid>"
          "</r:GetMessageIdsByAttributeByQueryResult></"
          "r:GetMessageIdsByAttributeByQueryResponse>"));
  ASSERT_TRUE(with.has_value());
  EXPECT_EQ(with->GetMessageIdsByAttributeByQueryResult, (std::vector<String>{u"g1", u"g2"}));

  // This answer has no result element, just invokeStatus. Its Message is present but empty, so the
  // optional member must hold an empty text and not be left unset as it would be for a missing
  // element.
  const auto status = ReadWsResult<ie::SetStatusAsReceivedSResponse>(
      dispatcher, u"SetStatusAsReceivedS",
      Soap12Envelope("<SetStatusAsReceivedSResponse xmlns=\"" + kNs +
                     "\"><invokeStatus>"
                     "<StatusFlag>OK</StatusFlag><Message></Message></invokeStatus></"
                     "SetStatusAsReceivedSResponse>"));
  ASSERT_TRUE(status->invokeStatus.has_value());
  EXPECT_EQ(status->invokeStatus->StatusFlag, u"OK");
  EXPECT_EQ(status->invokeStatus->Message_, std::optional<String>(u""));
}

// Deep trees (lists of records holding lists and dates) survive a write and a read.
TEST_F(InvoiceExchange, NestedListsOfRecordsRoundTrip) {
  ie::GetMessageStatusesResponse statuses;
  // Makes a list of two default records. The second is left untouched on purpose of the
  // comparison: it yields an empty MessageId and no Dispatches element, as that list was never
  // given a value.
  auto& result = statuses.GetMessageStatusesResult.emplace(2);
  result[0].MessageId = u"m1";
  // The first dispatch has a time and no status, the second a status and no time. In the expected
  // text a missing status disappears, whereas a missing time stays as an empty DispatchTime that
  // must read back equal to one never set.
  result[0].Dispatches.emplace(2);
  (*result[0].Dispatches)[0].DispatchTime = {u"2024-05-01T08:30:00Z"};
  (*result[0].Dispatches)[1].DispatchStatus = u"Failed";
  ExpectRoundTrip(
      statuses,
      "<GetMessageStatusesResponse xmlns=\"" + kNs +
          "\"><GetMessageStatusesResult>"
          "<MessageStatusInfo><MessageId>m1</MessageId><Dispatches><DispatchInfo><DispatchTime>"
          "2024-05-01T08:30:00Z</DispatchTime></DispatchInfo><DispatchInfo><DispatchTime/>"
          "<DispatchStatus>Failed</DispatchStatus></DispatchInfo></Dispatches></MessageStatusInfo>"
          "<MessageStatusInfo><MessageId/></MessageStatusInfo></GetMessageStatusesResult>"
          "</GetMessageStatusesResponse>");
}

// The members declared with a trailing underscore, and the XML names they are written under.
TEST_F(InvoiceExchange, RenamedMembersCarryTheirXmlNames) {
  // The records passed to DescriptorOf are temporaries that merely select a type. Record still
  // refers to the descriptor after they are gone, so a descriptor must not live inside the record
  // it describes.
  const struct {
    const TWsType& Record;
    std::u16string_view Member, XmlName;
  } kCases[] = {
      {DescriptorOf(ie::LogonInfo{}), u"Name_", u"Name"},
      {DescriptorOf(ie::DocumentInfo{}), u"Name_", u"Name"},
      {DescriptorOf(ie::NameValueParameters{}), u"Name_", u"Name"},
      {DescriptorOf(ie::SchemaError{}), u"Message_", u"Message"},
      {DescriptorOf(ie::MessageLogEntry{}), u"Message_", u"Message"},
      {DescriptorOf(ie::InvokeStatus{}), u"Message_", u"Message"},
      {DescriptorOf(ie::MessageLogEntryInfo{}), u"Message_", u"Message"},
      {DescriptorOf(ie::SchematronEntry{}), u"Type_", u"Type"},
      {DescriptorOf(ie::MessageAttributeValue{}), u"Type_", u"Type"},
      {DescriptorOf(ie::MessageAttributeQuery{}), u"Type_", u"Type"},
      {DescriptorOf(ie::GetMessageIdsByAttributeByQuery{}), u"name_", u"name"},
      {DescriptorOf(ie::SetMessageAttribute{}), u"name_", u"name"},
      {DescriptorOf(ie::GetMessageAttributeValue{}), u"name_", u"name"},
      {DescriptorOf(ie::GetGlobalMessageAttributeValue{}), u"name_", u"name"},
  };
  // Each case searches the descriptor's members by their C++ name, then compares the XML name
  // stored beside it.
  for (const auto& c : kCases) {
    const TWsMember* found = nullptr;
    for (const TWsMember& member : c.Record.Members) {
      if (member.Name == c.Member) found = &member;
    }
    // This check has to stop the test, since the next line dereferences the pointer. The
    // wrong-name check below it doesn't stop, so the remaining cases still run.
    ASSERT_NE(found, nullptr) << ToUtf8(c.Record.Name);
    EXPECT_EQ(found->XmlName, c.XmlName) << ToUtf8(c.Record.Name);
  }
}

}  // namespace
}  // namespace brennic::test

// The online-banking contract: records and requests written as the banks' standard has them
// (expected XML by hand) and read back equal, the SOAP 1.1 envelope, and answers read by type.
#include <gtest/gtest.h>

#include "documents/webservices/contract_test_support.h"
#include "documents/webservices/generated/online_banking_contract.h"

namespace brennic::test {
namespace {

namespace ob = ws::online_banking;

const std::string kBase = "http://IcelandicOnlineBanking/2005/12/01/";
// This constant and the two after it are built from kBase when the program starts. Within one
// source file such constants are initialised in order of definition, so kBase must stay above
// them.
const std::string kPay = kBase + "PaymentTypes";
const std::string kCommon = kBase + "CommonTypes";
const std::string kStatementTypes = kBase + "StatementTypes";

// Builds a request from pointers to its arguments, listed in the order of the operation's
// parameters. The pointers carry no type, so each must point to exactly the type the contract
// expects at that position.
TWsRequest Request(std::u16string_view interface, std::u16string_view operation,
                   std::initializer_list<const void*> args) {
  // The span refers to the initialiser list's own array. That array lives until the caller's full
  // expression ends, which covers this call.
  return WriteWsRequest(Interface(interface), operation, std::span(args.begin(), args.size()));
}

using OnlineBanking = ContractTest;

TEST_F(OnlineBanking, AttributesRepeatedMembersAndRenamedMembers) {
  ob::Payments payments;
  payments.Out_.Account = u"0101-26-1234";
  // In_ is a repeated member: its two items become two In elements directly under Payments, with
  // no list element around them. The two flags never set here are still written as attributes with
  // the value false.
  payments.In_.resize(2);
  // Amounts are held as text, so the final zero of 1500.50 survives the round trip.
  payments.In_[0].Amount = {u"1500.50"};
  payments.In_[1].Amount = {u"-0.25"};
  payments.In_[1].Description = u"Leiga";
  ExpectRoundTrip(
      payments,
      "<p:Payments xmlns:p=\"" + kPay +
          "\" RollbackOnError=\"false\" "
          "IsOneToMany=\"false\"><p:Out><p:Account>0101-26-1234</p:Account><p:AccountOwnerID/>"
          "</p:Out><p:In><p:Amount>1500.50</p:Amount></p:In><p:In><p:Amount>-0.25</p:Amount>"
          "<p:Description>Leiga</p:Description></p:In></p:Payments>");

  ob::DiscountOrDefaultChargeBase charge;
  // Text is the element's own content while Days is an attribute on it, so this record has no
  // child elements.
  charge.Text = {u"500"};
  charge.Days = 10;
  ExpectRoundTrip(charge, "<DiscountOrDefaultChargeBase xmlns=\"" + kClaimTypes +
                              "\" Days=\"10\">500</DiscountOrDefaultChargeBase>");

  // Each receipt carries the Language attribute of the record it derives from.
  ob::Communication communication;
  // EMail is an optional member that also repeats, so it needs a value before its items can be
  // set. The second receipt has a language but no address, and the expected text keeps an empty
  // EmailAddress for it.
  communication.EMail.emplace(2);
  (*communication.EMail)[0].Language = u"IS";
  (*communication.EMail)[0].EmailAddress = u"a@b.is";
  (*communication.EMail)[1].Language = u"EN";
  ExpectRoundTrip(
      communication,
      "<Communication xmlns=\"" + kPay +
          "\"><EMail Language=\"IS\">"
          "<EmailAddress>a@b.is</EmailAddress></EMail><EMail Language=\"EN\"><EmailAddress/>"
          "</EMail></Communication>");

  ob::Error error{u"E12", u"Rangt"};
  ExpectRoundTrip(
      error, "<Error xmlns=\"" + kCommon + "\"><Code>E12</Code><Message>Rangt</Message></Error>");
}

// A claim's whole tree: keys, charges with their amounts and days, addresses and item rows.
TEST_F(OnlineBanking, AClaimInfoTreeRoundTrips) {
  ob::ClaimInfo info;
  // The key is filled by position: claimant, account, due date.
  info.Key = {u"5001012880", u"0101-26-1", {u"2024-01-31"}};
  info.DefaultCharge.ReferenceDate = ob::ReferenceDate::FinalDueDate;
  // The first value is the amount as text, the second the number of days. The two go to different
  // places in the XML, the amount to the content and the days to an attribute.
  info.DefaultCharge.First = ob::DiscountOrDefaultChargeBase{{u"950"}, 5};
  info.Discount.IsPostRefDate = true;
  // First is left unset and Second is set, so Second must become the first child of Discount. The
  // negative day count is written with its sign.
  info.Discount.Second = ob::DiscountOrDefaultChargeBase{{u"0.5"}, -3};
  info.CurrencyInformation.emplace().ReferenceRate = ob::ReferenceRate::NoteRate2;
  auto& printing = info.Printing.emplace();
  printing.PayorAddress.emplace().Name_ = u"Jón";
  printing.ItemRows.emplace(2);
  printing.Comments = std::vector<String>{u"a", u"b"};
  info.Status = ob::ClaimStatus::LegalCollection;
  info.DiscountAmount = TXsDecimal{u"12"};
  const std::string written = WriteWsRecord(info);
  // This tree has no full expected text. The round trip proves that nothing is lost, and the two
  // searches below pin down the exact wire form at the points where it is easiest to get wrong.
  EXPECT_TRUE(ReadWsRecord<ob::ClaimInfo>(written) == info) << written;
  // The search runs on the raw text, so attribute order and the lack of prefixes count here,
  // unlike in an outline. ReferenceDate was never set on the discount and is still expected, as
  // DueDate.
  EXPECT_NE(
      written.find("<Discount ReferenceDate=\"DueDate\" IsPostRefDate=\"true\"><Second Days=\"-3\">"
                   "0.5</Second></Discount>"),
      std::string::npos)
      << written;
  // The enumerator NoteRate2 is written as NoteRate. The fragment ends after this element, so it
  // fixes ReferenceRate as the first child and leaves open what follows.
  EXPECT_NE(written.find("<CurrencyInformation><ReferenceRate>NoteRate</ReferenceRate>"),
            std::string::npos);
}

TEST_F(OnlineBanking, EnumerationsWriteTheirWireTexts) {
  ob::ClaimsQuery query;
  query.Claimant = u"5001012880";
  // Enumerator names can differ from their wire texts: DueDate2 is written as DueDate and
  // Cancelled2 as Cancelled. On reading, the text must lead back to the enumerator with the digit,
  // which the round trip checks in both directions.
  query.Period.DateSpanReferenceDate = ob::DateSpanReferenceDate::DueDate2;
  query.Period.DateFrom = {u"2024-02-29"};
  query.Status = ob::ClaimStatus::Cancelled2;
  ExpectRoundTrip(
      query,
      "<ClaimsQuery xmlns=\"" + kClaimTypes +
          "\"><Claimant>5001012880</Claimant>"
          "<Period DateSpanReferenceDate=\"DueDate\"><DateFrom>2024-02-29</DateFrom></Period>"
          "<Status>Cancelled</Status></ClaimsQuery>");
  // With both optionals emptied, the Status element and the attribute on Period disappear. Period
  // itself stays, because its DateFrom still has a value.
  query.Status.reset();
  query.Period.DateSpanReferenceDate.reset();
  ExpectRoundTrip(query, "<ClaimsQuery xmlns=\"" + kClaimTypes +
                             "\"><Claimant>5001012880</Claimant>"
                             "<Period><DateFrom>2024-02-29</DateFrom></Period></ClaimsQuery>");
}

TEST_F(OnlineBanking, ListsAreOneElementHoldingTheirItems) {
  ob::AccountStatementResponse response;
  // Transactions is a single element around its items, in contrast to repeated members, which have
  // no such element. The amounts run 0.00, 1.00, 2.00, so a swapped or lost item shows up in the
  // comparison.
  response.Transactions.emplace(3);
  for (int i = 0; i < 3; ++i)
    (*response.Transactions)[i].Amount = {FromUtf8(std::to_string(i) + ".00")};
  std::string items;
  for (int i = 0; i < 3; ++i) {
    // An item and one of its own members share the name Transaction. The reader has to tell them
    // apart by depth, and the empty inner element must not be taken for another item.
    items += "<Transaction><TransactionDate/><BatchNumber/><RedeemingBank/><Transaction/><Amount>" +
             std::to_string(i) + ".00</Amount></Transaction>";
  }
  // Members that were never set appear as empty elements, but Status appears as Open, the text of
  // the value an untouched response holds.
  ExpectRoundTrip(response,
                  "<AccountStatementResponse xmlns=\"" + kStatementTypes +
                      "\"><Account/>"
                      "<Currency/><Overdraft/><Balance/><AvailableAmount/><Status>Open</Status>"
                      "<TotalAmountWaiting/><IBAN/><AccountOwnerID/><Transactions>" +
                      items + "</Transactions></AccountStatementResponse>");
}

TEST_F(OnlineBanking, RequestsUseSoap11AndTheCommonActionBase) {
  ob::ClaimKey key{u"5001012880", u"0101-26-1", {u"2024-01-31"}};
  std::vector<ob::ClaimKey2> keys(1);
  // The argument type is a list of ClaimKey2, which derives from ClaimKey. Assigning through the
  // base reference copies just the inherited part.
  static_cast<ob::ClaimKey&>(keys[0]) = key;
  const TWsRequest cancel = Request(u"IcelandicOnlineBankingClaimsSoap", u"CancelClaims", {&keys});
  EXPECT_EQ(cancel.SoapVersion, TWsSoapVersion::kSoap11);
  // The action is the common base plus the operation's name. It leaves out the Claims part that
  // the body's namespace has.
  EXPECT_EQ(cancel.Action, FromUtf8(kBase + "CancelClaims"));
  // The inherited members belong to the claim types namespace, while the keys and ClaimKey
  // elements around them belong to the service's own. The expected text therefore binds a prefix
  // on each inner element.
  EXPECT_EQ(XmlOutline(cancel.Envelope),
            XmlOutline(Soap11Envelope("<CancelClaims xmlns=\"" + kBase +
                                      "Claims\"><keys><ClaimKey>"
                                      "<c:ClaimantID xmlns:c=\"" +
                                      kClaimTypes +
                                      "\">5001012880</c:ClaimantID>"
                                      "<c:Account xmlns:c=\"" +
                                      kClaimTypes +
                                      "\">0101-26-1</c:Account>"
                                      "<c:DueDate xmlns:c=\"" +
                                      kClaimTypes +
                                      "\">2024-01-31</c:DueDate>"
                                      "</ClaimKey></keys></CancelClaims>")));

  const String id = u"OP-1";
  const ob::PaymentsStatus filter = ob::PaymentsStatus::GetErrors;
  // The two parameters are passed separately, a string and an enumeration, and become paymentID
  // and filter in that order.
  const TWsRequest result =
      Request(u"IcelandicOnlineBankingPaymentsSoap", u"GetPaymentsResult", {&id, &filter});
  EXPECT_EQ(result.Action, FromUtf8(kBase + "GetPaymentsResult"));
  EXPECT_EQ(
      XmlOutline(result.Envelope),
      XmlOutline(Soap11Envelope("<GetPaymentsResult xmlns=\"" + kBase +
                                "Payments\"><paymentID>OP-1"
                                "</paymentID><filter>GetErrors</filter></GetPaymentsResult>")));

  // The statements operations send their parameter object itself as the body's element.
  ob::CurrencyRateRequest rates;
  rates.currencyType = ob::CurrencyType::CustomsRate;
  rates.date = {u"2024-03-01T00:00:00Z"};
  const TWsRequest literal =
      Request(u"IcelandicOnlineBankingStatementsSoap", u"GetCurrencyRates", {&rates});
  // The action still comes from the operation GetCurrencyRates, although the body's element is
  // named CurrencyRateRequest.
  EXPECT_EQ(literal.Action, FromUtf8(kBase + "GetCurrencyRates"));
  ob::GetAccountStatement statement;
  statement.accountStatement.Account = u"0101-26-1";
  // A record number of 0 has to appear in the request as 0. The two dates were never set and are
  // expected as empty elements.
  statement.accountStatement.RecordFrom = 0;
  EXPECT_EQ(XmlOutline(Request(u"IcelandicOnlineBankingStatementsSoap", u"GetAccountStatement",
                               {&statement})
                           .Envelope),
            XmlOutline(Soap11Envelope("<GetAccountStatement xmlns=\"" + kBase +
                                      "Statements\"><accountStatement>"
                                      "<Account xmlns=\"" +
                                      kStatementTypes +
                                      "\">0101-26-1</Account><DateFrom "
                                      "xmlns=\"" +
                                      kStatementTypes + "\"/><DateTo xmlns=\"" + kStatementTypes +
                                      "\"/><RecordFrom xmlns=\"" + kStatementTypes +
                                      "\">0</RecordFrom>"
                                      "</accountStatement></GetAccountStatement>")));
  EXPECT_EQ(XmlOutline(literal.Envelope),
            XmlOutline(Soap11Envelope("<CurrencyRateRequest xmlns=\"" + kBase +
                                      "Statements\"><currencyType>"
                                      "CustomsRate</currencyType><date>2024-03-01T00:00:00Z</date>"
                                      "</CurrencyRateRequest>")));
}

TEST_F(OnlineBanking, TheSameWireTextReadsAsTheEnumerationOfItsNamespace) {
  // CompletedWithErrors is a wire text of two enumerations. In this answer Status belongs to the
  // claim types, so it must read as BatchStatus2::CompletedWithErrors2, and the payments answer
  // below gives the other enumeration for the same text.
  const auto claims = ReadWsResult<ob::ClaimOperationResult>(
      Interface(u"IcelandicOnlineBankingClaimsSoap"), u"CreateClaim",
      Soap11Envelope(
          "<CreateClaimResponse xmlns=\"" + kBase + "Claims\"><CreateClaimResult><c:ID xmlns:c=\"" +
          kClaimTypes + "\">7</c:ID><c:Status xmlns:c=\"" + kClaimTypes +
          "\">CompletedWithErrors</c:Status></CreateClaimResult></CreateClaimResponse>"));
  ASSERT_TRUE(claims.has_value());
  EXPECT_EQ(claims->ID, u"7");
  EXPECT_EQ(claims->Status, ob::BatchStatus2::CompletedWithErrors2);
  EXPECT_FALSE(claims->Success.has_value());

  // The result arrives in an element named Any in the payment types namespace. Its date and time
  // have no zone and must be kept as they stand, without one being added.
  const auto payments = ReadWsResult<ob::PaymentsResult>(
      Interface(u"IcelandicOnlineBankingPaymentsSoap"), u"GetPaymentResult",
      Soap11Envelope(
          "<GetPaymentResultResponse xmlns=\"" + kBase + "Payments\"><Any xmlns=\"" + kPay +
          "\"><ID>8</ID><Status>CompletedWithErrors</Status><DateOfPayment>2024-03-01T10:00:00"
          "</DateOfPayment></Any></GetPaymentResultResponse>"));
  ASSERT_TRUE(payments.has_value());
  EXPECT_EQ(payments->Status, ob::BatchStatus::CompletedWithErrors);
  EXPECT_EQ(payments->DateOfPayment, TXsDateTime{u"2024-03-01T10:00:00"});

  // The answer's items sit directly in the response, so the vector is read from the repeated
  // currencyRates elements themselves. The empty second element still counts as an item.
  const auto rates = ReadWsResult<std::vector<ob::currencyRates>>(
      Interface(u"IcelandicOnlineBankingStatementsSoap"), u"GetCurrencyRates",
      Soap11Envelope(
          "<CurrencyRateResponse xmlns=\"" + kBase +
          "Statements\"><currencyRates><c:CurrencyCode "
          "xmlns:c=\"" +
          kCommon + "\">EUR</c:CurrencyCode><c:SellingRate xmlns:c=\"" + kCommon +
          "\">150.123400</c:SellingRate></currencyRates><currencyRates/></CurrencyRateResponse>"));
  ASSERT_TRUE(rates.has_value());
  // The size must hold before the second item is indexed below.
  ASSERT_EQ(rates->size(), 2u);
  EXPECT_EQ((*rates)[0].CurrencyCode, u"EUR");
  // The rate is compared as text, including its two final zeros.
  EXPECT_EQ((*rates)[0].SellingRate, TXsDecimal{u"150.123400"});
  EXPECT_FALSE((*rates)[1].SellingRate.has_value());
}

}  // namespace
}  // namespace brennic::test

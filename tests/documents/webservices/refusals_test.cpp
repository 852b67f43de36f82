// Outside XML that is unsafe, malformed or not of its types is refused with an error naming the
// element or the offset, and no error shows a secret's value.
#include <gtest/gtest.h>

#include <functional>

#include "documents/webservices/contract_test_support.h"
#include "documents/webservices/generated/online_banking_contract.h"
#include "documents/webservices/generated/tax_return_contract.h"

namespace brennic::test {
namespace {

namespace ob = ws::online_banking;
namespace tr = ws::tax_return;

// Opens all the elements before closing any, so they nest instead of standing side by side: a
// depth of 2 gives <a><a></a></a>.
std::string Nested(int depth) {
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += "<a>";
  for (int i = 0; i < depth; ++i) xml += "</a>";
  return xml;
}

// The result is dropped because callers look for the exception. One case passes (64 << 20) + 1 =
// 67108865 spaces, one byte over the cap. The expected size error means the length must be judged
// before the text is looked at as XML.
void ReadPayments(const std::string& answer) {
  ReadWsResult<ob::PaymentsResult>(Interface(u"IcelandicOnlineBankingPaymentsSoap"), u"DoPayment",
                                   answer);
}

void ReadClaimsQuery(const std::string& content) {
  ReadWsRecord<ob::ClaimsQuery>("<ClaimsQuery xmlns=\"" + kClaimTypes + "\">" + content +
                                "</ClaimsQuery>");
}

// The wrapper's length matters to one case. The opening tag takes 55 bytes, so the first child's
// "<" is at offset 55 and its name at 56, the offset expected for edraSkjalId. A change to the tag
// or the namespace constant moves it.
void ReadDocument(const std::string& content) {
  ReadWsRecord<tr::csFylgiskjal>("<csFylgiskjal xmlns=\"" + kContract + "\">" + content +
                                 "</csFylgiskjal>");
}

void SubmitReturn(const String& markup) {
  // The markup is placed inside the XmlFramtal element of the request. It has to be well formed by
  // itself, otherwise a fragment could close that element early and add siblings such as a second
  // Sendandi.
  const TXmlData document{markup};
  const bool calculate = false;
  const String sender = u"s", contact = u"c";
  const void* args[] = {&document, &calculate, &sender, &contact};
  WriteWsRequest(Interface(u"ThjonusturSoap"), u"SkilaFramtali", args);
}

using Refusals = ContractTest;

TEST_F(Refusals, UnsafeMalformedAndMistypedXmlIsRefusedNamingWhere) {
  // Every text in Named must occur in the error's message. The bad values sit right at a boundary
  // where there is one: 2147483648 is one more than the largest 32-bit int, and abc is one
  // character short of a Base64 group of four.
  const struct {
    const char* Case;
    std::function<void()> Run;
    std::vector<std::u16string_view> Named;
  } kCases[] = {
      {"document type with an external entity",
       [] {
         // The declaration before the document type takes 21 bytes and "<!DOCTYPE " another 10,
         // which puts the type's name at offset 31.
         ReadPayments(
             "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
             "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r><ID>&e;"
             "</ID></r></s:Body></s:Envelope>");
       },
       {u"document type declaration", u"offset 31"}},
      {"malformed XML",
       [] { ReadPayments(Soap11Envelope("<r><ID>1</Id></r>")); },
       {u"not well formed", u"offset "}},
      {"elements deeper than the cap",
       [] { ReadPayments(Soap11Envelope(Nested(300))); },
       {u"deeper than 256 levels", u"\"a\"", u"offset "}},
      {"abc in an int",
       [] { ReadDocument("<edraSkjalId>abc</edraSkjalId>"); },
       {u"\"edraSkjalId\"", u"offset 56", u"\"abc\"", u"not an int"}},
      {"an int out of range",
       [] { ReadDocument("<utgafuNumer>2147483648</utgafuNumer>"); },
       {u"\"utgafuNumer\"", u"not an int"}},
      {"not Base64",
       [] { ReadDocument("<skjal>abc</skjal>"); },
       {u"\"skjal\"", u"not Base64 text"}},
      {"Maybe in a ClaimStatus",
       [] { ReadClaimsQuery("<Status>Maybe</Status>"); },
       {u"\"Status\"", u"\"Maybe\"", u"not a value of ClaimStatus"}},
      {"a wire text in another case",
       [] { ReadClaimsQuery("<Status>paid</Status>"); },
       {u"\"paid\"", u"not a value of ClaimStatus"}},
      {"Maybe in a boolean attribute",
       [] {
         // The faulty value is in an attribute here, and the message must call it an attribute
         // instead of naming just the element.
         ReadWsRecord<ob::DiscountCharge>("<DiscountCharge xmlns=\"" + kClaimTypes +
                                          "\" ReferenceDate=\"DueDate\" IsPostRefDate=\"Maybe\"/>");
       },
       {u"attribute \"IsPostRefDate\"", u"\"Maybe\"", u"not a boolean"}},
      {"a decimal with a comma",
       [] {
         ReadWsRecord<ob::ItemRow>("<ItemRow xmlns=\"" + kClaimTypes +
                                   "\"><Amount>1,5</Amount></ItemRow>");
       },
       {u"\"Amount\"", u"\"1,5\"", u"not a decimal"}},
      {"a date that does not exist",
       [] {
         // 2023 is not a leap year, so the form is right but the day doesn't exist. The check must
         // go beyond the pattern of digits.
         ReadWsRecord<ob::ClaimKey>("<ClaimKey xmlns=\"" + kClaimTypes +
                                    "\"><DueDate>2023-02-29</DueDate></ClaimKey>");
       },
       {u"\"DueDate\"", u"not a date"}},
      {"a fragment that closes its element",
       [] { SubmitReturn(u"<a/></XmlFramtal><Sendandi>x</Sendandi>"); },
       {u"\"SkilaFramtali.XmlFramtal\"", u"not well-formed XML"}},
      {"a fragment with a document type",
       [] { SubmitReturn(u"<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>"); },
       {u"\"SkilaFramtali.XmlFramtal\"", u"not well-formed XML"}},
      {"an answer over the size cap",
       [] { ReadPayments(std::string((64u << 20) + 1, ' ')); },
       {u"larger than 67108864 bytes"}},
      {"an answer that is no envelope", [] { ReadPayments("<r/>"); }, {u"not a SOAP envelope"}},
  };
  // Each case has its own try block, and its failures don't end the test, so one run reports on
  // the whole table. An exception of another type isn't caught here and ends the test.
  for (const auto& c : kCases) {
    try {
      c.Run();
      ADD_FAILURE() << c.Case << ": not refused";
    } catch (const EWebServiceError& error) {
      for (const std::u16string_view part : c.Named) {
        EXPECT_NE(error.Message().find(part), String::npos)
            << c.Case << ": " << ToUtf8(error.Message());
      }
    }
  }
}

TEST_F(Refusals, NothingHalfReadIsHandedOut) {
  // The ID can be read, but Lost is not a value of the status enumeration. The reader must throw
  // for the whole answer instead of returning a record with just the ID filled.
  const std::string answer = Soap11Envelope(
      "<DoPaymentResponse xmlns=\"http://IcelandicOnlineBanking/2005/12/01/Payments\"><r xmlns=\""
      "http://IcelandicOnlineBanking/2005/12/01/PaymentTypes\"><ID>1</ID><Status>Lost</Status></r>"
      "</DoPaymentResponse>");
  std::optional<ob::PaymentsResult> result;
  EXPECT_THROW(result = ReadWsResult<ob::PaymentsResult>(
                   Interface(u"IcelandicOnlineBankingPaymentsSoap"), u"DoPayment", answer),
               EWebServiceError);
  EXPECT_FALSE(result.has_value());
}

TEST_F(Refusals, ARequestThatCannotBeWrittenShowsNoPartOfASecret) {
  const String id = u"0101302989", year = u"2024", user = u"caller";
  const bool before = true;
  // XML 1.0 cannot carry the character 0x01, even as a reference. The hex escape ends after 01
  // because the letter t is not a hex digit.
  const String password = u"hunter2\x01topsecret";
  const void* args[] = {&id, &year, &before, &user, &password};
  try {
    WriteWsRequest(Interface(u"ThjonusturSoap"), u"FaUtreikningEinstaklinga", args);
    FAIL() << "written with a character XML cannot carry";
  } catch (const EWebServiceError& error) {
    const String& message = error.Message();
    // The message names the operation and the parameter, so the cause can be found without the
    // value.
    EXPECT_NE(message.find(u"\"FaUtreikningEinstaklinga.pass\""), String::npos) << ToUtf8(message);
    // The parts cover the text on both sides of the bad character. The lone "2" is strict: the
    // message may not contain that digit anywhere, so an offset such as 12 or the year argument
    // would fail too.
    for (const std::u16string_view part : {u"hunter", u"topsecret", u"2"}) {
      EXPECT_EQ(message.find(part), String::npos) << ToUtf8(message);
    }
  }
}

}  // namespace
}  // namespace brennic::test

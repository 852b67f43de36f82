// The JSON form of the health-insurance models: what the suite's other programs read and write,
// the reading rules for keys and values, the refusal of malformed texts with nothing of the text
// in the error, and Clone through the form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/exception.h"
#include "tables/so/si/si_json.h"
#include "tables/so/si/si_member_listing.h"
#include "tables/so/si/si_models.h"

namespace brennic {
namespace {

// Stands for a null result in the table of expected texts. It is not JSON, so it cannot be
// confused with the text of an object that was read.
constexpr const char* kNoObject = "<no object>";

// One input and its single expected outcome. The class is given as a function, so cases for
// different model classes fit in one table and the class information is fetched when the test
// runs.
struct ReadCase {
  const char* name;
  const TSIClassInfo& (*modelClass)();
  const char16_t* input;
  const char* written;  // the text the object read writes, kNoObject, or the error's text
};

class ReadAndWrite : public ::testing::TestWithParam<ReadCase> {};

// Reads the text and writes the object back, so each case checks reading and writing together. The
// written text, the absence of an object and the error message all end up in one string, which
// lets a single comparison cover the three outcomes.
TEST_P(ReadAndWrite, GivesTheFormOfTheSuite) {
  const ReadCase& c = GetParam();
  std::string outcome;
  try {
    auto object = JsonToObject(c.input, c.modelClass());
    outcome = object ? ToUtf8(ObjectToJsonString(*object)) : kNoObject;
  } catch (const ESIJsonError& e) {
    outcome = ToUtf8(e.Message());
  }
  EXPECT_EQ(outcome, c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadAndWrite,
    ::testing::Values(
        ReadCase{"AMissingKeyKeepsTheConstructorsDefault", &TSIPaymentTypeSettings::StaticClassInfo,
                 u"{\"paymentTypeNumber\":3}",
                 "{\"payerNumber\":\"6503090220\",\"paymentTypeNumber\":3,"
                 "\"sIDiscountAllowed\":false,\"sIDiscountItem\":\"\"}"},
        ReadCase{"ADerivedKeyInCapitalsSetsItsMember", &TSIPaymentTypeSettings::StaticClassInfo,
                 u"{\"PAYERNUMBER\":\"1\",\"FSIDISCOUNTITEM\":\"V\"}",
                 "{\"payerNumber\":\"1\",\"paymentTypeNumber\":0,"
                 "\"sIDiscountAllowed\":false,\"sIDiscountItem\":\"V\"}"},
        ReadCase{"AFixedKeyInCapitalsIsIgnored", &TSIReply::StaticClassInfo,
                 u"{\"TOKST\":1,\"Code\":4,\"code\":5}",
                 "{\"tokst\":0,\"code\":5,\"villulysing\":\"\"}"},
        ReadCase{"UnknownKeysAreSkippedAtAnyDepth", &TSIReply::StaticClassInfo,
                 u"{\"x\":{\"y\":[1,{\"z\":[[{}]]}],\"tokst\":7},\"tokst\":1,\"w\":null}",
                 "{\"tokst\":1,\"code\":0,\"villulysing\":\"\"}"},
        ReadCase{"TheLiteralNullIsNoObject", &TSISettings::StaticClassInfo, u"null", kNoObject},
        ReadCase{"AnEmptyTextIsNoObject", &TSISettings::StaticClassInfo, u"", kNoObject},
        ReadCase{"AnArrayIsNotAnObject", &TSISettings::StaticClassInfo, u"[]",
                 "The input value is not a valid Object"},
        ReadCase{"AStringIsNotAnObject", &TSIReply::StaticClassInfo, u"\"tokst\"",
                 "The input value is not a valid Object"},
        ReadCase{"LettersOutsideAsciiAreEscaped", &TSIReply::StaticClassInfo,
                 u"{\"villulysing\":\"þ\\\"\\\\\\n\\u00e6\\ud83d\\ude00\\u007f\"}",
                 "{\"tokst\":0,\"code\":0,\"villulysing\":\"\\u00fe\\\"\\\\\\u000a\\u00e6"
                 "\\ud83d\\ude00\x7f\"}"},
        ReadCase{"DateTimeZeroAndMilliseconds", &TSIExtendedReply::StaticClassInfo,
                 u"{\"dagsetningsott\":\"2024-02-29T13:05:09Z\"}",
                 "{\"radnumer_si\":0,\"dagsetningsott\":\"2024-02-29T13:05:09.000Z\","
                 "\"tokst\":0,\"code\":0,\"villulysing\":\"\"}"},
        ReadCase{"CeilingsKeepTheirPoint", &TSIMaxAmountInfo::StaticClassInfo,
                 u"{\"amountALM\":1500,\"amountElli\":1500.25,\"amountOther\":1e20,"
                 "\"amountUninsured\":-0.5}",
                 "{\"itemCode\":\"\",\"amountALM\":1500.0,\"amountElli\":1500.25,"
                 "\"amountOther\":1E20,\"amountUninsured\":-0.5}"},
        ReadCase{"OwnKeysComeBeforeTheBasesAndANullChildStaysAbsent",
                 &TSIMaxAmountInfoExt::StaticClassInfo, u"{\"itemCode\":\"K\",\"amountSkradur\":2}",
                 "{\"amountSkradur\":2.0,\"amountBarnAnTilvisun\":0.0,\"itemCode\":\"K\","
                 "\"amountALM\":0.0,\"amountElli\":0.0,\"amountOther\":0.0,"
                 "\"amountUninsured\":0.0}"}),
    [](const auto& info) { return std::string(info.param.name); });

// Records can arrive under listHelper or under items. In both texts here the key that comes later
// supplies the whole list, and the records from the earlier one are dropped.
TEST(SIJson, AnObjectListTakesItsItemsAfterListHelperAndIsWrittenInItsForm) {
  // Items follows with records 2 and 3, so the list has two records and record 1 is gone.
  auto result = JsonToObject<TSILKSParticipationResult>(
      u"{\"greidsluthatttaka\":{\"ownsObjects\":true,\"listHelper\":[{\"linunumer\":1}],"
      u"\"items\":[{\"linunumer\":2},{\"linunumer\":3}]}}");
  ASSERT_EQ(result->GreidsluthatttokuListi().size(), 2u);
  EXPECT_EQ(result->GreidsluthatttokuListi()[1]->Linunumer, 3);
  // The order is reversed: items gives record 9 first, then listHelper replaces it with record 4.
  auto before = JsonToObject<TSILKSParticipationResult>(
      u"{\"greidsluthatttaka\":{\"items\":[{\"linunumer\":9}],\"listHelper\":[{\"linunumer\":4}]}}");
  ASSERT_EQ(before->GreidsluthatttokuListi().size(), 1u);
  EXPECT_EQ(before->GreidsluthatttokuListi()[0]->Linunumer, 4);
  // The written form uses listHelper and ownsObjects, although the text that was read had no
  // ownsObjects key.
  const std::string written = ToUtf8(ObjectToJsonString(*before));
  EXPECT_NE(written.find("\"greidsluthatttaka\":{\"ownsObjects\":true,\"listHelper\":[{\"linunumer\":4,"),
            std::string::npos);
  // A list without records is written as null, not as an object with an empty listHelper.
  EXPECT_NE(ToUtf8(ObjectToJsonString(TSILKSParticipationResult())).find("\"greidsluthatttaka\":null"),
            std::string::npos);
}

// A text that must be refused, with what the error has to name and what it has to keep out.
struct MalformedCase {
  const char* name;
  const TSIClassInfo& (*modelClass)();
  const char16_t* input;
  const char* className;  // named by the error, with the key
  // Null when the fault belongs to no key, as with text after the closing brace. The key check is
  // then left out.
  const char* key;
  const char* value;  // a value of the input the error must not show
};

class Malformed : public ::testing::TestWithParam<MalformedCase> {};

// The message must help to locate the fault without revealing data: it starts with the class,
// gives an offset and the key if there is one, and quotes nothing from the input.
TEST_P(Malformed, IsRefusedWholeNamingClassKeyAndOffsetOnly) {
  const MalformedCase& c = GetParam();
  try {
    auto object = JsonToObject(c.input, c.modelClass());
    // FAIL leaves the test function by returning, not by throwing, so the handler below does not
    // swallow it.
    FAIL() << "read an object";
  } catch (const ESIJsonError& e) {
    const std::string message = ToUtf8(e.Message());
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the class name.
    EXPECT_EQ(message.rfind(std::string(c.className) + ": ", 0), 0u) << message;
    EXPECT_NE(message.find("offset"), std::string::npos) << message;
    if (c.key != nullptr) {
      EXPECT_NE(message.find(std::string("key \"") + c.key + "\""), std::string::npos) << message;
    }
    // When adding a case, pick a value that the message could not contain for another reason, for
    // instance as part of the class name, the key or the offset.
    EXPECT_EQ(message.find(c.value), std::string::npos) << message;
    // The inputs carry this word as a stand-by secret, mostly in a member read before the fault,
    // so it also shows that no surrounding text is quoted.
    EXPECT_EQ(message.find("Leyndo"), std::string::npos) << message;
  }
}

// The numbers lie just past their limits: 2147483648 is one above the largest 32-bit integer and
// 256 one above the largest byte. The bad date has month 13. For a fault inside a child, the error
// names the class and key of the innermost object, so TSIMaxAmountInfo and amountALM appear, not
// TSISettings. A null as an array element is refused, although a null as the whole text is
// accepted as no object.
INSTANTIATE_TEST_SUITE_P(
    Cases, Malformed,
    ::testing::Values(
        MalformedCase{"CutShort", &TSISettings::StaticClassInfo,
                      u"{\"sIWSPassword\":\"Leyndo\",\"useSIGTK\":tru", "TSISettings", "useSIGTK",
                      "tru"},
        MalformedCase{"TrailingText", &TSISettings::StaticClassInfo,
                      u"{\"sIWSPassword\":\"Leyndo\"} Vidbot", "TSISettings", nullptr, "Vidbot"},
        MalformedCase{"AnObjectForAnArray", &TSIRestReply::StaticClassInfo,
                      u"{\"message\":\"Leyndo\",\"errors\":{\"help\":\"Hjalp\"}}", "TSIRestReply",
                      "errors", "Hjalp"},
        MalformedCase{"AnArrayForAChild", &TSISettings::StaticClassInfo,
                      u"{\"sIWSPassword\":\"Leyndo\",\"sIMaxAmounts\":[]}", "TSISettings",
                      "sIMaxAmounts", "[]"},
        MalformedCase{"AStringForANumber", &TSIMaxAmountInfo::StaticClassInfo,
                      u"{\"itemCode\":\"Leyndo\",\"amountALM\":\"1500\"}", "TSIMaxAmountInfo",
                      "amountALM", "1500"},
        MalformedCase{"AnIntegerAboveItsRange", &TSIReply::StaticClassInfo,
                      u"{\"villulysing\":\"Leyndo\",\"code\":2147483648}", "TSIReply", "code",
                      "2147483648"},
        MalformedCase{"AFractionForAnInteger", &TSIReply::StaticClassInfo,
                      u"{\"villulysing\":\"Leyndo\",\"tokst\":1.5}", "TSIReply", "tokst", "1.5"},
        MalformedCase{"256ForTheByte", &TSISettings::StaticClassInfo,
                      u"{\"sIWSPassword\":\"Leyndo\",\"invoiceAcceptanceType\":256}",
                      "TSISettings", "invoiceAcceptanceType", "256"},
        MalformedCase{"ABadDateTime", &TSIRestReply::StaticClassInfo,
                      u"{\"message\":\"Leyndo\",\"timeStamp\":\"2024-13-01T00:00:00.000Z\"}",
                      "TSIRestReply", "timeStamp", "2024-13"},
        MalformedCase{"AnUnknownEncoding", &TSISendingOptions::StaticClassInfo,
                      u"{\"documentEncodingType\":\"_cbSI_Leyndo\"}", "TSISendingOptions",
                      "documentEncodingType", "_cbSI"},
        MalformedCase{"AFaultDeepInAChildNamesTheChild", &TSISettings::StaticClassInfo,
                      u"{\"sIWSPassword\":\"Leyndo\",\"sIMaxAmounts\":{\"slysadeild\":"
                      u"{\"amountALM\":true}}}",
                      "TSIMaxAmountInfo", "amountALM", "true"},
        MalformedCase{"ANullElement", &TSIRestReply::StaticClassInfo,
                      u"{\"message\":\"Leyndo\",\"errors\":[null]}", "TSIRestReply", "errors",
                      "null"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SIJson, TheErrorOffsetCountsTheTextsUnits) {
  try {
    // The text is 33 units long: 28 up to the end of the key tokst, one colon, three for 1.5 and
    // the closing brace. Offset 33 therefore lies behind the brace, not at the number. In UTF-8
    // each þ takes two bytes, which would make it 36.
    JsonToObject<TSIReply>(u"{\"villulysing\":\"þþþ\",\"tokst\":1.5}");
    FAIL();
  } catch (const ESIJsonError& e) {
    // Counted in the text's units up to where the parser stood (its UTF-8 bytes are three more).
    EXPECT_EQ(ToUtf8(e.Message()),
              "TSIReply: the JSON text cannot be read at offset 33, key \"tokst\": not an integer");
  }
}

// One way to make valid settings unwritable, and the member the error must start with. The change
// is a plain function pointer, so the lambdas in the table cannot capture anything.
struct UnwritableCase {
  const char* name;
  void (*spoil)(TSISettings&);
  const char* member;
};

class Unwritable : public ::testing::TestWithParam<UnwritableCase> {};

// Starts from settings that can be written and spoils a single value, so the refusal can come from
// that value alone. Nothing of the password may show up in the message.
TEST_P(Unwritable, IsRefusedNamingTheMember) {
  TSISettings settings;
  settings.SIWSPassword = u"Leyndo";
  // Must be there before the change is applied, because several cases write through it, one of
  // them into its Slysadeild child.
  settings.SIMaxAmounts = std::make_unique<TSIMaxAmounts>();
  GetParam().spoil(settings);
  try {
    ObjectToJsonString(settings);
    FAIL() << "written";
  } catch (const ESIJsonError& e) {
    const std::string message = ToUtf8(e.Message());
    // The member is named by the class that holds it, not by the path from the settings: a fault
    // in Slysadeild is reported as TSIMaxAmountInfo.amountElli.
    EXPECT_EQ(message.rfind(GetParam().member, 0), 0u) << message;
    EXPECT_EQ(message.find("Leyndo"), std::string::npos);
  }
}

// JSON has no number for NaN or infinity, and half of a surrogate pair is not a character, whether
// the high half ends the text or the low half begins it. The date is a count of days from
// 1899-12-30, and 3,000,000 days lead past the year 9999, beyond a four-digit year.
INSTANTIATE_TEST_SUITE_P(
    Cases, Unwritable,
    ::testing::Values(
        UnwritableCase{"ANaNCeiling",
                       [](TSISettings& s) { s.SIMaxAmounts->CeilingALM = std::nan(""); },
                       "TSIMaxAmounts.ceilingALM"},
        UnwritableCase{"AnInfiniteAmount",
                       [](TSISettings& s) {
                         s.SIMaxAmounts->Slysadeild->AmountElli =
                             std::numeric_limits<double>::infinity();
                       },
                       "TSIMaxAmountInfo.amountElli"},
        UnwritableCase{"ALoneHighSurrogate",
                       [](TSISettings& s) { s.SIRestSender = String(u"a") + char16_t(0xD83D); },
                       "TSISettings.sIRestSender"},
        UnwritableCase{"ALoneLowSurrogate",
                       [](TSISettings& s) { s.SIHuldUsername = String(1, char16_t(0xDE00)) + u"a"; },
                       "TSISettings.sIHuldUsername"},
        UnwritableCase{"ADateOutsideTheYears",
                       [](TSISettings& s) { s.SIMaxAmounts->HeilsugDVEnd = 3e6; },
                       "TSIMaxAmounts.heilsugDVEnd"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SIReplies, SuccessIsTokstOneAndEqualityIgnoresTheReplyMembers) {
  // Only 1 means success. A tokst of 2 is not zero but still counts as failure, and
  // SetSuccess(true) stores exactly 1.
  auto two = JsonToObject<TSIReply>(u"{\"tokst\":2}");
  EXPECT_FALSE(two->Success());
  two->SetSuccess(true);
  EXPECT_EQ(two->Tokst, 1);

  // The two replies differ just in villulysing, which comes from the plain reply and is not
  // compared, so they are equal.
  auto a = JsonToObject<TSIExtendedReply>(
      u"{\"radnumer_si\":5,\"dagsetningsott\":\"2024-01-02T03:04:05.006Z\",\"villulysing\":\"a\"}");
  auto b = JsonToObject<TSIExtendedReply>(
      u"{\"radnumer_si\":5,\"dagsetningsott\":\"2024-01-02T03:04:05.006Z\",\"villulysing\":\"b\"}");
  // One millisecond later is enough to make the replies unequal, so the time is compared to that
  // precision.
  auto later = JsonToObject<TSIExtendedReply>(
      u"{\"radnumer_si\":5,\"dagsetningsott\":\"2024-01-02T03:04:05.007Z\"}");
  EXPECT_TRUE(a->Equals(b.get()));
  EXPECT_FALSE(a->Equals(later.get()));
  TSIReply plain;
  EXPECT_FALSE(a->Equals(&plain));
  // Equality depends on which side is asked. The extended reply accepts the document reply because
  // number and time match, while the document reply refuses an object that is not of its own
  // class.
  auto document = JsonToObject<TSISendingDocumentReply>(
      u"{\"radnumer_si\":5,\"dagsetningsott\":\"2024-01-02T03:04:05.006Z\",\"skjalanumer_si\":1}");
  EXPECT_TRUE(a->Equals(document.get()));
  EXPECT_FALSE(document->Equals(a.get()));
}

// The two error lists behave differently: changes through Villulisti reach the stored array, while
// ErrorList is filled once and then goes its own way.
TEST(SIReplies, TheErrorViewsAreLiveAndSnapshot) {
  auto document = JsonToObject<TSISendingDocumentReply>(
      u"{\"villulisti\":[{\"villa\":1},{\"villa\":2}]}");
  document->Villulisti().Delete(0);
  // Add returns the record it has taken over, so it can still be filled in after the list owns it.
  document->Villulisti().Add(std::make_unique<TSIErrorInfo>())->Villa = 3;
  // The array now begins with the record whose villa is 2, which shows that the deletion of the
  // first one went through to it.
  EXPECT_NE(ToUtf8(ObjectToJsonString(*document)).find("\"villulisti\":[{\"linuNumer\":0,\"villa\":2,"),
            std::string::npos);
  // Both the kept and the added record survive writing and reading, so the addition reached the
  // array too.
  EXPECT_EQ(JsonToObject<TSISendingDocumentReply>(ObjectToJsonString(*document))->Villulisti().Count(), 2);

  auto rest = JsonToObject<TSIRestReply>(u"{\"errors\":[{\"code\":1},{\"code\":2}]}");
  // Kept from before the list is first asked for, to compare with the text after the changes.
  const String before = ObjectToJsonString(*rest);
  rest->ErrorList().Delete(0);
  rest->ErrorList().Add(std::make_unique<TSIRestErrorItem>());
  // The count shows that later calls return the same list: one record was deleted, one added, and
  // both changes are still there. The written text nevertheless stays as it was.
  EXPECT_EQ(rest->ErrorList().Count(), 2);
  EXPECT_EQ(rest->ErrorList()[0]->Code, 2);
  EXPECT_EQ(ObjectToJsonString(*rest), before);
}

TEST(SIClone, WritesTheSameTextAndSharesNoChild) {
  // Fills children at several depths, so that a child lost or shared in cloning shows up in the
  // text or in the addresses below.
  const String text =
      u"{\"HTMGreidsluThatttaka\":{\"coPayments\":[{\"lineSeqNumber\":1,\"paymentIHI\":5}],"
      u"\"numberIHI\":2,\"errors\":[{\"code\":7}]},"
      u"\"LKSGreidsluThatttokuListi\":[{\"lyfsedilsnumer\":11,\"greidsluthatttaka\":"
      u"{\"ownsObjects\":true,\"listHelper\":[{\"linunumer\":1,\"hlutursi\":0}]}}],"
      u"\"DocumentsSendingInfo\":{\"SIDocument\":{\"AudkenniVQ\":3,\"SendingDocumentReply\":"
      u"{\"tokst\":1}},\"LKSDocuments\":{\"ownsObjects\":true,\"listHelper\":[{\"AudkenniVQ\":11}]}},"
      u"\"UserAcceptedInvoice\":true,\"InvoiceAcceptedBy\":\"Gu\\u00f0r\\u00fan\","
      u"\"iCD10Diagnoses\":[{\"number\":\"J06\",\"description\":\"Kvef\"}],"
      u"\"requestingInstitution\":\"St\\u00f6\\u00f0\",\"SICustomerStatusInfo\":{\"kennitala\":"
      u"\"0101302989\"},\"LKSCustomerStatus\":{\"stada2\":\"B\"},\"HTMHeimild\":{\"isoList\":"
      u"[{\"code\":\"1203\",\"fourthSteps\":[{\"name\":\"a\"}]}]}}";
  auto original = JsonToObject<TInvoiceSIInformation>(text);
  auto copy = CloneOf(*original);
  // Compared before the list accessors are used, because those add their lists to the written
  // form. The text also covers the diagnoses, which Equals leaves out.
  EXPECT_EQ(ObjectToJsonString(*copy), ObjectToJsonString(*original));
  EXPECT_TRUE(copy->Equals(original.get()));
  // Equal texts mean that both sides have these children. Different addresses therefore show
  // separate copies, not a child missing on one side.
  EXPECT_NE(copy->HTMParticipation(), original->HTMParticipation());
  EXPECT_NE(copy->DocumentsSendingInfo(), original->DocumentsSendingInfo());
  EXPECT_NE(copy->DocumentsSendingInfo()->SIDocument(),
            original->DocumentsSendingInfo()->SIDocument());
  EXPECT_NE(copy->SICustomerStatusInfo(), original->SICustomerStatusInfo());
  EXPECT_NE(copy->HTMHeimild(), original->HTMHeimild());
  EXPECT_NE(copy->LKSParticipationList()[0], original->LKSParticipationList()[0]);
  EXPECT_NE(copy->ICD10DiagnosesList()[0], original->ICD10DiagnosesList()[0]);
}

}  // namespace
}  // namespace brennic

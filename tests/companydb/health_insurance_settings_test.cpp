// The company's health-insurance settings in memo 200 of its company row, over real table files:
// a byte-exact round trip of the stored text, the defaults for a missing or unreadable text with
// a trace line that shows nothing of it, and a write that cannot be made leaving the rows alone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/ge_records.h"
#include "platform/trace.h"
#include "tables/so/si/si_json.h"
#include "tables/so/si/si_models.h"

namespace brennic {
namespace {

// Checks how health-insurance settings travel between a TSISettings object, its JSON text and the
// memo rows of the company. Settings() edits the default text to build inputs, which are parsed,
// saved through SetSISettings and compared with the stored rows. Unreadable texts are instead
// stored directly and read back through SISettings, with a trace sink collecting what is logged.
// The JSON constants have to match the writer's own output character for character, since the
// tests compare whole strings.
constexpr int32_t kSettingsKind = 200;

// Company ALFA with its company row and memo table.
struct InsuranceAlfa {
  // The body runs once all members are constructed, so db already exists when company connects it.
  InsuranceAlfa() : company({}, {u"GEMEMO", u"GECOMP"}) { company.Connect(db); }
  int32_t Owner() { return db.CurrentGeCompanyObject().RecordId()->GetAsInteger(); }
  String Stored() { return db.LoadGeMemo(IDTABLEGECOMPANY, Owner(), kSettingsKind); }
  // Returns the rows one by one, unlike Stored(), which gives one joined text, so tests can tell
  // whether the split into pages changed as well as the content.
  std::vector<String> Pages() {
    std::vector<String> pages;
    for (int32_t page = 0; page < db.GeMemoCount(IDTABLEGECOMPANY, Owner(), kSettingsKind); ++page) {
      pages.push_back(db.GetGeMemo(IDTABLEGECOMPANY, Owner(), kSettingsKind, page));
    }
    return pages;
  }
  // Writes the text as it stands, without going through TSISettings, which is how a test gets
  // unreadable settings into the memo.
  void Store(const String& text) {
    db.SaveGeMemo(IDTABLEGECOMPANY, Owner(), kSettingsKind, text, String(), 0);
  }

  // Members are destroyed in reverse order: db first, then company, and shutdown last. Moving this
  // declaration down would change that order.
  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
};

// Registers itself as the trace sink for as long as it lives. The destructor sets the sink to null
// rather than to an earlier one, so two of these must not overlap.
class TraceLines : public TraceSink {
 public:
  TraceLines() { SetTraceSink(this); }
  ~TraceLines() override { SetTraceSink(nullptr); }
  void Trace(TraceLevel, const String& text) override { lines.push_back(text); }
  std::vector<String> lines;
};

// Serves both as the expected output for default settings and as the template that Settings()
// edits. The order of the keys matters, because it is compared as text.
const String kDefaults =
    u"{\"useSIGTK\":false,\"useSISFRLDK\":false,\"useSILKS\":false,\"useSIHTM\":false,"
    u"\"useSIMSH\":false,\"useSILKSTR\":false,\"sIWSURL\":\"\",\"sIWSUsername\":\"\","
    u"\"sIWSPassword\":\"\",\"sIWSSender\":\"\",\"sIHuldURL\":\"\",\"sIHuldUsername\":\"\","
    u"\"sIHuldPassword\":\"\",\"sIHuldSender\":\"\",\"sIRestURL\":\"\",\"sIRestUsername\":\"\","
    u"\"sIRestPassword\":\"\",\"sIRestSender\":\"\",\"sIAllowInvoiceResending\":false,"
    u"\"sIInvoiceSendingType\":0,\"sIServiceSendingType\":0,\"sISpecialistSendingOptions\":0,"
    u"\"sIVinnustadurSSN\":\"\",\"sIEigandiSSN\":\"\",\"sIUtgefandiSSN\":\"\","
    u"\"sIHTMSeljandiSSN\":\"\",\"sIHTMEigandiSSN\":\"\",\"heilsugaesla\":false,"
    u"\"audkenniHeilsugaeslu\":\"\",\"sIExtraChargeItem\":\"\",\"allowFinishSale\":false,"
    u"\"doctorRequiredForEachLine\":false,\"invoiceAcceptanceType\":0,"
    u"\"dimRequiredForEachLine\":false,\"requestAndDiagnosesRequired\":false,"
    u"\"sIPaymentTypeSettings\":null,\"komurPaymentTypeSettings\":null,"
    u"\"specialistPaymentTypeSettings\":null,\"researchPaymentTypeSettings\":null,"
    u"\"hTMPaymentTypeSettings\":null,\"lKSPaymentTypeSettings\":null,\"sIMaxAmounts\":null,"
    u"\"komuReikningarSendingOptions\":null,\"serfraediReikningarSendingOptions\":null,"
    u"\"rannsoknarReikningarSendingOptions\":null,\"hTMReikningarSendingOptions\":null,"
    u"\"lKSReikningarSendingOptions\":null,\"hTMCompanyISOInfo\":null,"
    u"\"sIDiscountAllowed\":false,\"sIDiscountItem\":\"\"}";

// The defaults with the values of some keys replaced (values as JSON).
String Settings(std::initializer_list<std::pair<String, String>> values) {
  String text = kDefaults;
  for (const auto& [key, value] : values) {
    // The quotes and the colon keep a key from matching inside a longer name or a plain value. The
    // search takes the first match in the text as edited so far, including values put in by
    // earlier pairs.
    const String marker = u"\"" + key + u"\":";
    const size_t at = text.find(marker);
    EXPECT_NE(at, String::npos) << ToUtf8(key);
    size_t end = at + marker.size();
    int depth = 0;
    bool inString = false;
    // Finds the end of the old value. For useSIGTK the marker starts at 1 and is 11 long, so the
    // value starts at 12; the comma at 17 stops the scan and the 5 units of false are replaced.
    for (; end < text.size(); ++end) {
      const char16_t c = text[end];
      if (inString) {
        // Steps over the escaped character, so that an escaped quote does not end the string.
        if (c == u'\\') ++end;
        else if (c == u'"') inString = false;
      } else if (c == u'"') {
        inString = true;
      } else if (c == u'{' || c == u'[') {
        ++depth;
      } else if (c == u'}' || c == u']') {
        // A closing bracket at depth 0 belongs to the enclosing object, so the value was its last
        // member and has no comma after it.
        if (depth == 0) break;
        --depth;
      } else if (c == u',' && depth == 0) {
        break;
      }
    }
    text.replace(at + marker.size(), end - at - marker.size(), value);
  }
  return text;
}

// Whole amounts keep their .0 and letters outside ASCII are lower-case hex escapes; another
// spelling of the same value would fail the text comparison.
const String kInfo =
    u"{\"itemCode\":\"\\u00c1\",\"amountALM\":1500.0,\"amountElli\":1500.25,\"amountOther\":0.0,"
    u"\"amountUninsured\":-12.5}";
const String kInfoExt =
    u"{\"amountSkradur\":3.0,\"amountBarnAnTilvisun\":0.125,\"itemCode\":\"K1\",\"amountALM\":"
    u"1.0,\"amountElli\":2.0,\"amountOther\":3.0,\"amountUninsured\":4.0}";
// Built from kInfo and kInfoExt, which must stay above it: strings at namespace scope are
// initialised in the order they are declared. One child is null among set ones, and the dates
// include a leap day and a time with 999 milliseconds.
const String kMaxAmounts =
    u"{\"ceilingALM\":1500.0,\"ceilingOther\":1500.25,\"useDaytimeNightTime\":true,"
    u"\"heilsugKomaDV\":" + kInfoExt + u",\"heilsugKomaUD\":" + kInfo + u",\"heilsugVitjunDV\":" +
    kInfo + u",\"heilsugVitjunUD\":null,\"heilsugDVStart\":\"1899-12-30T08:00:00.000Z\","
    u"\"heilsugDVEnd\":\"2024-02-29T16:59:59.999Z\",\"slysadeild\":" + kInfo + u",\"gongudeild\":" +
    kInfo + u",\"krabbameinsleit1\":" + kInfo + u",\"krabbameinsleit2\":" + kInfo +
    u",\"krabbameinsleit3\":" + kInfo + u",\"rannsoknargjald\":" + kInfoExt +
    u",\"subtractAmountPayedTodayFromSICeiling\":true}";
const String kPayment =
    u"{\"payerNumber\":\"6503090220\",\"paymentTypeNumber\":7,\"sIDiscountAllowed\":true,"
    u"\"sIDiscountItem\":\"AFSL\"}";
const String kUtf8 =
    u"{\"sendingActive\":true,\"sendOnPosting\":false,\"documentEncodingType\":"
    u"\"_cbSI_DocEncoding_UTF8\"}";
const String kIso =
    u"{\"sendingActive\":false,\"sendOnPosting\":true,\"documentEncodingType\":"
    u"\"_cbSI_DocEncoding_ISO_8859_1\"}";
// Covers nested lists, a negative number, the largest 32-bit integer and a character written as a
// surrogate pair of two escapes.
const String kHeimild =
    u"{\"isoList\":[{\"code\":\"1203\",\"name\":\"Hj\\u00f3last\\u00f3ll\",\"fourthSteps\":"
    u"[{\"name\":\"a\",\"description\":\"Ekkert 4 \\u00fereps skr\\u00e1\\u00f0\"}]}],"
    u"\"numberIHI\":-3,\"code\":2147483647,\"message\":\"\\ud83d\\ude00\",\"timeStamp\":"
    u"\"2023-12-31T23:59:59.123Z\",\"errors\":[{\"param\":\"p\",\"code\":1,\"message\":\"m\","
    u"\"icelandicMessage\":\"\\u00deetta\",\"trackingId\":\"t\",\"help\":\"h\"}]}";

String EverythingSet() {
  return Settings(
      {{u"useSIGTK", u"true"}, {u"useSISFRLDK", u"true"}, {u"useSILKS", u"true"},
       {u"useSIHTM", u"true"}, {u"useSIMSH", u"true"}, {u"useSILKSTR", u"true"},
       {u"sIWSURL", u"\"https://vefur.example/\\u00fej\\u00f3nusta\""},
       {u"sIWSUsername", u"\"notandi\""}, {u"sIWSPassword", u"\"pr\\u00f3f-lykill\""},
       {u"sIWSSender", u"\"sendandi\""}, {u"sIHuldURL", u"\"https://huld.example\""},
       {u"sIHuldUsername", u"\"h\""}, {u"sIHuldPassword", u"\"hh\\\"\\\\\""},
       {u"sIHuldSender", u"\"hs\""}, {u"sIRestURL", u"\"https://rest.example\""},
       {u"sIRestUsername", u"\"r\""}, {u"sIRestPassword", u"\"rr\\u000d\\u000a\""},
       {u"sIRestSender", u"\"rs\""}, {u"sIAllowInvoiceResending", u"true"},
       {u"sIInvoiceSendingType", u"2"}, {u"sIServiceSendingType", u"1"},
       {u"sISpecialistSendingOptions", u"-5"}, {u"sIVinnustadurSSN", u"\"0000000000\""},
       {u"sIEigandiSSN", u"\"1111111111\""}, {u"sIUtgefandiSSN", u"\"2222222222\""},
       {u"sIHTMSeljandiSSN", u"\"3333333333\""}, {u"sIHTMEigandiSSN", u"\"4444444444\""},
       {u"heilsugaesla", u"true"}, {u"audkenniHeilsugaeslu", u"\"HG-\\u00d0\""},
       {u"sIExtraChargeItem", u"\"AUKA\""}, {u"allowFinishSale", u"true"},
       {u"doctorRequiredForEachLine", u"true"}, {u"invoiceAcceptanceType", u"255"},
       {u"dimRequiredForEachLine", u"true"}, {u"requestAndDiagnosesRequired", u"true"},
       {u"sIPaymentTypeSettings", kPayment}, {u"komurPaymentTypeSettings", kPayment},
       {u"specialistPaymentTypeSettings", kPayment}, {u"researchPaymentTypeSettings", kPayment},
       {u"hTMPaymentTypeSettings", kPayment}, {u"lKSPaymentTypeSettings", kPayment},
       {u"sIMaxAmounts", kMaxAmounts}, {u"komuReikningarSendingOptions", kUtf8},
       {u"serfraediReikningarSendingOptions", kUtf8},
       {u"rannsoknarReikningarSendingOptions", kUtf8}, {u"hTMReikningarSendingOptions", kIso},
       {u"lKSReikningarSendingOptions", kIso}, {u"hTMCompanyISOInfo", kHeimild},
       {u"sIDiscountAllowed", u"true"}, {u"sIDiscountItem", u"\"\\u00e6\\u00f6\""}});
}

// A text of exactly `length` units, padded inside the first URL.
String OfLength(size_t length) {
  // The text with an empty URL already counts both quotes, so adding length minus its size gives
  // exactly the length asked for. The length must not be below that size, as the unsigned
  // subtraction would wrap.
  const String text = Settings({{u"sIWSURL", u"\"\""}});
  return Settings({{u"sIWSURL", u"\"" + String(length - text.size(), u'a') + u"\""}});
}

// Two pages whose boundary falls inside a string value just after a blank.
String BlankAtThePageEnd() {
  // The marker with its colon is 10 units and the opening quote makes 11, so the prefix ends just
  // inside the URL's value.
  const String prefix = kDefaults.substr(0, kDefaults.find(u"\"sIWSURL\":") + 11);
  // The x's fill up to index 1998 and the blank lands on 1999, the last unit of a 2000-unit page.
  // The y then opens the second page, so a store that trims trailing blanks would lose one here.
  const size_t before = 1999 - prefix.size();
  return Settings({{u"sIWSURL", u"\"" + String(before, u'x') + u" y\""}});
}

// One input text and the number of memo rows it must take. The text is a function, so long inputs
// are built when the case runs.
struct RoundTripCase {
  const char* name;
  String (*text)();
  int pages;
};

class StoredSettings : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(StoredSettings, AreWrittenBackByteForByte) {
  InsuranceAlfa alfa;
  const String text = GetParam().text();
  auto read = JsonToObject<TSISettings>(text);
  ASSERT_NE(read, nullptr);
  alfa.db.SetSISettings(read.get());
  EXPECT_EQ(static_cast<int>(alfa.Pages().size()), GetParam().pages);
  EXPECT_EQ(alfa.Stored(), text);
  const std::vector<String> pages = alfa.Pages();
  // Saving what was just read must give the same rows again, so a load and save without edits
  // changes nothing.
  alfa.db.SetSISettings(alfa.db.SISettings().get());
  EXPECT_EQ(alfa.Pages(), pages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredSettings,
    ::testing::Values(
        RoundTripCase{"Defaults", [] { return kDefaults; }, 1},
        RoundTripCase{"EveryMemberAndChildSet", &EverythingSet, 3},
        RoundTripCase{"ExactlyOnePage", [] { return OfLength(2000); }, 1},
        RoundTripCase{"ABlankEndsThePage", &BlankAtThePageEnd, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards the builders above: if the default text changed in a way that moved the blank off index
// 1999, the page-boundary case would pass without testing the boundary.
TEST(StoredSettings, TheTestTextsAreWhatTheyClaim) {
  EXPECT_EQ(OfLength(2000).size(), 2000u);
  const String blank = BlankAtThePageEnd();
  EXPECT_EQ(blank[1999], u' ');
  EXPECT_EQ(blank[1998], u'x');
  EXPECT_GT(blank.size(), 2000u);
}

// A stored text and whether reading it should leave a trace line. No memo and a JSON null both
// count as having no settings, so they give the defaults silently.
struct DefaultsCase {
  const char* name;
  const char16_t* stored;  // null: no memo
  bool traced;
};

class UnreadableSettings : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(UnreadableSettings, GiveTheDefaults) {
  InsuranceAlfa alfa;
  if (GetParam().stored != nullptr) alfa.Store(GetParam().stored);
  // Installed after Store, so only lines from the reads are collected, and destroyed before alfa,
  // so the sink is gone when the database closes.
  TraceLines trace;
  auto settings = alfa.db.SISettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(ObjectToJsonString(*settings), kDefaults);
  EXPECT_EQ(ObjectToJsonString(*alfa.db.ReadHealthInsuranceSettings()), kDefaults);
  if (!GetParam().traced) {
    EXPECT_TRUE(trace.lines.empty());
    return;
  }
  // One line for each of the two reads above, SISettings and ReadHealthInsuranceSettings.
  ASSERT_EQ(trace.lines.size(), 2u);
  EXPECT_EQ(trace.lines[0],
            u"The company's stored health-insurance settings could not be read; the defaults are "
            u"used");
  // Each traced case has this word in its stored text, so finding it here would mean that stored
  // content had reached the trace.
  EXPECT_EQ(trace.lines[0].find(u"Leyndo"), String::npos);
}

// In AWrongKind the password is a valid string, but useSIGTK is a number where a boolean belongs.
// The whole text is given up, so the password does not survive into the defaults.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSettings,
    ::testing::Values(DefaultsCase{"NoMemo", nullptr, false},
                      DefaultsCase{"TheLiteralNull", u"null", false},
                      DefaultsCase{"NotJson", u"Leyndo: lykilorð", true},
                      DefaultsCase{"NotAnObject", u"[\"Leyndo\"]", true},
                      DefaultsCase{"AWrongKind", u"{\"sIWSPassword\":\"Leyndo\",\"useSIGTK\":1}",
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredSettings, UnwritableSettingsRaiseAndLeaveTheRowsOnlyNullRemovesThem) {
  InsuranceAlfa alfa;
  const String text = EverythingSet();
  alfa.Store(text);
  const std::vector<String> pages = alfa.Pages();
  auto settings = alfa.db.SISettings();
  // JSON has no form for NaN, so the settings cannot be turned into text and the save has to
  // raise.
  settings->SIMaxAmounts->CeilingALM = std::nan("");
  EXPECT_THROW(alfa.db.SetSISettings(settings.get()), ESIJsonError);
  EXPECT_EQ(alfa.Pages(), pages);
  // Null is the request to remove the settings: the rows go, and the next read gives the defaults
  // again.
  alfa.db.SetSISettings(nullptr);
  EXPECT_TRUE(alfa.Pages().empty());
  EXPECT_EQ(ObjectToJsonString(*alfa.db.SISettings()), kDefaults);
}

}  // namespace
}  // namespace brennic

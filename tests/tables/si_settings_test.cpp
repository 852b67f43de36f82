// The company's health-insurance settings: the service codes in use, the sending questions over
// the switches and options, the objects made on demand, and the trace line of SendingInvoices.
#include <gtest/gtest.h>

#include <vector>

#include "platform/trace.h"
#include "tables/so/si/si_json.h"
#include "tables/so/si/si_models.h"

namespace brennic {
namespace {

// Settings as JSON with the expected answer to each question. In the pairs at the end, the first
// value is for sending outside posting and the second for sending on posting.
struct SettingsCase {
  const char* name;
  const char16_t* settings;  // JSON of the settings read
  // Compared as a sequence, so the order of the codes counts as well.
  std::vector<int32_t> servicesInUse;
  // Not the same as having a code in use: SFRLDK alone gives code 1 but false here.
  bool webServices;
  bool sendKomu, sendHTM, sendLKS;
  bool invoices, invoicesOnPosting;
  bool prescriptions, prescriptionsOnPosting;
};

class Questions : public ::testing::TestWithParam<SettingsCase> {};

// Reads the settings once and asks all questions of the same object, so an answer may not depend
// on which questions came before.
TEST_P(Questions, FollowTheSwitchesAndOptions) {
  const SettingsCase& c = GetParam();
  auto settings = JsonToObject<TSISettings>(c.settings);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->WebServicesInUse(), c.servicesInUse);
  EXPECT_EQ(settings->UseSIWebservices(), c.webServices);
  EXPECT_EQ(settings->SendKomuReikningar(), c.sendKomu);
  EXPECT_EQ(settings->SendHTMReikningar(), c.sendHTM);
  EXPECT_EQ(settings->SendLKSReikningar(), c.sendLKS);
  EXPECT_EQ(settings->SendingInvoices(false), c.invoices);
  EXPECT_EQ(settings->SendingInvoices(true), c.invoicesOnPosting);
  EXPECT_EQ(settings->SendingPrescriptions(false), c.prescriptions);
  EXPECT_EQ(settings->SendingPrescriptions(true), c.prescriptionsOnPosting);
}

// String pieces that the compiler joins to the JSON around them. Each sets one flag and clears the
// other, so a case shows which of the two a question looks at.
#define ACTIVE u"{\"sendingActive\":true,\"sendOnPosting\":false}"
#define ON_POSTING u"{\"sendingActive\":false,\"sendOnPosting\":true}"

// The sending type chooses the code for SFRLDK: left out it gives 1, type 1 gives 2, and the
// unknown type 5 gives none. Codes come out ascending whatever the order of the switches. SFRLDK
// alone sends visits, yet SendingInvoices stays false because the web services are not in use.
// With HTM switched on as well, the active visits answer for false and the HTM options for true.
// Options held behind a switch that is off are not counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, Questions,
    ::testing::Values(
        SettingsCase{"Defaults", u"{}", {}, false, false, false, false, false, false, false, false},
        SettingsCase{"AnUnknownSFRLDKVariantGivesNoCode",
                     u"{\"useSISFRLDK\":true,\"sIServiceSendingType\":5}", {}, false, false,
                     false, false, false, false, false, false},
        SettingsCase{"EveryServiceInCodeOrder",
                     u"{\"useSILKSTR\":true,\"useSIHTM\":true,\"useSILKS\":true,\"useSIMSH\":true,"
                     u"\"useSIGTK\":true,\"useSISFRLDK\":true,\"sIServiceSendingType\":1}",
                     {2, 3, 4, 5, 6, 7}, true, false, false, false, false, false, false, false},
        SettingsCase{"SFRLDKAloneSendsVisitsButNoInvoices",
                     u"{\"useSISFRLDK\":true,\"komuReikningarSendingOptions\":" ACTIVE "}", {1},
                     false, true, false, false, false, false, false, false},
        SettingsCase{"VisitsActiveAndHTMOnPosting",
                     u"{\"useSISFRLDK\":true,\"useSIHTM\":true,\"komuReikningarSendingOptions\":"
                     ACTIVE ",\"hTMReikningarSendingOptions\":" ON_POSTING "}",
                     {1, 6}, true, true, false, false, true, true, false, false},
        SettingsCase{"ResearchOnPostingCounts",
                     u"{\"useSISFRLDK\":true,\"useSIGTK\":true,"
                     u"\"rannsoknarReikningarSendingOptions\":" ON_POSTING "}",
                     {1, 3}, true, false, false, false, false, true, false, false},
        SettingsCase{"PrescriptionsAnswerLast",
                     u"{\"useSILKS\":true,\"lKSReikningarSendingOptions\":" ACTIVE "}", {5}, true,
                     false, false, true, true, false, true, false},
        SettingsCase{"HeldLKSOptionsAreNotAskedWithTheSwitchOff",
                     u"{\"useSIGTK\":true,\"lKSReikningarSendingOptions\":" ACTIVE "}", {3}, true,
                     false, false, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

#undef ACTIVE
#undef ON_POSTING

// Payment settings and the ISO information are made on first access without a switch. The other
// children are null until their switch is on, and the sending question copes with the missing
// options by answering false.
TEST(SISettings, ChildrenAreMadeOnDemandBehindTheirSwitches) {
  TSISettings settings;
  ASSERT_NE(settings.SIPaymentTypeSettings(), nullptr);
  EXPECT_EQ(settings.SIPaymentTypeSettings()->PayerNumber, u"6503090220");
  EXPECT_EQ(settings.KomurPaymentTypeSettings(), nullptr);
  EXPECT_EQ(settings.LKSReikningarSendingOptions(), nullptr);
  EXPECT_FALSE(settings.SendLKSReikningar());
  ASSERT_NE(settings.HTMCompanyISOInfo(), nullptr);
  EXPECT_EQ(settings.HTMCompanyISOInfo()->ISORecordsList().Count(), 0);

  settings.UseSISFRLDK = settings.UseSIHTM = settings.UseSILKS = true;
  // The default encoding depends on the kind of document: visits start with UTF-8, HTM and LKS
  // with ISO 8859-1.
  EXPECT_EQ(settings.KomuReikningarSendingOptions()->DocumentEncodingType,
            TComboBox_SI_DocumentEncodingType::_cbSI_DocEncoding_UTF8);
  EXPECT_EQ(settings.HTMReikningarSendingOptions()->DocumentEncodingType,
            TComboBox_SI_DocumentEncodingType::_cbSI_DocEncoding_ISO_8859_1);
  EXPECT_EQ(settings.LKSReikningarSendingOptions()->DocumentEncodingType,
            TComboBox_SI_DocumentEncodingType::_cbSI_DocEncoding_ISO_8859_1);
  // A held object stays behind a switch turned off and is still written.
  settings.UseSILKS = false;
  EXPECT_EQ(settings.LKSReikningarSendingOptions(), nullptr);
  // The accessor hides the object, but writing goes by what is held, so its options are not lost
  // while the switch is off.
  const std::string written = ToUtf8(ObjectToJsonString(settings));
  EXPECT_NE(written.find("\"lKSReikningarSendingOptions\":{\"sendingActive\":false,\"sendOnPosting\""
                         ":false,\"documentEncodingType\":\"_cbSI_DocEncoding_ISO_8859_1\"}"),
            std::string::npos);
  EXPECT_NE(written.find("\"sIPaymentTypeSettings\":{\"payerNumber\":\"6503090220\""),
            std::string::npos);
}

TEST(SISettings, TakingSettersKeepTheHeldObjectAndTheCopyingOneCopies) {
  TSISettings settings;
  // Without a switch the accessor would give null and hide what the setter stored.
  settings.UseSIGTK = true;
  auto payment = std::make_unique<TSIPaymentTypeSettings>();
  TSIPaymentTypeSettings* given = payment.get();
  settings.SetKomurPaymentTypeSettings(std::move(payment));
  EXPECT_EQ(settings.KomurPaymentTypeSettings(), given);
  // For a moment the settings and this temporary both own the same object. The setter has to
  // recognise it and let go of one of them, or the object would be destroyed twice.
  settings.SetKomurPaymentTypeSettings(std::unique_ptr<TSIPaymentTypeSettings>(given));
  EXPECT_EQ(settings.KomurPaymentTypeSettings(), given);
  given->PaymentTypeNumber = 4;  // still alive and held
  // Null drops the held object. The next access makes a new one, whose number is back at 0 and no
  // longer 4.
  settings.SetKomurPaymentTypeSettings(nullptr);
  ASSERT_NE(settings.KomurPaymentTypeSettings(), nullptr);  // made again on demand
  EXPECT_EQ(settings.KomurPaymentTypeSettings()->PaymentTypeNumber, 0);

  TSIHTMHeimild heimild;
  heimild.GetISORecord(u"1203", true);
  // This setter takes a plain pointer and makes its own copy, so the caller's local object stays
  // the caller's.
  settings.SetHTMCompanyISOInfo(&heimild);
  EXPECT_NE(settings.HTMCompanyISOInfo(), &heimild);
  EXPECT_EQ(settings.HTMCompanyISOInfo()->GetISORecord(u"1203", false)->Code, u"1203");
  TSIHTMHeimild* held = settings.HTMCompanyISOInfo();
  // Handing back the held object must leave it in place. Freeing it before copying would mean
  // reading a destroyed object.
  settings.SetHTMCompanyISOInfo(held);
  EXPECT_EQ(settings.HTMCompanyISOInfo(), held);
}

// Collects the traced texts in order and ignores their level, so the test can compare the complete
// output.
class TraceLines : public TraceSink {
 public:
  void Trace(TraceLevel, const String& text) override { lines.push_back(text); }
  std::vector<String> lines;
};

TEST(SISettings, SendingInvoicesTracesItsArgumentAndResult) {
  TraceLines trace;
  // The sink is a plain pointer to a local object, so it has to be reset before the test ends, as
  // is done after the two calls.
  SetTraceSink(&trace);
  auto settings = JsonToObject<TSISettings>(
      u"{\"useSIHTM\":true,\"sIWSPassword\":\"Leyndo\",\"hTMReikningarSendingOptions\":"
      u"{\"sendingActive\":true}}");
  settings->SendingInvoices(true);
  settings->SendingInvoices(false);
  SetTraceSink(nullptr);
  // Comparing the full list shows that each call gives exactly one line and that reading the
  // settings, password included, gives none. With just sendingActive set, the answer is false on
  // posting and true otherwise.
  EXPECT_EQ(trace.lines, (std::vector<String>{u"SendingInvoices(SendOnPosting: True) : False",
                                              u"SendingInvoices(SendOnPosting: False) : True"}));
}

}  // namespace
}  // namespace brennic

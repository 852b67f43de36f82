// The sample's bar codes without modified stamps through the upgrade: step 437 stamps all three
// through a plain table from their creation stamps and changes nothing else of them (the data
// test holds every other byte), so the internal code the bar-code rules refuse stays as it was
// and the location code keeps its head. Through the class that code is refused today.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "records/definitions/generated/in_records.h"
#include "support/raised_message.h"
#include "tables/in/barcode_tables.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

const Fields kStampedFromCreation = {{u"RecordModified", u"734760/37800000"},
                                     {u"RecordModifier", u"Sigrun"}};

ChangedRow Stamped(const char16_t* barCode) {
  return {.which = {{u"BarCode", barCode}}, .after = kStampedFromCreation};
}

const bool kUnstampedBarcodes = RegisterExpectedChanges({
    {.table = u"INBARCOD",
     .changed = {Stamped(sample::kSampleEanBarcode), Stamped(sample::kSampleInternalBarcode),
                 Stamped(sample::kSampleLocationBarcode)},
     .steps = {437}},
});

TEST(SampleUnstampedBarcodes, TheStampStepKeepsCodesTheRulesRefuseAndTheirLocationHead) {
  ExpectOnly(ExpectedChanges(u"INBARCOD"));

  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  auto barcodes = forn.Factory<TTableInBarCode>();
  const struct {
    const char16_t* barCode;
    int32_t locationHead;
    const char16_t* refusal;  // a text of the raised error, or what says nothing was raised
  } cases[] = {
      {sample::kSampleEanBarcode, 0, kNothingRaised},
      {sample::kSampleInternalBarcode, 0,
       u"[INN-0042]  - Strikamerkið er ekki löglegt strikamerki."},
      {sample::kSampleLocationBarcode, sample::kSampleBarcodeLocationHead, kNothingRaised},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.barCode));
    barcodes->SetIndexNumber(1);
    ASSERT_TRUE(
        barcodes->Findkey({Variant::Str(sample::kSampleStockedItem), Variant::Str(c.barCode)}));
    EXPECT_EQ(barcodes->vqFieldByName(u"INWhLocationRecId")->GetAsInteger(), c.locationHead);
    barcodes->Edit();
    const String raised = RaisedMessage([&] { barcodes->Validate(nullptr); });
    EXPECT_NE(raised.find(c.refusal), String::npos) << ToUtf8(raised);
    barcodes->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test

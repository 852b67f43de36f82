// Donation band rules: a band's order, its twin, and the three ways it may overlap another band
// of its value type, each reported on its own; the check never moves the shared rules object.
#include <gtest/gtest.h>

#include "companydb/generated/do_tables.h"
#include "tables/do/do_band_rules_table.h"
#include "tables/donation_tables_fixture.h"

namespace brennic::test {
namespace {

// The expected texts are kept apart because one band can raise several at once.
constexpr char16_t kOrder[] = u"\"Gildi frá\" verður að vera lægra en \"Gildi til\"";
constexpr char16_t kTwin[] = u"Þegar er til færsla af tiltekinni týpu með sömu gildi";
// The bounds in the three overlap texts are those of the band stored in SetUp, so they change
// together with it.
constexpr char16_t kFromOverlaps[] =
    u"Til er færsla af sama tagi með talnabil(10 - 20) sem tiltekið \"Gildi frá\" skarast við";
constexpr char16_t kToOverlaps[] =
    u"Til er færsla af sama tagi með talnabil(10 - 20) sem tiltekið \"Gildi til\" skarast við";
constexpr char16_t kInside[] =
    u"Til er færsla af sama tagi með talnabil(10 - 20) sem lendir inni í völdu talnabili";

class DonationBandRules : public DonationTablesTest {
 protected:
  DonationBandRules() : DonationTablesTest({u"DORFVBAN"}) {}
  // The one band the cases are measured against: type 1, from 10 to 20.
  void SetUp() override { Band(1, 10, 20); }
  int32_t Band(int32_t type, int32_t from, int32_t to) {
    return Add<TTableDoRFVBandRules>(
        {{u"ValueType", I(type)}, {u"ValueFrom", I(from)}, {u"ValueTo", I(to)}});
  }
};

// Bands may touch: 20 - 30 and 0 - 10 pass. A lower end meets 10 - 20 from 10 up to but not
// including 20, an upper end from above 10 through 20, so the twin raises both overlaps too. 5 -
// 25 has neither end inside and gets the message of its own. Type 2 is not compared with type 1.
TEST_F(DonationBandRules, ANewBandIsRefusedForEachWayItMeetsAnother) {
  struct Case {
    int32_t type, from, to;
    std::initializer_list<const char16_t*> messages;
    String field;
  };
  const Case cases[] = {
      {1, 20, 30, {}, u""},
      {1, 0, 10, {}, u""},
      {1, 15, 30, {kFromOverlaps}, u"ValueFrom"},
      {1, 5, 15, {kToOverlaps}, u"ValueTo"},
      {1, 5, 25, {kInside}, u"ValueTo"},
      {1, 12, 18, {kFromOverlaps, kToOverlaps}, u"ValueFrom"},
      {1, 10, 20, {kTwin, kFromOverlaps, kToOverlaps}, u"ValueFrom"},
      {2, 5, 25, {}, u""},
      {3, 7, 7, {}, u""},
      {3, 8, 7, {kOrder}, u"ValueFrom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << ": " << c.from << " - " << c.to);
    const Refusal refusal = ValidateNew<TTableDoRFVBandRules>(
        {{u"ValueType", I(c.type)}, {u"ValueFrom", I(c.from)}, {u"ValueTo", I(c.to)}});
    for (const char16_t* message : c.messages) {
      EXPECT_TRUE(Has(refusal.text, message)) << ToUtf8(refusal.text);
    }
    if (c.messages.size() == 0) {
      EXPECT_EQ(refusal.text, u"");
    }
    // One field is reported even when several messages are raised; a band that passes must name
    // none.
    EXPECT_EQ(refusal.field, c.field);
  }
}

TEST_F(DonationBandRules, AStoredBandDoesNotConflictWithItself) {
  std::unique_ptr<TTableDoRFVBandRules> rules = Open<TTableDoRFVBandRules>();
  rules->SetIndexNumber(1);
  // The key of index 1 is the type, the lower and the upper value.
  ASSERT_TRUE(rules->Findkey({I(1), I(10), I(20)}));
  rules->Edit();
  // Unless the check passes over the row being edited, 10 - 20 would be its own twin.
  EXPECT_EQ(Validate(*rules).text, u"");
  rules->Cancel();
}

TEST_F(DonationBandRules, TheSharedRulesObjectStaysOnItsRowInItsEditAndWithoutARange) {
  Band(1, 30, 40);
  // A reference to the object the database hands out for common use, so a cursor or range left
  // changed here would reach its other users.
  TvqTable& shared = tables::DoRFVBandRulesTable(*database);
  shared.SetIndexNumber(1);
  ASSERT_TRUE(shared.Findkey({I(1), I(30), I(40)}));
  shared.Edit();
  // Makes the pending band 15 - 40, whose lower end falls in the stored 10 - 20. The check has to
  // read that other row while this one keeps its unsaved value.
  shared.vqFieldByName(u"ValueFrom")->SetAsInteger(15);
  const Refusal refusal = Validate(shared);
  EXPECT_TRUE(Has(refusal.text, kFromOverlaps)) << ToUtf8(refusal.text);
  EXPECT_EQ(shared.State(), dsEdit);
  EXPECT_EQ(shared.vqFieldByName(u"ValueFrom")->GetAsInteger(), 15);
  EXPECT_EQ(shared.vqFieldByName(u"ValueTo")->GetAsInteger(), 40);
  shared.Cancel();
  EXPECT_EQ(shared.GetRangeActiveCount(), 0);
  // Cancel brings back the stored lower value, which also shows the cursor never left the row.
  EXPECT_EQ(shared.vqFieldByName(u"ValueFrom")->GetAsInteger(), 30);
  // A band validated on another object leaves no range on the shared one either.
  EXPECT_EQ(ValidateNew<TTableDoRFVBandRules>(
                {{u"ValueType", I(1)}, {u"ValueFrom", I(50)}, {u"ValueTo", I(60)}})
                .text,
            u"");
  // 50 - 60 is clear of both stored bands, so the check runs to its end without a refusal.
  EXPECT_EQ(shared.GetRangeActiveCount(), 0);
}

}  // namespace
}  // namespace brennic::test

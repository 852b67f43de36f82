// Tax cards and employee tax: the own and the spouse's cards each checked against the employee's
// other cards of their kind, the carried allowance, the post-paid taxes that stay once a month is
// paid, and the monthly series of the employee tax row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "records/definitions/generated/pr_records.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/tax_card_tables.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

using test_support::S;

// MessageFormatHook stays set until the destructor clears it, so without that step the ids would
// also be appended to messages raised in later tests. The year 2024 and the collector T1 are the
// rows that the lookups below can find.
class TaxCardTables : public PlannedTablesTest {
 protected:
  TaxCardTables()
      : PlannedTablesTest({u"PRSKORT", u"PRSKORTM", u"PRUSKORT", u"PREMPTAX", u"PREGRSKT",
                           u"PREMPML", u"PRYEAR", u"TAXCOLL", u"GECTRLN", u"GECTRLS", u"USERS"}) {
    // The arguments are filled in first and the id is put last, so a test can match a rule by its
    // id alone, as with #3011370, and needs no message text.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    // The tests use 2023 as the unknown year and T9 as the unknown collector, so adding either of
    // them here would turn those refusals into passes.
    AddPlainRow(IDTABLEPRYEAR, {{u"Year", S(u"2024")}});
    AddPlainRow(IDTABLETAXCOLLECTORS, {{u"Code", S(u"T1")}}, u"COMMON");
  }
  ~TaxCardTables() override { MessageFormatHook = nullptr; }
};

TEST_F(TaxCardTables, ACardIsAShareOfTheAllowanceFromADateThatMeetsNoOtherCardOfItsKind) {
  // E1's own card covers the first half of 2024, the spouse card the second.
  constexpr uint32_t kJan1 = 2024 * 65536 + 1 * 256 + 1, kJun30 = 2024 * 65536 + 6 * 256 + 30;
  // A packed date holds the year above the low sixteen bits, the month in the next byte and the
  // day in the lowest: 1 July 2024 is 132644864 + 1792 + 1 = 132646657. Packed this way, dates
  // compare as numbers in calendar order, which a period check relies on.
  constexpr uint32_t kJul1 = 2024 * 65536 + 7 * 256 + 1, kDec31 = 2024 * 65536 + 12 * 256 + 31;
  AddClassRow(IDTABLEPRSKATTKORT, {{u"Employee", S(u"E1")}, {u"DateFrom", Variant::UInt32(kJan1)},
                                   {u"DateTo", Variant::UInt32(kJun30)}});
  AddClassRow(IDTABLEPRSKATTKORTMAKA,
              {{u"Employee", S(u"E1")}, {u"DateFrom", Variant::UInt32(kJul1)},
               {u"DateTo", Variant::UInt32(kDec31)}});
  // The two cases swap their periods. March lies within the stored own card and September within
  // the stored spouse card, so a check that looked at both kinds would refuse the otherFrom to
  // otherTo rows, which have to pass.
  struct Case {
    const char* name;
    std::unique_ptr<TvqTable> cards;
    const char16_t *noDate, *percent, *overlap;
    const char16_t *insideFrom, *insideTo;  // within the stored card of the kind
    const char16_t *otherFrom, *otherTo;    // within the stored card of the other kind only
  };
  Case cases[] = {{"own cards", Open<TTablePrSkattkort>(), u"#3011369", u"#3011370", u"#3011371",
                   u"01.03.2024", u"31.03.2024", u"01.09.2024", u"30.09.2024"},
                  {"spouse cards", Open<TTablePrSkattkortMaka>(), u"#3011372", u"#3011373",
                   u"#3011374", u"01.09.2024", u"30.09.2024", u"01.03.2024", u"31.03.2024"}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row is cancelled after its check, so the card stored above stays the only one of its
    // kind. The limits are tested a hundredth apart: 100 passes while 100,01 and -0,01 are
    // refused, typed with a decimal comma. The row for E2 has the same dates as the overlapping
    // one and differs in the employee, which shows that cards are compared per employee.
    ExpectRefusals(
        *c.cards,
        {{"the whole allowance", {{u"Employee", u"E1"}, {u"DateFrom", c.otherFrom},
                                  {u"DateTo", c.otherTo}, {u"Percent", u"100"}}, u""},
         {"above the whole", {{u"Employee", u"E1"}, {u"DateFrom", c.otherFrom},
                              {u"DateTo", c.otherTo}, {u"Percent", u"100,01"}}, c.percent},
         {"below nothing", {{u"Employee", u"E1"}, {u"DateFrom", c.otherFrom},
                            {u"DateTo", c.otherTo}, {u"Percent", u"-0,01"}}, c.percent},
         {"within the stored card", {{u"Employee", u"E1"}, {u"DateFrom", c.insideFrom},
                                     {u"DateTo", c.insideTo}, {u"Percent", u"50"}}, c.overlap},
         {"the same period for another employee",
          {{u"Employee", u"E2"}, {u"DateFrom", c.insideFrom}, {u"DateTo", c.insideTo}}, u""},
         {"no date", {{u"Employee", u"E2"}}, c.noDate}});
    // Collected, each check names its own field and the last one failing takes the focus.
    c.cards->Insert();
    // This row breaks two rules at once, having no dates and a share of 101. E2 has no stored
    // card, so the overlap rule cannot add a third message. The focus on Percent also pins the
    // order, the date check first and the percentage after it.
    Fill(*c.cards, {{u"Employee", u"E2"}, {u"Percent", u"101"}});
    const CollectedValidation collected = CollectValidation(*database, *c.cards);
    c.cards->Cancel();
    EXPECT_NE(collected.text.find(c.noDate), String::npos) << ToUtf8(collected.text);
    EXPECT_NE(collected.text.find(c.percent), String::npos) << ToUtf8(collected.text);
    EXPECT_EQ(collected.focus, u"Percent");
    // The stored card, edited as it is, does not meet itself.
    c.cards->First();
    c.cards->Edit();
    ExpectRefusal(*c.cards, u"");
    c.cards->Cancel();
  }
}

TEST_F(TaxCardTables, TheCarriedAllowanceIsOfAKnownYearAndNotNegative) {
  auto carried = Open<TTablePrUppsafnadSkattkort>();
  // Zero is the lowest amount accepted and -1 is refused. The own and the spouse's amount have
  // messages of their own, so each case sets just one of them and keeps the year valid.
  ExpectRefusals(*carried,
                 {{"nothing carried", {{u"Year", u"2024"}, {u"Amount", u"0"}}, u""},
                  {"an unknown year", {{u"Year", u"2023"}}, u"Innslegið launaár er ekki til. #3050190"},
                  {"a negative amount", {{u"Year", u"2024"}, {u"Amount", u"-1"}},
                   u"Uppsöfnuð upphæð verður að vera jafnt og eða stærri en núll. #3011375"},
                  {"a negative spouse amount", {{u"Year", u"2024"}, {u"SpouseAmount", u"-1"}},
                   u"Uppsöfnuð makaupphæð verður að vera jafnt og eða stærri en núll. #3011376"}});
}

TEST_F(TaxCardTables, PostPaidTaxesNeedAYearAndCollectorAndNoNegativeClaim) {
  auto taxes = Open<TTablePrEftiragreiddirSkattar>();
  // A year of a single blank counts as no year and has another message than a year that is filled
  // in but not registered. The collector cases keep the year at 2024, so that the year rules
  // cannot answer in their place.
  ExpectRefusals(*taxes,
                 {{"a known year and collector", {{u"Year", u"2024"}, {u"TaxCollector", u"T1"}}, u""},
                  {"no year", {{u"Year", u" "}, {u"TaxCollector", u"T1"}},
                   u"Slá verður inn launaár. #3011382"},
                  {"an unknown year", {{u"Year", u"2023"}, {u"TaxCollector", u"T1"}},
                   u"Valið launaár er ekki til. #3011383"},
                  {"no collector", {{u"Year", u"2024"}}, u"Vantar að gefa upp innheimtuembætti. #3011384"},
                  {"an unknown collector", {{u"Year", u"2024"}, {u"TaxCollector", u"T9"}},
                   u"Valið innheimtuembætti er ekki til. #3011385"}});
  // Two negative claims: one message, on the first of them.
  taxes->Insert();
  // Year and collector are both valid, which leaves the claims as the only thing to refuse.
  Fill(*taxes, {{u"Year", u"2024"}, {u"TaxCollector", u"T1"}, {u"MarchClaim", u"-5"},
                {u"MayClaim", u"-7"}});
  // The row is validated while it is still a pending insert, so this has to come before Cancel.
  const CollectedValidation collected = CollectValidation(*database, *taxes);
  taxes->Cancel();
  // The whole list is compared, not searched, so a second message for May would fail the test.
  EXPECT_EQ(CollectedMessages(collected.text),
            std::vector<String>{u"Upphæð má ekki vera negatíf. #3011386"});
  EXPECT_EQ(collected.focus, u"MarchClaim");
}

TEST_F(TaxCardTables, APostPaidTaxRowWithAPaidMonthStays) {
  auto taxes = Open<TTablePrEftiragreiddirSkattar>();
  taxes->Insert();
  // A claim of 100 with nothing paid does not hold the row; only the paid amounts do.
  Fill(*taxes, {{u"Employee", u"E1"}, {u"Year", u"2024"}, {u"JanuaryClaim", u"100"}});
  taxes->Post();
  String why;
  EXPECT_FALSE(taxes->HasPaidTransactions());
  EXPECT_TRUE(taxes->CanDelete(why)) << ToUtf8(why);
  // The first and the last month are tried, so a scan that stopped one month short at either end
  // would be noticed.
  for (const int32_t month : {1, 12}) {
    SCOPED_TRACE(month);
    taxes->Edit();
    // The 40 is never posted. HasPaidTransactions and CanDelete have to answer from the row being
    // edited, and Cancel drops the amount, so the round for month 12 does not inherit the one from
    // month 1.
    taxes->SetPaidAmount(month, 40);
    EXPECT_EQ(taxes->PaidFields(month)->GetAsFloat(), 40);
    EXPECT_TRUE(taxes->HasPaidTransactions());
    EXPECT_FALSE(taxes->CanDelete(why));
    EXPECT_EQ(why,
              u"Ekki er leyft að eyða færslu sem inniheldur útreiknaðar tölur í dálkinum "
              u"\"Greitt\" #3053718");
    taxes->SetPaidAmount(month, 0);
    taxes->Cancel();
  }
}

TEST_F(TaxCardTables, TheMonthlySeriesAreReachedByMonthOneToTwelve) {
  auto tax = Open<TTablePrEmployeeTax>();
  // The month becomes a two-digit suffix, so 1 gives SeamenDays01 and 12 gives TotalSalary12.
  EXPECT_EQ(tax->SeamenDays(1)->FieldName(), u"SeamenDays01");
  EXPECT_EQ(tax->TotalSalary(12)->FieldName(), u"TotalSalary12");
  EXPECT_EQ(tax->CalculatedFromSpouseTaxCard(7)->FieldName(), u"CalculatedFromSpouseTaxCard07");
  auto taxes = Open<TTablePrEftiragreiddirSkattar>();
  // Gives 0 when nothing is thrown. An exception of another type is not caught here and fails the
  // test.
  const auto errorOf = [](const std::function<void()>& call) {
    try {
      call();
    } catch (const EvqDatabaseError& e) {
      return e.ErrorNumber();
    }
    return 0;
  };
  // These are the nearest numbers outside the range, and both tables have to raise the same error
  // for them.
  for (const int32_t month : {0, 13}) {
    SCOPED_TRACE(month);
    EXPECT_EQ(errorOf([&] { tax->TaxAmount(month); }), 10013);
    EXPECT_EQ(errorOf([&] { taxes->ClaimFields(month); }), 10013);
    EXPECT_EQ(errorOf([&] { taxes->PaidAmount(month); }), 10013);
  }
  // Claims are named by month and not by number, so the expected name has to follow the table's
  // own spelling letter for letter.
  EXPECT_EQ(taxes->ClaimFields(2)->FieldName(), u"FebuaryClaim");
}

}  // namespace
}  // namespace brennic::test

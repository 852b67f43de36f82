// Payer shares, extra-fee periods and prescription usage texts over real files: the checks of a
// row, the field named at the end, and a stored row posted again.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "tables/in/sales_side_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Payer shares, prescription texts and extra-fee periods are each tried on new rows that are
// checked and, apart from the few a test posts, cancelled again. The fixture seeds the codes that
// count as known: item I1, payer group PG1 and customer K1. Codes such as I9, PG9 and K9 are
// unknown simply because no row has them. A refusal is judged in two ways, by the first message
// given and by the field named at the end.
class SalesSideTables : public PlannedTablesTest {
 protected:
  SalesSideTables()
      : PlannedTablesTest({u"INPAYERS", u"INFEEPER", u"INPREUSE", u"ARCUST", u"ARPAYERG",
                           u"INITEMS", u"INGROUPS", u"INDISCGR", u"INBARCOD", u"GECTRLN",
                           u"GECTRLS", u"GEDEFREC", u"USERS"}) {}
  void SetUp() override {
    AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I1")}});
    AddPlainRow(IDTABLEARPAYERG, {{u"GroupId", Variant::Str(u"PG1")}});
    // The number is stored with blanks in front, while the cases enter plain "K1" and are
    // accepted. The payer check therefore has to match the short form to the padded one.
    AddPlainRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"          K1")},
                                     {u"Discount", Variant::Str(u"0")},
                                     {u"CreditLimit", Variant::Str(u"0")},
                                     {u"CreditMax", Variant::Str(u"0")}});
  }
};

// Message and named field can belong to different checks, because checking goes on after the first
// refusal. An amount of -5 with an empty item gives the message about the negative amount, but the
// field named is Item, whose check fails last.
TEST_F(SalesSideTables, APayerShareIsAPercentOrAnAmountOfKnownCodes) {
  auto shares = Open<TTableInPayerShare>();
  EXPECT_EQ(shares->Obj()->PayerShareAmount()->FieldOptions, foSumKindNone);
  // A percent and an amount exclude each other only when both are set: 50 % with no amount passes,
  // 50 % with 1000 kr is refused. CustomerPriceType and ItemPriceType at 1 ask for a group code in
  // place of a single customer or item.
  const struct {
    const char* what;
    TypedFieldValues values;
    const char16_t* refusal;  // the first refusal; empty: accepted
    const char16_t* named;    // the last failing check's field
  } cases[] = {
      {"50 % and 0 kr", {{u"PayerSharePercent", u"50"}}, u"", nullptr},
      {"50 % and 1000 kr", {{u"PayerSharePercent", u"50"}, {u"PayerShareAmount", u"1000"}},
       u"Ekki má vera skráð bæði í hlutur greiðanda % og kr.", u"PayerSharePercent"},
      {"a negative percent", {{u"PayerSharePercent", u"-1"}},
       u"Hlutur greiðanda má ekki vera negatíf.", u"PayerSharePercent"},
      {"a negative amount, then no item", {{u"PayerShareAmount", u"-5"}, {u"Item", u""}},
       u"Hlutur greiðanda (kr) má ekki vera negatíf tala.", u"Item"},
      {"an unknown payer group beside a payer", {{u"CustomerPayerGroup", u"PG9"}},
       u"Greiðandahópur nr. PG9 er ekki til.", u"CustomerPayerGroup"},
      {"a known payer group beside a payer", {{u"CustomerPayerGroup", u"PG1"}}, u"", nullptr},
      {"a discount without its item", {{u"CustomerShareDiscount", u"10"}},
       u"Það verður að velja afsláttarvöru.", u"CustomerShareDiscountItemCode"},
      {"an unknown discount item", {{u"CustomerShareDiscount", u"10"},
                                    {u"CustomerShareDiscountItemCode", u"I9"}},
       u"Vara nr. I9 er ekki til.", u"CustomerShareDiscountItemCode"},
      {"no payer, and an unknown item after it", {{u"Customer", u""}, {u"Item", u"I9"}},
       u"Það verður að velja greiðanda.", u"Item"},
      {"a payer group without its code", {{u"CustomerPriceType", u"1"}},
       u"Það verður að velja greiðandahóp.", u"CustomerPayerGroup"},
      {"an item group without its code", {{u"ItemPriceType", u"1"}, {u"Item", u""}},
       u"Það verður að velja vöruflokk.", u"ItemGroup"},
      {"an unknown payer", {{u"Customer", u"K9"}}, u"Greiðandi nr.", u"Customer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    shares->Insert();
    // The base values go in before the case's own, so that a case can overwrite or empty them, as
    // "no payer" does with Customer. In the other order K1 and I1 would be put back and those
    // cases would lose their point.
    Fill(*shares, {{u"Customer", u"K1"}, {u"Item", u"I1"}});
    // Every case gets an end date, because a missing one is refused in its own right, as the row
    // after the loop shows.
    shares->Obj()->ToDate()->SetAsDate(PackDateRec(2030, 1, 1));
    Fill(*shares, c.values);
    ExpectRefusal(*shares, c.refusal);
    // Fields are compared by pointer, so the expected one is taken from the same open table. For
    // an accepted row no field may be named.
    EXPECT_EQ(NamedField(*shares), c.named != nullptr ? shares->vqFieldByName(c.named) : nullptr);
    shares->Cancel();
  }
  // Nothing at all is filled in here, yet the first message is about the missing end date, ahead
  // of those for payer and item.
  shares->Insert();
  ExpectRefusal(*shares, u"Gildir til dagsetningu má ekki vanta.");
  shares->Cancel();
}

TEST_F(SalesSideTables, APrescriptionTextIsOnePerCodeAndForm) {
  auto usages = Open<TTableInPrescriptionUsageInfo>();
  // Leaves the new row open in insert state, so the caller decides its fate: the first A1/TAB is
  // posted, the rows of the cases are checked and cancelled.
  auto add = [&](const char16_t* code, const char16_t* form) {
    usages->Insert();
    Fill(*usages, {{u"Code", code}, {u"Form", form}, {u"Line1", u"1 tafla á dag"}});
  };
  add(u"A1", u"TAB");
  usages->Post();
  // Only the pair has to be unique. With A1/TAB stored, a second A1/TAB is refused and A1/MIX
  // passes; an empty code is refused on its own account.
  const struct {
    const char* what;
    const char16_t* code;
    const char16_t* form;
    const char16_t* refusal;
  } cases[] = {
      {"the same code and form", u"A1", u"TAB",
       u"Athugið að ekki er leyfilegt að nota aftur sama par af auðkenni: A1 og formi: TAB"},
      {"the same code in another form", u"A1", u"MIX", u""},
      {"no code", u"", u"TAB", u"Slá verður inn Auðkenni"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    add(c.code, c.form);
    ExpectRefusal(*usages, c.refusal);
    // Both refusals name Code, even the duplicate, where the form is half of the pair.
    if (*c.refusal != 0) {
      EXPECT_EQ(NamedField(*usages), usages->Obj()->Code());
    }
    usages->Cancel();
  }
  // The stored row posted again with its code and form is no second one.
  usages->First();
  // A1/TAB is the one stored row, as the cases were cancelled. Only Line2 changes, so a search for
  // duplicates that didn't leave out the row itself would refuse this edit.
  usages->Edit();
  usages->Obj()->Line2()->SetAsString(u"með mat");
  ExpectRefusal(*usages, u"");
  usages->Post();
}

// The period runs from 1 June 2024 to 1 May 2024. Neither the check nor the post objects to the
// reversed dates, and the row is counted in the file afterwards.
TEST_F(SalesSideTables, AnExtraFeePeriodMayEndBeforeItStarts) {
  auto periods = Open<TTableInExtraFeeItemPeriods>();
  periods->Insert();
  periods->Obj()->ItemCode()->SetAsString(u"I1");
  periods->Obj()->ValidFromDate()->SetAsDate(PackDateRec(2024, 6, 1));
  periods->Obj()->ValidToDate()->SetAsDate(PackDateRec(2024, 5, 1));
  periods->Obj()->Amount()->SetAsFloat(100);
  ExpectRefusal(*periods, u"");
  periods->Post();
  EXPECT_EQ(periods->GetRealRecordCount(), 1);
}

}  // namespace
}  // namespace brennic::test

// The tax cards of grant payouts over real table files: the checks of a card in their order, the
// overlap with the member's other cards of the same kind (a card around another one refused too),
// each kind tested in its own file only, the delete guard of a used card, the accumulated card's
// checks and the spouse table's name.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/row_insert.h"
#include "tables/or/tax_card_tables.h"

namespace brennic::test {
namespace {

using test_support::S;

// Dates travel as yyyymmdd numbers: D(20240331) is 31 March 2024, GetAsDate gives the same number
// back, and 0 is a date left empty.
Variant D(uint32_t date) { return Variant::UInt32(date); }

// Own cards of member 100 from 2024-01-01 to 2024-03-31 and of member 200 open from
// 2024-06-01; the spouse file is empty.
class MemberTaxCards : public PlannedCompanyTest {
 protected:
  // Both cards are stored before a test body runs, so a test starts with exactly two rows in the
  // own-card file; the count of 2 further down rests on that.
  MemberTaxCards()
      : PlannedCompanyTest({u"ORTAXCAR", u"ORTAXCSP", u"ORTAXCAC", u"ORTAXCAL", u"ORTAXPAY",
                            u"USERS", u"GEDEFREC"}) {
    Card<TTableOrTaxCard>({{u"Member", S(u"100")},
                           {u"DateFrom", D(20240101)},
                           {u"DateTo", D(20240331)},
                           {u"Percent", Variant::Double(50)}});
    // DateTo is left out, which makes this the open card that the case of a second open card runs
    // into.
    Card<TTableOrTaxCard>(
        {{u"Member", S(u"200")}, {u"DateFrom", D(20240601)}, {u"Percent", Variant::Double(50)}});
  }
  // T picks the table class and with it the file. The table object is a temporary, so no position
  // or range of it is left for the test that follows.
  template <class T>
  int32_t Card(FieldValues values) {
    return InsertRowInto(*database->Factory<T>(), values);
  }
  // Fills a new row, validates it and gives back the messages and the field put in focus. Nothing
  // is posted, so the stored cards are the same before and after the call.
  template <class T>
  CollectedValidation ValidateNew(FieldValues values) {
    auto cards = database->Factory<T>();
    cards->Insert();
    // The share is set before the case's own values, so a case that says nothing of it has a valid
    // one, while a case giving 0.00001 or -1 overwrites the 100.
    cards->Obj()->Percent()->SetAsFloat(100);
    for (const auto& [field, value] : values) cards->vqFieldByName(field)->SetAsVariant(value);
    CollectedValidation refusal = CollectValidation(*database, *cards);
    // Without the cancel the row would still be in insert state when the table object goes.
    cards->Cancel();
    return refusal;
  }
};

TEST_F(MemberTaxCards, ACardIsCheckedAgainstTheMembersOtherCardsOfItsKind) {
  struct Case {
    const char* what;
    bool spouse;
    FieldValues values;
    std::vector<const char16_t*> messages;  // the refusal's messages; none: the card passes
    // nullptr leaves the focus unchecked, as in the cases that pass.
    const char16_t* focus;
  };
  // Both ends of a stored card belong to it: against 20240101 to 20240331 a start on 20240331 is
  // refused and one on 20240401 passes. A card around the stored one, 20231201 to 20240630, has
  // neither end inside it and is reported on DateFrom all the same. A missing end counts as later
  // than every stored card, so an open card from 20231201 is refused too, yet a closed one ending
  // 20240531 fits before the open card from 20240601.
  const Case cases[] = {
      {"a card after the closed one", false,
       {{u"Member", S(u"100")}, {u"DateFrom", D(20240401)}, {u"DateTo", D(20240430)}}, {},
       nullptr},
      {"a card starting on the last day of the closed one", false,
       {{u"Member", S(u"100")}, {u"DateFrom", D(20240331)}, {u"DateTo", D(20240430)}},
       {u"Dagsetning frá fellur innan annarrar færslu."}, u"DateFrom"},
      {"a card ending inside the closed one", false,
       {{u"Member", S(u"100")}, {u"DateFrom", D(20231201)}, {u"DateTo", D(20240115)}},
       {u"Dagsetning til fellur innan annarrar færslu."}, u"DateTo"},
      {"a card lying around the closed one", false,
       {{u"Member", S(u"100")}, {u"DateFrom", D(20231201)}, {u"DateTo", D(20240630)}},
       {u"Dagsetning frá fellur innan annarrar færslu."}, u"DateFrom"},
      {"an open card starting before the closed one", false,
       {{u"Member", S(u"100")}, {u"DateFrom", D(20231201)}},
       {u"Dagsetning frá fellur innan annarrar færslu."}, u"DateFrom"},
      {"a second open card", false, {{u"Member", S(u"200")}, {u"DateFrom", D(20250101)}},
       {u"Þegar er til önnur opin færsla með dagsetningu til óútfyllta. Einungis má hafa eina "
        u"þannig færslu."},
       u"DateTo"},
      {"a closed card before the open one", false,
       {{u"Member", S(u"200")}, {u"DateFrom", D(20240101)}, {u"DateTo", D(20240531)}}, {},
       nullptr},
      {"an open spouse card beside the own open one", true,
       {{u"Member", S(u"200")}, {u"DateFrom", D(20250101)}}, {}, nullptr},
      {"a spouse card over the own closed one", true,
       {{u"Member", S(u"100")}, {u"DateFrom", D(20240101)}, {u"DateTo", D(20240331)}}, {},
       nullptr},
      {"another member's card", false,
       {{u"Member", S(u"300")}, {u"DateFrom", D(20240101)}, {u"DateTo", D(20240331)}}, {},
       nullptr},
      {"no member and no start", false, {{u"Member", S(u"  ")}},
       {u"Skrá þarf inn félaga.", u"Fylla þarf út dagsetningu frá"}, u"DateFrom"},
      {"an end before the start", false,
       {{u"Member", S(u"300")}, {u"DateFrom", D(20240201)}, {u"DateTo", D(20240101)}},
       {u"Dagsetning til þarf að koma seinna fyrir en frá dagsetning."}, u"DateTo"},
      {"an end before the allowance used", false,
       {{u"Member", S(u"300")}, {u"DateFrom", D(20240101)}, {u"DateTo", D(20240315)},
        {u"UsedDateTo", D(20240331)}},
       {u"Dagsetning til má ekki koma fyrr en dagsetning notað til."}, u"DateTo"},
      {"a share of 0.00001", false,
       {{u"Member", S(u"300")}, {u"DateFrom", D(20240101)}, {u"Percent", Variant::Double(0.00001)}},
       {u"Hlutfall persónuafsláttar má ekki vera jafnt og eða minna en 0"}, u"Percent"},
      {"a negative share", true,
       {{u"Member", S(u"300")}, {u"DateFrom", D(20240101)}, {u"Percent", Variant::Double(-1)}},
       {u"Hlutfall persónuafsláttar má ekki vera jafnt og eða minna en 0"}, u"Percent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same values can pass in one file and fail in the other: 20240101 to 20240331 for member
    // 100 passes as a spouse card because the own card lies in another file.
    const CollectedValidation refusal = c.spouse ? ValidateNew<TTableOrTaxCardSpouse>(c.values)
                                                 : ValidateNew<TTableOrTaxCard>(c.values);
    const std::vector<String> messages = CollectedMessages(refusal.text);
    // Whole lists are compared, so an extra message or another order fails as well. With neither
    // member nor start, the member's message comes first and the date's second, while the focus
    // ends on DateFrom, the later of the two.
    EXPECT_EQ(messages, std::vector<String>(c.messages.begin(), c.messages.end()));
    if (c.focus != nullptr) {
      EXPECT_EQ(refusal.focus, c.focus);
    }
  }
}

TEST_F(MemberTaxCards, AStoredCardIsNotTestedAgainstItselfAndTheRangeIsGivenBack) {
  auto cards = database->Factory<TTableOrTaxCard>();
  cards->SetIndexNumber(1);
  cards->First();  // member 100's card
  // The rest means something only on a stored card with a range, so the test stops here if index 1
  // starts with another row.
  ASSERT_EQ(cards->Obj()->DateFrom()->GetAsDate(), 20240101u);
  cards->Edit();
  // The share changes and the dates stay. A check that also looked at the card's own row would
  // find 20240101 inside 20240101 to 20240331 and refuse it.
  cards->Obj()->Percent()->SetAsFloat(60);
  EXPECT_EQ(CollectValidation(*database, *cards).text, u"");
  cards->Cancel();
  // This is the table object the database hands out to all its callers, so a range left on it by
  // the validation would reach code that has nothing to do with tax cards' checks.
  TTableOrTaxCard& shared = database->ReturnTable<TTableOrTaxCard>();
  int32_t rows = 0;
  // A range still set to member 100 would leave one row here instead of two.
  for (shared.First(); !shared.Eof(); shared.Next()) ++rows;
  EXPECT_EQ(rows, 2) << "the shared table keeps no member's range";
}

TEST_F(MemberTaxCards, AUsedCardIsNotDeleted) {
  // This third card is the one with a used-to date; the two of the fixture have none, so the loop
  // meets both outcomes.
  Card<TTableOrTaxCard>({{u"Member", S(u"300")},
                         {u"DateFrom", D(20240101)},
                         {u"Percent", Variant::Double(50)},
                         {u"UsedDateTo", D(20240229)}});
  auto cards = database->Factory<TTableOrTaxCard>();
  for (cards->First(); !cards->Eof(); cards->Next()) {
    const bool used = cards->Obj()->UsedDateTo()->GetAsDate() != 0;
    String text;
    EXPECT_EQ(cards->CanDelete(text), !used);
    // The sentence is expected for unused cards as well, where CanDelete returns true. A caller
    // must therefore go by the returned value and not by whether the text is empty.
    EXPECT_NE(text.find(u"Ekki er hægt að fella færslu þar sem búið er að nota persónuafslátt til "
                        u"og með"),
              String::npos);
    if (used) {
      // For a used card the text also names the date, in the form the field displays it.
      EXPECT_NE(text.find(cards->Obj()->UsedDateTo()->GetText(true)), String::npos);
    }
  }
}

TEST_F(MemberTaxCards, AnAccumulatedCardNeedsItsMemberAndYear) {
  auto cards = database->Factory<TTableOrTaxCardAccumulate>();
  cards->Insert();
  // A member of blanks counts as missing, and the year is not set at all, so both checks report in
  // one pass.
  cards->Obj()->Member()->SetAsString(u" ");
  const CollectedValidation refusal = CollectValidation(*database, *cards);
  EXPECT_EQ(CollectedMessages(refusal.text),
            (std::vector<String>{u"Skrá þarf inn félaga.", u"Slá þarf inn launaár."}));
  // As with the plain cards, the focus is on the field of the last message.
  EXPECT_EQ(refusal.focus, u"Year");
  cards->Cancel();
}

TEST_F(MemberTaxCards, TheSpouseTableIsNamedAfterTheCardDefinitionWithMaka) {
  // The expected name is built from the own card's name, so a new wording in the definition does
  // not break the test as long as the spouse table follows it.
  const String own = database->Factory<TTableOrTaxCard>()->DisplayName();
  EXPECT_EQ(database->Factory<TTableOrTaxCardSpouse>()->DisplayName(), own + u" maka");
}

}  // namespace
}  // namespace brennic::test

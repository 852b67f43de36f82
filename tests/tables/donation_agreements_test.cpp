// A supporter's declarations, mandates and cards: what a new row starts with (in England and
// elsewhere, on a pinned clock), the checks of each, and mandate numbers that stay unique.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/database_error.h"
#include "db/table_ids.h"
#include "engine/engine_codes.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/pinned_clock.h"
#include "tables/do/do_supporter_agreements.h"
#include "tables/do/do_supporter_table.h"
#include "tables/donation_tables_fixture.h"
#include "tables/or/generated/least_tables.h"

namespace brennic::test {
namespace {

// The card cases spell out the years 2026 to 2036 that follow from this date, so moving it means
// changing them too.
constexpr uint32_t kToday = PackDateRec(2026, 12, 19);

// Every test starts with two supporters: S1, complete and able to make a declaration, and S2,
// marked as paying no tax.
class DonationAgreements : public DonationTablesTest {
 protected:
  DonationAgreements()
      : DonationTablesTest({u"DOSUPPRT", u"DOGADS", u"DOSOMAND", u"DOCARDS", u"DOPLEDGE",
                            u"GECTRLN", u"GECTRLS", u"USERS"}),
        fClock(DateRecToDate(kToday) + 0.5) {}

  // The installation's Admin user is given a name because a new declaration records both the user
  // id and the name. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    std::unique_ptr<TvqTable> users = database->Factory(IDTABLEUSERS, u"SYSTEM");
    users->SetIndexNumber(1);
    ASSERT_TRUE(users->Findkey({S(u"Admin")}));
    users->Edit();
    users->vqFieldByName(u"Name")->SetAsString(u"Anna Stjóri");
    users->Post();
    Add<TTableDoSupporter>({{u"IdNumber", S(u"S1")}, {u"SurName", S(u"Smith")},
                            {u"FirstName", S(u"Jane")}});
    Add<TTableDoSupporter>({{u"IdNumber", S(u"S2")}, {u"SurName", S(u"Brown")}});
    std::unique_ptr<TTableDoSupporter> supporters = Open<TTableDoSupporter>();
    supporters->SetIndexNumber(1);
    ASSERT_TRUE(supporters->Findkey({S(u"S2")}));
    supporters->Edit();
    // The one thing that makes S2 unfit for a declaration; the number itself is found.
    supporters->vqFieldByName(u"NonTaxPayer")->SetAsBoolean(true);
    supporters->Post();
  }

  // A member, so the clock is pinned before SetUp stores its rows and stays so through the test.
  // It stands half a day into kToday, away from the change of date.
  test_support::PinnedClock fClock;
};

TEST_F(DonationAgreements, ANewDeclarationStartsInEnglandOnTheGiftAidDayAndIsRegisteredToday) {
  for (const char16_t* country : {u"GB", u"IS"}) {
    SCOPED_TRACE(ToUtf8(country));
    // In place before the table is opened and the row inserted, because the start date is proposed
    // at Insert.
    InstallationCountryScope scope(country);
    std::unique_ptr<TTableDoGADS> declarations = Open<TTableDoGADS>();
    declarations->Insert();
    // Refers to the row object of the table, so it can be used only while declarations lives.
    DoGADObject& row = *declarations->Obj();
    const bool england = String(country) == u"GB";
    // Zero is the empty date: elsewhere than in England no start date is proposed.
    EXPECT_EQ(row.StartDate()->GetAsDate(), england ? PackDateRec(2000, 4, 6) : 0u);
    EXPECT_EQ(row.StartDateRegisteredOn()->GetAsDate(), kToday);
    EXPECT_EQ(row.StartDateRegisteredBy()->GetAsString(), u"Admin - Anna Stjóri");
    Set(*declarations, {{u"SupporterIdNumber", S(u"S1")}, {u"DeclarationString", S(u"D1")}});
    const Refusal refusal = Validate(*declarations);
    // The start date was left as proposed, so the message follows from the check above: England
    // passes this rule and the other country does not.
    EXPECT_EQ(Has(refusal.text, u"Please enter startdate."), !england) << ToUtf8(refusal.text);
    EXPECT_EQ(row.SupporterFullName()->GetAsString(), u"Smith, Jane");
    // Nothing is stored, so the second country can use the same declaration string.
    declarations->Cancel();
  }
}

// Each refused case has a single fault and names both the message and the field it belongs to. The
// dates meet at the edge: a cancel date of May 10 equals the start and passes, May 9 does not.
TEST_F(DonationAgreements, ADeclarationIsCheckedInItsOrder) {
  const Variant start = I(static_cast<int32_t>(PackDateRec(2020, 5, 10)));
  // Stored first so that D7 is taken when the last case asks for it.
  Add<TTableDoGADS>({{u"SupporterIdNumber", S(u"S1")}, {u"DeclarationString", S(u"D7")},
                     {u"StartDate", start}});
  struct Case {
    const char* what;
    Values values;
    String message;  // empty: passes
    String field;
  };
  const Case cases[] = {
      {"a complete declaration",
       {{u"SupporterIdNumber", S(u"S1")}, {u"DeclarationString", S(u"D8")}, {u"StartDate", start}},
       u"", u""},
      {"cancelled on its start day",
       {{u"SupporterIdNumber", S(u"S1")}, {u"DeclarationString", S(u"D8")}, {u"StartDate", start},
        {u"CancelDate", start}},
       u"", u""},
      {"cancelled the day before it starts",
       {{u"SupporterIdNumber", S(u"S1")}, {u"DeclarationString", S(u"D8")}, {u"StartDate", start},
        {u"CancelDate", I(static_cast<int32_t>(PackDateRec(2020, 5, 9)))}},
       u"Cancel date cannot be before Start date.", u"CancelDate"},
      {"no supporter", {{u"DeclarationString", S(u"D8")}, {u"StartDate", start}},
       u"Please enter supporter idnumber.", u"SupporterIdNumber"},
      {"a supporter who is not there",
       {{u"SupporterIdNumber", S(u"S9")}, {u"DeclarationString", S(u"D8")}, {u"StartDate", start}},
       u"Selected supporter does not exist.", u"SupporterIdNumber"},
      {"a supporter who pays no tax",
       {{u"SupporterIdNumber", S(u"S2")}, {u"DeclarationString", S(u"D8")}, {u"StartDate", start}},
       u"Selected supporter is not a UK tax payer which is needed for GAD.", u"SupporterIdNumber"},
      {"no declaration string", {{u"SupporterIdNumber", S(u"S1")}, {u"StartDate", start}},
       u"Please enter declaration string.", u"DeclarationString"},
      {"a declaration string taken",
       {{u"SupporterIdNumber", S(u"S1")}, {u"DeclarationString", S(u"D7")}, {u"StartDate", start}},
       u"Declaration string already exists.", u"DeclarationString"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Refusal refusal = ValidateNew<TTableDoGADS>(c.values);
    if (c.message.empty()) {
      EXPECT_EQ(refusal.text, u"");
      continue;
    }
    EXPECT_TRUE(Has(refusal.text, c.message)) << ToUtf8(refusal.text);
    // The field is compared whole, unlike the message, which may have other text around it.
    EXPECT_EQ(refusal.field, c.field);
  }
  // An existing row may share its string with another: only new rows are held to it.
  const int32_t other = Add<TTableDoGADS>(
      {{u"SupporterIdNumber", S(u"S1")}, {u"DeclarationString", S(u"D9")}, {u"StartDate", start}});
  std::unique_ptr<TTableDoGADS> declarations = Open<TTableDoGADS>();
  // Index 0 looks up by record id, which is what Add returned.
  declarations->SetIndexNumber(0);
  ASSERT_TRUE(declarations->Findkey({I(other)}));
  declarations->Edit();
  // The same string that was refused for a new row just above, now put into a stored one.
  declarations->Obj()->DeclarationString()->SetAsString(u"D7");
  EXPECT_EQ(Validate(*declarations).text, u"");
  declarations->Cancel();
}

// The year may run from the pinned year to ten years on: 2026 and 2036 pass, 2025 and 2037 are
// refused. The number is held to its length of 16 only, so letters pass while 15 or 17 digits do
// not.
TEST_F(DonationAgreements, ACardIsCheckedWithoutQuotingItsValues) {
  struct Case {
    const char* what;
    const char16_t* number;
    int32_t month, year;
    const char16_t *name, *code;
    String message;
  };
  const Case cases[] = {
      {"a card expiring this year", u"4111111111111111", 12, 2026, u"J SMITH", u"123", u""},
      {"a card expiring in ten years", u"4111111111111111", 1, 2036, u"J SMITH", u"123", u""},
      {"sixteen characters of any kind", u"abcdefghijklmnop", 1, 2030, u"J SMITH", u"123", u""},
      {"fifteen digits", u"411111111111111", 1, 2030, u"J SMITH", u"123",
       u"Credit Card Number must be 16 digits."},
      {"seventeen digits", u"41111111111111112", 1, 2030, u"J SMITH", u"123",
       u"Credit Card Number must be 16 digits."},
      {"month 13", u"4111111111111111", 13, 2030, u"J SMITH", u"123",
       u"Expiration month must be between 1 and 12."},
      {"eleven years ahead", u"4111111111111111", 1, 2037, u"J SMITH", u"123",
       u"Expiration year must be between 2026 and 2036."},
      {"last year", u"4111111111111111", 1, 2025, u"J SMITH", u"123",
       u"Expiration year must be between 2026 and 2036."},
      {"no name", u"4111111111111111", 1, 2030, u"", u"123", u"Card Name must be entered."},
      {"a code of four", u"4111111111111111", 1, 2030, u"J SMITH", u"1234",
       u"Security Code must be 3 digits."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Refusal refusal = ValidateNew<TTableDoCreditCard>(
        {{u"SupporterIdNumber", S(u"S1")}, {u"CreditCardNumber", S(c.number)},
         {u"CreditCardExpMonth", I(c.month)}, {u"CreditCardExpYear", I(c.year)},
         {u"CreditCardName", S(c.name)}, {u"CreditCardSecurityCode", S(c.code)}});
    if (c.message.empty()) {
      EXPECT_EQ(refusal.text, u"");
      continue;
    }
    EXPECT_TRUE(Has(refusal.text, c.message)) << ToUtf8(refusal.text);
    // No refusal may repeat the number, the code or the name. An empty name is left out, since an
    // empty text is part of any text. The messages must also not happen to contain 123, or the
    // check fails without a leak.
    EXPECT_FALSE(Has(refusal.text, c.number) || Has(refusal.text, c.code) ||
                 (*c.name != 0 && Has(refusal.text, c.name)))
        << ToUtf8(refusal.text);
  }
  // Only a supporter that does not exist is given, and the supporter is the field reported
  // although the number and the name are missing as well.
  const Refusal missing = ValidateNew<TTableDoCreditCard>({{u"SupporterIdNumber", S(u"S9")}});
  EXPECT_TRUE(Has(missing.text, u"Selected supporter does not exist.")) << ToUtf8(missing.text);
  EXPECT_EQ(missing.field, u"SupporterIdNumber");
}

// A mandate keeps the number it was given; one that another row holds is refused by the unique
// index of the numbers, and nothing is stored for it.
TEST_F(DonationAgreements, AMandateWhoseNumberIsTakenIsRefusedNotRenumbered) {
  struct Case {
    const char* what;
    int32_t typed;  // 0: the number proposed at new record
    int32_t stored;  // the new row's number, or 0 when it is refused
  };
  // The rows depend on their order. Number 1 is proposed to both open rows and goes to the earlier
  // one, so the first two cases are refused. Then 7 is stored, and the last case is offered 7 + 1
  // = 8.
  const Case cases[] = {
      {"the next number, taken meanwhile by another new row", 0, 0},
      {"a typed number another row holds", 1, 0},
      {"a typed number no row holds", 7, 7},
      {"the next number after the highest", 0, 8},
  };
  // Left unposted, so its number is proposed but not yet stored when the first case asks for one
  // and gets the same.
  std::unique_ptr<TTableDoSOMandate> earlier = Open<TTableDoSOMandate>();
  earlier->Insert();
  earlier->Obj()->SupporterIdNumber()->SetAsString(u"S1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<TTableDoSOMandate> mandates = Open<TTableDoSOMandate>();
    mandates->Insert();
    Set(*mandates, {{u"SupporterIdNumber", S(u"S1")}});
    if (c.typed != 0) mandates->Obj()->StandingOrderNumber()->SetAsInteger(c.typed);
    // Taken before Post, to show afterwards that storing the row did not change the number.
    const int32_t given = mandates->Obj()->StandingOrderNumber()->GetAsInteger();
    // True only in the first pass; once posted, the row is no longer in dsInsert and its number 1
    // stays taken for the rest.
    if (earlier->State() == dsInsert) earlier->Post();  // takes the number first
    // Remains 0 when Post goes through; otherwise it holds the engine's status from the error.
    int32_t status = 0;
    try {
      mandates->Post();
    } catch (const EvqDatabaseError& error) {
      status = error.ErrorNumber();
      // A refused Post leaves the new row pending, so it is dropped here.
      mandates->Cancel();
    }
    EXPECT_EQ(status, c.stored == 0 ? engine::kStatusDuplicateKey : 0);
    if (c.stored != 0) {
      EXPECT_EQ(given, c.stored);
      EXPECT_EQ(mandates->Obj()->StandingOrderNumber()->GetAsInteger(), c.stored);
    }
  }
  std::unique_ptr<TTableDoSOMandate> stored = Open<TTableDoSOMandate>();
  std::vector<int32_t> numbers;
  for (stored->First(); !stored->Eof(); stored->Next()) {
    numbers.push_back(stored->Obj()->StandingOrderNumber()->GetAsInteger());
  }
  // The 1 is the earlier row's. The two refused mandates left nothing behind.
  EXPECT_EQ(numbers, (std::vector<int32_t>{1, 7, 8}));
}

TEST_F(DonationAgreements, AMandateNeedsASupporterThatExists) {
  EXPECT_TRUE(Has(ValidateNew<TTableDoSOMandate>({{u"SupporterIdNumber", S(u"S9")}}).text,
                  u"Selected supporter does not exist."));
  // With no values at all the supporter is asked for; a number that is filled in but unknown gets
  // the other message.
  EXPECT_TRUE(Has(ValidateNew<TTableDoSOMandate>({}).text, u"Please enter supporter idnumber."));
}

// With automatic numbering a new declaration takes the string after the highest one stored.
TEST_F(DonationAgreements, ANewDeclarationIsNumberedOnlyWithAutomaticNumbering) {
  const Variant start = I(static_cast<int32_t>(PackDateRec(2020, 5, 10)));
  struct Case {
    const char* what;
    int32_t numbering;      // control number 112
    const char16_t* added;  // a declaration stored before, or null
    const char16_t* next;
  };
  // Each added declaration stays for the cases after it. GAD0099 counts as higher than 1, and its
  // closing number is raised with prefix and width kept: 0099 becomes 0100. The last case finds
  // both rows stored and still proposes nothing.
  const Case cases[] = {
      {"no declaration yet", 1, nullptr, u"1"},
      {"after the first", 1, u"1", u"2"},
      {"after a string with a number at its end", 1, u"GAD0099", u"GAD0100"},
      {"without automatic numbering", 0, nullptr, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    database->SetGeCtrlNumber(112, c.numbering);
    // Done before the table is opened and the row inserted, since the string is proposed at
    // Insert.
    database->ClearStoreValue();
    if (c.added != nullptr) {
      Add<TTableDoGADS>({{u"SupporterIdNumber", S(u"S1")},
                         {u"DeclarationString", S(c.added)},
                         {u"StartDate", start}});
    }
    std::unique_ptr<TTableDoGADS> declarations = Open<TTableDoGADS>();
    declarations->Insert();
    EXPECT_EQ(declarations->Obj()->DeclarationString()->GetAsString(), c.next);
    // The proposed string is not stored, so it does not move the next case's number.
    declarations->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test

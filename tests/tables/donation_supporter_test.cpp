// Donation supporters: numbering from the company counter, the post code's tidying, the order of
// the checks, the post that keeps the declarations' names, the delete that takes the supporter's
// rows with it in one transaction, and the refusal while transactions name the supporter.
#include <gtest/gtest.h>

#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/string_list.h"
#include "support/pinned_clock.h"
#include "tables/do/do_supporter_agreements.h"
#include "tables/do/do_supporter_table.h"
#include "tables/do/do_transaction_table.h"
#include "tables/donation_tables_fixture.h"
#include "tables/ge/record_link_tables.h"

namespace brennic::test {
namespace {

// Takes supporters through insert, validation, post and delete, on a clock pinned to one day so
// that ages come out the same on every run. Find leads to a stored supporter: it first lets the id
// field turn a short id into its stored form, and rows that belong to a supporter are given that
// same form as their key. The delete tests extend the fixture with two supporters that own equal
// sets of rows, so the row counts tell whether one supporter's rows went, both supporters' or
// none.
constexpr int32_t kSupporterAutoNumbering = 104;
// Held as a string, since a supporter number may have letters in front, as SUP000123 has. The
// switch above is a numeric setting.
constexpr int32_t kCurrentNumber = 55;

// The clock is a member, so the time stays pinned as long as the fixture lives. Adding 0.5 to the
// date makes it noon of 19 December 2026.
class DonationSupporters : public DonationTablesTest {
 protected:
  DonationSupporters()
      : DonationTablesTest({u"DOSUPPRT", u"DOGADS", u"DOSOMAND", u"DOCARDS", u"DOPLEDGE",
                            u"DOTRANS", u"GEMEMO", u"GEPERLNK", u"GECTRLN", u"GECTRLS", u"USERS",
                            u"TITLES", u"COUNTRY", u"GEPERSON"}),
        fClock(DateRecToDate(PackDateRec(2026, 12, 19)) + 0.5) {}

  std::unique_ptr<TTableDoSupporter> Find(const char16_t* id) {
    std::unique_ptr<TTableDoSupporter> supporters = Open<TTableDoSupporter>();
    supporters->SetIndexNumber(1);
    // This row is never posted. It is there to pass the id through the field and read back the
    // form the table stores, which is then the key to search with.
    supporters->Insert();
    supporters->Obj()->IdNumber()->SetAsString(id);
    const String stored = supporters->Obj()->IdNumber()->GetAsString();
    supporters->Cancel();
    // A missing row is reported but does not stop the caller, since an ASSERT cannot be used in a
    // method that returns a value.
    EXPECT_TRUE(supporters->Findkey({Variant::Str(stored)})) << ToUtf8(id);
    return supporters;
  }
  String StoredId(const char16_t* id) { return Find(id)->Obj()->IdNumber()->GetAsString(); }
  // Walks the table from the first row to the end, so the table no longer stands on the row it had
  // before.
  int32_t Count(TvqTable& table) {
    int32_t n = 0;
    for (table.First(); !table.Eof(); table.Next()) ++n;
    return n;
  }
  template <class T>
  int32_t CountOf() {
    std::unique_ptr<T> table = Open<T>();
    return Count(*table);
  }

  test_support::PinnedClock fClock;
};

TEST_F(DonationSupporters, ANewSupporterIsNumberedFromTheCounterWrittenBackAtOnce) {
  database->SetGeCtrlNumber(kSupporterAutoNumbering, 1);
  struct Case {
    const char16_t *stored, *next;
  };
  // The step from 123 to 124 keeps the letters and the leading zeros. Twelve nines stay as they
  // are instead of growing by a digit or starting over.
  const Case cases[] = {{u"SUP000123", u"SUP000124"}, {u"999999999999", u"999999999999"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.stored));
    database->SetGeCtrlString(kCurrentNumber, c.stored);
    std::unique_ptr<TTableDoSupporter> supporters = Open<TTableDoSupporter>();
    supporters->Insert();
    // Blanks are trimmed because the field may fill the id up to its width, while the counter
    // holds the bare number.
    EXPECT_EQ(TrimChar(supporters->Obj()->IdNumber()->GetAsString(), u' '), c.next);
    // The counter has moved on although the supporter is not posted, and cancelling comes later. A
    // number given to a supporter who is then cancelled is therefore used up.
    EXPECT_EQ(database->GetGeCtrlString(kCurrentNumber), c.next);
    EXPECT_TRUE(supporters->Obj()->IsActive()->GetAsBoolean());
    EXPECT_EQ(supporters->Obj()->Gender()->GetAsInteger(), 3);
    supporters->Cancel();
  }
  // Two supporters begun at once get numbers of their own.
  database->SetGeCtrlString(kCurrentNumber, u"SUP000200");
  std::unique_ptr<TTableDoSupporter> first = Open<TTableDoSupporter>();
  std::unique_ptr<TTableDoSupporter> second = Open<TTableDoSupporter>();
  first->Insert();
  second->Insert();
  // Neither row is posted when the second is begun, so looking at stored supporters could not tell
  // the numbers apart. They differ because the first insert has already written the counter.
  EXPECT_NE(first->Obj()->IdNumber()->GetAsString(), second->Obj()->IdNumber()->GetAsString());
  first->Cancel();
  second->Cancel();
}

// (A field's text never ends in a blank, so the trailing blank England and Sweden keep does not
// show here.)
TEST_F(DonationSupporters, APostCodeLosesItsLeadingBlanksAndIsWrittenInCapitals) {
  struct Case {
    const char16_t* country;
    String expected;
  };
  const Case cases[] = {{u"GB", u"AB1 2CD"}, {u"SE", u"AB1 2CD"}, {u"IS", u"AB1 2CD"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.country));
    // Must come before the insert, because a new supporter takes its country from the
    // installation: GB is filled in, while SE and IS leave the field empty. The old country
    // returns at the end of each round.
    InstallationCountryScope scope(c.country);
    std::unique_ptr<TTableDoSupporter> supporters = Open<TTableDoSupporter>();
    supporters->Insert();
    EXPECT_EQ(supporters->Obj()->CountryCode()->GetAsString(),
              String(c.country) == u"GB" ? u"GB" : u"");
    // The supporter's own country is emptied, so the three rounds differ in the installation's
    // country alone.
    Set(*supporters, {{u"IdNumber", S(u"P1")}, {u"SurName", S(u"Smith")},
                      {u"CountryCode", S(u"")}, {u"ZipCode", S(u" ab1 2cd ")}});
    // Called for its effect on the row, as validation is what rewrites the post code. The blank
    // inside AB1 2CD stays.
    Validate(*supporters);
    EXPECT_EQ(supporters->Obj()->ZipCode()->GetAsString(), c.expected);
    supporters->Cancel();
  }
}

TEST_F(DonationSupporters, ASupporterIsCheckedInItsOrderAndWarnedOfMissingAddressParts) {
  Add<TTableDoSupporter>({{u"IdNumber", S(u"S1")}, {u"SurName", S(u"Smith")}});
  struct Case {
    const char* what;
    Values values;
    std::initializer_list<const char16_t*> messages;
    std::initializer_list<const char16_t*> absent;
  };
  // The first row has no surname either, yet that message must be absent, because an empty id
  // stops the checks. A taken id does not stop them, so the second row collects four messages.
  // Both point at IdNumber, the first check to fail.
  const Case cases[] = {
      {"an empty id ends the checks", {{u"IdNumber", S(u"")}}, {u"Please enter Id number."},
       {u"Surname is missing"}},
      {"an id taken, no surname, a missing title and country",
       {{u"IdNumber", S(u"S1")}, {u"Title", S(u"Dr")}, {u"CountryCode", S(u"XX")}},
       {u"Supporter with same Id number already exists.",
        u"Title registered does not exist in Title table", u"Surname is missing",
        u"Country registered does not exist in Country table"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Refusal refusal = ValidateNew<TTableDoSupporter>(c.values);
    for (const char16_t* m : c.messages) EXPECT_TRUE(Has(refusal.text, m)) << ToUtf8(refusal.text);
    for (const char16_t* m : c.absent) EXPECT_FALSE(Has(refusal.text, m)) << ToUtf8(refusal.text);
    EXPECT_EQ(refusal.field, u"IdNumber");
  }
  // The skip-checks flag leaves the register checks out.
  std::unique_ptr<TTableDoSupporter> supporters = Open<TTableDoSupporter>();
  // The row below has a taken id and no surname, which would give two refusals with the flag off.
  supporters->fSkipCheck = true;
  supporters->Insert();
  Set(*supporters, {{u"IdNumber", S(u"S1")}});
  EXPECT_EQ(Validate(*supporters).text, u"");
  supporters->fSkipCheck = false;
  StringList warnings;
  Set(*supporters, {{u"IdNumber", S(u"S2")}, {u"SurName", S(u"Brown")}});
  // Called on the table directly, because the fixture's Validate passes no list and the warnings
  // would be lost.
  supporters->Validate(&warnings);
  EXPECT_EQ(warnings.Count(), 3);
  EXPECT_EQ(warnings[0], u"Please note that firstname is blank.");
  EXPECT_EQ(warnings[1], u"Please note that address fields are not filled in");
  EXPECT_EQ(warnings[2], u" and post code as well.");
  // One address field is enough to silence the general address warning, which leaves the post code
  // with a warning of its own. The list is handed over again with three entries in it and must
  // come back with one, so Validate empties it first.
  Set(*supporters, {{u"FirstName", S(u"Bob")}, {u"Address2", S(u"High Street")}});
  supporters->Validate(&warnings);
  ASSERT_EQ(warnings.Count(), 1);
  EXPECT_EQ(warnings[0], u"Please note that post code field is not filled in.");
  supporters->Cancel();
}

TEST_F(DonationSupporters, AnOrganisationLosesItsPersonalNamePartsAndItsDeclarationsFollow) {
  Add<TTableDoSupporter>(
      {{u"IdNumber", S(u"S1")}, {u"SurName", S(u"Smith Ltd")}, {u"FirstName", S(u"Jane")},
       {u"Title", S(u"Mrs")}, {u"Salutation", S(u"Dear Jane")}});
  const String stored = StoredId(u"S1");
  for (const char16_t* declaration : {u"D1", u"D2"}) {
    // A declaration holds its own copy of the supporter's name, so it goes out of date unless the
    // supporter's post rewrites it.
    Add<TTableDoGADS>({{u"SupporterIdNumber", Variant::Str(stored)},
                       {u"DeclarationString", S(declaration)},
                       {u"SupporterFullName", S(u"Smith Ltd, Jane")}});
  }
  std::unique_ptr<TTableDoSupporter> supporter = Find(u"S1");
  // No view shows the calculated name: the declarations still take the name of the row.
  supporter->Name()->SetActive(false);
  supporter->Edit();
  supporter->Obj()->SupporterType()->SetAsInteger(1);
  // The post does the work: it clears the first name, title and salutation, sets the gender to 2
  // and carries the shortened name to both declarations. Without a first name the comma goes too,
  // so "Smith Ltd, Jane" becomes "Smith Ltd".
  supporter->Post();
  EXPECT_EQ(supporter->Obj()->FirstName()->GetAsString(), u"");
  EXPECT_EQ(supporter->Obj()->Title()->GetAsString(), u"");
  EXPECT_EQ(supporter->Obj()->Salutation()->GetAsString(), u"");
  EXPECT_EQ(supporter->Obj()->Gender()->GetAsInteger(), 2);
  std::unique_ptr<TTableDoGADS> declarations = Open<TTableDoGADS>();
  for (declarations->First(); !declarations->Eof(); declarations->Next()) {
    EXPECT_EQ(declarations->Obj()->SupporterFullName()->GetAsString(), u"Smith Ltd");
  }
  EXPECT_EQ(supporter->Age()->GetAsInteger(), 0);
}

TEST_F(DonationSupporters, TheAgesCountWholeYearsOnThePinnedClock) {
  Add<TTableDoSupporter>({{u"IdNumber", S(u"S1")}, {u"SurName", S(u"Smith")},
                          {u"FirstName", S(u"Jane")}, {u"MiddleName", S(u"Ann")},
                          {u"BirthDate", I(static_cast<int32_t>(PackDateRec(1980, 12, 20)))},
                          {u"JoiningDate", I(static_cast<int32_t>(PackDateRec(2016, 12, 19)))}});
  std::unique_ptr<TTableDoSupporter> supporter = Find(u"S1");
  for (TvqField* f : {supporter->Name(), supporter->Age(), supporter->MembershipAge()}) {
    f->SetActive(true);
  }
  // Find had already read the row when the calculated fields were switched on, so it is read again
  // to fill them.
  supporter->Refresh();
  EXPECT_EQ(supporter->Name()->GetAsString(), u"Smith, Jane Ann");
  // The 46th birthday is the day after the pinned date, so 45 whole years have passed.
  EXPECT_EQ(supporter->Age()->GetAsInteger(), 45);
  // 3652 days are 9.998 years of 365.25 days.
  EXPECT_EQ(supporter->MembershipAge()->GetAsInteger(), 9);
  EXPECT_EQ(supporter->Age()->DisplayFormat, u"#0. ;#0.-");
}

class DonationSupporterDelete : public DonationSupporters {
 protected:
  void SetUp() override {
    for (const char16_t* id : {u"S1", u"S2"}) {
      Add<TTableDoSupporter>({{u"IdNumber", S(id)}, {u"SurName", S(u"Smith")}});
      const Variant stored = Variant::Str(StoredId(id));
      for (const char16_t* d : {u"1", u"2"}) {
        // The supporter's id goes in front, so the four declarations have different texts: S11,
        // S12, S21 and S22.
        Add<TTableDoGADS>({{u"SupporterIdNumber", stored},
                           {u"DeclarationString", Variant::Str(String(id) + d)}});
      }
      Add<TTableDoSOMandate>({{u"SupporterIdNumber", stored}});
      // Three pledges let a delete fail at the second, with one already handled and one still to
      // come.
      for (int i = 0; i < 3; ++i) Add<TTableDoPledge>({{u"SupporterIdNumber", stored}});
      Add<TTableGePersonLink>({{u"FromPersonType", I(2)}, {u"FromNumber", stored},
                               {u"ToPersonType", I(1)}, {u"ToNumber", S(u"P1")}});
    }
    // The memo belongs to the record id and not to the id number. Only S1 gets one, and the
    // assertion below makes sure that its absence after a delete means something.
    fSupporterId = Find(u"S1")->RecordId()->GetAsInteger();
    database->InsertUpdateGeMemo(IDTABLEDOSUPPORTERS, fSupporterId, 0, 0, u"Minnispunktur", 1,
                                 nullptr);
    ASSERT_TRUE(database->HasGeMemo(IDTABLEDOSUPPORTERS, fSupporterId, 0, 0));
  }
  // Rows of each table: supporters, declarations, mandates, pledges, person links.
  std::vector<int32_t> Counts() {
    return {CountOf<TTableDoSupporter>(), CountOf<TTableDoGADS>(), CountOf<TTableDoSOMandate>(),
            CountOf<TTableDoPledge>(), CountOf<TTableGePersonLink>()};
  }
  int32_t fSupporterId = 0;
};

TEST_F(DonationSupporterDelete, TheSupportersRowsGoWithItInOneTransaction) {
  std::unique_ptr<TTableDoSupporter> supporter = Find(u"S1");
  String text;
  ASSERT_TRUE(supporter->CanDelete(text)) << ToUtf8(text);
  supporter->Delete();
  // SetUp stored 2, 4, 2, 6 and 2 rows. Half of each is left, so the rows of S2 were not touched.
  EXPECT_EQ(Counts(), (std::vector<int32_t>{1, 2, 1, 3, 1}));
  EXPECT_FALSE(database->HasGeMemo(IDTABLEDOSUPPORTERS, fSupporterId, 0, 0));
}

TEST_F(DonationSupporterDelete, AFailingPledgeDeleteLeavesEveryRow) {
  std::unique_ptr<TTableDoSupporter> supporter = Find(u"S1");
  int32_t pledgesDeleted = 0;
  // The hook sits on the pledge table this supporter uses for its own delete. It throws at the
  // second pledge, when the first has passed it, so the full counts below show that the whole
  // transaction was rolled back.
  supporter->PledgeTable().BeforeDelete = [&](DataSetCore&) {
    if (++pledgesDeleted == 2) throw Exception(u"injected");
  };
  EXPECT_THROW(supporter->Delete(), Exception);
  EXPECT_EQ(Counts(), (std::vector<int32_t>{2, 4, 2, 6, 2}));
  EXPECT_TRUE(database->HasGeMemo(IDTABLEDOSUPPORTERS, fSupporterId, 0, 0));
}

TEST_F(DonationSupporterDelete, ASupporterWithTransactionsIsNotDeleted) {
  Add<TTableDoTransaction>({{u"Supporter", Variant::Str(StoredId(u"S1"))}});
  String text;
  EXPECT_FALSE(Find(u"S1")->CanDelete(text));
  EXPECT_EQ(text, u"The supporter has transactions and cannot be deleted!");
  // S2 has declarations, a mandate, pledges and a link but no transaction, so those rows do not
  // stand in the way, and neither does another supporter's transaction.
  EXPECT_TRUE(Find(u"S2")->CanDelete(text));
}

}  // namespace
}  // namespace brennic::test

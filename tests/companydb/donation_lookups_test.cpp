// The donation lookups over a small company: the parent chains of funds and appeals (one of them
// stored as a circle), supporters that may be the same person, and the next numbers.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/answers.h"
#include "companydb/generated/do_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "tables/do/do_appeal_table.h"
#include "tables/do/do_fund_table.h"
#include "tables/do/do_transaction_table.h"
#include "tables/do/do_supporter_agreements.h"
#include "tables/do/do_supporter_table.h"
#include "tables/or/generated/least_tables.h"

namespace brennic::test {
namespace {

using test_support::S;

// Funds F1 -> F2 -> F3, F5 -> F9 (missing), and the stored circle F6 -> F7 -> F6; appeals
// A1 -> A2 -> A3 and A4 -> A9 (missing). Supporters of zip code 101: 1 Anna Jónsson (female),
// 2 Baldur Sigrúnar (a company), 3 Dóra Sigrúnar (no gender); 4 Anna Jónsson lives in 200.
class DonationLookups : public PlannedCompanyTest {
 protected:
  DonationLookups()
      : PlannedCompanyTest({u"DOFUNDS", u"DOAPPEAL", u"DOSUPPRT", u"DOTRANS", u"DOGADS",
                            u"DOSOMAND", u"DOGROUPS", u"USERS"}) {
    TvqDefaultDatabase& db = *database;
    // Each pair is a fund and its parent; an empty parent ends the chain.
    for (const auto& [fund, parent] : {std::pair{u"F1", u"F2"},
                                       {u"F2", u"F3"},
                                       {u"F3", u""},
                                       {u"F5", u"F9"},
                                       {u"F6", u"F7"},
                                       {u"F7", u"F6"}}) {
      InsertRow<TTableDoFund>(db, {{u"FundCode", S(fund)}, {u"ParentFundCode", S(parent)}});
    }
    for (const auto& [appeal, parent] :
         {std::pair{u"A1", u"A2"}, {u"A2", u"A3"}, {u"A3", u""}, {u"A4", u"A9"}}) {
      InsertRow<TTableDoAppeal>(db, {{u"AppealCode", S(appeal)}, {u"ParentAppealCode", S(parent)}});
    }
    struct Supporter {
      const char16_t *id, *surName, *firstName, *zip;
      TComboBox_Gender gender;
    };
    for (const Supporter& s :
         {Supporter{u"1", u"Jónsson", u"Anna", u"101", TComboBox_Gender::_cbFemale},
          {u"2", u"Sigrúnar", u"Baldur", u"101", TComboBox_Gender::_cbGenderCompany},
          {u"3", u"Sigrúnar", u"Dóra", u"101", TComboBox_Gender::_cbNoGender},
          {u"4", u"Jónsson", u"Anna", u"200", TComboBox_Gender::_cbFemale}}) {
      InsertRow<TTableDoSupporter>(db,
                                   {{u"IdNumber", S(s.id)},
                                    {u"SurName", S(s.surName)},
                                    {u"FirstName", S(s.firstName)},
                                    {u"ZipCode", S(s.zip)},
                                    {u"Gender", Variant::Integer(static_cast<int32_t>(s.gender))}});
    }
    // The only transaction names F1 and A2, so F2 must answer that it has none even though it is
    // the parent of F1.
    InsertRow<TTableDoTransaction>(db, {{u"Fund", S(u"F1")}, {u"Appeal", S(u"A2")}});
  }
  // The id number as the supporter table stores it.
  String StoredId(const char16_t* id) {
    // The id is set on a new record, read back in the form the field gives it, and the record is
    // cancelled, so no supporter is added.
    auto supporters = database->Factory<TTableDoSupporter>();
    supporters->Insert();
    supporters->Obj()->IdNumber()->SetAsString(id);
    const String stored = supporters->Obj()->IdNumber()->GetAsString();
    supporters->Cancel();
    return stored;
  }
  // Answers the result and the ids found as one text, such as "True:2,3" or "False:". The cases
  // below show the rules: first names need the same first letter and a similar length, so Anna (4)
  // matches Arnar (5) but not Alexand (7). An empty first name rules nobody out. Surnames 6 and 8
  // letters long with the same first letter match. Supporter 4 never appears, as the zip code
  // asked for is 101.
  String Possible(const String& id, const char16_t* surName, const char16_t* firstName,
                  const char16_t* zip, TComboBox_Gender gender) {
    StringList ids;
    // The lookup must empty the list it is given; otherwise this line would show up in the answer.
    ids.Add(u"left over");
    const bool found =
        database->DoSupporterPossibleExists(id, surName, firstName, zip, gender, ids);
    String listed;
    // The supporter table keeps its id numbers right-justified.
    for (const String& line : ids.Lines()) {
      listed += (listed.empty() ? u"" : u",") + TrimLeftChar(line, u' ');
    }
    return Answer(found) + u":" + listed;
  }
};

TEST_F(DonationLookups, ChainsSupportersAndNumbersAnswerAsTheirRulesSay) {
  TvqDefaultDatabase& db = *database;
  using G = TComboBox_Gender;
  // A case holds a function and not a finished answer, so the lookup runs when the loop at the end
  // reaches it. Cases that insert rows therefore affect only those after them.
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  // The fund cases pass a fund and its proposed parent, and the walk follows stored parents
  // upwards from the latter. For F3 under F1 it goes F1, F2, F3 and meets the fund: True. F1 under
  // itself goes on to F2 and F3 and ends, so it is False. F5 leads to the missing F9, which also
  // ends the walk. F6 and F7 lead to each other and never to F1; the answer is True because the
  // walk comes round again.
  const Case cases[] = {
      {"F1 as the parent of F3 closes the chain",
       [&] { return Answer(db.DoFundHasCircularParentFundReference(u"F3", u"F1")); }, u"True"},
      {"codes differing only by blanks are equal",
       [&] { return Answer(db.DoFundHasCircularParentFundReference(u" F3 ", u"F1")); }, u"True"},
      {"F1 as the parent of an unrelated fund",
       [&] { return Answer(db.DoFundHasCircularParentFundReference(u"F4", u"F1")); }, u"False"},
      {"F1 as its own parent, its chain not leading back",
       [&] { return Answer(db.DoFundHasCircularParentFundReference(u"F1", u"F1")); }, u"False"},
      {"a chain reaching a missing fund",
       [&] { return Answer(db.DoFundHasCircularParentFundReference(u"F1", u"F5")); }, u"False"},
      {"a blank parent",
       [&] { return Answer(db.DoFundHasCircularParentFundReference(u"F1", u"  ")); }, u"False"},
      {"a stored circle that never meets the fund is refused, not followed for ever",
       [&] { return Answer(db.DoFundHasCircularParentFundReference(u"F1", u"F6")); }, u"True"},
      {"appeals walk the same way",
       [&] {
         // A1 leads through A2 to A3, but not to A4. From A4 the walk ends at the missing A9, so X
         // is not met.
         return Answer(db.CircularParentAppealReference(u"A3", u"A1")) +
                Answer(db.CircularParentAppealReference(u"A4", u"A1")) +
                Answer(db.CircularParentAppealReference(u"X", u"A4"));
       },
       u"TrueFalseFalse"},
      {"a parent fund and a parent appeal",
       [&] {
         // A code is a parent when another row names it: F1 names F2 and A1 names A2, while
         // nothing names F1 or A1.
         return Answer(db.DoFundHasChildFund(u"F2")) + Answer(db.DoFundHasChildFund(u"F1")) +
                Answer(db.DoAppealIsParentAppeal(u"A2")) + Answer(db.DoAppealIsParentAppeal(u"A1"));
       },
       u"TrueFalseTrueFalse"},
      {"transactions of a fund and an appeal",
       [&] {
         return Answer(db.DoFundHasTransactions(u"F1")) + Answer(db.DoFundHasTransactions(u"F2")) +
                Answer(db.DoAppealHasTransactions(u"A2"));
       },
       u"TrueFalseTrue"},
      {"first names of 4 and 5 letters match",
       [&] { return Possible(u"9", u"Jónsson", u"Arnar", u" 101", G::_cbNoGender); }, u"True:1"},
      {"first names of 4 and 7 letters do not",
       [&] { return Possible(u"9", u"Jónsson", u"Alexand", u"101", G::_cbNoGender); }, u"False:"},
      {"first names with other first letters do not",
       [&] { return Possible(u"9", u"Jónsson", u"Birna", u"101", G::_cbNoGender); }, u"False:"},
      {"surnames of 6 and 8 letters with the same first letter match",
       [&] { return Possible(u"9", u"Snorri", u"", u"101", G::_cbNoGender); }, u"True:2,3"},
      {"a man is not a woman",
       [&] { return Possible(u"9", u"Jónsson", u"Arnar", u"101", G::_cbMale); }, u"False:"},
      {"but may be a company or a supporter without gender",
       [&] { return Possible(u"9", u"Snorri", u"", u"101", G::_cbMale); }, u"True:2,3"},
      {"the supporter's own id number is never reported",
       [&] { return Possible(StoredId(u"1"), u"Jónsson", u"Arnar", u"101", G::_cbNoGender); },
       u"False:"},
      {"the first declaration string", [&] { return db.NextDoGADSDeclarationStringNumber(); },
       u"1"},
      {"the next keeps the prefix and the width",
       [&] {
         // The higher number goes in first, so the answer must come from the largest string and
         // not from the row added last: 0009 becomes 0010 after the same GAD. The case before this
         // one expects "1" and needs the table still empty.
         InsertRow<TTableDoGADS>(db, {{u"DeclarationString", S(u"GAD0009")}});
         InsertRow<TTableDoGADS>(db, {{u"DeclarationString", S(u"GAD0002")}});
         return db.NextDoGADSDeclarationStringNumber();
       },
       u"GAD0010"},
      {"the first and the next standing order",
       [&] {
         // The first number is taken while the table is empty and gives 1. The row with 41 then
         // makes the next one 42.
         const int32_t first = db.NextDOSOMandateNumber();
         InsertRow<TTableDoSOMandate>(db, {{u"StandingOrderNumber", Variant::Integer(41)}});
         return IntToStr(first) + u"," + IntToStr(db.NextDOSOMandateNumber());
       },
       u"1,42"},
      {"a missing group raises with the label of its code",
       [&] { return RaisedMessage([&] { db.DoGroupExists(u"G9", true); }); },
       tables::DoGroupTable(db).vqFieldByName(u"GroupId")->DisplayLabel() +
           u" \"G9\" er ekki til."},
  };
  // The cases run in the order listed, and a failure prints the case's description. The last
  // expected text takes the field's label from the table, so a changed label does not break it.
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

}  // namespace
}  // namespace brennic::test

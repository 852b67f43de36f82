// Locations, tax form 2.01 rows, employee project links, account links and the company's action
// template links over a small sample installation.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/numbers.h"
#include "records/definitions/generated/system_records.h"
#include "platform/variant.h"
#include "tables/ge/account_links_table.h"
#include "tables/ge/company_action_template_tables.h"
#include "tables/ge/location_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// The base class is given the names of the tables these tests need. A test that opens another
// table has to add its name here.
class LocationAndLinkTables : public PlannedTablesTest {
 protected:
  LocationAndLinkTables()
      : PlannedTablesTest({u"GELOC", u"GERSK201", u"GEEMPLD2", u"GEACCLNK", u"GEACTTEM",
                           u"GEACTELN", u"GECTRLN", u"GECTRLS", u"GEDEFREC"}) {}
};

TEST_F(LocationAndLinkTables, ALocationNeedsACodeOfItsOwn) {
  auto locations = Open<TTableGELocation>();
  locations->Insert();
  locations->Obj()->Code()->SetAsString(u"L1");
  locations->Post();
  // L1 is refused because the row posted above has it, and a code of blanks counts as no code. L2
  // passes but is not stored, since each pass ends in a Cancel.
  for (const auto& [code, refusal] :
       {std::pair{u"L1", u"Þegar er til færsla fyrir tiltekið auðkenni (L1)"},
        std::pair{u"  ", u"Slá verður inn auðkenni"}, std::pair{u"L2", u""}}) {
    SCOPED_TRACE(ToUtf8(code));
    locations->Insert();
    locations->Obj()->Code()->SetAsString(code);
    ExpectRefusal(*locations, refusal);
    locations->Cancel();
  }
  // The stored row saved again is no duplicate of itself.
  locations->First();
  locations->Edit();
  // The row finds its own code L1 in the table, so the duplicate check has to leave out the row
  // being edited.
  EXPECT_EQ(Refusal(*locations), u"");
  locations->Cancel();
}

TEST_F(LocationAndLinkTables, AFormRowNeedsAValidNumberAndAProjectLinkItsEmployeeAndProject) {
  auto forms = Open<TTableGeRSK201>();
  // The numbers differ in their ninth digit, the check digit of an Icelandic kennitala. The
  // weights 3 2 7 6 5 4 3 2 over 01013029 give 47, 47 mod 11 is 3 and 11 - 3 = 8, so a ninth digit
  // of 8 is valid and 7 is not.
  for (const auto& [number, refusal] : {std::pair{u"0101302989", u""},
                                        std::pair{u"0101302979", u"Kennitalan: 0101302979 er ekki lögleg."}}) {
    forms->Insert();
    forms->Obj()->SSNumber()->SetAsString(number);
    ExpectRefusal(*forms, refusal);
    forms->Cancel();
  }
  auto links = Open<TTableGeEmployeeDim2Link>();
  // The database's own error event gets an empty handler. The test reads the message from the
  // table's event instead.
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  const struct {
    const char16_t* employee;
    const char16_t* project;
    const char16_t* refusal;
    const char16_t* focus;
  } cases[] = {
      {u"E1", u"P1", u"", u""},
      {u"", u"P1", u"Slá verður inn starfsmann", u"Employee"},
      {u"E1", u" ", u"Slá verður inn verkefni", u"Dim2"},
      {u"", u"", u"Slá verður inn verkefni", u"Employee"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.employee) + u"/" + c.project));
    String raised, focus;
    // The handler refers to variables of this pass, so it is set anew in each one. A null field is
    // recorded as (none), to tell it apart from a handler that was not called.
    links->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      raised = text;
      focus = field != nullptr ? field->FieldName() : u"(none)";
    };
    links->Insert();
    links->Obj()->Employee()->SetAsString(c.employee);
    links->Obj()->Dim2()->SetAsString(c.project);
    links->Validate(nullptr);
    // Searching for an empty text always succeeds, so this line proves nothing for the valid row.
    // The next one does, by requiring that a message was raised exactly when one is expected. With
    // both fields empty the project's text must be in the message while the focus goes to
    // Employee.
    EXPECT_NE(raised.find(c.refusal), String::npos) << ToUtf8(raised);
    EXPECT_EQ(raised.empty(), String(c.refusal).empty());
    EXPECT_EQ(focus, c.focus);
    links->Cancel();
  }
}

TEST_F(LocationAndLinkTables, ASumListHoldsItsItemsAndInclusiveRanges) {
  auto links = Open<TTableGeAccontLinks>();
  links->Insert();
  // The blanks around the items are deliberate and must not matter. 3..5 includes both ends, so 3,
  // 4 and 5 are found and 2 and 6 are not.
  links->Obj()->SumList()->SetAsString(u"1, 3..5 ,12");
  const struct {
    int32_t entry;
    bool found;
  } cases[] = {{1, true}, {2, false}, {3, true}, {4, true}, {5, true}, {6, false}, {12, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(links->ExistsInSumList(c.entry), c.found);
    EXPECT_EQ(links->ExistsInSumList(u" " + IntToStr(c.entry)), c.found);
  }
  // The text is compared as a number, so 04 is 4 and falls within 3..5. A blank entry is not
  // found, and a blank list holds nothing.
  EXPECT_TRUE(links->ExistsInSumList(u"04"));
  EXPECT_FALSE(links->ExistsInSumList(u" "));
  links->Obj()->SumList()->SetAsString(u" ");
  EXPECT_FALSE(links->ExistsInSumList(1));
  links->Cancel();
}

TEST_F(LocationAndLinkTables, TheTillTextTakesTheTillNumberInEveryLetterCase) {
  auto links = Open<TTableGeAccontLinks>();
  links->Insert();
  // Both spellings of the placeholder stand in one text, which also shows that the replacement
  // does not stop at the first hit.
  links->Obj()->Text()->SetAsString(u"Kassi <TILL> og <till>.");
  EXPECT_EQ(links->FormattedTillText(u"7"), u"Kassi 7 og 7.");
  EXPECT_EQ(links->FormattedTillText(12), u"Kassi 12 og 12.");
  links->Cancel();
}

TEST_F(LocationAndLinkTables, AJournalBreakUpIsFoundByAccountAndPaymentTypeAndKeepsTheIndex) {
  auto links = Open<TTableGeAccontLinks>();
  // The two rows share account 1000 and payment type 3 and differ in their link type, so the link
  // type alone decides which of them may be found.
  for (const auto& [number, type] : {std::pair{u"1", 2}, std::pair{u"2", 1}}) {
    links->Insert();
    links->Obj()->Number()->SetAsString(number);
    links->Obj()->GLAccount()->SetAsString(u"1000");
    links->Obj()->LinkType()->SetAsInteger(type);
    links->Obj()->PaymentTypeId()->SetAsInteger(3);
    links->Post();
  }
  links->SetIndexNumber(1);
  links->First();
  // The account matches but payment type 0 does not, so nothing is found. The table must then
  // still be on index 1 and on the row where it stood.
  EXPECT_FALSE(links->GLJournalBreakUp(u"1000", u"D1", u"", u"", u"R", 0));
  EXPECT_EQ(links->IndexNumber(), 1);
  EXPECT_EQ(links->Obj()->Number()->GetAsString(), u"1");
  // The table is moved to row 2 first, so that ending up on row 1 proves the search did move it.
  links->Last();
  EXPECT_EQ(links->Obj()->Number()->GetAsString(), u"2");
  // Row 1, with link type 2, is found although the arguments between the account and the payment
  // type are made up. The caller's index 1 is in force again afterwards.
  EXPECT_TRUE(links->GLJournalBreakUp(u"1000", u"D9", u"P9", u"X", u"other", 3));
  EXPECT_EQ(links->IndexNumber(), 1);
  EXPECT_EQ(links->Obj()->Number()->GetAsString(), u"1");
  EXPECT_FALSE(links->GLJournalBreakUp(u"2000", u"", u"", u"", u"", 3));
  EXPECT_EQ(links->IndexNumber(), 1);
}

TEST_F(LocationAndLinkTables, TheCompanysActionTemplatesAreItsOwnFilesAndNewLinksHaveNoImage) {
  auto heads = Open<TTableGeActionTemplate>();
  EXPECT_EQ(heads->TableName(), u"GEACTTEM.DAT");
  EXPECT_EQ(heads->Datapath(), u"COMPANY");
  auto links = Open<TTableGeActionTemplateLink>();
  EXPECT_EQ(links->TableName(), u"GEACTELN.DAT");
  links->Insert();
  // The insert itself sets -1, as the test assigns nothing to the field.
  EXPECT_EQ(links->Obj()->ActionCustomImageIndex()->GetAsInteger(), -1);
  links->Cancel();
}

}  // namespace
}  // namespace brennic::test

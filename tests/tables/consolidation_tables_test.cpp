// The consolidation tables over a small sample installation: journal place holders, company lists
// whose number or existence carries their companies along (and a failure in the middle that
// leaves everything as it was), the import head's setup text and the posted journal mark.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "platform/exception.h"
#include "tables/ge/consolidation_companies_table.h"
#include "tables/ge/consolidation_company_list_table.h"
#include "tables/ge/consolidation_import_tables.h"
#include "tables/ge/consolidation_setup_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/table_classes.h"
#include "tables/validation_refusal.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

using Membership = std::set<std::pair<String, String>>;  // (list, company)

// The fixture opens six tables for a test. Its reading helpers open a table object of their own,
// so they report what is stored rather than the cursor, filter or unposted edits of the table
// under test.
class Consolidation : public PlannedTablesTest {
 protected:
  Consolidation()
      : PlannedTablesTest(
            {u"GECONSCL", u"GECONSCO", u"GECONSSU", u"GECONSIH", u"GECONSID", u"COMPANY"}) {}
  // Two tests put a replacement companies class in the table class registry. Registering the
  // standard classes again here, and not at the end of those tests, also restores them when an
  // ASSERT or an exception ends a test early.
  ~Consolidation() override { RegisterTableClasses(); }

  // Works on the caller's open table, so adding a row also moves that table's cursor. Callers that
  // need a certain row position themselves again afterwards.
  void AddList(TTableConsolidationCompanyList& lists, const String& number) {
    lists.Insert();
    lists.Obj()->Number()->SetAsString(number);
    lists.Obj()->Name()->SetAsString(u"Samstæða " + number);
    lists.Post();
  }
  // Uses a table of its own, so the caller's lists table keeps its position. Nothing here looks
  // the list up first, so a test can store companies under a list number that has no list row.
  void AddCompany(const String& list, const String& company) {
    auto companies = Open<TTableConsolidationCompanies>();
    companies->Insert();
    companies->Obj()->ConsolidationCompanyListNumber()->SetAsString(list);
    companies->Obj()->CompanyNumber()->SetAsString(company);
    companies->Post();
  }
  // The set makes comparisons independent of row order. It also folds equal pairs into one, so it
  // tells which memberships exist and not how many rows hold them.
  Membership Stored() {
    auto companies = Open<TTableConsolidationCompanies>();
    Membership rows;
    for (companies->First(); !companies->Eof(); companies->Next()) {
      rows.insert({companies->Obj()->ConsolidationCompanyListNumber()->GetAsString(),
                   companies->Obj()->CompanyNumber()->GetAsString()});
    }
    return rows;
  }
  // Unlike Stored(), the result keeps the order of the rows, and comparisons depend on it: once A
  // has been deleted and added again, the numbers are expected as C, A.
  std::vector<String> ListNumbers() {
    auto lists = Open<TTableConsolidationCompanyList>();
    std::vector<String> numbers;
    for (lists->First(); !lists->Eof(); lists->Next()) {
      numbers.push_back(lists->Obj()->Number()->GetAsString());
    }
    return numbers;
  }
  // Lists A (three companies) and C (one).
  std::unique_ptr<TTableConsolidationCompanyList> TwoLists() {
    auto lists = Open<TTableConsolidationCompanyList>();
    AddList(*lists, u"A");
    AddList(*lists, u"C");
    for (const char16_t* company : {u"F1", u"F2", u"F3"}) AddCompany(u"A", company);
    AddCompany(u"C", u"F9");
    // Adding the lists left the cursor elsewhere. Callers edit or delete the current row straight
    // away and count on it being A, the list with three companies.
    lists->First();
    return lists;
  }
};

// The memberships that TwoLists() creates, used as the expected value wherever an operation must
// leave them alone or undo itself.
const Membership kTwoLists = {{u"A", u"F1"}, {u"A", u"F2"}, {u"A", u"F3"}, {u"C", u"F9"}};

// The placeholder translation must work both ways: the stored words <compId> and <reference> are
// shown in Icelandic, and the Icelandic words typed by a user go back to the stored form.
TEST_F(Consolidation, JournalPlaceholdersShowAsWordsAndTypedWordsAreStoredAsPlaceholders) {
  struct Case {
    const char16_t* stored;
    const char16_t* shown;
  };
  // The first row has a placeholder twice, so replacing just the first occurrence would fail. The
  // third shows that the match is case sensitive: <COMPID> and <Reference> pass through unchanged
  // in both directions.
  const Case kCases[] = {
      {u"<compId> og <compId>", u"<fyrirtæki> og <fyrirtæki>"},
      {u"Innlestur <compId>/<reference>", u"Innlestur <fyrirtæki>/<tilvísun>"},
      {u"<COMPID> <Reference>", u"<COMPID> <Reference>"},
      {u"Enginn staðgengill", u"Enginn staðgengill"},
  };
  auto setups = Open<TTableGEConsolidationSetup>();
  setups->Insert();
  for (const Case& c : kCases) {
    SCOPED_TRACE(ToUtf8(c.stored));
    for (TvqField* field : {setups->Obj()->JournalText(), setups->Obj()->JournalDescription()}) {
      // SetAsString and GetAsString handle the stored form, GetText(true) and SetText the form on
      // screen. Mixing up the pairs would put the Icelandic words in the database.
      field->SetAsString(c.stored);
      EXPECT_EQ(field->GetText(true), c.shown);
      field->SetText(c.shown);
      EXPECT_EQ(field->GetAsString(), c.stored);
    }
    String name, recText;
    // Both getters must give the shown form, even though the fields now hold the stored one. They
    // read the row still being inserted, so no post is needed.
    setups->GetJournalName(name);
    setups->GetJournalRecText(recText);
    EXPECT_EQ(name, c.shown);
    EXPECT_EQ(recText, c.shown);
  }
  setups->Cancel();
}

// The import head translates in one direction. Typed Icelandic words stay as they are in the
// stored value, where the setup table would turn them back into <compId> and <reference>, but
// stored placeholders are still shown as words.
TEST_F(Consolidation, AnImportHeadStoresTypedJournalTextAsTyped) {
  auto heads = Open<TTableGEConsolidationImportHeader>();
  heads->Insert();
  TvqField* text = heads->Obj()->JournalText();
  text->SetText(u"<fyrirtæki> <tilvísun>");
  EXPECT_EQ(text->GetAsString(), u"<fyrirtæki> <tilvísun>");
  text->SetAsString(u"<compId> <reference>");
  EXPECT_EQ(text->GetText(true), u"<fyrirtæki> <tilvísun>");
  heads->Cancel();
}

// A case fills in just enough fields to get past the rules before the one it expects, which pins
// the order of the rules. For a setup that order is id, journal text, journal name.
TEST_F(Consolidation, ValidationStopsAtTheFirstBrokenRuleOfEachTable) {
  struct Case {
    const char* name;
    TableClassFactory table;
    std::vector<std::pair<const char16_t*, const char16_t*>> fields;
    const char16_t* refusal;
  };
  // A number of blanks counts as missing, as the first case shows with three spaces and the
  // company case with one. ZETA passes that rule and fails at the next, the lookup of the company.
  const Case kCases[] = {
      {"list without a number", [] { return static_cast<TvqTable*>(new TTableConsolidationCompanyList); },
       {{u"Number", u"   "}}, u"Skrá þarf inn auðkenni."},
      {"list without a name", [] { return static_cast<TvqTable*>(new TTableConsolidationCompanyList); },
       {{u"Number", u"A"}}, u"Skrá þarf inn heiti."},
      {"complete list", [] { return static_cast<TvqTable*>(new TTableConsolidationCompanyList); },
       {{u"Number", u"A"}, {u"Name", u"Samstæða"}}, u""},
      {"company without a number", [] { return static_cast<TvqTable*>(new TTableConsolidationCompanies); },
       {{u"CompanyNumber", u" "}}, u"Skrá þarf inn fyrirtæki."},
      {"company not registered", [] { return static_cast<TvqTable*>(new TTableConsolidationCompanies); },
       {{u"CompanyNumber", u"ZETA"}}, u"Fyrirtæki ZETA finnst ekki."},
      {"setup without an id", [] { return static_cast<TvqTable*>(new TTableGEConsolidationSetup); },
       {}, u"Skrá þarf inn auðkenni."},
      {"setup without journal text", [] { return static_cast<TvqTable*>(new TTableGEConsolidationSetup); },
       {{u"TextId", u"S1"}}, u"Skrá þarf inn færslutexta"},
      {"setup without journal name", [] { return static_cast<TvqTable*>(new TTableGEConsolidationSetup); },
       {{u"TextId", u"S1"}, {u"JournalText", u"<compId>"}}, u"Skrá þarf inn dagbókarheiti"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto table = database->Factory(c.table);
    table->Insert();
    // Fields are set by name because the loop handles three different table classes through their
    // common base.
    for (const auto& [field, value] : c.fields) table->vqFieldByName(field)->SetAsString(value);
    ExpectRefusal(*table, c.refusal);
    table->Cancel();
  }
}

// The first save changes the name alone, and the companies stay under A. The second changes A to
// B, and F1, F2 and F3 follow while F9 remains under C.
TEST_F(Consolidation, SavingAListMovesItsCompaniesOnlyWhenItsNumberChanged) {
  auto lists = TwoLists();
  lists->Edit();
  lists->Obj()->Name()->SetAsString(u"Nýtt heiti");
  lists->Post();
  EXPECT_EQ(Stored(), kTwoLists);

  lists->Edit();
  lists->Obj()->Number()->SetAsString(u"B");
  lists->Post();
  EXPECT_EQ(Stored(), (Membership{{u"B", u"F1"}, {u"B", u"F2"}, {u"B", u"F3"}, {u"C", u"F9"}}));
}

// F9 already names C, although no list C has been added, and must stay there. Just F5 moves to the
// new list N.
TEST_F(Consolidation, ANewListTakesTheCompaniesWithoutAList) {
  AddCompany(u"", u"F5");
  AddCompany(u"C", u"F9");
  auto lists = Open<TTableConsolidationCompanyList>();
  AddList(*lists, u"N");
  EXPECT_EQ(Stored(), (Membership{{u"N", u"F5"}, {u"C", u"F9"}}));
}

// Fails the second companies row a renumbering writes.
int companyPosts = 0;
// The list's own code creates the objects of this class through the registry, where the test can't
// reach them. The count is therefore kept outside the class, and a test sets it to zero before
// use.
class FailingCompanies : public TTableConsolidationCompanies {
 protected:
  void InternalPost() override {
    // Throwing before the base call means the second row isn't written, while the first already
    // is. That half-done state is what the list's save has to undo.
    if (++companyPosts == 2) throw Exception(u"injected");
    TTableConsolidationCompanies::InternalPost();
  }
};

TEST_F(Consolidation, AFailureWhileCompaniesMoveLeavesEveryCompanyAndTheListAsTheyWere) {
  auto lists = TwoLists();
  companyPosts = 0;
  // Registering under the same table id replaces the standard class, so the save below creates the
  // failing one when it opens the companies.
  RegisterTableClass({u"_TTableConsolidationCompanies", IDTABLEGECONSOLIDATIONCOMPANIES,
                      [] { return static_cast<TvqTable*>(new FailingCompanies); }});
  lists->Edit();
  lists->Obj()->Number()->SetAsString(u"B");
  EXPECT_NE(RaisedMessage([&] { lists->Post(); }).find(u"injected"), String::npos);
  // A count of exactly 2 proves that one company had been written when the error came, and that
  // the third wasn't tried after it.
  EXPECT_EQ(companyPosts, 2);
  EXPECT_EQ(Stored(), kTwoLists);
  EXPECT_EQ(ListNumbers(), (std::vector<String>{u"A", u"C"}));
}

TEST_F(Consolidation, DeletingAListDeletesItsCompaniesFirstOrNothingAtAll) {
  auto lists = TwoLists();
  lists->Delete();
  EXPECT_EQ(Stored(), (Membership{{u"C", u"F9"}}));
  EXPECT_EQ(ListNumbers(), std::vector<String>{u"C"});

  // A refusal of the second company keeps the first and the list.
  AddList(*lists, u"A");
  for (const char16_t* company : {u"F1", u"F2", u"F3"}) AddCompany(u"A", company);
  // The new A stands after C, so Last() selects it for the delete below.
  lists->Last();
  companyPosts = 0;
  // Reuses the shared counter, this time for delete checks: F1 makes it 1 and is allowed, the next
  // company makes it 2 and is refused.
  class RefusingCompanies : public TTableConsolidationCompanies {
   public:
    bool CanDelete(String& errorText) override {
      if (++companyPosts < 2) return true;
      errorText = u"Má ekki eyða";
      return false;
    }
  };
  RegisterTableClass({u"_TTableConsolidationCompanies", IDTABLEGECONSOLIDATIONCOMPANIES,
                      [] { return static_cast<TvqTable*>(new RefusingCompanies); }});
  EXPECT_NE(RaisedMessage([&] { lists->Delete(); }).find(u"Má ekki eyða"), String::npos);
  // The first company had already passed its check, so finding it here shows that the refusal
  // undid the whole delete and not just the list's part.
  EXPECT_EQ(Stored(), kTwoLists);
  EXPECT_EQ(ListNumbers(), (std::vector<String>{u"C", u"A"}));
}

TEST_F(Consolidation, LinkedCompaniesFollowTheListAndNewRowsTakeItsNumber) {
  auto lists = TwoLists();
  {
    auto companies = Open<TTableConsolidationCompanies>();
    bool ownHandlerRan = false;
    // The handler is set before the link is made, because linking must call an existing handler as
    // well as follow the scroll itself.
    lists->InternalAfterScroll = [&](TvqTable&) { ownHandlerRan = true; };
    companies->SetMasterTable(lists.get());
    lists->Last();
    EXPECT_TRUE(ownHandlerRan);
    std::vector<String> shown;
    for (companies->First(); !companies->Eof(); companies->Next()) {
      shown.push_back(companies->Obj()->CompanyNumber()->GetAsString());
    }
    EXPECT_EQ(shown, std::vector<String>{u"F9"});
    companies->Insert();
    // A row inserted in the linked table takes its list number from the master's current row, here
    // C.
    EXPECT_EQ(companies->Obj()->ConsolidationCompanyListNumber()->GetAsString(), u"C");
    companies->Cancel();
    // After unlinking, the list must still call the test's handler. The flag is cleared first so
    // that the earlier scroll can't satisfy the check.
    companies->SetMasterTable(nullptr);
    ownHandlerRan = false;
    lists->First();
    EXPECT_TRUE(ownHandlerRan);
  }
}

TEST_F(Consolidation, AnImportHeadShowsItsSetupsTextIdOrNothing) {
  auto setups = Open<TTableGEConsolidationSetup>();
  setups->Insert();
  // The id is entered with a leading space and expected back without it through the import head.
  setups->Obj()->TextId()->SetAsString(u" Uppsetning 1");
  setups->Post();
  const int32_t setupId = setups->RecordId()->GetAsInteger();
  auto heads = Open<TTableGEConsolidationImportHeader>();
  // The setup's id is not a stored field of the head but a looked-up one, and it has to be
  // switched on before it is read.
  heads->SetupTextId()->SetActive(true);
  // setupId + 100 points at no setup. Such a head can still be posted, and the missing setup must
  // not raise an error when the head is shown.
  for (int32_t id : {setupId, setupId + 100}) {
    heads->Insert();
    heads->Obj()->SetUpId()->SetAsInteger(id);
    heads->Post();
  }
  heads->SetIndexNumber(0);
  heads->First();
  EXPECT_EQ(heads->SetupTextId()->GetAsString(), u"Uppsetning 1");
  EXPECT_EQ(heads->SetupTextId()->DisplayLabel(), u"Uppsetning");
  heads->Next();
  EXPECT_EQ(heads->SetupTextId()->GetAsString(), u"");
}

TEST_F(Consolidation, PostedJournalsMarkTheirFirstDetailAndDetailsFollowTheirHead) {
  auto heads = Open<TTableGEConsolidationImportHeader>();
  heads->Insert();
  heads->Post();
  const int32_t headId = heads->RecordId()->GetAsInteger();
  auto details = Open<TTableGEConsolidationImportDetail>();
  // Journal 70 has two details, so the test can tell marking the first detail from marking all
  // details of the journal.
  for (int32_t journal : {70, 70, 71}) {
    details->Insert();
    details->Obj()->HeaderRecId()->SetAsInteger(headId);
    details->Obj()->JournalHeadRecId()->SetAsInteger(journal);
    details->Post();
  }
  // No detail belongs to journal 99, so the call reports false and leaves the rows unmarked. The
  // count of one further down would catch a stray mark.
  EXPECT_FALSE(details->UpdatePostedJournal(99, 5));
  EXPECT_TRUE(details->UpdatePostedJournal(70, 500));
  int posted = 0;
  details->SetIndexNumber(0);
  for (details->First(); !details->Eof(); details->Next()) {
    if (!details->Obj()->Posted()->GetAsBoolean()) continue;
    ++posted;
    EXPECT_EQ(details->Obj()->PostedJournalHeadRecId()->GetAsInteger(), 500);
    EXPECT_EQ(details->Obj()->JournalHeadRecId()->GetAsInteger(), 70);
  }
  EXPECT_EQ(posted, 1);

  // This second head has no details. Linked to the first head the table shows three rows, and on
  // this one it must be at its end at once.
  heads->Insert();
  heads->Post();
  details->SetMasterTable(heads.get());
  heads->First();
  int shown = 0;
  for (details->First(); !details->Eof(); details->Next()) ++shown;
  EXPECT_EQ(shown, 3);
  heads->Last();
  details->First();
  EXPECT_TRUE(details->Eof());
  details->SetMasterTable(nullptr);
}

}  // namespace
}  // namespace brennic::test

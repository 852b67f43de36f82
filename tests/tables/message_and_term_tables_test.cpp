// Messages, translations, terms and the equal-pay tables over a small sample installation: a
// message head's delete takes its lines, all or nothing; a translation names its table; term
// lines are numbered and consents keep their person right-justified.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "tables/ge/equal_pay_tables.h"
#include "tables/ge/message_tables.h"
#include "tables/ge/term_tables.h"
#include "tables/ge/translation_and_link_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Stores rows through the typed tables and reads them back, mostly on a newly opened table or
// after a search, so that the checks see stored rows. The constructor names the tables the sample
// installation is to hold. AddHead leaves the caller's table on the head it has just posted, and
// the deleting tests rely on that when they call Delete without a search. The counting helpers
// open tables of their own and so leave the caller's position alone.
class MessageAndTermTables : public PlannedTablesTest {
 protected:
  MessageAndTermTables()
      : PlannedTablesTest({u"GEMESSHE", u"GEMESSLI", u"GEMESSR", u"GETRANSL", u"GELINELK",
                           u"GETERM", u"GETERMDA", u"GETERMCO", u"GEMISC", u"GEEQWTSTP"}) {}

  // A new head with lines; its RecordId.
  int32_t AddHead(TTableGeMessageHead& heads, int lineCount) {
    heads.Insert();
    heads.Obj()->Description()->SetAsString(u"Fundur");
    heads.Post();
    // The head is posted before its id is read, because each line stores that id in HeadId. A
    // lineCount of 0 skips the loop and gives a head without lines.
    const int32_t headId = heads.RecordId()->GetAsInteger();
    auto lines = Open<TTableGeMessageLine>();
    for (int i = 1; i <= lineCount; ++i) {
      lines->Insert();
      lines->Obj()->HeadId()->SetAsInteger(headId);
      lines->Obj()->SequenceNumber()->SetAsInteger(i);
      lines->Post();
    }
    return headId;
  }
  int LineCount(int32_t headId) {
    auto lines = Open<TTableGeMessageLine>();
    lines->SetIndexNumber(0);
    // A single value ranges over the first part of index 0, so that the walk meets the lines of
    // this head and no others.
    lines->SetRange(Variant::Integer(headId));
    int count = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) ++count;
    return count;
  }
  int HeadCount() {
    auto heads = Open<TTableGeMessageHead>();
    int count = 0;
    for (heads->First(); !heads->Eof(); heads->Next()) ++count;
    return count;
  }
};

TEST_F(MessageAndTermTables, DeletingAMessageHeadDeletesItsOwnLinesOnly) {
  auto heads = Open<TTableGeMessageHead>();
  const int32_t kept = AddHead(*heads, 2);
  const int32_t bare = AddHead(*heads, 0);
  const int32_t deleted = AddHead(*heads, 3);
  // Acts on the head with three lines, the last one added, since nothing has moved the table in
  // between.
  heads->Delete();
  EXPECT_EQ(LineCount(deleted), 0);
  EXPECT_EQ(LineCount(kept), 2);
  // A head without lines must be deletable too; of the three heads one then remains, still with
  // its two lines.
  ASSERT_TRUE(heads->Findkey({Variant::Integer(bare)}));
  heads->Delete();
  EXPECT_EQ(HeadCount(), 1);
  EXPECT_EQ(LineCount(kept), 2);
}

TEST_F(MessageAndTermTables, AFailedLineDeleteLeavesTheMessageHeadAndEveryLine) {
  auto heads = Open<TTableGeMessageHead>();
  const int32_t headId = AddHead(*heads, 3);
  int deletes = 0;
  // The hook throws at the second of three line deletes, when one line has already gone through.
  // The count of 3 below therefore holds only if that first delete is undone as well.
  tables::GeMessageLineTable(*database).BeforeDelete = [&deletes](DataSetCore&) {
    if (++deletes == 2) throw Exception(u"injected");
  };
  const String raised = RaisedMessage([&] { heads->Delete(); });
  // The hook refers to the local counter, so it is taken off before the counter goes out of scope.
  tables::GeMessageLineTable(*database).BeforeDelete = nullptr;
  EXPECT_NE(raised.find(u"injected"), String::npos) << ToUtf8(raised);
  EXPECT_EQ(LineCount(headId), 3);
  EXPECT_EQ(HeadCount(), 1);
}

TEST_F(MessageAndTermTables, PeopleOfMessagesAndConsentsAreKeptRightJustified) {
  auto heads = Open<TTableGeMessageHead>();
  heads->Insert();
  for (TvqField* person : {heads->Obj()->MessageFrom(), heads->Obj()->MessageTo()}) {
    person->SetAsString(u"E1");
    const String stored = person->GetAsString();
    // The same number typed with blanks in front must end in the same stored form as the bare one.
    person->SetAsString(u"   E1");
    EXPECT_EQ(person->GetAsString(), stored);
    EXPECT_TRUE(stored.starts_with(u' ') && stored.ends_with(u"E1")) << ToUtf8(stored);
  }
  heads->Cancel();
  auto consents = Open<TTableGeTermConsent>();
  consents->Insert();
  consents->Obj()->TermRecordId()->SetAsInteger(1);
  consents->Obj()->PersonNumber()->SetAsString(u"  12");
  consents->Post();
  consents->SetIndexNumber(1);
  for (const char16_t* typed : {u"12", u"   12"}) {
    SCOPED_TRACE(ToUtf8(typed));
    auto probe = Open<TTableGeTermConsent>();
    // The probe row is never posted. It runs the typed text through the field, and what is read
    // back becomes the search key, so the test need not know the field's width.
    probe->Insert();
    probe->Obj()->PersonNumber()->SetAsString(typed);
    const String stored = probe->Obj()->PersonNumber()->GetAsString();
    probe->Cancel();
    EXPECT_TRUE(consents->Findkey({Variant::Integer(1), Variant::Str(stored)}));
  }
}

TEST_F(MessageAndTermTables, ATranslationShowsTheDisplayNameOfAKnownTableOnly) {
  auto translations = Open<TTableGeTranslate>();
  for (int32_t tableId : {IDTABLEGETERM, 99999}) {
    translations->Insert();
    translations->Obj()->TableId()->SetAsInteger(tableId);
    translations->Post();
  }
  translations->TableDisplayName()->SetActive(true);
  TvqTable& definitions = translations->TableTableDef();
  definitions.SetIndexNumber(1);
  ASSERT_TRUE(definitions.Findkey({Variant::Integer(IDTABLEGETERM)}));
  // The expected name comes from the definitions table itself, so a changed display name doesn't
  // break the test.
  const String termName = definitions.vqFieldByName(u"DisplayName")->GetAsString();
  translations->Refresh();
  translations->First();
  EXPECT_EQ(translations->TableDisplayName()->GetAsString(), termName);
  // The second row holds 99999, which no definition matches: the name is empty rather than left
  // over from the row before.
  translations->Next();
  EXPECT_EQ(translations->TableDisplayName()->GetAsString(), u"");
}

TEST_F(MessageAndTermTables, TermLinesUnderOneTermAreNumberedInOrder) {
  auto lines = Open<TTableGeTermData>();
  for (int i = 0; i < 2; ++i) {
    lines->Append();
    lines->Obj()->HeadId()->SetAsInteger(7);
    lines->Post();
  }
  lines->SetIndexNumber(0);
  lines->First();
  // The test sets no sequence number itself, and it compares just the order, so the step between
  // numbers is free to change.
  const double first = lines->Obj()->SequenceNumber()->GetAsFloat();
  lines->Next();
  const double second = lines->Obj()->SequenceNumber()->GetAsFloat();
  EXPECT_LT(first, second);
}

TEST_F(MessageAndTermTables, TheWeightsAndStepsAreTheFileOfTheNineCharacterName) {
  auto weights = Open<TTableGeEqualPayAnalysisWeightAndSteps>();
  EXPECT_EQ(weights->TableName(), u"GEEQWTSTP.DAT");
  weights->Insert();
  weights->Obj()->Name()->SetAsString(u"Menntun");
  weights->Post();
  EXPECT_TRUE(FileExists(installation.CompanyTableFile(u"ALFA", u"GEEQWTSTP")));
}

}  // namespace
}  // namespace brennic::test

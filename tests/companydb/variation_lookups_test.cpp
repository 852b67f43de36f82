// The variation registers over real table files: the head, text and line lookups with their
// not-found texts, and adding a text to a head once.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/numbering_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/exception.h"

namespace brennic {
namespace {

// Puts one head and two texts into the tables, then runs the add and lookup calls of the database
// class against them. Alfa inserts no line, so a line exists only once a test has added it. One
// test follows a line from its absence through adding and refusal to its stored fields; the other
// compares the message raised for each kind of missing row.
struct Alfa {
  Alfa() : company({}, {u"INVATEXT", u"INVAHEAD", u"INVALINE"}) {
    company.Connect(db);
    AddCoded(tables::INVariationHeadTable(db), u"LITUR", u"Litur");
    AddCoded(tables::INVariationTextTable(db), u"RAUDUR", u"Rauður");
    AddCoded(tables::INVariationTextTable(db), u"BLAR", u"Blár");
  }
  static void AddCoded(TvqTable& table, const String& code, const String& description) {
    table.Insert();
    table.vqFieldByName(u"Code")->SetAsString(code);
    table.vqFieldByName(u"Description")->SetAsString(description);
    table.Post();
  }
  TvqTable& Lines() { return tables::INVariationLineTable(db); }

  // Members are destroyed in reverse order: db goes first, then company, and shutdown last.
  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
};

String RaisedText(const std::function<void()>& call) {
  try {
    call();
  } catch (const Exception& e) {
    return e.Message();
  }
  // Differs from every expected message, so a call that fails to raise fails the comparison.
  return u"nothing raised";
}

TEST(VariationLookups, ATextGoesUnderAHeadOnceAndOnlyWhenBothExist) {
  Alfa alfa;
  EXPECT_EQ(alfa.db.INVariationLineExists(u"LITUR", u"RAUDUR", false), 0);
  EXPECT_TRUE(alfa.db.AddInVariationTextToInVariationHead(u"LITUR", u"RAUDUR"));
  EXPECT_TRUE(alfa.db.AddInVariationTextToInVariationHead(u"LITUR", u"BLAR"));
  // In order: a pair already added, an unknown head with a known text, and a known head with an
  // unknown text.
  const struct {
    const char16_t* head;
    const char16_t* text;
  } refused[] = {{u"LITUR", u"RAUDUR"}, {u"STAERD", u"RAUDUR"}, {u"LITUR", u"GRAENN"}};
  for (size_t i = 0; i < std::size(refused); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(alfa.db.AddInVariationTextToInVariationHead(refused[i].head, refused[i].text));
  }

  TvqTable& lines = alfa.Lines();
  // Two lines after five attempts show that the refused calls stored nothing.
  ASSERT_EQ(lines.GetRealRecordCount(), 2);
  const int32_t headId =
      tables::INVariationHeadTable(alfa.db).vqFieldByName(u"RecordId")->GetAsInteger();
  const int32_t red = alfa.db.INVariationLineExists(u"LITUR", u"RAUDUR", true);
  // BLAR must be looked up last, because the field checks below read the row this call leaves
  // current.
  const int32_t blue = alfa.db.INVariationLineExists(u"LITUR", u"BLAR", true);
  EXPECT_NE(red, 0);
  EXPECT_NE(blue, 0);
  EXPECT_NE(red, blue);
  // The line carries the text's code and description under the head's record id.
  EXPECT_EQ(lines.vqFieldByName(u"HeadId")->GetAsInteger(), headId);
  // HeadCode holds the text's code BLAR, not the head's code LITUR.
  EXPECT_EQ(lines.vqFieldByName(u"HeadCode")->GetAsString(), u"BLAR");
  EXPECT_EQ(lines.vqFieldByName(u"Description")->GetAsString(), u"Blár");
}

TEST(VariationLookups, EachMissingRowRaisesItsOwnText) {
  Alfa alfa;
  EXPECT_TRUE(alfa.db.INVariationHeadExists(u"LITUR", true));
  EXPECT_TRUE(alfa.db.INVariationTextExists(u"BLAR", true));
  EXPECT_EQ(RaisedText([&] { alfa.db.INVariationTextExists(u"GRAENN", true); }),
            u"Eiginleiki \"GRAENN\" er ekki til.");
  // A missing head is reported as the head, not as its line.
  EXPECT_EQ(RaisedText([&] { alfa.db.INVariationLineExists(u"STAERD", u"RAUDUR", true); }),
            u"Afbrigði \"STAERD\" er ekki til.");
  // Head and text both exist here, but no line joins them, so the message names both.
  EXPECT_EQ(RaisedText([&] { alfa.db.INVariationLineExists(u"LITUR", u"RAUDUR", true); }),
            u"Eiginleiki \"RAUDUR\" er ekki til. fyrir afbrigði \"LITUR\"");
  EXPECT_EQ(alfa.db.INVariationLineExists(u"STAERD", u"RAUDUR", false), 0);
}

}  // namespace
}  // namespace brennic

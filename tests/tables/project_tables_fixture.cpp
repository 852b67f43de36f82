/*
 * Prepares the files the project tests run on, writes rows into them through plain tables, and
 * turns the validation of a row into a list of message lines. Collect puts one callback on the
 * database and one on the table for the length of a single Validate call and takes both off before
 * it returns.
 */
#include "tables/project_tables_fixture.h"

#include "db/table/table.h"
#include "support/plain_table.h"

namespace brennic::test {
namespace {

// A blank is dropped when the last character kept is a blank too, so "Verk   J9" becomes "Verk
// J9". A single blank at the start or end stays.
String OneBlankEach(const String& text) {
  String out;
  for (char16_t ch : text) {
    if (ch != u' ' || out.empty() || out.back() != u' ') out += ch;
  }
  return out;
}

}  // namespace

ProjectTablesTest::ProjectTablesTest()
    : PlannedTablesTest({u"PJJOB",    u"PJPHASES", u"PJTASKS",  u"PJGROUPS", u"PJLCODES",
                         u"PJTAXCOD", u"PJJOBPHA", u"PJJOBTAS", u"PJJOBQEX", u"PJJHEAD",
                         u"PJPJHEAD", u"PJJLINE",  u"PJPJLINE", u"PJTRANS",  u"GEEMPL",
                         u"ARCUST",   u"ARCONTCT", u"INITEMS",  u"GLACCNTS", u"GEDIM1",
                         u"GEDIM2",   u"DOFUNDS",  u"GLDIMACC", u"GECTRLN",  u"GECTRLS",
                         u"GEMEMO",   u"GEDEFREC", u"GEGROUPS", u"GEPERIOD", u"GLSTOFNU",
                         u"GEREQUES", u"SOHEAD",   u"CURHEADS", u"NATION",   u"INBARCOD",
                         u"BANKS",    u"COUNTYS",  u"USERS",    u"INTRANS",  u"GLJTEXT",
                         u"HOLIDAYS", u"INUNITS",  u"INWHOUSE", u"GESPERSN", u"GEREFR",
                         u"INVATRAN", u"INSERLTR", u"INSERIAL", u"INCPWH",   u"PJJBAL",
                         u"INITMWH",  u"INVAITWH", u"INGROUPS", u"ARPAYERG", u"INSPECPR", u"INPRDISC",
                         u"INQUDISC", u"INPAYERS", u"GETAX",    u"GETAXOLD", u"CURLINES", u"GECURHE",
                         u"GECURLI",  u"GECTRLU",  u"PJGJHEAD", u"PJGJLINE"}) {}

std::unique_ptr<TvqTable> ProjectTablesTest::PlainTable(const char16_t* file) {
  return OpenPlainTable(database.get(), file);
}

int32_t ProjectTablesTest::AddRow(const char16_t* file, FieldValues values) {
  return InsertRowInto(*PlainTable(file), values);
}

ProjectTablesTest::Collected ProjectTablesTest::Collect(TvqTable& table, StringList* warnings) {
  Collected collected;
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  // The callback writes to a local variable by reference, so it must be gone before the function
  // returns. Lines add up over several calls, while focus keeps the field of the last one.
  table.OnThrowValidateMessage = [&collected](TvqTable&, const String& text, TvqField* field) {
    collected.focus = field;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find(u'\n', start);
      // The last line has no line break after it and runs to the end of the text.
      if (end == String::npos) end = text.size();
      const String line = text.substr(start, end - start);
      // The company's name heads the collected lines; each line begins with the field's value.
      // Right-justified values keep their blanks in the texts: runs of blanks count as one.
      const size_t message = line.find(u"] ");
      // Everything up to the first "] " is cut off: "[J9] Verk er ekki til" leaves "Verk er ekki
      // til". A line without that mark is taken whole.
      const String shown = message != String::npos ? line.substr(message + 2) : line;
      if (!shown.empty() && shown != u"ALFA") collected.lines.push_back(OneBlankEach(shown));
      start = end + 1;
    }
  };
  table.Validate(warnings);
  table.OnThrowValidateMessage = nullptr;
  database->OnShowValidateErrorEvent = nullptr;
  return collected;
}

}  // namespace brennic::test

/*
 * Stores the rows that journal line tests share and opens a head with its lines for them. The
 * constructor adds employee E1 and job J1, so a derived SetUp can add rows without calling this
 * class. OpenJournal must run before NewLine, which inserts into the line table that the posted
 * head has as its detail. AddItem uses a table of its own and can be called at any point.
 */
#include "tables/project_journal_line_fixture.h"

#include "db/table/table.h"
#include "db/table_ids.h"

namespace brennic::test {

JournalLineTest::JournalLineTest() {
  AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(u"E1")},
                                   {u"Name", Variant::Str(u"Jón Jónsson")},
                                   {u"Reference", Variant::Str(u"R1")},
                                   {u"WorkTimeMonday", Variant::Double(8)}});
  AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J1")},
                    {u"Name", Variant::Str(u"Brúarsmíði")},
                    {u"JobStatus", Variant::Integer(1)},
                    {u"JobType", Variant::Integer(1)}});
}

JournalLineTest::~JournalLineTest() {
  // The head holds a plain pointer to the line table, so the link goes before the lines do. A test
  // that opened no journal has no head.
  if (heads != nullptr) heads->ActiveDetail(nullptr);
  lines.reset();
  heads.reset();
}

void JournalLineTest::OpenJournal(int32_t journalCode, bool posted, bool checked) {
  if (posted) {
    heads = Open<TTablePjPostedJournalHead>();
    lines = Open<TTablePjPostedJournalLine>();
  } else {
    heads = Open<TTablePjJournalHead>();
    lines = Open<TTablePjJournalLine>();
  }
  heads->Insert();
  heads->Obj()->EmployeeNumber()->SetAsString(u"E1");
  heads->Obj()->JournalCode()->SetAsInteger(journalCode);
  heads->Obj()->JournalDateFrom()->SetAsDate(PackDateRec(2024, 3, 1));
  heads->Obj()->JournalDateTo()->SetAsDate(PackDateRec(2024, 3, 31));
  heads->Obj()->Checked()->SetAsBoolean(checked);
  // The head is stored before the lines are attached, so new lines belong to a saved head.
  heads->Post();
  heads->ActiveDetail(lines.get());
}

PjJournalLineObject& JournalLineTest::NewLine(const char16_t* job) {
  lines->Insert();
  PjJournalLineObject& line = *lines->Obj();
  // The setter runs the change reactions, so the job may already bring a text and other values.
  line.JobNumber()->SetAsString(job);
  line.JournalDate()->SetAsDate(PackDateRec(2024, 3, 4));
  return line;
}

int32_t JournalLineTest::AddItem(const char16_t* code, FieldValues more) {
  const std::unique_ptr<TvqTable> table = PlainTable(u"INITEMS");
  TvqTable& items = *table;
  items.Insert();
  const std::pair<const char16_t*, Variant> defaults[] = {
      {u"ItemCode", Variant::Str(code)},
      {u"ItemClass", Variant::Integer(1)},
      {u"UnitPrice1", Variant::Double(1000)},
      {u"CostPrice", Variant::Double(600)}};
  for (const auto& [field, value] : defaults) items.vqFieldByName(field)->SetAsVariant(value);
  // The caller's values come after the defaults and win, such as ItemClass 0 over 1.
  for (const auto& [field, value] : more) items.vqFieldByName(field)->SetAsVariant(value);
  items.Post();
  return items.vqFieldByName(u"RecordId")->GetAsInteger();
}

}  // namespace brennic::test

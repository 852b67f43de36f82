// Journal lines under a head of their own: the project tables with an employee, a job and items,
// the head open in a table of its kind and a line table attached to it.
#pragma once

#include <memory>

#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/pj/journal_head_tables.h"
#include "tables/pj/journal_line_tables.h"
#include "tables/project_tables_fixture.h"

namespace brennic::test {

class JournalLineTest : public ProjectTablesTest {
 protected:
  JournalLineTest();
  ~JournalLineTest() override;

  // A head of the journal code for March 2024, owned by E1, and a line table on it; the posted
  // kinds with posted.
  void OpenJournal(int32_t journalCode, bool posted = false, bool checked = false);
  // A new line in insert state with the job and employee named.
  PjJournalLineObject& NewLine(const char16_t* job = u"J1");
  int32_t AddItem(const char16_t* code, FieldValues more = {});

  std::unique_ptr<TTablePjJournalHead> heads;
  std::unique_ptr<TTablePjJournalLine> lines;
};

}  // namespace brennic::test

// The project tables over a small sample installation with the registers their rules look in,
// rows written without the rules of their classes, and the validation of a row in the kernel's
// collecting mode.
#pragma once

#include <memory>
#include <vector>

#include "platform/string_list.h"

#include "support/row_insert.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {

class ProjectTablesTest : public PlannedTablesTest {
 protected:
  ProjectTablesTest();

  // A row of the company's file written through a plain table; its RecordId.
  int32_t AddRow(const char16_t* file, FieldValues values);
  // A plain open table of the company's file, without the rules of its class.
  std::unique_ptr<TvqTable> PlainTable(const char16_t* file);

  // What Validate collects when the database collects messages: the lines in order, and the
  // field the refusal points at (null when the row passes or the message has no field).
  struct Collected {
    std::vector<String> lines;
    TvqField* focus = nullptr;
  };
  Collected Collect(TvqTable& table, StringList* warnings = nullptr);
};

}  // namespace brennic::test

// Companies ALFA and BETA with the log-in, history, attempt, action-log, register, printer and
// user-company tables, a database logged on to ALFA as "Admin", and rows put in through the
// table classes. A live log-in is a LOGGEDIN row that a helper process holds locked.
#pragma once

#include <initializer_list>
#include <utility>

#include "companydb/planned_company_fixture.h"
#include "platform/variant.h"
#include "support/sample/held_resource.h"

namespace brennic::test {

using RowValues = std::initializer_list<std::pair<const char16_t*, Variant>>;

class LoginsTest : public PlannedCompanyTest {
 protected:
  LoginsTest();

  // Inserts one row through a new object of the table class; its RecordId (0 for a line).
  template <class T>
  int32_t AddRow(RowValues values) {
    return AddRowTo(*database->Factory<T>(), values);
  }
  static int32_t AddRowTo(TvqTable& table, RowValues values);
  // A LOGGEDIN row of record type 1 and system "vq".
  void AddLogIn(const String& user, const String& company);
  // The user's log-in row, locked by a helper process while the object lives (the user's first
  // row when it has more).
  HeldResource HoldLogIn(const String& user);
  void AddCompanies(std::initializer_list<const char16_t*> ids);
  // The rows of the table file, through a new table object.
  template <class T>
  int RowCount() {
    auto table = database->Factory<T>();
    int rows = 0;
    for (table->First(); !table->Eof(); table->Next()) ++rows;
    return rows;
  }
};

}  // namespace brennic::test

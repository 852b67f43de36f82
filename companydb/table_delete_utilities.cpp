// The generic delete utilities: the rows of one key range of a table class, and head rows with
// their lines. Each makes private table objects on this database and frees them on every path;
// neither starts a transaction of its own, so the caller's transaction decides what stays after
// an error.
#include <memory>

#include "companydb/default_database.h"
#include "db/table/table.h"
#include "platform/exception.h"
#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "records/base/base_raw_line_table.h"
#include "records/base/scope_guards.h"

namespace brennic {
namespace {

// A new table object of the class on database; it is not open yet.
std::unique_ptr<TvqTable> NewTableOf(TableClassFactory tableClass, TvqDatabase& database) {
  std::unique_ptr<TvqTable> table(tableClass());
  table->SetDatabase(&database);
  return table;
}

}  // namespace

void TvqDefaultDatabase::TableDeleteTransactions(TableClassFactory tableClass, int32_t indexNumber,
                                                 const std::vector<Variant>& values,
                                                 BaseHeadTable* masterTable,
                                                 const TvqTable::NotifyEvent& afterOpen) {
  std::unique_ptr<TvqTable> table = NewTableOf(tableClass, *this);
  auto* lines = dynamic_cast<BaseRawLineTable*>(table.get());
  // Checked before the table opens, so that a wrong class leaves the master as it was.
  if (masterTable && !lines) {
    throw Exception(u"TableDeleteTransactions: Table NOT _BaseRawLineTable");
  }
  table->SetIndexNumber(indexNumber);
  table->Open();
  if (afterOpen) afterOpen(*table);

  BaseRawLineTable* previousDetail = masterTable ? masterTable->DetailTable() : nullptr;
  // Declared after the table, so it runs before the table is freed.
  RestoreOnExit giveBackDetail([&] {
    if (!masterTable) return;
    try {
      masterTable->ActiveDetail(previousDetail);
    } catch (...) {
      // The error that ended the deletes is the one the caller must see.
    }
  });
  if (masterTable) masterTable->ActiveDetail(lines);

  table->SetRange(values, values);
  table->First();
  while (!table->Eof()) {
    String errorText;
    if (!table->CanDelete(errorText)) throw Exception(errorText);
    table->Delete();
  }
}

void TvqDefaultDatabase::TableDeleteHeadLineTransactions(TableClassFactory headTableClass,
                                                         TableClassFactory lineTableClass,
                                                         int32_t indexNumber,
                                                         const std::vector<Variant>& values) {
  std::unique_ptr<TvqTable> headTable = NewTableOf(headTableClass, *this);
  std::unique_ptr<TvqTable> lineTable = NewTableOf(lineTableClass, *this);
  auto* head = dynamic_cast<BaseHeadTable*>(headTable.get());
  if (!head) throw Exception(u"TableDeleteHeadLineTransactions: HeadTable NOT TBaseHeadTable");
  auto* lines = dynamic_cast<BaseLineTable*>(lineTable.get());
  if (!lines) throw Exception(u"TableDeleteHeadLineTransactions: LineTable NOT TBaseLineTable");
  head->SetIndexNumber(indexNumber);
  head->Open();
  lines->Open();
  head->ActiveDetail(lines);
  head->SetRange(values, values);
  // A head's delete removes its lines with it.
  head->First();
  while (!head->Eof()) head->Delete();
}

}  // namespace brennic

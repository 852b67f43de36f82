// A table of a company file opened without its table class: rows stored as they stand, without
// the class's rules or the files those read.
#pragma once

#include <memory>

#include "db/table/table.h"

namespace brennic::test {

inline std::unique_ptr<TvqTable> OpenPlainTable(TvqDatabase* database, const String& file) {
  auto table = std::make_unique<TvqTable>();
  table->SetTableName(file + u".DAT");
  table->SetDatapath(u"COMPANY");
  table->UseCompany = true;
  table->SetDatabase(database);
  table->Open();
  return table;
}

}  // namespace brennic::test

// The company's table change log (TABCHLOG): one record per logged change of a table, with the
// table id and the changed record's id (or, for a line table, its head id and sequence number).
#pragma once

#include "db/dictionary_table_classes.h"

namespace brennic {

class TableTableChangeLogObject : public TDeclaredLayoutObject {
 public:
  TableTableChangeLogObject();
};

class TTableTableChangeLog : public TDeclaredLayoutTable {
 public:
  TTableTableChangeLog();

  // Logs action for the current record of table; nothing when the table's id is 0.
  void InsertLog(TvqTable& table, int32_t action);

 protected:
  String ClassName() const override { return u"_TTableTableChangeLog"; }
  std::unique_ptr<TDeclaredLayoutObject> NewRecordObject() const override;
  void DoCreateFields() override;
  // A company without the file gets a copy of the empty database's template first; a failed copy
  // leaves the open to fail with the engine's status.
  void InternalOpen() override;
};

void RegisterTableChangeLogClass();

}  // namespace brennic

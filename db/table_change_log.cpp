/*
 * Keeps a log table in which InsertLog adds and posts one record for a change in another table.
 * The table and its record object are built from one shared field list. Opening first supplies a
 * missing file from a template, and registration lets the class registry create the table by name
 * or id.
 */
#include "db/table_change_log.h"

#include "db/database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

// Both constructors below take this list and the filler, so a change here alters the record object
// and the table together.
constexpr DeclaredField kChangeLogFields[] = {
    {u"RecordId", 1004, 4}, {u"RecordModifier", 1018, 21}, {u"RecordModified", 1026, 8},
    {u"TableId", 1000, 4},  {u"Id", 1000, 4},              {u"Seq", 1011, 8},
    {u"UseSeq", 1023, 1},   {u"Action", 1000, 4},
};

constexpr int32_t kChangeLogFiller = 6;

}  // namespace

TableTableChangeLogObject::TableTableChangeLogObject()
    : TDeclaredLayoutObject({}, kChangeLogFields, kChangeLogFiller) {}

TTableTableChangeLog::TTableTableChangeLog()
    : TDeclaredLayoutTable({IDTABLETABLECHANGELOG, u"COMPANY", u"Töflubreytingar", false,
                            kChangeLogFiller, true, {}, kChangeLogFields}) {
  UseCompany = true;
}

std::unique_ptr<TDeclaredLayoutObject> TTableTableChangeLog::NewRecordObject() const {
  return std::make_unique<TableTableChangeLogObject>();
}

void TTableTableChangeLog::DoCreateFields() {
  TDeclaredLayoutTable::DoCreateFields();
  if (TvqField* f = vqFindField(u"TableId")) f->FieldOptions = foTableIdToName;
}

void TTableTableChangeLog::InternalOpen() {
  const String file = Directory() + TableName();
  // An existing log is left untouched. Without a database there is no template folder to copy
  // from, and the open goes ahead as it is.
  if (!FileExists(file) && Database()) {
    const String source =
        Database()->EmptyDirectory() + u"Company" + PathDelim + u"Default" + PathDelim + TableName();
    CopyFileAt(source, file, true);  // a failure is left to the open
  }
  TDeclaredLayoutTable::InternalOpen();
}

void TTableTableChangeLog::InsertLog(TvqTable& table, int32_t action) {
  if (table.TableID() == 0) return;
  Insert();
  vqFieldByName(u"TableId")->SetAsInteger(table.TableID());
  if (table.RecordId()) {
    vqFieldByName(u"Id")->SetAsInteger(table.RecordId()->GetAsInteger());
  } else {
    if (table.HeadId()) vqFieldByName(u"Id")->SetAsInteger(table.HeadId()->GetAsInteger());
    if (table.SequenceNumber()) {
      vqFieldByName(u"Seq")->SetAsFloat(table.SequenceNumber()->GetAsFloat());
    }
    vqFieldByName(u"UseSeq")->SetAsBoolean(true);
  }
  vqFieldByName(u"Action")->SetAsInteger(action);
  Post();
}

void RegisterTableChangeLogClass() {
  RegisterTableClass({u"_TTableTableChangeLog", IDTABLETABLECHANGELOG,
                      [] { return static_cast<TvqTable*>(new TTableTableChangeLog()); }});
}

}  // namespace brennic

/*
 * Opens tables into variables held by callers and gives table code its shared checks and field
 * helpers. An opener reuses a table already in the variable or creates one, links it so that the
 * variable can be cleared later, and opens it last. Configuration therefore happens while the
 * table is closed, and a failed open leaves a linked table behind for another try. The range
 * checks end in one raising helper, and the master lookup changes settings on the table it is
 * given and puts them back before it returns or throws.
 */
#include "db/table_open_procedures.h"

#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/published_field_list.h"
#include "db/published_property_list.h"
#include "db/table/table.h"
#include "db/table_field_manager.h"
#include "db/table_registry.h"
#include "foundation/messages.h"
#include "platform/regular_expression.h"

namespace brennic {

namespace {

constexpr int32_t kErrMasterEditState = 4;

// The variable is cleared when the database frees the table.
void LinkVariable(TvqTable* table, TvqTable*& variable) {
  // The link keeps just the variable's address, so the variable must stay in place until the table
  // is freed or ForgetTableVariable has replaced the link.
  TvqTable** at = &variable;
  table->SetLinkToVarible([at] { *at = nullptr; });
}

[[noreturn]] void RaiseIndexOutOfRange(int32_t index, const TvqField& field) {
  // A field may belong to a data set that is not a TvqTable, or to none; the cast then gives null
  // and the message leaves the table out.
  if (const auto* table = dynamic_cast<const TvqTable*>(field.DataSet())) {
    RaiseDatabaseError(u"Index \"%d\" out of range for field \"%s\" in table \"%s\"",
                       {index, field.FieldName(), table->FileName()}, kErrRangeError, &field);
  }
  RaiseDatabaseError(u"Index \"%d\" out of range for field \"%s\"", {index, field.FieldName()},
                     kErrRangeError, &field);
}

}  // namespace

// --- getting open tables ---

TvqTable* DoOpenTableForDatabase(TvqDatabase* database, const TableFactory& create,
                                 TvqTable*& table, bool readOnly) {
  if (table) {
    // Closing comes before the Active test, so a table open on another database falls through to
    // the rebinding and opening below instead of being returned.
    if (table->Database() != database) table->Close();
    if (table->Active()) return table;
    table->SetDatabase(database);
  } else {
    table = create();
    table->SetDatabase(database);
    // Linked before Open, so a table whose opening throws is still tied to its variable. When the
    // OpenTableForDatabase template calls this, the variable is that template's local copy, and
    // the template then replaces this link with one to the caller's variable.
    LinkVariable(table, table);
  }
  // Works one way: passing false leaves the open mode the table already has.
  if (readOnly) table->SetOpenMode(omREADONLY);
  table->Open();
  return table;
}

void LinkTableVariable(TvqTable* table, std::function<void()> clear) {
  table->SetLinkToVarible(std::move(clear));
}

void ForgetTableVariable(TvqTable* table) {
  if (table) table->SetLinkToVarible(nullptr);
}

TvqTable* OpenTableById(TvqDatabase* database, TvqTable*& table, int32_t tableId,
                        const String& dataPath, bool readOnly) {
  if (!table) {
    table = new TvqTable(database);
    LinkVariable(table, table);
    table->SetDatapath(dataPath);
    table->UseCompany = dataPath == u"COMPANY";
    if (dataPath == u"COMMON") table->SetCountryDependent(true);
    table->SetTableID(tableId);
    table->SetTableName(IdTableConsToFileName(tableId, u".DAT"));
    // Tables that share a definition find it under the shared name.
    table->SetTableDefFileName(TableDefIdForTableId(tableId));
    if (readOnly) table->SetOpenMode(omREADONLY);
  }
  if (!table->Active()) {
    table->SetDatabase(database);
    table->Open();
  }
  return table;
}

TvqTable* OpenCompanyTableById(
    TvqDatabase* database, TvqTable*& table, int32_t tableId,
    const std::function<std::unique_ptr<PublishedFieldList>()>& createObject,
    PublishedFieldList*& object) {
  // Has to be read before OpenTableById, after which the table is open in either case. A table
  // that existed but was closed counts as not open and gets a new object.
  const bool wasOpen = table && table->Active();
  OpenTableById(database, table, tableId, u"COMPANY", false);
  if (!wasOpen) object = &table->LinkObjToFields(createObject());
  return table;
}

String TableDisplayName(int32_t tableId) {
  TTableFieldManager* dictionary = GlobalTableFieldManager();
  return dictionary ? dictionary->DisplayName(tableId) : String();
}

String TranslateText(int32_t tableId, const String& languageCode, int32_t textId,
                     const String& defaultText) {
  if (IsNeverTranslatedTable(tableId)) return defaultText;
  return TranslateById(languageCode, textId, defaultText);
}

// --- bounds checks ---

void CheckIndexInSet(int32_t index, const TvqField& field, const IndexSet& allowed) {
  // The range tests must come first: a negative index would turn into a huge size_t, and
  // bitset::test throws std::out_of_range from 256 up.
  if (index < 0 || index > 255 || !allowed.test(static_cast<size_t>(index))) {
    RaiseIndexOutOfRange(index, field);
  }
}

void CheckMonthIndex(int32_t index, const TvqField& field) {
  if (index < 1 || index > 12) RaiseIndexOutOfRange(index, field);
}

void CheckPeriodIndex(int32_t index, const TvqField& field) {
  if (index < 0 || index > 12) RaiseIndexOutOfRange(index, field);
}

// --- record buffers and masters ---

void ClearActiveRecordBuffers(TvqTable& table) { table.ClearActiveRecordBuffers(); }

bool FindMasterRecordById(int32_t id, TvqTable& master, bool, bool) {
  // Handled ahead of the state check, so id 0 clears the buffers even while master is being
  // edited.
  if (id == 0) {
    ClearActiveRecordBuffers(master);
    return false;
  }
  const TDataSetState state = master.State();
  // Refused before any setting of master is touched, so this raise has nothing to restore.
  if (state == dsEdit || state == dsInsert || state == dsSetKey) {
    RaiseDatabaseError(u"Master record editstate line id \"%d\" not the same for table \"%s\"",
                       {id, master.DisplayName()}, kErrMasterEditState);
  }
  const int32_t indexNumber = master.IndexNumber();
  const bool noAfterScroll = master.BoolProp(tbpDisableDoAfterScroll);
  // Puts back the caller's own values, not defaults: after-scroll handling that was already
  // disabled stays disabled.
  const auto restore = [&] {
    master.SetBoolProp(tbpDisableDoAfterScroll, noAfterScroll);
    master.SetIndexNumber(indexNumber);
  };
  master.SetBoolProp(tbpDisableDoAfterScroll, true);
  bool found = false;
  try {
    master.SetIndexNumber(0);
    found = master.Findkey({Variant::Integer(id)});
  } catch (...) {
    restore();
    throw;
  }
  restore();
  return found;
}

// --- field display ---

void HideField(TvqField* field) {
  // Assigns the whole state, so a later ShowField makes the field visible again but does not bring
  // back the marks dropped here.
  if (field) field->SetSystemState(SystemStateBit(sfsNOTVisible));
}

void ShowField(TvqField* field) {
  if (field) field->SetSystemState(field->SystemState() & ~SystemStateBit(sfsNOTVisible));
}

void CopyDisplayLabel(TvqField& field, const TvqField& source, const String& prefix) {
  // With prefix "Old" and source label "Name" the result is "Old Name"; an empty prefix adds no
  // leading space.
  field.SetDisplayLabel(prefix.empty() ? source.DisplayLabel()
                                       : prefix + u" " + source.DisplayLabel());
}

// --- small helpers ---

AnsiStr KeepAlphanumerics(const AnsiStr& source) {
  AnsiStr target;
  // The cut is made on the source before filtering, so 255 dashes followed by "A1" give an empty
  // result.
  for (char c : source.substr(0, 255)) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) target += c;
  }
  return target;
}

TTimeStamp GetTimeStampProperty(const PublishedPropertyList& object, const String& propertyName) {
  const int index = object.PropertyIndex(propertyName);
  return index < 0 ? TTimeStamp{} : object.GetTimeStamp(index);
}

void SetTimeStampProperty(PublishedPropertyList& object, const String& propertyName,
                          const TTimeStamp& stamp) {
  const int index = object.PropertyIndex(propertyName);
  if (index >= 0) object.SetTimeStamp(index, stamp);
}

bool IsIsoDateTimeText(const String& text) {
  // Tests the form, not the calendar: "9999-99-99" passes. The zone sits inside the optional time
  // part, so "9999-99-99Z" fails while "9999-99-99T10:30Z" passes, and a fraction needs seconds
  // before it.
  return RegExIsMatch(
      text, u"^\\d{4}-\\d{2}-\\d{2}(T\\d{2}:\\d{2}(:\\d{2}(\\.\\d{1,3})?)?(Z|[+-]\\d{2}:\\d{2})?)?$");
}

}  // namespace brennic

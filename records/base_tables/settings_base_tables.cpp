/*
 * Sets up the base tables of the settings stores and makes them available by class name. The
 * constructors fix file, location, company flag and table id through SetUpTable, so these are in
 * place before an open. DoCreateFields later lets the base build the fields and links a record
 * definition to them. RegisterSettingsBaseTableClasses must run before a look-up by class name can
 * find these tables.
 */
#include "records/base_tables/settings_base_tables.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "records/base_tables/register_base_tables.h"
#include "records/definitions/generated/gebase_records.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {
namespace {

// The table-class pattern: file, data location, per-company flag and table id.
void SetUpTable(TvqTable& table, const char16_t* fileName, const char16_t* dataPath,
                bool useCompany, int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(dataPath);
  table.UseCompany = useCompany;
  table.SetTableID(tableId);
}

}  // namespace

TBaseTableGeControlNumbers::TBaseTableGeControlNumbers() {
  SetUpTable(*this, u"GECTRLN.DAT", u"COMPANY", true, IDTABLEGECONTROLNUMBERS);
}

TBaseTableGeControlStrings::TBaseTableGeControlStrings() {
  SetUpTable(*this, u"GECTRLS.DAT", u"COMPANY", true, IDTABLEGECONTROLSTRINGS);
}

TBaseTableGeNumbers::TBaseTableGeNumbers() {
  SetUpTable(*this, u"GENUMBER.DAT", u"COMPANY", true, IDTABLEGENUMBERS);
}

TBaseTableControlValues::TBaseTableControlValues() {
  SetUpTable(*this, u"CTRLVALU.DAT", u"SYSTEM", false, IDTABLECONTROLVALUES);
}

// The table keeps the bound objects and frees them with itself.
void TBaseTableGeControlNumbers::DoCreateFields() {
  TvqTable::DoCreateFields();
  // LinkObjToFields takes the object over through the unique_ptr and returns a reference to it, so
  // fObj is only a borrowed pointer and must not be deleted here. The cast restores the type that
  // was created on the same line.
  fObj = static_cast<GeControlNumbersObject*>(
      &LinkObjToFields(std::make_unique<GeControlNumbersObject>()));
}

void TBaseTableGeControlStrings::DoCreateFields() {
  TvqTable::DoCreateFields();
  fObj = static_cast<GeControlStringsObject*>(
      &LinkObjToFields(std::make_unique<GeControlStringsObject>()));
}

void TBaseTableGeNumbers::DoCreateFields() {
  TvqTable::DoCreateFields();
  fObj = static_cast<GeNumbersObject*>(&LinkObjToFields(std::make_unique<GeNumbersObject>()));
  // The list is bound in order from field 6: fKey gets 6, fNumber 7 and fComment 8. Reordering the
  // list would silently swap the members.
  BindFieldsByPosition(*this, 6, {&fKey, &fNumber, &fComment});
}

void TBaseTableControlValues::DoCreateFields() {
  TvqTable::DoCreateFields();
  fObj =
      static_cast<ControlValuesObject*>(&LinkObjToFields(std::make_unique<ControlValuesObject>()));
}

void RegisterSettingsBaseTableClasses() {
  // The names repeat what ClassName returns in these classes, so a renamed class needs both
  // strings changed.
  RegisterTableClass({u"_TBaseTableGeControlNumbers", 0, &NewTable<TBaseTableGeControlNumbers>});
  RegisterTableClass({u"_TBaseTableGeControlStrings", 0, &NewTable<TBaseTableGeControlStrings>});
  RegisterTableClass({u"_TBaseTableGeNumbers", 0, &NewTable<TBaseTableGeNumbers>});
  RegisterTableClass({u"_TBaseTableControlValues", 0, &NewTable<TBaseTableControlValues>});
}

}  // namespace brennic

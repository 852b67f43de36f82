/*
 * Sets up the base tables that are shared by all companies and binds their fields. The
 * constructors pass file, folder and table id to SetUpSystemTable, which derives the country
 * setting from the folder. When fields are created, the TvqTable step runs first, since the
 * binding needs its fields; members bound by position come next and the record definition last.
 */
#include "records/base_tables/system_base_tables.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/base_tables/register_base_tables.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {
namespace {

// SYSTEM tables are the installation's; COMMON ones lie in the country's folder.
void SetUpSystemTable(TvqTable& table, const char16_t* fileName, const char16_t* dataPath,
                      int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(dataPath);
  table.UseCompany = false;
  // Wrapping dataPath in a String compares the text; two bare pointers would compare addresses.
  // POSTCODE.DAT in COMMON thus becomes country dependent, while USERCOMP.DAT in SYSTEM does not.
  table.SetCountryDependent(String(dataPath) == u"COMMON");
  table.SetTableID(tableId);
}

}  // namespace

TBaseTablePostCodes::TBaseTablePostCodes() {
  SetUpSystemTable(*this, u"POSTCODE.DAT", u"COMMON", IDTABLEPOSTCODES);
}

void TBaseTablePostCodes::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Fields 6, 7 and 8 in list order, so the list has to follow the record layout.
  BindFieldsByPosition(*this, 6, {&fPostCode, &fCity, &fStreet});
  BindRecordObject(*this, fObj);
}

TBaseTableUserCompany::TBaseTableUserCompany() {
  SetUpSystemTable(*this, u"USERCOMP.DAT", u"SYSTEM", IDTABLEUSERCOMPANY);
}

void TBaseTableUserCompany::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Five consecutive fields, from fUserId at 6 to fMenuId at 10.
  BindFieldsByPosition(*this, 6,
                       {&fUserId, &fCompany, &fDefaultAccountPeriod, &fDefaultInvoiceDate, &fMenuId});
  BindRecordObject(*this, fObj);
}

TBaseTableWSSOAPMessageLine::TBaseTableWSSOAPMessageLine() {
  SetUpSystemTable(*this, u"WSMESLIN.DAT", u"SYSTEM", IDTABLEWSSOAPMESSAGELINE);
}

void TBaseTableWSSOAPMessageLine::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TBaseTableSupportedLanguages::TBaseTableSupportedLanguages() {
  SetUpSystemTable(*this, u"SUPPLANG.DAT", u"SYSTEM", IDTABLESUPPORTEDLANGUAGES);
}

void TBaseTableSupportedLanguages::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TBaseTableSupportedCountries::TBaseTableSupportedCountries() {
  SetUpSystemTable(*this, u"SUPPCNTR.DAT", u"SYSTEM", IDTABLESUPPORTEDCOUNTRIES);
}

void TBaseTableSupportedCountries::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TBaseTableSALCodes::TBaseTableSALCodes() {
  SetUpSystemTable(*this, u"SALCODES.DAT", u"COMMON", IDTABLESALCODES);
}

void TBaseTableSALCodes::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic

#include "tables/system/register_tables.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/date_parsing.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/system_records.h"
#include "tables/system/code_and_name_rule.h"
#include "tables/system/system_table_files.h"

namespace brennic {

template <class Object>
TSharedRegisterTable<Object>::TSharedRegisterTable(const String& fileName, int32_t tableId) {
  SetTableName(fileName);
  SetDatapath(u"COMMON");
  UseCompany = false;
  SetCountryDependent(true);
  SetTableID(tableId);
}

template <class Object>
void TSharedRegisterTable<Object>::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

namespace {

using system_tables::RegistryFile;

}  // namespace

TTableBank::TTableBank() : TSharedRegisterTable(RegistryFile(IDTABLEBANKS), IDTABLEBANKS) {}

void TTableBank::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  ValidateCodeAndName(*this, kBankRule);
}

TTableBankTransactionKey::TTableBankTransactionKey()
    : TSharedRegisterTable(RegistryFile(IDTABLEBANKTRANSACTIONKEY), IDTABLEBANKTRANSACTIONKEY) {}

TTableCounty::TTableCounty() : TSharedRegisterTable(RegistryFile(IDTABLECOUNTYS), IDTABLECOUNTYS) {}

void TTableCounty::DoCreateFields() {
  TSharedRegisterTable::DoCreateFields();
  Obj()->ZipCode()->Viewid = IDTABLEPOSTCODES;
  Obj()->TaxAuthority()->Viewid = IDTABLETAXAUTHORITIES;
}

void TTableCounty::InternalOpen() {
  TSharedRegisterTable::InternalOpen();
  switch (TheLocaleManager.SystemCountry()) {
    case _scIceland:
      HideField(Obj()->Province());
      HideField(Obj()->Population());
      break;
    case _scSweden:
      HideField(Obj()->TaxAuthority());
      break;
    default:
      break;
  }
}

void TTableCounty::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  ValidateCodeAndName(*this, kCountyRule);
}

TTableNation::TTableNation() : TSharedRegisterTable(u"NATION.DAT", IDTABLENATION) {}

void TTableNation::DoCreateFields() {
  TSharedRegisterTable::DoCreateFields();
  fAge = vqFieldByName(u"_Age", true);
  fAge->SetDisplayLabel(FormatCatalogMessage(u"Aldur", {}, 3022745));
}

void TTableNation::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"_Age", ftInteger, 4);
}

void TTableNation::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  const uint32_t birth = IdNumberToBirthDateRec(ToAnsi(Obj()->PersIdNumber()->GetAsString()));
  fAge->SetAsInteger(birth == 0 ? 0 : AgeInYears(DateRecToDate(birth)));
}

TTableSyslur::TTableSyslur() : TSharedRegisterTable(RegistryFile(IDTABLESYSLUR), IDTABLESYSLUR) {}

void TTableSyslur::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  ValidateCodeAndName(*this, kSyslurRule);
}

TTableTaxAuthorities::TTableTaxAuthorities()
    : TSharedRegisterTable(RegistryFile(IDTABLETAXAUTHORITIES), IDTABLETAXAUTHORITIES) {}

void TTableTaxAuthorities::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  ValidateCodeAndName(*this, kTaxAuthoritiesRule);
}

TTableTaxCollectors::TTableTaxCollectors()
    : TSharedRegisterTable(RegistryFile(IDTABLETAXCOLLECTORS), IDTABLETAXCOLLECTORS) {}

void TTableTaxCollectors::DoCreateFields() {
  TSharedRegisterTable::DoCreateFields();
  Obj()->BankCode()->Viewid = IDTABLEBANKS;
  Obj()->ZipCode()->Viewid = IDTABLEPOSTCODES;
}

void TTableTaxCollectors::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  ValidateCodeAndName(*this, kTaxCollectorsRule);
}

String NormalisedPostCode(const String& entered, TvqSupportedCountries country) {
  String code = entered;
  switch (country) {
    case _scNotDefined:
    case _scIceland:
    case _scDenmark:
      code = RemoveChar(code, u' ');
      break;
    case _scSweden:
    case _scEngland:
    case _scUSA:
      code = TrimChar(code, u' ');
      break;
  }
  return UpperCase(code).substr(0, 3);
}

void TTablePostCodes::Validate(StringList* warningMessage) {
  TBaseTablePostCodes::Validate(warningMessage);
  ValidateCodeAndName(*this, kPostCodesRule);
}

void TTableBankJournal::DoCreateFields() {
  TBaseTableBankJournal::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic

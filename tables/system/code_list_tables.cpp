/*
 * Implements the shared code lists as one template driven by constant data: a CodeListSpec names
 * the class, the table id and, where there is one, the rule for code and description. The
 * template's constructor turns the spec into file, folder and id, its DoCreateFields binds the
 * record object, and its Validate applies the rule after the inherited checks. Lists with more to
 * say override these steps, calling the inherited one first because lookups and checks need the
 * fields it has prepared. Four older lists derive from their own base tables instead and reach the
 * same rule check directly.
 */
#include "tables/system/code_list_tables.h"

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/text_helpers.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/system_records.h"
#include "tables/system/code_and_name_rule.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// Only the space character is removed, so a code holding just a tab still counts as filled in.
// TTableRSK104 uses this test; the lists with a rule get the same one through ValidateCodeAndName.
bool IsBlank(const String& text) { return RemoveChar(text, u' ').empty(); }

// These texts are shared by several rules under different catalogue ids: kNumber goes out as
// 3006729 for the classifications and as 3006731 for pension funds and unions. Rewording one here
// changes the text of every rule that names it, while the ids stay as they are.
constexpr char16_t kNumber[] = u"Slá verður inn númer.";
constexpr char16_t kName[] = u"Slá verður inn heiti";
constexpr char16_t kDescription[] = u"Slá verður inn lýsingu";

constexpr CodeDescriptionRule kIstarf95Rule{u"Code", kNumber, 3006729, u"Description", kName, 3037466};
constexpr CodeDescriptionRule kIsat95Rule{u"Code", kNumber, 3006729, u"Description", kDescription,
                                          3037472};
constexpr CodeDescriptionRule kIsat2008Rule{u"Code", kNumber, 3006729, u"Description", kDescription,
                                            3037473};
constexpr CodeDescriptionRule kIscedRule{u"Code", kNumber, 3006729, u"Description", kDescription,
                                         3037471};
constexpr CodeDescriptionRule kLifeyrissjodirRule{u"Code", kNumber, 3006731, u"Name", kName, 3037467};
constexpr CodeDescriptionRule kStettarfelogRule{u"Code", kNumber, 3006731, u"Name", kName, 3037468};
// A title has no second field to fill in. The null description field makes ValidateCodeAndName
// skip the name check altogether, so the null message and the id 0 are never used.
constexpr CodeDescriptionRule kTitleRule{u"Title", u"Slá verður inn titil", 3013494, nullptr,
                                         nullptr, 0};
constexpr CodeDescriptionRule kAfgreidslumatarRule{
    u"Code", u"Slá verður inn auðkenni afgreiðslumáta.", 3039958, u"Description", kDescription,
    3039959};
constexpr CodeDescriptionRule kBonnRule{u"Code", u"Slá verður inn auðkenni banns.", 3039962,
                                        u"Description", kDescription, 3039963};
constexpr CodeDescriptionRule kVYLyklarRule{u"Code", u"Slá verður inn VY-lykil.", 3039964,
                                            u"Description", kDescription, 3039965};
constexpr CodeDescriptionRule kGreidslumatarRule{u"Code", u"Slá verður inn greiðslumáta.", 3039966,
                                                 u"Description", kDescription, 3039967};
// The old NOT_USED_Code field is not the code.
constexpr CodeDescriptionRule kEDIVillukodarRule{u"Code", u"Slá verður inn villukóda.", 3039968,
                                                 u"Description", kDescription, 3039969};
constexpr CodeDescriptionRule kSkjalakodarRule{u"Code", u"Slá verður inn skjalakóda.", 3039970,
                                               u"Description", kDescription, 3039971};
constexpr CodeDescriptionRule kTollafgreidslustadirRule{
    u"Code", u"Slá verður inn lykil tollafgreiðslustaðar.", 3039972, u"Description", kDescription,
    3039973};
constexpr CodeDescriptionRule kTolltaxtiRule{u"Code", u"Slá verður inn auðkenni tolltaxta.",
                                             3039974, u"Description", kDescription, 3039975};

// The tables keep a reference to their spec, not a copy, so the specs must be objects that live as
// long as the program, as these constants do. A null rule leaves the list with the inherited
// validation; RSK104 and ships have null here because their own Validate does the checking.
constexpr CodeListSpec kIsat2008{u"_TTableIsat2008", IDTABLEISAT2008, &kIsat2008Rule};
constexpr CodeListSpec kIsced{u"_TTableIsced", IDTABLEISCED, &kIscedRule};
constexpr CodeListSpec kTitle{u"_TTableTitle", IDTABLETITLES, &kTitleRule};
constexpr CodeListSpec kRSK104{u"_TTableRSK104", IDTABLERSK104CODES, nullptr};
constexpr CodeListSpec kRSK408{u"_TTableRSK408", IDTABLERSK408CODES, nullptr};
constexpr CodeListSpec kLandingHarbours{u"_TTableLandingHarbours", IDTABLELANDINGHARBOURS, nullptr};
constexpr CodeListSpec kLandingGroups{u"_TTableLandingGroups", IDTABLELANDINGGROUPS, nullptr};
constexpr CodeListSpec kFishTypes{u"_TTableFishTypes", IDTABLEFISHTYPES, nullptr};
constexpr CodeListSpec kFishingMethods{u"_TTableFishingMethods", IDTABLEFISHINGMETHODS, nullptr};
constexpr CodeListSpec kShips{u"_TTableShips", IDTABLESHIPS, nullptr};
constexpr CodeListSpec kCustomsProcedure{u"_TTableCustomsProcedure", IDTABLECUSTOMSPROCEDURE,
                                         nullptr};
constexpr CodeListSpec kCustomsClearance{u"_TTableCustomsClearance", IDTABLECUSTOMSCLEARANCE,
                                         nullptr};
constexpr CodeListSpec kCustomCodeCategories{u"_TTableCustomCodeCategories",
                                             IDTABLECUSTOMCODECATEGORIES, nullptr};
constexpr CodeListSpec kCustomsStorage{u"_TTableCustomsStorage", IDTABLECUSTOMSTORAGE, nullptr};
constexpr CodeListSpec kCustomPackaging{u"_TTableCustomPackaging", IDTABLECUSTOMPACKAGING, nullptr};
constexpr CodeListSpec kAfgreidslumatar{u"_TTableAfgreidslumatar", IDTABLEAFGREIDSLUMATAR,
                                        &kAfgreidslumatarRule};
constexpr CodeListSpec kBonn{u"_TTableBonn", IDTABLEBONN, &kBonnRule};
constexpr CodeListSpec kVYLyklar{u"_TTableVYLyklar", IDTABLEVYLYKLAR, &kVYLyklarRule};
constexpr CodeListSpec kGreidslumatar{u"_TTableGreidslumatar", IDTABLEGREIDSLUMATAR,
                                      &kGreidslumatarRule};
constexpr CodeListSpec kTolltaxti{u"_TTableTolltaxti", IDTABLETOLLTAXTAR, &kTolltaxtiRule};
constexpr CodeListSpec kTollafgreidslustadir{u"_TTableTollafgreidslustadir",
                                             IDTABLETOLLAFGREIDSLUSTADIR,
                                             &kTollafgreidslustadirRule};
constexpr CodeListSpec kEDIVillukodar{u"_TTableEDIVillukodar", IDTABLEEDIVILLUKODAR,
                                      &kEDIVillukodarRule};
constexpr CodeListSpec kSkjalakodar{u"_TTableSkjalakodar", IDTABLESKJALAKODAR, &kSkjalakodarRule};
constexpr CodeListSpec kAdflutningsgjald{u"_TTableAdflutningsgjald", IDTABLEADFLUTNINGSGJOLD,
                                         nullptr};
constexpr CodeListSpec kLandNumber{u"_TTableLandNumber", IDTABLELANDNUMBER, nullptr};
constexpr CodeListSpec kFarmNumber{u"_TTableFarmNumber", IDTABLEFARMNUMBER, nullptr};
constexpr CodeListSpec kUNSPSC{u"_TTableUNSPSC", IDTABLEUNSPSC, nullptr};

// Stores the id of the register that the field's values come from. The field is fetched by name,
// so this may run only after the inherited DoCreateFields has made the fields.
void LooksUp(TvqTable& table, const char16_t* field, int32_t tableId) {
  table.vqFieldByName(field)->Viewid = tableId;
}

// A right-justified code that looks its own register up.
void RightJustifiedCode(TvqTable& table, int32_t tableId) {
  TvqField* code = table.vqFieldByName(u"Code");
  code->StringRJust = true;
  code->Viewid = tableId;
}

}  // namespace

// Repacks the rule as a CodeAndNameRule whose second name is null, so the description alone
// decides: there is no alternative field that could make up for a blank one. The temporary rule
// lives until the call returns, which is long enough because the failures are raised inside it.
void ValidateCodeAndDescription(TvqTable& table, const CodeDescriptionRule& rule) {
  ValidateCodeAndName(table, {rule.codeField, rule.codeMessage, rule.codeMessageId,
                              {rule.descriptionField, nullptr}, rule.descriptionMessage,
                              rule.descriptionMessageId});
}

// The file name is derived from the table id, so a spec carries no name of its own and changing
// the id also changes the file that is opened. The spec is held by reference and must outlive the
// table.
template <class Object>
TCodeListTable<Object>::TCodeListTable(const CodeListSpec& spec) : fSpec(spec) {
  SetTableName(IdTableConsToFileName(spec.tableId, u".DAT"));
  SetDatapath(u"COMMON");
  SetCountryDependent(true);
  SetTableID(spec.tableId);
}

// The base must create the fields before a record object can be linked to them. Until this has
// run, Obj() returns null.
template <class Object>
void TCodeListTable<Object>::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Ownership of the new record object passes to LinkObjToFields with the unique_ptr; fObj is only
  // a typed pointer to it and must not be deleted here. The static_cast relies on getting back the
  // Object that was handed over.
  fObj = &static_cast<Object&>(LinkObjToFields(std::make_unique<Object>()));
}

// The inherited checks come first. If the rule then fails, the exception leaves this method, so
// anything a derived Validate does after calling it is not reached.
template <class Object>
void TCodeListTable<Object>::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  if (fSpec.rule != nullptr) ValidateCodeAndDescription(*this, *fSpec.rule);
}

// The template's members are defined in this source file, not in the header, so other files can
// link only against the types instantiated here. A list with a new record type needs its own line,
// and the record class must be complete at this point.
template class TCodeListTable<ISAT2008Object>;
template class TCodeListTable<IscedObject>;
template class TCodeListTable<TitleObject>;
template class TCodeListTable<RSK104Object>;
template class TCodeListTable<RSK408Object>;
template class TCodeListTable<LandingHarboursObject>;
template class TCodeListTable<LandingGroupsObject>;
template class TCodeListTable<FishTypesObject>;
template class TCodeListTable<FishingMethodsObject>;
template class TCodeListTable<ShipsObject>;
template class TCodeListTable<CustomsProcedureObject>;
template class TCodeListTable<CustomsClearanceObject>;
template class TCodeListTable<CustomCodeCategoriesObject>;
template class TCodeListTable<CustomsStorageObject>;
template class TCodeListTable<CustomPackagingObject>;
template class TCodeListTable<AfgreidslumatarObject>;
template class TCodeListTable<BonnObject>;
template class TCodeListTable<VYLykillObject>;
template class TCodeListTable<GreidslumatarObject>;
template class TCodeListTable<TolltaxtiObject>;
template class TCodeListTable<TollafgreidslustadirObject>;
template class TCodeListTable<EDIVillukodarObject>;
template class TCodeListTable<SkjalakodarObject>;
template class TCodeListTable<AdflutningsgjaldObject>;
template class TCodeListTable<LandNumberObject>;
template class TCodeListTable<FarmNumberObject>;
template class TCodeListTable<DepreciationGroupObject>;
template class TCodeListTable<DepreciationAssetGroupObject>;
template class TCodeListTable<UNSPSCObject>;

// The constructors do nothing but choose the spec. The specs and their rules are constexpr and so
// initialised at compile time, which means a table can be built even during static initialisation.
TTableIsat2008::TTableIsat2008() : TCodeListTable(kIsat2008) {}
TTableIsced::TTableIsced() : TCodeListTable(kIsced) {}
TTableTitle::TTableTitle() : TCodeListTable(kTitle) {}
TTableRSK408::TTableRSK408() : TCodeListTable(kRSK408) {}
TTableLandingHarbours::TTableLandingHarbours() : TCodeListTable(kLandingHarbours) {}
TTableLandingGroups::TTableLandingGroups() : TCodeListTable(kLandingGroups) {}
TTableFishTypes::TTableFishTypes() : TCodeListTable(kFishTypes) {}
TTableFishingMethods::TTableFishingMethods() : TCodeListTable(kFishingMethods) {}
TTableCustomsProcedure::TTableCustomsProcedure() : TCodeListTable(kCustomsProcedure) {}
TTableCustomsClearance::TTableCustomsClearance() : TCodeListTable(kCustomsClearance) {}
TTableCustomCodeCategories::TTableCustomCodeCategories() : TCodeListTable(kCustomCodeCategories) {}
TTableCustomsStorage::TTableCustomsStorage() : TCodeListTable(kCustomsStorage) {}
TTableCustomPackaging::TTableCustomPackaging() : TCodeListTable(kCustomPackaging) {}
TTableAfgreidslumatar::TTableAfgreidslumatar() : TCodeListTable(kAfgreidslumatar) {}
TTableBonn::TTableBonn() : TCodeListTable(kBonn) {}
TTableVYLyklar::TTableVYLyklar() : TCodeListTable(kVYLyklar) {}
TTableGreidslumatar::TTableGreidslumatar() : TCodeListTable(kGreidslumatar) {}
TTableTolltaxti::TTableTolltaxti() : TCodeListTable(kTolltaxti) {}
TTableTollafgreidslustadir::TTableTollafgreidslustadir() : TCodeListTable(kTollafgreidslustadir) {}
TTableEDIVillukodar::TTableEDIVillukodar() : TCodeListTable(kEDIVillukodar) {}
TTableSkjalakodar::TTableSkjalakodar() : TCodeListTable(kSkjalakodar) {}
TTableLandNumber::TTableLandNumber() : TCodeListTable(kLandNumber) {}
TTableUNSPSC::TTableUNSPSC() : TCodeListTable(kUNSPSC) {}

TTableRSK104::TTableRSK104() : TCodeListTable(kRSK104) {}

// A line code may refer to another line of the same list, so the lookup points back to this
// table's own id.
void TTableRSK104::DoCreateFields() {
  TCodeListTable::DoCreateFields();
  LooksUp(*this, u"LinkToAnotherCode", IDTABLERSK104CODES);
}

// Both defaults lie within the ranges that Validate accepts, so of the three fields checked there,
// only the code is left for the user to fill in.
void TTableRSK104::DoOnNewRecord() {
  TCodeListTable::DoOnNewRecord();
  vqFieldByName(u"Column")->SetAsInteger(1);
  vqFieldByName(u"Page")->SetAsInteger(2);
}

// Each broken rule on its own field.
void TTableRSK104::Validate(StringList* warningMessage) {
  // The spec has no rule, so this call makes the inherited checks only; the blank code is tested
  // below, with its own message.
  TCodeListTable::Validate(warningMessage);
  String messages;
  // Every failure goes through the same messages string, which the last call of the method then
  // evaluates. The tests are independent, not chained, so one row can break several rules.
  auto fail = [&](const char16_t* text, int32_t id, TvqField* field) {
    ThrowOrAddValidateMessage(FormatCatalogMessage(text, {}, id), field, messages);
  };
  TvqField* code = vqFieldByName(u"Code");
  TvqField* column = vqFieldByName(u"Column");
  TvqField* page = vqFieldByName(u"Page");
  if (IsBlank(code->GetAsString())) fail(u"Slá verður inn 4 stafa RSK kóda.", 3041290, code);
  const int32_t columnNumber = column->GetAsInteger();
  // Both ends are allowed: columns 1 and 3 pass, 0 and 4 fail. The page test below works the same
  // way, with 8 passing and 9 failing.
  if (columnNumber < 1 || columnNumber > 3) {
    fail(u"Dálkur verður að vera milli 1 og 3", 3041291, column);
  }
  const int32_t pageNumber = page->GetAsInteger();
  if (pageNumber < 1 || pageNumber > 8) {
    fail(u"Blaðsíða verður að vera milli 1 og 8", 3041292, page);
  }
  ThrowValidateMessageIfNeeded(messages, nullptr);
}

TTableAdflutningsgjald::TTableAdflutningsgjald() : TCodeListTable(kAdflutningsgjald) {}

void TTableAdflutningsgjald::DoCreateFields() {
  TCodeListTable::DoCreateFields();
  LooksUp(*this, u"Account", IDTABLEGLCHARTOFACCOUNTS);
  LooksUp(*this, u"Dim1", IDTABLEGEDIMENSION1);
  // The cast gives null when the table has no database or one that is not a company database. The
  // department field then stays visible, since there is no company setting to ask.
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company && !company->Dim1Visible()) HideField(vqFieldByName(u"Dim1"));
}

TTableFarmNumber::TTableFarmNumber() : TCodeListTable(kFarmNumber) {}

// The four fields only get their lookup registers here; the class adds no check of its own that an
// entered value exists in them.
void TTableFarmNumber::DoCreateFields() {
  TCodeListTable::DoCreateFields();
  LooksUp(*this, u"LandNumber", IDTABLELANDNUMBER);
  LooksUp(*this, u"JardarStatus", IDTABLEJARDARSTADA);
  LooksUp(*this, u"County", IDTABLECOUNTYS);
  LooksUp(*this, u"Sysla", IDTABLESYSLUR);
}

TTableShips::TTableShips() : TCodeListTable(kShips) {}

// Emptiness is tested on the value as read: a ship code of blanks is a code.
void TTableShips::Validate(StringList* warningMessage) {
  // With no rule in the spec this makes the inherited checks only. The failures found below are
  // collected separately and raised together at the end.
  TCodeListTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TvqField* code = vqFieldByName(u"Code");
  // The code is tested only for a new row. On an edit, a ship whose number PrShipExists already
  // finds can therefore still be saved.
  if (State() == dsInsert) {
    const String number = code->GetAsString();
    // The empty case is settled first, so the existence lookup is never made with an empty number
    // and a row gets at most one message about its code.
    if (number.empty()) {
      messages.Fail(u"Nauðsynlegt að fylla út númer", 3029936, code);
    } else if (company.PrShipExists(number, false)) {
      messages.Fail(u"Til er skip með númerið %s", {FormatArg(number)}, 3029937, code);
    }
  }
  TvqField* name = vqFieldByName(u"Name");
  if (name->GetAsString().empty()) messages.Fail(u"Nauðsynlegt að fylla út nafn", 3029938, name);
  // The department is required only where the dimension is in use; without this condition a
  // company that hides it could not save a ship with an empty department. As with the code,
  // existence is looked up only for a value that is not empty.
  if (company.Dim1Visible()) {
    TvqField* dim1 = vqFieldByName(u"Dim1");
    const String department = dim1->GetAsString();
    if (department.empty()) {
      messages.Fail(u"Nauðsynlegt að fylla út deild", 3029815, dim1);
    } else if (!company.Dim1Exists(department, false)) {
      messages.Fail(u"Deildin %s er ekki til", {FormatArg(department)}, 3029816, dim1);
    }
  }
  // A new row with neither code nor name reports both failures in this one raise.
  messages.RaiseIfAny();
}

// The lists from here on do not derive from TCodeListTable, so they bind the record object
// themselves. BindRecordObject sets fObj and needs the fields that the base has just created.
void TTableIstarf95::DoCreateFields() {
  TBaseTableIstarf95::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableIstarf95::Validate(StringList* warningMessage) {
  TBaseTableIstarf95::Validate(warningMessage);
  ValidateCodeAndDescription(*this, kIstarf95Rule);
}

// The base constructor has already run and set the table up for the occupation codes. Replacing
// the file name and the id is what makes this the industry list; whatever else the base set is
// kept.
TTableIsat95::TTableIsat95() {
  SetTableName(IdTableConsToFileName(IDTABLEISAT95, u".DAT"));
  SetTableID(IDTABLEISAT95);
}

// The fields are those of the occupation codes, as both lists share a base, but the record object
// bound to them is Isat95Object.
void TTableIsat95::DoCreateFields() {
  TBaseTableIstarf95::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableIsat95::Validate(StringList* warningMessage) {
  TBaseTableIstarf95::Validate(warningMessage);
  ValidateCodeAndDescription(*this, kIsat95Rule);
}

// The code's justification and lookup are set last because they change a field that the base call
// creates.
void TTableLifeyrissjodir::DoCreateFields() {
  TBaseTableLifeyrissjodir::DoCreateFields();
  BindRecordObject(*this, fObj);
  RightJustifiedCode(*this, IDTABLELIFEYRISSJODIR);
}

// This rule checks the Name field, where the classifications check Description; the unions below
// do the same.
void TTableLifeyrissjodir::Validate(StringList* warningMessage) {
  TBaseTableLifeyrissjodir::Validate(warningMessage);
  ValidateCodeAndDescription(*this, kLifeyrissjodirRule);
}

void TTableStettarfelog::DoCreateFields() {
  TBaseTableStettarfelog::DoCreateFields();
  BindRecordObject(*this, fObj);
  // The lookup id is the union register's own, so the code field offers the unions already
  // entered.
  RightJustifiedCode(*this, IDTABLESTETTARFELOG);
}

void TTableStettarfelog::Validate(StringList* warningMessage) {
  TBaseTableStettarfelog::Validate(warningMessage);
  ValidateCodeAndDescription(*this, kStettarfelogRule);
}

}  // namespace brennic

/*
 * Sets up the read-only employee table and prepares its fields for display. The constructor fixes
 * the table id, the open mode and the switch that leaves calculated fields out. DoCreateFields
 * then binds the record object to fObj and puts options, lookup views and visibility on the
 * fields, driven by the constant lists kViews and kHiddenFields and by settings of the company
 * database. TTableGeEmpl derives from this class, so what is set here holds for the writable table
 * too, unless that class changes it.
 */
#include "tables/ge/employee_lookup_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/company_table_setup.h"
#include "tables/ge/ge_codes.h"
#include "tables/ge/ge_groups_layout.h"
#include "tables/ge/ge_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: the table ids of the lookups the fields show.
constexpr int32_t kViewEmployees = 10250;
constexpr int32_t kViewPostCodes = 12032;
constexpr int32_t kViewCountries = 12033;
constexpr int32_t kViewCounties = 12043;
constexpr int32_t kViewOccupations = 12052;
constexpr int32_t kViewBanks = 12042;
constexpr int32_t kViewPayTables = 9996;
constexpr int32_t kViewKauptrygging = 10022;
constexpr int32_t kViewEducation = 12091;
constexpr int32_t kViewUnions = 12055;
constexpr int32_t kViewPensionFunds = 12054;
constexpr int32_t kViewReference = 10257;
constexpr int32_t kViewUrl = 1030;
constexpr int32_t kViewEmail = 1031;
constexpr int32_t kViewRuleHeads = 10289;
constexpr int32_t kViewGroups = 10336;
constexpr int32_t kCtrlInputToolsFee = 138;  // "PJ-INPUTTOOLSFEE"

struct FieldView {
  const char16_t* field;
  int32_t view;
};

// DoCreateFields applies these pairs by field name. The views of Dim2 and Dim3 are counted on from
// kViewDim1, so those three ids must stay consecutive.
constexpr FieldView kViews[] = {
    {u"Number", kViewEmployees},         {u"Supervisor", kViewEmployees},
    {u"ZipCode", kViewPostCodes},        {u"CountryCode", kViewCountries},
    {u"Nationality", kViewCountries},    {u"ItemCodeForDayTime", kViewItems},
    {u"ItemCodeForOverTime", kViewItems}, {u"ItemCodeForDriveKm", kViewItems},
    {u"ItemCodeForDriveTrip", kViewItems}, {u"ItemCodeForSpecialKm", kViewItems},
    {u"ItemCodeForOffRoadKm", kViewItems}, {u"ItemCodeForDayPay", kViewItems},
    {u"CountyCode", kViewCounties},      {u"Istarf95", kViewOccupations},
    {u"Dim1", kViewDim1},                {u"Dim2", kViewDim1 + 1},
    {u"Dim3", kViewDim1 + 2},            {u"BankCode", kViewBanks},
    {u"LeaveBankCode", kViewBanks},      {u"SalaryCode", kViewPayTables},
    {u"Kauptrygging", kViewKauptrygging}, {u"EducationISCED", kViewEducation},
    {u"EducationForJobISCED", kViewEducation}, {u"DefaultUnion", kViewUnions},
    {u"DefaultPension", kViewPensionFunds}, {u"Reference", kViewReference},
    {u"URL", kViewUrl},                  {u"Email", kViewEmail},
    {u"CalcRuleId", kViewRuleHeads},
};

// Hidden whatever the company's settings are, unlike the two group fields and
// UseServiceChargeForTools.
constexpr const char16_t* kHiddenFields[] = {
    u"CarBenCode",         u"ExpandedCompanySubsidy", u"NoticeTimeText",
    u"PersBookKeepingAcc", u"PersonelCategory",       u"PhoneRelative",
    u"SocialFeeSel",       u"TaxCode",                u"TaxColumn",
    u"TaxTable",           u"WorkingRelationship",    u"WorkingSchemaSel",
    u"WorkingTimeInputSel", u"EmplDateBegin",         u"EmplDateUntil",
    u"EmplDateEnded",      u"PaymentType",            u"PaymentMethod",
    u"LeaveBankAccountNo", u"LeaveBAccClearNum",      u"DropTimeRuleId",
};

// A group field looks up its group type while the payroll option shows it, else it is hidden.
void SetUpGroupField(TvqField& field, bool visible, int32_t groupType) {
  if (!visible) {
    ge::Hide(field);
    return;
  }
  // Both group fields share one view; SubViewid is what makes each show its own group type.
  field.Viewid = kViewGroups;
  field.SubViewid = groupType;
}

}  // namespace

TTableGeEmplLookup::TTableGeEmplLookup() {
  SetUpCompanyTable(*this, IDTABLEGEEMPLOYEES);
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

// The base call has to come first: BindRecordObject needs existing fields, and fObj is null until
// it has run.
void TTableGeEmplLookup::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Status()->FieldOptions = foActiveInActiveQuit;
  fObj->Gender()->FieldOptions = foGender;
  // Supervisor holds an employee number as well, so it needs the same justification as Number for
  // the two to match.
  fObj->Number()->StringRJust = true;
  fObj->Supervisor()->StringRJust = true;
  for (const FieldView& view : kViews) vqFieldByName(view.field)->Viewid = view.view;
  fObj->Owner()->SetDisplayLabel(FormatCatalogMessage(u"Samþykkjandi ldr.reikninga", {}, 3052958));
  for (const char16_t* name : kHiddenFields) ge::Hide(*vqFieldByName(name));
  // The cast gives null when the table does not belong to a company database. The options then
  // count as off and the fields that depend on them are hidden.
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  const bool wageLists = company != nullptr && company->PrMultiFishingKaupskrarVisible();
  const bool fishermen = company != nullptr && company->PrMultiFishermenPercentagesVisible();
  SetUpGroupField(*fObj->KaupskraId(), wageLists, ge::kWageListGroups);
  SetUpGroupField(*fObj->LsjLeidSjomanns(), fishermen, ge::kFishermenPercentageGroups);
  // The null test comes first so that the setting is read only from an existing company. A setting
  // of 0 hides the field.
  if (company == nullptr || company->GetGeCtrlNumber(kCtrlInputToolsFee) == 0) {
    ge::Hide(*fObj->UseServiceChargeForTools());
  }
}

}  // namespace brennic

/*
 * Prepares the vendors for reading and display. The constructor sets the table read-only and
 * switches calculated fields off; building the fields then binds the record object and applies the
 * display settings in layers: first the lookups common to all, then the bank fields by system
 * country, and last the decimals, approvers and dimensions of the company. Later layers override
 * earlier ones, so their order matters.
 */
#include "tables/ap/vendor_lookup_table.h"

#include <cstdint>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/ap_codes.h"
#include "tables/company_table_setup.h"

namespace brennic {
namespace {

struct FieldView {
  const char16_t* field;
  int32_t view;
};

// PERSISTENT: the table ids of the lookups the fields show (1030 and 1031 open a web page or an
// e-mail).
constexpr FieldView kViews[] = {
    {u"Number", 8704},         {u"ZipCode", 12032},        {u"CountryCode", 12033},
    {u"LanguageCode", 12034},  {u"Group", 8705},           {u"LedgerCode", 8706},
    {u"Deliverer", 8451},      {u"TermOfDelivery", 8452},  {u"DeliveryMode", 8453},
    {u"InterestTerm", 8725},   {u"PaymentTerm", 8454},     {u"PaymentMode", 8455},
    {u"Customer", 8448},       {u"Warehouse", 9221},       {u"CurrencyCode", 12046},
    {u"BankCode", 12042},      {u"HandleBankCode", 12042}, {u"CountyCode", 12043},
    {u"Approverer", 10250},    {u"Approverer2", 10250},    {u"Approverer3", 10250},
    {u"PurchasePerson", 10270}, {u"LinkPostVendor", 8704}, {u"ExpenceAccount", 8192},
    {u"ExpenceAccountVAT2", 8192}, {u"ExpenceAccountVAT3", 8192}, {u"ExpenceDim1", 10242},
    {u"ExpenceDim2", 10243},   {u"URL", 1030},             {u"Email", 1031},
};
// PERSISTENT: the approvers' sub-view.
constexpr int32_t kApproverSubView = 1;

}  // namespace

TTableAPVendorLookup::TTableAPVendorLookup() {
  SetUpCompanyTable(*this, IDTABLEAPVENDORS);
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableAPVendorLookup::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  APVendorObject& row = *fObj;
  row.Number()->StringRJust = true;
  // The fields are found by name, so a renamed column must be changed in kViews too.
  for (const FieldView& view : kViews) vqFieldByName(view.field)->Viewid = view.view;
  for (TvqField* approver : {row.Approverer(), row.Approverer2(), row.Approverer3()}) {
    // The approvers share view 10250 from kViews and need this sub-view in addition.
    approver->SubViewid = kApproverSubView;
  }
  row.Gender()->FieldOptions = foGender;
  HideField(row.City());
  if (TheLocaleManager.SystemCountry() == _scIceland) {
    HideField(row.BankAccountName());
    HideField(row.BankBACSReference());
  } else {
    // Takes back the view that the loop over kViews has just set, so it must come after that loop.
    // HandleBankCode keeps its view in every country.
    row.BankCode()->Viewid = 0;
  }
  row.InvoiceAttachmentRequired()->SetDisplayLabel(
      FormatCatalogMessage(u"Viðhengi skilyrt", {}, 3054611));
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // The settings above hold for any database; those below need the company's own settings.
  if (company == nullptr) return;
  company->SetAmountDecimals(row.CreditLimit(), true);
  company->SetAmountDecimals(row.CreditMax(), true);
  const int32_t approvers = company->GetGeCtrlNumber(ap::kCtrlApprovedByCount);
  // The number counts the approvers beyond the first: 0 leaves only Approverer, 1 also shows
  // Approverer2, and 2 or more show all three.
  if (approvers <= 0) HideField(row.Approverer2());
  if (approvers <= 1) HideField(row.Approverer3());
  if (!company->Dim1Visible()) HideField(row.ExpenceDim1());
  if (!company->Dim2Visible()) HideField(row.ExpenceDim2());
}

}  // namespace brennic

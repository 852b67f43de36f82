/*
 * Prepares the customer table for reading and gives its fields their shared look and behaviour.
 * The constructor chooses the table, the read-only mode and the skipping of calculated fields; a
 * derived class can change these in its own constructor, which runs later. DoCreateFields then
 * binds the record object and works through it and through the tables of field names above. Code
 * that uses the record object has to wait until that binding is done.
 */
#include "tables/ar/customer_lookup_table.h"

#include <cstdint>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ar_records.h"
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
    {u"Number", 8448},          {u"PayerNumber", 8448},         {u"ZipCode", 12032},
    {u"SecondaryZipCode", 12032}, {u"CountryCode", 12033},      {u"OriginCountryCode", 12033},
    {u"SecondaryCountryCode", 12033}, {u"LanguageCode", 12034}, {u"Group", 8449},
    {u"LedgerCode", 8450},      {u"Dim1", 10242},               {u"Dim2", 10243},
    {u"Dim3", 10244},           {u"Deliverer", 8451},           {u"TermOfDelivery", 8452},
    {u"DeliveryMode", 8453},    {u"InterestTerm", 8456},        {u"PaymentTerm", 8454},
    {u"PaymentMode", 8455},     {u"Vendor", 8704},              {u"BSSID", 8484},
    {u"TermOfCollection", 8457}, {u"Warehouse", 9221},          {u"CurrencyCode", 12046},
    {u"SalesPerson", 10251},    {u"BankCode", 12042},           {u"ISATNumber", 12112},
    {u"CountyCode", 12043},     {u"PayerGroup", 8485},          {u"TheriakDoctor", 8502},
    {u"LandNumber", 12063},     {u"FarmNumber", 12127},         {u"URL", 1030},
    {u"Email", 1031},
};

// PERSISTENT: the typed groups and their sub-views.
constexpr int32_t kViewTypedGroups = 10336;
constexpr int32_t kStatusGroups = 33, kRatingGroups = 34, kWageAgreementGroups = 29;

// Hidden for every user of this table, whatever the country or company switches; TTableARCustomer
// hides further fields when it opens.
constexpr const char16_t* kHiddenFields[] = {u"City", u"MoreThanOneWorkplace", u"FarmNumber"};

}  // namespace

TTableARCustomerLookup::TTableARCustomerLookup() {
  SetUpCompanyTable(*this, IDTABLEARCUSTOMERS);
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableARCustomerLookup::DoCreateFields() {
  TvqTable::DoCreateFields();
  // The base has to create the fields before the record object can be bound to them, and the
  // accessors below need the bound object.
  BindRecordObject(*this, fObj);
  ARCustomerObject& row = *fObj;
  // Customer numbers are stored right-justified, as every table that names a customer keeps them.
  row.Number()->StringRJust = true;
  row.PayerNumber()->StringRJust = true;
  // Each name in kViews must be a field of the table, because the result of the search is used at
  // once without a test for null.
  for (const FieldView& view : kViews) vqFieldByName(view.field)->Viewid = view.view;
  row.Gender()->FieldOptions = foGender;
  row.HandiCap()->Decimals = 1;
  row.Points()->Decimals = 0;
  row.PointsFromOtherSystem()->Decimals = 0;
  for (TvqField* typed : {row.AStatus(), row.ARating()}) {
    typed->Viewid = kViewTypedGroups;
    typed->FieldOptions = foFieldWithColorLink;
  }
  // Status, rating and wage agreement share one view id, so the sub-view is what tells their lists
  // apart: 33, 34 and 29.
  row.AStatus()->SubViewid = kStatusGroups;
  row.ARating()->SubViewid = kRatingGroups;
  row.GroupTag()->SetDisplayLabel(u"Kjarasamningur");
  row.GroupTag()->Viewid = kViewTypedGroups;
  row.GroupTag()->SubViewid = kWageAgreementGroups;
  row.UBLInvoices()->SetDisplayLabel(
      FormatCatalogMessage(u"Vinna með rafræn viðskiptaskjöl", {}, 3050573));
  // The decimals of amounts come from the company. With no database, or one of another kind, the
  // cast gives null and both credit fields keep the decimals they have.
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) {
    company->SetAmountDecimals(row.CreditLimit(), true);
    company->SetAmountDecimals(row.CreditMax(), true);
  }
  for (const char16_t* name : kHiddenFields) HideField(vqFieldByName(name));
}

}  // namespace brennic

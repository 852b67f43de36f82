/*
 * Sets up the table of vendor item mappings and checks a row before it is saved.
 * DoCreateCalcFields adds the vendor name column, DoCreateFields binds it and sets lookup views
 * and visibility, and DoOnCalcFields fills it for each row. Validate gathers the faults it finds
 * and raises them together, so a user sees them in one go.
 */
#include "tables/ap/invoice_line_mapping_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "tables/ap/ap_codes.h"
#include "tables/ap/dimension_checks.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kViewDim2 = 10243, kViewDim3 = 10244, kViewCostTypes = 9495;

}  // namespace

TTableAPInvoiceLineMapping::TTableAPInvoiceLineMapping()
    : TBoundTable(u"COMPANY", IDTABLEAPINVOICELINEMAPPING) {}

void TTableAPInvoiceLineMapping::DoCreateFields() {
  TBoundTable::DoCreateFields();
  APInvoiceLineMappingObject& row = *Obj();
  row.VendorNumber()->StringRJust = true;
  // Each pair ties a field to the view its values are looked up in; a new lookup field needs only
  // a row here.
  const std::pair<TvqField*, int32_t> views[] = {
      {row.VendorNumber(), IDTABLEAPVENDORS},
      {row.VendorItemCode(), ap::kViewVendorItems},
      {row.CurrencyCodeFrom(), ap::kViewCurrencies},
      {row.MapToAccount(), IDTABLEGLCHARTOFACCOUNTS},
      {row.MapToDim1(), ap::kViewDim1},
      {row.MapToDim2(), kViewDim2},
      {row.MapToDim3(), kViewDim3},
      {row.MapToReference(), ap::kViewReferences},
      {row.MapToPOjType(), kViewCostTypes},
  };
  for (const auto& [field, view] : views) field->Viewid = view;
  for (TvqField* f : {row.MapToInvoiceType(), row.InvoiceType(), row.MappingTitle()}) {
    HideField(f);
  }
  // The column must already have been added by DoCreateCalcFields, under this same name.
  // DoOnCalcFields uses the pointer without a null check.
  fVendorName = vqFieldByName(u"VendorName", true);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // The visibility settings live in the company database. With another kind of database the
  // dimension and currency fields are left as they are.
  if (company == nullptr) return;
  if (!company->Dim1Visible()) HideField(row.MapToDim1());
  if (!company->Dim2Visible()) HideField(row.MapToDim2());
  if (!company->Dim3Visible()) HideField(row.MapToDim3());
  if (!company->CurrencyVisible()) HideField(row.CurrencyCodeFrom());
}

void TTableAPInvoiceLineMapping::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"VendorName", FormatCatalogMessage(u"Nafn lánardrottins", {}, 3038154),
                 ftString, 31, nullptr, false, 0, 0);
}

void TTableAPInvoiceLineMapping::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  // The vendor lookup runs only when the column is active.
  if (fVendorName->Active()) {
    fVendorName->SetAsString(DefaultDatabase(*this).VendorName(Obj()->VendorNumber()->GetAsString()));
  }
}

void TTableAPInvoiceLineMapping::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APInvoiceLineMappingObject& row = *Obj();
  TValidationMessages messages(*this);
  const String vendor = row.VendorNumber()->GetAsString();
  // A blank vendor is reported as missing and not also as unknown, so the row gets one message for
  // the field.
  if (OnlySpaces(vendor)) {
    messages.Fail(u"Það verður að velja lánardrottinn", 3041598, row.VendorNumber());
  } else if (!company.VendorExists(vendor, false)) {
    messages.Fail(u"Lánardrottinn %s er ekki til", {vendor}, 3041599, row.VendorNumber());
  }
  // 0 is the unchosen state, so it cannot be saved as a destination.
  if (row.DestinationType()->GetAsInteger() == 0) {
    messages.Fail(u"Það verður að velja móttökustað", 3042448, row.DestinationType());
  }
  if (OnlySpaces(row.VendorItemCode()->GetAsString())) {
    messages.Fail(u"Það verður að fylla út vörunúmer lánardrottins", 3041600,
                  row.VendorItemCode());
  }
  const String account = row.MapToAccount()->GetAsString();
  // The account is optional: an empty one passes, and only a filled one has to exist.
  if (!account.empty() && !company.GLAccountExists(account, false)) {
    messages.Fail(u"Gjaldalykillinn %s er ekki til.", {account}, 3037021, row.MapToAccount());
  }
  FailUnknownDimensions(messages, company, row.MapToDim1(), row.MapToDim2(), row.MapToDim3());
  // A numeric column in some company files, where 0 chooses no cost type.
  const String costType = row.MapToPOjType()->GetAsString();
  if (!costType.empty() && costType != u"0" && !company.POjTypesExists(costType, false)) {
    messages.Fail(u"Kostnaðartegund %s er ekki til.", {costType}, 3042449, row.MapToPOjType());
  }
  // Splitting lines by reference and a fixed line reference exclude each other, so the row fails
  // only when both are given.
  if (row.InvoiceLineBreakdown()->GetAsBoolean() &&
      !row.InvoiceLineReferenceFrom()->GetAsString().empty()) {
    messages.Fail(u"Ekki er leyfilegt að hafa gildi í tilvísun línu þegar hakað er við að "
                  u"sundurliða línur á tilvísun.",
                  3050287, row.InvoiceLineReferenceFrom());
  }
  // Has to stay last, as the checks above only collect their messages.
  messages.RaiseIfAny();
}

}  // namespace brennic

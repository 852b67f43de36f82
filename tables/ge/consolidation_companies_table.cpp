/*
 * Shows the companies of one consolidation list and checks each row before it is stored. With a
 * master linked, each of its scrolls narrows this table to the master's list number, and new rows
 * take that same number. Validation asks the company database whether the entered company exists.
 */
#include "tables/ge/consolidation_companies_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "tables/ge/consolidation_company_list_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kByList = 1;
constexpr int32_t kViewCompanies = 12036;

}  // namespace

TTableConsolidationCompanies::TTableConsolidationCompanies() { SetIndexNumber(kByList); }

// The companies of the list the master stands on.
void TTableConsolidationCompanies::SetMasterTable(TTableConsolidationCompanyList* master) {
  // Set before linking, because the handler below reads the list number through this field.
  fMasterTable = master;
  fMaster.Link(master, [this] {
    const Variant number = Variant::Str(fMasterTable->Obj()->Number()->GetAsString());
    // The range gives only the first part of the (list, company) key, so from "10" to "10" covers
    // every company of list 10.
    SetRange({number}, {number});
    First();
  });
}

void TTableConsolidationCompanies::DoCreateFields() {
  TConsolidationTable::DoCreateFields();
  Obj()->CompanyNumber()->Viewid = kViewCompanies;
}

void TTableConsolidationCompanies::DoOnNewRecord() {
  TConsolidationTable::DoOnNewRecord();
  // Without a master the list number is left for the caller to fill in.
  if (fMasterTable != nullptr) {
    Obj()->ConsolidationCompanyListNumber()->SetAsString(
        fMasterTable->Obj()->Number()->GetAsString());
  }
}

void TTableConsolidationCompanies::Validate(StringList* warningMessage) {
  TConsolidationTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* company = Obj()->CompanyNumber();
  const String number = company->GetAsString();
  if (OnlySpaces(number)) {
    messages.Fail(u"Skrá þarf inn fyrirtæki.", 3026305, company);
  } else if (!DefaultDatabase(*this).CompanyExists(number, false)) {
    messages.Fail(u"Fyrirtæki %s finnst ekki.", {number}, 3026306, nullptr);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic

#include "records/companies/company_tables.h"

#include <exception>
#include <utility>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/owned_table.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "engine/engine_codes.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr char16_t kDataEncrypted[] = u"DataEncryptedField";
constexpr char16_t kCompanyName[] = u"CompanyName";

// The company's customer-users file carries an owner name. A company without that file (or
// without its folder) has nothing protected.
bool CustomerUsersFileOwned(TvqDatabase& database, const String& companyId) {
  try {
    return HasTableOwner(IdTableConsToFileName(IDTABLEARUSERS, u".DAT"), database, companyId);
  } catch (const EvqDatabaseError& error) {
    if (error.ErrorNumber() == engine::kStatusFileNotFound ||
        error.ErrorNumber() == engine::kStatusDirectoryError) {
      return false;
    }
    throw;
  }
}

}  // namespace

TTableCompany::TTableCompany() : TBoundTable(u"COMPANY.DAT", u"SYSTEM", IDTABLECOMPANY) {
  SetMemoFieldType(ftBlob);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableCompany::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fDataEncryptedField = vqFieldByName(kDataEncrypted, true);
}

void TTableCompany::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(kDataEncrypted, u"Dulkóðað", ftBoolean, 1, nullptr, false, 0, 0);
}

void TTableCompany::DoLookupFields() {
  TBoundTable::DoLookupFields();
  if (fDataEncryptedField == nullptr || !fDataEncryptedField->Active()) return;
  const String companyId = Obj()->CompanyId()->GetAsString();
  fDataEncryptedField->SetAsBoolean(!companyId.empty() &&
                                    CustomerUsersFileOwned(*Database(), companyId));
  fDataEncryptedField->SetModified(false);
}

void TTableCompany::InternalDelete() {
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  const String companyId = Obj()->CompanyId()->GetAsString();
  fFolderToDelete.clear();
  try {
    // The folder goes after the commit and cannot come back with a rollback of a caller's
    // transaction, which would bring the row back without its data.
    if (!SkipDeleteDirectory && Database()->TransactionActive()) {
      throw Exception(
          Format(u"Company %s can only be deleted outside a transaction, since its "
                 u"folder cannot come back with a rollback.",
                 {companyId}));
    }
    if (!SkipDeleteDirectory) database.CheckCompanyDirectoryDeletable(companyId);
    RunInTransaction(*Database(), [&] {
      database.RemoveCompanyFromUserCompanyTable(companyId);
      database.DeleteVqSystemPrintersForCompany(companyId);
      String deletedGroups;
      database.DeleteCompanyFromCompanyGroups(companyId, deletedGroups);
      TBoundTable::InternalDelete();
    });
  } catch (...) {
    // A failure before the row's own write leaves no delete in progress.
    EndDeleteProcess();
    throw;
  }
  if (!SkipDeleteDirectory) fFolderToDelete = companyId;
}

// The folder goes after the committed delete has moved the table on, so that a failure here
// leaves the table in order; the after-delete handlers run in any case.
void TTableCompany::DoAfterDelete() {
  const String companyId = std::move(fFolderToDelete);
  fFolderToDelete.clear();
  std::exception_ptr failure;
  if (!companyId.empty()) {
    try {
      DefaultDatabase(*this).DeleteCompanyDirectory(companyId);
    } catch (...) {
      failure = std::current_exception();
    }
  }
  TBoundTable::DoAfterDelete();
  if (failure) std::rethrow_exception(failure);
}

TTableMembershipCompany::TTableMembershipCompany()
    : TBoundTable(u"SYSTEM", IDTABLEMEMBERSHIPCOMPANY) {}

void TTableMembershipCompany::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Number()->Viewid = IDTABLEMEMBERSHIPCOMPANY;
  Obj()->MainCompanyId()->Viewid = IDTABLECOMPANY;
  fCompanyName = vqFieldByName(kCompanyName, true);
}

void TTableMembershipCompany::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(kCompanyName, FormatCatalogMessage(u"Nafn fyrirtækis", {}, 3022122), ftString,
                 31, nullptr, false, 0, 0);
}

void TTableMembershipCompany::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (fCompanyName == nullptr || !fCompanyName->Active()) return;
  fCompanyName->SetAsString(
      DefaultDatabase(*this).CompanyName(Obj()->MainCompanyId()->GetAsString()));
}

// Each message names the field by its label and shows its text, both in double quotes.
void TTableMembershipCompany::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  auto fail = [&](const char16_t* text, int32_t id, TvqField* field) {
    messages.Fail(text, {field->DisplayLabel(), field->GetText(true)}, id, field);
  };
  TvqField* number = Obj()->Number();
  const String numberText = number->GetAsString();
  if (numberText.empty()) {
    fail(u"\"%s\" \"%s\" þarf að fylla út.", 3022123, number);
  } else if (State() == dsInsert && database.MembershipCompanyExists(numberText, false)) {
    fail(u"\"%s\" \"%s\" er þegar til.", 3022124, number);
  }
  TvqField* mainCompany = Obj()->MainCompanyId();
  const String mainCompanyId = mainCompany->GetAsString();
  if (!mainCompanyId.empty() && !database.CompanyExists(mainCompanyId, false)) {
    fail(u"\"%s\" \"%s\" er ekki til.", 3022125, mainCompany);
  }
  // 0 is no number (the lookups answer 0 for none), which any number of companies may have.
  TvqField* labourUnion = Obj()->LaborUnionNumber();
  if (const int32_t labourUnionNumber = labourUnion->GetAsInteger(); labourUnionNumber != 0) {
    const int32_t holder = database.MembershipLaborUnionNumberExists(labourUnionNumber, false);
    if (holder != 0 && holder != Obj()->RecordId()->GetAsInteger()) {
      fail(u"\"%s\" \"%s\" er þegar til á öðru aðildarfélagi.", 3022126, labourUnion);
    }
  }
  messages.RaiseIfAny();
}

}  // namespace brennic

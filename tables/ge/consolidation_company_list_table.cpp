#include "tables/ge/consolidation_company_list_table.h"

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kCompaniesByList = 1;

// The registered class of the companies table, so that the rows move through its own rules.
TableClassFactory CompaniesClass() {
  return FindTableClassById(IDTABLEGECONSOLIDATIONCOMPANIES)->create;
}

}  // namespace

void TTableConsolidationCompanyList::Validate(StringList* warningMessage) {
  TConsolidationTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* number = Obj()->Number();
  TvqField* name = Obj()->Name();
  if (OnlySpaces(number->GetAsString())) {
    messages.Fail(u"Skrá þarf inn auðkenni.", 3026303, number);
  } else if (OnlySpaces(name->GetAsString())) {
    messages.Fail(u"Skrá þarf inn heiti.", 3026304, name);
  }
  messages.RaiseIfAny();
}

String TTableConsolidationCompanyList::NumberBeforeEdit() {
  if (State() == dsInsert) return String();
  const TDataSetState saved = SetTempState(dsOldValue);
  String number;
  try {
    number = Obj()->Number()->GetAsString();
  } catch (...) {
    RestoreState(saved);
    throw;
  }
  RestoreState(saved);
  return number;
}

// The first companies row at or after the old number is moved until none of it is left.
void TTableConsolidationCompanyList::MoveCompanies(const String& from, const String& to) {
  const std::unique_ptr<TvqTable> companies(CompaniesClass()());
  companies->SetDatabase(Database());
  companies->SetIndexNumber(kCompaniesByList);
  companies->Open();
  TvqField* listNumber = companies->vqFieldByName(u"ConsolidationCompanyListNumber");
  for (;;) {
    if (!companies->FindNearest({Variant::Str(from)}, false) ||
        listNumber->GetAsString() != from) {
      break;
    }
    companies->Edit();
    listNumber->SetAsString(to);
    companies->Post();
  }
  companies->Close();
}

// The companies move with the list's write in one transaction: a failure leaves every company
// and the list as they were.
void TTableConsolidationCompanyList::InternalPost() {
  Validate(nullptr);
  const String before = NumberBeforeEdit();
  const String number = Obj()->Number()->GetAsString();
  RunInTransaction(*Database(), [&] {
    if (number != before) MoveCompanies(before, number);
    DoAfterScroll();
    TConsolidationTable::InternalPost();
  });
}

// The companies go first, each asked whether it may; with the list in one transaction, so that a
// refusal leaves every company of the list.
void TTableConsolidationCompanyList::InternalDelete() {
  const String number = Obj()->Number()->GetAsString();
  RunInTransaction(*Database(), [&] {
    DefaultDatabase(*this).TableDeleteTransactions(CompaniesClass(), kCompaniesByList,
                                                   {Variant::Str(number)});
    TConsolidationTable::InternalDelete();
  });
}

}  // namespace brennic

// The supporter's writes: the post that keeps its declarations' names, the delete that takes its
// companions' rows with it, and the refusal while transactions name it.
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "tables/do/companion_tables.h"
#include "tables/do/do_supporter_agreements.h"
#include "tables/do/do_supporter_table.h"

namespace brennic {
namespace {

// PERSISTENT: the companions' index on SupporterIdNumber, the transactions' on Supporter, the
// person-link kind of a supporter and supporter type 1 (an organisation) with its gender.
constexpr int32_t kBySupporter = 1;
constexpr int32_t kTransactionsBySupporter = 2;
constexpr int32_t kSupporterPersonLink = 2;
constexpr int32_t kOrganisation = 1;
constexpr int32_t kGenderCompany = 2;

// Deletes the rows of the range from the first until none is left; the range goes again also on
// failure.
void DeleteSupporterRows(TvqTable& table, const Variant& supporter) {
  table.SetIndexNumber(kBySupporter);
  table.SetRange({supporter}, {supporter});
  RangeCancelledOnExit cancelRange(table);
  for (table.First(); !table.IsEmpty(); table.First()) table.Delete();
}

}  // namespace

TTableDoSupporter::~TTableDoSupporter() {
  if (Database() != nullptr && Database()->Destroying()) return;
  delete fGADSTable;
  delete fSOMandateTable;
  delete fCreditCardTable;
  delete fPledgeTable;
}

TTableDoGADS& TTableDoSupporter::GADSTable() { return CompanionTable(fGADSTable, Database()); }
TTableDoSOMandate& TTableDoSupporter::SOMandateTable() {
  return CompanionTable(fSOMandateTable, Database());
}
TTableDoCreditCard& TTableDoSupporter::CreditCardTable() {
  return CompanionTable(fCreditCardTable, Database());
}
TTableDoPledge& TTableDoSupporter::PledgeTable() { return CompanionTable(fPledgeTable, Database()); }

void TTableDoSupporter::InternalPost() {
  RunInTransaction(*Database(), [this] {
    DoSupporterObject* obj = Obj();
    if (obj->SupporterType()->GetAsInteger() == kOrganisation) {
      for (TvqField* f : {obj->Title(), obj->Initials(), obj->FirstName(), obj->MiddleName(),
                          obj->Salutation(), obj->FirstNameAlias()}) {
        f->SetAsString(String());
      }
      obj->Gender()->SetAsInteger(kGenderCompany);
    }
    UpdateDeclarationNames();
    TBoundTable::InternalPost();
  });
}

void TTableDoSupporter::UpdateDeclarationNames() {
  // The name as the record's parts give it now, whether or not a view shows the calculated one.
  const String name = ComposedName();
  TTableDoGADS& declarations = GADSTable();
  declarations.SetIndexNumber(kBySupporter);
  const Variant supporter = Variant::Str(Obj()->IdNumber()->GetAsString());
  declarations.SetRange({supporter}, {supporter});
  RangeCancelledOnExit cancelRange(declarations);
  for (declarations.First(); !declarations.Eof(); declarations.Next()) {
    TvqField& fullName = *declarations.Obj()->SupporterFullName();
    if (fullName.GetAsString() == name) continue;
    declarations.Edit();
    fullName.SetAsString(name);
    declarations.Post();
  }
}

void TTableDoSupporter::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String idNumber = Obj()->IdNumber()->GetAsString();
  const Variant supporter = Variant::Str(idNumber);
  try {
    RunInTransaction(*Database(), [&] {
      company.DeleteGeMemo(TableID(), RecordId()->GetAsInteger(), Database(), -1, -1);
      DeleteSupporterRows(GADSTable(), supporter);
      DeleteSupporterRows(SOMandateTable(), supporter);
      DeleteSupporterRows(CreditCardTable(), supporter);
      DeleteSupporterRows(PledgeTable(), supporter);
      company.TableDeleteGePersonLink(kSupporterPersonLink, idNumber);
      TBoundTable::InternalDelete();
    });
  } catch (...) {
    // A failure before the row's own write leaves no delete in progress.
    EndDeleteProcess();
    throw;
  }
}

bool TTableDoSupporter::CanDelete(String& errorText) {
  const TableClassInfo* transactions = FindTableClassByName(u"_TTableDoTransaction");
  if (transactions == nullptr) throw Exception(u"table class _TTableDoTransaction is not registered");
  if (DefaultDatabase(*this).TableHasTransactions(
          transactions->create, kTransactionsBySupporter,
          {Variant::Str(Obj()->IdNumber()->GetAsString())})) {
    errorText = FormatCatalogMessage(u"The supporter has transactions and cannot be deleted!", {},
                                     3015742);
    return false;
  }
  return true;
}

}  // namespace brennic

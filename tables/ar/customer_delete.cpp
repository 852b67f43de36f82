// Deleting a customer: the rows of the registers that belong to it, its linked persons that
// follow its contact data, its member fees, links, item codes, group links, action log, memos and
// quality notes go with it in one transaction; a dependent row that refuses stops it all.
#include <vector>

#include "companydb/database_cache.h"
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ar/ar_codes.h"
#include "tables/ar/customer_table.h"
#include "tables/ge/person_table.h"
#include "tables/or/member_fee_table.h"
#include "tables/so/generated/least_tables.h"
#include "tables/so/so_misc_table.h"

namespace brennic {
namespace {

struct DependentRows {
  const char16_t* tableClass;
  int32_t indexNumber;
  int32_t linkKind;  // -1: the key is the number alone, else (kind, number)
};

// PERSISTENT: the tables whose rows of the customer go with it, in the order they are deleted.
constexpr DependentRows kRegisters[] = {
    {u"_TTableARItemReceiver", 1, -1}, {u"_TTableARContact", 1, -1},
    {u"_TTableCRAttributeLink", 3, 1}, {u"_TTableCRAttributeLink", 3, 11},
    {u"_TTableCRAttributeLink", 3, 7}, {u"_TTableORMemCareer", 1, -1},
    {u"_TTableORMemberShip", 1, -1},   {u"_TTableORMemEducation", 1, -1},
};
constexpr char16_t kItemCodes[] = u"_TTableARINItemCodes";

constexpr int32_t kPersonsByAlias = 36;  // PersonType, AliasNumber
constexpr int32_t kFeesByMember = 1;
// PERSISTENT: the member-group types of a customer's group links.
constexpr int32_t kGroupTypes[] = {1, 11};

TableClassFactory ClassNamed(const char16_t* name) {
  const TableClassInfo* info = FindTableClassByName(name);
  if (info == nullptr) throw Exception(String(u"table class ") + name + u" is not registered");
  return info->create;
}

// The person-link kinds of each kind of row.
std::vector<int32_t> LinkKinds(int32_t recType) {
  switch (recType) {
    case 0: return {1};
    case 1: return {11, 1};
    case 2: return {11};
    case 3: return {7};
    default: return {};
  }
}

void DeleteRange(TvqTable& table, const std::vector<Variant>& key,
                 bool (*goes)(TvqTable&)) {
  table.SetRange(key, key);
  try {
    table.First();
    while (!table.Eof()) {
      if (goes(table)) {
        table.Delete();
      } else {
        table.Next();
      }
    }
  } catch (...) {
    table.CancelRange();
    throw;
  }
  table.CancelRange();
}

}  // namespace

void TTableARCustomer::InternalDelete() {
  MemberFees();
  Persons();
  PersonLinks();
  const String number = Obj()->Number()->GetAsString();
  try {
    RunInTransaction(*Database(), [&] {
      DeleteDependents();
      TTableARCustomerLookup::InternalDelete();
    });
  } catch (...) {
    EndDeleteProcess();
    throw;
  }
  DefaultDatabase(*this).DatabaseCache().RemCRMCache(number);
}

void TTableARCustomer::DeleteDependents() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String number = Obj()->Number()->GetAsString();
  const int32_t recordId = RecordId()->GetAsInteger();
  for (const DependentRows& rows : kRegisters) {
    company.TableDeleteTransactions(
        ClassNamed(rows.tableClass), rows.indexNumber,
        rows.linkKind < 0 ? std::vector<Variant>{Variant::Str(number)}
                          : std::vector<Variant>{Variant::Integer(rows.linkKind), Variant::Str(number)});
  }
  TTableGePerson& persons = Persons();
  persons.SetIndexNumber(kPersonsByAlias);
  DeleteRange(persons, {Variant::Integer(ar::kSubscriberPersons), Variant::Str(number)},
              [](TvqTable& table) {
                return static_cast<TTableGePerson&>(table).Obj()->UseARCustContactInfo()->GetAsBoolean();
              });
  TTableORMemberFee& fees = MemberFees();
  fees.SetIndexNumber(kFeesByMember);
  DeleteRange(fees, {Variant::Str(number)}, [](TvqTable&) { return true; });
  for (const int32_t kind : LinkKinds(Obj()->RecType()->GetAsInteger())) {
    company.TableDeleteGePersonLink(kind, number);
  }
  company.TableDeleteTransactions(ClassNamed(kItemCodes), 1, {Variant::Str(number)});
  for (const int32_t groupType : kGroupTypes) {
    company.DeleteORGroupLink(groupType, number, *Database(), false);
  }
  company.ORDeleteGeActionLoggs(recordId, *Database());
  company.DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
  if (fQualityNotes != nullptr) fQualityNotes->DeleteTableSOMisc(*this);
}

}  // namespace brennic

#include "tables/ge/person_controller.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ar/customer_table.h"
#include "tables/cr/crm_lead_table.h"
#include "tables/ge/ge_codes.h"
#include "tables/ge/person_field_pairs.h"
#include "tables/ge/person_table.h"
#include "tables/ge/record_link_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the customer's RecType values (TComboBox_CustomerRecType).
constexpr int32_t kRecTypeCustomer = 0, kRecTypeCustomerAndMember = 1, kRecTypeMember = 2,
                  kRecTypeBeneficiary = 3;
constexpr int32_t kLinksFromIndex = 5;

struct KeptField {
  const char16_t* name;
  size_t width;  // texts are kept at most this long; 0: not a text
};
// The target row's own fields that a copy from another row of the party leaves alone.
constexpr KeptField kKeptFields[] = {
    {u"RecordId", 0},        {u"RecordCreator", 20},       {u"RecordCreated", 0},
    {u"RecordModifier", 20}, {u"RecordModified", 0},       {u"Number", 12},
    {u"AliasNumber", 12},    {u"LinkRecordId", 0},         {u"PersonType", 0},
    {u"Inactive", 0},        {u"Blocked", 0},              {u"Group", 6},
    {u"Tag", 20},            {u"UseARCustContactInfo", 0}, {u"SyncARCustGEPerAddresses", 0},
};

// A right-justified number goes to a plain text field without its leading blanks.
void CopyValue(const TvqField& from, TvqField& to) {
  if (from.StringRJust && !to.StringRJust) {
    to.SetAsString(Trim(from.GetAsString()));
  } else {
    to.SetAsVariant(from.GetAsVariant());
  }
}

// Module row to register row.
void CopyToPerson(std::span<const PersonFieldPair> pairs, TvqTable& module, TvqTable& persons) {
  for (const PersonFieldPair& pair : pairs) {
    if (pair.direction == PairDirection::ToModuleOnly) continue;
    CopyValue(*module.vqFieldByName(pair.module), *persons.vqFieldByName(pair.person));
  }
}

// Register row to module row.
void CopyToModule(std::span<const PersonFieldPair> pairs, TTableGePerson& persons,
                  TvqTable& module) {
  for (const PersonFieldPair& pair : pairs) {
    if (pair.direction == PairDirection::ToPersonOnly) continue;
    CopyValue(*persons.vqFieldByName(pair.person), *module.vqFieldByName(pair.module));
  }
}

// The register's edited link mirror fields back into the fields they mirror. A mirror left as
// it was looked up is not copied: it would undo what the person's own fields just wrote.
void CopyLinkMirrorsBack(TTableGePerson& persons) {
  for (int i = 0; i < persons.LinkFieldListCount(); ++i) {
    TvqField* source = persons.GetLinkFieldList(i);
    TvqField* mirror = persons.vqFieldByName(source->FieldName() + u"_", true);
    if (mirror->Modified()) CopyValue(*mirror, *source);
  }
}

void CheckPersonType(const TTableGePerson& persons, std::initializer_list<int32_t> types,
                     const char16_t* operation) {
  if (std::find(types.begin(), types.end(), persons.PersonType()) != types.end()) return;
  throw Exception(String(u"Vitlaus týpa í TPersonController.") + operation);
}

int32_t PersonTypeOfRecType(int32_t recType) {
  switch (recType) {
    case kRecTypeCustomer:
    case kRecTypeCustomerAndMember:
      return TTableGePerson::kCustomer;
    case kRecTypeMember:
      return TTableGePerson::kMember;
    case kRecTypeBeneficiary:
      return TTableGePerson::kGrantRecipient;
    default:
      return -1;
  }
}

// The customer row the object is bound to, for copies by field name.
TvqTable& TableOf(const TvqField& field) { return dynamic_cast<TvqTable&>(*field.DataSet()); }

// The party's row of the role made, or refreshed unless it is newer than the module row that
// number and modified belong to. True when the row was there.
bool RefreshPersonRow(TTableGePerson& persons, int32_t personType, const TvqField& number,
                      const TvqField& modified, std::span<const PersonFieldPair> pairs,
                      bool clearStates) {
  persons.SetIndexNumber(ge::kPersonIndex);
  const String key = Trim(number.GetAsString());
  const bool found = persons.Findkey({Variant::Integer(personType), Variant::Str(key)});
  if (found) {
    if (modified.GetAsDateTime() < persons.Obj()->RecordModified()->GetAsDateTime()) return true;
    persons.Edit();
  } else {
    persons.Insert();
    persons.Obj()->PersonType()->SetAsInteger(personType);
    persons.Obj()->Number()->SetAsString(key);
  }
  try {
    CopyToPerson(pairs, TableOf(number), persons);
    if (clearStates) {
      persons.Obj()->Inactive()->SetAsBoolean(false);
      persons.Obj()->Blocked()->SetAsBoolean(false);
    }
    persons.Post();
  } catch (...) {
    persons.Cancel();
    throw;
  }
  return found;
}

}  // namespace

TPersonController::TPersonController(TvqDefaultDatabase& database)
    : fTableARCustomer(database.Factory<TTableARCustomer>()),
      fTableGePerson(database.Factory<TTableGePerson>()),
      fTableCRProspect(database.Factory<TTableCRProspect>()),
      fTableGePersonLink(database.Factory<TTableGePersonLink>()) {}

TPersonController::~TPersonController() = default;

int32_t TPersonController::ARCustomerCount() {
  return fTableARCustomer ? fTableARCustomer->GetRecordCount() : 0;
}

int32_t TPersonController::CRProspectCount() {
  return fTableCRProspect ? fTableCRProspect->GetRecordCount() : 0;
}

// --- module rows to the register ---

bool TPersonController::InsertUpdatePerson(const CRProspectObject& prospect) {
  return RefreshPersonRow(*fTableGePerson, TTableGePerson::kProspect, *prospect.IdNumber(),
                          *prospect.RecordModified(), ProspectFieldPairs(), true);
}

bool TPersonController::InsertUpdatePerson(const ARCustomerObject& customer) {
  const int32_t type = PersonTypeOfRecType(customer.RecType()->GetAsInteger());
  return type >= 0 && InsertUpdatePersonOfType(customer, type);
}

bool TPersonController::InsertUpdatePersonOfType(const ARCustomerObject& customer,
                                                 int32_t personType) {
  return RefreshPersonRow(*fTableGePerson, personType, *customer.Number(),
                          *customer.RecordModified(), CustomerFieldPairs(), false);
}

// A customer and member gets its member row as a member would, without its RecType changed in
// the customer's record, so that no later post of the customer can store a changed type.
void TPersonController::CreatePersonsFromCustomers(const ProgressEvent& progress) {
  TTableARCustomer& customers = *fTableARCustomer;
  customers.SetIndexNumber(1);
  for (customers.First(); !customers.Eof(); customers.Next()) {
    const ARCustomerObject& customer = *customers.Obj();
    if (progress) progress(customer.Number()->GetAsString());
    const int32_t recType = customer.RecType()->GetAsInteger();
    if (recType == kRecTypeCustomerAndMember) {
      InsertUpdatePersonOfType(customer, TTableGePerson::kCustomer);
      InsertUpdatePersonOfType(customer, TTableGePerson::kMember);
    } else {
      InsertUpdatePerson(customer);
    }
  }
}

void TPersonController::CreatePersonsFromProspects(const ProgressEvent& progress) {
  TTableCRProspect& prospects = *fTableCRProspect;
  prospects.SetIndexNumber(1);
  for (prospects.First(); !prospects.Eof(); prospects.Next()) {
    if (progress) progress(prospects.Obj()->IdNumber()->GetAsString());
    InsertUpdatePerson(*prospects.Obj());
  }
}

// --- register rows among themselves ---

void TPersonController::AssignFieldsValues(TTableGePerson& from, TTableGePerson& to) {
  std::vector<std::pair<TvqField*, Variant>> kept;
  for (const KeptField& k : kKeptFields) {
    TvqField* field = to.vqFieldByName(k.name);
    if (k.width == 0) {
      kept.emplace_back(field, field->GetAsVariant());
    } else {
      kept.emplace_back(field, Variant::Str(field->GetAsString().substr(0, k.width)));
    }
  }
  TRecordBuffer source = from.ActiveBuffer();
  TRecordBuffer target = to.ActiveBuffer();
  if (source != nullptr && target != nullptr) {
    std::memcpy(target, source, std::min(from.RecFixedSize(), to.RecFixedSize()));
  }
  for (auto& [field, value] : kept) field->SetAsVariant(value);
}

// --- the register to module rows ---

void TPersonController::UpdateCustomer(TTableGePerson& persons, TvqTable& customers) {
  CheckPersonType(persons,
                  {TTableGePerson::kCustomer, TTableGePerson::kGrantRecipient,
                   TTableGePerson::kSubscriber, TTableGePerson::kMember},
                  u"UpdateCustomer");
  customers.Edit();
  CopyToModule(CustomerFieldPairs(), persons, customers);
  TvqField* blocked = customers.vqFieldByName(u"Blocked");
  if (!blocked->GetAsBoolean()) blocked->SetAsBoolean(persons.Obj()->Blocked()->GetAsBoolean());
  CopyLinkMirrorsBack(persons);
  customers.Post();
  persons.Obj()->LinkRecordId()->SetAsInteger(customers.vqFieldByName(u"RecordId")->GetAsInteger());
}

void TPersonController::UpdateCustomerAddress(TTableGePerson& persons, TvqTable& customers) {
  CheckPersonType(persons,
                  {TTableGePerson::kCustomer, TTableGePerson::kGrantRecipient,
                   TTableGePerson::kSubscriber, TTableGePerson::kMember},
                  u"UpdateCustomer");
  customers.Edit();
  CopyToModule(CustomerAddressPairs(), persons, customers);
  customers.Post();
}

void TPersonController::UpdateProspect(TTableGePerson& persons, TvqTable& prospects) {
  CheckPersonType(persons, {TTableGePerson::kProspect}, u"UpdateProspect");
  // The register writes the prospect itself: the prospect's post must not mirror it back.
  struct LinkedToRegister {
    TTableCRProspect* prospect;
    bool was;
    ~LinkedToRegister() {
      if (prospect != nullptr) prospect->LinkToGeperson = was;
    }
  } linked{dynamic_cast<TTableCRProspect*>(&prospects), false};
  if (linked.prospect != nullptr) {
    linked.was = linked.prospect->LinkToGeperson;
    linked.prospect->LinkToGeperson = true;
  }
  prospects.Edit();
  CopyToModule(ProspectFieldPairs(), persons, prospects);
  CopyLinkMirrorsBack(persons);
  prospects.Post();
  persons.Obj()->LinkRecordId()->SetAsInteger(prospects.vqFieldByName(u"RecordId")->GetAsInteger());
}

// --- a customer to the subscribers it pays for ---

void TPersonController::UpdateGePerson(const ARCustomerObject& customer, int32_t /*personType*/,
                                       TTableGePerson& persons, TTableGePersonLink& links,
                                       int32_t excludedRecordId, bool updatingFromORMemberFee) {
  TvqTable& module = TableOf(*customer.Number());
  const auto reset = [&] {
    links.UpdatingFromORMemberFee = false;
    links.CancelRange();
    persons.SkipCustomerUpdate = false;
  };
  links.UpdatingFromORMemberFee = updatingFromORMemberFee;
  try {
    links.SetIndexNumber(kLinksFromIndex);
    links.SetRange({Variant::Integer(TTableGePerson::kCustomer),
                    Variant::Str(Trim(customer.Number()->GetAsString()))});
    persons.SkipCustomerUpdate = true;
    for (links.First(); !links.Eof(); links.Next()) {
      GePersonLinkObject& link = *links.Obj();
      persons.SetIndexNumber(ge::kPersonIndex);
      if (!persons.Findkey({Variant::Integer(link.ToPersonType()->GetAsInteger()),
                            Variant::Str(Trim(link.ToNumber()->GetAsString()))})) {
        continue;
      }
      GePersonObject& person = *persons.Obj();
      const bool addressOnly = person.SyncARCustGEPerAddresses()->GetAsBoolean();
      if (person.RecordId()->GetAsInteger() == excludedRecordId ||
          (!addressOnly && !person.UseARCustContactInfo()->GetAsBoolean())) {
        continue;
      }
      persons.Edit();
      CopyToPerson(addressOnly ? CustomerAddressPairs() : CustomerFieldPairs(), module, persons);
      persons.Post();
    }
  } catch (...) {
    reset();
    throw;
  }
  reset();
}

}  // namespace brennic

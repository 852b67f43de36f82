/*
 * Mirrors the fields of an item or item-group record as calculated fields on a host table and
 * fills them by code. AddHostFields and DoCreateFields both ask the record object which names it
 * publishes, so the fields added and the fields bound agree. From then on fObject is the shared
 * state: activation, visibility, clearing and copying all walk its bound fields. A look-up opens
 * its read-only table through LookupTable, finds the code on index 1 and copies values by field
 * name with the suffix cut off.
 */
#include "tables/in/item_lookup_helpers.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/item_reference_tables.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

// Both suffixes in use, "__IN" and "__IG", have four characters, and the name cutting below relies
// on it: "ItemCode__IN" has 12 characters, so the first 8 give "ItemCode". A suffix of another
// length needs this constant changed too.
constexpr size_t kSuffixLength = 4;

TvqDefaultDatabase& HostCompany(const TvqTable& host) {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(host.Database());
  if (company == nullptr) throw Exception(u"The item look-up fields need a company database");
  return *company;
}

// A name that consists of the suffix alone does not count, so the name left after cutting is never
// empty.
bool EndsWith(const String& name, const char16_t* suffix) {
  const String tail(suffix);
  return name.size() > tail.size() &&
         name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

template <class T>
void FreeLookupTable(const TvqTable& host, T*& table) {
  // A database that is being destroyed frees its tables itself, and deleting here as well would
  // free them twice.
  if (table != nullptr && host.Database() != nullptr && !host.Database()->Destroying())
    delete table;
  table = nullptr;
}

}  // namespace

TRecordLookupHelper::TRecordLookupHelper(TvqTable& host, const char16_t* suffix)
    : fHost(host), fSuffix(suffix) {}

TRecordLookupHelper::~TRecordLookupHelper() = default;

void TRecordLookupHelper::AddHostFields(const TvqTable& source, const String& captionPrefix,
                                        bool withDisplay) {
  const String prefix = captionPrefix.empty() ? String() : captionPrefix + u"/";
  // The helper's own record object does not exist before DoCreateFields, so a temporary one
  // answers which names are published.
  const std::unique_ptr<TFieldsBaseObject> probe = NewObject();
  for (int i = 0; i < source.vqFieldCount(); ++i) {
    const TvqField& field = *source.vqFields(i);
    if (probe->PublishedFieldSlot(field.FieldName()) < 0) continue;
    fHost.AddLookupField(field.FieldName() + fSuffix, prefix + field.DisplayLabel(),
                         field.DataType(), field.GetDataSize(), nullptr, false,
                         withDisplay ? field.ComboKey() : 0, withDisplay ? field.Decimals : 0);
  }
}

void TRecordLookupHelper::DoCreateFields() {
  fObject = NewObject();
  fObject->SetIsObjLink(true);  // the host owns the fields
  for (int i = 0; i < fHost.FieldCount(); ++i) {
    auto* field = dynamic_cast<TvqField*>(fHost.Fields(i));
    // The Calculated test keeps out a stored host field whose name happens to end in the suffix.
    if (field == nullptr || !field->Calculated() || !EndsWith(field->FieldName(), fSuffix))
      continue;
    const String name = field->FieldName().substr(0, field->FieldName().size() - kSuffixLength);
    const int slot = fObject->PublishedFieldSlot(name);
    if (slot < 0)
      throw Exception(u"Misræmi í TItemsLookupClass.DoCreateFields- Vantar field:" + name);
    // Both calls are needed: Add puts the field in the list the loops below walk, and the slot
    // makes it reachable through accessors such as ItemCode().
    fObject->Add(field);
    fObject->SetPublishedField(slot, field);
  }
}

void TRecordLookupHelper::SetActive(bool value) {
  // The flag is kept even before DoCreateFields, but the fields get their state only from a call
  // made after they are bound.
  fActive = value;
  if (fObject == nullptr) return;
  for (int i = 0; i < fObject->Count(); ++i) fObject->Fields(i)->SetActive(value);
}

void TRecordLookupHelper::SetVisible(bool value) {
  if (fObject == nullptr) return;
  for (int i = 0; i < fObject->Count(); ++i) fObject->Fields(i)->SetVisible(value);
}

void TRecordLookupHelper::CopyFrom(const TvqTable& source) {
  // The loop runs over the bound fields, not over source's, so source must have a field for each
  // bound name. The look-ups test Object() before they come here.
  for (int i = 0; i < fObject->Count(); ++i) {
    TvqField* to = fObject->Fields(i);
    const String name = to->FieldName().substr(0, to->FieldName().size() - kSuffixLength);
    to->SetAsVariant(source.vqFieldByName(name)->GetAsVariant());
  }
}

void TRecordLookupHelper::ClearBoundFields() { fObject->ClearFields(); }

template <class T>
T& TRecordLookupHelper::LookupTable(T*& table) {
  TvqDatabase* database = fHost.Database();
  // The table is kept between look-ups. After a move to another database it is only closed and
  // re-bound here; the Active test further down opens it again.
  if (table != nullptr && table->Database() != database) {
    table->Close();
    table->SetDatabase(database);
  }
  if (table == nullptr) {
    table = new T();
    table->SetOpenMode(omREADONLY);
    table->SetBoolProp(tbpDoNotCalcFields, true);
    table->SetDatabase(database);
  }
  if (!table->Active()) table->Open();
  return *table;
}

TItemsLookupClass::TItemsLookupClass(TvqTable& host) : TRecordLookupHelper(host, u"__IN") {}

TItemsLookupClass::~TItemsLookupClass() {
  FreeLookupTable(Host(), fItems);
  FreeLookupTable(Host(), fGroups);
}

std::unique_ptr<TFieldsBaseObject> TItemsLookupClass::NewObject() const {
  return std::make_unique<InItemObject>();
}

// The cast holds because NewObject makes an InItemObject. The result is null until DoCreateFields
// has run.
InItemObject* TItemsLookupClass::Item() const { return static_cast<InItemObject*>(Object()); }

void TItemsLookupClass::DoCreateCalcFields(const String& captionPrefix) {
  AddHostFields(tables::InItemsTable(HostCompany(Host())), captionPrefix, true);
}

void TItemsLookupClass::DoOnLookupfields(const String& linkNumber, bool isGroupItem) {
  if (!Active() || Object() == nullptr) return;
  TTableINItemsLookup& items = LookupTable(fItems);
  TTableInGroup& groups = LookupTable(fGroups);
  if (isGroupItem) {
    // Clearing comes before the search, so an unknown group leaves all bound fields empty, while
    // an unknown item code further down leaves the previous values.
    ClearBoundFields();
    groups.SetIndexNumber(1);
    if (!groups.Findkey({Variant::Str(linkNumber)})) return;
    InItemObject& item = *Item();
    // An accessor returns null when the host has no bound field for that name, hence the test
    // before each write.
    if (item.ItemCode() != nullptr) {
      item.ItemCode()->SetAsString(FormatCatalogMessage(u"Vöruflokkur: %s", {linkNumber}, 3030528));
    }
    if (item.Description() != nullptr) {
      item.Description()->SetAsString(groups.Obj()->Description()->GetAsString());
    }
    if (item.Group() != nullptr) item.Group()->SetAsString(linkNumber);
    return;
  }
  items.SetIndexNumber(1);
  if (items.Findkey({Variant::Str(linkNumber)})) CopyFrom(items);
}

TItemsGroupLookupClass::TItemsGroupLookupClass(TvqTable& host)
    : TRecordLookupHelper(host, u"__IG") {}

TItemsGroupLookupClass::~TItemsGroupLookupClass() { FreeLookupTable(Host(), fGroups); }

std::unique_ptr<TFieldsBaseObject> TItemsGroupLookupClass::NewObject() const {
  return std::make_unique<InGroupObject>();
}

InGroupObject* TItemsGroupLookupClass::Group() const {
  return static_cast<InGroupObject*>(Object());
}

void TItemsGroupLookupClass::DoCreateCalcFields(const String& captionPrefix) {
  AddHostFields(tables::InGroupTable(HostCompany(Host())), captionPrefix, false);
}

void TItemsGroupLookupClass::DoOnLookupfields(const String& groupCode) {
  if (!Active() || Object() == nullptr) return;
  TTableInGroup& groups = LookupTable(fGroups);
  groups.SetIndexNumber(1);
  if (groups.Findkey({Variant::Str(groupCode)})) CopyFrom(groups);
}

}  // namespace brennic

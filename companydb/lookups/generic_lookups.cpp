// The lookups that work on any table class: xName, both xExists and ViewIdExists. They use the
// database's shared lookup instance of the class, never a table property, so that checking a
// field's value disturbs no module's table object.
#include "companydb/default_database.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/shared_lookup_table.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/number_texts.h"
#include "records/base/scope_guards.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

bool HoldsNumbers(const TvqField& field) {
  switch (field.DataType()) {
    case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftAutoInc:
    case ftLargeint:
      return true;
    default:
      return false;
  }
}

bool SameText(const TvqField& field, const String& text) {
  return CompareTextIcelandic(field.GetAsString(), text) == 0;
}

// The name of a field as a Locate list names it: its LinkToFieldKey when set.
String LocateName(const TvqField& field) {
  return field.LinkToFieldKey.empty() ? field.FieldName() : field.LinkToFieldKey;
}

}  // namespace

String TvqDefaultDatabase::xName(const String& number, const TableClassInfo& tableClass,
                                 TvqField* lookupField) {
  TvqTable& table = lookups::SharedLookupTable(*this, tableClass);
  table.SetIndexNumber(1);
  if (HoldsNumbers(*table.IndexFields(0)) && !IsNumericShort(ToAnsi(number))) return String();
  const bool onePart = table.IndexFieldCount() == 1;
  bool accepted;
  if (onePart) {
    accepted = table.Findkey({Variant::Str(number)});
  } else if (lookupField != nullptr && lookupField->SubViewid != 0) {
    table.FindNearest({Variant::Integer(lookupField->SubViewid), Variant::Str(number)}, true);
    accepted = !table.Eof() && table.IndexFields(0)->GetAsInteger() == lookupField->SubViewid &&
               SameText(*table.IndexFields(1), number);
  } else {
    table.FindNearest({Variant::Str(number)}, true);
    accepted = !table.Eof() && SameText(*table.IndexFields(0), number);
  }
  if (!accepted) return String();
  for (const char16_t* name : {u"NAME", u"DESCRIPTION", u"LOCALNAME"}) {
    if (TvqField* field = table.vqFindField(name)) return field->GetText(true);
  }
  return String();
}

bool TvqDefaultDatabase::xExists(const std::vector<Variant>& key,
                                 const TableClassInfo& tableClass, int32_t indexNumber,
                                 const String& filterField, const String& filterFieldValue) {
  TvqTable& table = lookups::SharedLookupTable(*this, tableClass);
  if (!lookups::FindExact(table, indexNumber, key)) return false;
  return filterField.empty() || SameText(*table.vqFieldByName(filterField), filterFieldValue);
}

bool TvqDefaultDatabase::xExists(const std::vector<Variant>& keyStart,
                                 const std::vector<Variant>& keyEnd,
                                 const TableClassInfo& tableClass, int32_t indexNumber) {
  return lookups::RangeHoldsRow(lookups::SharedLookupTable(*this, tableClass), indexNumber,
                                keyStart, keyEnd, false);
}

// An item field also accepts one of the item's bar codes: the items table looks them up for this
// search only.
bool TvqDefaultDatabase::ViewIdExists(TvqField* field, const String& keyValue) {
  const TableClassInfo* tableClass = FindTableClassById(field->Viewid);
  if (tableClass == nullptr) return true;
  TvqTable& table = lookups::SharedLookupTable(*this, *tableClass);
  if (field->LinkToField != nullptr && field->LinkToFieldRangeIndex != -1) {
    table.SetIndexNumber(field->LinkToFieldRangeIndex);
    return table.Locate(LocateName(*field->LinkToField) + u";" + LocateName(*field),
                        {Variant::Str(field->LinkToField->GetAsString()), Variant::Str(keyValue)});
  }
  auto* items = dynamic_cast<TTableINItemsLookup*>(&table);
  if (items == nullptr) return lookups::FindExact(table, 1, {Variant::Str(keyValue)});
  items->SetLookupInBarcode(true);
  RestoreOnExit switchOff([items] { items->SetLookupInBarcode(false); });
  return lookups::FindExact(table, 1, {Variant::Str(keyValue)});
}

}  // namespace brennic

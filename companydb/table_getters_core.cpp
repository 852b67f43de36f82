// The algorithm behind every table property: one object per backing field, created through the
// table-class registry on the first read (owner and database: this object) and opened on every
// read that finds it closed. An open that fails leaves the closed object in its field, so the
// next read tries the same object again.
#include <unordered_map>

#include "companydb/default_database.h"
#include "companydb/table_getters.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "foundation/cannot_run_errors.h"
#include "tables/so/veinsp_table.h"

namespace brennic {

int FindTableGetterSlot(std::u16string_view property) {
  static const auto* slots = [] {
    auto* map = new std::unordered_map<std::u16string_view, int>();
    const auto all = TableGetterSlots();
    for (size_t i = 0; i < all.size(); ++i) map->emplace(all[i].property, static_cast<int>(i));
    return map;
  }();
  const auto it = slots->find(property);
  return it == slots->end() ? -1 : it->second;
}

TvqTable& TvqDefaultDatabase::TableOfSlot(size_t slot) {
  const TableGetterSlot& getter = TableGetterSlots()[slot];
  TvqTable*& field = fTables[getter.fieldIndex];
  if (field == nullptr) {
    const TableClassInfo* info = FindTableClassByName(String(getter.className));
    if (info == nullptr || info->create == nullptr) {
      throw ENotBuiltYet(u"table class " + String(getter.className) + u" (property " +
                         String(getter.property) + u") is not built yet");
    }
    TvqTable* table = info->create();
    table->SetDatabase(this);
    field = table;
    if (!(getter.flags & kGetterNoLink)) table->SetLinkToVarible([&field] { field = nullptr; });
  }
  if (!field->Active()) field->Open();
  if (getter.flags & kGetterDoNotCalcFields) field->SetBoolProp(tbpDoNotCalcFields, true);
  return *field;
}

TvqTable& TvqDefaultDatabase::TableOfProperty(std::u16string_view property) {
  const int slot = FindTableGetterSlot(property);
  if (slot < 0) throw Exception(u"TvqDefaultDatabase has no table property " + String(property));
  return TableOfSlot(static_cast<size_t>(slot));
}

void TvqDefaultDatabase::RaiseWrongTableClass(size_t slot) const {
  const TableGetterSlot& getter = TableGetterSlots()[slot];
  throw Exception(u"table property " + String(getter.property) + u" holds no object of class " +
                  String(getter.className));
}

TvqTable& TvqDefaultDatabase::GetAPSettledTable() { return TableOfProperty(u"GetAPSettledTable"); }
TvqTable& TvqDefaultDatabase::GetARSettledTable() { return TableOfProperty(u"GetARSettledTable"); }
TvqTable& TvqDefaultDatabase::GetARCustomerBalanceTable() {
  return TableOfProperty(u"GetARCustomerBalanceTable");
}
TvqTable& TvqDefaultDatabase::GetDefaultRecHeadTable() {
  return TableOfProperty(u"GetDefaultRecHeadTable");
}

TTableSOVehicleInspectionTypes& TvqDefaultDatabase::GetSOVehicleInspectionTypesTable() {
  static const int slot = FindTableGetterSlot(u"SOVehicleInspectionTypesTable");
  return TypedTableOfSlot<TTableSOVehicleInspectionTypes>(static_cast<size_t>(slot));
}

void TvqDefaultDatabase::PrepareDefRecTable(TvqTable*& table, bool vqDefault) {
  table = &TableOfProperty(vqDefault ? u"DefaultRecTable" : u"GEDefaultRecTable");
}

void TvqDefaultDatabase::PrepareDefRecHeadTable(TvqTable*& table, bool vqDefault) {
  table = vqDefault ? &GetDefaultRecHeadTable() : &TableOfProperty(u"GEDefaultRedHeadTable");
}

void TvqDefaultDatabase::CloseGEDefaultRecTable() {
  const int slot = FindTableGetterSlot(u"GEDefaultRecTable");
  TvqTable*& field = fTables[TableGetterSlots()[static_cast<size_t>(slot)].fieldIndex];
  if (field == nullptr) return;
  TvqTable* going = field;
  going->ClearLinkToVarible();
  field = nullptr;
  delete going;
}

}  // namespace brennic

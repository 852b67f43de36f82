// Typing suggestions: the distinct display values of a few fields in the newest rows of a table,
// read on the database's shared lookup table of the class.
#include <typeindex>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "platform/exception.h"
#include "platform/string_list.h"
#include "records/base/scope_guards.h"

namespace brennic {

void TvqDefaultDatabase::GetItemsLookup(TableClassFactory tableClass, int32_t indexNumber,
                                        const std::vector<Variant>& rangeFrom,
                                        const std::vector<Variant>& rangeTo,
                                        const std::vector<String>& fieldNames,
                                        const std::vector<StringList*>& lists, int32_t maxItems) {
  if (lists.size() < fieldNames.size()) throw Exception(u"GetItemsLookup: a list for every field");
  for (StringList* list : lists) list->Clear();
  // The shared objects are kept by class; a probe object names it.
  const std::unique_ptr<TvqTable> probe(tableClass());
  TvqTable& table = TableLookupManager().RegisterLookupTable(typeid(*probe), tableClass);

  for (int i = 0; i < table.vqFieldCount(); ++i) table.vqFields(i)->SetActive(false);
  std::vector<TvqField*> fields;
  for (const String& name : fieldNames) {
    fields.push_back(table.vqFieldByName(name));
    fields.back()->SetActive(true);
  }
  const bool scrollWasOff = table.BoolProp(tbpDisableDoAfterScroll);
  const bool calcWasOff = table.BoolProp(tbpDoNotCalcFields);
  RestoreOnExit restore([&] {
    table.SetBoolProp(tbpDisableDoAfterScroll, scrollWasOff);
    table.SetBoolProp(tbpDoNotCalcFields, calcWasOff);
  });
  table.SetBoolProp(tbpDisableDoAfterScroll, true);
  table.SetBoolProp(tbpDoNotCalcFields, true);
  table.SetIndexNumber(indexNumber);
  if (!rangeFrom.empty()) table.SetRange(rangeFrom, rangeTo);

  table.Last();
  if (table.Bof() && table.Eof()) return;
  for (int32_t rows = 0;;) {
    for (size_t i = 0; i < fields.size(); ++i) {
      const String text = fields[i]->GetText(true);
      if (lists[i]->IndexOf(text) < 0) lists[i]->Add(text);
    }
    if (++rows >= maxItems) return;
    table.Prior();
    if (table.Bof()) return;
  }
}

}  // namespace brennic

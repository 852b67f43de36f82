// The receivable transactions of one invoice as value objects, keyed by their RecordId, and the
// form setups of a form group.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "records/values/generated/value_objects.h"
#include "tables/ge/forms_table.h"

namespace brennic {
namespace {

// The rows of the range on index as a map, or null when the range is empty; the range is
// cancelled on every way out.
std::unique_ptr<TvqDefaultDatabase::ARTransInvoiceList> InvoiceRows(
    TvqTable& trans, int32_t index, const std::vector<Variant>& key) {
  trans.SetIndexNumber(index);
  std::unique_ptr<TvqDefaultDatabase::ARTransInvoiceList> list;
  try {
    trans.SetRange(key, key);
    for (trans.First(); !trans.Eof(); trans.Next()) {
      if (!list) list = std::make_unique<TvqDefaultDatabase::ARTransInvoiceList>();
      auto row = std::make_unique<ARTransValueObject>();
      TvqTable::FieldsToCollectionItem(trans.vqFieldList(), *row);
      const int32_t id = row->RecordId;
      (*list)[id] = std::move(row);
    }
  } catch (...) {
    trans.CancelRange();
    throw;
  }
  trans.CancelRange();
  return list;
}

}  // namespace

std::unique_ptr<TvqDefaultDatabase::ARTransInvoiceList> TvqDefaultDatabase::LoadArTransInvoiceList(
    int32_t origin, int32_t invoiceNumber) {
  return InvoiceRows(tables::ARTransTable(*this), 1,
                     {Variant::Integer(origin), Variant::Integer(invoiceNumber)});
}

std::unique_ptr<TvqDefaultDatabase::ARTransInvoiceList> TvqDefaultDatabase::LoadArTransInvoiceList(
    const String& customer, const String& invoiceNumber, int32_t journalDate) {
  return InvoiceRows(tables::ARTransTable(*this), 13,
                     {Variant::Str(customer), Variant::Str(invoiceNumber),
                      Variant::Integer(journalDate)});
}

void TvqDefaultDatabase::LoadGeformsToList(
    int32_t theGroupId, std::unique_ptr<std::vector<TvqSetupSlipFormSetupRec>>& theSlipList) {
  dynamic_cast<TTableGeForms&>(tables::GeFormsTable(*this)).LoadGeformsToList(theGroupId, theSlipList);
}

}  // namespace brennic

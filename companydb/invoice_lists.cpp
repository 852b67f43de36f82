// The receivable transactions of one invoice as value objects, keyed by their RecordId.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "records/base/scope_guards.h"
#include "records/values/generated/value_objects.h"

namespace brennic {
namespace {

// The rows of the range on index as a map, or null when the range is empty; the range is
// cancelled on every way out.
std::unique_ptr<TvqDefaultDatabase::ARTransInvoiceList> InvoiceRows(
    TvqTable& trans, int32_t index, const std::vector<Variant>& key) {
  trans.SetIndexNumber(index);
  RestoreOnExit cancel([&trans] { trans.CancelRange(); });
  trans.SetRange(key, key);
  trans.First();
  if (trans.Eof()) return nullptr;
  auto list = std::make_unique<TvqDefaultDatabase::ARTransInvoiceList>();
  for (; !trans.Eof(); trans.Next()) {
    auto row = std::make_unique<ARTransValueObject>();
    TvqTable::FieldsToCollectionItem(trans.vqFieldList(), *row);
    const int32_t id = row->RecordId;
    (*list)[id] = std::move(row);
  }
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

}  // namespace brennic

// The record ids of the heads a received document became: payables invoices, purchase-journal
// invoices and sales orders, open or posted, each found on its table's key.
#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "documents/edoc/bdocs_data_service.h"
#include "tables/po/journal_head_table.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/so/so_head_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the heads' keys the look-ups use.
constexpr int32_t kByVendorAndInvoice = 1;
constexpr int32_t kOrderByKindNumberAndDate = 16;
// The order kind of a customer's order.
constexpr int32_t kCustomerOrderKind = 1;

}  // namespace

template <class T>
int32_t TBDOCvqDataService::HeadRecId(T*& table, int32_t index, const std::vector<Variant>& keys) {
  T& heads = *OpenTableForDatabase<T>(&Database(), table, false);
  heads.SetIndexNumber(index);
  if (!heads.Findkey(keys)) return 0;
  return heads.RecordId()->GetAsInteger();
}

int32_t TBDOCvqDataService::GetInvoiceRecId(const String& vendorNumber,
                                            const String& invoiceNumber) {
  return HeadRecId(fAPInvHead, kByVendorAndInvoice,
                   {Variant::Str(vendorNumber), Variant::Str(invoiceNumber)});
}

int32_t TBDOCvqDataService::GetPostedInvoiceRecId(const String& vendorNumber,
                                                  const String& invoiceNumber) {
  return HeadRecId(fAPInvPostedHead, kByVendorAndInvoice,
                   {Variant::Str(vendorNumber), Variant::Str(invoiceNumber)});
}

int32_t TBDOCvqDataService::GetPOJournalInvoiceRecId(const String& vendorNumber,
                                                     const String& invoiceNumber) {
  if (const int32_t open = HeadRecId(fPOJHeadTable, kByVendorAndInvoice,
                                     {Variant::Str(vendorNumber), Variant::Str(invoiceNumber)});
      open != 0) {
    return open;
  }
  return GetPOJournalPostedInvoiceRecId(vendorNumber, invoiceNumber);
}

int32_t TBDOCvqDataService::GetPOJournalPostedInvoiceRecId(const String& vendorNumber,
                                                           const String& invoiceNumber) {
  return HeadRecId(fPOPJHeadTable, kByVendorAndInvoice,
                   {Variant::Str(vendorNumber), Variant::Str(invoiceNumber)});
}

// The customer is not part of the search.
int32_t TBDOCvqDataService::GetSOOrderRecId(const String&, const String& orderNumber,
                                            TDateTime orderDate) {
  return HeadRecId(
      fSalesOrderHead, kOrderByKindNumberAndDate,
      {Variant::Integer(kCustomerOrderKind), Variant::Str(orderNumber), Variant::Date(orderDate)});
}

}  // namespace brennic

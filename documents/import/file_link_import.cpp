// A vendor-invoice file link's import document turned into an unposted payables invoice.
#include "companydb/attachments/file_link_helper.h"
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/passed_over_failure.h"
#include "documents/import/import_document.h"
#include "documents/import/imported_vendor_invoice.h"
#include "documents/import/invoice_import_service.h"
#include "foundation/messages.h"
#include "records/base/scope_guards.h"

namespace brennic {
namespace {

// PERSISTENT: the link's key, the default vendor's control string, the origins' codes.
constexpr int32_t kByRecordId = 0;
constexpr int32_t kDefaultVendor = 26338;  // "AP-INVOICECREATIONDEFAULTVENDOR"
constexpr int32_t kFromFileImport = 2;
constexpr int32_t kFromWebService = 3;
constexpr int32_t kNotCreatedId = 3052463;

using Status = TComboBox_GeFileLinkStatus;
using Origin = TComboBox_GeFileLinkOrigin;

}  // namespace

// Returns quietly when the link does not exist or is not meant for a vendor invoice. Otherwise the
// text is parsed into an invoice, its vendor is filled in, and the outcome is recorded in the
// link's status.
void TFileLinkHelper::ProcessFileLinkCustomTextData(int32_t fileLinkId,
                                                    const String& fileCustomTextData) {
  TvqDefaultDatabase& database = fDatabase != nullptr ? *fDatabase : ThreadDatabase();
  TvqTable& links = tables::GeFileLinkTable(database);
  if (!lookups::FindExact(links, kByRecordId, {Variant::Integer(fileLinkId)})) return;
  if (lookups::FieldInteger(links, u"FileDestinationType") !=
      static_cast<int32_t>(TComboBox_GeFileLinkDestinationType::_cbFldVendorInvoice)) {
    return;
  }
  // Both values are copied while the cursor stands on the link's row; the decisions below use
  // these copies.
  const auto status = static_cast<Status>(lookups::FieldInteger(links, u"Status"));
  const auto origin = static_cast<Origin>(lookups::FieldInteger(links, u"Origin"));

  TImportObject document(fileCustomTextData);
  document.OptimizeObjectValues();
  const std::unique_ptr<TvqImportedVendorInvoice> invoice = document.GenerateGenerateInvoiceObject();
  // The vendor is chosen in three steps: the document's own number, else its VendorSSNumber if a
  // vendor exists under it, else the default from the control string.
  if (invoice->VendorNumber.empty()) {
    invoice->VendorNumber =
        !invoice->VendorSSNumber.empty() && database.VendorExists(invoice->VendorSSNumber, false)
            ? invoice->VendorSSNumber
            : database.GetGeCtrlString(kDefaultVendor);
  }
  TvqInvoiceImportService service;
  const bool valid = service.ValidateInvoice(invoice->VendorSSNumber, invoice->InvoiceNumber,
                                             invoice->Amount, invoice->InvoiceDate);
  // A processed link stops here whatever the validation said, so running it again neither creates
  // an invoice nor resets its status.
  if (status == Status::_cbGeFsProcessed) return;
  if (!valid) {
    // Missing data is an ordinary outcome, not an exception: the status records it and no invoice
    // is attempted.
    database.UpdateGeFileLinkStatus(fileLinkId, Status::_cbGeFsDataMissing);
    return;
  }
  const String employee = database.Employee(String());
  // The current employee becomes an approver, already marked approved, only if known as an
  // employee in this database.
  if (!employee.empty() && database.GeEmployeeExists(employee, false)) {
    invoice->SetEmployeeAsApprover(employee, TComboBox_APApporvedStatus::_cbApApproved);
  }
  // Logged and passed over only when this is the outermost transaction, whose rollback discards
  // a half-made invoice.
  const bool outermost = RollbackWouldDiscard(database);
  try {
    TransactionScope transaction(database);
    // Other origins leave InvoiceOrigin as the document set it.
    if (origin == Origin::_cbFOWebService) invoice->InvoiceOrigin = kFromWebService;
    if (origin == Origin::_cbFOFileImport) invoice->InvoiceOrigin = kFromFileImport;
    // A result of 0 or less leaves the status as it was, yet the cleaned text below is still saved
    // and committed.
    if (service.InsertUpdateAPInvoiceFromImportDoc(*invoice, fileLinkId) > 0) {
      database.UpdateGeFileLinkStatus(fileLinkId, Status::_cbGeFsProcessed);
    }
    const String cleaned = document.GetAsJsonString();
    // Written only when it differs from the text passed in, which spares a needless update.
    if (cleaned != fileCustomTextData) database.SaveFileLinkCustomTextData(fileLinkId, cleaned);
    // Comes last, so that the invoice, the status and the cleaned text take effect together.
    transaction.Commit();
  } catch (const std::exception& e) {
    // Inside a caller's transaction the exception must travel on, since swallowing it would let
    // the caller commit partial work.
    if (!outermost) throw;
    database.Log(FormatCatalogMessage(u"Tókst ekki að stofna reikning.%s%s",
                                      {String(u"\n"), FromUtf8(e.what())}, kNotCreatedId),
                 TComboBox_vqLogMessageType::_cbvqLogError, 0);
  }
}

}  // namespace brennic

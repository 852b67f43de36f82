// Writes imported vendor invoices as unposted payables invoices, reads them back and deletes
// them, and decides by the company's creation rule ("AP-INVOICECREATIONRULE") whether a
// document is complete enough to become one. The tables are opened on first use on the calling
// thread's company database; every validation message of theirs stops the write.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/datetime.h"
#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TTableAPInvoiceHead;
class TTableAPInvoiceLine;
class TvqImportedVendorInvoice;
class TvqDefaultDatabase;

class TvqInvoiceImportService {
 public:
  TvqInvoiceImportService();
  ~TvqInvoiceImportService();
  TvqInvoiceImportService(const TvqInvoiceImportService&) = delete;
  TvqInvoiceImportService& operator=(const TvqInvoiceImportService&) = delete;

  // The head's RecordId (0 or less when nothing was stored). A new invoice takes the file link
  // along. One transaction, rolled back and raised again on error.
  int32_t InsertUpdateAPInvoiceFromImportDoc(TvqImportedVendorInvoice& vendorInvoice,
                                             int32_t fileLinkId);
  // Null when there is no such head.
  std::unique_ptr<TvqImportedVendorInvoice> GetImportedAPInvoice(int32_t invoiceRecordId);
  void DeleteAPInvoice(int32_t invoiceRecordId);

  bool ValidateInvoice(const String& ssNumber, const String& invoiceNumber, double amount,
                       TDateTime invoiceDate) const;
  // Whether the one field passes under the rule (true under the rules that do not test it).
  bool ValidateInvoiceSSNumber(const String& ssNumber) const;
  bool ValidateInvoiceNumber(const String& invoiceNumber) const;
  bool ValidateInvoiceAmount(double amount) const;
  bool ValidateInvoiceDate(TDateTime invoiceDate) const;

  // For tests: run after each expense line is posted, inside the write's transaction.
  std::function<void()> AfterExpenseLinePosted;

 private:
  // PERSISTENT: the heads' key on RecordId.
  static constexpr int32_t kHeadsByRecordId = 0;

  TTableAPInvoiceHead& Heads();
  TTableAPInvoiceLine& Lines();
  int32_t WriteInvoice(TvqImportedVendorInvoice& vendorInvoice);
  void SetHeadFields(const TvqImportedVendorInvoice& invoice, const String& invoiceNumber,
                     const String& vendorName);
  void WriteExpenseLines(const TvqImportedVendorInvoice& invoice, const String& expenseAccount,
                         const String& expenseDim1);
  // The rule tests the field, and the field's own test.
  bool FieldPasses(int firstRule, bool passes) const;

  TComboBox_APInvoiceCreationRule fInvoiceCreationRule;
  TTableAPInvoiceHead* fApInvHead = nullptr;
  TTableAPInvoiceLine* fAPInvLine = nullptr;
};

}  // namespace brennic

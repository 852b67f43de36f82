// The small rules every payables import shares: the vendor's default departments, the payment
// slip of a payment means code, and the approver a head takes from its lines' department.
#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/payment_slip_parts.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"

namespace brennic {
namespace {

// PERSISTENT: the vendors' and ledger codes' keys.
constexpr int32_t kNumberKey = 1;

// An unknown vendor and a vendor with a blank field both answer empty, so callers cannot tell them
// apart.
String VendorField(TvqDefaultDatabase& database, const String& vendorNumber,
                   const char16_t* field) {
  TvqTable& vendors = tables::APVendorTable(database);
  if (!lookups::FindExact(vendors, kNumberKey, {Variant::Str(vendorNumber)})) return String();
  return lookups::FieldText(vendors, field);
}

// Removes the plain space character only; tabs and other blanks stay. DoAfterLinePost uses it so
// that an approver of "   " counts as none.
String WithoutSpaces(const String& text) {
  String result;
  for (const char16_t c : text) {
    if (c != u' ') result += c;
  }
  return result;
}

}  // namespace

String TBDOCvqDataService::VendorDim1(const String& vendorNumber) {
  return VendorField(Database(), vendorNumber, u"Dim1");
}

String TBDOCvqDataService::VendorExpenceDim1(const String& vendorNumber) {
  return VendorField(Database(), vendorNumber, u"ExpenceDim1");
}

// Goes through two tables: the vendor's LedgerCode names a row of the ledger codes, and that row's
// LedgerDim1 is the answer. If either row is missing the answer is empty.
String TBDOCvqDataService::VendorLedgerDim1(const String& vendorNumber) {
  TvqDefaultDatabase& database = Database();
  TvqTable& vendors = tables::APVendorTable(database);
  if (!lookups::FindExact(vendors, kNumberKey, {Variant::Str(vendorNumber)})) return String();
  TvqTable& codes = tables::APLedgerCodesTable(database);
  if (!lookups::FindExact(codes, kNumberKey,
                          {Variant::Str(lookups::FieldText(vendors, u"LedgerCode"))})) {
    return String();
  }
  return lookups::FieldText(codes, u"LedgerDim1");
}

// Codes not listed, 0 included, fall to kOtherPayment, so a document with an unfamiliar code still
// gets a slip type.
int32_t TBDOCvqDataService::PaymentSlipTypeOf(int32_t paymentMeansCode) {
  switch (paymentMeansCode) {
    case 9:
    case 49:
      return kGiroSlip;
    case 31:
    case 42:
      return kBankTransfer;
    default:
      return kOtherPayment;
  }
}

// Fills the head's approver from the department of a posted line. It does nothing without a head
// or when an approver is already there, so the first line whose department has an approver decides
// and later lines leave it alone.
void TBDOCvqDataService::DoAfterLinePost(TTableAPInvoiceLine& lines) {
  TTableAPInvoiceHead* head = fTableAPInvoiceHeadDoAfterLinePost;
  if (head == nullptr || !WithoutSpaces(head->Obj()->ApprovedBy()->GetAsString()).empty()) return;
  const String department = lines.Obj()->Dim1()->GetAsString();
  if (department.empty()) return;
  TvqDefaultDatabase& database = Database();
  // Besides testing the department, this places the department table on its row, from which the
  // next line reads the approver. The order of the two must be kept.
  if (!database.Dim1Exists(department, false)) return;
  const String approver = lookups::FieldText(tables::GEDim1Table(database), u"DimApproverer");
  if (approver.empty()) return;
  // Reached only with an approver in hand, so the head is not opened for editing or posted when
  // there is nothing to store.
  head->Edit();
  head->Obj()->ApprovedBy()->SetAsString(approver);
  head->Post();
}

}  // namespace brennic

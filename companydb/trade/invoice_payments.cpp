// A sales invoice's register payments (one row per payment taken at the till) against its
// total, and its deposit, health-insurance and payer amounts.
#include <cmath>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/sales_document_keys.h"
#include "companydb/user_tables.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// PERSISTENT: the register payment types this reads (TComboBox_SORUPaymentType).
constexpr int32_t kChargedToAccount = 5, kChangeGiven = 6, kHealthInsurance = 11;
// The message text is the same for both; only the catalogue number differs between posted and open
// invoices.
constexpr int32_t kModeMissingPosted = 3028951, kModeMissingOpen = 3028952;

// A payment carries two types: ownType is stored on the row itself, while the type of its mode has
// to be looked up through modeId. The methods below differ in which of the two they go by, so the
// two must not be swapped freely.
struct RegisterPayment {
  int32_t modeId;
  int32_t ownType;
  double amount;
};

// The rows are copied out first, so that the walk over the shared payment table is over before the
// callers look up modes and heads. The amounts come as stored; giving change its minus sign is
// left to the callers.
std::vector<RegisterPayment> RegisterPayments(TvqDefaultDatabase& database, int32_t headId,
                                              bool posted) {
  TvqTable& payments =
      posted ? tables::SORUPostedPaymentTable(database) : tables::SORUPaymentTable(database);
  payments.SetIndexNumber(sales::kPaymentsByHead);
  payments.SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
  const RangeWalk cancel(payments);
  std::vector<RegisterPayment> rows;
  for (payments.First(); !payments.Eof(); payments.Next()) {
    rows.push_back({lookups::FieldInteger(payments, u"PaymentTypeId"),
                    lookups::FieldInteger(payments, u"PaymentType"),
                    lookups::FieldFloat(payments, u"Amount")});
  }
  return rows;
}

// What is left of a total after the payments; a negative total (a credit) is met by payments
// of the opposite sign.
double LeftOfTotal(double total, double paid) { return total < 0 ? total + paid : total - paid; }

// The limit is one unit of the last decimal, and the difference must be strictly below it: under
// 0.01 with two decimals, under 1 with none.
bool WithinDecimals(double difference, int32_t decimals) {
  return std::fabs(difference) < std::pow(10.0, -decimals);
}

// A number kept in a text field; blank is 0.
int32_t TextNumber(const TvqTable& table, const char16_t* field) {
  return StrToIntDef(Trim(lookups::FieldText(table, field)), 0);
}

}  // namespace

// The pointer is to the shared table standing on the head's row, not to a copy. It must not be
// deleted, and its fields are those of this invoice only until something moves the table.
TvqTable* TvqDefaultDatabase::FindInvoiceHead(int32_t invoiceRecordID, bool posted) {
  TvqTable& heads = posted ? tables::SoHeadPostedTable(*this) : tables::SoHeadTable(*this);
  return lookups::FindExact(heads, sales::kHeadsById, {Variant::Integer(invoiceRecordID)})
             ? &heads
             : nullptr;
}

// The existence check also brings the mode table to the wanted row, and the type is read from
// there. The two steps belong together in this order.
int32_t TvqDefaultDatabase::RegisterModeType(int32_t paymentTypeId, int32_t messageId) {
  if (!SORUPaymentModeExists(paymentTypeId, false)) {
    throw Exception(FormatCatalogMessage(u"Finn ekki greiðslumáta með auðkennið %s",
                                         {IntToStr(paymentTypeId)}, messageId));
  }
  return lookups::FieldInteger(tables::SORUPaymentModeTable(*this), u"PaymentType");
}

bool TvqDefaultDatabase::DoSOInvoicePaymentMatch(int32_t invoiceRecordID, bool posted,
                                                 double& difference) {
  TvqTable* head = FindInvoiceHead(invoiceRecordID, posted);
  if (head == nullptr) {
    throw Exception(posted
                        ? FormatCatalogMessage(u"Finn ekki uppfærðan sölureikning með auðkennið %s",
                                               {IntToStr(invoiceRecordID)}, 3028944)
                        : FormatCatalogMessage(u"Finn ekki opinn sölureikning með auðkennið %s",
                                               {IntToStr(invoiceRecordID)}, 3028945));
  }
  const double total = lookups::FieldFloat(*head, u"TotalCurAmount");
  // The tolerance follows the invoice's own currency, whereas SoInvoiceFullyPaid rounds by the
  // company's decimals.
  const int32_t decimals = CurrencyDecimals(lookups::FieldText(*head, u"CurrencyCode"));
  const std::vector<RegisterPayment> payments = RegisterPayments(*this, invoiceRecordID, posted);
  double paid = 0;
  for (const RegisterPayment& payment : payments) {
    const int32_t type =
        RegisterModeType(payment.modeId, posted ? kModeMissingPosted : kModeMissingOpen);
    // Change is recognised by the type of the mode here, not by the row's own type. A payment of
    // 1500 with 500 given back counts as 1000, which leaves 0 of a total of 1000.
    paid += type == kChangeGiven ? -payment.amount : payment.amount;
  }
  // For a credit of -800, a payment of 800 leaves 0.
  difference = LeftOfTotal(total, paid);
  // Without payments the answer is true although difference then holds the whole total, so a
  // caller must not take true to mean that nothing is left.
  return payments.empty() || WithinDecimals(difference, decimals);
}

bool TvqDefaultDatabase::SOInvoiceHasOnlyInvoicePayments(int32_t invoiceRecordID,
                                                         bool postedInvoice,
                                                         bool returnValueIfNoPayment) {
  const std::vector<RegisterPayment> payments =
      RegisterPayments(*this, invoiceRecordID, postedInvoice);
  // With no payment there is nothing to judge, so the caller decides what that case means.
  if (payments.empty()) return returnValueIfNoPayment;
  for (const RegisterPayment& payment : payments) {
    // The existence call both tests the mode and brings the table to its row, so it must stay
    // first in the condition. When no payment has a known mode, the loop finds no objection and
    // the answer is true.
    if (SORUPaymentModeExists(payment.modeId, false) &&
        lookups::FieldInteger(tables::SORUPaymentModeTable(*this), u"PaymentType") !=
            kChargedToAccount) {
      return false;
    }
  }
  return true;
}

double TvqDefaultDatabase::SoInvoiceDepositAmount(int32_t invoiceRecordID, bool postedInvoice) {
  double deposit = 0;
  for (const RegisterPayment& payment : RegisterPayments(*this, invoiceRecordID, postedInvoice)) {
    // Two types are at work: the mode's type decides whether the payment counts as a deposit, the
    // row's own type decides its sign. A missing mode raises here instead of being passed over.
    if (RegisterModeType(payment.modeId, kModeMissingPosted) == kChargedToAccount) continue;
    deposit += payment.ownType == kChangeGiven ? -payment.amount : payment.amount;
  }
  return deposit;
}

bool TvqDefaultDatabase::SoInvoiceFullyPaid(double totalAmount, int32_t invoiceRecordID,
                                            bool postedInvoice) {
  const std::vector<RegisterPayment> payments =
      RegisterPayments(*this, invoiceRecordID, postedInvoice);
  // The opposite of DoSOInvoicePaymentMatch, where an invoice without payments counts as a match.
  if (payments.empty()) return false;
  double paid = 0;
  for (const RegisterPayment& payment : payments) {
    const int32_t type = RegisterModeType(payment.modeId, kModeMissingPosted);
    // One payment on the account settles the answer at once, and the remaining rows are not looked
    // at.
    if (type == kChargedToAccount) return false;
    paid += type == kChangeGiven ? -payment.amount : payment.amount;
  }
  // The total comes from the caller and is not read from the head, so no head is needed for this
  // test.
  return WithinDecimals(LeftOfTotal(totalAmount, paid), CompanyDecimals());
}

bool TvqDefaultDatabase::SOInvoiceHasPayment(int32_t invoiceRecordID, bool postedInvoice) {
  TvqTable& payments =
      postedInvoice ? tables::SORUPostedPaymentTable(*this) : tables::SORUPaymentTable(*this);
  return lookups::RangeHoldsRow(payments, sales::kPaymentsByHead,
                                {Variant::Integer(invoiceRecordID)}, false);
}

double TvqDefaultDatabase::SOInvoiceGetSIPaymentsAmount(int32_t invoiceRecordID,
                                                        bool postedInvoice) {
  double amount = 0;
  for (const RegisterPayment& payment : RegisterPayments(*this, invoiceRecordID, postedInvoice)) {
    // Goes by the row's own type alone, so a payment whose mode is missing does not raise here.
    if (payment.ownType == kHealthInsurance) amount += payment.amount;
  }
  // Insurance payments of 300 give -300 on a credit invoice. When the head is not found the
  // invoice does not count as a credit and the sign stays.
  return IsCreditSOHead(invoiceRecordID, postedInvoice) ? -amount : amount;
}

double TvqDefaultDatabase::SOInvoicePayerAmount(int32_t invoiceRecordID, bool postedInvoice) {
  TvqTable* head = FindInvoiceHead(invoiceRecordID, postedInvoice);
  return head == nullptr ? 0 : lookups::FieldFloat(*head, u"TotalPayerShare");
}

bool TvqDefaultDatabase::IsCreditSOHead(int32_t invoiceRecordID, bool postedInvoice) {
  TvqTable* head = FindInvoiceHead(invoiceRecordID, postedInvoice);
  if (head == nullptr) return false;
  // PERSISTENT: the credit kinds of TypeOfSalesOrder.
  const int32_t kind = lookups::FieldInteger(*head, u"TypeOfSalesOrder");
  // The kind alone does not make a credit: the head must also refer to an invoice number. A blank
  // reference, or one that is no number, reads as 0 and gives false.
  return (kind == 1 || kind == 2 || kind == 4) && TextNumber(*head, u"RefCreditInvoiceNumber") != 0;
}

}  // namespace brennic

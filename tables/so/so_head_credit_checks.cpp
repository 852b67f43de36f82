// The delete guard of a sales head and the customer's credit limit and withdrawal maximum.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/float_text.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_codes.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_sales_types.h"

namespace brennic {
namespace {

// Decides whether a sales head may be deleted and whether its amount takes the customer past the
// credit limit or the withdrawal maximum. CanDelete answers with a bool and fills errorText only
// for its last refusal; OverCreditLimit answers with a message, where an empty text means no
// objection. Both read the head's current fields and leave the head itself unchanged.
constexpr char16_t kCashPaymentMode[] = u"STGR";

String Grouped(double amount) { return FloatToText(amount, FloatFormat::Number, 15, 0); }

}  // namespace

bool TTableSoHead::CanDelete(String& errorText) {
  if (!BaseHeadTable::CanDelete(errorText)) return false;
  if (BoolProp(tbpIsPostedTable)) return false;
  const SOHeadObject& head = *fObj;
  if (head.SalesType()->GetAsInteger() != SalesTypeCode(TComboBox_SalesType::_cbSOSalesOrder)) {
    return true;
  }
  // Either mark alone blocks the deletion of a sales order: an invoice number already given, or
  // the printed flag.
  if (head.InvoiceNumber()->GetAsInteger() == 0 && !head.Printed()->GetAsBoolean()) return true;
  const String lf = u"\n";
  errorText = FormatCatalogMessage(
      u"Sölureikningur hefur verið prentaður og hann hefur fengið reikningsnúmer.%sPrentaða "
      u"sölureikninga má ekki fella!%s%sVinsamlegast uppfærið þennan reikning!",
      {lf, lf, lf}, 3020432);
  return false;
}

// checkType 1 tests the debt, 2 the withdrawal maximum and 0 both; if both are exceeded, the
// withdrawal message replaces the debt message. amountInLine is added on top of the head's stored
// total.
String TTableSoHead::OverCreditLimit(int32_t checkType, double amountInLine) {
  const SOHeadObject& head = *fObj;
  TvqDefaultDatabase& company = Company();
  if (head.Origin()->GetAsInteger() == so::kPosOrigin) return String();
  if (CompareTextIcelandic(head.PaymentMode()->GetAsString(), kCashPaymentMode) == 0 &&
      !company.ComputerRegisterName(String()).empty()) {
    return String();
  }
  ForceCustomerObj = true;
  ARCustomerObject& customer = *CustomerObj();
  const double total = head.TotalAmount()->GetAsFloat();
  String result;
  const double creditLimit = customer.CreditLimit()->GetAsFloat();
  // A limit that is not above 0.0001 counts as no limit.
  if ((checkType == 0 || checkType == 1) && creditLimit > 0.0001) {
    const double debt =
        total + amountInLine + company.ArCustomerBalanceToDate(customer.Number()->GetAsString(), 0);
    const double deposits = company.SoInvoiceDepositAmount(head.RecordId()->GetAsInteger(), false);
    // With a limit of 100000, a total of 30000, a line of 5000 and a balance of 80000, the debt is
    // 115000; deposits of 20000 bring it to 95000, so no message is given.
    if (debt - deposits > creditLimit) {
      result = FormatCatalogMessage(u"Skuldunautur er kominn yfir skuldahámark [%s]",
                                    {Grouped(creditLimit) + u" (Skuld:" + Grouped(debt) + u")"},
                                    3053183);
    }
  }
  const double creditMax = customer.CreditMax()->GetAsFloat();
  if ((checkType == 0 || checkType == 2) && creditMax > 0.0001 &&
      amountInLine + total > creditMax) {
    result = FormatCatalogMessage(u"Upphæð reiknings er hærri en leyfilegt úttektarhámark [%s]",
                                  {Grouped(creditMax)}, 3001006);
  }
  return result;
}

}  // namespace brennic

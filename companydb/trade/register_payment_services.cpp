// The register's setup services: the next payment-type number and payment-form position, the
// registers' cash-pay customers, a payment type's total on a posted invoice and the system
// payment types of undefined cards.
#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/sales_document_keys.h"
#include "companydb/trade/stock_rows.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "foundation/process_identity.h"

namespace brennic {
namespace {

// PERSISTENT: payment modes 1 PaymentTypeId, 3 the payment-form order; registers 1 RegisterId.
constexpr int32_t kModesById = 1, kModesByFormOrder = 3, kRegistersById = 1;
// The card issuer value of the system modes; together with the payment type it is the key by which
// InitSORUPaymentModes recognises a mode it has already made.
constexpr int32_t kUndefinedCardIssuer = 16;

// One mode to be set up: its payment type, the id it should get if that is free, and its
// description with the message number for translation.
struct SystemPaymentMode {
  TComboBox_SORUPaymentType type;
  int32_t paymentTypeId;
  const char16_t* description;
  int32_t messageId;
};
constexpr SystemPaymentMode kSystemModes[] = {
    {TComboBox_SORUPaymentType::_cbSORUCreditCard, 98, u"Óskilgreind kredit kort", 3034476},
    {TComboBox_SORUPaymentType::_cbSORUDebetCard, 99, u"Óskilgreind debet kort", 3034477},
};

}  // namespace

// Goes backwards through the form order to the last mode that is shown and adds one. Shown
// positions 1 and 4 with a hidden 6 give 5: hidden modes are skipped and gaps are not filled. With
// none shown the first position is 1.
int32_t TvqDefaultDatabase::GetNextSORUPaymentTypeFormIndexNumber() {
  TvqTable& modes = tables::SORUPaymentModeTable(*this);
  lookups::ShowAllRows(modes, kModesByFormOrder);
  for (modes.Last(); !modes.Bof(); modes.Prior()) {
    if (lookups::FieldBoolean(modes, u"ShowOnPaymentForm")) {
      return lookups::FieldInteger(modes, u"PaymentFormIndexNumber") + 1;
    }
  }
  return 1;
}

// One more than the highest id, found as the last row of the id index; free numbers lower down are
// not reused. Nothing is reserved, so the number is taken only once a row with it is posted.
int32_t TvqDefaultDatabase::GetNextSORUPaymentTypeID() {
  TvqTable& modes = tables::SORUPaymentModeTable(*this);
  lookups::ShowAllRows(modes, kModesById);
  modes.Last();
  // Both ends at once mean an empty table, where there is no row to read an id from.
  if (modes.Eof() && modes.Bof()) return 1;
  return lookups::FieldInteger(modes, u"PaymentTypeId") + 1;
}

bool TvqDefaultDatabase::SORegisterExists(const String& registerID) {
  return lookups::FindExact(tables::SORegisterTable(*this), kRegistersById, {Variant::Str(registerID)});
}

// Gives a customer only if the register exists and its customer does too. A register that names a
// deleted customer therefore answers empty, like one that names none.
String TvqDefaultDatabase::SORegisterCashPayCustomer(const String& registerID) {
  if (!SORegisterExists(registerID)) return u"";
  const String customer = lookups::FieldText(tables::SORegisterTable(*this), u"CashPayCustomer");
  return CustomerExists(customer, false) ? customer : u"";
}

// Goes from the client machine's name to its register and on to that register's customer. An empty
// result can mean that any of these steps failed.
String TvqDefaultDatabase::SOCurrentTerminalCashPayCustomer() {
  if (!SOComputersInRegisterExists(GetTerminalClientName(), false)) return u"";
  const String registerId = lookups::FieldText(tables::SOComputersInRegisterTable(*this), u"RegisterId");
  return registerId.empty() ? u"" : SORegisterCashPayCustomer(registerId);
}

double TvqDefaultDatabase::GetSORUPaymentAmount(int32_t invoiceNumber,
                                                TComboBox_SORUPaymentType sORUPaymentType) {
  const int32_t headId = SoGetPostedRecordId(invoiceNumber);
  // No positive record id means no posted invoice to add up, and the total is 0.
  if (headId <= 0) return 0;
  TvqTable& payments = tables::SORUPostedPaymentTable(*this);
  payments.SetIndexNumber(sales::kPaymentsByHead);
  // The same id as lower and upper bound keeps the walk to the payments of this one invoice.
  payments.SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
  const RangeWalk cancel(payments);
  double total = 0;
  for (payments.First(); !payments.Eof(); payments.Next()) {
    // The range covers every payment of the invoice, so the type is filtered here. Two card rows
    // of 1000 and 250 beside a cash row of 500 total 1250 for the card type.
    if (lookups::FieldInteger(payments, u"PaymentType") == static_cast<int32_t>(sORUPaymentType)) {
      total += lookups::FieldFloat(payments, u"Amount");
    }
  }
  return total;
}

// Can be run repeatedly: a type that already has a mode for the undefined issuer is skipped, so a
// later run makes only what is still lacking.
void TvqDefaultDatabase::InitSORUPaymentModes() {
  for (const SystemPaymentMode& mode : kSystemModes) {
    const int32_t type = static_cast<int32_t>(mode.type);
    try {
      if (SORUPaymentModeExists(type, kUndefinedCardIssuer, false)) continue;
      // The preferred id is used when free, else the next one. If 98 is taken and is the highest,
      // the credit card mode gets 99; the debit card mode then finds 99 taken and gets 100. The
      // number is settled before Append, as both calls move the modes table.
      const int32_t number =
          SORUPaymentModeExists(mode.paymentTypeId, false) ? GetNextSORUPaymentTypeID() : mode.paymentTypeId;
      // The new row is written through a second table object, apart from the one used for the
      // searches above.
      TvqTable& modes = tables::SORUPaymentModeTable2(*this);
      modes.Append();
      stock::PostOrCancel(modes, [&] {
        modes.vqFieldByName(u"PaymentTypeId")->SetAsInteger(number);
        modes.vqFieldByName(u"PaymentType")->SetAsInteger(type);
        modes.vqFieldByName(u"CardIssuerType")->SetAsInteger(kUndefinedCardIssuer);
        modes.vqFieldByName(u"Description")->SetAsString(
            FormatCatalogMessage(mode.description, {}, mode.messageId));
        modes.vqFieldByName(u"Active")->SetAsBoolean(true);
        modes.vqFieldByName(u"SystemPT")->SetAsBoolean(true);
      });
    } catch (const std::exception&) {
      // One type that cannot be made leaves the other to be tried.
    }
  }
}

}  // namespace brennic

/*
 * Reads a document's payment means into separate slip parts and can lay such parts out as one
 * fixed-width text. PaymentSlipPartsOf works from the general to the specific: the bank branch
 * first, then the account, then the account type text, with later steps overwriting earlier ones.
 * GoodsmarkingText keeps each part at a fixed position, whether or not it was given.
 */
#include "documents/edoc/payment_slip_parts.h"

#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/document_dates.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// PERSISTENT: a UNCL 4461 code.
constexpr int32_t kCreditTransfer = 42;
// An Icelandic account: bank 4, account type 2, account 6.
constexpr size_t kAccountIdLength = 12;

// Trimming comes first so that surrounding blanks do not count towards the width.
String ZeroPadded(const String& text, int width) {
  return FromAnsi(ZeroPad(ToAnsi(Trim(text)), width));
}

bool IsGiroCode(int32_t code) { return code == 9 || code == 49; }

// A twelve-digit account without a due date names the bank, the account type and the account
// (of a giro slip: the slip number) itself; the slip is then due on the invoice date.
void TakeWholeAccount(TPaymentSlipParts& parts, const IvqPaymentMeans& means, int32_t code,
                      const String& account, TDateTime invoiceDate) {
  // The caller has checked for twelve characters, which keeps these cuts in range. For
  // "051526123456" the bank is "0515", the type "26" and the last six "123456". Codes that are
  // neither giro nor credit transfer still get bank, type and date, but no account or slip number.
  if (IsGiroCode(code)) {
    parts.slipNumber = account.substr(6, 6);
    // Set to empty, not left unset, so a caller sees the account as given but blank.
    parts.bankAccount = String();
  } else if (code == kCreditTransfer) {
    parts.bankAccount = account.substr(6, 6);
    parts.slipNumber = means.GetPaymentId();
  }
  parts.accountType = account.substr(4, 2);
  parts.bank = account.substr(0, 4);
  parts.paymentDate = invoiceDate;
}

// Cuts or pads on the right: "123456" at width 8 gains two blanks.
String Fitted(const String& text, size_t width) {
  return text.size() >= width ? text.substr(0, width) : text + String(width - text.size(), u' ');
}

}  // namespace

TPaymentSlipParts PaymentSlipPartsOf(const IvqPaymentMeans& means, TDateTime invoiceDate) {
  TPaymentSlipParts parts;
  // A code that is not a number counts as 1.
  const int32_t code = StrToIntDef(Trim(means.GetPaymentMeansCode()), 1);
  parts.paymentDate = StoredDocumentDate(means.GetPaymentDueDate());
  parts.slipType = TBDOCvqDataService::PaymentSlipTypeOf(code);
  if (!means.GetBankBranchId().empty()) parts.bank = ZeroPadded(means.GetBankBranchId(), 4);
  const String account = means.GetPayeeAccountId();
  if (!account.empty()) {
    // The length is taken untrimmed. A due date that is empty, not a number, zero or negative
    // counts as absent.
    if (account.size() == kAccountIdLength &&
        StrToInt64Def(Trim(means.GetPaymentDueDate()), 0) <= 0) {
      TakeWholeAccount(parts, means, code, account, invoiceDate);
    } else if (parts.slipType == kGiroSlip) {
      parts.slipNumber = ZeroPadded(account, 6);
    } else if (parts.slipType == kBankTransfer) {
      parts.bankAccount = ZeroPadded(account, 6);
    }
  }
  const String typeText = means.GetAccountTypeText();
  if (!typeText.empty() && typeText != u"0") {
    // Text after the first colon is the type, so "x:26" gives "26"; without a colon the whole text
    // is used. This replaces a type taken from the account.
    const size_t colon = typeText.find(u':');
    parts.accountType =
        ZeroPadded(colon == String::npos ? typeText : typeText.substr(colon + 1), 2);
  }
  return parts;
}

String GoodsmarkingText(const TPaymentSlipParts& parts) {
  const struct {
    const std::optional<String>& part;
    size_t width;
  } kFields[] = {{parts.bank, 4}, {parts.bankAccount, 6}, {parts.accountType, 2},
                 {parts.slipNumber, 8}};
  // Only the first digit of the slip type is used, which holds its width at one.
  String text = u"OCR" + IntToStr(parts.slipType).substr(0, 1);
  // Unset parts become blanks, so later fields do not shift.
  for (const auto& field : kFields) text += Fitted(field.part.value_or(String()), field.width);
  const uint32_t date = parts.paymentDate == 0 ? 0 : DateTimeToDateRec(parts.paymentDate);
  return text + FromAnsi(DateRecToYYMMDD(date));
}

}  // namespace brennic

// The posting validation of a journal line: its main sequence, the mandatory invoice fields and
// whether the line's currency is in use or fixed. The account checks and the checks by journal
// type are in journal_line_account_checks.cpp and journal_line_type_checks.cpp.
#include "tables/gl/journal_line_validation.h"

#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "records/base/base_head_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {
namespace {

// "0000" on the head stands for no period of its own: the date finds its period.
constexpr const char16_t* kNoPeriod = u"0000";
constexpr const char16_t* kOpeningBalanceCode = u"OS";
constexpr double kZeroAmount = 0.0001;

// Reads the row under the table's cursor and does no lookup, so the caller must have positioned
// the table first.
bool Flag(TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsBoolean();
}

}  // namespace

JournalLineValidation::JournalLineValidation(TTableGLJournalLine& table, StringList* warningList)
    : lines(table),
      company(table.Company()),
      line(*table.Obj()),
      added(table.Added()),
      warnings(warningList),
      messages(table) {}

// Id 0 means the text has no catalogue entry and is formatted as it stands. The message is held in
// messages until Run raises at its end, so a caller that must not continue has to return by
// itself.
void JournalLineValidation::Refuse(const char16_t* text, const FormatArgs& args, int32_t id,
                                   TvqField* field, bool unprefixed) {
  const String message = id != 0 ? FormatCatalogMessage(text, args, id) : SafeFormat(text, args);
  messages.FailFormatted(unprefixed ? message : prefix + message, field);
}

void JournalLineValidation::Warn(const char16_t* text, const FormatArgs& args, int32_t id,
                                 bool unprefixed) {
  if (warnings == nullptr) return;
  const String message = id != 0 ? FormatCatalogMessage(text, args, id) : SafeFormat(text, args);
  warnings->Add(unprefixed ? message : prefix + message);
}

int32_t JournalLineValidation::HeadInteger(const char16_t* name) { return lines.HeadInteger(name); }

String JournalLineValidation::HeadText(const char16_t* name) {
  // A line with no attached head and head id 0 has no head to read, so the text is empty and
  // MasterHead is not called.
  if (lines.MasterTable() == nullptr && line.HeadId()->GetAsInteger() == 0) return String();
  return lines.MasterHead()->vqFieldByName(name)->GetAsString();
}

// The added fields are null until they are built; a null field reads as empty, which CheckAccounts
// takes as no offset account.
String JournalLineValidation::Value(TvqField* field) const {
  return field != nullptr ? field->GetAsString() : String();
}

// A failed check does not keep the next group from running, so the user gets the date, account,
// amount and voucher messages together. Only RaiseIfAny at the end turns them into a failure.
void JournalLineValidation::Run() {
  TvqField* date = line.JournalDate();
  if (date->GetAsDate() == 0) {
    Refuse(u"Dagsetningu má ekki vanta", {}, 3000774, date);
  }
  CheckPeriod();
  CheckAccounts();
  CheckAmountTextAndVoucher();
  messages.RaiseIfAny();
}

// Each refusal ends the method or is the last branch, so a line gets at most one period message.
void JournalLineValidation::CheckPeriod() {
  TvqField* dateField = line.JournalDate();
  const uint32_t date = dateField->GetAsDate();
  const String dateText = dateField->GetAsString();
  const String period = HeadText(u"AccountPeriod");
  TvqTable& periods = tables::GeAccountPeriodTable(company);
  if (period != kNoPeriod) {
    if (!company.AccountPeriodExists(period, false)) {
      Refuse(u"Valið bókhaldstímabil %s er ekki til", {period}, 3037525, dateField);
      return;
    }
    // The head's period must be the very one the date falls in. The id is compared as text: a date
    // in period 2024 passes only when the head holds "2024".
    if (IntToStr(company.AccountPeriodIdForDate(date)) != period) {
      Refuse(u"Dagsetningin %s er utan bókhaldstímabils", {dateText}, 0, dateField);
      return;
    }
  } else if (!company.AccountPeriodExistsForDate(date)) {
    Refuse(u"Dagsetningin %s er utan bókhaldstímabils %s",
           {dateText, periods.vqFieldByName(u"PeriodId")->GetAsString()}, 0, dateField);
    return;
  }
  // The date's period is the current row now.
  const String periodId = periods.vqFieldByName(u"PeriodId")->GetAsString();
  // A closed period is reported before a closed month; the month is tested only while the period
  // as a whole is open.
  if (Flag(periods, u"PeriodClosed")) {
    Refuse(u"Bókhaldstímabilið %s er lokað", {periodId}, 0, dateField);
  } else if (company.AccountPeriodClosed(date)) {
    Refuse(u"Mánuðurinn fyrir %s er lokaður samkvæmt bókhaldstímabili %s", {dateText, periodId}, 0,
           dateField);
  }
}

void JournalLineValidation::CheckAccounts() {
  // Without an account there is nothing to look up, so the checks by journal type and those of the
  // offset account are skipped too.
  if (line.SubAccount()->GetAsString().empty()) {
    Refuse(u"Reikning má ekki vanta", {}, 3000776, added.SubaccountInput);
    return;
  }
  RunAccountChecks({line.Account()->GetAsString(), added.SubaccountInput, line.Dim1(), line.Dim2(),
                    line.Dim3(), line.Reference(), line.TaxCode(), false});
  RunJournalTypeChecks();
  const String offset = Value(added.OffsetAccount);
  if (offset.empty()) return;
  // Marks the messages that follow as being about the offset account. It must be cleared again
  // afterwards, or the amount, text and voucher messages would carry it as well.
  prefix = FormatCatalogMessage(u"[Mótbókunarlykill %s]: ", {offset}, 3048246);
  // The offset account goes through the same checks with its own dimensions and reference, but
  // with null in place of a tax code field.
  RunAccountChecks({offset, added.OffsetAccount, added.OffsetDim1, added.OffsetDim2,
                    added.OffsetDim3, added.OffsetReference, nullptr, true});
  prefix.clear();
}

void JournalLineValidation::CheckAmountTextAndVoucher() {
  // An opening balance may carry a currency amount alone. With Amount 0 and CurAmount 250 it
  // passes on a head with code OS while currency is visible, and is refused on any other head; 0
  // in both is refused everywhere.
  const bool openingWithCurrency =
      company.CurrencyVisible() &&
      CompareTextIcelandic(HeadText(u"Code"), kOpeningBalanceCode) == 0;
  const bool amountZero = std::fabs(line.Amount()->GetAsFloat()) < kZeroAmount;
  if (amountZero &&
      (!openingWithCurrency || std::fabs(line.CurAmount()->GetAsFloat()) < kZeroAmount)) {
    Refuse(u"Upphæð má ekki vanta", {}, 3000785, added.AmountInput);
  }
  if (line.Text()->GetAsString().empty()) {
    Refuse(u"Texta má ekki vanta", {}, 3000786, line.Text());
  }
  const String voucher = line.Voucher()->GetAsString();
  // An empty voucher only warns. A filled one is refused when the lookup finds it in the head's
  // period, unless the caller has set AllowPostedVoucher.
  if (voucher.empty()) {
    Warn(u"Fylgiskjal er autt", {}, 3001107);
  } else if (!lines.AllowPostedVoucher &&
             company.VoucherExistsInAccountPeriod(HeadText(u"AccountPeriod"), voucher)) {
    Refuse(u"Ekki er leyfilegt að bóka á uppfært fylgiskjal %s.", {voucher}, 0, line.Voucher());
  }
}

// --- the table's hooks ---

void TTableGLJournalLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  JournalLineValidation(*this, warningMessage).Run();
}

bool TTableGLJournalLine::ValidateMandatoryField(TvqField& field) {
  const bool base = BaseLineTable::ValidateMandatoryField(field);
  // Fields are told apart by address, not by name. For these two the base answer is dropped and
  // the journal type and link rows decide; HasLineLinks is asked only for customers and vendors.
  if (&field != fObj->InvoiceNumber() && &field != fObj->DueDate()) return base;
  const int32_t type = fObj->JournalType()->GetAsInteger();
  return (type == kCustomerJournalType || type == kVendorJournalType) && !HasLineLinks();
}

namespace {

// The customer row of the line's currency: the customer itself, or the lottery ticket's member.
bool CustomerOfLineFound(TvqDefaultDatabase& company, int32_t type, const String& subAccount) {
  if (type == kCustomerJournalType) return company.CustomerExists(subAccount, false);
  if (!company.ORLotteryTicketExists(subAccount, false)) return false;
  // The ticket leads to the customer through its Member value, which serves as the customer
  // number. Success leaves the customer table on that row, which CurrencyInUse and CurrencyLocked
  // then read.
  const String member =
      tables::OrLotteryTicketsTable(company).vqFieldByName(u"Member")->GetAsString();
  return company.CustomerExists(member, false);
}

}  // namespace

bool TTableGLJournalLine::CurrencyInUse() {
  TvqDefaultDatabase& company = Company();
  if (!company.CurrencyVisible()) return false;
  const int32_t type = fObj->JournalType()->GetAsInteger();
  const String subAccount = fObj->SubAccount()->GetAsString();
  switch (type) {
    case kGLJournalType:
      // AccountRowFound must come first, because GLAccountObj shows whatever row the seek ended on
      // when the account has none.
      return AccountRowFound() && GLAccountObj()->UseCurrency()->GetAsBoolean();
    case kCustomerJournalType:
    case kLotteryDrawJournalType:
    case kLotteryPrizeJournalType:
      return CustomerOfLineFound(company, type, subAccount) &&
             Flag(tables::ARCustomerTable(company), u"UseCurrency");
    case kVendorJournalType:
      return company.VendorExists(subAccount, false) &&
             Flag(tables::APVendorTable(company), u"UseCurrency");
    default:
      return false;
  }
}

bool TTableGLJournalLine::CurrencyLocked() {
  // More than a shortcut: this call also seeks the row. Without it the flags below would be read
  // from whichever row happened to be current.
  if (!CurrencyInUse()) return false;
  // CurrencyInUse left the row it read current.
  TvqDefaultDatabase& company = Company();
  switch (fObj->JournalType()->GetAsInteger()) {
    case kGLJournalType:
      return GLAccountObj()->CurrencyFixed()->GetAsBoolean();
    case kCustomerJournalType:
    case kLotteryDrawJournalType:
    case kLotteryPrizeJournalType:
      return Flag(tables::ARCustomerTable(company), u"CurrencyFixed");
    case kVendorJournalType:
      return Flag(tables::APVendorTable(company), u"CurrencyFixed");
    default:
      return false;
  }
}

}  // namespace brennic

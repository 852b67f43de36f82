// What the target of a journal line gives it once it is chosen: the GL account of its ledger
// code, its default department and currency, and the project, asset and lottery data.
#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "foundation/text_helpers.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/gl/journal_line_change.h"
#include "tables/gl/journal_line_table.h"

namespace brennic {
namespace {

// PERSISTENT: control strings of the lottery lines' accounts.
constexpr int32_t kLotteryCreditCardRevenue = 20686;         // "OR-LOTTERYCREDITCARDREVENUE"
constexpr int32_t kLotteryCreditCardForeignRevenue = 20687;  // "OR-LOTTERYCREDITCARDFOREIGNREV"
constexpr int32_t kLotteryGLAccountPrice = 20688;            // "OR-LOTTERYGLACCOUNTPRICE"

}  // namespace

// The journal type decides what the sub-account refers to, and each branch fills the line from
// that target. Links are dropped only when the sub-account itself changed; a change of another
// field keeps them.
void JournalLineChange::SubLedgerChanged() {
  if (Is(row.SubAccount())) lines.DeleteLineLinks();
  switch (JournalType()) {
    case 0:
      // For type 0 the account and sub-account mirror each other, and the field that changed is
      // the source. During AP posting neither is touched, and the account's dimensions are not
      // applied.
      if (lines.FromAPPosting) return;
      if (Is(row.Account())) {
        Quiet(row.SubAccount(), Variant::Str(Text(row.Account())));
      } else {
        Quiet(row.Account(), Variant::Str(Text(row.SubAccount())));
      }
      // Follows the copying, so Account is already current whichever of the two fields was
      // changed.
      ApplyAccountDimensions(Text(row.Account()), false);
      break;
    case 1:
      CustomerOrVendorLine(true);
      break;
    case 2:
      CustomerOrVendorLine(false);
      break;
    case 3:
      JobLine();
      break;
    case 5:
      AssetLine();
      break;
    case 10:
    case 11:
      LotteryLine(JournalType());
      break;
    default:
      break;
  }
}

void JournalLineChange::ApplyCustomerCurrency(bool useCurrency, const String& currency) {
  // With currencies hidden the line's currency is left alone.
  if (!company.CurrencyVisible()) return;
  // The same target entered again keeps the line's currency when it uses none of its own; the
  // store keeps the number right-aligned, so leading blanks do not count.
  if (!useCurrency && TrimLeftChar(Text(row.SubAccount()), u' ') ==
                          TrimLeftChar(OldText(row.SubAccount()), u' ')) {
    return;
  }
  // A target with no currency means the local one. This also runs for a new target that does not
  // use a currency of its own, so the currency of the former target does not stay behind.
  Quiet(row.CurrencyCode(), Variant::Str(currency.empty() ? company.LocalCurrency() : currency));
  C = true;
}

// An unknown number leaves the line unchanged. A known one gives the account and department of its
// ledger code and then the currency.
void JournalLineChange::CustomerOrVendorLine(bool customer) {
  const String target = Text(row.SubAccount());
  if (customer ? !company.CustomerExists(target, false) : !company.VendorExists(target, false)) {
    return;
  }
  TvqTable& ledger = customer ? tables::ARCustomerTable(company) : tables::APVendorTable(company);
  const bool useCurrency = RowBoolean(ledger, u"UseCurrency");
  // The values are copied out of the ledger row before the ledger code is looked up, so they do
  // not depend on where that lookup leaves the tables.
  const String currency = RowText(ledger, u"CurrencyCode"), dim1 = RowText(ledger, u"Dim1");
  TvqField *account = nullptr, *codeDim1 = nullptr;
  if (customer) {
    if (ARLedgerCodesObject* code = company.ArCustomerLedgerCode(target)) {
      account = code->LedgerAccount();
      codeDim1 = code->LedgerDim1();
    }
  } else if (APLedgerCodesObject* code = company.ApLedgerCode(target)) {
    account = code->LedgerAccount();
    codeDim1 = code->LedgerDim1();
  }
  // Without a ledger code the account and department stay as they are, but the currency below is
  // still applied.
  if (account != nullptr) {
    Quiet(row.Account(), Variant::Str(account->GetAsString()));
    ledgerCodeFound = true;
    // The department candidates of the ledger code and of the target are stored first, since
    // SetDimensionDefault gets neither of them as an argument.
    ledgerDim1 = codeDim1->GetAsString();
    targetDim1 = dim1;
    SetDimensionDefault(u"*", 1, 0, String(), row.Dim1());
  }
  ApplyCustomerCurrency(useCurrency, currency);
}

void JournalLineChange::JobLine() {
  if (!company.PjJobExists(Text(row.SubAccount()), false)) return;
  TvqTable& job = tables::PjJobTable(company);
  // All job columns are read at once, before the ledger code lookup, and are used from these
  // copies afterwards.
  const String ledgerCode = RowText(job, u"LedgerCode"), worker = RowText(job, u"Worker"),
               phase = RowText(job, u"PhaseId"), task = RowText(job, u"TaskId"),
               dim1 = RowText(job, u"Dim1");
  if (!ledgerCode.empty() && company.PjLedgerCodeExists(ledgerCode, false)) {
    TvqTable& code = tables::PjLedgerCodesTable(company);
    Quiet(row.Account(), Variant::Str(RowText(code, u"LedgerAccount")));
    // The ledger code's item is a default only: an item already on the line is kept, while the
    // account above is replaced each time.
    if (Text(row.PjItemCode()).empty()) {
      Quiet(row.PjItemCode(), Variant::Str(RowText(code, u"ItemCode")));
    }
    ledgerCodeFound = true;
    ledgerDim1 = RowText(code, u"CostDim1");
    targetDim1 = dim1;
    SetDimensionDefault(u"*", 1, 0, String(), row.Dim1());
  }
  // Employee, phase and task are filled only where empty, so choosing another job does not
  // overwrite what is already there. The job's worker goes before the company's default employee.
  if (Text(row.PjEmployer()).empty()) {
    Quiet(row.PjEmployer(), Variant::Str(worker.empty() ? company.Employee(String()) : worker));
  }
  if (Text(row.PjPhaseId()).empty()) Quiet(row.PjPhaseId(), Variant::Str(phase));
  if (Text(row.PjTaskId()).empty()) Quiet(row.PjTaskId(), Variant::Str(task));
}

void JournalLineChange::AssetLine() {
  if (!company.FAAssetsExists(Text(row.SubAccount()), false)) return;
  const String ledgerCode = RowText(tables::FAAssetsTable(company), u"AssetsLedgerCode");
  if (!company.FAAssetsLedgerCodeExists(ledgerCode, false)) return;
  TvqTable& code = tables::FALedgerCodesTable(company);
  // The sign of the amount chooses the account: -500 books to SalesAccount, while 500 and also 0
  // book to InvestmentAccount. The choice reflects the amount at the moment of this call.
  const bool sale = row.CurAmount()->GetAsFloat() < 0;
  Quiet(row.Account(), Variant::Str(RowText(code, sale ? u"SalesAccount" : u"InvestmentAccount")));
  ledgerCodeFound = true;
  ledgerDim1 = RowText(code, u"LedgerDim1");
  // An asset line takes no department from the asset. Clearing the field keeps one set for an
  // earlier target from being used.
  targetDim1.clear();
  SetDimensionDefault(u"*", 1, 0, String(), row.Dim1());
}

// The way goes from ticket to member to customer, and a gap in it leaves the line unchanged. Both
// journal types get the invoice number, account and currency; only type 11 also gets a price.
void JournalLineChange::LotteryLine(int32_t type) {
  const String ticket = Text(row.SubAccount());
  if (!company.ORLotteryTicketExists(ticket, false)) return;
  const String member = RowText(tables::OrLotteryTicketsTable(company), u"Member");
  if (!company.CustomerExists(member, false)) return;
  TvqTable& customer = tables::ARCustomerTable(company);
  const bool useCurrency = RowBoolean(customer, u"UseCurrency");
  const String currency = RowText(customer, u"CurrencyCode");
  // Customer numbers can carry leading blanks from right alignment; the invoice number is stored
  // without them.
  Quiet(row.InvoiceNumber(), Variant::Str(TrimLeftChar(member, u' ')));
  // Type 11 has one account whatever the currency. For type 10 the member's currency decides
  // between the local and the foreign revenue account.
  const int32_t account = type == 11                          ? kLotteryGLAccountPrice
                          : company.IsLocalCurrency(currency) ? kLotteryCreditCardRevenue
                                                              : kLotteryCreditCardForeignRevenue;
  Quiet(row.Account(), Variant::Str(company.GetGeCtrlString(account)));
  ApplyCustomerCurrency(useCurrency, currency);
  if (type != 11) return;
  bool paid = false;
  Quiet(in.AmountInput,
        Variant::Double(company.ORLotteryTicketPrice(ticket, Text(row.Reference()), paid)));
  // The currency has to be on the line by now, because the price is rounded to that currency's
  // decimals before it goes into the amount fields.
  ApplyAmountInputToCurAmount();
}

}  // namespace brennic

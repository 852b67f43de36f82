// The field-change hook of a journal line, step by step: what follows from the field that was
// set. Writes of the hook are quiet, except two that later steps depend on: the sub-account
// taken from the input field and the currency amount taken from the amount as entered run the
// hook again for that field, as assignments with change events do.
#include "tables/gl/journal_line_change.h"

#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/gl/draw_payment_amount.h"
#include "tables/gl/gl_codes.h"
#include "tables/gl/journal_line_quiet_write.h"
#include "tables/gl/journal_line_table.h"

namespace brennic {
namespace {

constexpr int32_t kStandardTextsByCode = 1;  // GLJTEXT (Code)
constexpr size_t kLongestTextCode = 4;
constexpr int32_t kTextDiffersFromStandard = 1, kTextIsStandard = 2;
constexpr int32_t kMiscTypeInCurrency = 2;  // the head's JournalMiscType: amounts as entered
// Exchange rates and tax divisors smaller than this count as zero and are not divided by.
constexpr double kTolerance = 0.0001;

String WithoutLeadingBlanks(const String& text) { return TrimLeftChar(text, u' '); }

}  // namespace

String RowText(TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsString();
}

bool RowBoolean(TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsBoolean();
}

void TTableGLJournalLine::DoFieldChange(TvqField& field) {
  // Tested before the base class is called, so a quiet write triggers neither the base hook nor
  // the steps below.
  if (fQuietWrites) return;
  BaseLineTable::DoFieldChange(field);
  if (fObj == nullptr) return;
  // The base hook has already run here; these states switch off only the journal line's own steps.
  if (InPostProcess() || NoFieldChangeEvent || IsPostedTable()) return;
  JournalLineChange(*this, field).Run();
}

// Runs this single step outside a field change. It bypasses Run and the guards of DoFieldChange,
// and needs fObj to be set.
void TTableGLJournalLine::RefreshTaxPercent() {
  JournalLineChange(*this, *fObj->TaxCode()).RefreshTaxPercent();
}

// Dereferences the line object at once, so the caller must have made sure that it exists, as
// DoFieldChange does.
JournalLineChange::JournalLineChange(TTableGLJournalLine& lines, TvqField& changed)
    : lines(lines), row(*lines.Obj()), in(lines.Added()), company(lines.Company()), F(&changed) {}

int32_t JournalLineChange::JournalType() const { return row.JournalType()->GetAsInteger(); }

String JournalLineChange::Text(const TvqField* field) const { return field->GetAsString(); }

// The one guard covers the mirrored input field too, so setting CurAmount or SubAccount moves its
// input field along without a further change event.
void JournalLineChange::Quiet(TvqField* field, const Variant& value) {
  const QuietWrite quiet(lines);
  quiet.Set(field, value);
  // The input fields follow the fields they are linked to.
  if (field == row.CurAmount()) {
    quiet.Set(in.AmountInput, Variant::Double(row.CurAmount()->GetAsFloat()));
  } else if (field == row.SubAccount()) {
    quiet.Set(in.SubaccountInput, Variant::Str(WithoutLeadingBlanks(Text(row.SubAccount()))));
  }
}

void JournalLineChange::Assign(TvqField* field, const Variant& value) {
  Quiet(field, value);
  // Called after Quiet has returned, since DoFieldChange returns at once while quiet writes are
  // on. A second JournalLineChange then runs all its steps for this field before control comes
  // back here.
  lines.DoFieldChange(*field);
}

String JournalLineChange::OldText(TvqField* field) const { return lines.OldValueText(*field); }

// The order matters: entry fields are first turned into stored ones, then account and currency
// settle, then the tax percent and the rate, then the amounts. Each later step reads what the
// earlier ones wrote.
void JournalLineChange::Run() {
  if (Is(in.AmountInput)) ApplyAmountInput();
  if (Is(in.SubaccountInput)) {
    SubaccountEntered();
  } else if (Is(row.Text())) {
    StandardTextEntered();
  } else if (Is(row.JournalType())) {
    JournalTypeChanged();
  } else if (Is(in.OffsetAccount)) {
    ApplyAccountDimensions(Text(in.OffsetAccount), true);
  }
  // A number set again to its old value is skipped, because the step deletes the line's links.
  if (Is(row.InvoiceNumber()) && Text(row.InvoiceNumber()) != OldText(row.InvoiceNumber())) {
    InvoiceNumberChanged();
  }
  // Runs before the rate and amount steps because it may replace the currency and set C, which
  // forces both a new rate and a new local amount.
  if (JournalType() == 0 || JournalType() == 3) AccountChanged();
  if (company.GLSveitMultiCustLedgerCodes() && JournalType() == 1 && Is(row.CustLedgerCode())) {
    CustomerLedgerCodeChanged();
  }
  const bool amount = Is(row.Amount()) || Is(row.CurAmount()) || Is(row.InputAmount());
  if (Is(row.Account()) || Is(row.SubAccount()) || (JournalType() == 5 && amount)) {
    SubLedgerChanged();
  }
  // Comes after AccountChanged, which may have given the line another tax code. The project amount
  // further down uses the percent.
  if (Is(row.Account()) || Is(row.SubAccount()) || Is(row.TaxCode())) {
    RefreshTaxPercent();
  } else if (Is(row.Reference()) && (JournalType() == 10 || JournalType() == 11)) {
    ReferenceChanged();
  }
  // A new currency, date or sub-account asks for the rate with force, while a changed amount alone
  // passes false.
  const bool forceRate =
      C || Is(row.CurrencyCode()) || Is(row.JournalDate()) || Is(row.SubAccount());
  if (forceRate || amount) SetExchangeRate(forceRate);
  AmountChanged();
  // An entered local amount is left out of this list, so unless C is set it is not recalculated
  // from the rounded currency amount. At rate 3 and two decimals, 100 gives 33.33, and going back
  // would turn it into 99.99.
  if (C || Is(row.CurAmount()) || Is(row.Exchange()) || Is(row.CurrencyCode()) ||
      Is(row.JournalDate())) {
    LocalAmountFromCurAmount();
  }
  if (JournalType() == 3 && (Is(row.Amount()) || Is(row.CurAmount()) || Is(row.TaxPercent()))) {
    // Takes the tax out of the local amount of a project line: at 24 percent the divisor is 1.24,
    // so 124 gives 100. A percent of -100 would make the divisor zero, and PjAmount is then left
    // as it was.
    const double w = row.TaxPercent()->GetAsFloat() / 100 + 1;
    if (std::abs(w) >= kTolerance) {
      Quiet(row.PjAmount(),
            Variant::Double(RoundToDecimals(static_cast<int16_t>(company.CompanyDecimals()),
                                            row.Amount()->GetAsFloat() / w)));
    }
  }
  // Set last, when the currency amount is final. Zero or more gives 0 and a negative amount gives
  // 1, so -50 gives 1.
  Quiet(row.DebCred(), Variant::Integer(row.CurAmount()->GetAsFloat() >= 0 ? 0 : 1));
}

void JournalLineChange::SubaccountEntered() {
  const String entered = Text(in.SubaccountInput);
  const String code = WithoutLeadingBlanks(entered);
  bool exists = true;
  // The code is looked up only while values are being repeated. Otherwise, and for journal types
  // not listed here, it counts as existing and is taken as entered.
  if (lines.Database()->DoingRepeatValues) {
    switch (JournalType()) {
      case 0:
        exists = company.AccountExists(code, false);
        break;
      case 1:
        exists = company.CustomerExists(code, false);
        break;
      case 2:
        exists = company.VendorExists(code, false);
        break;
      case 3:
        exists = company.PjJobExists(code, false);
        break;
      case 5:
        exists = company.FAAssetsExists(code, false);
        break;
      case 10:
      case 11:
        exists = company.ORLotteryTicketExists(code, false);
        break;
      default:
        break;
    }
  }
  // An unknown code clears both fields quietly, so no nested run follows from it.
  if (!exists) {
    Quiet(row.SubAccount(), Variant::Str(String()));
    Quiet(in.SubaccountInput, Variant::Str(String()));
    F = row.SubAccount();
    return;
  }
  // The stored field gets the text with its leading blanks and the input field the text without
  // them. The nested run finishes before the lottery part below, so the reference and amount set
  // there are not overwritten by it.
  Assign(row.SubAccount(), Variant::Str(entered));
  Quiet(in.SubaccountInput, Variant::Str(code));
  const int32_t type = JournalType();
  // The lookup also makes the ticket's row current, which the reads below depend on.
  if ((type == 10 || type == 11) && company.ORLotteryTicketExists(code, false)) {
    TvqTable& tickets = tables::OrLotteryTicketsTable(company);
    const String ticket = RowText(tickets, u"LotteryTicket"), member = RowText(tickets, u"Member");
    Quiet(in.SubaccountInput, Variant::Str(ticket));
    if (type == 10) {
      // The draw is found first because it serves twice: as the line's reference and as the key to
      // the payment amount.
      const String draw = company.ORLotteryNextLegalDraw(row.JournalDate()->GetAsDateTime(), false);
      Quiet(row.Reference(), Variant::Str(draw));
      Quiet(in.AmountInput, Variant::Double(DrawPaymentAmount(company, draw)));
      ApplyAmountInputToCurAmount();
    } else if (!ticket.empty()) {
      double price = 0;
      String draw;
      // Price and draw are filled in by the call and used only when it answers true. Without an
      // unpaid price the line keeps its amount and reference.
      if (company.ORLotteryFirstUnpaidPrice(member, ticket, price, draw)) {
        Quiet(in.AmountInput, Variant::Double(price));
        Quiet(row.Reference(), Variant::Str(draw));
        ApplyAmountInputToCurAmount();
      }
    }
  }
  F = row.SubAccount();
}

void JournalLineChange::StandardTextEntered() {
  // Both marks are reset before the early returns, so a free text leaves nothing behind from a
  // standard text entered earlier.
  lines.StopInText = false;
  row.Text()->Tag = 0;
  if (lines.ControlsDisabled()) return;
  const String entered = Text(row.Text());
  // A longer entry cannot be a code and stays as free text without a lookup.
  if (entered.size() > kLongestTextCode) return;
  TvqTable& texts = tables::GLJournalTextTable(company);
  texts.SetIndexNumber(kStandardTextsByCode);
  if (!texts.Findkey({Variant::Str(entered)})) return;
  const String standard = RowText(texts, u"Text");
  // Compares what was typed with the text it stands for: a code AB for the text "Rent" gives 1, a
  // code whose text is also AB gives 2.
  row.Text()->Tag =
      CompareTextIcelandic(entered, standard) != 0 ? kTextDiffersFromStandard : kTextIsStandard;
  Quiet(row.Text(), Variant::Str(standard));
  const String account = RowText(texts, u"Account");
  // A text with an account turns the line into a GL line holding that account in both fields. The
  // writes are quiet, so JournalTypeChanged does not run and clears nothing.
  if (!account.empty()) {
    Quiet(row.JournalType(), Variant::Integer(0));
    Quiet(row.SubAccount(), Variant::Str(account));
    Quiet(row.Account(), Variant::Str(account));
  }
  const String reference = RowText(texts, u"Reference");
  if (!reference.empty()) Quiet(row.Reference(), Variant::Str(reference));
  // A dimension is taken only when the company shows it and the text has a value; an empty one
  // never clears what the line already holds.
  const struct {
    bool on;
    const char16_t* name;
    TvqField* field;
  } dimensions[] = {{company.Dim1Visible(), u"Dim1", row.Dim1()},
                    {company.Dim2Visible(), u"Dim2", row.Dim2()},
                    {company.Dim3Visible(), u"Dim3", row.Dim3()}};
  for (const auto& dimension : dimensions) {
    const String value = RowText(texts, dimension.name);
    if (dimension.on && !value.empty()) Quiet(dimension.field, Variant::Str(value));
  }
  lines.StopInText = RowBoolean(texts, u"StopOnEndOfText");
  // F moves to SubAccount whenever the line has one, even if it was there before the text was
  // entered.
  if (!Text(row.SubAccount()).empty()) F = row.SubAccount();
}

// Clears what depended on the former type: accounts, links, invoice, due date, unit, tax code,
// project and offset fields. The currency goes back to local before the rate is fetched, since the
// rate belongs to the currency.
void JournalLineChange::JournalTypeChanged() {
  for (TvqField* field : {row.SubAccount(), row.Account(), in.SubaccountInput}) {
    Quiet(field, Variant::Str(String()));
  }
  lines.DeleteLineLinks();
  Quiet(row.InvoiceNumber(), Variant::Str(String()));
  {
    // The date is written directly instead of through Quiet, so it needs its own guard; the braces
    // end it before the next write.
    const QuietWrite quiet(lines);
    row.DueDate()->SetAsDate(0);
  }
  Quiet(row.QuantityUnitCode(), Variant::Str(String()));
  Quiet(row.TaxCode(), Variant::Str(String()));
  Quiet(row.CurrencyCode(), Variant::Str(company.LocalCurrency()));
  lines.ClearProjectFields(lines);
  lines.ClearOffsetFields();
  lines.SetLookupViewsByJournalType();
  SetExchangeRate(true);
}

void JournalLineChange::InvoiceNumberChanged() {
  // Links go before any early return, so emptying the invoice number also drops them.
  lines.DeleteLineLinks();
  if (lines.ControlsDisabled()) return;
  const String invoice = Text(row.InvoiceNumber()), target = Text(row.SubAccount());
  if (invoice.empty() || target.empty()) return;
  const uint32_t date = row.JournalDate()->GetAsDate();
  uint32_t dueDate = 0;
  if (JournalType() == 1) {
    const int32_t number = StrToIntDef(Trim(invoice), 0);
    // Customer invoice numbers are numeric: " 1234 " becomes 1234, while "12A" becomes 0 and
    // leaves the due date alone. So does an invoice that already exists.
    if (number == 0 || company.ARInvoiceExists(target, number, false)) return;
    dueDate = company.ARCustomerDueDate(target, date);
  } else if (JournalType() == 2) {
    // Vendor invoice numbers stay text. The arguments come in the opposite order from the customer
    // lookup: invoice first, then the vendor.
    if (company.APInvoicePostedExists(invoice, target, false)) return;
    dueDate = static_cast<uint32_t>(company.APVendorDueDate(target, static_cast<int32_t>(date)));
  } else {
    return;
  }
  const QuietWrite quiet(lines);
  row.DueDate()->SetAsDate(dueDate);
}

void JournalLineChange::AccountChanged() {
  const bool glLine = JournalType() == 0;
  // A GL line keeps the same number in Account and SubAccount, copied from whichever changed.
  // FromAPPosting switches this off in both directions.
  if (glLine && Is(row.SubAccount()) && !lines.FromAPPosting) {
    Quiet(row.Account(), Variant::Str(Text(row.SubAccount())));
  }
  if (!Is(row.Account()) && !(Is(row.SubAccount()) && glLine)) return;
  if (glLine && !lines.FromAPPosting) Quiet(row.SubAccount(), Variant::Str(Text(row.Account())));
  // Must precede GLAccountObj, whose values are read for the row found here. Without a row the tax
  // code is cleared and the currency stays.
  if (!lines.AccountRowFound()) {
    Quiet(row.TaxCode(), Variant::Str(String()));
    return;
  }
  const GLAccountObject& account = *lines.GLAccountObj();
  Quiet(row.QuantityUnitCode(), Variant::Str(Text(account.QuantityUnitCode())));
  Quiet(row.TaxCode(), Variant::Str(Text(account.TaxCode())));
  const String current = Text(row.CurrencyCode()), own = Text(account.CurrencyCode());
  // Set before the return below, so the rate and the local amount are renewed even when the
  // currency already matches.
  C = true;
  if (!current.empty() && CompareTextIcelandic(current, own) == 0) return;
  // An account with its own currency imposes it; one that uses currency without naming one keeps
  // the line's, or takes the local one if that is empty. Any other account sets the line to local,
  // so a EUR line moved to it loses EUR.
  if (company.CurrencyVisible() && account.UseCurrency()->GetAsBoolean()) {
    if (!own.empty()) {
      Quiet(row.CurrencyCode(), Variant::Str(own));
    } else if (current.empty()) {
      Quiet(row.CurrencyCode(), Variant::Str(company.LocalCurrency()));
    }
  } else {
    Quiet(row.CurrencyCode(), Variant::Str(company.LocalCurrency()));
  }
}

void JournalLineChange::CustomerLedgerCodeChanged() {
  // Both start empty, so an unknown ledger code clears the line's Dim1 and Account instead of
  // keeping those of the former code.
  String dim1, account;
  if (company.CustomerLedgerCodeExists(Text(row.CustLedgerCode()), false)) {
    TvqTable& codes = tables::ARLedgerCodesTable(company);
    dim1 = RowText(codes, u"LedgerDim1");
    account = RowText(codes, u"LedgerAccount");
  }
  Quiet(row.Dim1(), Variant::Str(dim1));
  Quiet(row.Account(), Variant::Str(account));
}

void JournalLineChange::ReferenceChanged() {
  const String draw = Text(row.Reference());
  double amount = 0;
  // Type 11 prices the ticket in SubAccount for the draw; the other type takes an amount that
  // depends on the draw alone.
  if (JournalType() == 11) {
    bool paid = false;
    amount = company.ORLotteryTicketPrice(Text(row.SubAccount()), draw, paid);
  } else {
    amount = DrawPaymentAmount(company, draw);
  }
  Quiet(in.AmountInput, Variant::Double(amount));
  ApplyAmountInputToCurAmount();
}

void JournalLineChange::AmountChanged() {
  // On an exchange-difference line the local and currency amounts are not derived from each other.
  if (row.LineType()->GetAsInteger() == gl::kExchangeDifferenceLine) return;
  if (Is(row.Amount())) {
    if (lines.HeadInteger(u"JournalMiscType") != kMiscTypeInCurrency) {
      double exchange = row.Exchange()->GetAsFloat();
      // A rate not yet set counts as 1, which avoids dividing by zero.
      if (std::abs(exchange) < kTolerance) exchange = 1;
      const int32_t decimals = company.CurrencyDecimals(Text(row.CurrencyCode()));
      // Rounds to the decimals of the line's currency, not the company's: 1000 at rate 130 with
      // two decimals gives 7.69.
      Quiet(row.CurAmount(),
            Variant::Double(RoundToDecimals(static_cast<int16_t>(decimals),
                                            row.Amount()->GetAsFloat() / exchange)));
    }
    Quiet(row.InputAmount(), Variant::Double(row.CurAmount()->GetAsFloat()));
  } else if (Is(row.InputAmount())) {
    // With change events: the local amount follows from the currency amount in turn.
    Assign(row.CurAmount(), Variant::Double(row.InputAmount()->GetAsFloat()));
  }
}

void JournalLineChange::LocalAmountFromCurAmount() {
  const double curAmount = row.CurAmount()->GetAsFloat();
  if (row.LineType()->GetAsInteger() != gl::kExchangeDifferenceLine) {
    const String currency = Text(row.CurrencyCode());
    const String local = company.LocalCurrency();
    // An empty currency is filled in as local. Local lines always get rate 1 and equal amounts,
    // whatever rate stood there before.
    if (currency.empty() || CompareTextIcelandic(currency, local) == 0) {
      Quiet(row.CurrencyCode(), Variant::Str(local));
      Quiet(row.Exchange(), Variant::Double(1));
      Quiet(row.Amount(), Variant::Double(curAmount));
    } else if (lines.HeadInteger(u"JournalMiscType") == kMiscTypeInCurrency) {
      // In such a journal the amount is carried over as entered, without applying the rate.
      Quiet(row.Amount(), Variant::Double(curAmount));
    } else {
      // Rounds to the company's decimals: 7.69 at rate 130 is 999.70, which becomes 1000 with no
      // decimals.
      Quiet(row.Amount(),
            Variant::Double(RoundToDecimals(static_cast<int16_t>(company.CompanyDecimals()),
                                            row.Exchange()->GetAsFloat() * curAmount)));
    }
  }
  // Done for exchange-difference lines too, so InputAmount follows CurAmount on every path.
  Quiet(row.InputAmount(), Variant::Double(curAmount));
}

}  // namespace brennic

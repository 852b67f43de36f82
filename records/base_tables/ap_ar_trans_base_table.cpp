/*
 * Holds the rules that the customer and vendor ledgers share for a transaction row. Creating the
 * fields binds them to members, which the other methods then use directly, so the fields must
 * exist before the filter, currency or settlement rules run. A field change derives the local,
 * currency and settled amounts from each other, while the step before posting fills in the local
 * currency with change events held back. The balance helpers read a row's share by field name and
 * split it into account and dimension totals, and a last rule tells which settlement group a
 * changed row breaks up.
 */
#include "records/base_tables/ap_ar_trans_base_table.h"

#include <cmath>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/data_change_lock.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "platform/numbers.h"
#include "platform/variant.h"

namespace brennic {

void TableBaseApArTransTable::DoCreateFields() {
  TvqTable::DoCreateFields();
  using Member = TvqField* TableBaseApArTransTable::*;
  // A null name marks the one member whose column differs between the ledgers; it is resolved in
  // the loop below.
  static const struct {
    Member member;
    const char16_t* name;
  } kBindings[] = {
      {&TableBaseApArTransTable::fOrigin, u"Origin"},
      {&TableBaseApArTransTable::fCustomerVendor, nullptr},
      {&TableBaseApArTransTable::fJournalDate, u"JournalDate"},
      {&TableBaseApArTransTable::fVoucher, u"Voucher"},
      {&TableBaseApArTransTable::fJournalType, u"JournalType"},
      {&TableBaseApArTransTable::fCode, u"Code"},
      {&TableBaseApArTransTable::fText, u"Text"},
      {&TableBaseApArTransTable::fReference, u"Reference"},
      {&TableBaseApArTransTable::fInvoiceNumber, u"InvoiceNumber"},
      {&TableBaseApArTransTable::fDueDate, u"DueDate"},
      {&TableBaseApArTransTable::fJournalHCode, u"JournalHCode"},
      {&TableBaseApArTransTable::fJournalHType, u"JournalHType"},
      {&TableBaseApArTransTable::fDebCred, u"DebCred"},
      {&TableBaseApArTransTable::fAmount, u"Amount"},
      {&TableBaseApArTransTable::fInputAmount, u"InputAmount"},
      {&TableBaseApArTransTable::fABSAmount, u"ABSAmount"},
      {&TableBaseApArTransTable::fDim1, u"Dim1"},
      {&TableBaseApArTransTable::fDim2, u"Dim2"},
      {&TableBaseApArTransTable::fDim3, u"Dim3"},
      {&TableBaseApArTransTable::fCurrencyCode, u"CurrencyCode"},
      {&TableBaseApArTransTable::fExchange, u"Exchange"},
      {&TableBaseApArTransTable::fCurAmount, u"CurAmount"},
      {&TableBaseApArTransTable::fExchAdjusted, u"ExchAdjusted"},
      {&TableBaseApArTransTable::fLastExchAdj, u"LastExchAdj"},
      {&TableBaseApArTransTable::fExchStatus, u"ExchStatus"},
      {&TableBaseApArTransTable::fSettleAmount, u"SettleAmount"},
      {&TableBaseApArTransTable::fSettleCurAmount, u"SettleCurAmount"},
      {&TableBaseApArTransTable::fSettledType, u"SettledType"},
      {&TableBaseApArTransTable::fSettledId, u"SettledId"},
      {&TableBaseApArTransTable::fApproved, u"Approved"},
      {&TableBaseApArTransTable::fApprovedBy, u"ApprovedBy"},
      {&TableBaseApArTransTable::fToApprovement, u"ToApprovement"},
      {&TableBaseApArTransTable::fFromApprovement, u"FromApprovement"},
      {&TableBaseApArTransTable::fLedgerAccount, u"LedgerAccount"},
  };
  for (const auto& binding : kBindings) {
    if (binding.name) {
      this->*binding.member = vqFieldByName(binding.name);
    } else {
      // The customer ledger names the account "Customer", the vendor ledger "Vendor".
      TvqField* customer = vqFindField(u"Customer");
      // "Customer" is tried with the lookup that may return null, and "Vendor" with the raising
      // one, so a table with neither column fails here instead of leaving a null member.
      this->*binding.member = customer ? customer : vqFieldByName(u"Vendor");
    }
  }
}

namespace {

constexpr int32_t kFullySettled = 2;
constexpr double kSmallestSettleDifference = 0.0001;

}  // namespace

// The currency is kept in a member that the filter reads for each row, so a later call with
// another code replaces the earlier one.
void TableBaseApArTransTable::ActivateViewFilter(const String& currencyCode) {
  fViewFilterCurrencyCode = currencyCode;
  SetOnFilterRecord([this](DataSetCore&, bool& accept) {
    accept = fSettledType->GetAsInteger() != kFullySettled &&
             (fViewFilterCurrencyCode.empty() ||
              CompareTextIcelandic(fCurrencyCode->GetAsString(), fViewFilterCurrencyCode) == 0);
  });
  // The filter reads these two fields on each row it judges, so both are activated along with it.
  fCurrencyCode->SetActive(true);
  fSettledType->SetActive(true);
}

// Works through the amount pair and then the settled pair, each in two steps: local to currency,
// then currency back to local. The way back makes the local amount agree with the rounded currency
// amount. With two currency decimals and no company decimals, typing 50 at rate 130 gives 0.38 in
// currency, and 0.38 * 130 = 49.4 is stored as 49. A changed rate runs both pairs, starting from
// the local amounts.
void TableBaseApArTransTable::DeriveCurrencyAmounts(TvqField& field, TvqDefaultDatabase& company,
                                                    const CurrencyRules& rules) {
  TvqField* exchange = fExchange;
  const auto makeRateUsable = [&] {
    // A rate the ledger counts as zero becomes 1, which keeps the divisions by the rate below
    // defined.
    if (rules.isZeroRate(exchange->GetAsFloat())) exchange->SetAsFloat(1.0);
  };
  const auto normaliseCurrency = [&] {
    const String code = fCurrencyCode->GetAsString();
    // A row with no currency or the local one is forced to the local code and rate 1, so a rate
    // typed on such a row does not stay.
    if (code.empty() || company.IsLocalCurrency(code)) {
      fCurrencyCode->SetAsString(company.LocalCurrency());
      exchange->SetAsFloat(1.0);
    }
    makeRateUsable();
  };
  const auto currencyDecimals = [&] {
    return static_cast<int16_t>(company.CurrencyDecimals(fCurrencyCode->GetAsString()));
  };
  const auto companyDecimals = static_cast<int16_t>(company.CompanyDecimals());
  const bool exchangeChanged = &field == exchange;
  if (exchangeChanged) makeRateUsable();
  if (&field == fAmount || exchangeChanged) {
    normaliseCurrency();
    fCurAmount->SetAsFloat(
        RoundToDecimals(currencyDecimals(), fAmount->GetAsFloat() / exchange->GetAsFloat()));
  }
  // Typing the currency amount enters here and skips the step above, so the typed value is kept
  // and only the local side is derived.
  if (&field == fCurAmount || &field == fAmount || exchangeChanged) {
    makeRateUsable();
    const double cur = fCurAmount->GetAsFloat();
    fAmount->SetAsFloat(RoundToDecimals(companyDecimals, cur * exchange->GetAsFloat()));
    // The absolute amount, the flag and the input amount follow the currency amount, not the local
    // one. A currency amount of -25 gives 25, 1 and -25; zero counts as the 0 side of DebCred.
    fABSAmount->SetAsFloat(std::fabs(cur));
    fDebCred->SetAsInteger(cur < 0 ? 1 : 0);
    fInputAmount->SetAsFloat(cur);
  }
  if (&field == fSettleAmount || exchangeChanged) {
    normaliseCurrency();
    fSettleCurAmount->SetAsFloat(RoundToDecimals(
        currencyDecimals(), fSettleAmount->GetAsFloat() / exchange->GetAsFloat()));
  }
  if (&field == fSettleCurAmount || &field == fSettleAmount || exchangeChanged) {
    makeRateUsable();
    fSettleAmount->SetAsFloat(RoundToDecimals(
        companyDecimals, fSettleCurAmount->GetAsFloat() * exchange->GetAsFloat()));
    // Once the settled amount rounds to zero the row no longer counts as settled. Under
    // clearTypeOnlyWithAmount a row whose currency amount is zero keeps its type.
    if (fSettleAmount->IsZero() && (!rules.clearTypeOnlyWithAmount || !fCurAmount->IsZero())) {
      fSettledType->SetAsInteger(0);
    }
  }
  // Works the other way round: setting the type to 0 by hand removes the settled amounts and the
  // link to the group.
  if (&field == fSettledType && fSettledType->GetAsInteger() == 0) {
    fSettleAmount->SetAsFloat(0);
    fSettleCurAmount->SetAsFloat(0);
    fSettledId->SetAsInteger(0);
  }
}

void TableBaseApArTransTable::SetLocalCurrencyBeforePost(TvqDefaultDatabase& company) {
  const String code = fCurrencyCode->GetAsString();
  // Rows in a foreign currency leave here untouched; their amounts were derived when the fields
  // changed.
  if (!code.empty() && !company.IsLocalCurrency(code)) return;
  // The field-change rules would derive the flag and the amounts again.
  const DataChangeLock noChangeEvents(*this);
  fCurrencyCode->SetAsString(company.LocalCurrency());
  fExchange->SetAsFloat(1.0);
  fCurAmount->SetAsFloat(fAmount->GetAsFloat());
}

TableBaseApArTransTable::BalanceShare TableBaseApArTransTable::BalanceShareOf(
    TvqTable& row, const char16_t* recordTypeField) {
  TvqField* customer = row.vqFindField(u"Customer");
  // The values are listed in the member order of BalanceShare, so a member added or moved there
  // has to be matched here.
  return {row.vqFieldByName(u"JournalDate")->GetAsDate(),
          (customer ? customer : row.vqFieldByName(u"Vendor"))->GetAsString(),
          {row.vqFieldByName(u"Dim1")->GetAsString(), row.vqFieldByName(u"Dim2")->GetAsString(),
           row.vqFieldByName(u"Dim3")->GetAsString()},
          row.vqFieldByName(u"Amount")->GetAsFloat(),
          row.vqFieldByName(u"DebCred")->GetAsInteger(),
          row.vqFieldByName(recordTypeField)->GetAsInteger()};
}

// The sign multiplies the amount, so a call with -1 takes out what a call with 1 put in. A share
// with dimensions "A", "" and "B" gives three calls, of kinds 0, 1 and 3.
void TableBaseApArTransTable::ForEachBalanceBucket(TvqDefaultDatabase& company,
                                                   const BalanceShare& share, double sign,
                                                   const AddToBalance& add) {
  const String period = IntToStr(company.AccountPeriodIdForDate(share.journalDate));
  // The month is the second lowest byte of the packed date.
  const auto month = static_cast<int32_t>((share.journalDate >> 8) & 0xFF);
  const double amount = sign * share.amount;
  add(period, month, 0, String(), amount);
  for (int32_t kind = 1; kind <= 3; ++kind) {
    const String& dim = share.dims[kind - 1];
    if (!dim.empty()) add(period, month, kind, dim, amount);
  }
}

int32_t TableBaseApArTransTable::SettlementToDissolve(TvqTable& stored) {
  const auto same = [&](TvqField* field) {
    // The stored value is looked up by this field's own name, so the stored row may come from any
    // table that has the same column names.
    return std::fabs(field->GetAsFloat() - stored.vqFieldByName(field->FieldName())->GetAsFloat()) <
           kSmallestSettleDifference;
  };
  const int32_t storedGroup = stored.vqFieldByName(u"SettledId")->GetAsInteger();
  // All four conditions must hold for the settlement to survive. If one amount moves by 0.0001 or
  // more, the type is 0 or the group differs, the stored group is returned.
  const bool unchanged = same(fSettleAmount) && same(fSettleCurAmount) &&
                         fSettledType->GetAsInteger() != 0 &&
                         fSettledId->GetAsInteger() == storedGroup;
  return unchanged ? 0 : storedGroup;
}

}  // namespace brennic

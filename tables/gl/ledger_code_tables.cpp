/*
 * Sets look-up views and checks the rows of two small code tables. Both Validate methods run the
 * base checks, gather refusals in a TValidationMessages and raise them at the end. For a voucher
 * series the period, the user and the number pattern are checked independently of each other, so
 * several faults can be told at once.
 */
#include "tables/gl/ledger_code_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "tables/validation_messages.h"
#include "foundation/trailing_numbers.h"

namespace brennic {
namespace {

// PERSISTENT: the views of the accounting periods and of the users.
constexpr int32_t kViewAccountPeriods = 10248, kViewUsers = 12035;

// The split parts are thrown away; only the answer whether the split succeeded counts. XX-0000001
// passes, while a text ending in a letter does not.
bool EndsInDigits(const String& text) {
  AnsiStr prefix, digits;
  return SplitTrailingNumber(ToAnsi(text), prefix, 255, digits, 255);
}

}  // namespace

void TTableGLVoucherSeries::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->AccountPeriod()->Viewid = kViewAccountPeriods;
  Obj()->User()->Viewid = kViewUsers;
  Obj()->VoucherSerie()->StringRJust = true;
}

void TTableGLVoucherSeries::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GLVoucherSeriesObject& row = *Obj();
  TValidationMessages messages(*this);
  if (OnlySpaces(row.Series()->GetAsString())) {
    messages.Fail(u"Slá verður inn seríu.", 3047980, row.Series());
  } else {
    // The period is looked at only once a series is given; a blank period then goes to the look-up
    // as it is.
    const String period = row.AccountPeriod()->GetAsString();
    if (!company.AccountPeriodExists(period, false)) {
      messages.Fail(u"Valið bókhaldstímabil %s er ekki til", {period}, 3037525,
                    row.AccountPeriod());
    }
  }
  const String user = row.User()->GetAsString();
  // The user is optional: an empty text skips the look-up, and anything else must exist.
  if (!user.empty() && !company.UserExists(user, false)) {
    messages.Fail(u"Notandi %s er ekki til.", {user}, 3047982, row.User());
  }
  const String serie = row.VoucherSerie()->GetAsString();
  if (OnlySpaces(serie)) {
    messages.Fail(u"Fylla þarf út fylgiskjalaseríu.", 3047983, row.VoucherSerie());
  } else if (!EndsInDigits(serie)) {
    messages.Fail(u"Fylgiskjalasería þarf að hafa númer í endann, t.d. XX-0000001", 3047984,
                  row.VoucherSerie());
  }
  messages.RaiseIfAny();
}

void TTableGLAccountSymbols::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  GLAccountSymbolObject& row = *Obj();
  TValidationMessages messages(*this);
  if (OnlySpaces(row.Symbol()->GetAsString())) {
    // One refusal at most: a missing description is told only when the symbol is filled in.
    messages.Fail(u"Slá verður inn tákn.", 3049466, row.Symbol());
  } else if (OnlySpaces(row.Description()->GetAsString())) {
    messages.Fail(u"Slá verður inn lýsingu.", 3049467, row.Description());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic

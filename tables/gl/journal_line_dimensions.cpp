// The dimensions a journal line takes from its account or from its sub-ledger: a value entered
// stays unless a new account with defaults replaces it; the sub-ledger step runs once, under its
// guard, even when it applies the account's dimensions in turn.
#include <array>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/string_functions.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/gl/account_tables.h"
#include "tables/gl/gl_codes.h"
#include "tables/gl/journal_line_change.h"
#include "tables/gl/journal_line_table.h"

namespace brennic {
namespace {

constexpr int32_t kRequiredForDim1 = 1, kRequiredForDim2And3 = 2;

}  // namespace

void JournalLineChange::ApplyAccountDimensions(const String& account, bool toOffset) {
  TTableGLAccount& accounts = lines.Accounts();
  accounts.SetIndexNumber(gl::kAccountsByNumber);
  if (account.empty() || !accounts.Findkey({Variant::Str(account)})) return;
  // Read before the defaults run: the sub-ledger step may move the account table.
  const GLAccountObject& found = *accounts.Obj();
  const std::array<String, 3> defaults = {Text(found.Dim1()), Text(found.Dim2()),
                                          Text(found.Dim3())};
  const std::array<int32_t, 3> allowPosting = {found.Dim1AllowPosting()->GetAsInteger(),
                                               found.Dim2AllowPosting()->GetAsInteger(),
                                               found.Dim3AllowPosting()->GetAsInteger()};
  const std::array<TvqField*, 3> targets =
      toOffset ? std::array<TvqField*, 3>{in.OffsetDim1, in.OffsetDim2, in.OffsetDim3}
               : std::array<TvqField*, 3>{row.Dim1(), row.Dim2(), row.Dim3()};
  for (int32_t n = 1; n <= 3; ++n) {
    SetDimensionDefault(account, n, allowPosting[n - 1], defaults[n - 1], targets[n - 1]);
  }
}

void JournalLineChange::SetDimensionDefault(const String& source, int32_t n, int32_t allowPosting,
                                            const String& defaultValue, TvqField* target) {
  if (source.empty() || lines.IsPostedTable()) return;
  if (source != u"*") {
    const bool on = n == 1   ? company.Dim1Visible()
                    : n == 2 ? company.Dim2Visible()
                             : company.Dim3Visible();
    if (!on) return;
    String department;
    if (n == 1 && company.Dimension1AndGLAccountsConnected() &&
        company.OneAndOnlyOneInstanceInDimension1(source, department)) {
      QuietText(target, department);
      return;
    }
    String entered = Text(target);
    if (!defaultValue.empty() && (Is(row.SubAccount()) || Is(in.OffsetAccount))) {
      // A new account replaces the dimensions of the old one.
      QuietText(target, String());
      entered.clear();
    }
    if (!Trim(entered).empty()) return;
    const bool required = allowPosting == (n == 1 ? kRequiredForDim1 : kRequiredForDim2And3);
    if (required || Text(target).empty()) QuietText(target, defaultValue);
  }
  if (lines.fDimensionDefaultGuard || n != 1 || !Trim(Text(row.Dim1())).empty()) return;
  const FlagScope guard(lines.fDimensionDefaultGuard, true);
  switch (JournalType()) {
    case 0:
      if (Text(target).empty()) QuietText(target, defaultValue);
      break;
    case 1:
    case 2:
    case 3:
    case 5:
    case 10:
    case 11:
      if (ledgerCodeFound) SubLedgerDimension1Default();
      break;
    default:
      break;
  }
}

void JournalLineChange::SubLedgerDimension1Default() {
  if (!targetDim1.empty()) {
    QuietText(row.Dim1(), targetDim1);
  } else if (!ledgerDim1.empty()) {
    QuietText(row.Dim1(), ledgerDim1);
  } else {
    ApplyAccountDimensions(Text(row.Account()), false);
  }
}

}  // namespace brennic

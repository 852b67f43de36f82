// The rounding-difference line of a purchase invoice: a head built from an outside document can
// differ from its ledger lines by a few units of the last decimal; one line on the vendor ledger
// code's rounding account absorbs that.
#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"

namespace brennic {

namespace {

const char16_t kDifferenceText[] = u"Mismunur - afrúningur";

// Differences are sums of binary floats: 100 - 99.9 falls just short of 0.1, so bounds are met
// within a tiny tolerance.
constexpr double kTolerance = 1e-9;

double LastDecimalUnit(int32_t decimals) { return std::pow(10.0, -decimals); }

bool IsZeroTo(double value, int32_t decimals) {
  return std::round(value / LastDecimalUnit(decimals)) == 0;
}

bool IsDifferenceLine(const APInvoiceLineObject& line) {
  return line.LineType()->GetAsInteger() == 0 && line.InvoiceLineType()->GetAsInteger() == 0 &&
         line.Text()->GetAsString() == kDifferenceText;
}

}  // namespace

const APLedgerCodesObject* TTableAPInvoiceHead::RoundingLedgerCode() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const APLedgerCodesObject* code = company.ApLedgerCode(fObj->Vendor()->GetAsString());
  if (code == nullptr || code->AfrAccount()->GetAsString().empty()) return nullptr;
  return code;
}

bool TTableAPInvoiceHead::NeedToCreateDifference(bool checkLedgerCode) {
  const double d = std::fabs(fCurDifference->GetAsFloat());
  if (d < LastDecimalUnit(fCurDifference->Decimals) - kTolerance) return false;
  const int32_t currencyDecimals =
      DefaultDatabase(*this).CurrencyDecimals(fObj->CurrencyCode()->GetAsString());
  if (d >= 10 * LastDecimalUnit(currencyDecimals) - kTolerance) return false;
  if (fObj->Vendor()->GetAsString().empty()) return false;
  return !checkLedgerCode || RoundingLedgerCode() != nullptr;
}

void TTableAPInvoiceHead::CheckAndAddDifferenceIfNeeded() {
  if (!NeedToCreateDifference(false)) return;
  const APLedgerCodesObject* code = RoundingLedgerCode();
  if (code == nullptr) return;
  const double difference = fCurDifference->GetAsFloat();
  const String account = code->AfrAccount()->GetAsString();
  const String dim1 = code->LedgerDim1()->GetAsString();

  std::unique_ptr<TTableAPInvoiceLine> temporary;
  auto* lines = dynamic_cast<TTableAPInvoiceLine*>(DetailTable());
  if (lines == nullptr) {
    temporary = std::make_unique<TTableAPInvoiceLine>();
    temporary->SetDatabase(Database());
    temporary->Open();
    ActiveDetail(temporary.get());
    lines = temporary.get();
  }
  // The temporary table is detached before it is freed, also when an error passes.
  RestoreOnExit detach([&]() noexcept {
    if (temporary == nullptr || DetailTable() != temporary.get()) return;
    try {
      ActiveDetail(nullptr);
    } catch (...) {
      // Detaching only clears the link; an error here must not hide the one that passes.
    }
  });
  APInvoiceLineObject& line = *lines->Obj();
  const auto fill = [&](double before) {
    line.CurAmount()->SetAsFloat(difference + before);
    line.SubAccount()->SetAsString(account);
    line.Dim1()->SetAsString(dim1);
    line.Text()->SetAsString(kDifferenceText);
  };
  for (lines->First(); !lines->Eof(); lines->Next()) {
    if (!IsDifferenceLine(line)) continue;
    lines->Edit();
    fill(line.CurAmount()->GetAsFloat());
    if (IsZeroTo(line.CurAmount()->GetAsFloat(), line.CurAmount()->Decimals)) {
      lines->Cancel();
      lines->Delete();
    } else {
      lines->Post();
    }
    return;
  }
  lines->Append();
  line.LineType()->SetAsInteger(0);
  line.InvoiceLineType()->SetAsInteger(0);
  line.Code()->SetAsInteger(0);
  fill(0);
  lines->Post();
}

}  // namespace brennic

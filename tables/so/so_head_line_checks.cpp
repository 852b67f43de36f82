// The sales head's checks of its lines: variations, quantities of serial and batch items,
// inactive items, ledger codes, and that the lines add up to the head's currency totals.
#include <cmath>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/text_helpers.h"
#include "platform/float_text.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_checks.h"
#include "tables/so/so_head_codes.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_helpers.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_sales_types.h"

namespace brennic {
namespace {

// Walks the detail lines once, adds up their net and tax currency amounts, reports lines that
// break a rule, and then passes the sums on to be compared with the head. Findings about
// variations are gathered into one message, while the other findings are reported line by line.
// The head's origin decides which rules apply to a line, but its amounts enter the sums whatever
// the origin.
constexpr int32_t kNoLedgerCheckOrigin = 6;
// Counted in the currency's smallest unit, because LineSumCheck multiplies it by 10^-decimals:
// 0.10 for a currency with two decimals, 10 for one with none.
constexpr double kPosTolerance = 10;  // currency units a point-of-sale invoice may be off

String InLine(int32_t lineCount, const String& value, const char16_t* text, int32_t id) {
  return FormatCatalogMessage(text, {IntToStr(lineCount), value}, id);
}

}  // namespace

void SoHeadChecks::LineChecks() {
  auto* lines = dynamic_cast<TTableSoLine*>(table.DetailTable());
  // Without a stored head, or with a detail table of another type, nothing is checked, not even
  // the sums.
  if (lines == nullptr || head.RecordId()->GetAsInteger() <= 0) return;
  const int32_t curd = company.CurrencyDecimals(so::Text(head.CurrencyCode()));
  const int32_t origin = head.Origin()->GetAsInteger();
  const int32_t kind = head.TypeOfSalesOrder()->GetAsInteger();
  double netSum = 0, taxSum = 0;
  String variations;
  {
    lines->DisableControls();
    // The guard turns the controls on again on every way out of the block, also when a check
    // throws.
    const RestoreOnExit enable([lines]() noexcept { lines->EnableControls(); });
    int32_t count = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      ++count;
      SOLineObject& line = *lines->Obj();
      // The variation is loaded for the current line before VariationValidateMessage is asked
      // about it.
      lines->LoadVariation();
      netSum += line.NetCurAmount()->GetAsFloat();
      taxSum += line.CurTaxAmount()->GetAsFloat();
      const String itemCode = so::Text(line.ItemCode());
      const String variation = lines->VariationValidateMessage(
          nullptr, line.SalesType()->GetAsInteger() == kSoBackOrder, false, false);
      if (!variation.empty()) {
        if (!variations.empty()) variations += u"\n";
        variations += FormatCatalogMessage(u"Vörunúmer: \"%s\" ", {itemCode}, 3031150) + u" " +
                      so::Text(line.ItemDescription()) + u"\n" + variation;
      }
      InItemObject& item = lines->Initemsobj();
      if (origin != so::kPosOrigin) {
        const int32_t itemClass = item.ItemClass()->GetAsInteger();
        const String where = InLine(count, itemCode, u"í línu %s, vörunúmer %s", 3041463);
        // A zero quantity is refused only for item classes 0 and 4, and then only if the item uses
        // serial numbers or batch stock.
        if ((itemClass == 0 || itemClass == 4) && line.Quantity()->GetAsFloat() == 0 &&
            (item.UseSerialNumbers()->GetAsBoolean() || item.UseBatchStock()->GetAsBoolean())) {
          Fail(FormatCatalogMessage(u"Magn má ekki vera 0", {}, 3030999) + u" " + where, nullptr);
        }
        if (item.Inactive()->GetAsBoolean()) {
          Fail(FormatCatalogMessage(u"Vörunúmer er óvirkt", {}, 3047621) + u" " + where, nullptr);
        }
      }
      // This skip comes after the sums and the other checks, so a head of origin 6 loses nothing
      // but the ledger code comparison.
      if (origin == kNoLedgerCheckOrigin) continue;
      const String ledgerCode = so::Text(line.SalesLedgerCode());
      // Kinds 3 and 4 are compared with the item's purchase ledger code, other kinds with its
      // sales ledger code.
      const bool credit = kind == 3 || kind == 4;
      if (ledgerCode == so::Text(credit ? item.PurchaseLedgerCode() : item.SalesLedgerCode()))
        continue;
      Fail(FormatCatalogMessage(u"Bókunarflokkur er rangur", {}, credit ? 3053178 : 3053176) +
               u" " +
               InLine(count, ledgerCode, u"í línu %s, bókunarflokkur %s", credit ? 3053179 : 3053177),
           nullptr);
    }
    if (!variations.empty()) Fail(variations, nullptr);
  }
  LineSumCheck(netSum, taxSum, curd);
}

void SoHeadChecks::LineSumCheck(double netSum, double taxSum, int32_t curd) {
  // The smallest unit of the currency: 0.01 for two decimals, 1 for none. A deviation below it
  // counts as agreement.
  const double curu = std::pow(10.0, -curd);
  const double roundOff = head.CurTaxRoundOff()->GetAsFloat();
  // The line sums must get the round-off the way the head got it in AddLineInCurrency and
  // SetTotal. Without decimals the total was rounded and the whole difference kept; otherwise the
  // tax took the round-off only once it rounded to at least one unit.
  if (company.SoCalcAmountWithoutDecimals()) {
    taxSum += roundOff;
  } else {
    const double rounded = RoundToDecimals(static_cast<int16_t>(curd), roundOff);
    if (std::fabs(rounded) >= curu) taxSum += rounded;
  }
  if (table.SkipValidateTotalLineSum) return;
  const double total = head.TotalCurAmount()->GetAsFloat();
  const double difference = total - (taxSum + netSum);
  // Net and tax are compared separately as well, since errors of +5 and -5 would cancel in the
  // total.
  const bool differs = std::fabs(head.TotalCurTaxAmount()->GetAsFloat() - taxSum) >= curu ||
                       std::fabs(head.NetCurAmount()->GetAsFloat() - netSum) >= curu ||
                       std::fabs(difference) >= curu;
  if (!differs) return;
  const String shown = RemoveChar(FloatToText(difference, FloatFormat::Number, 15, 6), u' ');
  const char16_t* text =
      u"Summa lína á reikningi stemmir ekki við summu í haus reiknings.%sMismunur á samtalstölum "
      u"er : %s";
  // A head that refers to a credited invoice gets a warning instead of a failure. A point-of-sale
  // head within the tolerance gets neither.
  if (head.RefCreditInvoiceNumber()->GetAsInteger() != 0) {
    Warn(text, {u"\n", shown}, 3001310);
  } else if (head.Origin()->GetAsInteger() != so::kPosOrigin ||
             std::fabs(difference) > kPosTolerance * curu) {
    Fail(text, {u"\n", shown}, 3001310, head.TotalCurAmount());
  }
}

}  // namespace brennic

// What a payables invoice's lines add up to, against each other and against the head.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// Persistent line values (InvoiceLineType and the line code).
constexpr int32_t kPaymentLine = 1;
constexpr int32_t kLeftOutLineType = 2;  // left out of the head's sum with the payments
constexpr int32_t kVatLineCode = 2;  // TComboBox_JournalLineCode _cbJLineTax

// Adds what `add` gives of every line of the invoice (index 0), leaving the lines ranged to it.
template <class Add>
double SumLines(TvqTable& lines, int32_t invoiceRecordId, Add add) {
  lines.SetIndexNumber(0);
  lines.SetRange({Variant::Integer(invoiceRecordId)}, {Variant::Integer(invoiceRecordId)});
  double sum = 0;
  for (lines.First(); !lines.Eof(); lines.Next()) sum += add(lines);
  return sum;
}

int32_t LineType(const TvqTable& line) { return lookups::FieldInteger(line, u"InvoiceLineType"); }

// The line code by its text: the posted lines may keep it as a text field, empty for 0.
bool IsVatLine(const TvqTable& line) {
  return Trim(lookups::FieldText(line, u"Code")) == IntToStr(kVatLineCode);
}

}  // namespace

double TvqDefaultDatabase::APTotalPaymentOnInvoice(int32_t invoiceRecordId) {
  return SumLines(tables::APInvoiceLineTable(*this), invoiceRecordId, [](const TvqTable& line) {
    return LineType(line) == kPaymentLine ? lookups::FieldFloat(line, u"Amount") : 0.0;
  });
}

double TvqDefaultDatabase::APTotalVATOnInvoice(int32_t invoiceRecordId, bool posted) {
  TvqTable& lines =
      posted ? tables::APInvoicePostedLineTable(*this) : tables::APInvoiceLineTable(*this);
  return SumLines(lines, invoiceRecordId, [](const TvqTable& line) {
    return IsVatLine(line) ? lookups::FieldFloat(line, u"CurAmount") : 0.0;
  });
}

bool TvqDefaultDatabase::APInvoiceHeadAndLinesMatch(int32_t invoiceRecordId) {
  TvqTable& heads = tables::APInvoiceHeadTable(*this);
  if (!lookups::FindExact(heads, 0, {Variant::Integer(invoiceRecordId)})) return true;
  const double headAmount = lookups::FieldFloat(heads, u"CurAmount");
  const double sum =
      SumLines(tables::APInvoiceLineTable(*this), invoiceRecordId, [](const TvqTable& line) {
        const int32_t type = LineType(line);
        return type == kPaymentLine || type == kLeftOutLineType
                   ? 0.0
                   : lookups::FieldFloat(line, u"CurAmount");
      });
  return std::fabs(sum - headAmount) < CompanySmallestVisibleAmount();
}

}  // namespace brennic

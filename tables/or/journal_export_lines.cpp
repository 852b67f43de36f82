/*
 * Builds the dues-journal export lines as fixed-width ANSI text and puts finished lines in order.
 * A detail line is assembled from its record, while sum and total lines go through one shared
 * builder; both routes use the same helper for the columns from today's date to the amounts.
 * Sorting reads its keys from fixed character positions in the finished text, so a changed column
 * width or order must be carried into the sort key table as well.
 */
#include <algorithm>
#include <string_view>

#include "foundation/date_texts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/number_texts.h"
#include "foundation/text_helpers.h"
#include "tables/or/journal_export.h"

namespace brennic {
namespace {

// PERSISTENT: the layout the receiving membership companies read.
constexpr int kExportEmployerWidth = 10, kExportMemberIdWidth = 10, kExportPeriodWidth = 6;
constexpr int kExportCompanyWidth = 3, kExportAmountWidth = 12, kExportDateWidth = 8;
constexpr int kExportJobRatioWidth = 3;
// Sum and total lines write zeros in their date columns, whereas a zero date in a detail line
// comes out as spaces.
const AnsiStr kExportNoEmployer = "0000000000", kExportNoDate = "00000000";
const AnsiStr kExportReserved = "000", kExportNoJobRatio = "000";
const AnsiStr kExportDetailFlag = " ", kExportSumFlag = "S";

// The width is applied after the conversion to ANSI, so it counts characters of the output text.
AnsiStr ExportText(const String& text, int width) { return LeftAlignShort(ToAnsi(text), width); }

// Year first without separators; a zero date gives spaces.
AnsiStr ExportDate(uint32_t date, bool omitDay, int width) {
  return ExportText(DateRecToYearFirstStr(date, true, false, omitDay), width);
}

// Company number 7 becomes "007", which lets the text comparison in the sort follow the numeric
// order.
AnsiStr ExportCompanyNumber(int32_t number) {
  return LeftAlignShort(IntToZeroPadded(number, kExportCompanyWidth), kExportCompanyWidth);
}

// Hundredths as the general number text; the minus sign of a negative amount stays behind the
// zeros in front ("00000000-725"), as the receivers read it.
AnsiStr ExportAmount(double amount) { return FloatToZeroPadded(kExportAmountWidth, amount * 100); }

// Fills one column and writes twelve zeros in the other: 7.25 as dues gives "000000000725"
// followed by "000000000000".
AnsiStr ExportAmounts(double amount, bool duesColumn) {
  const AnsiStr none(kExportAmountWidth, '0');
  return duesColumn ? ExportAmount(amount) + none : none + ExportAmount(amount);
}

// The columns from "today" to the other amount; the rest differs by kind.
AnsiStr ExportMiddle(uint32_t today, const AnsiStr& letter, const AnsiStr& company,
                     const AnsiStr& memberId, const AnsiStr& period, const AnsiStr& amounts) {
  return ExportDate(today, false, kExportDateWidth) + letter + company + memberId + period +
         amounts;
}

// Member id and period are blank here, and the employer column holds ten zeros.
String SumOrTotalLine(uint32_t today, const AnsiStr& letter, const AnsiStr& company,
                      const AnsiStr& amounts) {
  return FromAnsi(kExportNoEmployer +
                  ExportMiddle(today, letter, company, AnsiStr(kExportMemberIdWidth, ' '),
                               AnsiStr(kExportPeriodWidth, ' '), amounts) +
                  kExportReserved + kExportSumFlag + kExportNoDate + kExportNoDate +
                  kExportNoJobRatio);
}

// The sort keys, 0-based: membership-company number, fund letter, the kind flag, employer.
struct ExportKey {
  size_t position, width;
};
// Each position is one less than the column in the layout: the company number in columns 20-22
// starts at 19, and the flag in column 66 at 65.
constexpr ExportKey kExportSortKeys[] = {{19, 3}, {18, 1}, {65, 1}, {0, 10}};

// The view points into the line and must not outlive it. The length check is needed because substr
// throws when the start lies beyond the end; a short line gives an empty key instead.
std::u16string_view ExportKeyOf(const String& line, const ExportKey& key) {
  if (key.position >= line.size()) return {};
  return std::u16string_view(line).substr(key.position, key.width);
}

}  // namespace

String JournalExportDetailLine(uint32_t today, const TJournalExportDetail& detail) {
  // With amounts that fit, the widths add up to 10 + 8 + 1 + 3 + 10 + 6 + 24 + 3 + 1 + 8 + 8 + 3 =
  // 85.
  return FromAnsi(ExportText(detail.employer, kExportEmployerWidth) +
                  ExportMiddle(today, ExportText(detail.fundLetter, 1),
                               ExportCompanyNumber(detail.membershipCompanyNumber),
                               ExportText(detail.memberId, kExportMemberIdWidth),
                               ExportDate(detail.period, true, kExportPeriodWidth),
                               ExportAmounts(detail.amount, detail.duesColumn)) +
                  kExportReserved + kExportDetailFlag +
                  ExportDate(detail.dateFrom, false, kExportDateWidth) +
                  ExportDate(detail.dateTo, false, kExportDateWidth) +
                  IntToZeroPadded(detail.jobRatio, kExportJobRatioWidth));
}

String JournalExportSumLine(uint32_t today, const String& fundLetter,
                            int32_t membershipCompanyNumber, double total, bool duesColumn) {
  return SumOrTotalLine(today, ExportText(fundLetter, 1),
                        ExportCompanyNumber(membershipCompanyNumber),
                        ExportAmounts(total, duesColumn));
}

String JournalExportTotalLine(uint32_t today, double duesTotal, double otherTotal) {
  // Fund letter and company number are blanks of their full width, which keeps the amounts in
  // their columns.
  return SumOrTotalLine(today, " ", AnsiStr(kExportCompanyWidth, ' '),
                        ExportAmount(duesTotal) + ExportAmount(otherTotal));
}

void SortJournalExportLines(std::vector<String>& lines) {
  std::stable_sort(lines.begin(), lines.end(), [](const String& a, const String& b) {
    for (const ExportKey& key : kExportSortKeys) {
      const int order = CompareTextIcelandic(ExportKeyOf(a, key), ExportKeyOf(b, key));
      if (order != 0) return order < 0;
    }
    // Lines equal in all keys must compare as false both ways, since std::stable_sort requires a
    // strict ordering.
    return false;
  });
}

}  // namespace brennic

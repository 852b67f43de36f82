// The totals of a project journal head against the sums of its lines.
#include <array>
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "records/base/scope_guards.h"

namespace brennic {
namespace {

// Each head total with the line field it sums.
struct TotalOfLines {
  const char16_t* headTotal;
  const char16_t* lineField;
};
// The position in this array ties everything together: sums[i] belongs to kTotals[i] in the
// summing, the comparison and the update. A new total needs only a row here and the array size
// raised, as Sums takes its length from it.
constexpr std::array<TotalOfLines, 7> kTotals{{{u"TotalDayTime", u"QuantityDayTime"},
                                               {u"TotalOverTime", u"QuantityOverTime"},
                                               {u"TotalDriveTime", u"QuantityDriveTime"},
                                               {u"TotalPrice", u"Price"},
                                               {u"TotalCostPrice", u"CostPrice"},
                                               {u"TotalAmount", u"Amount"},
                                               {u"TotalCostAmount", u"CostAmount"}}};
using Sums = std::array<double, kTotals.size()>;
constexpr double kSameTotal = 1e-16;

// The sums of the head's lines (index 0), with the line table's calculated fields off while it
// is read and its range removed afterwards.
Sums SumLines(TvqTable& lines, int32_t headId) {
  // Read before the change, so that a caller who had already turned the calculation off gets it
  // back off.
  const bool calcWasOff = lines.BoolProp(tbpDoNotCalcFields);
  // Set up before the property changes, so an exception while the lines are read restores it too.
  // The range guard below is declared later and therefore ends first.
  const RestoreOnExit restore([&] { lines.SetBoolProp(tbpDoNotCalcFields, calcWasOff); });
  lines.SetBoolProp(tbpDoNotCalcFields, true);
  lines.SetIndexNumber(0);
  // The same id as both bounds limits the walk to this head's lines. A head without lines leaves
  // all sums at 0.
  lines.SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
  const RangeWalk range(lines);
  Sums sums{};
  for (lines.First(); !lines.Eof(); lines.Next()) {
    for (size_t i = 0; i < kTotals.size(); ++i) {
      sums[i] += lookups::FieldFloat(lines, kTotals[i].lineField);
    }
  }
  return sums;
}

bool Differs(double total, double sum) { return std::fabs(total - sum) > kSameTotal; }

}  // namespace

bool TvqDefaultDatabase::PjJournalHeadMatchWithLines(int32_t journalRecordId) {
  TvqTable& heads = tables::PjJournalHeadTable(*this);
  if (!lookups::FindExact(heads, 0, {Variant::Integer(journalRecordId)})) return true;
  // Summing moves only the line table; the head found above stays current for the reads that
  // follow.
  const Sums sums = SumLines(tables::PjJournalLineTable(*this), journalRecordId);
  for (size_t i = 0; i < kTotals.size(); ++i) {
    if (Differs(lookups::FieldFloat(heads, kTotals[i].headTotal), sums[i])) return false;
  }
  return true;
}

bool TvqDefaultDatabase::RecalculatePjJournalHeadWithLines(int32_t journalRecordId) {
  TvqTable& heads = tables::PjJournalHeadTable(*this);
  if (!lookups::FindExact(heads, 0, {Variant::Integer(journalRecordId)})) return true;
  const Sums sums = SumLines(tables::PjJournalLineTable(*this), journalRecordId);
  // True once the head is in edit mode. A head whose totals all agree is neither edited nor
  // posted, and the handler cancels only an edit that was begun.
  bool editing = false;
  try {
    for (size_t i = 0; i < kTotals.size(); ++i) {
      TvqField& total = *heads.vqFieldByName(kTotals[i].headTotal);
      // With a stored total of 10 and lines of 4 and 5, the field is set to 9; equal totals are
      // left untouched.
      if (!Differs(total.GetAsFloat(), sums[i])) continue;
      if (!editing) {
        heads.Edit();
        editing = true;
      }
      total.SetAsFloat(sums[i]);
    }
    // Inside the try block, so a failed post also cancels the edit before the error passes on.
    if (editing) heads.Post();
  } catch (...) {
    if (editing) heads.Cancel();
    throw;
  }
  return true;
}

}  // namespace brennic

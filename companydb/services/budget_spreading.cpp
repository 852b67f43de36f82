// Spreading or copying an amount over the budget lines of one group: the lines of the head that
// share the codes of the levels above the head's last level in use.
#include <array>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/row_locking.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "records/base_tables/budget_base_tables.h"

namespace brennic {
namespace {

constexpr int32_t kLevels = 4;
constexpr int32_t kWalkIndex = 1;

const char16_t* const kLevelFields[kLevels] = {u"BreakOn1", u"BreakOn2", u"BreakOn3",
                                                u"BreakOn4"};

// The filter conditions set on the walk table, deleted with its range on every way out.
class GroupWalk {
 public:
  // If a step throws here, the destructor will not run, because the object was never completed.
  // The catch therefore clears the conditions already made before passing the error on.
  GroupWalk(TvqTable& lines, int32_t headId, const std::array<String, kLevels>& values,
            int32_t sharedLevels)
      : fLines(lines) {
    fLines.SetIndexNumber(kWalkIndex);
    try {
      for (int32_t level = 0; level < sharedLevels; ++level) {
        fConditions.push_back(fLines.Filter(fLines.vqFieldByName(kLevelFields[level]),
                                            Variant::Str(values[level]), Eq, false));
      }
      fLines.SetFiltered(true);
      fLines.SetRange({Variant::Integer(headId)});
    } catch (...) {
      Restore();
      throw;
    }
  }
  ~GroupWalk() { Restore(); }
  GroupWalk(const GroupWalk&) = delete;
  GroupWalk& operator=(const GroupWalk&) = delete;

 private:
  // Clears the conditions, the range and the filtered state, but leaves the walk index selected.
  // It runs from the destructor, where an escaping error would end the program.
  void Restore() noexcept {
    try {
      fLines.CancelRange();
      for (auto it = fConditions.rbegin(); it != fConditions.rend(); ++it) fLines.DeleteFilter(*it);
      fConditions.clear();
      fLines.SetFiltered(false);
    } catch (...) {
      // Leaving the scope must not hide the error that ended it.
    }
  }

  TvqTable& fLines;
  std::vector<int> fConditions;
};

// How many levels of codes the group's lines share: the levels above the last one in use.
int32_t SharedLevels(const std::array<int32_t, kLevels>& kinds) {
  for (int32_t level = kLevels; level >= 2; --level) {
    if (kinds[level - 1] != 0) return level - 1;
  }
  return 0;
}

void SetBreakOnTypes(TvqTable& lines, const std::array<int32_t, kLevels>& kinds) {
  // A table of another class has no break types to set and is passed over without an error.
  auto* budgetLines = dynamic_cast<TBaseTableGEBudgetLine*>(&lines);
  if (budgetLines == nullptr) return;
  for (int32_t level = 1; level <= kLevels; ++level) {
    budgetLines->SetBreakOnType(level, kinds[level - 1]);
  }
}

// Counts what the current range and filter let through and leaves the table at its end, so the
// caller must go back to First.
int32_t CountRows(TvqTable& table) {
  int32_t rows = 0;
  for (table.First(); !table.Eof(); table.Next()) ++rows;
  return rows;
}

void BudgetSpreadOverGroup(TvqDefaultDatabase& company, int32_t headId, int32_t sequenceNumber,
                           const String& fieldName, double number, TvqTable* lineTable,
                           bool spread) {
  TvqTable& heads = tables::GEBudgetHeadTable(company);
  // A missing head or line ends the call with nothing written.
  if (!lookups::FindExact(heads, 0, {Variant::Integer(headId)})) return;
  TvqTable& companyLines = tables::GEBudgetHeadLine(company);
  if (!lookups::FindExact(companyLines, 0,
                          {Variant::Integer(headId), Variant::Integer(sequenceNumber)})) {
    return;
  }
  std::array<int32_t, kLevels> kinds{};
  // Copies of the codes, taken now because the walk may run on this same table and move it off the
  // line they come from.
  std::array<String, kLevels> values;
  for (int32_t level = 0; level < kLevels; ++level) {
    kinds[level] = lookups::FieldInteger(heads, kLevelFields[level]);
    values[level] = lookups::FieldText(companyLines, kLevelFields[level]);
  }
  SetBreakOnTypes(companyLines, kinds);
  TvqTable& lines = lineTable != nullptr ? *lineTable : companyLines;
  SetBreakOnTypes(lines, kinds);
  TvqField* field = lines.vqFieldByName(fieldName);  // an unknown name raises before any write
  const auto decimals = static_cast<int16_t>(company.CompanyDecimals());
  // Made before the transaction, so the filter and range are lifted after it has ended, also when
  // it fails.
  GroupWalk walk(lines, headId, values, SharedLevels(kinds));
  const int32_t count = CountRows(lines);
  // Also keeps the division below from dividing by zero.
  if (count == 0) return;
  // All lines are written in one transaction, so an error on one of them does not leave a
  // half-spread amount.
  RunInTransaction(*lines.Database(), [&] {
    // At two decimals, 100 over three lines gives a share of 33.33.
    const double share = spread ? RoundToDecimals(decimals, number / count) : number;
    double written = 0;
    int32_t position = 1;
    for (lines.First(); !lines.Eof(); lines.Next(), ++position) {
      double value = share;
      if (spread) {
        written += value;
        // The last line takes the rounding difference. For 100 over three, 99.99 is written and
        // the last line becomes 33.34; for 200, the shares of 66.67 make 200.01 and the last
        // becomes 66.66. Rounding the remainder drops floating-point noise that would otherwise
        // pass for a difference.
        const double remainder = RoundToDecimals(decimals, number - written);
        if (position == count && remainder != 0) value += remainder;
      }
      lines.Edit();
      try {
        field->SetAsFloat(value);
        lines.Post();
      } catch (...) {
        CancelQuietly(lines);  // the shared table object must not stay in edit
        throw;
      }
    }
  });
}

}  // namespace

void TvqDefaultDatabase::GEBudgetEvenOn(int32_t headId, int32_t sequenceNumber,
                                        const String& fieldName, double number,
                                        TvqTable* lineTable) {
  // The lines add up to the number, rounded to the company's decimals.
  BudgetSpreadOverGroup(*this, headId, sequenceNumber, fieldName, number, lineTable, true);
}

void TvqDefaultDatabase::GEBudgetSameOn(int32_t headId, int32_t sequenceNumber,
                                        const String& fieldName, double number,
                                        TvqTable* lineTable) {
  // Each line gets the full number, unrounded: 100 on three lines makes 300 in all.
  BudgetSpreadOverGroup(*this, headId, sequenceNumber, fieldName, number, lineTable, false);
}

}  // namespace brennic

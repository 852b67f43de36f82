// What a goods-receipt head reaches of its line table: the flags it sets around its own
// rewrites of the lines, the callback that runs on each line once the line is in edit state,
// the line's record (amounts, kind of line, item, warehouse, quantity) and the per-line steps of
// the two-pass calculation. Both receipt line classes implement it.
#pragma once

#include <functional>

namespace brennic {

class POrderJournalLineObject;

class TPoJournalLineLink {
 public:
  virtual ~TPoJournalLineLink() = default;

  bool InPriceCalcProcess = false;
  bool InBookingProcess = false;
  bool RecalcPriceNeeded = false;
  bool DoNoUpdateItemPrice = false;
  // Set by the head when the lines must take their VAT percent anew.
  bool TakeTaxPercentAnew = false;
  // Runs after a line is put into edit state; empty when the head rewrites nothing.
  std::function<void()> AfterEditCallback;

  // The bound record of the line; null before the first open.
  virtual POrderJournalLineObject* LineObj() const = 0;
  // Whether the line is of the posted table (which moves no warehouse counters).
  virtual bool IsPostedLine() const = 0;

  // Phase 0: the line's cost amounts from its input.
  virtual void CalcCostTotals() = 0;
  // Phase 1: the line's landed cost price at the head's rate, then its sales prices chosen anew.
  virtual void CalcCostPrice() = 0;
  virtual void DoPriceCalc() = 0;
};

}  // namespace brennic

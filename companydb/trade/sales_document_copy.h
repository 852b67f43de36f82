// A new open sales document (head, lines and chosen register payments) copied from an open or
// posted one: to repeat it, to turn it into another kind, or negated into its reversing credit
// document. Written in one transaction through the sales table classes, whose rules apply.
#pragma once

#include <cstdint>
#include <optional>

#include "companydb/trade/sales_line_types.h"
#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;

// What the caller changes on the copy; empty texts and a 0 date change nothing.
struct TUpdateSoFieldClass {
  String Customer;
  String SalesPerson;
  int32_t InvoiceDate = 0;  // packed
  bool RefreshPrice = false;
  // Copies the calculated fields of head and lines too, and no memos.
  bool CopyCalcField = false;
  bool CalcLine = false;
  String Address4;
  // "J..." (any case) marks the new head in use.
  String Inuse;
};

// The new head's record id, -1 when no source head has recordId. newSOType -1 keeps the
// source's sales type; updateField may be null. Reversing (changeSign) a project invoice
// (newSOType 4) without a project, or a credit document, raises before anything is written.
int32_t CopySoHead(TvqDefaultDatabase& database, int32_t recordId, bool posted, bool changeSign,
                   const TUpdateSoFieldClass* updateField, int32_t newSOType, bool skipValidate,
                   bool fixedPrice, bool copyAllPayments);

// How a copied line is recalculated: first by the caller's choice, then once more.
struct CopiedLineRecalculation {
  std::optional<TCalcLineType> byCaller;
  std::optional<TCalcLineType> then;
  bool thenFromExchange = false;  // sender Exchange, else Quantity
  bool operator==(const CopiedLineRecalculation&) const = default;
};
CopiedLineRecalculation ChooseCopiedLineRecalculation(bool changeSign,
                                                      const TUpdateSoFieldClass* updateField,
                                                      bool adminRecalculation, bool foreignCurrency);

}  // namespace brennic

// The kinds of sales document and of invoice: the codes stand in the head and line files.
#pragma once

#include <cstdint>

#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

// The stored code of a sales type (TComboBox_SalesType).
constexpr int32_t SalesTypeCode(TComboBox_SalesType type) { return static_cast<int32_t>(type); }

// The sales types the head's and the line's files test for.
inline constexpr int32_t kSoSalesOrder = SalesTypeCode(TComboBox_SalesType::_cbSOSalesOrder);
inline constexpr int32_t kSoBackOrder = SalesTypeCode(TComboBox_SalesType::_cbSOBackOrder);
inline constexpr int32_t kSoQuotation = SalesTypeCode(TComboBox_SalesType::_cbSOQuotation);
inline constexpr int32_t kSoProject = SalesTypeCode(TComboBox_SalesType::_cbSOProject);
inline constexpr int32_t kSoPosInvoice = SalesTypeCode(TComboBox_SalesType::_cbSOvqPosInvoice);

// TypeOfSalesOrder of a sales head; persistent, never renumber.
enum TypeOfSalesOrder : int32_t {
  kDebitInvoice = 0,
  kCreditInvoice = 1,
  kReturnedGoods = 2,
  kSettlement = 3,
  kReversedSettlement = 4,
};

// A settlement or its reversal.
constexpr bool IsSettlement(int32_t typeOfSalesOrder) {
  return typeOfSalesOrder == kSettlement || typeOfSalesOrder == kReversedSettlement;
}

// What a new head of a sales type takes: its Origin and the number series it draws its number
// from (0: none).
struct SalesTypeRow {
  int32_t origin;
  int32_t series;
};

// The row of a sales type; null for a type outside 0 to 8.
const SalesTypeRow* SalesTypeRowOf(int32_t salesType);

}  // namespace brennic

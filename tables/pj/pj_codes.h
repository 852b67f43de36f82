// Codes, control numbers and index numbers the project tables' files share. PERSISTENT: the
// values stand in the company's files.
#pragma once

#include <cstdint>

#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::pj {

// Memos are kept on page 0; a calculated memo field holds up to 2001 characters.
inline constexpr int32_t kMemoPage = 0;
inline constexpr int32_t kMemoTextSize = 2001;
// The action a memo page is stored with.
inline constexpr int32_t kMemoNoAction =
    static_cast<int32_t>(TComboBox_GEMemoAction::_cbGEMemoNone);
inline constexpr int32_t kMemoPrintWithLine =
    static_cast<int32_t>(TComboBox_GEMemoAction::_cbGEMemoPrintWithLine);

// JournalCode of a time and of a cost journal.
inline constexpr int32_t kTimeJournal = 0;
inline constexpr int32_t kCostJournal = 1;

// The transaction types of value list 61.
enum TransactionType : int32_t { kDayTime, kOverTime, kDrive, kDayPay, kCost, kPaidCost };

// The Origin of the transactions of a job journal and of a goods receipt.
inline constexpr int32_t kOriginJobJournal = 8;
inline constexpr int32_t kOriginGoodsReceipt = 13;

// Control numbers of the journal lines.
inline constexpr int32_t kTimeEntryForm = 34;  // 0 hours only, 1 times instead of overtime, 2 both
inline constexpr int32_t kReferenceFromEmployee = 137;
inline constexpr int32_t kToolsFeeEntered = 138;

// An employee at work has status 0; a stock item has item class 0.
inline constexpr int32_t kActiveEmployee = 0;
inline constexpr int32_t kStockItemClass = 0;

inline constexpr int32_t kItemsByNumber = 1;  // INITEMS (ItemCode)
inline constexpr int32_t kPostingHeadsById = 0;
inline constexpr int32_t kPostingLinesByTransaction = 1;  // PJGJLine (PjTransRecId, GlPostingType)

}  // namespace brennic::pj

// What several purchasing tables read alike: the line types of a goods-receipt journal, the
// origins of its inventory transactions, where the heads' and lines' memos are kept, and the keys
// and settings of the tables they look up.
#pragma once

#include <cstdint>

#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::po {

// PERSISTENT: LineInputType of a goods-receipt journal line.
inline constexpr int32_t kItemLine = 0, kCostLine = 1, kAccountLine = 2;

// PERSISTENT: the origins of a goods receipt's inventory transactions, open and posted.
inline constexpr int32_t kOriginOpenReceipt = 26, kOriginPostedReceipt = 27;

// PERSISTENT: a journal head's notes are page 0 of memo kind 300; a line's memo is page 101 of
// the kind of the line's number. The memo action (GEMemoAction) of a head's memos is none, a
// line's memo prints with the line.
inline constexpr int32_t kNotesMemo = 300, kNotesMemoPage = 0;
inline constexpr int32_t kLineMemoPage = 101;
inline constexpr int32_t kHeadMemoAction = 0, kLineMemoAction = 1;

// PERSISTENT: control number "INQUALITYCONTROL".
inline constexpr int32_t kCtrlQualityControl = 25765;

// PERSISTENT: index numbers. Vendors by Number; a goods-receipt journal's lines by HeadId and
// SequenceNumber, its cost invoices by head; the quality rows (SOMisc) by TableId, HeadRecordId
// and SequenceNumber, a journal's at sequence 1.
inline constexpr int32_t kVendorsByNumber = 1;
inline constexpr int32_t kJournalLinesByHead = 0;
inline constexpr int32_t kCostInvoicesByHead = 0;
inline constexpr int32_t kQualityRowsByOwner = 1;
inline constexpr int32_t kQualitySequence = 1;

// PERSISTENT: the reason codes' group.
inline constexpr int32_t kReasonCodeGroups =
    static_cast<int32_t>(TComboBox_GeGroups::_cbGroupReasonCode);

}  // namespace brennic::po

// Control numbers, memos, origins, views and index numbers the payables tables' files share.
// PERSISTENT: the values stand in the company's files.
#pragma once

#include <cstdint>

#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::ap {

inline constexpr int32_t kCtrlApprovedByCount = 74;  // "AP-APPROVEDBYCOUNT"
inline constexpr int32_t kCtrlApprovedStatus = 75;
inline constexpr int32_t kCtrlUseJobRequests = 17486;  // "PJ-USEJOBREQUESTSONAPILINES"
inline constexpr int32_t kCtrlEdiEanNumber = 16784;    // control string "EDI-EANNUMBER"

// The number series of invoice ids.
inline constexpr int32_t kInvoiceIdSeries = 10;

// A row's own memo and an invoice head's description in the company memos, each on page 0.
inline constexpr int32_t kMemoKind = 100;
inline constexpr int32_t kDescriptionMemo = 401;
inline constexpr int32_t kMemoPage = 0;
// The action a vendor's memo is stored with.
inline constexpr int32_t kMemoPrintWithLine =
    static_cast<int32_t>(TComboBox_GEMemoAction::_cbGEMemoPrintWithLine);

// The InvoiceOrigin of a head made from an e-document, and the Origin of the ledger rows an
// invoice makes.
inline constexpr int32_t kFromEDocument = 1;
inline constexpr int32_t kOriginInvoice = 9;
// The width the ledgers keep a voucher in.
inline constexpr int kVoucherWidth = 10;

// The invoice lines by (HeadId, SequenceNumber); the vendor balances by (Vendor, RecordType,
// Dim).
inline constexpr int32_t kInvoiceLinesByHead = 0;
inline constexpr int32_t kBalancesByVendor = 2;

// The views the fields look up.
inline constexpr int32_t kViewAccounts = 8192;
inline constexpr int32_t kViewDim1 = 10242;
inline constexpr int32_t kViewEmployees = 10250;
inline constexpr int32_t kViewReferences = 10257;
inline constexpr int32_t kViewVendorItems = 9226;
inline constexpr int32_t kViewCurrencies = 12046;

}  // namespace brennic::ap

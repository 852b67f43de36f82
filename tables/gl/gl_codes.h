// Journal types, line types, memo places and index numbers the ledger tables' files share.
// PERSISTENT: the values stand in the company's files.
#pragma once

#include <cstdint>

namespace brennic::gl {

// The JournalType of a customer, a vendor and a donation journal.
inline constexpr int32_t kCustomerJournal = 1;
inline constexpr int32_t kVendorJournal = 2;
inline constexpr int32_t kDonationJournal = 8;
// The journal types of lottery tickets and of their reversals.
inline bool IsLotteryTicket(int32_t journalType) { return journalType == 10 || journalType == 11; }

// The LineType of the lines the program adds to an entered line.
inline constexpr int32_t kVatLine = 1;
inline constexpr int32_t kOffsetLine = 5;
inline constexpr int32_t kOffsetVatLine = 6;
inline constexpr int32_t kExchangeDifferenceLine = 7;

// A journal line's memo is kept under its fixed line number, on this page.
inline constexpr int32_t kLineMemoPage = 100;

// The size of a name field a ledger table adds.
inline constexpr int32_t kNameSize = 41;

// The accounts by Number; the file links by (TableId, TableRecordId, MiscId); the journal
// lines' extensions (GLJLINEX) and the journal lines (GLJLINE) by (HeadId, SequenceNumber).
inline constexpr int32_t kAccountsByNumber = 1;
inline constexpr int32_t kFileLinksByRecord = 1;
inline constexpr int32_t kExtensionByLine = 0;
inline constexpr int32_t kJournalLinesBySequence = 0;

}  // namespace brennic::gl

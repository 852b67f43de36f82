// What the claim services share: the keys of the claim heads and lines and of the transactions
// they claim, the stored values they test, and their reach into the claim lines.
#pragma once

#include <cstdint>

namespace brennic {

class TvqDefaultDatabase;
class TvqTable;

namespace claims {

// PERSISTENT: index numbers of the posted and unposted claim heads and lines, the paid claims,
// the customer transactions and the member-fee transactions.
inline constexpr int32_t kHeadsById = 0, kHeadsByNumber = 3, kHeadsByClaim = 6;
inline constexpr int32_t kLinesByHead = 0;
inline constexpr int32_t kPaidByNumber = 1;
inline constexpr int32_t kTransactionsById = 0;
inline constexpr int32_t kFeeTransByClaim = 15;

// PERSISTENT: a head's TypeOfClaim and a posted head's ClaimStatus; the payment mode of bank
// claims.
inline constexpr int32_t kDropClaim = 1;
inline constexpr int32_t kPostedOpen = 3, kPostedDropped = 7;
inline constexpr const char16_t* kBankClaimMode = u"IB";

// The company's posted or unposted claim-line table on index 0, ranged on the head's lines; the
// caller cancels the range where it must not stay.
TvqTable& LinesOfHead(TvqDefaultDatabase& db, int32_t headId, bool posted);

// Sets the integer field of the current row and posts; a failed post cancels the edit.
void SetAndPost(TvqTable& table, const char16_t* field, int32_t value);

}  // namespace claims
}  // namespace brennic

// The persistent ids of the settings that tests of more than one file write or read.
#pragma once

#include <cstdint>

namespace brennic::test {

constexpr int32_t kGeDim1 = 2;                // control number "GE-DIM1"
constexpr int32_t kGeDim2 = 3;                // "GE-DIM2"
constexpr int32_t kDataVersion = 6;           // "GE-DATAVERSION"
constexpr int32_t kCompanyCurrencyCode = 35;  // control string "GE-COMPANYCURRENCYCODE"
constexpr int32_t kDataVersionControl = 64;   // "GE-DATAVERSIONCONTROL"
constexpr int32_t kMemberSystemType = 24695;  // "ORMEMBERSYSTEMTYPE"
constexpr int32_t kMembershipCompanyGroup = 24728;  // control string "OR-MEMBERSHIPCOMPANYGROUP"
constexpr int32_t kMaxPaymentCount = 24748;   // "VOVI-MAXPAYMENTCOUNT", default 500
constexpr int32_t kVqVersion = 28672;         // "VQ-VERSION", of the SYSTEM folder

}  // namespace brennic::test

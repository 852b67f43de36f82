// Plain records the company services copy a company's data into.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {

// A company's address, in this field order.
struct TCompanyRecord {
  String Company, Name, Address1, Address2, Address3, Address4, ZipCode, City, Phone, SSNumber,
      VSKNumber, Email, URL, IfDefString;
};

// Persistent: the length of a GeComp record, which callers copy whole.
inline constexpr size_t kGeCompanyRecSize = 781;
// The raw GeComp record in the layout of GeCompanyObject.
using GeCompanyRec = std::array<uint8_t, kGeCompanyRecSize>;

// The raw record of a bank-account row, as long as the table's record.
using GLBankAccountRec = std::vector<uint8_t>;

// The slip-printing options of a company.
struct TSlipSetupRecord {
  bool CenterAlignHeaderOnSlip = false;
  String ClaimNoteFootnote, SlipFootNote, SlipFootNote1, SlipFootNote2, SlipFootNote3;
  String DryCleanFootNote1, DryCleanFootNote2, DryCleanFootNote3;
  String CashPayCustomer;
  int32_t QuantityDecimals = 0, AmountDecimals = 0, InvoicePrintType = 0;
};

}  // namespace brennic

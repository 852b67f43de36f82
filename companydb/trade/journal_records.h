// The plain records that the VAT split and the exchange difference of journal lines work on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

// A short string of at most N characters (cp1252) with its length byte, as a packed record holds
// it. Set cuts a longer text to N characters.
template <size_t N>
struct FixedShortString {
  uint8_t length = 0;
  char chars[N] = {};

  String Get() const { return FromAnsi(AnsiStr(chars, length)); }
  void Set(const String& text) {
    const AnsiStr bytes = ToAnsi(text);
    length = static_cast<uint8_t>(bytes.size() < N ? bytes.size() : N);
    for (size_t i = 0; i < N; ++i) chars[i] = i < length ? bytes[i] : '\0';
  }
};

// One line that CreateTax splits into a base line and a VAT line, in this field order.
struct TTaxLineRec {
  FixedShortString<4> TaxCode;
  FixedShortString<12> Dim1, Dim2, Dim3;
  FixedShortString<10> Account;
  FixedShortString<12> SubAccount;
  int32_t JournalDate = 0;  // packed
  TComboBox_JournalLineType JournalType = TComboBox_JournalLineType::_cbJLineGeneralLedger;
  TComboBox_TaxGroup TaxGroup = TComboBox_TaxGroup::_cbNoTaxGroup;
  TComboBox_JournalLineCode Code = TComboBox_JournalLineCode::_cbJLineOrinary;
  FixedShortString<4> CurrencyCode;
  double CurAmount = 0;  // in the line's currency; net after CreateTax
  double Amount = 0;     // in the company's currency
  double Exchange = 0;   // local amount = currency amount x Exchange
  double InputAmount = 0;  // as entered, VAT included
  double TaxPercent = 0;
  double PercentageOfVATUsed = 0;
  double MixedBuisnessRatio = 0;  // deductible share of input VAT, 0 to 100
  double ContractBuisnessRatio = 0;
};

// The raw record of a general-ledger journal line, in the layout of the journal-line table's
// definition (GLJournalLineObject), as long as that table's record.
using GLJournalLineRec = std::vector<uint8_t>;

}  // namespace brennic

// Running numbers of a company, handed out by TvqDefaultDatabase (the "document numbering"
// methods of default_database.h, document_numbering.cpp):
//   - number series: rows of GENUMBER found by key, Number the last number handed out;
//   - text counters: control strings whose Text ends in a number (vouchers, jobs, customers...).
// Every update of a series row or a text counter holds the row's waiting record lock from before
// the value is read until after it is written, so two processes never hand out one number.
// Only a series row that is still missing is inserted without a lock: when two processes insert
// it at once, the loser finds the winner's row and counts in it under its lock.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/text.h"

namespace brennic {

// Series ids named by the numbering. PERSISTENT (the keys are GetGeNumbersKey's).
inline constexpr int32_t kGeNumbersBssNumber = 2;          // "AR-BSSNUMBER", wraps after 999999
inline constexpr int32_t kGeNumbersGiroNumber = 13;        // "AR-GIRONUMBER"
inline constexpr int32_t kGeNumbersApplicationNumber = 40;  // "OR-APPLICATIONNUMBER"

// The longest text a text counter of the control-string id may grow to.
size_t SpecialVoucherNumberMaxLength(int32_t ctrlString);
// Refuses a counter whose next number needs more characters than its largest length: it would
// answer the same number again, and hand it out twice.
[[noreturn]] void RaiseCounterFull(const String& key, size_t maxLength);
// The next customer or vendor number after the counter's text: its trailing number plus one,
// right-aligned in 12 characters; the text unchanged when it has no trailing number. Raises
// RaiseCounterFull for the counter key when the number would need more than 12 characters.
String NextAccountNumber(const String& text, const String& key);

class TvqDefaultDatabase;
// The next automatic customer or vendor number of the counter (a control string) under the
// waiting lock of its row; empty when the row is missing. Raises, storing nothing, when the
// next number would be longer than 12 characters.
String NextAutoAccountNumber(TvqDefaultDatabase& database, int32_t ctrlString);

}  // namespace brennic

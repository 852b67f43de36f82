// Index 8 of the goods-receipt lines is (POJournalFixedNumber, the line's fixed number). Its
// second segment is the 4 bytes of LineFixedSeqNumber inside the fixed filler, where no field of
// the record starts, so the kernel builds its key and range lists with the first part only; this
// adds the buffer field over those bytes whenever the index becomes current, so that a search or
// a range on the index takes both numbers (built in journal_line_tables.cpp).
#pragma once

#include <cstdint>
#include <memory>

namespace brennic {

class TvqField;
class TvqTable;

inline constexpr int32_t kLinesByReceiptAndFixedNumber = 8;

class TLineFixedNumberKey {
 public:
  TLineFixedNumberKey();
  ~TLineFixedNumberKey();
  TLineFixedNumberKey(const TLineFixedNumberKey&) = delete;
  TLineFixedNumberKey& operator=(const TLineFixedNumberKey&) = delete;

  // After the table opened or changed its index: with index 8 current, the set-key, range-start
  // and range-end lists that hold the receipt's number alone gain the line's fixed number.
  void Extend(TvqTable& lines);

 private:
  // The fixed number's bytes, compare field of the key and range fields.
  std::unique_ptr<TvqField> fBytes;
};

}  // namespace brennic

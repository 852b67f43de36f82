// A scan of one of the database's shared ledger tables over a key range. While it lives only
// the fields it names are read; when it ends, also by an error, the table reads all its fields
// again and its range and filters are gone.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"
#include "platform/variant.h"

namespace brennic {

class TvqTable;

class TLedgerScan {
 public:
  TLedgerScan(TvqTable& table, int32_t indexNumber, const std::vector<String>& fields,
              const std::vector<Variant>& start, const std::vector<Variant>& end);
  ~TLedgerScan();
  TLedgerScan(const TLedgerScan&) = delete;
  TLedgerScan& operator=(const TLedgerScan&) = delete;

 private:
  void GiveBack() noexcept;

  TvqTable& fTable;
};

}  // namespace brennic

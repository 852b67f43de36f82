// A property-tax save failed at each of its writes in turn: the record manager refuses the nth
// insert, update or delete, and every record of the files a save may touch is compared with what
// it was before.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "db/table/table.h"
#include "support/plain_table.h"
#include "support/refused_write.h"
#include "tables/property_tax_messages.h"

namespace brennic::test {

// Every record of the registers, the assessments and the customers, byte for byte, in file order.
inline std::vector<std::vector<uint8_t>> PropertyTaxRecords(TvqDatabase* database) {
  std::vector<std::vector<uint8_t>> records;
  for (const char16_t* file : {u"GLFASTAL", u"GLFASTGD", u"GLFASTEG", u"GLFASTSK", u"ARCUST"}) {
    auto table = OpenPlainTable(database, file);
    for (table->First(); !table->Eof(); table->Next()) {
      std::vector<uint8_t> record(table->RecFixedSize());
      table->GetCurrentRecord(record.data());
      records.push_back(std::move(record));
    }
  }
  return records;
}

// Runs the save with its first write refused, then its second, and so on, until a run goes
// through: each failed run must show one error, answer false and leave every record as it was.
// Returns the writes the save that went through made.
inline int FailEachWriteOf(TvqDatabase* database, PropertyTaxMessages& messages,
                           const std::function<bool()>& save) {
  const std::vector<std::vector<uint8_t>> before = PropertyTaxRecords(database);
  for (int n = 0;; ++n) {
    SCOPED_TRACE(testing::Message() << "write " << n + 1 << " refused");
    messages.errors.clear();
    bool saved = false, refused = false;
    {
      const RefusedWrite refusal(n);
      try {
        saved = save();
      } catch (...) {
        ADD_FAILURE() << "the save raised instead of showing its error";
      }
      refused = RefusedWrite::Refused();
    }
    if (!refused) {
      EXPECT_TRUE(saved);
      EXPECT_TRUE(messages.errors.empty());
      return n;
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(messages.errors.size(), 1u);
    EXPECT_EQ(PropertyTaxRecords(database), before);
    if (n > 1000) {
      ADD_FAILURE() << "the save never went through";
      return n;
    }
  }
}

}  // namespace brennic::test

// A company database that records the sales-line calculations asked of it instead of making
// them: the sender, the find-new-price flag and the kind, for tests of when a line recalculates.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/trade/sales_line_types.h"
#include "db/field/field.h"

namespace brennic::test {

struct Call {
  String sender;
  bool findNewPrice;
  TCalcLineType kind;
  bool operator==(const Call&) const = default;
};

inline void PrintTo(const Call& call, std::ostream* out) {
  *out << ToUtf8(call.sender) << (call.findNewPrice ? " new prices " : " same prices ")
       << static_cast<int>(call.kind);
}

class RecordingDatabase : public TvqDefaultDatabase {
 public:
  void CalculateSalesLine(SOHeadObject&, SOLineObject&, ARCustomerObject&, InItemObject&,
                          TvqField* sender, bool findNewPrice, TCalcLineType kind, bool oldvalueCheck,
                          bool doNotRound) override {
    EXPECT_TRUE(oldvalueCheck);
    EXPECT_FALSE(doNotRound);
    calls.push_back({sender != nullptr ? sender->FieldName() : String(u"(none)"), findNewPrice, kind});
  }
  std::vector<Call> calls;
};

// The fixture's database of company ALFA replaced by a recording one on the same folders.
inline RecordingDatabase* UseRecordingDatabase(std::unique_ptr<TvqDefaultDatabase>& database) {
  auto recording = std::make_unique<RecordingDatabase>();
  recording->SetDirectory(database->Directory());
  recording->SetTableDefPath(database->TableDefPath());
  recording->SetCompany(u"ALFA");
  recording->SetCountryDependentCode(u"IS");
  recording->UserId = u"Admin";
  database.reset();
  RecordingDatabase* recorder = recording.get();
  database = std::move(recording);
  database->SetConnected(true);
  return recorder;
}

}  // namespace brennic::test

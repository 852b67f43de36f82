// Shared pieces of the table tests: a connected database over a temporary folder that holds both
// the data files and their definitions, and a spy on the record-manager calls.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "db/database.h"
#include "db/database_error.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "support/table_fixture.h"
#include "support/temp_dir.h"

namespace brennic::test {

// One recorded call: the operation and the key number; for extended gets also the number of
// records asked for and the whole request.
struct SpiedCall {
  uint16_t operation;
  int8_t keyNumber;
  uint16_t recordsAsked;
  std::vector<uint8_t> request;
};

// One filter term of an extended-get request.
struct RequestTerm {
  uint8_t type;
  uint16_t length, offset;
  uint8_t comparison, connector;
  std::vector<uint8_t> value;
};
struct ExtendedRequestView {
  uint16_t rejectCount = 0;
  std::vector<RequestTerm> terms;
};
ExtendedRequestView ParseRequest(const std::vector<uint8_t>& request);

// Records every call and forwards it to the engine unless answer gives a status (-1: forward).
class CallSpy {
 public:
  CallSpy();
  ~CallSpy();
  std::vector<SpiedCall> calls;
  std::function<int16_t(uint16_t operation)> answer;
  int Count(uint16_t operation) const;
};

class TableTest : public ::testing::Test {
 protected:
  TableTest();
  ~TableTest() override;
  std::unique_ptr<TvqTable> NewTable(const String& fileName = u"SAMPLE.DAT");
  // The sample table with rows id 1..n, Grp = id % 7, Code = "C" + 5 digits of (n - id).
  void CreateSample(int rows, const String& fileName = u"SAMPLE.DAT");
  String Dir() const { return dir.File(u""); }

  TempDir dir;
  TvqDatabase db;
};

// The RecordId of each record the table reads from its first to its end.
std::vector<int32_t> Walk(TvqTable& t);
// Every record's bookmark, in the table's order.
std::vector<TBookmark> Bookmarks(TvqTable& t);
// The records the client-side check lets through, sorted: each record of all visited by its
// bookmark, which reads it whatever the filter says.
std::vector<int32_t> ClientFold(TvqTable& t, const std::vector<TBookmark>& all);
// The extended-get requests among the spied calls.
std::vector<ExtendedRequestView> Requests(const CallSpy& spy);

// The error number and message of what action throws (0 and "" when it throws nothing).
std::pair<int32_t, String> ErrorOf(const std::function<void()>& action);

}  // namespace brennic::test

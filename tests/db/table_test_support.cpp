/*
 * Records the engine calls that tables make and supplies the sample data and reading helpers of
 * the table tests. While a CallSpy lives, calls go to SpyEntry, which notes them and then takes
 * the test's answer or forwards them to BTRCALLID. SpyEntry reaches the spy through one static
 * pointer, so two spies at once would displace each other. ParseRequest takes a noted request
 * apart, both to find the record count behind its terms and to give tests the terms.
 */
#include "db/table_test_support.h"

#include <algorithm>
#include <cstring>

#include "db/field/field.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "platform/numbers.h"

namespace brennic::test {
namespace {

CallSpy* gSpy = nullptr;

int16_t SpyEntry(uint16_t operation, void* positionBlock, void* dataBuffer, uint32_t* dataLength,
                 void* keyBuffer, uint8_t keyLength, int8_t keyNumber, void* clientId) {
  uint16_t asked = 0;
  std::vector<uint8_t> request;
  if (operation == engine::kOpGetNextExtended || operation == engine::kOpGetPreviousExtended) {
    const auto* p = static_cast<const uint8_t*>(dataBuffer);
    uint16_t total;
    std::memcpy(&total, p, 2);
    // The first two bytes hold the length of the whole request. It is copied before the call is
    // forwarded because an extended get returns its records in the same buffer.
    request.assign(p, p + total);
    size_t at = 8;
    // Steps over the terms to the count that follows them. With one term of a 4-byte value that is
    // 8 + 7 + 4 = 19.
    for (const RequestTerm& t : ParseRequest(request).terms) at += 7 + t.length;
    std::memcpy(&asked, p + at, 2);
  }
  gSpy->calls.push_back({operation, keyNumber, asked, std::move(request)});
  if (gSpy->answer) {
    const int16_t status = gSpy->answer(operation);
    // Zero is an answer too: the caller then sees success although the engine was not called.
    if (status >= 0) return status;
  }
  return BTRCALLID(operation, positionBlock, dataBuffer, dataLength, keyBuffer, keyLength,
                   keyNumber, clientId);
}

}  // namespace

ExtendedRequestView ParseRequest(const std::vector<uint8_t>& request) {
  auto u16 = [&](size_t at) { return static_cast<uint16_t>(request[at] | (request[at + 1] << 8)); };
  ExtendedRequestView view;
  view.rejectCount = u16(4);
  const uint16_t count = u16(6);
  size_t at = 8;
  for (uint16_t i = 0; i < count; ++i) {
    RequestTerm t{request[at], u16(at + 1), u16(at + 3), request[at + 5], request[at + 6], {}};
    t.value.assign(request.begin() + static_cast<std::ptrdiff_t>(at + 7),
                   request.begin() + static_cast<std::ptrdiff_t>(at + 7 + t.length));
    at += 7 + t.length;
    view.terms.push_back(std::move(t));
  }
  return view;
}

CallSpy::CallSpy() {
  // Set before the entry is installed, since SpyEntry uses the pointer unchecked. The destructor
  // undoes the two steps in reverse.
  gSpy = this;
  SetRecordManagerEntry(&SpyEntry);
}

CallSpy::~CallSpy() {
  SetRecordManagerEntry(nullptr);
  gSpy = nullptr;
}

int CallSpy::Count(uint16_t operation) const {
  int n = 0;
  for (const SpiedCall& c : calls) n += c.operation == operation;
  return n;
}

TableTest::TableTest() {
  db.SetDirectory(Dir());
  db.SetTableDefPath(Dir());
  db.SetConnected(true);
}

// Disconnects while the database and its folder still exist; the members are destroyed after this
// body, db before dir.
TableTest::~TableTest() { db.SetConnected(false); }

std::unique_ptr<TvqTable> TableTest::NewTable(const String& fileName) {
  auto table = std::make_unique<TvqTable>(&db);
  table->SetTableName(fileName);
  return table;
}

void TableTest::CreateSample(int rows, const String& fileName) {
  std::vector<SampleRow> sample;
  for (int id = 1; id <= rows; ++id) {
    // Adding 100000 and cutting the first digit keeps the leading zeros. With 3 rows, id 1 gives
    // 100002 and so C00002, and id 3 gives C00000: codes fall as ids rise.
    const String digits = IntToStr(100000 + rows - id).substr(1);
    sample.push_back({id, "C" + std::string(digits.begin(), digits.end()), id % 7, id * 1.5, 0});
  }
  CreateSampleTable(Dir(), fileName, sample);
}

std::vector<int32_t> Walk(TvqTable& t) {
  std::vector<int32_t> ids;
  TvqField* id = t.vqFieldByName(u"RecordId");
  for (t.First(); !t.Eof(); t.Next()) ids.push_back(id->GetAsInteger());
  return ids;
}

std::vector<TBookmark> Bookmarks(TvqTable& t) {
  std::vector<TBookmark> all;
  for (t.First(); !t.Eof(); t.Next()) all.push_back(t.GetBookmark());
  return all;
}

std::vector<int32_t> ClientFold(TvqTable& t, const std::vector<TBookmark>& all) {
  std::vector<int32_t> ids;
  TvqField* id = t.vqFieldByName(u"RecordId");
  for (TBookmark bookmark : all) {
    t.GotoBookmark(bookmark);
    const int32_t at = id->GetAsInteger();
    // CheckRangeValid answers true for a record that the filter turns away, hence the negation.
    if (!t.CheckRangeValid()) ids.push_back(at);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<ExtendedRequestView> Requests(const CallSpy& spy) {
  std::vector<ExtendedRequestView> out;
  for (const SpiedCall& call : spy.calls) {
    // SpyEntry fills the request for extended gets alone, so an empty one marks any other
    // operation.
    if (!call.request.empty()) out.push_back(ParseRequest(call.request));
  }
  return out;
}

std::pair<int32_t, String> ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EvqDatabaseError& e) {
    return {e.ErrorNumber(), e.Message()};
  }
  return {0, String()};
}

}  // namespace brennic::test

// A table of fixed 200-byte records walked first to last through TvqTable (plain reads, then
// batched extended reads) and, in the same run, through the raw record-manager calls the table
// makes for each walk. Prints both rates, their ratio and the conditions of the run.
//
//   table_walk_bench [records]      (default 1,000,000)
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_file_layout.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "db/table_def_records.h"
#include "engine/engine_codes.h"
#include "platform/filesystem.h"

namespace {

using namespace brennic;
using WallClock = std::chrono::steady_clock;

constexpr uint16_t kRecordSize = 200;
// Bounds a batch of extended reads; main derives the number of records per batch from it.
constexpr uint32_t kReadBufferSize = 8192;

void Put16(std::vector<uint8_t>& v, size_t at, uint16_t x) {
  v[at] = static_cast<uint8_t>(x);
  v[at + 1] = static_cast<uint8_t>(x >> 8);
}

// The state that one client's calls share. The open file's position lives in the block, so open,
// reads and close of a walk must go through the same Session. Request and reply both use data, so
// each call can overwrite what the one before left there.
struct Session {
  TTableClientID id;
  TPositionBlock block;
  KeyBufferType key;
  std::vector<uint8_t> data = std::vector<uint8_t>(kReadBufferSize, 0);
  Session() { InitProbeClientId(id); }
  // Returns only the status; a record or reply is to be picked up from data before the next call.
  // The length must not exceed kReadBufferSize.
  int16_t Call(uint16_t op, uint32_t length, int8_t keyNumber = 0) {
    return CallBtrieve(op, block.bytes, data.data(), length, key.bytes, keyNumber, id);
  }
};

void WriteDefinition(const std::string& path) {
  // The two fields together must fill kRecordSize: 4 + 196 = 200.
  std::vector<TTableFieldDefRec> fields = {MakeTableFieldDefRec(u"RecordId", 1004, 0, 4, false, 0),
                                           MakeTableFieldDefRec(u"Rest", 1018, 4, 196, false, 0)};
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(fields.data(), sizeof(TTableFieldDefRec), fields.size(), f);
  std::fclose(f);
}

bool CreateFile(const std::string& path, int records) {
  Session s;
  const std::vector<uint8_t> createBuffer = bench::OneIntegerKeyFileLayout(kRecordSize);
  std::memcpy(s.data.data(), createBuffer.data(), createBuffer.size());
  PutFileName(s.key, FromUtf8(path));
  if (s.Call(engine::kOpCreate, static_cast<uint32_t>(createBuffer.size())) != 0) return false;
  // The key buffer carries the file name for both create and open, so it is set again here and
  // does not depend on what create left in it.
  PutFileName(s.key, FromUtf8(path));
  if (s.Call(engine::kOpOpen, 0) != 0) return false;
  for (int id = 1; id <= records; ++id) {
    // Inserts are grouped 10,000 to a transaction. With 25,000 records, transactions begin at ids
    // 1, 10001 and 20001, and the last one ends at 25000 through the id == records test below.
    if ((id - 1) % 10000 == 0 && s.Call(engine::kOpBeginTransaction, 0) != 0) return false;
    // The whole record is refilled for each insert, then the id goes over its first four bytes and
    // a zero over its last, which ends the text.
    std::memset(s.data.data(), 'x', kRecordSize);
    std::memcpy(s.data.data(), &id, 4);
    s.data[kRecordSize - 1] = 0;
    if (s.Call(engine::kOpInsert, kRecordSize) != 0) return false;
    if ((id % 10000 == 0 || id == records) && s.Call(engine::kOpEndTransaction, 0) != 0) return false;
  }
  return s.Call(engine::kOpClose, 0) == 0;
}

double Seconds(WallClock::time_point since) {
  return std::chrono::duration<double>(WallClock::now() - since).count();
}

// Get greater or equal, then get next and get position per record.
int RawPlainWalk(const std::string& path) {
  Session s;
  PutFileName(s.key, FromUtf8(path));
  s.Call(engine::kOpOpen, 0);
  // After the open, the key buffer still holds the file name. Left there, its bytes would be taken
  // as the id to search from, and the walk might not start at the first record.
  s.key = KeyBufferType();
  int n = 0;
  int16_t status = s.Call(engine::kOpGetGreaterOrEqual, kRecordSize);
  while (status == 0) {
    ++n;
    // The position goes into separate buffers, so the record and key in the session stay as the
    // last read left them. Its value is not used; the call is made for its cost.
    uint8_t position[4];
    uint32_t length = 4;
    KeyBufferType unused;
    CallBtrieve(engine::kOpGetPosition, s.block.bytes, position, length, unused.bytes, 0, s.id);
    // Any non-zero status ends the loop, the end of the file as well as an error. main tells them
    // apart by comparing the count with the number of records.
    status = s.Call(engine::kOpGetNext, kRecordSize);
  }
  s.Call(engine::kOpClose, 0);
  return n;
}

// Get greater or equal, then batches of get next extended of whole records.
int RawExtendedWalk(const std::string& path, uint16_t batch) {
  Session s;
  PutFileName(s.key, FromUtf8(path));
  s.Call(engine::kOpOpen, 0);
  s.key = KeyBufferType();
  int n = 0;
  int16_t status = s.Call(engine::kOpGetGreaterOrEqual, kRecordSize);
  // The first read has already placed the cursor on record 1 without counting it, so the first
  // batch has to include the current record. Later batches start after it, or the last record of
  // each batch would be counted twice.
  bool useCurrent = true;
  while (status == 0) {
    std::vector<uint8_t> request(18, 0);
    Put16(request, 0, 18);
    request[2] = useCurrent ? 'U' : 'E';
    request[3] = useCurrent ? 'C' : 'G';
    Put16(request, 4, 250);
    Put16(request, 8, batch);
    Put16(request, 10, 1);
    Put16(request, 12, kRecordSize);
    // The request is built and copied in again each round, because the reply comes back in the
    // same buffer.
    std::memcpy(s.data.data(), request.data(), request.size());
    status = s.Call(engine::kOpGetNextExtended, kReadBufferSize);
    uint16_t count;
    std::memcpy(&count, s.data.data(), 2);
    // The count is added before the loop tests the status, so a short last batch that arrives with
    // an end-of-file status still counts: 100 records come as 39, 39 and 22.
    n += count;
    useCurrent = false;
    // Stops the loop if a call reports success but brings no records.
    if (count == 0) break;
  }
  s.Call(engine::kOpClose, 0);
  return n;
}

int TableWalk(TvqDatabase& db, bool batched) {
  TvqTable table(&db);
  table.SetTableName(u"WALK.DAT");
  // The handler accepts each record and does nothing else. It is the only difference between the
  // two table walks, and it is set before Open.
  if (batched) table.OnRecordRead = [](TvqTable&, int32_t) { return true; };
  table.Open();
  int n = 0;
  for (table.First(); !table.Eof(); table.Next()) ++n;
  return n;
}

// The ratio compares times, not rates: 0.5 s through the table against 0.4 s raw gives 1.25, a
// quarter more time for the table.
void Report(const char* what, int records, double tableSeconds, double rawSeconds) {
  std::printf("%-9s table %10.0f records/s   raw engine %10.0f records/s   table/raw time %.2f\n",
              what, records / tableSeconds, records / rawSeconds, tableSeconds / rawSeconds);
}

}  // namespace

int main(int argc, char** argv) {
  const int records = argc > 1 ? std::atoi(argv[1]) : 1000000;
  // The process id in the name keeps runs at the same time out of each other's folders.
  const std::string dir = (std::filesystem::temp_directory_path() /
                           ("table-walk-bench-" + std::to_string(getpid())))
                              .string() + "/";
  std::filesystem::create_directories(dir);
  WriteDefinition(dir + "WALK.TAB");
  const std::string file = dir + "WALK.DAT";
  const auto built = WallClock::now();
  if (!CreateFile(file, records)) {
    std::fprintf(stderr, "could not build %s\n", file.c_str());
    return 1;
  }
  // Each record in a reply takes 6 bytes besides its data, and the reply starts with a 2-byte
  // count: 8190 / 206 gives 39 whole records.
  const uint16_t batch = static_cast<uint16_t>((kReadBufferSize - 2) / (kRecordSize + 6));
  std::printf("records %d of %u bytes, one integer key, read buffer %u bytes (%u per batch), "
              "SQLite %s, built in %.1f s%s\n",
              records, kRecordSize, kReadBufferSize, batch, sqlite3_libversion(), Seconds(built),
#ifdef NDEBUG
              ""
#else
              ", DEBUG BUILD (use scripts/bench.sh)"
#endif
  );
  TvqDatabase db;
  db.SetDirectory(FromUtf8(dir));
  db.SetTableDefPath(FromUtf8(dir));
  db.SetConnected(true);
  for (bool batched : {false, true}) {
    auto start = WallClock::now();
    const int viaTable = TableWalk(db, batched);
    const double tableSeconds = Seconds(start);
    start = WallClock::now();
    const int viaRaw = batched ? RawExtendedWalk(file, batch) : RawPlainWalk(file);
    const double rawSeconds = Seconds(start);
    // Both counts must match before a rate is printed, since a walk that stopped early would look
    // too fast.
    if (viaTable != records || viaRaw != records) {
      std::fprintf(stderr, "walks read %d and %d of %d records\n", viaTable, viaRaw, records);
      return 1;
    }
    Report(batched ? "extended" : "plain", records, tableSeconds, rawSeconds);
  }
  // Disconnects before the folder under the database is deleted.
  db.SetConnected(false);
  std::filesystem::remove_all(dir);
  return 0;
}

// A full rebuild of one table (template copy, record transfer, index rebuild, rename) against a
// plain copy of the file and against SQLite's own bulk copy (INSERT ... SELECT) of the same
// records. Run: table_rebuild_bench [records] (default 1,000,000).
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "db/record_manager_calls.h"
#include "db/table_def_records.h"
#include "engine/engine_codes.h"
#include "platform/filesystem.h"
#include "upgrade/table_sync.h"

using namespace brennic;

namespace {

// Ends the process at the first non-zero status, so no timing is printed for a table that was not
// fully built.
void Check(int16_t status, const char* what) {
  if (status != 0) {
    std::fprintf(stderr, "%s: status %d\n", what, status);
    std::exit(1);
  }
}

// Stores the low byte first whatever the host's byte order: 4096 goes in as 0x00, 0x10.
void Put16(std::vector<uint8_t>& v, size_t at, uint16_t x) {
  v[at] = static_cast<uint8_t>(x);
  v[at + 1] = static_cast<uint8_t>(x >> 8);
}

// Record 64 bytes: id (key 0), group (key 1, duplicates), text.
void Create(const String& path, uint16_t length) {
  // A 16-byte file part followed by one 16-byte part for each of the two keys; bytes not set below
  // stay zero.
  std::vector<uint8_t> spec(16 + 32, 0);
  Put16(spec, 0, length);
  Put16(spec, 2, 4096);
  spec[4] = 2;
  spec[5] = 0x95;
  // Key positions count from 1, so position 1 with length 4 is the id at record offset 0.
  Put16(spec, 16, 1), Put16(spec, 18, 4), Put16(spec, 20, engine::kKeyExtendedType), spec[26] = engine::kTypeInteger;
  // Position 5 is the group at record offset 4. It must allow duplicates, because Fill gives the
  // whole table only 97 different group values.
  Put16(spec, 32, 5), Put16(spec, 34, 4), Put16(spec, 36, engine::kKeyExtendedType | engine::kKeyDuplicates),
      spec[42] = engine::kTypeInteger;
  KeyBufferType key;
  PutFileName(key, path);
  TTableClientID id;
  InitProbeClientId(id);
  TPositionBlock block;
  uint32_t n = static_cast<uint32_t>(spec.size());
  Check(CallBtrieve(engine::kOpCreate, block.bytes, spec.data(), n, key.bytes, 0, id), "create");
}

// Loads the table in batches of up to 800 records, each sent as one extended insert. The file must
// already exist with 64-byte records. 1,000 records go in as batches of 800 and 200; with zero
// records the file is only opened and closed.
void Fill(const String& path, int records) {
  TTableClientID id;
  InitProbeClientId(id);
  TPositionBlock block;
  KeyBufferType key;
  PutFileName(key, path);
  uint32_t n = 0;
  Check(CallBtrieve(engine::kOpOpen, block.bytes, nullptr, n, key.bytes, 0, id), "open");
  std::vector<uint8_t> batch;
  // The header has no increment because the inner loop advances i together with r; i is thus the
  // next id to write when a batch ends.
  for (int i = 1; i <= records;) {
    const int count = std::min(800, records - i + 1);
    // A batch is a 2-byte count, then 2 length bytes and 64 data bytes per record: 2 + 800 * 66 =
    // 52,802 bytes when full. Refilling with zeros clears what the previous batch left behind the
    // shorter texts.
    batch.assign(2 + count * 66, 0);
    Put16(batch, 0, static_cast<uint16_t>(count));
    for (int r = 0; r < count; ++r, ++i) {
      uint8_t* rec = batch.data() + 2 + r * 66;
      // Only the low length byte needs setting, as 64 fits in it and the high byte is already
      // zero.
      rec[0] = 64;
      // Ids 1, 98 and 195 all fall into group 1, which gives key 1 long runs of equal values.
      const int32_t group = i % 97;
      std::memcpy(rec + 2, &i, 4);
      std::memcpy(rec + 6, &group, 4);
      // The text begins at record offset 8, behind id and group, and the limit of 40 keeps it
      // inside the 64 bytes.
      std::snprintf(reinterpret_cast<char*>(rec + 10), 40, "record %d", i);
    }
    n = static_cast<uint32_t>(batch.size());
    Check(CallBtrieve(engine::kOpInsertExtended, block.bytes, batch.data(), n, key.bytes, -1, id), "insert");
  }
  n = 0;
  CallBtrieve(engine::kOpClose, block.bytes, nullptr, n, key.bytes, 0, id);
}

// The fields the table layer binds: id, group and the text.
void WriteDefinition(const String& path) {
  // Offsets and lengths must agree with the record Fill writes: 0 + 4, 4 + 4 and 8 + 56 cover the
  // 64 bytes of the old layout.
  const TTableFieldDefRec fields[] = {MakeTableFieldDefRec(u"RecordId", 1004, 0, 4, false, 0),
                                      MakeTableFieldDefRec(u"Grp", 1004, 4, 4, false, 0),
                                      MakeTableFieldDefRec(u"Text", 1018, 8, 56, false, 0)};
  FILE* f = std::fopen(ToUtf8(path).c_str(), "wb");
  std::fwrite(fields, sizeof fields, 1, f);
  std::fclose(f);
}

// The record count and record length the record manager states for the file.
void PrintStat(const char* what, const String& path) {
  TTableClientID id;
  InitProbeClientId(id);
  TPositionBlock block;
  KeyBufferType key;
  PutFileName(key, path);
  uint32_t n = 0;
  Check(CallBtrieve(engine::kOpOpen, block.bytes, nullptr, n, key.bytes, 0, id), "open");
  std::vector<uint8_t> stat(4096, 0);
  n = static_cast<uint32_t>(stat.size());
  Check(CallBtrieve(engine::kOpStat, block.bytes, stat.data(), n, key.bytes, 0, id), "stat");
  uint32_t records = 0;
  // The reply has the record length in bytes 0 and 1, low byte first, the key count in byte 4 and
  // the record count in the four bytes from 6.
  std::memcpy(&records, stat.data() + 6, 4);
  std::printf("%s: %u records of %u bytes, %u keys\n", what, records, stat[0] | (stat[1] << 8),
              stat[4]);
  n = 0;
  CallBtrieve(engine::kOpClose, block.bytes, nullptr, n, key.bytes, 0, id);
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int records = argc > 1 ? std::atoi(argv[1]) : 1000000;
  // mkdtemp writes the generated name into its argument, so this has to be a writable array and
  // not a pointer to a literal.
  char pattern[] = "/tmp/rebuild_bench_XXXXXX";
  const String root = FromUtf8(::mkdtemp(pattern)) + u"/";
  const String templates = root + u"Default/", company = root + u"COMP/";
  ForceDirectories(templates);
  ForceDirectories(company);
  // The template's records are 8 bytes longer than the company table's. This difference in layout
  // is what the rebuild has to carry over; the template itself stays empty.
  Create(templates + u"BENCH.DAT", 72);
  Create(company + u"BENCH.DAT", 64);
  Fill(company + u"BENCH.DAT", records);
  WriteDefinition(templates + u"BENCH.TAB");
  std::printf("records %d, record 64 -> 72 bytes, 2 keys, SQLite %s\n", records, sqlite3_libversion());

  auto start = std::chrono::steady_clock::now();
  // The copy also serves as the database for the SQL test below, so the extra table made there
  // never reaches the company file that the rebuild starts from.
  CopyFileAt(company + u"BENCH.DAT", root + u"COPY.DAT", false);
  std::printf("plain file copy        %8.3f s\n", Seconds(start));

  sqlite3* db = nullptr;
  sqlite3_open(ToUtf8(root + u"COPY.DAT").c_str(), &db);
  start = std::chrono::steady_clock::now();
  // WHERE 0 takes over the columns without rows. The new table has no indexes, so this time covers
  // moving rows but no index building, which the full rebuild does include. With no explicit
  // transaction, each statement commits by itself and the commit is part of the time.
  sqlite3_exec(db, "CREATE TABLE bulk AS SELECT * FROM records WHERE 0; INSERT INTO bulk SELECT * FROM records;",
               nullptr, nullptr, nullptr);
  std::printf("INSERT ... SELECT      %8.3f s\n", Seconds(start));
  sqlite3_close(db);

  TSyncTablesParams params;
  params.TemplateFolder = templates;
  params.TargetFolder = company;
  params.TableDefPath = templates;
  start = std::chrono::steady_clock::now();
  SyncDatabaseTables(params);
  std::printf("full rebuild           %8.3f s\n", Seconds(start));
  // Read after the clock has stopped; the printed length and count show whether the table now has
  // 72-byte records and kept them all.
  PrintStat("rebuilt table", company + u"BENCH.DAT");
  std::system(("rm -rf " + ToUtf8(root)).c_str());
  return 0;
}

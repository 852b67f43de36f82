// Opening one table file many times through TvqTable: a new table object for each open (as the
// company database's factory gives one to each caller) and, for contrast, one object opened and
// closed again; the definition lies among a thousand others, as in an installation. Prints the
// time of one open and close of each.
//
//   table_open_bench [opens]      (default 10,000)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_file_layout.h"
#include "db/database.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "db/table_def_records.h"
#include "engine/engine_codes.h"
#include "platform/numbers.h"

namespace {

using namespace brennic;
using WallClock = std::chrono::steady_clock;

constexpr int kDefinitions = 1000;

// A definition of 40 fields: an integer key and texts.
void WriteDefinition(const std::string& path, uint16_t& recordSize) {
  std::vector<TTableFieldDefRec> fields = {MakeTableFieldDefRec(u"RecordId", 1004, 0, 4, false, 0)};
  int32_t offset = 4;
  for (int i = 1; i < 40; ++i) {
    fields.push_back(MakeTableFieldDefRec(u"Field" + IntToStr(i), 1018, offset, 21, false, 0));
    offset += 21;
  }
  recordSize = static_cast<uint16_t>(offset);
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(fields.data(), sizeof(TTableFieldDefRec), fields.size(), f);
  std::fclose(f);
}

bool CreateFile(const std::string& path, uint16_t recordSize) {
  TTableClientID id;
  InitProbeClientId(id);
  TPositionBlock block;
  KeyBufferType key;
  std::vector<uint8_t> data = bench::OneIntegerKeyFileLayout(recordSize);
  PutFileName(key, FromUtf8(path));
  uint32_t length = static_cast<uint32_t>(data.size());
  return CallBtrieve(engine::kOpCreate, block.bytes, data.data(), length, key.bytes, 0, id) == 0;
}

double Seconds(WallClock::time_point since) {
  return std::chrono::duration<double>(WallClock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int opens = argc > 1 ? std::atoi(argv[1]) : 10000;
  const std::string dir = (std::filesystem::temp_directory_path() /
                           ("table-open-bench-" + std::to_string(getpid())))
                              .string() + "/";
  // The definitions lie apart from the data, among as many as an installation has.
  const std::string definitions = dir + "Viewini/";
  std::filesystem::create_directories(definitions);
  uint16_t recordSize = 0;
  WriteDefinition(definitions + "OPEN.TAB", recordSize);
  for (int i = 1; i < kDefinitions; ++i) {
    WriteDefinition(definitions + "T" + std::to_string(i) + ".TAB", recordSize);
  }
  if (!CreateFile(dir + "OPEN.DAT", recordSize)) {
    std::fprintf(stderr, "could not create %sOPEN.DAT\n", dir.c_str());
    return 1;
  }
  TvqDatabase db;
  db.SetDirectory(FromUtf8(dir));
  db.SetTableDefPath(FromUtf8(definitions));
  db.SetConnected(true);
  auto start = WallClock::now();
  for (int i = 0; i < opens; ++i) {
    TvqTable table(&db);
    table.SetTableName(u"OPEN.DAT");
    table.Open();
    table.Close();
  }
  const double fresh = Seconds(start);
  start = WallClock::now();
  {
    TvqTable table(&db);
    table.SetTableName(u"OPEN.DAT");
    for (int i = 0; i < opens; ++i) {
      table.Open();
      table.Close();
    }
  }
  const double reopened = Seconds(start);
  std::printf("opens %d of a table of 40 fields, its definition among %d%s\n", opens, kDefinitions,
#ifdef NDEBUG
              ""
#else
              ", DEBUG BUILD (use scripts/bench.sh)"
#endif
  );
  std::printf("a new table object each open  %8.1f us per open and close\n", fresh * 1e6 / opens);
  std::printf("one table object opened again %8.1f us per open and close\n",
              reopened * 1e6 / opens);
  db.SetConnected(false);
  std::filesystem::remove_all(dir);
  return 0;
}

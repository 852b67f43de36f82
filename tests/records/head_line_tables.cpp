/*
 * Gives the head and line tests a connected database over a temporary folder, small table classes
 * to run on it, and a way to see what was really written. The fixture registers the classes by
 * name before a table is opened, because a head finds the class of its lines through that name.
 * Tests act on the opened tables and then compare the stored rows, which are read through a
 * separate table and decoded from raw bytes at fixed offsets. Those offsets must match the layouts
 * that create the files.
 */
#include "records/head_line_tables.h"

#include <cstring>
#include <memory>

#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "platform/exception.h"
#include "records/base/head_line_fillers.h"

namespace brennic::test {
namespace {

const String kNameField = u"Name";

struct RegisteredClass {
  const char16_t* name;
  TableClassFactory create;
};

// Each head names the line class that fits its filler. The tables made here get no database; the
// caller of the factory has to supply one.
const RegisteredClass kClasses[] = {
    {u"_TTestHead14", [] { return static_cast<TvqTable*>(new TestHead(u"HEAD14.DAT", u"_TTestLines27")); }},
    {u"_TTestHead10", [] { return static_cast<TvqTable*>(new TestHead(u"HEAD10.DAT", u"_TTestLines26")); }},
    {u"_TTestLines27", [] { return static_cast<TvqTable*>(new TestLines(u"LINE27.DAT")); }},
    {u"_TTestLines26", [] { return static_cast<TvqTable*>(new TestLines(u"LINE26.DAT")); }},
    {u"_TTestLinesId", [] { return static_cast<TvqTable*>(new TestLines(u"LINEID.DAT")); }},
};

// Copies the bytes because the offsets need not be aligned: a line's fixed number starts at 9 or
// 10. Four bytes must be present from the given offset.
uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at) {
  uint32_t value;
  std::memcpy(&value, &bytes[at], 4);
  return value;
}

// Reads up to the first zero byte, so the stored name must be terminated within the record.
std::string ReadName(const std::vector<uint8_t>& bytes, size_t at) {
  return std::string(reinterpret_cast<const char*>(&bytes[at]));
}

// Every record of the file, as bytes of the fixed part.
std::vector<std::vector<uint8_t>> StoredRecords(TvqDatabase& db, const String& fileName) {
  // A table of its own leaves the position, range and pending edit of the tables under test
  // untouched, and is freed on return.
  auto table = std::make_unique<TvqTable>(&db);
  table->SetTableName(fileName);
  table->Open();
  std::vector<std::vector<uint8_t>> rows;
  for (table->First(); !table->Eof(); table->Next()) {
    std::vector<uint8_t> bytes(table->RecFixedSize());
    table->GetCurrentRecord(bytes.data());
    rows.push_back(bytes);
  }
  return rows;
}

}  // namespace

TestLines::TestLines(const String& fileName, TvqDatabase* database) : BaseLineTable(database) {
  SetTableName(fileName);
}

void TestLines::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  // Calling an empty std::function throws, so lines without a handler skip it.
  if (onRefreshHead) onRefreshHead(*this, master);
}

void TestLines::SetName(const String& name) { vqFieldByName(kNameField)->SetAsString(name); }
String TestLines::Name() const { return vqFieldByName(kNameField)->GetAsString(); }
uint32_t TestLines::FixedNumber() const { return LineFixedSeqNumber(*FixedFiller()); }

void TestLines::InternalDelete() {
  // Returns without an error and without calling the base, so the caller sees a delete that
  // succeeded while the row is still in the file.
  if (Name() == u"STAYS") return;
  BaseLineTable::InternalDelete();
}

TestRawLines::TestRawLines(const String& fileName, TvqDatabase* database)
    : BaseRawLineTable(database) {
  SetTableName(fileName);
}

void TestRawLines::RefreshHead(BaseHeadTable* master) {
  BaseRawLineTable::RefreshHead(master);
  // Counts the calls, so a test can show that a head's edit never reached these lines.
  ++refreshed;
}

TestHead::TestHead(const String& fileName, const String& lineClass, TvqDatabase* database)
    : BaseHeadTable(database), fLineClass(lineClass) {
  SetTableName(fileName);
}

// Looks the name up on each call, so the class must still be registered when the head asks.
const TableClassInfo* TestHead::DetailTableClass() const { return FindTableClassByName(fLineClass); }
void TestHead::SetName(const String& name) { vqFieldByName(kNameField)->SetAsString(name); }
String TestHead::Name() const { return vqFieldByName(kNameField)->GetAsString(); }
uint32_t TestHead::NextLine() const { return HeadLineNextSeqNumber(*FixedFiller()); }

HeadLineTest::HeadLineTest() {
  for (const RegisteredClass& c : kClasses) RegisterTableClass({c.name, 0, c.create});
  db.SetDirectory(Dir());
  db.SetTableDefPath(Dir());
  db.SetConnected(true);
}

// Disconnects before the classes are unregistered. The members go after this body in reverse
// order, the database before the folder that holds its files.
HeadLineTest::~HeadLineTest() {
  db.SetConnected(false);
  for (const RegisteredClass& c : kClasses) UnregisterTableClass(c.name);
}

TestHead* HeadLineTest::OpenHead(HeadLayout layout) {
  const String lineClass = layout == HeadLayout::Filler10 ? u"_TTestLines26" : u"_TTestLines27";
  auto* head = new TestHead(HeadFileName(layout), lineClass, &db);
  head->Open();
  return head;
}

TestLines* HeadLineTest::OpenLines(LineLayout layout) {
  auto* lines = new TestLines(LineFileName(layout), &db);
  lines->Open();
  return lines;
}

// The filler follows the four-byte id. With 10 bytes, the next number is at 4 and the name at 4 +
// 10 = 14. With 14 bytes, the next number is at 8, the counter at 4 + 14 = 18 and the name at 22.
std::vector<StoredHead> HeadLineTest::StoredHeads(HeadLayout layout) {
  std::vector<StoredHead> heads;
  for (const auto& r : StoredRecords(db, HeadFileName(layout))) {
    if (layout == HeadLayout::Filler10) {
      heads.push_back({static_cast<int32_t>(Read32(r, 0)), Read32(r, 4), 0, ReadName(r, 14)});
    } else {
      heads.push_back({static_cast<int32_t>(Read32(r, 0)), Read32(r, 8),
                       static_cast<int32_t>(Read32(r, 18)), ReadName(r, 22)});
    }
  }
  return heads;
}

std::vector<StoredLine> HeadLineTest::StoredLines(LineLayout layout) {
  // A line with its own RecordId has four more bytes ahead of the filler. The fixed number and
  // name are therefore at 10 and 35 for the 27-byte filler, 9 and 34 for the 26-byte one, and 14
  // and 39 with an own RecordId.
  const size_t fillerAt = layout == LineLayout::OwnRecordId ? 12 : 8;
  const size_t fixedAt = fillerAt + (layout == LineLayout::Filler26 ? 1 : 2);
  const size_t nameAt = fillerAt + (layout == LineLayout::Filler26 ? 26 : 27);
  std::vector<StoredLine> lines;
  for (const auto& r : StoredRecords(db, LineFileName(layout))) {
    lines.push_back({static_cast<int32_t>(Read32(r, 0)), Read32(r, fixedAt), ReadName(r, nameAt)});
  }
  return lines;
}

void HeadLineTest::AddLine(TestLines& lines, const String& name) {
  lines.Insert();
  lines.SetName(name);
  lines.Post();
}

String MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    // Only Exception and its heirs are turned into text; anything else passes through and fails
    // the test.
    return e.Message();
  }
  return String();
}

}  // namespace brennic::test

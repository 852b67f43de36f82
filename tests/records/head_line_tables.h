// Test-only heirs of the head and line bases over the small tables of support/head_line_fixture,
// and a fixture with a connected database over a temporary folder. The heirs register their
// classes under "_TTestHead14", "_TTestHead10", "_TTestLines27", "_TTestLines26" and
// "_TTestLinesId" for the life of the fixture.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "db/database.h"
#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "support/head_line_fixture.h"
#include "support/table_fixture.h"
#include "support/temp_dir.h"

namespace brennic::test {

class TestLines : public BaseLineTable {
 public:
  explicit TestLines(const String& fileName, TvqDatabase* database = nullptr);
  // Runs after the inherited RefreshHead (heirs copy head values there).
  std::function<void(TestLines&, BaseHeadTable*)> onRefreshHead;
  void RefreshHead(BaseHeadTable* master) override;
  void SetName(const String& name);
  String Name() const;
  uint32_t FixedNumber() const;

 protected:
  // A line named "STAYS" is not removed by its delete.
  void InternalDelete() override;
};

// A line class straight on the raw base (no serial or variation level).
class TestRawLines : public BaseRawLineTable {
 public:
  explicit TestRawLines(const String& fileName, TvqDatabase* database = nullptr);
  int refreshed = 0;
  void RefreshHead(BaseHeadTable* master) override;
};

class TestHead : public BaseHeadTable {
 public:
  TestHead(const String& fileName, const String& lineClass, TvqDatabase* database = nullptr);
  bool canDeleteDetailLines = true;
  bool CanDeleteDetailLines() override { return canDeleteDetailLines; }
  const TableClassInfo* DetailTableClass() const override;
  void SetName(const String& name);
  String Name() const;
  uint32_t NextLine() const;

 private:
  String fLineClass;
};

// What the file holds: the head's counters and name, the lines' head ids, fixed numbers and names.
struct StoredHead {
  int32_t id;
  uint32_t nextLine;
  int32_t lineCounter;  // 0 without the field
  std::string name;
  bool operator==(const StoredHead&) const = default;
};
struct StoredLine {
  int32_t headId;
  uint32_t fixedNumber;
  std::string name;
  bool operator==(const StoredLine&) const = default;
};

class HeadLineTest : public ::testing::Test {
 protected:
  HeadLineTest();
  ~HeadLineTest() override;
  String Dir() const { return dir.File(u""); }
  // Open tables bound to the database (it frees them).
  TestHead* OpenHead(HeadLayout layout = HeadLayout::Filler14);
  TestLines* OpenLines(LineLayout layout = LineLayout::Filler27);
  // Every row of the file, read through a table of its own.
  std::vector<StoredHead> StoredHeads(HeadLayout layout = HeadLayout::Filler14);
  std::vector<StoredLine> StoredLines(LineLayout layout = LineLayout::Filler27);
  // Inserts and posts a line under the attached head.
  void AddLine(TestLines& lines, const String& name);

  TempDir dir;
  TvqDatabase db;
};

// The message of what action throws ("" when it throws nothing).
String MessageOf(const std::function<void()>& action);

}  // namespace brennic::test

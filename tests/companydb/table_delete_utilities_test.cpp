// The delete utilities of the company database over the small head and line tables: the rows of
// a key range go, a refusing row stops the deletes with its own text, lines deleted through a
// master keep its counters, the class checks raise before anything changes, and heads go with
// their lines.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/registry_shutdown.h"
#include "db/field/field.h"
#include "records/head_line_tables.h"

namespace brennic::test {
namespace {

const String kLines27 = LineFileName(LineLayout::Filler27);

// Lines that refuse the delete of a line named "KEEP".
class GuardedLines : public TestLines {
 public:
  GuardedLines() : TestLines(kLines27) {}
  bool CanDelete(String& errorText) override {
    if (Name() != u"KEEP") return TestLines::CanDelete(errorText);
    errorText = u"KEEP is in use";
    return false;
  }
};

TvqTable* NewHead14() { return new TestHead(HeadFileName(HeadLayout::Filler14), u"_TTestLines27"); }
TvqTable* NewLines27() { return new TestLines(kLines27); }
TvqTable* NewGuardedLines() { return new GuardedLines(); }
TvqTable* NewRawLines27() { return new TestRawLines(kLines27); }

class TableDeleteUtilities : public HeadLineTest {
 protected:
  TableDeleteUtilities() {
    company.SetDirectory(Dir());
    company.SetTableDefPath(Dir());
    company.SetConnected(true);
  }
  // Head 5 with three lines, head 6 with one.
  void CreateTwoHeads(const std::string& secondLine = "B") {
    CreateHeadTable(Dir(), HeadLayout::Filler14, {{5, 4, 3, "H5"}, {6, 2, 1, "H6"}});
    CreateLineTable(Dir(), LineLayout::Filler27,
                    {{5, 1, 1, "A"}, {5, 2, 2, secondLine}, {5, 3, 3, "C"}, {6, 1, 1, "X"}});
  }
  // Head 5 open on the company database, with lines of its own attached.
  TestHead* OpenMaster() {
    auto* head = new TestHead(HeadFileName(HeadLayout::Filler14), u"_TTestLines27", &company);
    head->Open();
    ownLines = new TestLines(kLines27, &company);
    ownLines->Open();
    head->ActiveDetail(ownLines);
    return head;
  }

  RegistryShutdown shutdown;
  TvqDefaultDatabase company;
  TestLines* ownLines = nullptr;
};

TEST_F(TableDeleteUtilities, DeletesTheRowsOfTheKeyRangeOnly) {
  CreateTwoHeads();
  company.TableDeleteTransactions(NewLines27, 0, {Variant::Integer(5)});
  EXPECT_EQ(StoredLines(), (std::vector<StoredLine>{{6, 1, "X"}}));
  // Without a master the head's counters are not the utility's business.
  EXPECT_EQ(StoredHeads(), (std::vector<StoredHead>{{5, 4, 3, "H5"}, {6, 2, 1, "H6"}}));
}

TEST_F(TableDeleteUtilities, ARefusingRowStopsTheDeletesWithItsText) {
  CreateTwoHeads("KEEP");
  EXPECT_EQ(MessageOf([&] { company.TableDeleteTransactions(NewGuardedLines, 0, {Variant::Integer(5)}); }),
            u"KEEP is in use");
  // No transaction of its own: the row before the refusing one is gone.
  EXPECT_EQ(StoredLines(), (std::vector<StoredLine>{{5, 2, "KEEP"}, {5, 3, "C"}, {6, 1, "X"}}));
}

TEST_F(TableDeleteUtilities, AfterOpenSeesTheTableBeforeTheDeletes) {
  CreateTwoHeads();
  company.TableDeleteTransactions(NewLines27, 0, {Variant::Integer(5)}, nullptr, [](TvqTable& t) {
    t.Filter(t.vqFieldByName(u"Name"), Variant::Str(u"B"), Eq, false);
    t.SetFiltered(true);
  });
  EXPECT_EQ(StoredLines(), (std::vector<StoredLine>{{5, 1, "A"}, {5, 3, "C"}, {6, 1, "X"}}));
}

TEST_F(TableDeleteUtilities, LinesDeletedThroughAMasterKeepItsCountersAndItsDetail) {
  CreateTwoHeads();
  TestHead* master = OpenMaster();
  company.TableDeleteTransactions(NewLines27, 0, {Variant::Integer(5)}, master);
  EXPECT_EQ(StoredLines(), (std::vector<StoredLine>{{6, 1, "X"}}));
  EXPECT_EQ(StoredHeads(), (std::vector<StoredHead>{{5, 4, 0, "H5"}, {6, 2, 1, "H6"}}));
  EXPECT_EQ(master->DetailTable(), ownLines);
  EXPECT_EQ(ownLines->MasterTable(), master);
}

TEST_F(TableDeleteUtilities, AMasterWithATableThatIsNoLineTableIsRefusedBeforeAnything) {
  CreateTwoHeads();
  TestHead* master = OpenMaster();
  EXPECT_EQ(MessageOf([&] { company.TableDeleteTransactions(NewHead14, 0, {Variant::Integer(5)}, master); }),
            u"TableDeleteTransactions: Table NOT _BaseRawLineTable");
  EXPECT_EQ(master->DetailTable(), ownLines);
  EXPECT_EQ(StoredHeads(), (std::vector<StoredHead>{{5, 4, 3, "H5"}, {6, 2, 1, "H6"}}));
}

TEST_F(TableDeleteUtilities, HeadsOfTheRangeGoWithTheirLines) {
  CreateTwoHeads();
  company.TableDeleteHeadLineTransactions(NewHead14, NewLines27, 0, {Variant::Integer(5)});
  EXPECT_EQ(StoredHeads(), (std::vector<StoredHead>{{6, 2, 1, "H6"}}));
  EXPECT_EQ(StoredLines(), (std::vector<StoredLine>{{6, 1, "X"}}));
}

TEST_F(TableDeleteUtilities, HeadLineDeletesCheckBothClassesFirst) {
  struct Case {
    TableClassFactory head, lines;
    const char16_t* message;
  };
  const Case cases[] = {
      {NewLines27, NewLines27, u"TableDeleteHeadLineTransactions: HeadTable NOT TBaseHeadTable"},
      // A raw line table is a line table, but not of the full chain.
      {NewHead14, NewRawLines27, u"TableDeleteHeadLineTransactions: LineTable NOT TBaseLineTable"},
  };
  CreateTwoHeads();
  for (const Case& c : cases) {
    EXPECT_EQ(MessageOf([&] { company.TableDeleteHeadLineTransactions(c.head, c.lines, 0, {}); }),
              c.message);
  }
  EXPECT_EQ(StoredHeads().size(), 2u);
  EXPECT_EQ(StoredLines().size(), 4u);
}

}  // namespace
}  // namespace brennic::test

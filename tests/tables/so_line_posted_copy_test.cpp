// What follows a sales line to its posted copy: its extended row moves under the posted line's
// key, over real files, and a failure on the way leaves both files to the caller's rollback.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "db/table_class_registry.h"
#include "records/base/head_line_fillers.h"
#include "records/base/scope_guards.h"
#include "support/raised_message.h"
#include "support/sample/table_file_reader.h"
#include "tables/so/so_extended_lines.h"
#include "tables/so_line_stock_fixture.h"

namespace brennic::test {
namespace {

// Stand-ins for the extended-line classes whose post or delete fails.
class RefusingPostedExtendedLines : public TTableSoPostedLineExtended {
 protected:
  void InternalPost() override { throw Exception(u"injected"); }
};
class RefusingExtendedLines : public TTableSoLineExtended {
 protected:
  void InternalDelete() override { throw Exception(u"injected"); }
};

class SalesLinePostedCopy : public SalesLineStock {
 protected:
  // The file's records as stored, in key order.
  using Rows = std::vector<std::vector<uint8_t>>;
  Rows StoredRows(const char16_t* table) {
    return TableFileReader(installation.CompanyTableFile(u"ALFA", table)).Records();
  }

  // The open line (fixed number 4) and its posted copy (head 99, fixed number 7), both inserting.
  std::pair<std::unique_ptr<TTableSoLine>, std::unique_ptr<TTableSoLine>> LineAndPostedCopy() {
    auto lines = NewLine(nullptr);
    SetLineFixedSeqNumber(*lines->Obj()->FixedFiller(), 4);
    auto posted = NewLine([](SOLineObject& l) { l.HeadId()->SetAsInteger(99); });
    SetLineFixedSeqNumber(*posted->Obj()->FixedFiller(), 7);
    return {std::move(lines), std::move(posted)};
  }

  void AddExtendedRow(int32_t fixedNumber, const char16_t* customerItemCode) {
    AddPlainRow(IDTABLESOLINEEX, {{u"HeadId", head->RecordId()->GetAsVariant()},
                                  {u"SequenceNumber", Variant::Integer(fixedNumber)},
                                  {u"CustItemCode", Variant::Str(customerItemCode)},
                                  {u"TheriakDoctor", Variant::Str(u"Læknir")},
                                  {u"SIAmount", Variant::Double(12.5)}});
  }
};

TEST_F(SalesLinePostedCopy, TheExtendedRowMovesToThePostedLinesKey) {
  AddExtendedRow(4, u"VN-7");
  AddExtendedRow(5, u"ANNAR");
  const auto open = StoredRows(u"SOLINEX");
  ASSERT_EQ(open.size(), 2u);
  auto [lines, posted] = LineAndPostedCopy();
  lines->ReLinkTo(*posted->Obj(), *head->Obj());
  EXPECT_EQ(StoredRows(u"SOLINEX"), Rows{open[1]});
  const auto moved = StoredRows(u"SOPLINEX");
  ASSERT_EQ(moved.size(), 1u);
  const sample::SampleTableDef& table = sample::SampleTable(u"SOPLINEX");
  EXPECT_EQ(IntegerField(table, moved[0], u"HeadId"), 99);
  EXPECT_EQ(IntegerField(table, moved[0], u"SequenceNumber"), 7);
  // Past the key (two 4-byte numbers) the row is byte for byte the open one, stamps and all.
  EXPECT_EQ(std::vector(moved[0].begin() + 8, moved[0].end()),
            std::vector(open[0].begin() + 8, open[0].end()));
  // Without a row of its own the line writes nothing.
  lines->ReLinkTo(*posted->Obj(), *head->Obj());
  EXPECT_EQ(StoredRows(u"SOLINEX"), Rows{open[1]});
  EXPECT_EQ(StoredRows(u"SOPLINEX"), moved);
  posted->Cancel();
  lines->Cancel();
}

TEST_F(SalesLinePostedCopy, AFailedMoveOfTheExtendedRowLeavesBothFilesToTheRolledBackPost) {
  struct Case {
    const char* name;
    TableClassInfo standIn, original;
  };
  const Case cases[] = {
      {"the copy refused",
       {u"_TTableSoPostedLineExtended", IDTABLESOPOSTEDLINEEX,
        &NewTable<RefusingPostedExtendedLines>},
       {u"_TTableSoPostedLineExtended", IDTABLESOPOSTEDLINEEX,
        &NewTable<TTableSoPostedLineExtended>}},
      {"the open row's delete refused after the copy",
       {u"_TTableSoLineExtended", IDTABLESOLINEEX, &NewTable<RefusingExtendedLines>},
       {u"_TTableSoLineExtended", IDTABLESOLINEEX, &NewTable<TTableSoLineExtended>}},
  };
  AddExtendedRow(4, u"VN-7");
  const auto open = StoredRows(u"SOLINEX");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegisterTableClass(c.standIn);
    const RestoreOnExit registerAgain([&c] { RegisterTableClass(c.original); });
    {
      TransactionScope transaction(*database);
      auto [lines, posted] = LineAndPostedCopy();
      EXPECT_NE(RaisedMessage([&] { lines->ReLinkTo(*posted->Obj(), *head->Obj()); })
                    .find(u"injected"),
                String::npos);
      posted->Cancel();
      lines->Cancel();
    }
    EXPECT_EQ(StoredRows(u"SOLINEX"), open);
    EXPECT_TRUE(StoredRows(u"SOPLINEX").empty());
  }
}

}  // namespace
}  // namespace brennic::test

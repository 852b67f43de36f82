// The company's reports: whether a report has a stored definition, and a delete that takes the
// definition with it, all or nothing.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/exception.h"
#include "support/raised_message.h"
#include "tables/field_by_name.h"
#include "tables/ge/ge_report_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Checks reports held in one table with their definition as numbered rows in a second table. The
// fixture posts a report and then its definition rows through the blob table the report table
// itself hands out. The tests read the report's flag for a definition, and break a delete halfway
// to see that both tables keep their rows.
class GeReports : public PlannedTablesTest {
 protected:
  GeReports() : PlannedTablesTest({u"GEREPORT", u"GEREBLOB"}) {}

  void AddReport(TTableGeReports& reports, int32_t number, int chunks) {
    reports.Insert();
    F(reports, u"Number").SetAsInteger(number);
    F(reports, u"Name").SetAsString(u"skyrsla.rpt");
    reports.Post();
    TTableGeReportsBlob& blobs = reports.Blobs();
    for (int i = 1; i <= chunks; ++i) {
      blobs.Insert();
      F(blobs, u"ReportNumber").SetAsInteger(number);
      F(blobs, u"RecCounter").SetAsInteger(i);
      blobs.Post();
    }
  }
  // Walks the whole definition table and compares numbers itself, so it needs no index or range.
  // It moves the cursor of the blobs, not that of the reports.
  static int Chunks(TTableGeReportsBlob& blobs, int32_t number) {
    int count = 0;
    for (blobs.First(); !blobs.Eof(); blobs.Next()) {
      if (F(blobs, u"ReportNumber").GetAsInteger() == number) ++count;
    }
    return count;
  }
};

TEST_F(GeReports, AReportHasADefinitionOnlyOfItsOwnNumber) {
  auto reports = Open<TTableGeReports>();
  AddReport(*reports, 1, 0);
  AddReport(*reports, 2, 1);
  for (reports->First(); !reports->Eof(); reports->Next()) {
    const int32_t number = F(*reports, u"Number").GetAsInteger();
    EXPECT_EQ(reports->HasReport()->GetAsBoolean(), number == 2) << number;
  }
}

TEST_F(GeReports, ADeleteTakesItsDefinitionAllOrNothing) {
  auto reports = Open<TTableGeReports>();
  AddReport(*reports, 1, 3);
  AddReport(*reports, 2, 2);
  int deletes = 0;
  reports->Blobs().BeforeDelete = [&](DataSetCore&) {
    // The first of the three rows passes and the second raises, so the failure comes in the middle
    // of the definition.
    if (++deletes == 2) throw Exception(u"disk gone");
  };
  reports->SetIndexNumber(1);
  ASSERT_TRUE(reports->Findkey({Variant::Integer(1)}));
  EXPECT_NE(RaisedMessage([&] { reports->Delete(); }).find(u"disk gone"), String::npos);
  reports->Blobs().BeforeDelete = nullptr;
  if (reports->State() != dsBrowse) reports->Cancel();
  EXPECT_TRUE(reports->Findkey({Variant::Integer(1)}));
  EXPECT_EQ(Chunks(reports->Blobs(), 1), 3);
  EXPECT_EQ(reports->Blobs().GetRangeActiveCount(), 0) << "the range ends with the failure";
  // Deletes the row the last Findkey stands on; counting the blobs in between has not moved the
  // reports.
  reports->Delete();
  EXPECT_FALSE(reports->Findkey({Variant::Integer(1)}));
  EXPECT_EQ(Chunks(reports->Blobs(), 1), 0);
  EXPECT_EQ(Chunks(reports->Blobs(), 2), 2);
}

}  // namespace
}  // namespace brennic::test

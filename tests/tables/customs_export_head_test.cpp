// The export customs declaration head over real files: the shipment check, the delete guard of a
// declaration at the customs office, a delete that takes the head's own misc rows and lines and
// no other head's, and the quantity of its lines it shows.
#include <gtest/gtest.h>

#include <memory>

#include "records/definitions/generated/so_records.h"
#include "tables/customs_fixture.h"
#include "tables/in/customs_export_head.h"

namespace brennic::test {
namespace customs_export_head_test {

class CustomsExportHeads : public CustomsTablesTest {
 protected:
  // A stored head with one misc entry and a line of the quantity; its record id.
  int32_t AddHead(TTableExportHead& heads, const char16_t* quantity) {
    heads.Insert();
    heads.AddMiscCode(2, u"X");
    heads.Post();
    const int32_t id = heads.Obj()->RecordId()->GetAsInteger();
    Raw(IDTABLESOEXPORTLINE, {{u"HeadId", IntToStr(id)}, {u"SequenceNumber", u"1"},
                              {u"UnitNumber", quantity}});
    return id;
  }
  // The rows of the table whose HeadId is the head's.
  int32_t RowsOf(int32_t tableId, int32_t headId) {
    auto table = database->Factory(tableId, u"COMPANY");
    int32_t rows = 0;
    for (table->First(); !table->Eof(); table->Next()) {
      if (table->vqFieldByName(u"HeadId")->GetAsInteger() == headId) ++rows;
    }
    return rows;
  }
};

TEST_F(CustomsExportHeads, TheShipmentNumberIsCheckedOnValidate) {
  const struct {
    String number;
    const char16_t* refusal;
  } cases[] = {
      {ValidShipment("M12345678901234567"), u""},
      {u"M12345678901234567Q", u"Sendingarnúmer er ekki rétt formað."},
      {u"", u""},
  };
  auto heads = Open<TTableExportHead>();
  for (const auto& c : cases) {
    SCOPED_TRACE(ToAnsi(c.number));
    heads->Insert();
    heads->Obj()->DeliveryNumber()->SetAsString(c.number);
    ExpectRefusal(*heads, c.refusal);
    heads->Cancel();
  }
}

TEST_F(CustomsExportHeads, OnlyAHeadSentOrDoneAtTheCustomsOfficeCannotBeDeleted) {
  auto heads = Open<TTableExportHead>();
  for (int32_t status = 0; status <= 4; ++status) {
    SCOPED_TRACE(status);
    heads->Insert();
    heads->Obj()->CustomReportStatus()->SetAsInteger(status);
    String message;
    const bool atTheOffice = status == 2 || status == 3;
    EXPECT_EQ(heads->CanDelete(message), !atTheOffice);
    EXPECT_EQ(message, atTheOffice ? u"Ekki er hægt að fella tollskýrslu með stöðu SMT send eða SMT lokið." : u"");
    heads->Cancel();
  }
}

TEST_F(CustomsExportHeads, ADeleteTakesTheHeadsMiscRowsAndLinesAndNoOtherHeads) {
  auto heads = Open<TTableExportHead>();
  const int32_t kept = AddHead(*heads, u"2");
  const int32_t deleted = AddHead(*heads, u"3");
  ASSERT_EQ(RowsOf(IDTABLESOEXPHMISC, deleted), 1);
  heads->Delete();
  EXPECT_EQ(Count(IDTABLESOEXPORTHEAD), 1);
  for (const int32_t table : {IDTABLESOEXPHMISC, IDTABLESOEXPORTLINE}) {
    SCOPED_TRACE(table);
    EXPECT_EQ(RowsOf(table, deleted), 0);
    EXPECT_EQ(RowsOf(table, kept), 1);
  }
}

TEST_F(CustomsExportHeads, AHeadShowsTheQuantityOfItsOwnLines) {
  auto heads = Open<TTableExportHead>();
  AddHead(*heads, u"2");
  const int32_t second = AddHead(*heads, u"3");
  Raw(IDTABLESOEXPORTLINE, {{u"HeadId", IntToStr(second)}, {u"SequenceNumber", u"2"}, {u"UnitNumber", u"4"}});
  heads->First();
  EXPECT_DOUBLE_EQ(heads->SumQuantity(), 2);
  heads->Next();
  EXPECT_DOUBLE_EQ(heads->SumQuantity(), 7);
}

}  // namespace customs_export_head_test
}  // namespace brennic::test

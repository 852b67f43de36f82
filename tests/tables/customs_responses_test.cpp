// The customs office's response messages: an error line shows its code's description and form
// field, and a deleted message head takes its lines.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/generated/customs_tables.h"
#include "records/definitions/generated/so_records.h"
#include "tables/customs_fixture.h"
#include "tables/in/customs_response_tables.h"

namespace brennic::test {
namespace {

// Checks the messages that come back from the customs office and the access to the declaration
// tables through the company database. Heads and lines work as master and detail: the head is
// posted, the line table is attached, and lines are then stored under it. The tests number the
// lines themselves. An error line's description and form field are looked up by its code, so they
// are read after a post and a refresh.
class CustomsResponses : public CustomsTablesTest {};

// E12 is in the register and shows its text and field 31. E99 is not, and shows an empty text and
// 0 without stopping the line from being stored.
TEST_F(CustomsResponses, AnErrorLineShowsItsCodesDescriptionAndFormField) {
  Raw(IDTABLEEDIVILLUKODAR, {{u"Code", u"E12"}, {u"Description", u"Vantar vörulýsingu"},
                             {u"ReportField", u"31"}}, u"COMMON");
  auto heads = Open<TTableCUSERRHead>();
  auto lines = Open<TTableCUSERRLine>();
  heads->Insert();
  heads->Post();
  heads->ActiveDetail(lines.get());
  const struct {
    const char16_t* code;
    const char16_t* description;
    int32_t field;
  } cases[] = {{u"E12", u"Vantar vörulýsingu", 31}, {u"E99", u"", 0}};
  int32_t sequence = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.code));
    lines->Insert();
    // Error lines take no sequence numbers of their own: the message numbers them.
    lines->Obj()->SequenceNumber()->SetAsInteger(++sequence);
    lines->Obj()->ErrorCode()->SetAsString(c.code);
    lines->Post();
    // The looked-up values are calculated fields, so they have to be switched on and the row read
    // again before they are compared.
    lines->ActivateAllCalcFields(false, true);
    lines->Refresh();
    EXPECT_EQ(lines->ErrorDesc(), c.description);
    EXPECT_EQ(lines->ReportField(), c.field);
  }
}

TEST_F(CustomsResponses, ADeletedMessageHeadTakesItsLines) {
  auto charges = Open<TTableCustarHead>();
  auto chargeLines = Open<TTableCustarLine>();
  auto errors = Open<TTableCUSERRHead>();
  auto errorLines = Open<TTableCUSERRLine>();
  // The base types let one loop run both kinds of message. The array only borrows the tables,
  // which the pointers above own.
  const std::pair<BaseHeadTable*, BaseLineTable*> pairs[] = {
      {charges.get(), chargeLines.get()}, {errors.get(), errorLines.get()}};
  for (const auto& [head, lines] : pairs) {
    head->Insert();
    head->Post();
    head->ActiveDetail(lines);
    for (int i = 1; i <= 2; ++i) {
      lines->Insert();
      // The base line type has no typed access to the field here, so it is set by name.
      lines->vqFieldByName(u"SequenceNumber")->SetAsInteger(i);
      lines->Post();
    }
    head->Delete();
  }
  EXPECT_EQ(Count(IDTABLEPOCUSTARLINE), 0);
  EXPECT_EQ(Count(IDTABLEPOCUSERRLINE), 0);
  EXPECT_EQ(Count(IDTABLEPOCUSTARHEAD), 0);
}

// Each getter must hand out the table with its own id, and that table must open. The getters
// return references, so the test does not own the tables.
TEST_F(CustomsResponses, TheCompanyDatabaseHandsOutTheDeclarationTables) {
  using Getter = TvqTable& (*)(TvqDefaultDatabase&);
  const std::pair<Getter, int32_t> getters[] = {
      {&tables::CustomHeadTable, IDTABLEPOCUSTOMHEAD},
      {&tables::CustomLineTable, IDTABLEPOCUSTOMLINE},
      {&tables::ExportHeadTable, IDTABLESOEXPORTHEAD},
      {&tables::ExportLineTable, IDTABLESOEXPORTLINE},
      {&tables::CustomLineConnectionTable, IDTABLECUSTOMLINECONNECTION},
      {&tables::ExportLineConnectionTable, IDTABLEEXPORTLINECONNECTION}};
  for (const auto& [getter, tableId] : getters) {
    SCOPED_TRACE(tableId);
    TvqTable& table = getter(*database);
    EXPECT_EQ(table.TableID(), tableId);
    table.Open();
    EXPECT_TRUE(table.Active());
  }
}

}  // namespace
}  // namespace brennic::test

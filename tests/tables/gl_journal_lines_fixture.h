// A company with journal heads and lines and what the lines' rules read: accounts, customers,
// vendors and their ledger codes, VAT codes, currencies with rates, standard texts, links,
// attachments and memos. The head is a test heir of the head base over GLJHEAD, so that the lines
// can be bound to it.
#pragma once

#include <memory>

#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "foundation/packed_dates.h"
#include "records/base/base_head_table.h"
#include "support/row_insert.h"
#include "tables/gl/journal_line_table.h"

namespace brennic::test {

class TestJournalHead : public BaseHeadTable {
 public:
  TestJournalHead() {
    SetTableName(IdTableConsToFileName(IDTABLEGLJOURNALHEAD, u".DAT"));
    SetDatapath(u"COMPANY");
    UseCompany = true;
    SetTableID(IDTABLEGLJOURNALHEAD);
  }
  const TableClassInfo* DetailTableClass() const override {
    return FindTableClassByName(u"_TTableGLJournalLine");
  }
};

inline constexpr uint32_t kJournalDate = PackDateRec(2024, 5, 10);

class GLJournalLinesTest : public PlannedCompanyTest {
 protected:
  GLJournalLinesTest()
      : PlannedCompanyTest(
            {u"GLJHEAD", u"GLJLINE", u"GLJLINEX", u"GLJTEXT", u"GLACCNTS", u"GLDIMACC", u"GELINKS",
             u"GEFILELI", u"GEMEMO", u"CURHEADS", u"CURLINES", u"GECURHE", u"GECURLI", u"ARCUST",
             u"ARLCODES", u"ARTRANS", u"APVEND", u"APLCODES", u"GETAX", u"GETAXOLD", u"GEDIM1",
             u"GEDIM2", u"USERS", u"ORLOTTIC", u"ORLTTRAN", u"PJJOB", u"PJLCODES", u"FAASSETS",
             u"FALCODES",
             // the ledger rows of a posted line
             u"GLTRANS", u"APTRANS", u"PJTRANS", u"PJJBAL", u"PJTAXCOD", u"INTRANS", u"GEEMPL",
             u"PJJLINE", u"PJPJLINE", u"FATRANS", u"INITEMS", u"INCPWH"}) {
    AddCurrency(u"ISK", 0);
    AddCurrency(u"EUR", 2);
    AddRate(u"EUR", PackDateRec(2024, 1, 1), {.sell = 150, .buy = 140, .cust = 145});
  }

  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  // A head of the journal type, and the lines bound to it.
  void OpenHead(int32_t journalType, int32_t miscType = 0) {
    head = database->Factory<TestJournalHead>();
    InsertRowInto(*head, {{u"JournalType", Variant::Integer(journalType)},
                          {u"JournalMiscType", Variant::Integer(miscType)}});
    lines = database->Factory<TTableGLJournalLine>();
    lines->ActiveMaster(head.get(), true);
  }
  int32_t HeadId() const { return head->RecordId()->GetAsInteger(); }
  // A new line of the head dated kJournalDate, in insert state.
  void NewLine() {
    lines->Insert();
    Set(u"JournalDate", Variant::UInt32(kJournalDate));
  }
  TvqField* Field(const char16_t* name) const { return lines->vqFieldByName(name, true); }
  void Set(const char16_t* name, const Variant& value) { Field(name)->SetAsVariant(value); }
  String Text(const char16_t* name) const { return Field(name)->GetAsString(); }
  double Number(const char16_t* name) const { return Field(name)->GetAsFloat(); }

  std::unique_ptr<TestJournalHead> head;
  std::unique_ptr<TTableGLJournalLine> lines;
};

}  // namespace brennic::test

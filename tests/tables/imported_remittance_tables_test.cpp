// The imported remittance reports: the link file's fields by position, the breakdown's numbering,
// and the store that writes a report whole or, for a text the safe parse refuses, not at all.
#include "tables/or/imported_remittance_tables.h"

#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "documents/edoc/safe_xml.h"
#include "platform/string_functions.h"
#include "support/raised_message.h"
#include "tables/or/imported_remittance_store.h"
#include "tables/planned_tables_fixture.h"

namespace brennic {
namespace {

// A small well-formed text without a DOCTYPE, used to show that the store still accepts reports
// after it has refused some.
constexpr char16_t kReportText[] =
    u"<?xml version=\"1.0\"?><skilagrein><launagreidandi>5001694359</launagreidandi>"
    u"<tilvisun>Sjóður</tilvisun></skilagrein>";

class ImportedRemittanceTables : public test::PlannedTablesTest {
 protected:
  ImportedRemittanceTables()
      : PlannedTablesTest({u"IDBXMLH", u"IDBXMLL", u"IDBXMLB", u"IDBXMLLN"}) {}

  // Two employees who differ only in their number. Slots 0 and 9 of the zero-based arrays are
  // filled, so amounts[9] = 25 has to come back as Fund10Amount.
  ImportedRemittanceReport Report(const String& text) {
    ImportedRemittanceReport report;
    report.employer = u"5001694359";
    report.workPlace = u"12";
    report.period = u"202409";
    report.text = text;
    report.originIdentifier = u"web";
    report.senderEmail = u"laun@example.is";
    ImportedRemittanceEmployee first;
    first.employee = u"1201743399";
    first.amounts[0] = 1500;
    first.fundTypes[0] = 1;
    first.amounts[9] = 25;
    first.fundTypes[9] = 4;
    ImportedRemittanceEmployee second = first;
    second.employee = u"1203453389";
    report.employees = {first, second};
    return report;
  }
  // Counts through a newly made table, so neither the position nor the state of a table that a
  // test holds open affects the result.
  int32_t Rows(int32_t tableId) { return database->Factory(tableId, u"COMPANY")->AllRecordCount(); }
};

TEST_F(ImportedRemittanceTables, TheLinkFileNamesItsThreeFieldsByPosition) {
  auto links = Open<TTableIDBXMLLink>();
  // Stops the test at a null field, since the lines below dereference it.
  ASSERT_NE(links->JournalFixedSeqNumber(), nullptr);
  EXPECT_EQ(links->JournalFixedSeqNumber()->FieldName(), u"JournalFixedSeqNumber");
  EXPECT_EQ(links->HeadRecordId()->FieldName(), u"HeadRecordId");
  EXPECT_EQ(links->HasErrors()->FieldName(), u"HasErrors");
  links->Insert();
  // Written through the positional accessors and read back by name through the plain table: a
  // position shifted by one would put 4711 or 3 under another name.
  links->JournalFixedSeqNumber()->SetAsInteger(4711);
  links->HeadRecordId()->SetAsInteger(3);
  links->Post();
  auto plain = database->Factory(IDITABLESBIBXMLPAYMENTSLINKS, u"COMPANY");
  plain->First();
  EXPECT_EQ(plain->vqFieldByName(u"JournalFixedSeqNumber")->GetAsInteger(), 4711);
  EXPECT_EQ(plain->vqFieldByName(u"HeadRecordId")->GetAsInteger(), 3);
}

TEST_F(ImportedRemittanceTables, ABreakdownRowWithoutASequenceNumberIsGivenOne) {
  auto rows = Open<TTableIDBXMLBreakdown>();
  EXPECT_EQ(rows->Obj()->SumLineIdFrom()->DisplayLabel(), u"Skilagrein");
  for (int i = 0; i < 2; ++i) {
    // The sequence number is deliberately left unset, and both rows share head 9, so the numbers
    // can only come from the table class.
    rows->Insert();
    rows->Obj()->HeadId()->SetAsInteger(9);
    rows->Post();
  }
  rows->SetIndexNumber(0);
  rows->First();
  const int32_t first = rows->Obj()->SequenceNumber()->GetAsInteger();
  rows->Next();
  // The numbers must be positive and rising, but no gap between them is fixed.
  EXPECT_GT(first, 0);
  EXPECT_GT(rows->Obj()->SequenceNumber()->GetAsInteger(), first);
}

TEST_F(ImportedRemittanceTables, AStoredReportKeepsItsHeadTextAndEmployees) {
  // Long enough to take several memo lines, the first ending in a blank (character 2000).
  String text = u"<?xml version=\"1.0\"?><skilagrein><a>";
  // The opening tags take 36 characters, so 1999 - 36 - 4 = 1959 letters are added; the 4 leaves
  // room for "</a>", which ends at character 1999, and the blank is character 2000. If a memo line
  // lost its trailing blank, the text read back would be one character short.
  text += String(1999 - text.size() - 4, u'x') + u"</a> ";
  // Fills several more lines and puts letters outside ASCII at many offsets, so a cut at a line's
  // end can't go unnoticed.
  for (int i = 0; i < 900; ++i) text += u"<lina nr=\"" + IntToStr(i) + u"\">Þóra</lina>";
  text += u"</skilagrein>";
  const int32_t headId = StoreImportedRemittance(*database, Report(text));
  EXPECT_EQ(ReadImportedRemittanceText(*database, headId), text);
  EXPECT_GT(Rows(IDITABLESBIBXMLSKILAGREINARLINE), 1);
  auto heads = Open<TTableIDBXMLHead>();
  heads->First();
  EXPECT_EQ(heads->Obj()->RecordId()->GetAsInteger(), headId);
  EXPECT_EQ(heads->Obj()->SenderEmail()->GetAsString(), u"laun@example.is");
  auto rows = Open<TTableIDBXMLBreakdown>();
  rows->First();
  EXPECT_EQ(rows->Obj()->HeadId()->GetAsInteger(), headId);
  // Slot 9 of the report's arrays is the tenth fund of the row.
  EXPECT_EQ(rows->Obj()->Fund10Amount()->GetAsFloat(), 25);
  EXPECT_EQ(rows->Obj()->Fund10Type()->GetAsInteger(), 4);
  EXPECT_EQ(Rows(IDITABLESBIBXMLSKILAGREINARBREAKDOWN), 2);
}

TEST_F(ImportedRemittanceTables, ARefusedTextIsReportedWithItsEmployerAndNothingIsStored) {
  // In order: an external entity, an internal entity, an external DTD, and an element that is
  // never closed. The first three are refused for what their DOCTYPE brings, the last because it
  // is not well-formed.
  const char16_t* refused[] = {
      u"<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><s>&x;</s>",
      u"<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY x \"inni\">]><s>&x;</s>",
      u"<?xml version=\"1.0\"?><!DOCTYPE s SYSTEM \"http://example.is/s.dtd\"><s/>",
      u"<s><lina></s>",
  };
  for (const char16_t* text : refused) {
    SCOPED_TRACE(ToUtf8(text));
    // Only EXmlDocumentError is caught. An exception of another type leaves the test body and
    // fails it, so the type of the refusal is checked as well as its text.
    bool xmlError = false;
    String message;
    try {
      StoreImportedRemittance(*database, Report(text));
    } catch (const EXmlDocumentError& error) {
      xmlError = true;
      message = error.Message();
    }
    EXPECT_TRUE(xmlError);
    // The message has to name the employer and the period, which come from the report's own fields
    // and not from the refused text.
    EXPECT_NE(message.find(u"5001694359"), String::npos) << ToUtf8(message);
    EXPECT_NE(message.find(u"202409"), String::npos) << ToUtf8(message);
    // The counts are taken after each refusal and nothing is cleaned up between them, so a row
    // left by an earlier text would also show here.
    EXPECT_EQ(Rows(IDITABLESBIBXMLSKILAGREINARHEAD), 0);
    EXPECT_EQ(Rows(IDITABLESBIBXMLSKILAGREINARLINE), 0);
    EXPECT_EQ(Rows(IDITABLESBIBXMLSKILAGREINARBREAKDOWN), 0);
  }
  // A sound text after the refusals is stored.
  EXPECT_GT(StoreImportedRemittance(*database, Report(kReportText)), 0);
}

}  // namespace
}  // namespace brennic

// The import customs declaration head: its defaults from the company and the settings, the cargo
// number of a shipment, the shipment check, the running totals of the lines, the misc list with
// its EUR document, and the delete guard, post and delete.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/so_records.h"
#include "support/raised_message.h"
#include "tables/customs_fixture.h"
#include "tables/in/customs_import_head.h"
#include "tables/in/customs_import_line.h"

namespace brennic::test {
namespace {

// Follows an import declaration head from its defaults through validation, posts and edits to its
// delete. The head gathers values from several places: the company and settings on insert, the
// shipment number when that field changes, and its lines when they are posted or deleted. The misc
// list and the e-mail text are kept by the table object and stored with the head's post, so the
// tests look at them both before and after it. Totals written by the lines are read only after a
// refresh.
class CustomsImportHead : public CustomsTablesTest {
 protected:
  CustomsImportHead() {
    // Both settings must be in place before a head is inserted, since the insert reads them. The
    // number 150 comes back as an insurance percentage of 1.5, so it is stored in hundredths.
    database->SetGeCtrlString(26347, u"tollur@fyrirtaeki.is");
    database->SetGeCtrlNumber(17156, 150);
  }
  TvqField& Field(TTableCustomHead& heads, const char16_t* name) {
    return *heads.vqFieldByName(name, true);
  }
};

// The importer and the importer's agent are both filled from the current company. The e-mail text
// can be read before the post, but its memo is stored under the head's record id, so it is looked
// up afterwards.
TEST_F(CustomsImportHead, ANewHeadTakesItsNumberTheCompanyAndTheSettingsAndStoresTheEmailMemo) {
  auto heads = Open<TTableCustomHead>();
  heads->Insert();
  const int32_t first = heads->Obj()->ReportFixedNumber()->GetAsInteger();
  const GeCompanyObject& company = database->CurrentGeCompanyObject();
  for (const char16_t* name : {u"ImporterName", u"ImporterAgentName"}) {
    EXPECT_EQ(Field(*heads, name).GetAsString(), company.Name()->GetAsString()) << ToUtf8(name);
  }
  for (const char16_t* name : {u"ImporterSSNumber", u"ImporterAgentSSNumber"}) {
    EXPECT_EQ(Field(*heads, name).GetAsString(), company.SSNumber()->GetAsString());
  }
  EXPECT_DOUBLE_EQ(heads->Obj()->InsurancePercent()->GetAsFloat(), 1.5);
  EXPECT_EQ(heads->EmailText(), u"tollur@fyrirtaeki.is");
  heads->Post();
  const int32_t recordId = heads->Obj()->RecordId()->GetAsInteger();
  // The address is 20 characters long, so the comparison covers just that part of the memo and
  // ignores what may follow it.
  EXPECT_EQ(database->GetGeMemo(IDTABLEPOCUSTOMHEAD, recordId, 100, 0).substr(0, 20),
            u"tollur@fyrirtaeki.is");
  heads->Insert();
  EXPECT_EQ(heads->Obj()->ReportFixedNumber()->GetAsInteger(), first + 1);
  heads->Cancel();
}

// In M12345678901234567 the characters 15 to 18 are 4567. A valid number with another first letter
// empties the cargo number, while an empty or failing one leaves it alone.
TEST_F(CustomsImportHead, TheShipmentNumberGivesTheCargoNumberAndIsCheckedOnValidate) {
  const String mail = ValidShipment("M12345678901234567");
  const String other = ValidShipment("A12345678901234567");
  const struct {
    const char* name;
    String number;
    const char16_t* cargo;  // after the change, from "KEEP"
    bool valid;
  } cases[] = {
      {"M number: characters 15 to 18", mail, u"4567", true},
      {"other letter: no cargo number", other, u"", true},
      {"failing check: unchanged", u"M12345678901234567Q", u"KEEP", false},
      {"empty: unchanged and valid", u"", u"KEEP", true},
  };
  auto heads = Open<TTableCustomHead>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heads->Insert();
    // KEEP has to be set before the shipment number, whose change may overwrite it. That makes a
    // cleared cargo number distinct from an untouched one.
    heads->Obj()->CargoNumber()->SetAsString(u"KEEP");
    heads->Obj()->DeliveryNumber()->SetAsString(c.number);
    EXPECT_EQ(heads->Obj()->CargoNumber()->GetAsString(), c.cargo);
    ExpectRefusal(*heads, c.valid ? u"" : u"Sendingarnúmer er ekki rétt formað.");
    heads->Cancel();
  }
}

// An edit must replace the line's old share: going from 10 to 12 gives a total of 12, not 22. A
// delete takes the shares out again.
TEST_F(CustomsImportHead, TheHeadKeepsTheTotalsOfItsLinesThroughInsertEditAndDelete) {
  auto heads = Open<TTableCustomHead>();
  auto lines = Open<TTableCustomLine>();
  heads->Insert();
  heads->Post();
  heads->ActiveDetail(lines.get());
  CustomHeadObject& head = *heads->Obj();
  const auto totals = [&] {
    heads->Refresh();
    // The braces do not allow an integer to narrow to double, so the line number is cast.
    return std::vector<double>{head.LineNettoWeight()->GetAsFloat(),
                               head.LineFOBAmount()->GetAsFloat(), head.FobPrice()->GetAsFloat(),
                               static_cast<double>(head.FixedLineSeqNumber()->GetAsInteger())};
  };
  lines->Insert();
  lines->Obj()->NetWeight()->SetAsFloat(10);
  lines->Obj()->CurrencyFOBPrice()->SetAsFloat(100);
  lines->Post();
  EXPECT_EQ(totals(), (std::vector<double>{10, 100, 100, 1}));
  lines->Edit();
  lines->Obj()->NetWeight()->SetAsFloat(12);
  lines->Post();
  EXPECT_EQ(totals(), (std::vector<double>{12, 100, 100, 1}));
  lines->Insert();
  // The head's counter holds the number for the next line. It stays at 1 after the cancelled
  // insert and after the delete, so a deleted line's number is not given out again.
  EXPECT_EQ(lines->Obj()->FixedLineSeqNumber()->GetAsInteger(), 1);
  lines->Cancel();
  // The cancelled insert stored nothing, so First goes to the one stored line before the delete.
  lines->First();
  lines->Delete();
  EXPECT_EQ(totals(), (std::vector<double>{0, 0, 0, 1}));
}

// Entries with the same type and code count as one whatever their case, so abc and ABC make a
// single entry. A plain EUR code does not add to or replace the document already there, which
// leaves two entries.
TEST_F(CustomsImportHead, TheMiscListHoldsOneEurDocumentAndIsStoredOncePerEntry) {
  auto heads = Open<TTableCustomHead>();
  heads->Insert();
  heads->SetEuroString(u"EUR-1");
  heads->AddMiscCode(2, u"abc");
  heads->AddMiscCode(2, u"ABC");
  heads->AddMiscCode(1, u"EUR");
  ASSERT_EQ(heads->MiscObj().Items().size(), 2u);
  EXPECT_EQ(heads->EuroString(), u"EUR-1");
  heads->SetEuroString(u"EUR-2");
  EXPECT_EQ(heads->EuroString(), u"EUR-2");
  heads->SetEuroString(u"");
  EXPECT_EQ(heads->EuroString(), u"");
  EXPECT_EQ(heads->MiscObj().Items().size(), 1u);
  heads->SetEuroString(u"EUR-3");
  heads->Post();
  // An edit's post does not reload the list: the entry it inserted must know its stored row.
  heads->Edit();
  heads->AddMiscCode(3, u"X");
  heads->Post();
  heads->Edit();
  heads->Post();
  // EUR-3, the code abc and X make three rows. If the entry X did not know its row after the first
  // post, the second post would store it again and the count would be 4.
  EXPECT_EQ(Count(IDTABLEPOCUSTOMHEADMISC), 3);
  heads->First();
  EXPECT_EQ(heads->EuroString(), u"EUR-3");
  heads->Insert();
  EXPECT_TRUE(heads->MiscObj().Items().empty());
  heads->Cancel();
}

// Statuses 0 to 4 are tried on an inserted head that is then cancelled, so the guard is asked
// without anything being stored. Only 2 and 3 refuse, and they give the same message.
TEST_F(CustomsImportHead, OnlyAHeadSentOrDoneAtTheCustomsOfficeCannotBeDeleted) {
  auto heads = Open<TTableCustomHead>();
  for (int32_t status = 0; status <= 4; ++status) {
    SCOPED_TRACE(status);
    heads->Insert();
    heads->Obj()->CustomReportStatus()->SetAsInteger(status);
    String message;
    EXPECT_EQ(heads->CanDelete(message), status != 2 && status != 3);
    if (status == 2 || status == 3) {
      EXPECT_EQ(message, u"Ekki er hægt að fella tollskýrslu með stöðu SMT send eða SMT lokið.");
    }
    heads->Cancel();
  }
}

// The line is written straight to its table and never attached as a detail, so the delete has to
// find it by HeadId. The record id is kept beforehand because the memo is looked up by it once the
// head is gone.
TEST_F(CustomsImportHead, ADeleteTakesTheMiscRowsTheLinesAndTheMemoWithTheHead) {
  auto heads = Open<TTableCustomHead>();
  heads->Insert();
  heads->SetEuroString(u"EUR-1");
  heads->Post();
  const int32_t recordId = heads->Obj()->RecordId()->GetAsInteger();
  Raw(IDTABLEPOCUSTOMLINE, {{u"HeadId", IntToStr(recordId)}, {u"SequenceNumber", u"1"}});
  heads->Delete();
  EXPECT_EQ(Count(IDTABLEPOCUSTOMHEAD), 0);
  EXPECT_EQ(Count(IDTABLEPOCUSTOMHEADMISC), 0);
  EXPECT_EQ(Count(IDTABLEPOCUSTOMLINE), 0);
  EXPECT_FALSE(database->HasGeMemo(IDTABLEPOCUSTOMHEAD, recordId, 100, 0));
}

}  // namespace
}  // namespace brennic::test

// What the property-tax import derives from a parsed assessment: the booking sums with their
// setup, the payers who become customers, and the owner and charges registers of the year,
// each save all or nothing.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/pinned_clock.h"
#include "support/property_tax_files.h"
#include "support/raised_message.h"
#include "tables/property_tax_failed_writes.h"
#include "tables/property_tax_fixture.h"
#include "tables/property_tax_messages.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

using test_support::PropertyTaxFiles;
using test_support::SmallAssessment;

// Takes parsed assessments through the steps that derive and store data: booking sums, new
// customers, the owner register and the charges register. Process must come first in most tests,
// because the Make and Save methods work on the lists it leaves in the controller. Register rows
// are kept under the number of the year's initial assessment, so the changes of 2024002 land on
// rows numbered 2024001. Results are read back from the controller's lists, from the tables and
// from the message sink, where a failed save leaves one error.
class PropertyTaxRegisters : public PropertyTaxTest {
 protected:
  void Process(TFastegjController& controller, const PropertyTaxFiles& files) {
    controller.ProcessAll5CsvStringLists(files.gjoldteg, files.gbr, files.d, files.f, files.g);
  }
  // Posts one row directly to the table. Values go in as text whatever the field's type, and the
  // area picks between the company's tables and the common ones.
  void AddRow(int32_t tableId, const char16_t* area,
              std::initializer_list<std::pair<const char16_t*, String>> values) {
    auto table = database->Factory(tableId, area);
    table->Insert();
    for (const auto& [name, value] : values) table->vqFieldByName(name)->SetAsString(value);
    table->Post();
  }
  // Group and subCode together form the code used in the g file: 110100 and 10 match 11010010.
  // Dim1 holds the department and Dim2 the account that the booking line is checked for.
  void AddRevenueGroup(const String& group, const String& subCode, const String& dim1,
                       const String& account) {
    AddRow(IDTABLEGEGROUPS, u"COMPANY",
           {{u"GroupType", u"37"}, {u"Group", group}, {u"NOTUSED", subCode}, {u"Dim1", dim1},
            {u"Dim2", account}});
  }
  int32_t Count(int32_t tableId) { return database->Factory(tableId, u"COMPANY")->GetRecordCount(); }
  // The rows of a register as "asset/owner/payer=value" texts, in index order.
  std::vector<String> Rows(int32_t tableId, const char16_t* valueField) {
    std::vector<String> rows;
    auto table = database->Factory(tableId, u"COMPANY");
    // Reading by index makes the expected rows independent of the order in which they were
    // inserted.
    table->SetIndexNumber(1);
    for (table->First(); !table->Eof(); table->Next()) {
      // Numbers come back as text with a decimal comma, so a stored 50.01 is expected as 50,01.
      rows.push_back(table->vqFieldByName(u"Number")->GetAsString() + u"/" +
                     table->vqFieldByName(u"AssetId")->GetAsString() + u"/" +
                     table->vqFieldByName(u"CustomerNumber")->GetAsString() + u"=" +
                     table->vqFieldByName(valueField)->GetAsString());
    }
    return rows;
  }
  // Shared by the controllers of one test and not emptied between their steps, so a count of
  // errors includes those of earlier steps. FailEachWriteOf clears the errors itself before each
  // run.
  PropertyTaxMessages messages;
};

TEST_F(PropertyTaxRegisters, BookingSumsAreOneLinePerRevenueGroupAndSumToZero) {
  // This department and the account below are the only ones that exist. Setup naming another code,
  // or none, gives the error texts expected further down.
  AddRow(IDTABLEGEDIMENSION1, u"COMPANY", {{u"Number", u"100"}});
  AddRow(IDTABLEGLCHARTOFACCOUNTS, u"COMPANY", {{u"Number", u"3100"}});
  AddRevenueGroup(u"110100", u"10", u"100", u"3100");
  AddRevenueGroup(u"220200", u"10", u"", u"9999");
  database->SetGeCtrlString(16402, u"999");  // a discount department that does not exist
  database->SetGeCtrlString(16404, u"100");
  database->SetGeCtrlString(16405, u"3100");
  PropertyTaxFiles files = SmallAssessment(u"2024001");
  // The totals rows stand in the order 22020010, 11010010, 33030010, while the booking lines are
  // expected in code order. 33030010 has no revenue group, which must give a line with an error
  // rather than drop its amount.
  files.g.Lines.back() = u"2024001;Summa;Fjoldi;;22020010;20000;0;;";
  files.g.Lines.push_back(u"2024001;Summa;Fjoldi;;11010010;30000;-1000;;");
  files.g.Lines.push_back(u"2024001;Summa;Fjoldi;;33030010;5;0;;");
  TFastegjController controller(messages);
  Process(controller, files);
  controller.MakeBookingSumsListFromRawData();
  // Charges are booked with their sign turned, and the discount of -1000 becomes a line of 1000.
  // The last line balances the rest: -30000 - 20000 - 5 + 1000 = -49005, so it is 49005.
  const struct {
    const char16_t* group;
    const char16_t* description;
    double amount;
    const char16_t* error;
  } expected[] = {
      {u"11010010", u"Fasteignaskattur", -30000, u""},
      {u"22020010", u"", -20000, u"Deild er óútfyllt. Bókhaldslykillinn er ekki til."},
      {u"33030010", u"", -5, u"Uppsetning finnst ekki"},
      {u"", u"Afsláttur", 1000, u"Deildin er ekki til. Bókhaldslykill er óútfylltur."},
      {u"", u"Mótbókun", 49005, u""},
  };
  ASSERT_EQ(controller.BookingSumList->size(), std::size(expected));
  double sum = 0;
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const TBookingSumItem& line = controller.BookingSumList->at(i);
    EXPECT_EQ(line.GroupId, expected[i].group);
    EXPECT_EQ(line.Description, expected[i].description);
    EXPECT_EQ(line.Amount, expected[i].amount);
    EXPECT_EQ(line.ErrorMsg, expected[i].error);
    sum += line.Amount;
  }
  // An exact comparison works because the amounts are whole numbers, which a double holds without
  // rounding.
  EXPECT_EQ(sum, 0);
}

TEST_F(PropertyTaxRegisters, PayersWhoAreNotCustomersAreProposedOnceAndCreated) {
  // Gives 2002002009 a name and, through the postcode row below, a town. The other proposed payers
  // have no such row.
  AddRow(IDTABLENATION, u"COMMON",
         {{u"PersIdNumber", u"2002002009"}, {u"Name", u"Jón Jónsson"}, {u"Zipcode", u"101"}});
  AddRow(IDTABLEPOSTCODES, u"COMMON", {{u"PostCode", u"101"}, {u"City", u"Reykjavík"}});
  AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"3003003009")}, {u"Name", Variant::Str(u"Til")}});
  PropertyTaxFiles files = SmallAssessment(u"2024002");
  // An entering payer who is also in the due dates, one who is a customer already, one
  // without a share and a new one.
  for (const char16_t* row : {u"2024002;F200;01;2002002009;50;1;50;;",
                              u"2024002;F300;01;3003003009;100;1;100;;",
                              u"2024002;F400;01;5005005009;0;1;100;;",
                              u"2024002;F500;01;4004004009;100;1;100;;"}) {
    files.gbr.Lines.push_back(row);
  }
  TFastegjController controller(messages);
  Process(controller, files);
  controller.MakeNewCustListFromRawData();
  // 0101010109 and 2002002009 come from the due dates, the latter once although it also enters as
  // a payer. 3003003009 is a customer already and 5005005009 has a share of 0, so of the added
  // rows only 4004004009 brings a new payer.
  ASSERT_EQ(controller.CustList->size(), 3u);
  const TCustItem& registered = controller.CustList->at(1);
  EXPECT_EQ(controller.CustList->at(0).Number, u"0101010109");
  // A payer not found in the nation table still gets a customer, under this fixed name.
  EXPECT_EQ(controller.CustList->at(0).Name, u"**Stofnað í fastegj.innlestri*");
  EXPECT_EQ(registered.Number, u"2002002009");
  EXPECT_EQ(registered.Name, u"Jón Jónsson");
  EXPECT_EQ(registered.ZipName, u"Reykjavík");
  EXPECT_EQ(controller.CustList->at(2).Number, u"4004004009");
  controller.SaveCustListToARCust();
  EXPECT_TRUE(messages.errors.empty()) << (messages.errors.empty() ? "" : ToUtf8(messages.errors[0]));
  EXPECT_TRUE(controller.fCustSavePerformed);
  // The one customer stored at the start and the three proposed.
  EXPECT_EQ(Count(IDTABLEARCUSTOMERS), 4);
  // A failing second customer takes the first back with it.
  TFastegjController again(messages);
  // The list is filled by hand, without Process. 4004004009 was created by the save above, so the
  // second insert fails; the count staying at 4 shows that 6006006009 was taken back.
  again.CustList.emplace();
  again.CustList->push_back({u"6006006009", u"Nýr"});
  again.CustList->push_back({u"4004004009", u"Tvítekinn"});
  again.SaveCustListToARCust();
  EXPECT_EQ(messages.errors.size(), 1u);
  EXPECT_FALSE(again.fCustSavePerformed);
  EXPECT_EQ(Count(IDTABLEARCUSTOMERS), 4);
}

TEST_F(PropertyTaxRegisters, TheOwnerRegisterFollowsThePayerChanges) {
  // Percentages are compared with a tolerance. A stored 50.01 against 50 in the file passes and is
  // left as 50.01; a stored 50.02 fails, and the leaving payer of F100, who comes first in the
  // file, is then still in the register.
  const struct {
    const char* name;
    std::vector<std::tuple<const char16_t*, const char16_t*, double>> stored;  // asset, payer, %
    std::vector<const char16_t*> changes;  // gbr rows after the number
    bool saved;
    std::vector<String> rows;
    const char16_t* information;  // part of it; empty: none
  } cases[] = {
      {"a leaving payer goes, an entering one comes, an unchanged one within 0.01 stays",
       {{u"F100", u"0101010109", 100}, {u"F200", u"2002002009", 50.01}},
       {u";F100;01;101010109;100;-1;100;;", u";F100;01;4004004009;100;1;100;;",
        u";F200;01;2002002009;50;0;50;;"},
       true,
       {u"2024001/F100/4004004009=100", u"2024001/F200/2002002009=50,01"},
       u""},
      {"an unchanged payer 0.02 apart fails the whole save",
       {{u"F100", u"0101010109", 100}, {u"F200", u"2002002009", 50.02}},
       {u";F100;01;101010109;100;-1;100;;", u";F200;01;2002002009;50;0;50;;"},
       false,
       {u"2024001/F100/0101010109=100", u"2024001/F200/2002002009=50,02"},
       u""},
      {"ten leaving payers missing from the register",
       {},
       {u";A1;01;1;100;-1;100;;", u";A2;01;2;100;-1;100;;", u";A3;01;3;100;-1;100;;",
        u";A4;01;4;100;-1;100;;", u";A5;01;5;100;-1;100;;", u";A6;01;6;100;-1;100;;",
        u";A7;01;7;100;-1;100;;", u";A8;01;8;100;-1;100;;", u";A9;01;9;100;-1;100;;",
        u";A10;01;10;100;-1;100;;"},
       true,
       {},
       u"Það voru 10 tilvik"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows are stored under 2024001 although the files are 2024002. The payer has ten characters
    // here and nine in the changes, so they match only through the leading zero added by the
    // parse.
    for (const auto& [asset, payer, percent] : c.stored) {
      auto owners = database->Factory(IDTABLEGLFASTEG, u"COMPANY");
      owners->Insert();
      Fill(*owners, {{u"Number", u"2024001"}, {u"AssetId", asset}, {u"OwnerNumber", u"01"},
                     {u"CustomerNumber", payer}});
      owners->vqFieldByName(u"PaymentPercent")->SetAsFloat(percent);
      owners->vqFieldByName(u"OwnerPercent")->SetAsFloat(50);
      owners->Post();
    }
    PropertyTaxFiles files = SmallAssessment(u"2024002");
    // Drops the payer rows of SmallAssessment, so that the register is changed by the case's rows
    // alone.
    files.gbr.Lines.resize(1);
    for (const char16_t* change : c.changes) files.gbr.Lines.push_back(u"2024002" + String(change));
    // A sink for each case, as the errors and information are counted case by case.
    PropertyTaxMessages sink;
    TFastegjController controller(sink);
    Process(controller, files);
    EXPECT_EQ(controller.SaveGbrToGLFastEGTable(), c.saved);
    EXPECT_EQ(Rows(IDTABLEGLFASTEG, u"PaymentPercent"), c.rows);
    EXPECT_EQ(sink.errors.size(), c.saved ? 0u : 1u);
    if (!c.saved) {
      EXPECT_NE(sink.errors[0].find(u"Hnökrar komu upp"), String::npos);
      // The error names the key of the row that did not agree: initial number, asset, owner number
      // and payer.
      EXPECT_NE(sink.errors[0].find(u"Lykill: 2024001 F200 01 2002002009"), String::npos);
    }
    if (*c.information == 0) {
      EXPECT_TRUE(sink.information.empty());
    } else {
      ASSERT_EQ(sink.information.size(), 1u);
      EXPECT_NE(sink.information[0].find(c.information), String::npos);
      // The message counts all ten missing rows but does not list them all: A9 is there and A10 is
      // not. Its payer 9 is shown unpadded.
      EXPECT_NE(sink.information[0].find(u"Eign: A9 Kt: 9\n"), String::npos);
      EXPECT_EQ(sink.information[0].find(u"Eign: A10"), String::npos);
    }
    auto owners = database->Factory(IDTABLEGLFASTEG, u"COMPANY");
    // The cases share one database, so rows left here would turn up in the next case's comparison.
    while (owners->GetRecordCount() > 0) {
      owners->First();
      owners->Delete();
    }
  }
}

// One controller handles both assessments, and each Process replaces the lists of the one before.
// The second save adds only its own amounts: 30000 + 30000 = 60000, where lists that had piled up
// would give 90000.
TEST_F(PropertyTaxRegisters, ALaterAssessmentAddsToTheStoredCharges) {
  TFastegjController controller(messages);
  Process(controller, SmallAssessment(u"2024001"));
  EXPECT_TRUE(controller.SaveGToGLFastSkTable());
  PropertyTaxFiles later = SmallAssessment(u"2024003");
  // Placed before the totals row, which is not adjusted; the difference of 7 gives warnings but
  // does not stop the save. F300 has no stored charge, so it is added as a new row under 2024001.
  later.g.Lines.insert(later.g.Lines.begin() + 3, u"2024003;F300;01;3003003009;11010010;7;0;;");
  Process(controller, later);
  EXPECT_TRUE(controller.SaveGToGLFastSkTable());
  EXPECT_EQ(Rows(IDTABLEGLFASTSK, u"Amount"),
            (std::vector<String>{u"2024001/F100/0101010109=60000", u"2024001/F200/2002002009=40000",
                                 u"2024001/F300/3003003009=7"}));
  // Files whose number has no initial assessment store nothing.
  PropertyTaxFiles broken = SmallAssessment(u"202403");
  // With six characters no initial number can be derived, so both saves answer false. The three
  // charges stay, and the owner register stays empty.
  Process(controller, broken);
  EXPECT_FALSE(controller.SaveGToGLFastSkTable());
  EXPECT_FALSE(controller.SaveGbrToGLFastEGTable());
  EXPECT_EQ(Count(IDTABLEGLFASTSK), 3);
  EXPECT_EQ(Count(IDTABLEGLFASTEG), 0);
}

// The charges register takes an assessment whole or not at all, the first one's new charges
// and a later one's additions to them alike.
TEST_F(PropertyTaxRegisters, AChargesSaveFailedAtAnyWriteLeavesEveryRecordAsItWas) {
  TFastegjController controller(messages);
  // Saves from the lists already in the controller, so each repeated attempt works from the same
  // parse and a failed one must leave those lists usable.
  const auto save = [&] { return controller.SaveGToGLFastSkTable(); };
  Process(controller, SmallAssessment(u"2024001"));
  // The run that goes through keeps its rows, and the later assessment below builds on them.
  EXPECT_EQ(FailEachWriteOf(database.get(), messages, save), 2);  // two new charges
  PropertyTaxFiles later = SmallAssessment(u"2024003");
  later.g.Lines.insert(later.g.Lines.begin() + 3, u"2024003;F300;01;3003003009;11010010;7;0;;");
  Process(controller, later);
  EXPECT_EQ(FailEachWriteOf(database.get(), messages, save), 3);  // two added to, one new
  // The amounts are added once, however many refused attempts came before: F100 is 60000, not
  // more.
  EXPECT_EQ(Rows(IDTABLEGLFASTSK, u"Amount"),
            (std::vector<String>{u"2024001/F100/0101010109=60000", u"2024001/F200/2002002009=40000",
                                 u"2024001/F300/3003003009=7"}));
}

TEST_F(PropertyTaxRegisters, TheStoredAssessmentAnswersItsDueDates) {
  // Pins today to 1 June 2024, so that the dates below keep their distance from it whenever the
  // test runs.
  test_support::PinnedClock clock(EncodeDate(2024, 6, 1));
  const int32_t id = AddAssessment(u"2024001");
  TFastegjController controller(messages);
  EXPECT_EQ(controller.MaxRegularDueDate(u"2024001"), 0);  // DueDateCount 0
  // The new row has no AllocationSaved yet, which makes the assessment incomplete; setting the
  // field below turns the answer to false.
  EXPECT_TRUE(controller.IncompleteFastALFound());
  EXPECT_EQ(messages.information.back(), u"Álagning númer 2024001 er ekki fullkláruð.");
  {
    auto assessments = database->Factory(IDTABLEGLFASTAL, u"COMPANY");
    // Edit needs the row found here as the current one, so a failed lookup ends the test.
    ASSERT_TRUE(assessments->Findkey({Variant::Integer(id)}));
    assessments->Edit();
    // The count tells which due-date field holds the last regular date: with 2 the answer is read
    // from Alloc2DueDate, with 0 it was 0.
    assessments->vqFieldByName(u"DueDateCount")->SetAsInteger(2);
    assessments->vqFieldByName(u"Alloc2DueDate")->SetAsInteger(
        static_cast<int32_t>(PackDateRec(2024, 4, 1)));
    assessments->vqFieldByName(u"AllocationSaved")->SetAsBoolean(true);
    assessments->Post();
  }
  EXPECT_FALSE(controller.IncompleteFastALFound());
  EXPECT_EQ(controller.MaxRegularDueDate(u"2024001"),
            static_cast<int32_t>(PackDateRec(2024, 4, 1)));
  // Four allocations on both sides of the pinned day, one of them prepaid. The expected count of 2
  // is neither all four nor the three that are not prepaid.
  for (const auto& [month, prepaid] : {std::pair{4, false}, {5, false}, {6, true}, {12, false}}) {
    auto allocations = database->Factory(IDTABLEGLFASTGD, u"COMPANY");
    allocations->Insert();
    allocations->vqFieldByName(u"Number")->SetAsString(u"2024001");
    allocations->vqFieldByName(u"DueDate")->SetAsInteger(
        static_cast<int32_t>(PackDateRec(2024, month, 1)));
    allocations->vqFieldByName(u"Prepaid")->SetAsBoolean(prepaid);
    allocations->Post();
  }
  EXPECT_EQ(controller.SniffLateAllocationsCount(u"2024001"), 2);
  // 2024002 is not stored either, yet the message is about its ending, so the form is checked
  // before the lookup. 2023001 has the right ending and fails only at the lookup.
  EXPECT_EQ(RaisedMessage([&] { controller.MaxRegularDueDate(u"2024002"); }),
            u"Error in Class Function MaxRegularDueDate\nInvalid parameter: \"2024002\" - The "
            u"last 3 characters should be \"001\".");
  EXPECT_EQ(RaisedMessage([&] { controller.MaxRegularDueDate(u"2023001"); }),
            u"Error in Class Function MaxRegularDueDate\nGLFastAL record: \"2023001\" not found.");
  // The revenue date comes from the parsed lists, so Process must run first. The stored dates
  // begin with 1 April and could not give 1 March.
  Process(controller, SmallAssessment(u"2024001"));
  EXPECT_EQ(controller.SniffRevenueDate(), static_cast<int32_t>(PackDateRec(2024, 3, 1)));
}

}  // namespace
}  // namespace brennic::test

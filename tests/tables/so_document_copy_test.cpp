// A sales document copied into a new open one, over real files: what the copy holds, what it
// refuses before writing, and that a failure part way leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/trade/sales_document_copy.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "support/bare_customer.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/sales_calculation_recorder.h"

namespace brennic::test {
namespace {

// Copies sales documents with CopySoHead and checks the head, lines, payments and memos it writes.
// The fixture stores the customer, items, tax code and period a document needs; the Source methods
// then build a document in the open or the posted files, and the New methods read the copy back
// from the open ones. A derived fixture swaps in a recording database to see which calculations
// each copied line asks for. The last test calls the function that chooses those calculations
// directly, without any files. Where one test runs several cases, the sales files are emptied
// first, so that each count belongs to its own case.
constexpr int32_t kHeadMemoKind = 1;

class SoDocumentCopy : public PlannedTablesTest {
 protected:
  SoDocumentCopy()
      : PlannedTablesTest(
            {u"GECTRLN", u"GECTRLS", u"GECTRLU", u"GENUMBER", u"ARCUST",   u"GESPERSN", u"SOHMISC",
             u"GETASKS", u"SOHEAD",  u"SOLINE",  u"SOPHEAD",  u"SOPLINE",  u"SOLINEX", u"SOPLINEX", u"SORUPAY",  u"SORUPPAY",
             u"SORUPM",  u"USERS",   u"GEEMPL",  u"CURHEADS", u"GECURHE",  u"CURLINES", u"INITEMS",
             u"INBARCOD", u"INBATCH", u"GLJTEXT", u"INITMWH", u"INWHOUSE", u"GEGROUPS", u"INCPWH",
             u"INTRANS", u"INTOTALS", u"SOTOTALS", u"PJTRANS", u"PJPJLINE", u"PJJLINE", u"PJJOB",
             u"PJJBAL",  u"PJTAXCOD", u"INGROUPS", u"GEMEMO",  u"ARTRANS",  u"ARCBAL",   u"ARPTERM",
             u"ARPMODE", u"ARDLVRER", u"GEPERIOD", u"GEDIM1",  u"GEDIM2",   u"GEDIM3",   u"USERCOMP",
             u"ARINCODE", u"GETAX",  u"GETAXOLD", u"INBMHEAD", u"INARCITM", u"INUNITS", u"UBLCTRLS",
             u"SOMINMRA", u"GELINKS", u"INUNCODE", u"INITBHWH", u"GEFILELI", u"INSLCODE"}),
        clock(EncodeDate(2024, 3, 15) + 0.5, 0, "UTC0") {
    database->SetGeCtrlString(kLocalCurrencySetting, u"ISK");
    database->ClearStoreValue();
    AddBareCustomer(*database, u"C1");
    AddPlainRow(IDTABLEGESALESPERSONS, {{u"Number", Variant::Str(u"S1")}});
    // The period covers the whole of 2024, which takes in the pinned date as well as the older
    // invoice dates used by the tests.
    AddPlainRow(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", Variant::Str(u"2024")},
                                          {u"FromDate", Variant::UInt32(PackDateRec(2024, 1, 1))},
                                          {u"ToDate", Variant::UInt32(PackDateRec(2024, 12, 31))}});
    AddPlainRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"AÐAL")}});
    AddPlainRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(u"S1")}});
    for (const char16_t* item : {u"A1", u"A2", u"FEE"}) {
      // A2 names FEE as its extra fee item, while A1 and FEE name none. The fee test depends on
      // this link.
      AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(item)},
                                   {u"SalesTaxCode", Variant::Str(u"S1")},
                                   {u"ExtraFeeItemCode", Variant::Str(item == String(u"A2") ? u"FEE" : u"")}});
      AddPlainRow(IDTABLEINITEMWAREHOUSE,
                  {{u"ItemCode", Variant::Str(item)}, {u"Warehouse", Variant::Str(u"AÐAL")}});
    }
  }

  // A source head of C1 in the open or posted heads.
  int32_t SourceHead(bool posted) {
    // Uses the table's class, so the head is stored with that class's behaviour; the salesperson
    // is set in a second step on the stored row. The invoice number 7001 is what a reversal later
    // refers back to.
    const int32_t id = AddClassRow(posted ? IDTABLESOPOSTEDHEAD : IDTABLESOHEAD,
                                   {{u"Customer", Variant::Str(u"C1")},
                                    {u"Exchange", Variant::Double(1)},
                                    {u"InvoiceNumber", Variant::Integer(7001)},
                                    {u"Warehouse", Variant::Str(u"AÐAL")}});
    EditSourceHead(posted, id, {{u"SalesPerson", Variant::Str(u"S1")}});
    return id;
  }
  void EditSourceHead(bool posted, int32_t id,
                      const std::vector<std::pair<const char16_t*, Variant>>& fields) {
    if (fields.empty()) return;
    auto heads = database->Factory(posted ? IDTABLESOPOSTEDHEAD : IDTABLESOHEAD, u"COMPANY");
    // The walk stops only on a match, so the id must be that of a head in the file chosen by
    // posted.
    for (heads->First(); heads->vqFieldByName(u"RecordId")->GetAsInteger() != id;) heads->Next();
    heads->Edit();
    for (const auto& [name, value] : fields) heads->vqFieldByName(name)->SetAsVariant(value);
    heads->Post();
  }
  void SourceLine(bool posted, int32_t headId, int32_t sequence, const char16_t* item,
                  double quantity, double price) {
    // Stored as a plain row, so the net amount is worked out here: 2 at 100 gives 200. The
    // sequence number serves as the line identifier too, and the customer is written padded with
    // blanks on the left.
    AddPlainRow(posted ? IDTABLESOPOSTEDLINE : IDTABLESOLINE,
                {{u"HeadId", Variant::Integer(headId)},
                 {u"SequenceNumber", Variant::Integer(sequence)},
                 {u"LineIdentifier", Variant::Integer(sequence)},
                 {u"Customer", Variant::Str(u"           C1")},
                 {u"ItemCode", Variant::Str(item)},
                 {u"Warehouse", Variant::Str(u"AÐAL")},
                 {u"Exchange", Variant::Double(1)},
                 {u"Quantity", Variant::Double(quantity)},
                 {u"UnitPrice", Variant::Double(price)},
                 {u"NetAmount", Variant::Double(quantity * price)}});
  }
  void SourcePayment(bool posted, int32_t headId, int32_t type, double amount) {
    AddPlainRow(posted ? IDTABLESORUPOSTEDPAYMENT : IDTABLESORUPAYMENT,
                {{u"HeadId", Variant::Integer(headId)},
                 {u"PaymentType", Variant::Integer(type)},
                 {u"Amount", Variant::Double(amount)}});
  }

  int32_t Count(int32_t tableId) {
    // Counts the rows of the whole file, whichever document they belong to.
    auto t = database->Factory(tableId, u"COMPANY");
    int32_t n = 0;
    for (t->First(); !t->Eof(); t->Next()) ++n;
    return n;
  }
  // The open heads' sales type, type of order, credited invoice and date, by record id.
  struct Head {
    int32_t salesType, kind, refCredit, date;
    bool operator==(const Head&) const = default;
  };
  Head NewHead(int32_t id) {
    auto t = database->Factory(IDTABLESOHEAD, u"COMPANY");
    for (t->First(); !t->Eof(); t->Next()) {
      if (t->vqFieldByName(u"RecordId")->GetAsInteger() != id) continue;
      return {t->vqFieldByName(u"SalesType")->GetAsInteger(),
              t->vqFieldByName(u"TypeOfSalesOrder")->GetAsInteger(),
              t->vqFieldByName(u"RefCreditInvoiceNumber")->GetAsInteger(),
              t->vqFieldByName(u"InvoiceDate")->GetAsInteger()};
    }
    // A missing head is recorded as a failure but does not stop the test; the caller goes on with
    // a head of zeros.
    ADD_FAILURE() << "no new head " << id;
    return {};
  }
  // Item, quantity, unit price, net amount of the new head's lines, in line order.
  using Line = std::tuple<String, double, double, double>;
  std::vector<Line> NewLines(int32_t headId) {
    auto t = database->Factory(IDTABLESOLINE, u"COMPANY");
    std::vector<Line> lines;
    for (t->First(); !t->Eof(); t->Next()) {
      // The file holds the lines of all open documents, so those of other heads are passed over.
      if (t->vqFieldByName(u"HeadId")->GetAsInteger() != headId) continue;
      lines.emplace_back(t->vqFieldByName(u"ItemCode")->GetAsString(),
                         t->vqFieldByName(u"Quantity")->GetAsFloat(),
                         t->vqFieldByName(u"UnitPrice")->GetAsFloat(),
                         t->vqFieldByName(u"NetAmount")->GetAsFloat());
    }
    return lines;
  }
  std::vector<int32_t> Sequences(int32_t headId) {
    auto t = database->Factory(IDTABLESOLINE, u"COMPANY");
    std::vector<int32_t> sequences;
    for (t->First(); !t->Eof(); t->Next()) {
      if (t->vqFieldByName(u"HeadId")->GetAsInteger() == headId)
        sequences.push_back(t->vqFieldByName(u"SequenceNumber")->GetAsInteger());
    }
    return sequences;
  }
  // Type and amount of the new head's payments.
  std::vector<std::pair<int32_t, double>> NewPayments(int32_t headId) {
    auto t = database->Factory(IDTABLESORUPAYMENT, u"COMPANY");
    std::vector<std::pair<int32_t, double>> payments;
    for (t->First(); !t->Eof(); t->Next()) {
      if (t->vqFieldByName(u"HeadId")->GetAsInteger() != headId) continue;
      payments.emplace_back(t->vqFieldByName(u"PaymentType")->GetAsInteger(),
                            t->vqFieldByName(u"Amount")->GetAsFloat());
    }
    return payments;
  }

  // Stands at noon on 15 March 2024. As a member it is set up after the base class and before the
  // constructor's body, so the rows stored there are already written under the pinned time.
  test_support::PinnedClock clock;

  void ClearSalesFiles() {
    // Covers the open and posted heads, lines and payments and also the memos, so nothing from an
    // earlier case can be copied or counted in the next.
    for (int32_t id : {IDTABLESOHEAD, IDTABLESOLINE, IDTABLESOPOSTEDHEAD, IDTABLESOPOSTEDLINE,
                       IDTABLESORUPAYMENT, IDTABLESORUPOSTEDPAYMENT, IDTABLEGEMEMO}) {
      auto t = database->Factory(id, u"COMPANY");
      for (t->First(); !t->Eof();) t->Delete();
    }
  }
  // Takes its arguments in another order than CopySoHead, which expects update before newSOType.
  // The argument between skipValidate and copyAll is always false here; tests that need it true
  // call CopySoHead themselves.
  int32_t Copy(int32_t id, bool posted, bool changeSign, int32_t newSOType, bool copyAll,
               bool skipValidate = false, const TUpdateSoFieldClass* update = nullptr) {
    return CopySoHead(*database, id, posted, changeSign, update, newSOType, skipValidate, false,
                      copyAll);
  }
};

TEST_F(SoDocumentCopy, EachKindOfCopyWritesItsDocumentOrRefusesBeforeWriting) {
  const int32_t today = static_cast<int32_t>(UtcTodayRec());
  // Differs from the pinned day, so a copy that kept the source's date would be told apart from
  // one dated today.
  const int32_t oldDate = static_cast<int32_t>(PackDateRec(2024, 1, 15));
  struct Case {
    const char* name;
    bool missingId;
    bool posted;
    std::vector<std::pair<const char16_t*, Variant>> headFields;
    bool changeSign;
    int32_t newSOType;
    bool copyAll;
    String raised;  // empty: the copy is made
    // Receives the new head's record id. It is null for the cases that raise, since those have no
    // copy to look at.
    std::function<void(int32_t newId)> check;
  };
  // Both refusals come from reversals with sales type 4: the first source has no project, and the
  // second has one but is itself a credit invoice. The same posted document reversed with type 0
  // goes through. A record id that no head has raises nothing and is reported by the return value
  // -1.
  const Case cases[] = {
      {"no head has the record id", true, true, {}, false, 0, false, u"",
       [&](int32_t newId) { EXPECT_EQ(newId, -1); }},
      {"a project invoice without its project is not reversed", false, true, {}, true, 4, false,
       u"Reikningur 7001 tengist engu verki.\r\nHér er einungis hægt að bakfæra verkreikninga",
       nullptr},
      {"a credit invoice is not reversed",
       false,
       true,
       {{u"ProjectNumber", Variant::Str(u"P1")}, {u"TypeOfSalesOrder", Variant::Integer(1)}},
       true, 4, false, u"Ekki er hægt að bakfæra kredit reikning", nullptr},
      {"a reversal negates quantities and amounts at the same prices", false, true, {}, true, 0, false,
       u"",
       [&](int32_t newId) {
         EXPECT_EQ(NewHead(newId).kind, 1);
         // The credit document points at the source's invoice number, 7001. Its lines keep their
         // unit prices while quantity and net amount change sign, so 2 at 100 for 200 becomes -2
         // at 100 for -200.
         EXPECT_EQ(NewHead(newId).refCredit, 7001);
         EXPECT_EQ(NewLines(newId), (std::vector<Line>{{u"A1", -2, 100, -200},
                                                       {u"A1", -1, 50, -50}}));
       }},
      {"sales type -1 keeps the source's type and dates the copy today",
       false,
       false,
       {{u"SalesType", Variant::Integer(2)}, {u"InvoiceDate", Variant::Integer(oldDate)}},
       false, -1, false, u"",
       [&](int32_t newId) {
         // The source is an open head of sales type 2, and -1 asks for that type to be carried
         // over. No credited invoice is set, because this is not a reversal.
         EXPECT_EQ(NewHead(newId).salesType, 2);
         EXPECT_EQ(NewHead(newId).date, today);
         EXPECT_EQ(NewHead(newId).refCredit, 0);
         EXPECT_EQ(NewLines(newId).size(), 2u);
       }},
      {"only health-insurance payments come along", false, true, {}, false, 0, false, u"",
       [&](int32_t newId) {
         // The source has payments of 500, 200 and 300, of types 11, 1 and 11. Without copyAll the
         // 200 is left out and the other two keep their order.
         EXPECT_EQ(NewPayments(newId),
                   (std::vector<std::pair<int32_t, double>>{{11, 500}, {11, 300}}));
       }},
      {"every payment comes along when asked", false, true, {}, false, 0, true, u"",
       [&](int32_t newId) {
         EXPECT_EQ(NewPayments(newId),
                   (std::vector<std::pair<int32_t, double>>{{11, 500}, {1, 200}, {11, 300}}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSalesFiles();
    int32_t id = SourceHead(c.posted);
    EditSourceHead(c.posted, id, c.headFields);
    SourceLine(c.posted, id, 1, u"A1", 2, 100);
    SourceLine(c.posted, id, 2, u"A1", 1, 50);
    SourcePayment(c.posted, id, 11, 500);
    SourcePayment(c.posted, id, 1, 200);
    SourcePayment(c.posted, id, 11, 300);
    // Moves past the ids in use, while the source document itself stays on file.
    if (c.missingId) id += 100;
    // Starts at 0, so the -1 expected for a missing head can only have come from the copy.
    int32_t newId = 0;
    const String raised =
        RaisedMessage([&] { newId = Copy(id, c.posted, c.changeSign, c.newSOType, c.copyAll); });
    // The missing head belongs on this side although it raises nothing: it too must leave the
    // files untouched.
    if (!c.raised.empty() || c.missingId) {
      // Nothing written: the open files hold only what the source put there.
      EXPECT_EQ(raised, c.raised.empty() ? String(kNothingRaised) : c.raised);
      // A posted source puts nothing into the open files, so the sum must be 0. An open source
      // would itself account for one head, two lines and three payments.
      EXPECT_EQ(Count(IDTABLESOHEAD) + Count(IDTABLESOLINE) + Count(IDTABLESORUPAYMENT),
                c.posted ? 0 : 1 + 2 + 3);
    } else {
      EXPECT_EQ(raised, kNothingRaised);
    }
    if (c.check != nullptr) c.check(newId);
  }
}

TEST_F(SoDocumentCopy, AFeeLineFollowsItsItemAndMemosKeepTheirBytes) {
  const int32_t other = SourceHead(true);
  const int32_t id = SourceHead(true);
  SourceLine(true, other, 1, u"A1", 3, 30);  // another document's line stays out of the copy
  SourceLine(true, id, 1, u"A2", 1, 100);
  // The source leaves a gap between the item at sequence 1 and its fee at sequence 5. In the copy
  // the two must be direct neighbours.
  SourceLine(true, id, 5, u"FEE", 1, 10);
  // Of the type that is copied by default, but on the other document, so an empty payment list
  // below shows that payments are chosen by head as well as by type.
  SourcePayment(true, other, 11, 70);
  // Mixes trailing blanks, an empty line, leading blanks and both kinds of line ending, so any
  // trimming or conversion on the way would show up in the comparison.
  const String text = u"Fyrsta lína  \r\n\r\n  önnur\n";
  database->InsertUpdateGeMemo(IDTABLESOPOSTEDHEAD, id, kHeadMemoKind, 1, text, 0, nullptr);
  const int32_t newId = Copy(id, true, false, 0, false);
  // One FEE line is expected and not two: the fee copied from the source must not be joined by
  // another one added because A2 names a fee item.
  EXPECT_EQ(NewLines(newId), (std::vector<Line>{{u"A2", 1, 100, 100}, {u"FEE", 1, 10, 10}}));
  const std::vector<int32_t> sequences = Sequences(newId);
  ASSERT_EQ(sequences.size(), 2u);
  EXPECT_EQ(sequences[1], sequences[0] + 1);
  EXPECT_EQ(database->GetGeMemo(IDTABLESOHEAD, newId, kHeadMemoKind, 1), text);
  EXPECT_TRUE(NewPayments(newId).empty());
}

TEST_F(SoDocumentCopy, AFailingSecondLineLeavesNoNewHeadLineOrPayment) {
  const int32_t id = SourceHead(true);
  SourceLine(true, id, 1, u"A1", 2, 100);
  SourceLine(true, id, 2, u"", 1, 50);  // refused by the line's checks: no item
  SourcePayment(true, id, 11, 500);
  // The copy is asked for all payments, and the first line is in order, so the failure comes when
  // part of the document has already been dealt with.
  EXPECT_NE(RaisedMessage([&] { Copy(id, true, false, 0, true); }).find(u"Vörunúmer má ekki vanta"),
            String::npos);
  // The source is in the posted files, so the open files were empty before the call and any row
  // found now would be left over from the copy. Inventory transactions are counted too, as the
  // first line could have made some.
  EXPECT_EQ(Count(IDTABLESOHEAD), 0);
  EXPECT_EQ(Count(IDTABLESOLINE), 0);
  EXPECT_EQ(Count(IDTABLESORUPAYMENT), 0);
  EXPECT_EQ(Count(IDTABLEINTRANSACTIONS), 0);
}

TEST_F(SoDocumentCopy, TheCallersFieldsAndABackorderOfAPostedInvoiceMarkTheNewDocument) {
  constexpr int32_t kIncReference = 24788;
  // Turned on before the copy is made, since the test expects the source's reference, R-7, on the
  // new head.
  database->SetGeCtrlNumber(kIncReference, 1);
  const int32_t oldDate = static_cast<int32_t>(PackDateRec(2024, 2, 1));
  const int32_t id = SourceHead(true);
  // Posted is set on the source so that the check further down can show it is not carried over to
  // the open copy.
  EditSourceHead(true, id, {{u"InvoiceDate", Variant::Integer(oldDate)},
                            {u"Reference", Variant::Str(u"R-7")},
                            {u"Posted", Variant::Boolean(true)}});
  SourceLine(true, id, 1, u"A1", 2, 100);
  database->InsertUpdateGeMemo(IDTABLESOPOSTEDHEAD, id, kHeadMemoKind, 1, u"Texti\r\n", 0, nullptr);
  TUpdateSoFieldClass update;
  update.Address4 = u"Pósthólf 4";
  // Given as the text "já" and expected back as true in the InUse field.
  update.Inuse = u"já";
  update.CopyCalcField = true;  // and so no memos
  // Sales type 1 is asked for, and both flags ahead of copyAll are on, unlike in the fixture's
  // Copy. The result is a head with status 3 whose lines keep their price fixed and whose invoice
  // date is the source's, not today.
  const int32_t newId = CopySoHead(*database, id, true, false, &update, 1, true, true, false);
  EXPECT_EQ(database->GetGeMemo(IDTABLESOHEAD, newId, kHeadMemoKind, 1), u"");
  auto lines = database->Factory(IDTABLESOLINE, u"COMPANY");
  lines->First();
  ASSERT_FALSE(lines->Eof());
  EXPECT_TRUE(lines->vqFieldByName(u"KeepPriceFixed")->GetAsBoolean());
  auto t = database->Factory(IDTABLESOHEAD, u"COMPANY");
  // The source is posted, so the first open head can only be the new one; its record id is
  // compared with the returned one to make sure.
  t->First();
  ASSERT_FALSE(t->Eof());
  EXPECT_EQ(t->vqFieldByName(u"RecordId")->GetAsInteger(), newId);
  EXPECT_EQ(t->vqFieldByName(u"InvoiceDate")->GetAsInteger(), oldDate);
  EXPECT_EQ(t->vqFieldByName(u"HStatus")->GetAsInteger(), 3);
  EXPECT_EQ(t->vqFieldByName(u"Reference")->GetAsString(), u"R-7");
  EXPECT_FALSE(t->vqFieldByName(u"Posted")->GetAsBoolean());
  EXPECT_EQ(t->vqFieldByName(u"CAddress4")->GetAsString(), u"Pósthólf 4");
  EXPECT_TRUE(t->vqFieldByName(u"InUse")->GetAsBoolean());
}

class SoDocumentCopyCalculations : public SoDocumentCopy {
 protected:
  // The calculations a copied line is sent to, recorded.
  SoDocumentCopyCalculations() {
    // Runs after the base constructor has stored its rows, and the fixture's database is the one
    // the copies below are made through.
    recorder = UseRecordingDatabase(database);
  }
  RecordingDatabase* recorder = nullptr;
};

TEST_F(SoDocumentCopyCalculations, EachCopyRecalculatesItsLinesAsChosen) {
  using K = TCalcLineType;
  TUpdateSoFieldClass refresh;
  refresh.RefreshPrice = true;
  // Each expected call names the field, a flag and the kind of calculation, in the order they must
  // be asked for. New prices need two calls on Quantity, first the refresh and then the basic
  // calculation.
  const struct {
    const char* name;
    bool changeSign;
    bool foreign;
    const TUpdateSoFieldClass* update;
    std::vector<Call> expected;
  } cases[] = {
      {"a plain copy", false, false, nullptr, {{u"Quantity", false, K::_cltBasic}}},
      {"a reversal", true, false, nullptr, {{u"Quantity", false, K::_cltConvert}}},
      {"a reversal in another currency", true, true, nullptr,
       {{u"Quantity", false, K::_cltConvert}, {u"Exchange", false, K::_cltBasic}}},
      {"new prices", false, false, &refresh,
       {{u"Quantity", true, K::_cltRefreshPrices}, {u"Quantity", false, K::_cltBasic}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSalesFiles();
    const int32_t id = SourceHead(true);
    // The local currency is set to ISK, so USD with an exchange of 2 makes this a foreign document
    // and adds the calculation on Exchange.
    if (c.foreign) {
      EditSourceHead(true, id, {{u"CurrencyCode", Variant::Str(u"USD")},
                                {u"Exchange", Variant::Double(2)}});
    }
    SourceLine(true, id, 1, u"A1", 2, 100);
    // Storing the source above may ask for calculations of its own, so the list is emptied just
    // before the copy.
    recorder->calls.clear();
    CopySoHead(*database, id, true, c.changeSign, c.update, 0, true, false, false);
    // The copy's own calculations, in order and the last one last; around them the line's field
    // rule recalculates each field the copy sets, unless the line takes no calculation.
    const std::vector<Call>& calls = recorder->calls;
    auto next = calls.begin();
    for (const Call& wanted : c.expected) {
      // Each search goes on from behind the previous match, so other calls may lie between the
      // wanted ones but their order must hold. The assertion comes before the step forward,
      // because the end of the list must not be advanced.
      next = std::find(next, calls.end(), wanted);
      ASSERT_NE(next, calls.end()) << "not asked: " << testing::PrintToString(wanted);
      ++next;
    }
    // The position is at the end only if the last wanted call was also the last one made, so no
    // later calculation can have replaced its result.
    EXPECT_EQ(next, calls.end());
    if (c.changeSign && !c.foreign) {
      // A reversal in the local currency must make no calls beyond the expected one. In the other
      // cases extra calls are allowed, so only this one checks the number.
      EXPECT_EQ(calls.size(), c.expected.size());
    }
  }
}

TEST(SoDocumentCopyRecalculation, EachCopyTakesItsLineCalculations) {
  using K = TCalcLineType;
  // An update object with neither option set must give the same choice as no update at all, which
  // is what none is for.
  TUpdateSoFieldClass refresh, justLine, both, none;
  refresh.RefreshPrice = true;
  justLine.CalcLine = true;
  // With both options on, refreshing the prices wins over calculating just the line.
  both.RefreshPrice = both.CalcLine = true;
  const struct {
    bool changeSign;
    const TUpdateSoFieldClass* update;
    bool admin, foreign;
    // Holds an optional first calculation, an optional second one and a flag that follows foreign.
    // The first comes from the update and is left out for a reversal, even when the update asks
    // for it. The second is the line-only kind for admin and the basic kind otherwise, except that
    // a reversal in the local currency without admin has none.
    CopiedLineRecalculation expected;
  } cases[] = {
      {false, nullptr, false, false, {std::nullopt, K::_cltBasic, false}},
      {false, nullptr, false, true, {std::nullopt, K::_cltBasic, true}},
      {false, nullptr, true, false, {std::nullopt, K::_cltJustLine, false}},
      {true, nullptr, false, false, {std::nullopt, std::nullopt, false}},
      {true, nullptr, false, true, {std::nullopt, K::_cltBasic, true}},
      {true, nullptr, true, false, {std::nullopt, K::_cltJustLine, false}},
      {false, &none, false, false, {std::nullopt, K::_cltBasic, false}},
      {false, &refresh, false, false, {K::_cltRefreshPrices, K::_cltBasic, false}},
      {false, &both, false, true, {K::_cltRefreshPrices, K::_cltBasic, true}},
      {false, &justLine, true, false, {K::_cltJustLine, K::_cltJustLine, false}},
      {true, &refresh, false, false, {std::nullopt, std::nullopt, false}},
      {true, &justLine, false, true, {std::nullopt, K::_cltBasic, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.changeSign << " " << (c.update != nullptr) << " "
                                    << c.admin << " " << c.foreign);
    EXPECT_EQ(ChooseCopiedLineRecalculation(c.changeSign, c.update, c.admin, c.foreign),
              c.expected);
  }
}

}  // namespace
}  // namespace brennic::test

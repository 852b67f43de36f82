// The import customs declaration line: rate code and rates from the tariff's rows, weights and
// litres from the item, the first FOB amount, the fixed line numbers, and the item connections a
// line with the item's main packaging copies in the post's own transaction.
#include <gtest/gtest.h>

#include <memory>

#include "db/table_class_registry.h"
#include "platform/exception.h"
#include "records/definitions/generated/so_records.h"
#include "support/raised_message.h"
#include "tables/customs_fixture.h"
#include "tables/in/customs_import_head.h"
#include "tables/in/customs_import_line.h"
#include "tables/in/customs_misc_tables.h"

namespace brennic::test {
namespace {

// A connection table whose post fails once its countdown reaches 0.
int gPostsBeforeFailure = -1;
// Takes the place of the normal connection class in the registry, so that the copies made inside a
// line's post go through this class and can be made to fail partway.
class FailingConnections : public TTableCustomLineConnection {
 protected:
  void InternalPost() override {
    // With a countdown of 1 the first post passes and leaves 0, and the second throws and leaves
    // -1. A negative countdown lets posts through and is not lowered further.
    if (gPostsBeforeFailure >= 0 && gPostsBeforeFailure-- == 0) throw Exception(u"injected");
    TTableCustomLineConnection::InternalPost();
  }
};

class CustomsImportLine : public CustomsTablesTest {
 protected:
  // T1 has a general rate row A and a row for DE, and T2 has no rate row. Numbers given as text
  // use a decimal comma, as in 1,2345.
  CustomsImportLine() {
    for (const auto& [type, code, percent, amount] :
         {std::tuple{u"1", u"A", u"10", u"5"}, std::tuple{u"1", u"DE", u"2", u"1"},
          std::tuple{u"2", u"V1", u"0", u"0"}}) {
      Raw(IDTABLECUSTMISC, {{u"MiscType", type}, {u"CustNumber", u"T1"}, {u"CustCode", code},
                            {u"RatePercent", percent}, {u"RateAmount", amount}},
          u"COMMON");
    }
    Raw(IDTABLECUSTCODES, {{u"CustNumber", u"T1"}, {u"Description", u"Vín"},
                           {u"GefaUppLitra", u"1"}}, u"COMMON");
    Raw(IDTABLECUSTCODES, {{u"CustNumber", u"T2"}, {u"Description", u"Annað"}}, u"COMMON");
    Raw(IDTABLECOUNTRY, {{u"ISO2", u"DE"}, {u"CCode2", u"DE"}}, u"COMMON");
    Raw(IDTABLECOUNTRY, {{u"ISO2", u"FR"}, {u"CCode2", u"FR"}}, u"COMMON");
    Raw(IDTABLEINITEMS, {{u"ItemCode", u"I1"}, {u"NetWeight", u"1,2345"},
                         {u"AlcoholPercent", u"12"}});
    packedItem = Raw(IDTABLEINITEMS, {{u"ItemCode", u"P1"}, {u"MainPackaging", u"BOX"},
                                      {u"UnitQuantity", u"3,7"}});
    // The item's own connections are kept under the item's record id with sequence 0 and type 6.
    // Copies on a declaration line have type 5, which is how the tests tell them apart.
    for (const char16_t* licence : {u"L1", u"L2"}) {
      Raw(IDTABLECUSTOMLINECONNECTION,
          {{u"HeadId", IntToStr(packedItem)}, {u"SequenceNumber", u"0"}, {u"ConnectionType", u"6"},
           {u"RegInfo", licence}, {u"ExtraInfo", u"R"}, {u"Weight", u"0,5"}});
    }
    heads = Open<TTableCustomHead>();
    lines = Open<TTableCustomLine>();
    heads->Insert();
    heads->Post();
    heads->ActiveDetail(lines.get());
  }
  // The registered class and the countdown outlive the fixture object. Both are put back here,
  // after each test, so that a test which stops early cannot pass the failing class on to the next
  // one.
  ~CustomsImportLine() override {
    gPostsBeforeFailure = -1;
    RegisterTableClass({u"_TTableCustomLineConnection", IDTABLECUSTOMLINECONNECTION,
                        &NewTable<TTableCustomLineConnection>});
  }
  // The document is posted with the head before a line is inserted, because the line's rate code
  // depends on it.
  void SetHeadEuro(const String& value) {
    heads->Edit();
    heads->SetEuroString(value);
    heads->Post();
  }
  // The weights of the line's type-5 connections.
  std::vector<double> ItemConnections(int32_t sequence) {
    std::vector<double> weights;
    auto rows = Open<TTableCustomLineConnection>();
    for (rows->First(); !rows->Eof(); rows->Next()) {
      CustomLineConnectionObject& row = *rows->Obj();
      // The item's own type 6 rows are skipped here. HeadId is not compared, which is enough while
      // the fixture has a single head.
      if (row.ConnectionType()->GetAsInteger() != 5) continue;
      if (row.SequenceNumber()->GetAsInteger() != sequence) continue;
      weights.push_back(row.Weight()->GetAsFloat());
    }
    return weights;
  }

  int32_t packedItem = 0;
  std::unique_ptr<TTableCustomHead> heads;
  std::unique_ptr<TTableCustomLine> lines;
};

// The country's rate row is used only when the head has a EUR document and the tariff has a row
// for that country, as with DE at 2 and 1. Otherwise the code is A, and a tariff without that row
// gives rates of 0.
TEST_F(CustomsImportLine, TheRateCodeAndRatesFollowTheEurDocumentTheCountryAndTheTariffRows) {
  const struct {
    const char* name;
    const char16_t* euro;
    const char16_t* country;
    const char16_t* tariff;
    const char16_t* code;
    double percent, amount;
  } cases[] = {
      {"no EUR document", u"", u"DE", u"T1", u"A", 10, 5},
      {"EUR document, country with a rate row", u"E1", u"DE", u"T1", u"DE", 2, 1},
      {"EUR document, country without one", u"E1", u"FR", u"T1", u"A", 10, 5},
      {"no rate row", u"", u"DE", u"T2", u"A", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetHeadEuro(c.euro);
    lines->Insert();
    CustomLineObject& line = *lines->Obj();
    line.CountryCode()->SetAsString(c.country);
    line.CustItemCode()->SetAsString(c.tariff);
    EXPECT_EQ(line.CustRateCode()->GetAsString(), c.code);
    EXPECT_DOUBLE_EQ(line.CustRatePercent()->GetAsFloat(), c.percent);
    EXPECT_DOUBLE_EQ(line.CustomTaxQuantityTax()->GetAsFloat(), c.amount);
    lines->Cancel();
  }
}

TEST_F(CustomsImportLine, QuantitiesGiveWeightsLitresAndAlcoholAndTheFirstFobAmountStays) {
  lines->Insert();
  // This reference stays in use through the later inserts and edits, since the table keeps one
  // object that shows its current row.
  CustomLineObject& line = *lines->Obj();
  line.ItemCode()->SetAsString(u"I1");
  line.CustItemCode()->SetAsString(u"T1");
  line.UnitNumber()->SetAsFloat(3);
  // 3 units of 1.2345 make 3.7035, which the line holds as 3.704. Litres keep two decimals, so
  // they show 3.7.
  EXPECT_DOUBLE_EQ(line.NetWeight()->GetAsFloat(), 3.704);
  EXPECT_DOUBLE_EQ(line.WeightBrutto()->GetAsFloat(), 4.115);
  EXPECT_DOUBLE_EQ(line.LiterNumber()->GetAsFloat(), 3.7);
  EXPECT_DOUBLE_EQ(line.AlcoholPromil()->GetAsFloat(), 12);
  line.NetWeight()->SetAsFloat(0);
  line.UnitNumber()->SetAsFloat(2.345);
  // Setting the quantity fills in the weight again, so it is cleared once more. With no weight the
  // litres come from the quantity, where 2.345 gives 2.35, and not from a weight of about 2.89.
  line.NetWeight()->SetAsFloat(0);
  EXPECT_DOUBLE_EQ(line.LiterNumber()->GetAsFloat(), 2.35);
  line.CurrencyFOBPrice()->SetAsFloat(100);
  lines->Post();
  lines->Edit();
  line.CurrencyFOBPrice()->SetAsFloat(80);
  lines->Post();
  EXPECT_DOUBLE_EQ(line.OriginalFOBPrice()->GetAsFloat(), 100);
  // The two stored lines take the fixed numbers 0 and 1, so the third insert shows 2.
  lines->Insert();
  lines->Post();
  lines->Insert();
  EXPECT_EQ(line.FixedLineSeqNumber()->GetAsInteger(), 2);
  lines->Cancel();
}

TEST_F(CustomsImportLine, ACopiedLineTakesTheOtherLinesValuesAndOnlyANewOneTheHeadsFixedNumber) {
  lines->Insert();
  lines->Obj()->CustItemCode()->SetAsString(u"T2");
  lines->Post();
  const int32_t sourceFixed = lines->Obj()->FixedLineSeqNumber()->GetAsInteger();
  heads->Edit();
  // The head's number is moved 5 past the source line's, so the checks can tell which of the two a
  // copy took.
  heads->Obj()->FixedLineSeqNumber()->SetAsInteger(sourceFixed + 5);
  heads->Post();
  auto copies = Open<TTableCustomLine>();
  copies->Insert();
  copies->AssignObjValues(*lines->Obj(), *heads->Obj());
  EXPECT_EQ(copies->Obj()->CustItemCode()->GetAsString(), u"T2");
  EXPECT_EQ(copies->Obj()->FixedLineSeqNumber()->GetAsInteger(), sourceFixed + 5);
  copies->Cancel();
  // The cancelled copy left no row, so this is the source line itself, and assigning to it in an
  // edit must keep its own fixed number.
  copies->First();
  copies->Edit();
  copies->AssignObjValues(*lines->Obj(), *heads->Obj());
  EXPECT_EQ(copies->Obj()->FixedLineSeqNumber()->GetAsInteger(), sourceFixed);
  copies->Cancel();
}

// Setting the item raises the new-record flag, and the post makes the copies and lowers it. Each
// copy weighs 1.5, which is the connection's 0.5 times 3, the whole part of the item's quantity
// 3.7.
TEST_F(CustomsImportLine, AnItemWithAMainPackagingCopiesItsConnectionsToItsOwnLineOnly) {
  lines->Insert();
  lines->Obj()->ItemCode()->SetAsString(u"P1");
  EXPECT_EQ(lines->Obj()->MainPackaging()->GetAsString(), u"BOX");
  EXPECT_TRUE(lines->NewRecordFlag());
  lines->Post();
  const int32_t first = lines->Obj()->SequenceNumber()->GetAsInteger();
  EXPECT_EQ(ItemConnections(first), (std::vector<double>{1.5, 1.5}));
  EXPECT_FALSE(lines->NewRecordFlag());
  // The weights of the copies are edited; another line through the same object leaves them.
  auto connections = Open<TTableCustomLineConnection>();
  for (connections->First(); !connections->Eof(); connections->Next()) {
    if (connections->Obj()->ConnectionType()->GetAsInteger() != 5) continue;
    connections->Edit();
    // 9 differs from the copied 1.5, so a repeated copy for the first line would show.
    connections->Obj()->Weight()->SetAsFloat(9);
    connections->Post();
  }
  lines->Insert();
  lines->Obj()->ItemCode()->SetAsString(u"I1");
  lines->Post();
  EXPECT_EQ(ItemConnections(first), (std::vector<double>{9, 9}));
}

// The first post runs with the normal class and stores two copies. During the second, one new copy
// is posted before the next one fails, so the rollback has both that copy and the replaced
// connections to undo.
TEST_F(CustomsImportLine, AFailedConnectionCopyLeavesTheLineWithItsOldConnections) {
  lines->Insert();
  lines->Obj()->ItemCode()->SetAsString(u"P1");
  lines->Post();
  const int32_t sequence = lines->Obj()->SequenceNumber()->GetAsInteger();
  // The failing class goes in only after the first post, which needs working connections.
  RegisterTableClass({u"_TTableCustomLineConnection", IDTABLECUSTOMLINECONNECTION,
                      &NewTable<FailingConnections>});
  lines->Edit();
  lines->Obj()->ItemCode()->SetAsString(u"P1");
  lines->Obj()->UnitNumber()->SetAsFloat(5);
  gPostsBeforeFailure = 1;
  EXPECT_NE(RaisedMessage([&] { lines->Post(); }).find(u"injected"), String::npos);
  lines->Cancel();
  EXPECT_EQ(ItemConnections(sequence), (std::vector<double>{1.5, 1.5}));
}

// The table is constructed but not opened, and its item table exists only from Open on, so asking
// for the item raises the message.
TEST_F(CustomsImportLine, TheLinesOwnItemIsAskedForOnlyAfterTheOpen) {
  TTableCustomLine closed;
  EXPECT_EQ(RaisedMessage([&] { closed.Initemsobj(); }),
            u"fInItemsTable = NIL, need _TTableCustomLine.Open first");
}

TEST_F(CustomsImportLine, ADeleteTakesTheLinesMiscRowsAndConnections) {
  lines->Insert();
  lines->Obj()->ItemCode()->SetAsString(u"P1");
  lines->Post();
  const String headId = lines->Obj()->HeadId()->GetAsString();
  const String sequence = lines->Obj()->SequenceNumber()->GetAsString();
  Raw(IDTABLEPOCUSTOMLINEMISC, {{u"HeadId", headId}, {u"SequenceNumber", sequence},
                                {u"SubSequenceNumber", u"1"}, {u"Code", u"C"}});
  // Code is a calculated value, so it is switched on and the row read again. Seeing C proves that
  // the misc row belongs to this line before the delete is tried.
  lines->ActivateAllCalcFields(false, true);
  lines->Refresh();
  EXPECT_EQ(lines->Code(), u"C");
  lines->Delete();
  EXPECT_EQ(Count(IDTABLEPOCUSTOMLINEMISC), 0);
  EXPECT_EQ(Count(IDTABLECUSTOMLINECONNECTION), 2);  // the item's own two stay
}

}  // namespace
}  // namespace brennic::test

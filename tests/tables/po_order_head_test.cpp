// The purchase-order head: its new record, the vendor and currency rules, the totals it keeps
// from its lines, the rewrite of the lines after an edit, and its post and delete with memos,
// quality rows and lines, over real files.
#include <gtest/gtest.h>

#include <string>

#include "db/field/field.h"
#include "db/field/fixed_filler.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "records/definitions/generated/ap_records.h"
#include "support/raised_message.h"
#include "tables/purchase_order_fixture.h"

namespace brennic::test {
namespace {

// Tests the purchase-order head through its table class: fields are set on a new or edited record,
// and the result is read from the record object, from the files or from the memo store. The
// fixture stores two vendors, one payment term and one item, and its constructor flag turns
// quality control on for the heir below. Field rules act at once in the record, while lines, memos
// and quality rows reach their files with the post or delete. Several tests rest on that
// difference, comparing stored rows before and after the post.
class POHeads : public PurchaseOrderTest {
 protected:
  explicit POHeads(bool qualityControl = false) {
    database->SetGeCtrlNumber(17426, 1);  // lines need no vendor link
    if (qualityControl) database->SetGeCtrlNumber(kCtrlQualityControl, 1);
    database->ClearStoreValue();
    Plain(IDTABLEARPAYMENTTERMS, {{u"Code", Variant::Str(u"T30")}});
    Vendor(u"V1", {{u"Name", Variant::Str(u"Birgir eitt")},
                   {u"Address1", Variant::Str(u"Gata 1")},
                   {u"PaymentTerm", Variant::Str(u"T30")},
                   {u"PaymentMode", Variant::Str(u"M1")},
                   {u"PurchasePerson", Variant::Str(u"P2")}});
    Vendor(u"V2", {{u"PaymentTerm", Variant::Str(u"NONE")},
                   {u"PaymentMode", Variant::Str(u"M1")}});
    Item(u"A", {u"W1", u"W2"});
  }
};

// Runs the same fixture with the quality setting on, which is in place before a test opens its
// first head table.
class POHeadsWithQuality : public POHeads {
 protected:
  POHeadsWithQuality() : POHeads(true) {}
  // A vendor whose own quality row asks for heightened inspection; its record id.
  int32_t CheckedVendor(const String& number) {
    const int32_t vendorId = Vendor(number);
    // Vendors and order heads keep their quality rows in the same file, told apart by the table
    // id. Counts of that file in the tests therefore include this vendor's row.
    Plain(IDTABLESOHEADMISC, {{u"TableId", Variant::Integer(IDTABLEAPVENDORS)},
                              {u"HeadRecordId", Variant::Integer(vendorId)},
                              {u"SequenceNumber", Variant::Integer(1)},
                              {u"QualityCheckBox2", Variant::Boolean(true)}});
    return vendorId;
  }
};

TEST_F(POHeads, ANewOpenHeadTakesTheNextOrderNumberAndAPostedOneNone) {
  auto open = Open<TTablePOHead>();
  open->Insert();
  const int32_t first = open->Obj()->PurchaseOrderNumber()->GetAsInteger();
  // The number is taken at the insert and not handed back by the cancel, so the next head gets
  // first + 1 and gaps in the series are normal.
  open->Cancel();
  open->Insert();
  EXPECT_EQ(open->Obj()->PurchaseOrderNumber()->GetAsInteger(), first + 1);
  EXPECT_DOUBLE_EQ(open->Obj()->Exchange()->GetAsFloat(), 1);
  EXPECT_EQ(open->Obj()->CurrencyCode()->GetAsString(), database->LocalCurrency());
  open->Cancel();
  auto posted = Open<TTablePOPHead>();
  posted->Insert();
  EXPECT_EQ(posted->Obj()->PurchaseOrderNumber()->GetAsInteger(), 0);
  posted->Cancel();
}

TEST_F(POHeads, TheVendorFillsTheHeadAndItsPaymentTermOnlyWhenTheTermExists) {
  // V2 has payment mode M1 but names a term with no row, and then neither term nor mode is taken
  // over. It has no purchase person either, so the P9 already on the head stays, while P2 of V1
  // replaces it.
  const struct {
    const char* name;
    const char16_t* vendor;
    const char16_t* personBefore;
    const char16_t* term;
    const char16_t* mode;
    const char16_t* person;
  } cases[] = {
      {"term exists, other person replaced", u"V1", u"P9", u"T30", u"M1", u"P2"},
      {"term missing", u"V2", u"P9", u"", u"", u"P9"},
      {"own person kept", u"V1", u"", u"T30", u"M1", u"P2"},
  };
  auto heads = Open<TTablePOHead>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heads->Insert();
    // The person goes in before the vendor, because the vendor's rule runs on the assignment that
    // follows and is what may replace it.
    heads->Obj()->PurchaseOrderPerson()->SetAsString(c.personBefore);
    heads->Obj()->Vendor()->SetAsString(c.vendor);
    EXPECT_EQ(heads->Obj()->PaymentTerm()->GetAsString(), c.term);
    EXPECT_EQ(heads->Obj()->PaymentMode()->GetAsString(), c.mode);
    EXPECT_EQ(heads->Obj()->PurchaseOrderPerson()->GetAsString(), c.person);
    EXPECT_NE(heads->Obj()->PurchaseOrderDate()->GetAsInteger(), 0);
    heads->Cancel();
  }
  heads->Insert();
  heads->Obj()->Vendor()->SetAsString(u"V1");
  EXPECT_EQ(heads->Obj()->VName()->GetAsString(), u"Birgir eitt");
  EXPECT_EQ(heads->Obj()->VAddress1()->GetAsString(), u"Gata 1");
  // Compared without blanks, so that padding of the stored number does not count.
  EXPECT_EQ(Trim(heads->VendorObj()->Number()->GetAsString()), u"V1");
  heads->Cancel();
}

TEST_F(POHeads, AnEmptyOrLocalCurrencyCodeInAnyCaseBecomesTheLocalCodeWithRateOne) {
  const String local = database->LocalCurrency();
  auto heads = Open<TTablePOHead>();
  heads->Insert();
  for (const String& code : {String(), LowerCase(local), local}) {
    SCOPED_TRACE(ToUtf8(code));
    // A rate of 7 is planted each time, so the 1 below must come from the currency rule. In the
    // last round the code already is the local one, which shows that the rule acts even when the
    // assigned value is the same.
    heads->Obj()->Exchange()->SetAsFloat(7);
    heads->Obj()->CurrencyCode()->SetAsString(code);
    EXPECT_EQ(heads->Obj()->CurrencyCode()->GetAsString(), local);
    EXPECT_DOUBLE_EQ(heads->Obj()->Exchange()->GetAsFloat(), 1);
  }
  heads->Cancel();
}

TEST_F(POHeads, PostingAHeadWhoseVendorDoesNotExistIsRefused) {
  auto heads = Open<TTablePOHead>();
  heads->Insert();
  heads->Obj()->Vendor()->SetAsString(u"NOBODY");
  EXPECT_NE(RaisedMessage([&] { heads->Post(); }).find(u"#3036699"), String::npos);
  // The refused post leaves the record in insert, so it has to be cancelled before the count and
  // the next insert.
  heads->Cancel();
  EXPECT_EQ(Rows(IDTABLEPOHEAD), 0);
  // With this flag set, a head with no vendor at all is accepted, unlike the one above that named
  // a vendor not on file.
  heads->OKToCreateEmptyRecord = true;
  heads->Insert();
  heads->Post();
  EXPECT_EQ(Rows(IDTABLEPOHEAD), 1);
}

TEST_F(POHeads, TheTotalsFollowPostedEditedAndDeletedLinesButNotDeliveredPartLines) {
  auto heads = NewHead(u"V1");
  auto lines = Open<TTablePOLine>();
  heads->ActiveDetail(lines.get());
  // Writes the three amounts straight into the line, after its item and quantity, so the totals
  // are compared with known figures and not with computed prices.
  const auto line = [&](double cost, double foreign, double unit) {
    lines->Obj()->CostAmount()->SetAsFloat(cost);
    lines->Obj()->ForeignAmount()->SetAsFloat(foreign);
    lines->Obj()->UnitAmount()->SetAsFloat(unit);
  };
  const auto totals = [&] {
    // The posted line changes the totals in the stored head, so the head is read again before they
    // are compared.
    heads->Refresh();
    return std::vector<double>{heads->Obj()->TotalCostAmount()->GetAsFloat(),
                               heads->Obj()->TotalForeignAmount()->GetAsFloat(),
                               heads->Obj()->TotalUnitAmount()->GetAsFloat()};
  };
  lines->Insert();
  lines->Obj()->Warehouse()->SetAsString(u"W1");
  lines->Obj()->ItemCode()->SetAsString(u"A");
  lines->Obj()->PUnitQuantity()->SetAsFloat(1);
  line(10, 20, 30);
  lines->Post();
  EXPECT_EQ(totals(), (std::vector<double>{10, 20, 30}));
  lines->Edit();
  line(15, 25, 35);
  lines->Post();
  // The edit replaces the old amounts and does not add to them: the cost total goes from 10 to 15,
  // not to 25.
  EXPECT_EQ(totals(), (std::vector<double>{15, 25, 35}));
  // A delivered-part line, as the delivery service writes it.
  lines->Insert();
  lines->Obj()->Warehouse()->SetAsString(u"W1");
  lines->Obj()->ItemCode()->SetAsString(u"A");
  lines->Obj()->PUnitQuantity()->SetAsFloat(1);
  lines->Obj()->DeliveryStatus()->SetAsInteger(1);
  // The filler packs several values into one field. It is read, changed in one value and written
  // back whole, so the others survive.
  TvqHeadLineFixedFillerRec filler = GetAsHeadLineFixedFiller(*lines->Obj()->FixedFiller());
  filler.LineFlag = 1;
  SetAsHeadLineFixedFiller(*lines->Obj()->FixedFiller(), filler);
  line(100, 100, 100);
  lines->Post();
  EXPECT_EQ(totals(), (std::vector<double>{15, 25, 35}));
  lines->Delete();
  // What was not added must not be taken off either: subtracting the 100 here would give a cost
  // total of -85.
  EXPECT_EQ(totals(), (std::vector<double>{15, 25, 35}));
  // Back to the ordinary line, whose delete brings the totals down to 0.
  lines->First();
  lines->Delete();
  EXPECT_EQ(totals(), (std::vector<double>{0, 0, 0}));
  heads->ActiveDetail(nullptr);
}

TEST_F(POHeads, AHeadEditRewritesTheLinesOnlyWhenACopiedFieldChanged) {
  auto heads = NewHead(u"V1");
  auto lines = Open<TTablePOLine>();
  heads->ActiveDetail(lines.get());
  AddLine(*lines, u"A", 1, u"W1");
  const int32_t number = heads->Obj()->PurchaseOrderNumber()->GetAsInteger();
  // Reads the number from the stored line through a separate table, so it shows whether the head's
  // post really rewrote the file.
  const auto lineNumber = [&] {
    auto plain = database->Factory(IDTABLEPOLINE, u"COMPANY");
    plain->First();
    return plain->vqFieldByName(u"PurchaseOrderNumber")->GetAsInteger();
  };
  EXPECT_EQ(lineNumber(), number);
  heads->Edit();
  heads->Obj()->Reference()->SetAsString(u"R1");
  // Reference is not among the fields the lines copy from the head, so the edit gives no cause to
  // rewrite them.
  EXPECT_FALSE(heads->CanDeleteDetailLines());
  heads->Post();
  heads->Edit();
  heads->Obj()->PurchaseOrderNumber()->SetAsInteger(number + 50);
  // The answer changes as soon as the copied number differs in the record, before the post that
  // renews the lines.
  EXPECT_TRUE(heads->CanDeleteDetailLines());
  heads->Post();
  EXPECT_EQ(lineNumber(), number + 50);
  heads->ActiveDetail(nullptr);
}

TEST_F(POHeads, APostedHeadIsDeletedWithItsMemosLinesAndFileLinks) {
  const struct {
    const char* name;
    bool posted;
  } cases[] = {{"open", false}, {"posted", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The two classes give different pointer types, so the posted one is converted to its base to
    // give both branches a common type. From here on the test treats both heads alike, except for
    // the table ids.
    std::unique_ptr<TTablePOHead> heads =
        c.posted ? std::unique_ptr<TTablePOHead>(Open<TTablePOPHead>()) : Open<TTablePOHead>();
    heads->Insert();
    heads->Obj()->Vendor()->SetAsString(u"V1");
    heads->TextField(0)->SetAsString(u"Fyrsti texti");
    heads->InfoText2()->SetAsString(u"Upplýsingar");
    heads->Post();
    const int32_t id = heads->RecordId()->GetAsInteger();
    const int32_t tableId = c.posted ? IDTABLEPOPHEAD : IDTABLEPOHEAD;
    EXPECT_EQ(heads->TableID(), tableId);
    // Stored texts end in a line break that was not typed; reading the field back further down
    // gives the text without it.
    EXPECT_EQ(database->GetGeMemo(tableId, id, 300, 0), u"Fyrsti texti\r\n");
    EXPECT_EQ(database->GetGeMemo(tableId, id, 405, 0), u"Upplýsingar\r\n");
    {
      std::unique_ptr<TTablePOHead> again =
          c.posted ? std::unique_ptr<TTablePOHead>(Open<TTablePOPHead>()) : Open<TTablePOHead>();
      // The field is activated before the table moves to the row, and the text stored by the other
      // table object is then there to read.
      again->InfoText2()->SetActive(true);
      again->First();
      EXPECT_EQ(again->InfoText2()->GetAsString(), u"Upplýsingar");
    }
    std::unique_ptr<TvqTable> lines =
        database->Factory(c.posted ? IDTABLEPOPLINE : IDTABLEPOLINE, u"COMPANY");
    // The line is written past the head, with no detail table linked, so the delete has to find it
    // in the file by the head's id.
    InsertRowInto(*lines, {{u"HeadId", Variant::Integer(id)},
                           {u"SequenceNumber", Variant::Integer(1)},
                           {u"ItemCode", Variant::Str(u"A")},
                           {u"Warehouse", Variant::Str(u"W1")},
                           {u"DeliveryStatus", Variant::Integer(1)}});
    // File links are keyed by table id and record id, which is why the open and the posted head
    // need their own table id here.
    Plain(IDTABLEGEFILELINKS, {{u"TableId", Variant::Integer(tableId)},
                              {u"TableRecordId", Variant::Integer(id)}});
    heads->Delete();
    EXPECT_EQ(database->GeMemoCount(tableId, id, 300), 0);
    EXPECT_EQ(database->GeMemoCount(tableId, id, 405), 0);
    EXPECT_EQ(Rows(c.posted ? IDTABLEPOPLINE : IDTABLEPOLINE), 0);
    EXPECT_EQ(Rows(IDTABLEGEFILELINKS), 0);
    EXPECT_EQ(Rows(tableId), 0);
  }
}

TEST_F(POHeads, WithoutQualityControlTheQualityFieldsAreHiddenAndNoRowIsWritten) {
  auto heads = Open<TTablePOHead>();
  heads->Insert();
  // All quality fields of the head are covered, up to the count the class itself declares.
  for (int i = 0; i < TTablePOHead::kQualityCount; ++i) {
    EXPECT_TRUE(Hidden(*heads->QualityField(i))) << i;
  }
  heads->Obj()->Vendor()->SetAsString(u"V1");
  heads->QualityField(0)->SetAsBoolean(true);
  heads->Post();
  heads->Delete();
  EXPECT_EQ(Rows(IDTABLESOHEADMISC), 0);
}

TEST_F(POHeadsWithQuality, TheQualityRowIsStoredUnderTheHeadAndTheVendorsRowsAreCopied) {
  CheckedVendor(u"V3");
  auto heads = Open<TTablePOHead>();
  heads->Insert();
  EXPECT_FALSE(Hidden(*heads->QualityField(0)));
  // The setting does not show all the boxes: the first is visible, the one at index 5 stays
  // hidden.
  EXPECT_TRUE(Hidden(*heads->QualityField(5)));
  heads->Obj()->Vendor()->SetAsString(u"V3");
  // Index 1 is QualityCheckBox2, the box ticked in the vendor's row. The vendor rule has copied it
  // into the record before the head is posted.
  EXPECT_TRUE(heads->QualityField(1)->GetAsBoolean());
  heads->Post();
  const int32_t id = heads->RecordId()->GetAsInteger();
  heads->Edit();
  heads->QualityField(6)->SetAsBoolean(true);
  heads->QualityField(7)->SetAsString(u"Skoða");
  heads->Post();
  auto rows = database->Factory(IDTABLESOHEADMISC, u"COMPANY");
  rows->SetIndexNumber(1);
  // A head's quality row is found by table id, head record id and sequence number 1, which is the
  // order Findkey takes the values in here.
  ASSERT_TRUE(rows->Findkey({Variant::Integer(IDTABLEPOHEAD), Variant::Integer(id),
                             Variant::Integer(1)}));
  EXPECT_TRUE(rows->vqFieldByName(u"QualityCheckBoxMisc")->GetAsBoolean());
  EXPECT_EQ(rows->vqFieldByName(u"QualityCheckBoxMiscText")->GetAsString(), u"Skoða");
  // Changed to a vendor without quality rows and back: the stored row waits for the post.
  heads->Edit();
  heads->Obj()->Vendor()->SetAsString(u"V1");
  EXPECT_FALSE(heads->QualityField(1)->GetAsBoolean());
  // The two rows are the vendor's and the head's. The cleared box exists only in the record so
  // far, and the stored row is untouched.
  EXPECT_EQ(Rows(IDTABLESOHEADMISC), 2);
  heads->Obj()->Vendor()->SetAsString(u"V3");
  EXPECT_TRUE(heads->QualityField(1)->GetAsBoolean());
  heads->Post();
  // Posting again renews the head's row; a row added for each post would make this 3.
  EXPECT_EQ(Rows(IDTABLESOHEADMISC), 2);
  heads->Delete();
  EXPECT_EQ(Rows(IDTABLESOHEADMISC), 1);  // the vendor's own
}

// The stored quality row of a head as its seven boxes and its text ("0100001:Eigin"), or empty
// when the head has no row.
std::string StoredQuality(TvqDefaultDatabase& database, int32_t headId) {
  // A table opened for the call reads the file itself, so fields changed but not posted in a head
  // do not show in the result.
  auto rows = database.Factory(IDTABLESOHEADMISC, u"COMPANY");
  rows->SetIndexNumber(1);
  if (!rows->Findkey(
          {Variant::Integer(IDTABLEPOHEAD), Variant::Integer(headId), Variant::Integer(1)})) {
    return "";
  }
  std::string boxes;
  for (const char16_t* name :
       {u"QualityCheckBox1", u"QualityCheckBox2", u"QualityCheckBox3", u"QualityCheckBox4",
        u"QualityCheckBox5", u"QualityCheckBox6", u"QualityCheckBoxMisc"}) {
    boxes += rows->vqFieldByName(name)->GetAsBoolean() ? '1' : '0';
  }
  return boxes + ":" + ToUtf8(rows->vqFieldByName(u"QualityCheckBoxMiscText")->GetAsString());
}

TEST_F(POHeadsWithQuality, AVendorChangeReplacesTheQualityRowOnlyWithThePost) {
  CheckedVendor(u"V3");
  const std::string own = "0000001:Eigin";
  const std::string checked = "0100000:";
  const std::string checkedAndMisc = "0100001:";
  const std::string none;
  // The cases pair a stored or a new head with a checked or an unchecked vendor, then post or
  // cancel. A cancel leaves the file as it was, be that the head's own row or none. A post to an
  // unchecked vendor removes the row, so the expected text is then empty.
  const struct {
    const char* name;
    bool stored;
    const char16_t* from;  // the stored head's vendor, with its own row
    const char16_t* to;
    bool miscAfter;  // the user ticks Miscellaneous after the vendor change
    bool post;
    std::string after;
  } cases[] = {
      {"stored, to a checked vendor, posted", true, u"V1", u"V3", false, true, checked},
      {"stored, to a checked vendor, cancelled", true, u"V1", u"V3", false, false, own},
      {"stored, to a checked vendor and ticked, posted", true, u"V1", u"V3", true, true,
       checkedAndMisc},
      {"stored, to an unchecked vendor, posted", true, u"V3", u"V1", false, true, none},
      {"stored, to an unchecked vendor, cancelled", true, u"V3", u"V1", false, false, own},
      {"new, to a checked vendor, posted", false, u"", u"V3", false, true, checked},
      {"new, to a checked vendor, cancelled", false, u"", u"V3", false, false, none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto heads = Open<TTablePOHead>();
    int32_t headId = 0;
    if (c.stored) {
      heads->Insert();
      heads->Obj()->Vendor()->SetAsString(c.from);
      // A head from V3 starts with the vendor's box ticked. Clearing it here makes the stored row
      // the same for either vendor, "0000001:Eigin", so one expected value serves all stored
      // cases.
      heads->QualityField(1)->SetAsBoolean(false);
      heads->QualityField(6)->SetAsBoolean(true);
      heads->QualityField(7)->SetAsString(u"Eigin");
      heads->Post();
      headId = heads->RecordId()->GetAsInteger();
      ASSERT_EQ(StoredQuality(*database, headId), own);
      heads->Edit();
    } else {
      heads->Insert();
    }
    heads->Obj()->Vendor()->SetAsString(c.to);
    // The record shows the new vendor's box at once, while the stored row below still has the
    // head's own values.
    EXPECT_EQ(heads->QualityField(1)->GetAsBoolean(), c.to == String(u"V3"));
    if (c.stored) {
      EXPECT_EQ(StoredQuality(*database, headId), own);  // nothing stored yet
    }
    // Ticked on top of the copied values, this gives "0100001:", so the post stores the fields as
    // they stand and not just the vendor's row.
    if (c.miscAfter) heads->QualityField(6)->SetAsBoolean(true);
    if (c.post) {
      heads->Post();
      // A new head is looked up by the id it has after its post. One that was cancelled keeps 0
      // here, finds no quality row and skips the later edit.
      headId = heads->RecordId()->GetAsInteger();
    } else {
      heads->Cancel();
    }
    EXPECT_EQ(StoredQuality(*database, headId), c.after);
    // A later edit of the stored head, without a vendor change, keeps the row as it is.
    if (headId != 0) {
      heads->Edit();
      // The phone number has no bearing on quality. Where the vendor change removed the row, this
      // post must not bring one back.
      heads->Obj()->VPhone()->SetAsString(u"5551234");
      heads->Post();
      EXPECT_EQ(StoredQuality(*database, headId), c.after);
    }
  }
}

}  // namespace
}  // namespace brennic::test

// The dimension switches and the default dimensions of item lines, the department links of
// accounts, and the municipal ledger's institutions and claim ledger codes.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/answers.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/setting_ids.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/raised_message.h"

namespace brennic {
namespace {

using test::BoolText;
using test::kGeDim1;
using test::kGeDim2;
using test::Question;

constexpr int32_t kInWarehouses = 10, kGLSveit = 16400;
// Claims are looked up by number and due date together, so Claim stores this date on each head and
// the test asks with the same one.
constexpr int32_t kDueDate = PackDateRec(2025, 3, 1);

// Evaluates the questions in the order given, which matters because one of them changes settings
// and puts them back. After a failure the rest are still asked.
void Ask(std::initializer_list<Question> questions) {
  for (const Question& q : questions) {
    SCOPED_TRACE(q.asked);
    EXPECT_EQ(q.answer(), q.expected);
  }
}

// The rows form the chains a default department is read through: item, customer or vendor, ledger
// code, warehouse. Each place holds a value of its own, such as D10, D20, ITEMD or WD, so an
// answer tells which row it came from.
class LineDimensions : public test::PlannedCompanyTest {
 protected:
  LineDimensions()
      : PlannedCompanyTest({u"GEDIM1", u"GLDIMACC", u"INITEMS", u"INBARCOD", u"INWHOUSE",
                            u"INITMWH", u"INGROUPS", u"INSLCODE", u"INPLCODE", u"ARCUST", u"APVEND",
                            u"ARLCODES", u"GLSTOFNU", u"GLMALAFL", u"ARPBSHEA", u"ARPBSLIN",
                            u"ARTRANS", u"USERS",
                            u"CURHEADS", u"ARCBAL", u"GEPERIOD"}) {
    // Dimension 1 is on and 2 is off. A database object remembers the switches it has read, so
    // ClearStoreValue has to come after the change.
    database->SetGeCtrlNumber(kGeDim1, 1);
    database->SetGeCtrlNumber(kGeDim2, 0);
    database->ClearStoreValue();
    // I1 has no department of its own and must get one through its sales or purchase ledger code;
    // I2 has its own but no ledger codes.
    Add(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I1")},
                         {u"SalesLedgerCode", Variant::Str(u"S1")},
                         {u"PurchaseLedgerCode", Variant::Str(u"P1")}});
    Add(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I2")}, {u"Dim1", Variant::Str(u"ITEMD")}});
    // Through the company's own objects, which keep customer numbers right-justified.
    test::InsertRowInto(tables::ARCustomerTable(*database),
                        {{u"Number", Variant::Str(u"C1")}, {u"LedgerCode", Variant::Str(u"L1")}});
    test::InsertRowInto(tables::APVendorTable(*database),
                        {{u"Number", Variant::Str(u"V1")}, {u"LedgerCode", Variant::Str(u"K1")}});
    // The row joins an item's ledger code with a customer's: S1 of I1 and L1 of C1 together give
    // D10. For C9, which is not a stored customer, nothing is found.
    Add(IDTABLEINSALESLEDGERCODES, {{u"SalesLedgerCode", Variant::Str(u"S1")},
                                    {u"CustomerLedgerCode", Variant::Str(u"L1")},
                                    {u"SalesDim1", Variant::Str(u"D10")}});
    Add(IDTABLEINPURCHASELEDGERCODES, {{u"PurchaseLedgerCode", Variant::Str(u"P1")},
                                       {u"VendorLedgerCode", Variant::Str(u"K1")},
                                       {u"PurchaseDim1", Variant::Str(u"D20")}});
    Add(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"W1")}, {u"Dim1", Variant::Str(u"WD")}});
    // Stored in mixed case: the search for SVÍ must find it, which takes case folding of the
    // accented letter too.
    Add(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"W2")}, {u"Dim1", Variant::Str(u"Sví")}});
    Add(IDTABLEINITEMWAREHOUSE,
        {{u"ItemCode", Variant::Str(u"I1")}, {u"Warehouse", Variant::Str(u"W1")}});
    Link(u"D1", u"1000");
    Link(u"D1", u"2000");
    Link(u"D2", u"2000");
    // Departments 150 and 450 (the latter with a VAT number), institutions 00 and 45.
    Add(IDTABLEGEDIMENSION1, {{u"Number", Variant::Str(u"150")}});
    Add(IDTABLEGEDIMENSION1, {{u"Number", Variant::Str(u"450")}, {u"VSKNumber", Variant::Str(u"123")}});
    // The two closing dimensions are named apart so that an answer shows its column: department
    // 150 gives B00, but 450, which has a VAT number, gives C45.
    Institution(u"00", u"C00", u"B00");
    Institution(u"45", u"C45", u"B45");
    // Sends category 45 to institution 00 although an institution 45 exists. The closing dimension
    // of 450 uses the latter, C45; its opening dimension and identity number go through this row
    // and give C00 and SSN00.
    Add(IDTABLEGLMALAFL, {{u"Number", Variant::Str(u"45")}, {u"Stofnun", Variant::Str(u"00")}});
  }

  void Add(int32_t tableId, test::FieldValues values) {
    test::InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  void Link(const String& dim, const String& account) {
    Add(IDTABLEGLDIMACCOUNT, {{u"Dim", Variant::Str(dim)}, {u"AccountNumber", Variant::Str(account)}});
  }
  void Institution(const String& number, const String& closing, const String& closingBal) {
    Add(IDTABLEGLSTOFNUN, {{u"Number", Variant::Str(number)},
                           {u"ClosingDim1", Variant::Str(closing)},
                           {u"ClosingBalDim1", Variant::Str(closingBal)},
                           {u"SSNumber", Variant::Str(u"SSN" + number)}});
  }
  // A posted claim with lines that settle the given transactions.
  void Claim(int32_t number, const String& claimId, std::initializer_list<int32_t> transactions) {
    // The head is stored first because the lines need its record id. An empty list leaves a claim
    // without lines, whose ledger code then has to be found from claimId.
    const int32_t head = test::InsertRowInto(
        *database->Factory(IDTABLEARPOSTEDBANKSYSTEMHEAD, u"COMPANY"),
        {{u"ClaimNumber", Variant::Integer(number)},
         {u"DateDue", Variant::UInt32(kDueDate)},
         {u"ClaimDate", Variant::UInt32(kDueDate)},
         {u"ClaimOwnerNewId", Variant::Str(claimId)}});
    int32_t sequence = 0;
    for (int32_t transaction : transactions) {
      Add(IDTABLEARPOSTEDBANKSYSTEMLINE, {{u"HeadId", Variant::Integer(head)},
                                          {u"SequenceNumber", Variant::Integer(++sequence)},
                                          {u"ARTransactionRecordId", Variant::Integer(transaction)}});
    }
  }
  int32_t Transaction(const String& ledgerCode) {
    return test::InsertRowInto(*database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY"),
                               {{u"CustLedgerCode", Variant::Str(ledgerCode)}});
  }
  void LedgerCode(const String& code, int32_t claimId) {
    Add(IDTABLEARLEDGERCODES, {{u"CustLedgerCode", Variant::Str(code)}, {u"BSSID", Variant::Integer(claimId)}});
  }
};

TEST_F(LineDimensions, SwitchesDefaultsLinksAndInstitutionsAnswerAsTheCompanyHasThem) {
  TvqDefaultDatabase& db = *database;
  // The line's own value is passed empty, so the defaults behind it decide. A sale reads the
  // customer's ledger code, a purchase the vendor's.
  auto dim1 = [&](const String& customerVendor, const String& item, const String& warehouse,
                  const String& head, bool sale) {
    return db.Dim1ForItem(customerVendor, item, warehouse, u"", head, sale);
  };
  auto only = [&](const String& account) {
    // The mark shows whether the method wrote to its result: an account with two links or none
    // leaves it, while an empty account number answers true and clears it.
    String dim = u"?";
    const bool one = db.OneAndOnlyOneInstanceInDimension1(account, dim);
    return BoolText(one) + u" " + dim;
  };
  auto closing = [&](const String& code, bool opening) {
    String result = u"?";
    const bool found = opening ? db.GetOpeningDimenisionForGLSveit(code, result)
                               : db.GetDimenisionForGLSveit(code, result);
    return BoolText(found) + u" " + result;
  };
  Ask({
      {"no dimensions is always on",
       [&] { return BoolText(db.DimVisible(TComboBox_DimensionType::_cbNoDimensions)); }, u"true"},
      {"a dimension that is off",
       [&] { return BoolText(db.DimVisible(TComboBox_DimensionType::_cbDim2)); }, u"false"},
      {"no such dimension",
       [&] { return BoolText(db.DimVisible(static_cast<TComboBox_DimensionType>(7))); }, u"false"},
      {"the line's own value, dimension off",
       [&] { return db.Dim2ForItem(u"C1", u"I1", u"", u"LINE", u"HEAD", true); }, u"LINE"},
      {"a dimension that is off gives nothing",
       [&] { return db.Dim2ForItem(u"C1", u"I2", u"", u"", u"HEAD", true); }, u""},
      {"the sales ledger code's department", [&] { return dim1(u"C1", u"I1", u"", u"", true); },
       u"D10"},
      {"the head's before the ledger code's", [&] { return dim1(u"C1", u"I1", u"", u"H", true); },
       u"H"},
      {"the line's former value before the head's",
       [&] {
         return db.DimForItem(TComboBox_DimensionType::_cbDim1, u"C1", u"I1", u"", u"", u"H",
                              true, u"OLD");
       },
       u"OLD"},
      {"the purchase ledger code's department",
       [&] { return dim1(u"V1", u"I1", u"", u"", false); }, u"D20"},
      {"the item's own department", [&] { return dim1(u"C1", u"I2", u"", u"", true); }, u"ITEMD"},
      {"a missing item takes not even the head's",
       [&] { return dim1(u"C1", u"NONE", u"", u"H", true); }, u""},
      {"warehouses off: no warehouse department",
       [&] { return dim1(u"C9", u"I1", u"W1", u"", true); }, u""},
      {"warehouses on: the item's warehouse's department",
       [&] {
         db.SetGeCtrlNumber(kInWarehouses, 1);
         db.ClearStoreValue();
         // With C9 no ledger code's D10 can stand in for the warehouse's WD. The switch is then
         // put back and the remembered value dropped again, because the later questions use the
         // same database.
         const String dim = dim1(u"C9", u"I1", u"W1", u"", true);
         db.SetGeCtrlNumber(kInWarehouses, 0);
         db.ClearStoreValue();
         return dim;
       },
       u"WD"},
      {"a warehouse by department, any letter case", [&] { return db.WarehouseForDim1(u"SVÍ"); },
       u"W2"},
      {"no warehouse of the department", [&] { return db.WarehouseForDim1(u"X"); }, u""},
      {"an account linked once", [&] { return only(u"1000"); }, u"true D1"},
      {"an account linked twice", [&] { return only(u"2000"); }, u"false ?"},
      {"an account without links", [&] { return only(u"3000"); }, u"false ?"},
      {"no account", [&] { return only(u""); }, u"true "},
      {"department 150 closes in institution 00", [&] { return closing(u"150", false); },
       u"true B00"},
      {"with a VAT number, institution 45's closing dimension",
       [&] { return closing(u"450", false); }, u"true C45"},
      {"the opening dimension through category 45", [&] { return closing(u"450", true); },
       u"true C00"},
      {"an unknown department", [&] { return closing(u"999", false); }, u"false "},
  });
}

// The identity number a municipal claim is sent under: that of the institution of the
// department's category (its first two characters); any missing step gives none.
TEST_F(LineDimensions, ADepartmentsIdentityNumberIsItsCategorysInstitutions) {
  // 780 is registered and so is its category 78, but that points to institution 99, which is not
  // stored: the chain breaks at its last step.
  Add(IDTABLEGEDIMENSION1, {{u"Number", Variant::Str(u"780")}});
  Add(IDTABLEGLMALAFL, {{u"Number", Variant::Str(u"78")}, {u"Stofnun", Variant::Str(u"99")}});
  const struct {
    const char* what;
    const char16_t* department;
    const char16_t* expected;
  } cases[] = {
      {"department 450 of category 45, institution 00", u"450", u"SSN00"},
      {"a code not in the department register, though its category is", u"459", u""},
      {"a department without a category", u"150", u""},
      {"a category whose institution is missing", u"780", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // 450 passes every step: its own row, category 45, institution 00, SSN00. 459 shares the
    // category yet fails at the first step, because the department's own row is needed.
    EXPECT_EQ(database->GetSveitSSNoFromDim1(c.department), c.expected);
  }
}

TEST_F(LineDimensions, AssignDimTakesTheFirstDefaultTheFieldKeepsAndOnlyWhileTheDimensionIsOn) {
  auto items = database->Factory(IDTABLEINITEMS, u"COMPANY");
  // Opens a new row for the fields to be set in. It is never posted; Cancel at the end drops it.
  items->Insert();
  TvqField& dim1 = *items->vqFieldByName(u"Dim1");
  database->AssignDim(1, dim1, u"", u"", u"A", u"B");
  EXPECT_EQ(dim1.GetAsString(), u"A");
  // A field that already has a value is overwritten: X, the first default that is not empty,
  // replaces A.
  database->AssignDim(1, dim1, u"X", u"", u"A", u"B");
  EXPECT_EQ(dim1.GetAsString(), u"X");
  TvqField& dim2 = *items->vqFieldByName(u"Dim2");
  dim2.SetAsString(u"KEPT");
  database->AssignDim(2, dim2, u"Y", u"", u"", u"");  // dimension 2 is off
  // The number decides, not the field: dim1 belongs to dimension 1, which is on, but asked for as
  // 4 it is left alone and keeps X.
  database->AssignDim(4, dim1, u"Y", u"", u"", u"");
  EXPECT_EQ(dim2.GetAsString(), u"KEPT");
  EXPECT_EQ(dim1.GetAsString(), u"X");
  items->Cancel();
}

// The switches of a database without a company are off and not remembered; with one, they are
// remembered until the next log-on.
TEST_F(LineDimensions, TheSwitchesOfACompanyAreRememberedAndNoneWithoutOne) {
  TvqDefaultDatabase other;
  // This answer must not be remembered, or Dim1Visible would still be false after the log-on
  // below.
  EXPECT_FALSE(other.Dim1Visible());
  EXPECT_FALSE(other.GLSveitVisible());
  other.LogOn(installation.TableDefinitionFolder(), installation.DataFolder(), u"Admin", u"ALFA",
              u"IS", u"", nullptr, u"");
  EXPECT_TRUE(other.Dim1Visible());
  // The change goes through another object, so the one that has already read the switch keeps its
  // old answer until ClearStoreValue makes it read again.
  database->SetGeCtrlNumber(kGeDim1, 0);
  EXPECT_TRUE(other.Dim1Visible());  // remembered
  EXPECT_FALSE(database->Dim1VisibleInCompany(u"ALFA"));  // another object asks anew
  other.ClearStoreValue();
  EXPECT_FALSE(other.Dim1Visible());
  database->SetGeCtrlNumber(kGLSveit, 1);
  EXPECT_TRUE(database->GLSveitVisible());
}

TEST_F(LineDimensions, APostedClaimsLedgerCodeComesFromItsTransactionsOrItsIdentifier) {
  const String prefix = u"Sveit: Mistókst að finna bókunaflokk útfrá kröfu númer: ";
  // 88 belongs to one ledger code and 99 to two, so a claim without lines is resolved by the first
  // identifier and ambiguous by the second.
  LedgerCode(u"L1", 88);
  LedgerCode(u"L2", 99);
  LedgerCode(u"L3", 99);
  const int32_t l1 = Transaction(u"L1");
  const int32_t l2 = Transaction(u"L2");
  const int32_t none = Transaction(u"");
  Claim(1, u"", {l1, l1});
  Claim(2, u"", {l1, l2});
  Claim(3, u"88", {});
  Claim(4, u"99", {});
  Claim(5, u"", {});
  Claim(6, u"55", {});
  Claim(7, u"", {none});
  Claim(8, u"", {l1});
  // A second head with the same number and due date: the claim is refused although both lead to
  // L1.
  Claim(8, u"", {l1});
  Claim(9, u"", {12345});
  // A line with transaction 0 counts as no line: the lookup falls back to the identifier 99 and
  // ends as claim 4 does. The unknown 12345 of claim 9 has a message of its own instead.
  Claim(10, u"99", {0});
  struct Case {
    int32_t claim;
    const char16_t* answer;  // the ledger code, or the message after the prefix's line feed
  };
  const Case cases[] = {
      {1, u"L1"},
      {2, u"Margræðni: Kröfulínur vitna í ArTrans-færslur sem innihalda tvo mismunandi "
          u"bókunarflokka: L1 og L2"},
      {3, u"L1"},
      {4, u"Margræðni: Engar kröfulínur, reyndi að finna útfrá auðkenni, en auðkennið \"99\" er "
          u"bæði tengt bókunarflokki \"L2\" og \"L3\""},
      {5, u"Engar kröfulínur. Ekki hægt að finna útfrá auðkenni, þar sem auðkenni "
          u"innheimtukröfunnar er tómt einhverra hluta vegna."},
      {6, u"Krafan inniheldur engar kröfulínur og auðkennið 55 er er ekki skráð á neinn "
          u"bókunarflokk."},
      {7, u"ArTrans-færsla númer 3 inniheldur engan bókunarflokk."},
      {8, u"Margræðni, það eru 2 kröfur með sama númeri og gjalddaga."},
      {9, u"ArTrans-færsla númer 12345 finnst ekki."},
      {10, u"Margræðni: Engar kröfulínur, reyndi að finna útfrá auðkenni, en auðkennið \"99\" er "
           u"bæði tengt bókunarflokki \"L2\" og \"L3\""},
      {11, u"Krafan finnst ekki."},
  };
  // The message for claim 7 names the transaction by its record id, so the text expected above
  // holds only while this is the third one stored.
  ASSERT_EQ(none, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.claim);
    String answer;
    // The answer is assigned only when nothing is raised, so the returned message tells the two
    // outcomes apart and one column of the table serves both.
    const String raised = test::RaisedMessage(
        [&] { answer = database->GLSveitGetArLedgerCodeFromPostedClaim(c.claim, kDueDate); });
    if (raised == test::kNothingRaised) {
      EXPECT_EQ(answer, c.answer);
    } else {
      // The due date's own text is not compared, just what stands before it and what follows the
      // first line feed. Without a line feed, npos + 1 is 0, so the whole message is compared and
      // the case fails.
      const String start = prefix + IntToStr(c.claim) + u" gjalddagi: ";
      EXPECT_EQ(raised.substr(0, start.size()), start);
      EXPECT_EQ(raised.substr(raised.find(u'\n') + 1), c.answer);
    }
    // Checked after each claim, also a refused one: a range left on these shared tables would hide
    // rows from the next lookup.
    EXPECT_FALSE(tables::ARPostedBankServiceHeadTable(*database).RangeStartActive());
    EXPECT_FALSE(tables::ARPostedBankServiceLineTable(*database).RangeStartActive());
  }
}

}  // namespace
}  // namespace brennic

// The customer and receivables lookups over a small company: doctors by a short number, the
// customer summary of a blocked and an absent customer, the payment modes that create a bank
// claim, the customer's doctor code, the share register, members, relatives, the captions of the
// receivables code tables and two questions on a customer's sales heads.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/answers.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/me_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ar_records.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "tables/ar/payment_terms_table.h"

namespace brennic::test {
namespace {

using test_support::S;
using test_support::I;

// The fixture sets up doctors, customers, payment modes, persons and shares; one test runs a table
// of lookups as text comparisons, and a second test checks the sales heads with rows of its own.
// The lookup cases share one database and run in table order, which matters because some of them
// write control settings that stay in force for the cases after them. These two numbers are the
// settings those cases write: the first switches the collection service on, the second picks the
// service.
constexpr int32_t kUsesCollectionService = 16649, kCollectionService = 16650;

// Doctors 0007 and 0012; customers C1 (doctor code "1 2", EAN 569), C2 (blocked, no doctor
// code), a grant beneficiary B1 and a member M1 of the members module; payment modes KR (a
// claim type) and PP (not); relative R1 of the person register (person type 8) and a person of
// type 6 with the same number; a shareholder with one share; open and posted sales heads.
class CustomerLookups : public PlannedCompanyTest {
 protected:
  // The base class receives the table codes and is built before the body runs, so the inserts can
  // use the database at once. Both tests start from these rows, since GoogleTest builds the
  // fixture anew for each.
  CustomerLookups()
      : PlannedCompanyTest({u"ARCUST",   u"ARDOCTOR", u"GELINKS",  u"ARPMODE",  u"ARPTERM",
                            u"ARWORKPD", u"ARITMRCV", u"ARWORKGR", u"MEMEMBER", u"GEPERSON",
                            u"GEPERLNK", u"GESHHEAD", u"GESHLINE", u"SOHEAD",   u"SOPHEAD",
                            u"GEDEFREC", u"GEDEFHEA", u"GESPERSN", u"SOHMISC", u"GETASKS",  u"USERS", u"INCPWH", u"ARDLVRER"}) {
    TvqDefaultDatabase& db = *database;
    // Doctor numbers are stored here padded to four digits. A search for "7" must therefore be
    // padded to "0007" before it can match, and "12" and "0012" must lead to the same doctor.
    InsertRowInto(tables::ARDoctorsTable(db), {{u"Number", S(u"0007")},
                                               {u"Name", S(u"Jón")},
                                               {u"Workplace", S(u"Heilsugæslan")},
                                               {u"Publisher", S(u"Útgefandi")},
                                               {u"Owner", S(u"Eigandi")}});
    InsertRowInto(tables::ARDoctorsTable(db), {{u"Number", S(u"0012")}, {u"Name", S(u"Gróa")}});
    // The doctor code holds a blank on purpose: "1 2" loses it to become "12", which is then
    // padded to "0012".
    InsertRowInto(tables::ARCustomerTable(db), {{u"Number", S(u"C1")},
                                                {u"Name", S(u"Anna")},
                                                {u"TheriakDoctor", S(u"1 2")},
                                                {u"EANNumber", S(u"569")},
                                                {u"SSNumber", S(u"0101302989")}});
    // No doctor code is given, and the lookup must answer an empty text for this customer, not a
    // padded "0000".
    InsertRowInto(
        tables::ARCustomerTable(db),
        {{u"Number", S(u"C2")}, {u"Name", S(u"Baldur")}, {u"Blocked", Variant::Boolean(true)}});
    // RecType 3 is what makes this customer row a grant beneficiary. The ordinary customer lookup
    // passes over it unless its type check is turned off.
    InsertRowInto(tables::ARCustomerTable(db),
                  {{u"Number", S(u"B1")}, {u"Name", S(u"Styrkþegi")}, {u"RecType", I(3)}});
    // M1 stands only in the members table here and has no customer row, so the member lookups have
    // to find it in that table.
    InsertRowInto(tables::MEMemberTable(db), {{u"Number", S(u"M1")}, {u"Name", S(u"Félagi")}});
    InsertRowInto(tables::ARPaymentModesTable(db),
                  {{u"Code", S(u"KR")}, {u"PaymentModeType", I(5)}});
    InsertRowInto(tables::ARPaymentModesTable(db),
                  {{u"Code", S(u"PP")}, {u"PaymentModeType", I(2)}});
    InsertRowInto(tables::GePersonTable(db),
                  {{u"PersonType", I(8)}, {u"Number", S(u"R1")}, {u"FullName", S(u"Ættingi")}});
    // R2 differs from R1 in person type. It exists as a person of type 6, so the relative lookup
    // can refuse it only because of its type.
    InsertRowInto(tables::GePersonTable(db),
                  {{u"PersonType", I(6)}, {u"Number", S(u"R2")}, {u"FullName", S(u"Annar")}});
    // The national id number is left empty on purpose. A plain search for an empty number could
    // match this row, yet the lookup must answer False.
    shareholder = InsertRowInto(tables::GeSharesHeadTable(db),
                                {{u"Name", S(u"Hluthafi")}, {u"SSNumber", S(u"")}});
    // HeadId ties share S1 to the shareholder above, and that head's record id is what the lookup
    // by share must return.
    InsertRowInto(tables::GeSharesLineTable(db),
                  {{u"HeadId", I(shareholder)}, {u"SequenceNumber", I(1)}, {u"ShareId", S(u"S1")}});
  }
  int32_t shareholder = 0;
};

TEST_F(CustomerLookups, LookupsAnswerAsTheirRulesSay) {
  TvqDefaultDatabase& db = *database;
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  // The active flag starts as true and the case for the absent customer C9 expects it to be still
  // true, so callers have to look at the exists flag first. The description carries the name, the
  // blocked message or the not-found message, depending on the customer.
  auto info = [&](const char16_t* number) {
    bool exists = false, active = true;
    String desc;
    db.GetCustomerInfo(number, exists, active, desc);
    return Answer(exists) + u"," + Answer(active) + u"," + desc;
  };
  // The three texts start as "x", so the expected ",," for a missing doctor proves that the lookup
  // empties them and does not just leave them alone.
  auto doctorInfo = [&](const char16_t* number) {
    String workplace = u"x", publisher = u"x", owner = u"x";
    db.GetARDoctorInfo(number, workplace, publisher, owner);
    return workplace + u"," + publisher + u"," + owner;
  };
  const Case cases[] = {
      {"7 finds the doctor stored as 0007", [&] { return Answer(db.ARDoctorExists(u"7", true)); },
       u"True"},
      {"blanks only are no doctor", [&] { return Answer(db.ARDoctorExists(u"   ", false)); },
       u"False"},
      {"a missing doctor raises with the number as typed",
       [&] { return RaisedMessage([&] { db.ARDoctorExists(u" 99", true); }); },
       u"Læknir \" 99\" er ekki til."},
      {"the doctor's name, twice",
       [&] { return db.ARDoctorName(u"12") + u"," + db.ARDoctorName(u"0012"); }, u"Gróa,Gróa"},
      {"the doctor's workplace, publisher and owner", [&] { return doctorInfo(u"7"); },
       u"Heilsugæslan,Útgefandi,Eigandi"},
      {"a missing doctor clears them", [&] { return doctorInfo(u"99"); }, u",,"},
      {"a blocked customer", [&] { return info(u"C2"); },
       u"True,False,Skuldunautur \"C2\" lokaður"},
      {"an active customer", [&] { return info(u"C1"); }, u"True,True,Anna"},
      {"an absent customer keeps the active flag", [&] { return info(u"C9"); },
       u"False,True,Skuldunautur \"C9\" er ekki til."},
      {"the letters IB with a blank between", [&] { return Answer(db.IsCreatingClaim(u"I B")); },
       u"True"},
      {"the cash term", [&] { return Answer(db.IsCreatingClaim(u"STGR")); }, u"False"},
      {"no payment mode", [&] { return Answer(db.IsCreatingClaim(u"")); }, u"False"},
      {"a payment mode of a claim type, blanks trimmed",
       [&] { return Answer(db.IsCreatingClaim(u" KR ")); }, u"True"},
      {"a payment mode of another type, no collection service",
       [&] { return Answer(db.IsCreatingClaim(u"PP")); }, u"False"},
      {"the claim payment mode of collection service 0",
       [&] {
         // PP answered False in the case before this one, when no service was set. With service 0
         // chosen and control string 20595 naming PP, it creates a claim although its mode type is
         // still 2. The search for "pp" also shows that letter case does not count.
         db.SetGeCtrlNumber(kUsesCollectionService, 1);
         db.SetGeCtrlNumber(kCollectionService, 0);
         db.SetGeCtrlString(20595, u"PP");
         return Answer(db.IsCreatingClaim(u"pp"));
       },
       u"True"},
      // Service 3's claim payment mode (control string 20610) is kept out as the rules state it.
      {"service 3 never creates a claim, even for its own claim payment mode",
       [&] {
         // The settings of the previous case are still in force, so both numbers are written
         // again. Control string 20595 still holds PP as well, so the False also shows that the
         // claim payment mode of service 0 is not used for service 3.
         db.SetGeCtrlNumber(kUsesCollectionService, 1);
         db.SetGeCtrlNumber(kCollectionService, 3);
         db.SetGeCtrlString(20610, u"PP");
         return Answer(db.IsCreatingClaim(u"PP"));
       },
       u"False"},
      {"the doctor code without blanks and zero-padded", [&] { return db.CustomerDoctor(u"C1"); },
       u"0012"},
      {"a blank doctor code", [&] { return db.CustomerDoctor(u"C2"); }, u""},
      {"the customer object raises for an absent customer",
       [&] { return RaisedMessage([&] { db.CustomerObject(u"C9"); }); },
       u"Skuldunautur \"C9\" er ekki til."},
      {"the customer object stands on the customer",
       [&] { return db.CustomerObject(u"C1").Name()->GetAsString(); }, u"Anna"},
      {"customers by EAN and national id number",
       [&] {
         // Trim takes away any blanks around the returned number, so this case checks which
         // customer is found and not how the number is padded.
         return Trim(db.CustomerNumberFromEAN(u"569")) + u"," +
                db.CustomerNameForSSNumber(u"0101302989");
       },
       u"C1,Anna"},
      {"a grant beneficiary is no ordinary customer unless the type is not checked",
       [&] {
         // The last argument of ARCustomerExists turns the type check off. The same row B1 is thus
         // found as a beneficiary, refused as an ordinary customer, and found again once its type
         // is ignored.
         return Answer(db.GRBeneficiaryExists(u"B1", false)) +
                Answer(db.ARCustomerExists(u"B1", false, false)) +
                Answer(db.ARCustomerExists(u"B1", false, true));
       },
       u"TrueFalseTrue"},
      {"an empty national id number is no shareholder",
       [&] { return Answer(db.GeSharesSSNExists(u"", false)); }, u"False"},
      {"the shareholder of a share, -1 for a missing share",
       [&] {
         // The record id is known only at run time, so it is compared here and only the outcome
         // goes into the text. A missing share gives -1, not 0.
         return Answer(db.GeSharesGetShareholder(u"S1") == shareholder) + u"," +
                IntToStr(db.GeSharesGetShareholder(u"S9"));
       },
       u"True,-1"},
      {"a member whatever the type check says",
       [&] {
         // The two calls for M1 differ only in the type check argument and must agree. M9 is then
         // asked for with raising on, to get the message.
         return Answer(db.MeMemberExists(u"M1", false, true)) +
                Answer(db.MeMemberExists(u"M1", false, false)) +
                RaisedMessage([&] { db.MeMemberExists(u"M9", true, true); });
       },
       u"TrueTrueÞátttakandi \"M9\" er ekki til."},
      {"relatives are persons of type 8",
       [&] {
         // GePersonExists finds R2 under type 6, which rules out a missing row as the reason for
         // the relative lookup's False.
         return Answer(db.ORRelativeExists(u"R1", false)) +
                Answer(db.ORRelativeExists(u"R2", false)) + Answer(db.GePersonExists(6, u"R2")) +
                RaisedMessage([&] { db.ORRelativeExists(u"R2", true); });
       },
       u"TrueFalseTrueAðstandandi \"R2\" er ekki til."},
      {"a missing item receiver names the customer in brackets",
       [&] { return RaisedMessage([&] { db.ARItemReceiverExists(u"C1", u"V9", true); }); },
       u"Vörumóttakandi skuldunauts [C1] \"V9\" er ekki til."},
      {"a missing workplace division names customer and workplace without leading blanks",
       [&] {
         // The blanks before C1 and W1 must be gone from the message, which reads "C1/W1". The
         // doctor message is different and keeps the number as typed, blank included.
         return RaisedMessage([&] { db.ARWorkplaceDivisionExists(u"  C1", u" W1", u"D1", true); });
       },
       u"Vinnustaðadeild C1/W1 \"D1\" er ekki til."},
      {"a missing workplace group names itself in brackets",
       [&] { return RaisedMessage([&] { db.ARWorkplaceGroupExists(u"G9", true); }); },
       u"Vinnustaða flokkur [G9] \"G9\" er ekki til."},
      {"a missing payment term shows the table's display name",
       [&] { return RaisedMessage([&] { db.ARPaymentTermsExists(u"T9", true); }); },
       tables::ARPaymentTermsTable(db).DisplayName() + u" \"T9\" er ekki til."},
  };
  // The cases must run in table order: the PP case that expects False needs the collection
  // settings still unset, and later cases write them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.answer(), c.expected);
  }
}

// Customer numbers stand right-aligned in 12 characters in the sales heads.
TEST_F(CustomerLookups, ACustomersSalesHeadsAnswerByTypeCustomerAndReference) {
  TvqDefaultDatabase& db = *database;
  // Ten blanks and the two characters of C1 make up the 12. The same text is used to store the
  // heads and to search for them.
  const String c1 = u"          C1";
  // This head has the same customer and reference as the next one but sales type 1. It is inserted
  // first, so a lookup that ignored the type could return it by mistake.
  InsertRowInto(tables::SoHeadTable(db),
                {{u"SalesType", I(1)}, {u"Customer", S(c1.c_str())}, {u"Reference", S(u"R-1")}});
  // The id of the type 0 head is kept, because the reference lookup returns the record id of the
  // head it finds, or 0 when there is none.
  const int32_t open = InsertRowInto(
      tables::SoHeadTable(db),
      {{u"SalesType", I(0)}, {u"Customer", S(c1.c_str())}, {u"Reference", S(u"R-1")}});
  InsertRowInto(tables::SoHeadPostedTable(db),
                {{u"SalesType", I(0)}, {u"Customer", S(c1.c_str())}});
  // The customer text is stored exactly as the last check asks for it, so that check's False comes
  // from the sales type and not from differing blanks.
  InsertRowInto(tables::SoHeadPostedTable(db), {{u"SalesType", I(1)}, {u"Customer", S(u"  C2")}});
  EXPECT_EQ(db.ARCustomerUseInvoiceReference(c1, u"R-1"), open);
  EXPECT_EQ(db.ARCustomerUseInvoiceReference(c1, u"r-1"), 0);  // the reference is case-sensitive
  // Reference R-1 is in use, but only on C1's heads, so the customer has to match as well.
  EXPECT_EQ(db.ARCustomerUseInvoiceReference(u"          C2", u"R-1"), 0);
  // The reference lookups above, with and without a match, must leave no range start active on the
  // open sales heads.
  EXPECT_FALSE(tables::SoHeadTable(db).RangeStartActive());
  EXPECT_TRUE(db.ARCustomerHasPostedInvoice(c1));
  EXPECT_FALSE(db.ARCustomerHasPostedInvoice(u"  C2"));  // only a head of another sales type
}

}  // namespace
}  // namespace brennic::test

// Counters of outside services in named settings, check digits, card references and the
// existence checks of small code tables.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "companydb/check_digits.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/numbers.h"
#include "companydb/numbering_fixture.h"
#include "support/raised_message.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Both sums run from the rightmost digit. Modulus 10 weights the digits 3, 1, 3 and so on, modulus
// 11 starts at 2 and rises. The check digit is what the sum lacks to the next multiple.
TEST(CheckDigits, Modulus10And11) {
  struct Case {
    String base;
    char16_t mod10, mod11;
  };
  // For 371 the sum 19 lacks 1 to 20, and 35 lacks 9 to 44. A remainder of 1 in modulus 11 would
  // need 10, which is written X, and a remainder of 0 gives 0, not 11.
  const Case cases[] = {
      {u"371", u'1', u'9'},  // 1x3 + 7x1 + 3x3 = 19; 1x2 + 7x3 + 3x4 = 35
      {u"125", u'0', u'2'},  // mod 11: 5x2 + 2x3 + 1x4 = 20, remainder 9
      {u"6", u'2', u'X'},    // mod 11: 12, remainder 1
      {u"0", u'0', u'0'},   {u"98765432109876543210987", u'4', u'7'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Modulus10CheckDigit(c.base), c.mod10) << ToUtf8(c.base);
    EXPECT_EQ(Modulus11CheckCharacter(c.base), c.mod11) << ToUtf8(c.base);
  }
}

TEST(CheckDigits, ANonDigitOrALongModulus11BaseIsAConversionError) {
  EXPECT_THROW(Modulus10CheckDigit(u"3A1"), EConvertError);
  EXPECT_THROW(Modulus11CheckCharacter(u"3 1"), EConvertError);
  // A modulus 11 base may have 24 digits at most; modulus 10 takes 30 without complaint.
  EXPECT_NO_THROW(Modulus11CheckCharacter(String(24, u'1')));
  EXPECT_THROW(Modulus11CheckCharacter(String(25, u'1')), EConvertError);
  EXPECT_NO_THROW(Modulus10CheckDigit(String(30, u'1')));
}

// The tests prepare settings and rows through the helpers here, call the database's methods, and
// read the settings or rows back to see what was stored.
class ServiceNumbers : public PlannedTablesTest {
 protected:
  ServiceNumbers()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"ARDLVRER", u"ORMEMFEE", u"ARVCARD",
                           u"ARITMRCV", u"SUPPCNTR", u"GEASTAT", u"APVEND", u"CURHEADS",
                           u"GEDEFREC", u"ARCUST", u"GENUMBER", u"NATION", u"ARGROUPS",
                           u"CRATTRHE", u"CRATTRLI", u"CRATLNK", u"GEPERLNK"}) {}
  // Sets the three barcode settings of the deliverer POST, whose name ends each setting's name.
  // The counter holds the last number used, so the next barcode carries counter + 1.
  void Barcode(const String& prefix, const String& suffix, int32_t counter) {
    database->SetGeCtrlStringEx(u"WS-CARGO-BARCODEPREFIX-POST", prefix);
    database->SetGeCtrlStringEx(u"WS-CARGO-BARCODESUFFIX-POST", suffix);
    database->SetGeCtrlNumberEx(u"WS-CARGO-BARCODECOUNTER-POST", counter);
  }
  // Adds one row and leaves the table on it after Post, so that a caller can read a field of the
  // new row, such as its RecordId.
  void AddRow(TvqTable& table, std::initializer_list<std::pair<const char16_t*, Variant>> values) {
    table.Insert();
    for (const auto& [name, value] : values) table.vqFieldByName(name)->SetAsVariant(value);
    table.Post();
  }
  std::vector<String> Cards() {
    std::vector<String> cards;
    TvqTable& fees = tables::ORMemberFeeTable(*database);
    // A range still set on the table would hide rows from this walk.
    fees.CancelRange();
    // The expected lists rely on this index giving the rows in the order they were added.
    fees.SetIndexNumber(0);
    for (fees.First(); !fees.Eof(); fees.Next()) {
      cards.push_back(fees.vqFieldByName(u"CreditCardNumber")->GetAsString());
    }
    return cards;
  }
};

TEST_F(ServiceNumbers, BarcodesCarryPrefixAndSuffixOrACheckDigit) {
  struct Case {
    String prefix, suffix;
    int32_t counter;
    String expected;
  };
  // The check digit covers prefix and number together: prefix 37 and counter 0 give 371, then its
  // modulus 10 digit 1, so 3711. The marker counts only in all upper or all lower case. Blanks
  // around prefix and suffix are dropped, and a counter of -1 gives number 0.
  const Case cases[] = {
      {u"37", u"*MOD10", 0, u"3711"},      {u"37", u"*mod10", 0, u"3711"},
      {u"12", u"*MOD11", 4, u"1252"},      {u"", u"*mod11", 5, u"6X"},
      {u"37", u"*Mod10", 0, u"371*Mod10"},  // mixed case is a plain suffix
      {u" AB ", u" -IS ", 41, u"AB42-IS"}, {u"", u"", -1, u"0"},
  };
  for (const Case& c : cases) {
    Barcode(c.prefix, c.suffix, c.counter);
    EXPECT_EQ(database->GenerateCargoDeliveryBarcode(u"POST"), c.expected) << ToUtf8(c.expected);
    EXPECT_EQ(database->GetGeCtrlNumberEx(u"WS-CARGO-BARCODECOUNTER-POST"), c.counter + 1);
  }
}

// The new counter is stored before the check digit is worked out. IS8 has letters and raises, but
// number 8 is used up and the next call goes on from there.
TEST_F(ServiceNumbers, ACheckDigitOverALetterRaisesAfterTheCounterMoved) {
  Barcode(u"IS", u"*MOD10", 7);
  EXPECT_THROW(database->GenerateCargoDeliveryBarcode(u"POST"), EConvertError);
  EXPECT_EQ(database->GetGeCtrlNumberEx(u"WS-CARGO-BARCODECOUNTER-POST"), 8);
}

TEST_F(ServiceNumbers, TransportNumbersStopBelowTheLimit) {
  struct Case {
    int32_t counter, limit;
    String expected;
    int32_t counterAfter;
  };
  // Unlike the barcode counter, this one holds the next number to give: 5 is returned and 6
  // stored. The limit itself is never given out: at 5 with limit 5 the text comes back instead of
  // a number and the counter stays. A limit of 0 means no limit.
  const Case cases[] = {
      {5, 5, u"Sprungið", 5}, {5, 6, u"5", 6}, {5, 0, u"5", 6}, {5, 100, u"5", 6}};
  for (const Case& c : cases) {
    database->SetGeCtrlNumberEx(u"WS-CARGO-TRANSPORTREFID-POST", c.counter);
    database->SetGeCtrlNumberEx(u"WS-CARGO-TRANSPORTREFID-LAST-POST", c.limit);
    EXPECT_EQ(database->GenerateCargoTransportNumber(u"POST"), c.expected) << c.limit;
    EXPECT_EQ(database->GetGeCtrlNumberEx(u"WS-CARGO-TRANSPORTREFID-POST"), c.counterAfter);
  }
  // A deliverer without settings starts at 0.
  EXPECT_EQ(database->GenerateCargoTransportNumber(u"NEW"), u"0");
  // The first call stored the counter although no setting existed, and the missing limit did not
  // stop it.
  EXPECT_EQ(database->GenerateCargoTransportNumber(u"NEW"), u"1");
}

TEST_F(ServiceNumbers, CardAndBacsCountersStartAtOneEach) {
  EXPECT_EQ(database->NextCreditCardAuthenticateNumber(), 1);
  EXPECT_EQ(database->NextCreditCardAuthenticateNumber(), 2);
  // Still 1 after two credit card numbers, as the two kinds of card count apart.
  EXPECT_EQ(database->NextDebetCardAuthenticateNumber(), 1);
  // The serial setting holds the last number used, so 41 leads to 42.
  database->SetGeCtrlNumberEx(u"BACS-STANDARD-18-SERIAL", 41);
  EXPECT_EQ(database->GenerateBacsSerialNumber(), 42);
  EXPECT_EQ(database->GetGeCtrlNumberEx(u"WS-DEBETCARD-AUTHENTYCODECOUNTER"), 1);
}

TEST_F(ServiceNumbers, WebserviceDeliverers) {
  TvqTable& deliverers = tables::ARDelivererTable(*database);
  AddRow(deliverers, {{u"Number", Variant::Str(u"POST")}, {u"isWebservice", Variant::Integer(1)}});
  AddRow(deliverers, {{u"Number", Variant::Str(u"BIL")}, {u"isWebservice", Variant::Integer(0)}});
  EXPECT_TRUE(database->isWebserviceCargoDeliverer(u"POST"));
  EXPECT_FALSE(database->isWebserviceCargoDeliverer(u"BIL"));
  // An unknown deliverer is simply not a web service one; nothing is raised.
  EXPECT_FALSE(database->isWebserviceCargoDeliverer(u"NONE"));
}

TEST_F(ServiceNumbers, MemberCardsAreFoundAndChangedWithOrWithoutBlanks) {
  TvqTable& fees = tables::ORMemberFeeTable(*database);
  // The member's last row has an empty card on purpose: the search for the latest card must pass
  // over it and return 2222.
  for (const char16_t* card : {u"1111", u"2222", u""}) {
    AddRow(fees,
           {{u"Member", Variant::Str(u"1203894569")}, {u"CreditCardNumber", Variant::Str(card)}});
  }
  AddRow(fees,
         {{u"Member", Variant::Str(u"0101012222")}, {u"CreditCardNumber", Variant::Str(u"9")}});
  // The rows hold the member without blanks, so the blank has to be taken out of the argument for
  // them to be found.
  EXPECT_EQ(database->GetLatestCreditCardNumberFromORMemFee(u"120389 4569"), u"2222");
  EXPECT_EQ(database->GetLatestCreditCardNumberFromORMemFee(u"1203894569"), u"2222");
  EXPECT_EQ(database->GetLatestCreditCardNumberFromORMemFee(u"9999999999"), u"");
  database->UpdateAllORMemFeeCreditCardNumbersForMember(u" 1203894569", u"3333");
  // All three rows of the member changed, the one with the empty card included, and the other
  // member's 9 did not.
  EXPECT_EQ(Cards(), (std::vector<String>{u"3333", u"3333", u"3333", u"9"}));
}

TEST_F(ServiceNumbers, VirtualCardsStandForLongValues) {
  const String sixteen = u"1234567890123456";
  const String token = u"tok_1234567890abcdef";
  // Sixteen characters are kept as they are unless the second argument forces a reference; the
  // longer token gets one without being forced.
  EXPECT_EQ(database->VirtualCardRecId(sixteen, false), sixteen);
  const String reference = database->VirtualCardRecId(token, false);
  EXPECT_TRUE(reference.starts_with(u"vcard_")) << ToUtf8(reference);
  // The same value gets the reference it already has, so callers may ask again without adding a
  // row.
  EXPECT_EQ(database->VirtualCardRecId(token, false), reference);
  const String forced = database->VirtualCardRecId(sixteen, true);
  EXPECT_NE(forced, reference);
  EXPECT_EQ(database->VirtualCardNumber(reference), token);
  // The 6 is the length of vcard_. Blanks between the prefix and the number, and after it, do not
  // matter.
  EXPECT_EQ(database->VirtualCardNumber(u"vcard_ " + forced.substr(6) + u" "), sixteen);
  // A reference with no row behind it comes back unchanged, as does text without the exact
  // lower-case prefix. An unknown reference is therefore not an error, and the caller gets no sign
  // of it.
  EXPECT_EQ(database->VirtualCardNumber(u"vcard_999"), u"vcard_999");
  EXPECT_EQ(database->VirtualCardNumber(u"VCARD_1"), u"VCARD_1");
  EXPECT_EQ(database->VirtualCardNumber(sixteen), sixteen);
  // After the prefix there must be a number; x1 cannot be converted.
  EXPECT_THROW(database->VirtualCardNumber(u"vcard_x1"), EConvertError);
  // The error names the part after the prefix only.
  EXPECT_EQ(RaisedMessage([&] { database->VirtualCardNumber(u"vcard_4111 1111"); }).find(u"vcard_"),
            String::npos);
}

// The card-number field holds 40 characters here. A longer value would be cut on its way in, so
// its reference would stand for another value, or a second value sharing the first 40 characters
// would collide with it: it is refused before anything is written, without showing it.
TEST_F(ServiceNumbers, AVirtualCardValueLongerThanItsFieldIsRefused) {
  const String fits(40, u'7');
  const String reference = database->VirtualCardRecId(fits, false);
  EXPECT_EQ(database->VirtualCardRecId(fits, false), reference);
  EXPECT_EQ(database->VirtualCardNumber(reference), fits);
  // The first two values share all 40 characters of the stored one and differ only in the 41st;
  // the third has nothing in common with it.
  for (const String& tooLong : {fits + u"1", fits + u"2", String(41, u'8')}) {
    const String raised = RaisedMessage([&] { database->VirtualCardRecId(tooLong, false); });
    EXPECT_EQ(raised, u"A card value of 41 characters does not fit the virtual cards' 40.");
  }
  // The one row belongs to the value that fits. Asking for it twice added no second row, and the
  // refused values left none.
  EXPECT_EQ(tables::TableArVirtualCard(*database).GetRecordCount(), 1);
}

// The last argument decides what a missing code does: with false the check returns false, with
// true it raises a message naming the code. A code that exists returns true either way.
TEST_F(ServiceNumbers, ExistenceChecksRaiseTheirMessagesOnlyWhenAsked) {
  AddRow(tables::SupportedCountriesTable(*database), {{u"CountryCode", Variant::Str(u"IS")}});
  AddRow(tables::ARItemReceiverTable(*database),
         {{u"Customer", Variant::Str(u"100")}, {u"Number", Variant::Str(u"2")}});
  EXPECT_TRUE(database->SupportedCountryExists(u"IS", true));
  EXPECT_FALSE(database->SupportedCountryExists(u"XX", false));
  EXPECT_EQ(RaisedMessage([&] { database->SupportedCountryExists(u"XX", true); }),
            u"Land \"XX\" er ekki til.");
  EXPECT_TRUE(database->ARReceiverExists(u"100", u"2", true));
  // A receiver is looked up by customer and number together, and the message names the number
  // only.
  EXPECT_EQ(RaisedMessage([&] { database->ARReceiverExists(u"100", u"3", true); }),
            u"Viðtakandi \"3\" er ekki til.");
}

TEST_F(ServiceNumbers, ActivityStatusAndVendorApproval) {
  TvqTable& statuses = tables::GeActivityStatusTable(*database);
  // Past the table's own statuses 1 to 4.
  AddRow(statuses, {{u"Number", Variant::Integer(11)}, {u"Completed", Variant::Boolean(true)}});
  // The status is asked for by RecordId, not by Number. It must be read here, before the next
  // AddRow moves the table on to another row.
  const int32_t done = statuses.vqFieldByName(u"RecordId")->GetAsInteger();
  AddRow(statuses, {{u"Number", Variant::Integer(12)}, {u"Completed", Variant::Boolean(false)}});
  const int32_t open = statuses.vqFieldByName(u"RecordId")->GetAsInteger();
  EXPECT_TRUE(database->IsGeActivityStatusComplete(done));
  EXPECT_FALSE(database->IsGeActivityStatusComplete(open));
  // This check has no argument to keep it quiet: an unknown status always raises, whereas an
  // unknown vendor below just answers false.
  EXPECT_EQ(RaisedMessage([&] { database->IsGeActivityStatusComplete(999); }),
            u"Staða fyrir aðgerð \"999\" er ekki til.");
  AddRow(tables::APVendorTable(*database),
         {{u"Number", Variant::Str(u"V1")}, {u"Approve", Variant::Boolean(true)}});
  EXPECT_TRUE(database->ApVendorUsesApproval(u"V1"));
  EXPECT_FALSE(database->ApVendorUsesApproval(u"V2"));
}

// Shared by the child, which draws this many barcodes, and the parent, which expects twice as many
// different ones.
constexpr int kDraws = 20;

// Each child draws barcodes of one deliverer and writes them to its file, one a line.
TEST(CargoBarcodeChild, Run) {
  // Declared outside the block so that the result outlives the database and the file, which are
  // both closed at the block's end, before the registry is shut down.
  bool written = false;
  {
    TvqDefaultDatabase db;
    // In an ordinary run of all tests there is no parent to connect to, and the test is skipped.
    if (!ConnectChild(db)) GTEST_SKIP() << "started by ServiceNumbers only";
    // The child's index ends the file name, so the two children never write to the same file.
    std::ofstream out(std::string(std::getenv("CHILD_OUT")) + std::to_string(ChildIndex()));
    for (int i = 0; i < kDraws; ++i)
      out << ToUtf8(db.GenerateCargoDeliveryBarcode(u"POST")) << "\n";
    written = out.good();
  }
  ShutdownDatabaseRegistry();
  // Ends the process at once with the result as its exit status. No destructors run from here on,
  // which is why the file had to be closed by the block above.
  std::_Exit(written ? 0 : 3);
}

TEST_F(ServiceNumbers, TwoProcessesNeverGetTheSameBarcode) {
  Barcode(u"37", u"*MOD10", 0);
  // The parent lets go of its database and the registry before the children start, so the settings
  // are used by the two children alone while they draw.
  database.reset();
  ShutdownDatabaseRegistry();
  const String out = installation.Root() + u"out";
  // The children run the test named here and find the start of their file name in CHILD_OUT.
  ASSERT_TRUE(RunChildren(installation.DataFolder(), installation.TableDefinitionFolder(), 2,
                          "CargoBarcodeChild.Run", {{"CHILD_OUT", ToUtf8(out)}}));
  std::set<std::string> barcodes;
  for (int child = 0; child < 2; ++child) {
    std::ifstream in(ToUtf8(out + IntToStr(child)));
    // The set spans both files, so a barcode repeated within one child or between the two fails
    // here and is named.
    for (std::string code; in >> code;) EXPECT_TRUE(barcodes.insert(code).second) << code;
  }
  // Forty different barcodes. This also catches a file that is missing or too short, which the
  // loop above would pass over in silence.
  EXPECT_EQ(barcodes.size(), 2u * kDraws);
}

}  // namespace
}  // namespace brennic::test

// The customer and invoice health-insurance information: the LKS view and its persisted form,
// the participation questions, the sent documents and their errors, the ISO authorisations and
// the equality that leaves the diagnoses out.
#include <gtest/gtest.h>

#include <string>

#include "tables/so/si/si_json.h"
#include "tables/so/si/si_models.h"

namespace brennic {
namespace {

// Gives the persisted form as UTF-8, so tests can search it with plain string literals. The text
// shows the stored state without calling an accessor, which matters because asking for a list can
// itself change what is stored.
std::string Written(const TSIObject& object) { return ToUtf8(ObjectToJsonString(object)); }

// The participation records have two persisted places, the array and the list. The list stays null
// until its accessor is first called. From then on both are written, and a stored list read back
// no longer follows the array.
TEST(SIInvoiceInformation, TheLKSViewIsPersistedOnceUsedAndAStoredListIsItsOwn) {
  auto information = JsonToObject<TInvoiceSIInformation>(
      u"{\"LKSGreidsluThatttokuListi\":[{\"lyfsedilsnumer\":11},{\"lyfsedilsnumer\":12}],"
      u"\"lKSParticipationList\":null}");
  // Taken before the first call of LKSParticipationList(), since that call builds the list and so
  // changes the text.
  const std::string unused = Written(*information);
  EXPECT_NE(unused.find("\"lKSParticipationList\":null"), std::string::npos);
  // Comparing does not build the view.
  EXPECT_TRUE(information->Equals(CloneOf(*information).get()));
  // An unchanged text shows that neither Equals nor CloneOf built the list in the object they were
  // given.
  EXPECT_EQ(Written(*information), unused);

  // The first access builds the view over the two stored records, 11 and 12. The assertion stops
  // the test before an index into a shorter list.
  ASSERT_EQ(information->LKSParticipationList().Count(), 2);
  EXPECT_EQ(information->LKSParticipationList()[1]->Lyfsedilsnumer, 12);
  information->LKSParticipationList().Delete(0);  // live: the array follows
  const std::string used = Written(*information);
  // The search text begins at the opening bracket, so record 12 must now come first in the array.
  // That shows the deletion of record 11 through the list also reached the array.
  const auto arrayAt = used.find("\"LKSGreidsluThatttokuListi\":[{\"afgreidslunumer\":0,"
                                 "\"lyfsedilsnumer\":12,");
  const auto listAt = used.find("\"lKSParticipationList\":{\"ownsObjects\":true,\"listHelper\":"
                                "[{\"afgreidslunumer\":0,\"lyfsedilsnumer\":12,");
  EXPECT_NE(arrayAt, std::string::npos) << used;
  EXPECT_NE(listAt, std::string::npos) << used;

  // Read back, the list is a view of its own: changes through it leave the array.
  auto reread = JsonToObject<TInvoiceSIInformation>(FromUtf8(used));
  // The list was read from its own stored key with one record, number 12. Adding a second one must
  // not add it to the array as well.
  reread->LKSParticipationList().Add(std::make_unique<TSILKSParticipationResult>());
  const std::string after = Written(*reread);
  // The array still begins with record 12, so the change through the list has not emptied or
  // replaced it.
  EXPECT_NE(after.find("\"LKSGreidsluThatttokuListi\":[{\"afgreidslunumer\":0,\"lyfsedilsnumer\":"
                       "12,"),
            std::string::npos);
  // Looks for the array's record 12 in full, followed by a comma. The comma could stand there only
  // if a second record followed, so finding nothing means the array still has one. The literal
  // must match the record's written form exactly: when a member is added or a default changes, it
  // has to be updated, because a mismatch gives npos too.
  EXPECT_EQ(after.find("\"LKSGreidsluThatttokuListi\":[{\"afgreidslunumer\":0,\"lyfsedilsnumer\":"
                       "12,\"gildirtil\":\"1899-12-30T00:00:00.000Z\",\"nafn\":\"\",\"sjukratryggdur"
                       "\":0,\"skyringsjukratryggdur\":\"\",\"stada\":\"\",\"kt_fjolskyldu\":\"\","
                       "\"timabilupphafdags\":\"1899-12-30T00:00:00.000Z\",\"timabilgreitt\":0,"
                       "\"threp\":0,\"hlutfall\":0.0,\"heildarsoluverd\":0,"
                       "\"heildargreidsluthatttokuverd\":0,\"heildarumframverd\":0,"
                       "\"heildarhlutursi\":0,\"heildarhlutureinst\":0,\"heildarreiknhlutureinst\""
                       ":0,\"greidsluthatttaka\":null,\"radnumer_si\":0,\"dagsetningsott\":"
                       "\"1899-12-30T00:00:00.000Z\",\"tokst\":0,\"code\":0,\"villulysing\":\"\"},"),
            std::string::npos);
  EXPECT_EQ(reread->LKSParticipationList().Count(), 2);
}

// The lookup goes by Lyfsedilsnumer and gives null for a number that is not held. A hit is a copy,
// so renaming it to B leaves the stored record at A.
TEST(SIInvoiceInformation, GetLKSParticipationGivesAnIndependentCopyOrNothing) {
  auto information = JsonToObject<TInvoiceSIInformation>(
      u"{\"LKSGreidsluThatttokuListi\":[{\"lyfsedilsnumer\":11,\"nafn\":\"A\"}]}");
  EXPECT_EQ(information->GetLKSParticipation(99), nullptr);
  auto copy = information->GetLKSParticipation(11);
  ASSERT_NE(copy, nullptr);
  copy->Nafn = u"B";
  EXPECT_EQ(information->LKSParticipationList()[0]->Nafn, u"A");
}

TEST(SIInvoiceInformation, ObjectsDifferingOnlyInTheDiagnosesAreEqual) {
  // Left open after a comma, so that each object below can append its own last members and close
  // the text.
  const String base =
      u"{\"UserAcceptedInvoice\":true,\"InvoiceAcceptedBy\":\"A\",\"LKSGreidsluThatttokuListi\":"
      u"[{\"radnumer_si\":1}],\"DocumentsSendingInfo\":{\"HTMDocument\":{\"AudkenniVQ\":2}},";
  auto a = JsonToObject<TInvoiceSIInformation>(
      base + u"\"iCD10Diagnoses\":[{\"number\":\"J06\"}],\"requestingInstitution\":\"X\"}");
  // This object also lacks the requesting institution that the first one has, so equality passes
  // over that member as well as the diagnoses.
  auto b = JsonToObject<TInvoiceSIInformation>(base + u"\"iCD10Diagnoses\":[]}");
  EXPECT_TRUE(a->Equals(b.get()));
  // The one compared value that differs is AudkenniVQ, 3 instead of 2, two levels down. The
  // comparison therefore has to go into the child objects.
  auto otherDocument = JsonToObject<TInvoiceSIInformation>(
      u"{\"UserAcceptedInvoice\":true,\"InvoiceAcceptedBy\":\"A\",\"LKSGreidsluThatttokuListi\":"
      u"[{\"radnumer_si\":1}],\"DocumentsSendingInfo\":{\"HTMDocument\":{\"AudkenniVQ\":3}}}");
  EXPECT_FALSE(a->Equals(otherDocument.get()));
  // The array's key now occurs twice, in the base with radnumer_si 1 and here with 2. The objects
  // differ because the second occurrence takes effect.
  auto otherResult = JsonToObject<TInvoiceSIInformation>(
      base + u"\"LKSGreidsluThatttokuListi\":[{\"radnumer_si\":2}]}");
  EXPECT_FALSE(a->Equals(otherResult.get()));
  // Equals accepts an object of another class and answers false.
  TCustomerSIInformation customer;
  EXPECT_FALSE(a->Equals(&customer));
}

TEST(SIInvoiceInformation, TheDiagnosesListTakesCopiesAndACloneHasItsView) {
  TInvoiceSIInformation information;
  // Starts as an empty list that owns what is added to it, so the setter below receives a list
  // whose records belong to someone else.
  auto given = TSIListView<TSISpecialistDiagnosisInfo>::Owning({});
  given->Add(std::make_unique<TSISpecialistDiagnosisInfo>(u"J06", u"Kvef"));
  information.SetICD10DiagnosesList(*given);
  ASSERT_EQ(information.ICD10DiagnosesList().Count(), 1);
  // Different addresses show that the setter copied the record. A shared one would have two
  // owners.
  EXPECT_NE(information.ICD10DiagnosesList()[0], (*given)[0]);
  // The source is the very list being replaced. The setter has to copy before it clears, or the
  // count below would be 0.
  information.SetICD10DiagnosesList(information.ICD10DiagnosesList());
  EXPECT_EQ(information.ICD10DiagnosesList().Count(), 1);
  EXPECT_NE(Written(information).find("\"iCD10Diagnoses\":[{\"number\":\"J06\",\"description\":"
                                      "\"Kvef\"}]"),
            std::string::npos);
  // No setter is called on the clone, so its list has to come from the records it was given in
  // cloning.
  auto copy = CloneOf(information);
  EXPECT_EQ(copy->ICD10DiagnosesList()[0]->Number, u"J06");
}

// One co-payment line and the answer expected for it. The percentage is the institution's share of
// totalPrice, and paymentIHI is what it actually pays.
struct ParticipationCase {
  const char* name;
  int32_t percentage, totalPrice, paymentIHI;
  bool limited;
};

class HTMParticipation : public ::testing::TestWithParam<ParticipationCase> {};

// The share is the percentage of the total price, rounded to a whole amount. Participation is
// limited when the payment is below it, so a line with nothing paid is limited and at the same
// time counts as no participation.
TEST_P(HTMParticipation, IsLimitedWhenTheInstitutionPaysLessThanItsShare) {
  const ParticipationCase& c = GetParam();
  auto result = JsonToObject<TSIHTMParticipationResult>(FromUtf8(
      "{\"coPayments\":[{\"lineSeqNumber\":4,\"unitCount\":2,\"percentage\":" +
      std::to_string(c.percentage) + ",\"totalPrice\":" + std::to_string(c.totalPrice) +
      ",\"paymentIHI\":" + std::to_string(c.paymentIHI) + "}]}"));
  EXPECT_EQ(result->IsLimitedParticipation(), c.limited);
  EXPECT_EQ(result->HasParticipation(), c.paymentIHI != 0);
  // Units are summed and items are counted: one line with unitCount 2 gives 2 units but 1 item.
  EXPECT_EQ(result->TotalUnitCount(), 2);
  EXPECT_EQ(result->ParticipationItemCount(), 1);
  // The lookup returns the held record itself, at the same address as in the list, and null for an
  // unknown line number.
  EXPECT_EQ(result->GetRecordForLineSeqNumber(4), result->ParticipationList()[0]);
  EXPECT_EQ(result->GetRecordForLineSeqNumber(5), nullptr);
}

// 90% of 1005 is 904.5, which rounds away from zero to 905. Paying 905 is therefore the full share
// and 904 falls short. Truncation or rounding half to even would give 904 and fail the second
// case.
INSTANTIATE_TEST_SUITE_P(
    Cases, HTMParticipation,
    ::testing::Values(ParticipationCase{"HalfRoundsAwayFromZero", 90, 1005, 905, false},
                      ParticipationCase{"LessThanTheShare", 90, 1005, 904, true},
                      ParticipationCase{"NothingPaid", 90, 1005, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// One line with Hlutursi at zero is enough to make the whole result limited. A result without
// lines is not limited and has quantity 0.
TEST(SILKSParticipation, IsLimitedByALineTheInstitutionDoesNotShare) {
  TSILKSParticipationResult result;
  EXPECT_FALSE(result.IsLimitedParticipation());
  EXPECT_EQ(result.ParticipationTotalQuantity(), 0);
  auto line = std::make_unique<TSILKSGreidsluthatttakaRecord>();
  line->Hlutursi = 5;
  line->Quantity = 1.5;
  result.GreidsluthatttokuListi().push_back(std::move(line));
  EXPECT_FALSE(result.IsLimitedParticipation());
  // This line keeps its default Hlutursi, so the answer turns to true although the first line has
  // 5.
  result.GreidsluthatttokuListi().push_back(std::make_unique<TSILKSGreidsluthatttakaRecord>());
  result.GreidsluthatttokuListi().back()->Quantity = 2;
  EXPECT_TRUE(result.IsLimitedParticipation());
  // 1.5 and 2 add up to exactly 3.5 in binary, so the doubles can be compared without a tolerance.
  EXPECT_EQ(result.ParticipationTotalQuantity(), 3.5);
}

// HasErrors does more than answer: it also fills ErrorsList, ErrorsCount and ErrorsDescription.
// Call it before reading those members.
TEST(SIDocuments, HasErrorsListsTheFailedRepliesInOrder) {
  // The first document has a reply with tokst 0 and counts as failed. The second has no reply at
  // all and is not an error.
  auto sent = JsonToObject<TInvoiceDocumentsSendingInfo>(
      u"{\"LKSDocuments\":{\"ownsObjects\":true,\"listHelper\":[{\"AudkenniVQ\":4711,"
      u"\"SendingDocumentReply\":{\"tokst\":0,\"villulysing\":\"X\"}},{\"AudkenniVQ\":4712}]}}");
  // An old text is put in first, to show that HasErrors replaces the description and does not
  // append to it.
  sent->ErrorsDescription = u"fyrri";
  EXPECT_TRUE(sent->HasErrors());
  EXPECT_EQ(sent->ErrorsList, std::vector<String>{u"Lyfjareikningur 4711: X"});
  EXPECT_EQ(sent->ErrorsCount, 1);
  EXPECT_EQ(sent->ErrorsDescription, u"Lyfjareikningur 4711: X");

  // The first reply gives no tokst, so it keeps the default 0 and counts as failed like the
  // second. The third succeeded with 1.
  auto mixed = JsonToObject<TInvoiceDocumentsSendingInfo>(
      u"{\"SIDocument\":{\"SendingDocumentReply\":{\"villulysing\":\"A\"}},"
      u"\"HTMDocument\":{\"SendingDocumentReply\":{\"tokst\":0,\"villulysing\":\"B\"}},"
      u"\"SIRannsoknDocument\":{\"SendingDocumentReply\":{\"tokst\":1}}}");
  EXPECT_TRUE(mixed->HasErrors());
  // Entries are joined by a carriage return with none at the end. Unlike the LKS entry above,
  // these carry no document number.
  EXPECT_EQ(mixed->ErrorsDescription, u"Komureikningur: A\rHjálpartækjareikningur: B");
  // The three answers cover a successful reply, a failed reply and a document that is absent.
  EXPECT_TRUE(mixed->HasSuccessfullySentSIRannsoknDocument());
  EXPECT_FALSE(mixed->HasSuccessfullySentSIDocument());
  EXPECT_FALSE(mixed->HasSuccessfullySentSISpecialistDocument());

  // Without errors the count is 0 but the old description is left as it was, so the description
  // says something only after HasErrors has answered true.
  TInvoiceDocumentsSendingInfo none;
  none.ErrorsDescription = u"fyrri";
  EXPECT_FALSE(none.HasErrors());
  EXPECT_EQ(none.ErrorsCount, 0);
  EXPECT_EQ(none.ErrorsDescription, u"fyrri");
}

TEST(SIDocuments, TheLKSDocumentQuestionsAndClearing) {
  TInvoiceDocumentsSendingInfo sent;
  // With no documents, even the question about all of them is answered false.
  EXPECT_FALSE(sent.HasSuccessfullySentAllLKSDocuments());
  EXPECT_FALSE(sent.HasSuccessfullySentAnyLKSDocument());
  // Number 2 occurs twice in a row and again at the end, so a removal loop that skips the
  // neighbour of a removed document or stops early would be noticed.
  auto documents = JsonToObject<TInvoiceDocumentsSendingInfo>(
      u"{\"LKSDocuments\":{\"ownsObjects\":true,\"listHelper\":[{\"AudkenniVQ\":1,"
      u"\"SendingDocumentReply\":{\"tokst\":1}},{\"AudkenniVQ\":2},{\"AudkenniVQ\":2},"
      u"{\"AudkenniVQ\":3},{\"AudkenniVQ\":2}]}}");
  EXPECT_TRUE(documents->HasSuccessfullySentAnyLKSDocument());
  EXPECT_FALSE(documents->HasSuccessfullySentAllLKSDocuments());  // one lacks a reply
  EXPECT_EQ(documents->GetLKSDocument(3), documents->LKSDocuments()[3].get());
  EXPECT_EQ(documents->GetLKSDocument(9), nullptr);
  // Removes each document with the number, not just the first: 1, 2, 2, 3, 2 becomes 1, 3.
  documents->ClearLKSDocuments(2);
  ASSERT_EQ(documents->LKSDocuments().size(), 2u);
  EXPECT_EQ(documents->LKSDocuments()[1]->AudkenniVQ, 3);
  // Document 3 was the remaining one without a reply. With it gone, the successful document 1
  // makes the answer true.
  documents->ClearLKSDocuments(3);
  EXPECT_TRUE(documents->HasSuccessfullySentAllLKSDocuments());
}

TEST(SIHTMHeimild, FourthStepsAreFoundOrMadeAndSortingLeavesTheISOArrayUntilItsNextChange) {
  TSIHTMHeimild heimild;
  // The second argument decides whether a missing record is made. The record belongs to the list,
  // and this pointer is used again after A is added, so records must keep their address while the
  // list grows.
  TSIHTMISORecord* b = heimild.GetISORecord(u"B", true);
  heimild.GetISORecord(u"A", true);
  EXPECT_EQ(heimild.GetISORecord(u"a", false), nullptr);  // case-sensitive
  // A lookup that may not create leaves nothing behind, as the count of 0 on the next line shows.
  EXPECT_EQ(b->GetFourthStepRecord(u"z", false), nullptr);
  EXPECT_EQ(b->FourthStepsList().Count(), 0);
  b->GetFourthStepRecord(u"z", true);
  b->GetFourthStepRecord(u"Y", true)->Description = u"Ypsilon";
  // The record z exists but has no description, which gives the fixed fallback text. For an
  // unknown ISO code, as with C below, the result is an empty string instead.
  EXPECT_EQ(b->GetFourthStepDescription(u"z"), u"Ekkert 4 þrep skráð");
  EXPECT_EQ(heimild.GetFourthStepDescription(u"B", u"Y"), u"Ypsilon");
  EXPECT_EQ(heimild.GetFourthStepDescription(u"C", u"Y"), u"");
  b->Name = u"Bé";
  EXPECT_EQ(heimild.GetISODescription(u"B"), u"Bé");

  // Sorting changes the order of the list but not yet the array that is persisted. The clone is
  // made from the persisted form, so it still starts with B. The fourth steps do arrive sorted,
  // with Y ahead of z although z was added first.
  heimild.SortTheList();
  EXPECT_EQ(heimild.ISORecordsList()[0]->Code, u"A");
  auto copy = CloneOf(heimild);
  ASSERT_EQ(copy->ISORecordsList().Count(), 2);
  EXPECT_EQ(copy->ISORecordsList()[0]->Code, u"B");
  EXPECT_EQ(copy->ISORecordsList()[0]->FourthStepsList()[0]->Name, u"Y");
  // Adding C carries the list's current order over to the array, so a new clone starts with A.
  heimild.GetISORecord(u"C", true);
  EXPECT_EQ(CloneOf(heimild)->ISORecordsList()[0]->Code, u"A");
}

TEST(SIStatusReplies, EqualityComparesTheirOwnMembers) {
  const String status =
      u"{\"radnumer_si\":1,\"stada\":\"S\",\"dagsuppfaert\":\"2024-05-06T07:08:09.010Z\","
      u"\"heilsugaeslaSuccess\":true,\"villulysing\":\"a\"}";
  auto a = JsonToObject<TSICustomerStatusInfo>(status);
  auto b = JsonToObject<TSICustomerStatusInfo>(status);
  EXPECT_TRUE(a->Equals(b.get()));
  b->HeilsugaeslaSuccess = false;
  EXPECT_FALSE(a->Equals(b.get()));

  auto lks = JsonToObject<TSILKSCustomerStatusResult>(
      u"{\"hlutfall\":0.5,\"sidastaInnsendingSkjala\":\"2024-01-01T00:00:00.000Z\"}");
  // The date of the last sending is missing here and the two are still equal, so that member is
  // not compared, while Hlutfall is.
  auto other = JsonToObject<TSILKSCustomerStatusResult>(u"{\"hlutfall\":0.5}");
  EXPECT_TRUE(lks->Equals(other.get()));
  other->Hlutfall = 0.25;
  EXPECT_FALSE(lks->Equals(other.get()));
}

}  // namespace
}  // namespace brennic

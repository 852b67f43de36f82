// The tables that show a party through the CRM person object: person links (from- or to-party),
// the communication log (the row's party), date texts (the member of a member kind) and the
// collection head (its customer).
#include <gtest/gtest.h>

#include "records/definitions/generated/ge_records.h"
#include "tables/ar/collection_tables.h"
#include "tables/crm_person_fixture.h"
#include "tables/ge/communication_tables.h"
#include "tables/ge/date_texts_table.h"
#include "tables/ge/record_link_tables.h"

namespace brennic::test {
namespace {

TEST_F(CrmPersonSources, PersonLinkShowsTheFromOrTheToParty) {
  AddClassRow(IDTABLEGEPERSONLINK, {{u"FromPersonType", Variant::Integer(1)},
                                    {u"FromNumber", Variant::Str(u"100")},
                                    {u"ToPersonType", Variant::Integer(10)},
                                    {u"ToNumber", Variant::Str(u"1010")}});
  for (const auto& [from, name] : {std::pair{true, u"Jón"}, std::pair{false, u"Persóna"}}) {
    TTableGePersonLink links;
    links.UseCRMPerson = true;
    links.LookupFrom = from;
    links.SetDatabase(database.get());
    links.Open();
    EXPECT_EQ(links.vqFindField(u"Name_"), nullptr) << "no person mirror beside it";
    links.CRMPerson().SetActive(true);
    links.Refresh();
    EXPECT_EQ(links.vqFieldByName(u"_Name", true)->GetAsString(), name);
  }
}

TEST_F(CrmPersonSources, CommunicationRowShowsItsParty) {
  AddClassRow(IDTABLEGECOMMUNICATION,
              {{u"MemberType", Variant::Integer(1)}, {u"Member", Variant::Str(u"100")}});
  auto log = Open<TTableGECommunication>();
  log->CRMPerson().SetActive(true);
  log->Refresh();
  EXPECT_EQ(log->vqFieldByName(u"Name", true)->GetAsString(), u"Jón");
  EXPECT_EQ(log->vqFieldByName(u"City", true)->GetAsString(), u"Reykjavík");
}

TEST_F(CrmPersonSources, DateTextsShowTheMemberOfAMemberKind) {
  for (int32_t kind : {TTableGeDateTexts::kNone, TTableGeDateTexts::kLogGilding}) {
    AddClassRow(IDTABLEGEDATETEXTS,
                {{u"AType", Variant::Integer(kind)}, {u"Number", Variant::Str(u"200")}});
  }
  TTableGeDateTexts none;
  none.SetAType(TTableGeDateTexts::kNone);
  none.SetDatabase(database.get());
  none.Open();
  for (F id : {F::Name, F::CRMLinkNumber, F::Url, F::AStatus}) {
    EXPECT_FALSE(none.CRMPerson().Field(id)->VisibleSystemState());
  }
  TTableGeDateTexts certifications;
  certifications.CRMPerson().DoMemberExtra = false;
  certifications.SetAType(TTableGeDateTexts::kLogGilding);
  certifications.SetDatabase(database.get());
  certifications.Open();
  certifications.CRMPerson().SetActive(true);
  certifications.SetIndexNumber(0);
  certifications.Last();
  EXPECT_EQ(certifications.vqFieldByName(u"_Name", true)->GetAsString(), u"Félagi");
  EXPECT_EQ(certifications.CRMPerson().TableID(), IDTABLEORMEMBER);
}

TEST_F(CrmPersonSources, CollectionHeadShowsItsCustomer) {
  AddClassRow(IDTABLEARCOLLECTION, {{u"Customer", Variant::Str(u"100")}});
  auto heads = Open<TTableARCollection>();
  heads->CRMPerson().SetActive(true);
  heads->Refresh();
  EXPECT_EQ(heads->vqFieldByName(u"Name", true)->GetAsString(), u"Jón");
  EXPECT_EQ(heads->CRMPerson().RecordID(), ids[1]);
}

}  // namespace
}  // namespace brennic::test

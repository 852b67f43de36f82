// CRM samples and their lines: the count a linked line table keeps, the head's delete with its
// lines, action-log rows and selection memo, the edit state EditMaster and PostMaster give back,
// the line's party fields, its membership and attachment look-ups, and the inactive filter.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_sample_head_table.h"
#include "tables/cr/crm_sample_line_table.h"
#include "tables/crm_person_fixture.h"
#include "tables/ge/action_logg_table.h"

namespace brennic::test {
namespace {

class CrmSamples : public CrmPersonSources {
 protected:
  // A stored sample; its record id.
  int32_t AddSample(const String& code, bool inActive = false, const String& selection = u"") {
    auto heads = Open<TTableCRSampleHead>();
    heads->SelectionText()->SetActive(true);
    heads->Insert();
    heads->Obj()->Sample()->SetAsString(code);
    heads->Obj()->Description()->SetAsString(code + u" lýsing");
    heads->Obj()->CampaignId()->SetAsString(u"HERF1");
    heads->Obj()->InActive()->SetAsBoolean(inActive);
    if (!selection.empty()) heads->SelectionText()->SetAsString(selection);
    heads->Post();
    return heads->Obj()->RecordId()->GetAsInteger();
  }
  std::unique_ptr<TTableCRSampleHead> SampleAt(int32_t recordId) {
    auto heads = Open<TTableCRSampleHead>();
    heads->SetIndexNumber(0);
    EXPECT_TRUE(heads->Findkey({Variant::Integer(recordId)}));
    return heads;
  }
  // A line written through the table; its record id.
  int32_t AddLine(TTableCRSampleLine& lines, int32_t sampleId, const String& member,
                  int32_t memberType = 0) {
    lines.Insert();
    lines.Obj()->SampleRecordId()->SetAsInteger(sampleId);
    lines.Obj()->MemberType()->SetAsInteger(memberType);
    lines.Obj()->Member()->SetAsString(member);
    lines.Post();
    return lines.Obj()->RecordId()->GetAsInteger();
  }
  void AddLog(int32_t sampleId, int32_t lineRecordId) {
    auto log = Open<TTableGeActionLogg>();
    log->Insert();
    log->Obj()->LinkType()->SetAsInteger(kCrmSampleLogLink);
    log->Obj()->LinkId()->SetAsInteger(sampleId);
    log->Obj()->LinkLineId()->SetAsInteger(lineRecordId);
    log->Post();
  }
  template <class Table>
  int32_t Rows() {
    auto table = Open<Table>();
    int32_t count = 0;
    for (table->First(); !table->Eof() && !table->IsEmpty(); table->Next()) ++count;
    return count;
  }
  int32_t CountOf(int32_t sampleId) { return SampleAt(sampleId)->Obj()->Count_()->GetAsInteger(); }
};

TEST_F(CrmSamples, ALinkedLineTableKeepsTheCountAndTheHeadsDeleteTakesLinesLogsAndMemo) {
  const int32_t sample = AddSample(u"HAUST", false, u"Allir á Akureyri");
  const int32_t other = AddSample(u"VOR");
  EXPECT_EQ(database->GetGeMemo(IDTABLECRSAMPLEHEAD, sample, kCrmSampleMemoKind,
                                kCrmSampleMemoPage),
            u"Allir á Akureyri\r\n")
      << "a new sample's memo is stored under its record id";
  auto head = SampleAt(sample);
  auto lines = Open<TTableCRSampleLine>();
  lines->ActiveMaster(head.get());
  std::vector<int32_t> ids;
  for (const char16_t* member : {u"300", u"301", u"302"}) ids.push_back(AddLine(*lines, sample, member));
  EXPECT_EQ(head->Obj()->Count_()->GetAsInteger(), 3);
  AddLog(sample, ids[1]);
  lines->First();
  lines->Delete();
  EXPECT_EQ(CountOf(sample), 2);

  auto otherLines = Open<TTableCRSampleLine>();
  AddLine(*otherLines, other, u"300");
  AddLog(sample, 0);
  AddLog(sample, ids[2]);
  AddLog(other, 0);
  EXPECT_EQ(CountOf(other), 0) << "an unlinked line table leaves the count alone";

  lines->ActiveMaster(nullptr);
  head = SampleAt(sample);
  head->Delete();
  EXPECT_EQ(Rows<TTableCRSampleLine>(), 1);
  auto log = Open<TTableGeActionLogg>();
  log->First();
  ASSERT_EQ(Rows<TTableGeActionLogg>(), 1);
  EXPECT_EQ(log->Obj()->LinkId()->GetAsInteger(), other);
  EXPECT_FALSE(database->HasGeMemo(IDTABLECRSAMPLEHEAD, sample, kCrmSampleMemoKind,
                                   kCrmSampleMemoPage));
  EXPECT_EQ(CountOf(other), 0);
}

TEST_F(CrmSamples, ALinesCountChangeGivesAHeadUnderEditItsEditStateBack) {
  const int32_t sample = AddSample(u"HAUST");
  for (const bool editing : {false, true}) {
    SCOPED_TRACE(editing ? "head being edited" : "head browsed");
    auto head = SampleAt(sample);
    auto lines = Open<TTableCRSampleLine>();
    lines->ActiveMaster(head.get());
    if (editing) {
      head->Edit();
      head->Obj()->Description()->SetAsString(u"Breytt");
    }
    const int32_t before = head->Obj()->Count_()->GetAsInteger();
    AddLine(*lines, sample, u"300");
    EXPECT_EQ(head->State(), editing ? dsEdit : dsBrowse);
    EXPECT_EQ(CountOf(sample), before + 1);
    if (editing) head->Cancel();
    lines->ActiveMaster(nullptr);
  }
}

TEST_F(CrmSamples, ALinkedLineTableFollowsItsSample) {
  const int32_t first = AddSample(u"HAUST");
  const int32_t second = AddSample(u"VOR");
  auto writer = Open<TTableCRSampleLine>();
  AddLine(*writer, first, u"300");
  AddLine(*writer, second, u"301");
  AddLine(*writer, second, u"302");
  auto head = Open<TTableCRSampleHead>();
  auto lines = Open<TTableCRSampleLine>();
  lines->ActiveMaster(head.get());
  head->SetIndexNumber(0);
  head->First();
  EXPECT_EQ(lines->Obj()->Member()->GetAsString(), u"300");
  head->Next();
  std::vector<String> members;
  for (; !lines->Eof(); lines->Next()) members.push_back(lines->Obj()->Member()->GetAsString());
  EXPECT_EQ(members, (std::vector<String>{u"301", u"302"}));
  lines.reset();
  EXPECT_FALSE(static_cast<bool>(head->InternalAfterScroll)) << "a freed line table unlinks";
}

TEST_F(CrmSamples, TheLineShowsItsSampleAndItsPartyFieldsFollowTheMemberType) {
  const int32_t sample = AddSample(u"HAUST");
  auto lines = Open<TTableCRSampleLine>();
  for (TvqField* shown : {lines->Sample(), lines->SampleDescription(), lines->SampleCampaignId()}) {
    shown->SetActive(true);
  }
  lines->CRMPerson().SetActive(true);
  lines->CRMCustomer().SetActive(true);
  lines->Insert();
  lines->Obj()->SampleRecordId()->SetAsInteger(sample);
  lines->Obj()->Member()->SetAsString(u"  300");
  EXPECT_EQ(lines->Obj()->Member()->GetAsString(), u"300") << "kept without leading blanks";
  lines->Obj()->MemberType()->SetAsInteger(5);
  EXPECT_EQ(lines->Obj()->Member()->GetAsString(), u"") << "another kind of party";
  lines->Obj()->Member()->SetAsString(u"W1");
  lines->Obj()->Customer()->SetAsString(u"100");
  lines->Post();
  lines->Refresh();
  EXPECT_EQ(lines->Sample()->GetAsString(), u"HAUST");
  EXPECT_EQ(lines->SampleDescription()->GetAsString(), u"HAUST lýsing");
  EXPECT_EQ(lines->SampleCampaignId()->GetAsString(), u"HERF1");
  EXPECT_EQ(lines->CRMPerson().Field(F::Name)->GetAsString(), u"Vinnustaður");
  EXPECT_EQ(lines->CRMCustomer().Field(F::Name)->FieldName(), u"CustomerName");
  EXPECT_EQ(lines->CRMCustomer().Field(F::Name)->GetAsString(), u"Jón");

  lines->Edit();
  lines->Obj()->MemberType()->SetAsInteger(0);
  lines->Obj()->Member()->SetAsString(u"300");
  lines->Post();
  lines->Refresh();
  EXPECT_EQ(lines->CRMPerson().Field(F::Name)->GetAsString(), u"Anna");
  EXPECT_EQ(lines->CRMCustomer().Field(F::Name)->GetAsString(), u"") << "not a workplace";
}

TEST_F(CrmSamples, AMemberLineShowsItsMissingAttachmentsAndOnlyTheFirstMembershipRowsNumber) {
  AddRow(IDTABLEORAPPLICATIONHEAD, {{u"ApplicationNumber", Variant::Integer(77)},
                                    {u"Member", Variant::Str(u"200")},
                                    {u"AttachmentData1", Variant::Boolean(true)},
                                    {u"AttachmentData3", Variant::Boolean(true)}});
  struct Membership {
    const char16_t* member;
    int32_t dateTo;
    const char16_t* number;
  };
  // 200's first row (by end date) has no number; the walk from it goes to the member before.
  for (const Membership& m : {Membership{u"200", 20231231, u""}, Membership{u"200", 20241231, u"F-9"},
                              Membership{u"100", 20241231, u"F-1"}}) {
    AddRow(IDTABLEORMEMBERSHIP, {{u"Member", Variant::Str(m.member)},
                                 {u"DateTo", Variant::Integer(m.dateTo)},
                                 {u"MembershipNumber", Variant::Str(m.number)}});
  }
  const int32_t sample = AddSample(u"HAUST");
  auto lines = Open<TTableCRSampleLine>();
  lines->MemberShipNumber()->SetActive(true);
  for (int i = 1; i <= 4; ++i) lines->AppNeedAttachment(i)->SetActive(true);
  lines->Insert();
  lines->Obj()->SampleRecordId()->SetAsInteger(sample);
  lines->Obj()->MemberType()->SetAsInteger(11);
  lines->Obj()->Member()->SetAsString(u"200");
  lines->Obj()->ApplicationNumber()->SetAsInteger(77);
  lines->Post();
  lines->Refresh();
  const std::vector<String> missing{lines->AppNeedAttachment(1)->GetAsString(),
                                    lines->AppNeedAttachment(2)->GetAsString(),
                                    lines->AppNeedAttachment(3)->GetAsString(),
                                    lines->AppNeedAttachment(4)->GetAsString()};
  EXPECT_EQ(missing, (std::vector<String>{u"", u"X", u"", u"X"}));
  EXPECT_EQ(lines->MemberShipNumber()->GetAsString(), u"");

  lines->Edit();
  lines->Obj()->MemberType()->SetAsInteger(1);
  lines->Obj()->Member()->SetAsString(u"100");
  lines->Post();
  lines->Refresh();
  EXPECT_EQ(lines->MemberShipNumber()->GetAsString(), u"F-1");
}

TEST_F(CrmSamples, InactiveSamplesAreLeftOutWhileAsked) {
  AddSample(u"HAUST");
  AddSample(u"GAMALT", true);
  auto heads = Open<TTableCRSampleHead>();
  const auto shown = [&] {
    std::vector<String> codes;
    for (heads->First(); !heads->Eof(); heads->Next()) codes.push_back(heads->Obj()->Sample()->GetAsString());
    return codes;
  };
  heads->SetIndexNumber(1);
  EXPECT_EQ(shown(), (std::vector<String>{u"GAMALT", u"HAUST"}));
  heads->SetSkipInActive(true);
  EXPECT_EQ(shown(), (std::vector<String>{u"HAUST"}));
  heads->SetSkipInActive(false);
  EXPECT_EQ(shown().size(), 2u);
}

}  // namespace
}  // namespace brennic::test

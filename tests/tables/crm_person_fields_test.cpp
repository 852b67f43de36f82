// The CRM person's fields on its host: captions with and without a caption prefix, the binding
// that refuses fields defined under another prefix, and which fields SetActive, HideAll and a
// field's own activation switch on which hosts.
#include <gtest/gtest.h>

#include "tables/crm_person_fixture.h"

namespace brennic::test {
namespace {

TEST_F(CrmPersonTest, CaptionsCarryTheCaptionPrefix) {
  struct Case {
    const char16_t* captionPrefix;
    const char16_t* name;
    // The caption prefix alone; an empty caption shows the field's name.
    const char16_t* linkType;
  };
  for (const Case& c :
       {Case{u"Skuldun.", u"Skuldun./Nafn", u"Skuldun./"}, Case{u"", u"Nafn", u"P_CRMLinkType_"}}) {
    auto host = Host(false, true, u"P_", c.captionPrefix);
    EXPECT_EQ(host->F(F::Name)->DisplayLabel(), c.name);
    EXPECT_EQ(host->F(F::CRMLinkType_)->DisplayLabel(), c.linkType);
    EXPECT_EQ(host->F(F::MembershipNumberLooup)->DisplayLabel(), u"Félaganúmer");
    EXPECT_EQ(host->vqFieldByName(u"P_Crm_PaymentTerm", true), host->F(F::PaymentTerm));
  }
}

TEST_F(CrmPersonTest, MemberFieldsOnlyWithTheMemberExtras) {
  auto host = Host(false, false);
  EXPECT_EQ(host->F(F::MemberStart), nullptr);
  EXPECT_EQ(host->vqFindField(u"P_MemberStart"), nullptr);
  EXPECT_NE(host->F(F::AStatus), nullptr);
}

TEST_F(CrmPersonTest, FieldsDefinedUnderAnotherPrefixAreRefused) {
  PersonHost<TTableCRCampaign> host;
  host.defineFields = false;
  host.SetDatabase(database.get());
  EXPECT_ANY_THROW(host.Open());
}

TEST_F(CrmPersonTest, ActivationFollowsTheHost) {
  auto campaign = Host(false, true);
  ASSERT_FALSE(campaign->person.Active());
  campaign->F(F::City)->SetActive(true);
  EXPECT_TRUE(campaign->person.Active()) << "a field a view asks for activates the object";
  EXPECT_TRUE(campaign->F(F::Name)->Active());
  EXPECT_FALSE(campaign->F(F::Attributes)->Active()) << "not a customer host";
  EXPECT_FALSE(campaign->F(F::MemberStart)->Active());
  EXPECT_FALSE(campaign->F(F::Url)->Active()) << "not a managed field";

  AddCustomer(u"100", u"Jón");
  auto customer = Host<TTableARCustomer>(true, true);
  EXPECT_TRUE(customer->F(F::Attributes)->Active());
  EXPECT_TRUE(customer->F(F::MemberStart)->Active());

  auto link = Host<TTableCRAttributeLink>(true, true, u"", u"");
  EXPECT_FALSE(link->F(F::Attributes)->VisibleSystemState());
  EXPECT_FALSE(link->F(F::AttributesLookup)->VisibleSystemState());
  EXPECT_FALSE(link->F(F::Attributes)->Active()) << "a hidden attribute field stays off";

  campaign->person.HideAll();
  EXPECT_FALSE(campaign->person.Active());
  EXPECT_FALSE(campaign->F(F::Name)->Active());
  EXPECT_FALSE(campaign->F(F::Name)->VisibleSystemState());
  EXPECT_TRUE(campaign->F(F::Url)->VisibleSystemState());
}

TEST_F(CrmPersonTest, InactiveObjectLooksNothingUp) {
  AddCustomer(u"100", u"Jón");
  auto host = Host(false);
  host->F(F::Url)->SetActive(true);
  host->F(F::CRMLinkNumber)->SetActive(true);
  host->Look(1, u"100");
  EXPECT_FALSE(host->person.Active()) << "Url is not bound to the activation";
  EXPECT_EQ(host->Text(F::CRMLinkNumber), u"");
  EXPECT_EQ(host->person.TableID(), 0);
}

}  // namespace
}  // namespace brennic::test

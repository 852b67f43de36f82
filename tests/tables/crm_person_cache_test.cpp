// Customers and members of the CRM person object: one read per number through the CRM cache,
// the rows CreateIfNotExist makes or raises, the member extras the member table gives, and the
// attribute texts with the failure that leaves nothing half made in the cache.
#include <gtest/gtest.h>

#include "companydb/database_cache.h"
#include "companydb/member_cache_items.h"
#include "foundation/cannot_run_errors.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/crm_person_fixture.h"

namespace brennic::test {
namespace {

class CrmPersonCache : public CrmPersonSources {
 protected:
  // The stored customer row of the number, through the read-only look-up class.
  int32_t StoredRecType(const String& number) {
    // Goes through another class than the one that creates or raises customers, so the answer
    // comes from the stored row and not from the cache.
    auto customers = Open<TTableARCustomerLookup>();
    customers->SetIndexNumber(1);
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. After
    // a miss the record type below belongs to whatever row the table stands on.
    EXPECT_TRUE(customers->Findkey({Variant::Str(number)})) << ToUtf8(number);
    return customers->vqFieldByName(u"RecType")->GetAsInteger();
  }
  // Posts through the customer table itself, because it is that post which drops the number's
  // cache entry.
  void Rename(const String& number, const String& name) {
    auto customer = Find(number);
    customer->Edit();
    customer->Obj()->Name()->SetAsString(name);
    customer->Post();
  }
};

TEST_F(CrmPersonCache, CustomerAndMemberShareOneReadPerNumber) {
  auto host = Host();
  host->Look(1, u"100");
  // Changed in the cache only: a second read of the row would overwrite it.
  database->DatabaseCache().GetCRMCache(u"100")->Name = u"Úr skyndiminni";
  // Link type 11 asks for the member of the same number. The name comes from the shared entry,
  // while the table and record id must be the member's own.
  host->Look(11, u"100");
  EXPECT_EQ(host->Text(F::Name), u"Úr skyndiminni");
  EXPECT_EQ(host->person.TableID(), IDTABLEORMEMBER);
  EXPECT_EQ(host->person.RecordID(), ids[1]);
  host->person.ForceRefresh = true;
  // The leading blanks must not make another key: "  100" has to reach the entry of "100".
  host->Look(1, u"  100");
  EXPECT_EQ(host->Text(F::Name), u"Úr skyndiminni") << "a hit is served under ForceRefresh";
  EXPECT_FALSE(host->person.ForceRefresh) << "it lasts for one look-up";
  // The customer's post drops its entry; the source row, current already, is read again only
  // under ForceRefresh.
  Rename(u"100", u"Jón nýr");
  host->person.ForceRefresh = true;
  host->Look(1, u"100");
  EXPECT_EQ(host->Text(F::Name), u"Jón nýr");
}

TEST_F(CrmPersonCache, NumberNotRegisteredIsCachedAsTheRegisterShowsIt) {
  auto host = Host();
  host->Look(1, kRegistered);
  ASSERT_NE(database->DatabaseCache().GetCRMCache(kRegistered), nullptr);
  EXPECT_EQ(database->DatabaseCache().GetCRMCache(kRegistered)->Name, u"Skráður");
  auto customers = Open<TTableARCustomerLookup>();
  customers->SetIndexNumber(1);
  // The register's data goes into the cache alone; without CreateIfNotExist no customer row may
  // appear.
  EXPECT_FALSE(customers->Findkey({Variant::Str(kRegistered)})) << "nothing written";
}

TEST_F(CrmPersonCache, CreateIfNotExistMakesTheCustomerFromTheRegister) {
  auto host = Host();
  host->person.CreateIfNotExist = true;
  host->Look(1, kRegistered);
  // Record type 0 is a plain customer, and the record id below shows that the person object
  // already points at the new row.
  EXPECT_EQ(StoredRecType(kRegistered), 0);
  EXPECT_NE(host->person.RecordID(), 0);
  EXPECT_EQ(host->Text(F::Name), u"Skráður");
}

TEST_F(CrmPersonCache, CreateIfNotExistRaisesAMemberOnlyRowToCustomerAndMember) {
  // Record type 2 is a row that is a member only. Raising it gives 1, customer and member in one
  // row.
  AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"201")},
                                   {u"Name", Variant::Str(u"Annar félagi")},
                                   {u"RecType", Variant::Integer(2)}});
  auto host = Host();
  host->person.CreateIfNotExist = true;
  // A member look-up and a customer look-up must both raise the row: 200 is asked for as a member
  // (11), 201 as a customer (1).
  for (const auto& [linkType, number] : {std::pair{11, u"200"}, std::pair{1, u"201"}}) {
    SCOPED_TRACE(linkType);
    host->Look(linkType, number);
    EXPECT_EQ(StoredRecType(number), 1);
    EXPECT_NE(host->Text(F::Name), u"");
  }
}

TEST_F(CrmPersonCache, AMembersExtrasComeFromTheMemberTable) {
  AddClassRow(IDTABLEORMEMBERSHIP,
              {{u"Member", Variant::Str(u"200")},
               {u"DateFrom", Variant::Integer(static_cast<int32_t>(PackDateRec(2020, 1, 1)))},
               {u"MembershipNumber", Variant::Str(u"F-200")}});
  auto host = Host(true, true);
  host->Look(11, u"200");
  // Stored right-justified by the membership class.
  EXPECT_EQ(Trim(host->Text(F::MembershipNumberLooup)), u"F-200");
  host->Look(1, u"100");
  EXPECT_EQ(host->Text(F::Name), u"Jón") << "a customer look-up is not held back";
}

class CrmPersonAttributes : public CrmPersonCache {
 protected:
  // Links keep the party's number as customer files do.
  static String CustomerKey(const String& number) {
    return FromAnsi(RightAlignShort(ToAnsi(number), 12));
  }
  // Attribute A has the values 1 and 2, B the value 3 with a look-up table. Customer 100 has all
  // three, 101 has B with a look-up number of 100, and 102 points at head 999, which is never
  // made. Customer 100 itself comes from the base fixture.
  CrmPersonAttributes() {
    const int32_t a = Head(u"A"), b = Head(u"B");
    Line(a, 1, 1, u"");
    Line(a, 2, 2, u"");
    Line(b, 1, 3, u"8448");
    Link(u"100", a, 1, u"");
    Link(u"100", a, 2, u"");
    Link(u"100", b, 1, u"");
    Link(u"101", b, 1, u"100");
    Link(u"102", 999, 1, u"");
    for (const char16_t* number : {u"101", u"102"}) {
      AddClassRow(IDTABLEARCUSTOMERS,
                  {{u"Number", Variant::Str(number)}, {u"Name", Variant::Str(number)}});
    }
  }
  int32_t Head(const char16_t* attribute) {
    return AddClassRow(IDTABLECRMATTRIBUTEHEAD, {{u"Attribute", Variant::Str(attribute)},
                                                 {u"AttributeTypeInput", Variant::Integer(1)}});
  }
  // The line id doubles as the sequence number, so the values of an attribute are listed in the
  // order of their ids.
  void Line(int32_t head, int32_t lineId, int32_t value, const char16_t* lookupTable) {
    AddClassRow(IDTABLECRMATTRIBUTELINE, {{u"HeadId", Variant::Integer(head)},
                                          {u"SequenceNumber", Variant::Integer(lineId)},
                                          {u"LineId", Variant::Integer(lineId)},
                                          {u"ValueLongInt", Variant::Integer(value)},
                                          {u"LookupTable", Variant::Str(lookupTable)}});
  }
  void Link(const char16_t* number, int32_t head, int32_t lineId, const char16_t* lookupNumber) {
    AddClassRow(IDTABLECRMATTRIBUTELINK, {{u"CRMLinkType", Variant::Integer(1)},
                                          {u"CRMNumber", Variant::Str(CustomerKey(number))},
                                          {u"HeadId", Variant::Integer(head)},
                                          {u"LineId", Variant::Integer(lineId)},
                                          {u"LookupNumber", Variant::Str(lookupNumber)}});
  }
};

TEST_F(CrmPersonAttributes, TextsOfTheValuesAndTheirLookUps) {
  auto host = Host<TTableARCustomer>();
  // The texts are built just for an active field, so an inactive one would make the comparisons
  // below meaningless.
  ASSERT_TRUE(host->F(F::Attributes)->Active());
  host->Look(1, u"100");
  // Values of one attribute share a bracket, parted by a comma, and the attributes follow each
  // other with a blank between them.
  EXPECT_EQ(host->Text(F::Attributes), u"[A:1, 2] [B:3]");
  host->Look(1, u"101");
  EXPECT_EQ(host->Text(F::Attributes), u"[B:3]");
  // The look-up text puts the value 3 in parentheses, then the link's look-up number 100 and the
  // name found for it. Each part starts with a blank, hence the one in front.
  EXPECT_EQ(host->Text(F::AttributesLookup), u" [B:(3) 100->Jón]");
}

TEST_F(CrmPersonAttributes, MissingHeadRaisesAndLeavesNothingCached) {
  auto host = Host<TTableARCustomer>();
  int changes = 0;
  host->OnFieldChange = [&changes](TvqField&) { ++changes; };
  // The second attempt must fail in the same way. Had the first left an entry behind, the second
  // would be a cache hit and raise nothing.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      host->Look(1, u"102");
      ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), u"Finn ekki eiginleika með auðkenni 999");
    }
    EXPECT_EQ(database->DatabaseCache().GetCRMCache(u"102"), nullptr);
    EXPECT_TRUE(host->OnFieldChange) << "the host's event comes back";
    // The look-up holds back the host's events while it works; the error path has to release them
    // as well, or the host would stay silent from then on.
    EXPECT_FALSE(host->DataChangeLocked());
  }
}

}  // namespace
}  // namespace brennic::test

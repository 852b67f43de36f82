// A member fee's customer-row fields and memo page over real table files: what a post writes to
// the customer row, the fee row and the memo lines, and that a failing write leaves all three.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/text.h"
#include "support/field_values.h"
#include "support/refused_write.h"
#include "tables/member_fee_fixture.h"
#include "tables/or/member_fee_table.h"

namespace brennic::test {
namespace {

using test_support::I;

// The helpers read back through newly opened tables, so the tests compare what is stored and not
// what the edited table object still holds in memory.
class MemberFeeLinks : public MemberFeeTest {
 protected:
  // A fee table standing on the agreement, with the customer-row fields switched on or off.
  std::unique_ptr<TTableORMemberFee> OnFee(int32_t recordId, bool linksActive) {
    auto fees = Open<TTableORMemberFee>();
    // The link fields and the memo are switched on or off before the key is sought, so that the
    // row is loaded with them in that state.
    fees->SetArLinkFieldsActive(linksActive);
    fees->Memo()->SetActive(true);
    fees->SetIndexNumber(0);
    // An ASSERT cannot be used here because it returns without a value, so a missing row is noted
    // and the table is returned all the same.
    EXPECT_TRUE(fees->Findkey({I(recordId)}));
    return fees;
  }
  String MemberName(int32_t recordId) {
    return OnFee(recordId, false)->Obj()->MemberName()->GetAsString();
  }
  String CustomerField(const char16_t* number, const char16_t* field) {
    return Find(number)->vqFieldByName(field)->GetAsString();
  }
  int32_t MemoLines() { return Rows(IDTABLEGEMEMO); }
};

TEST_F(MemberFeeLinks, APostWritesTheEditedCustomerFieldsTheNameAndTheMemo) {
  struct Case {
    const char* what;
    std::function<void()> run;
  };
  // The cases run in this order on one database and build on each other. The first expects
  // customer 100 without a mobile phone, which the second then sets; the second expects the name
  // Anna, which the fourth changes. A new case must allow for what earlier ones left behind.
  const Case cases[] = {
      {"switched off, an edited link field makes the row postable and writes no customer",
       [&] {
         const int32_t fee = AddFee(u"100");
         auto fees = OnFee(fee, false);
         fees->Edit();
         fees->ARLinkPhoneMobile()->SetAsString(u"8991234");
         // An edited link field counts as a change of the fee row even while switched off, so Post
         // has something to do, but the customer stays untouched.
         EXPECT_TRUE(fees->Modified());
         fees->Post();
         EXPECT_EQ(CustomerField(u"100", u"PhoneMobile"), u"");
       }},
      {"only the mobile phone edited: the customer gets it, the row the customer's name",
       [&] {
         const int32_t fee = AddFee(u"100");
         auto fees = OnFee(fee, true);
         fees->Edit();
         // The name typed here does not last: the customer exists, so the post puts the customer's
         // own name in the row.
         fees->Obj()->MemberName()->SetAsString(u"Annað");
         fees->ARLinkPhoneMobile()->SetAsString(u"8991234");
         fees->Post();
         EXPECT_EQ(CustomerField(u"100", u"PhoneMobile"), u"8991234");
         EXPECT_EQ(CustomerField(u"100", u"Name"), u"Anna");
         EXPECT_EQ(MemberName(fee), u"Anna");
         // The post clears the link fields' modified marks but keeps their values, so the phone
         // number can still be read afterwards.
         for (size_t i = 0; i < TTableORMemberFee::kLinkFieldCount; ++i) {
           EXPECT_FALSE(fees->ARLinkField(i)->Modified()) << i;
         }
         EXPECT_EQ(fees->ARLinkPhoneMobile()->GetAsString(), u"8991234");
       }},
      {"a rename through one fee row reaches the customer and that row only",
       [&] {
         const int32_t renamed = AddFee(u"200");
         // A second agreement of the same member shows how far the rename reaches: through a fee
         // row it stops at that row, while the next case renames in the customer table and changes
         // both.
         const int32_t other = AddFee(u"200");
         auto fees = OnFee(renamed, true);
         EXPECT_EQ(fees->ARLinkName()->GetAsString(), u"Bjarni");
         fees->Edit();
         fees->ARLinkName()->SetAsString(u"Bjarni Þór");
         fees->Post();
         EXPECT_EQ(CustomerField(u"200", u"Name"), u"Bjarni Þór");
         EXPECT_EQ(MemberName(renamed), u"Bjarni Þór");
         EXPECT_EQ(MemberName(other), u"Bjarni");
       }},
      {"a rename in the customer table reaches every fee row of the member",
       [&] {
         const int32_t first = AddFee(u"100");
         const int32_t second = AddFee(u"100");
         auto customer = Find(u"100");
         customer->Edit();
         customer->Obj()->Name()->SetAsString(u"Anna Sif");
         customer->Post();
         EXPECT_EQ(MemberName(first), u"Anna Sif");
         EXPECT_EQ(MemberName(second), u"Anna Sif");
       }},
      {"a new row for a member that does not exist keeps its name",
       [&] {
         auto fees = Open<TTableORMemberFee>();
         fees->Insert();
         // No customer has the number 999, so there is no name to take over and the typed one is
         // stored.
         fees->Obj()->Member()->SetAsString(u"999");
         fees->Obj()->MemberName()->SetAsString(u"Gestur");
         fees->Post();
         EXPECT_EQ(MemberName(fees->Obj()->RecordId()->GetAsInteger()), u"Gestur");
       }},
      {"an unchanged memo writes no memo lines, a changed one its page",
       [&] {
         const int32_t fee = AddFee(u"100");
         // Counted after the agreement is stored, so that the comparisons below measure the two
         // posts alone.
         const int32_t before = MemoLines();
         auto fees = OnFee(fee, false);
         fees->Edit();
         fees->Obj()->Description()->SetAsString(u"Breytt");
         fees->Post();
         EXPECT_EQ(MemoLines(), before);
         fees->Edit();
         fees->Memo()->SetAsString(u"Hringja í maí");
         fees->Post();
         // The short text fits on one line, so the page adds exactly one memo row.
         EXPECT_EQ(MemoLines(), before + 1);
         EXPECT_EQ(OnFee(fee, false)->Memo()->GetAsString(), u"Hringja í maí");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.run();
  }
}

TEST_F(MemberFeeLinks, AFailingWriteLeavesTheCustomerTheFeeRowAndTheMemoAsTheyWere) {
  const int32_t fee = AddFee(u"100");
  const int32_t memoLines = MemoLines();
  auto fees = OnFee(fee, true);
  // Unlike a single refused write, the growing count breaks the post off at each of its writes in
  // turn, whichever of the three tables it goes to, until one pass meets no refusal.
  for (int writes = 0;; ++writes) {
    SCOPED_TRACE(writes);
    {
      const RefusedWrite refused(writes);
      try {
        // No Cancel follows a refused post, so if the table is still in edit state the next pass
        // posts the same values again. They are entered anew only when the failure has ended the
        // edit.
        if (fees->State() != dsEdit) {
          fees->Edit();
          fees->Obj()->Description()->SetAsString(u"Nýtt");
          fees->ARLinkPhoneMobile()->SetAsString(u"8991234");
          fees->Memo()->SetAsString(u"Minnispunktur");
        }
        fees->Post();
      } catch (...) {
      }
      if (!RefusedWrite::Refused()) break;
    }
    EXPECT_EQ(CustomerField(u"100", u"PhoneMobile"), u"");
    // The stored description is read through another table object, since `fees` may still hold the
    // unposted "Nýtt".
    EXPECT_EQ(OnFee(fee, false)->Obj()->Description()->GetAsString(), u"");
    EXPECT_EQ(MemoLines(), memoLines);
    // Ends the test if the writes are still being refused after twenty passes.
    ASSERT_LT(writes, 20);
  }
  // The pass without a refusal must store all three changes, which also shows that the failed
  // attempts before it did not use up the edits.
  EXPECT_EQ(CustomerField(u"100", u"PhoneMobile"), u"8991234");
  EXPECT_EQ(OnFee(fee, false)->Obj()->Description()->GetAsString(), u"Nýtt");
  EXPECT_EQ(MemoLines(), memoLines + 1);
}

}  // namespace
}  // namespace brennic::test

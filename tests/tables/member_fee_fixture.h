// A company for the member fees: customer-and-member 100 "Anna" and member 200 "Bjarni", payment
// modes "GK" and "IB", fee head "AB" (item "VARA", payment mode "GK") and today pinned to 15 March 2024.
#pragma once

#include <cstdint>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"
#include "tables/customer_tables_fixture.h"
#include "tables/or/member_fee_table.h"

namespace brennic::test {

class MemberFeeTest : public CustomerTablesTest {
 protected:
  static constexpr uint32_t kFeeDay = PackDateRec(2024, 3, 15);
  static constexpr uint32_t kFeeNextDay = PackDateRec(2024, 3, 16);

  MemberFeeTest()
      : CustomerTablesTest({BRENNIC_CUSTOMER_TABLES, u"ORMEMFTR", u"ORMEMFTH", u"ARPMODE",
                            u"ORFEETYP", u"GEDEFHEA"}),
        clock(EncodeDate(2024, 3, 15) + 0.5) {
    AddCustomer(u"100", u"Anna", TTableARCustomer::kCustomerAndMember);
    AddCustomer(u"200", u"Bjarni", TTableARCustomer::kMember);
    // "IB" is the customers' own from their default record.
    for (const char16_t* mode : {u"GK", u"IB"}) {
      AddPlainRow(IDTABLEARPAYMENTMODES, {{u"Code", test_support::S(mode)}});
    }
    AddPlainRow(IDTABLEORFEEHEAD, {{u"Number", test_support::S(u"AB")},
                                   {u"DefaultInItem", test_support::S(u"VARA")},
                                   {u"DefaultPaymentMode", test_support::S(u"GK")}});
  }

  // A stored agreement of the member through the class; its record id.
  int32_t AddFee(const char16_t* member) {
    auto fees = Open<TTableORMemberFee>();
    fees->Insert();
    fees->Obj()->Member()->SetAsString(member);
    fees->Post();
    return fees->Obj()->RecordId()->GetAsInteger();
  }
  void AddFeeTransaction(int32_t batchKey) {
    AddPlainRow(IDTABLEORMEMBERFEETRANS, {{u"HeadId", test_support::I(1)},
                                          {u"SequenceNumber", Variant::Double(1)},
                                          {u"BatchKey", Variant::Str(IntToStr(batchKey))}});
  }
  void AddPersonLink(int32_t feeRecordId) {
    AddPlainRow(IDTABLEGEPERSONLINK, {{u"FromPersonType", test_support::I(10)},
                                      {u"FromNumber", test_support::S(u"P1")},
                                      {u"ORMemFeeRecordId", test_support::I(feeRecordId)}});
  }
  void BlockCustomer(const char16_t* number) {
    auto customer = Find(number);
    customer->Edit();
    customer->Obj()->Blocked()->SetAsBoolean(true);
    customer->Post();
  }
  int32_t Rows(int32_t tableId) {
    return database->Factory(tableId, u"COMPANY")->GetRealRecordCount();
  }
  // The person links of the agreement.
  int32_t PersonLinks(int32_t feeRecordId) {
    auto links = database->Factory(IDTABLEGEPERSONLINK, u"COMPANY");
    int32_t count = 0;
    for (links->First(); !links->Eof(); links->Next()) {
      if (links->vqFieldByName(u"ORMemFeeRecordId")->GetAsInteger() == feeRecordId) ++count;
    }
    return count;
  }

  test_support::PinnedClock clock;
};

}  // namespace brennic::test

// The member lottery: tickets and their holders (ORLOTTIC.DAT), the charges and payments per
// ticket and draw (ORLTTRAN.DAT), the draws, whose ids begin with their year and month
// (ORLTDRAW.DAT), and the prize groups of a draw (ORLTDWGP.DAT, numbered on index 0).
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableARCustomerLookup;

class TTableORLotteryTickets : public TBoundTable<ORLotteryTicketObject> {
 public:
  TTableORLotteryTickets();
  // A ticket held by one member is not handed to another: it is freed first.
  void Validate(StringList* warningMessage) override;
  // Null until the first open builds the fields.
  TvqField* MemberName() const { return fMemberName; }
  TvqField* PaymentMode() const { return fPaymentMode; }

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableORLotteryTickets"; }

 private:
  TvqField* fMemberName = nullptr;
  TvqField* fPaymentMode = nullptr;
};

class TTableORLotteryTrans : public TBoundTable<ORLTTransObject> {
 public:
  TTableORLotteryTrans();
  ~TTableORLotteryTrans() override;
  // The customer row of the transaction's member; the look-up's current row when no customer
  // has that number, so callers check the number. Raises before the table was first opened.
  ARCustomerObject& OrMemberObj();
  TvqField* PaidUnPaidField() const { return fPaidUnPaidField; }

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoAfterOpen() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableORLotteryTrans"; }

 private:
  TTableARCustomerLookup* fCustomers = nullptr;
  TvqField* fPaidUnPaidField = nullptr;
};

class TTableORLotteryDraw : public TBoundTable<ORLTDrawObject> {
 public:
  TTableORLotteryDraw();
  // The current draw's year and month: the first six characters of its id.
  String YearMonth() const;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORLotteryDraw"; }
};

class TTableORLotteryDrawGroup : public TBoundTable<ORLotteryDrawGroupObject> {
 public:
  TTableORLotteryDrawGroup();
  TvqField* TotalPrice() const { return fTotalPrice; }

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  // The total is a look-up field: it is filled with the look-ups.
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableORLotteryDrawGroup"; }

 private:
  TvqField* fTotalPrice = nullptr;
};

}  // namespace brennic

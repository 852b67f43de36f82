// The lines of the member groups (MEGDLINE): a group's members and their subscriptions (payer,
// item, period, weekdays, price, a stored card number and a password), and the days off of
// schools and classes (MENODATE). The full line class shows the group, the payer, the item, a mark
// per weekday, the birth year and a special-diet mark; the members' line class is a light view of
// the same file, and the one the registry names for its id.
//
// Stored in the clear, as the file keeps them: CreditCardNumber (shown only masked, first six and
// last four digits) and Password (searched on index 8; never put into a log, the console or an
// error text).
#pragma once

#include <array>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/me_records.h"

namespace brennic {

class TTableMEGroupDataLine : public TBoundTable<MEGroupDataLineObject> {
 public:
  TTableMEGroupDataLine();

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  // Each calculated field is looked up only while it is active; a look-up that finds nothing
  // leaves its field empty.
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableMEGroupDataLine"; }

 private:
  void CalcPayer();
  TvqField *fGroupTypeDescription = nullptr, *fGroupName = nullptr, *fCardHolderName = nullptr,
           *fItemDescription = nullptr, *fPayerEmail = nullptr, *fPaymentMode = nullptr,
           *fMemoStar = nullptr, *fBirthYear = nullptr, *fAllergy = nullptr;
  // Sunday to Saturday: bits 0 to 6 of ValidForDays.
  std::array<TvqField*, 7> fWeekdays{};
};

// No record definition: the fields are taken by position (MemberNumber at 10, then MemberName to
// LastPayDate).
class TTableMEMembersLine : public TvqTable {
 public:
  static constexpr int kMemberNumberPosition = 10;
  static constexpr int kLastPayDatePosition = 28;

  TTableMEMembersLine();
  TvqField* MemberNumber() const { return fFields[0]; }
  // Position 10 to 28; nullptr outside.
  TvqField* FieldAt(int position) const;

 protected:
  // Raises when the file's layout ends before position 28.
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableMEMembersLine"; }

 private:
  std::array<TvqField*, kLastPayDatePosition - kMemberNumberPosition + 1> fFields{};
};

class TTableMeNoDate : public TBoundTable<MeNoDateObject> {
 public:
  TTableMeNoDate();

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableMeNoDate"; }

 private:
  TvqField *fGroupTypeDescription = nullptr, *fGroupName = nullptr;
};

}  // namespace brennic

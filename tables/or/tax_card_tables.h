// The tax cards of grant payouts: from which date, to which date and at what share a member uses
// his personal tax allowance against taxed grants (own and spouse's cards in two files of one
// layout), the yearly allowance carried over, and the stored tax calculation of each payment and
// yearly summary per member.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableOrTaxCardAccumulate : public TBoundTable<OrTaxCardAccumulateObject> {
 public:
  TTableOrTaxCardAccumulate();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableOrTaxCardAccumulate"; }
};

// A member's cards of one kind may not overlap: each month's allowance is used once.
class TTableOrTaxCard : public TBoundTable<OrTaxCardObject> {
 public:
  TTableOrTaxCard();
  void Validate(StringList* warningMessage) override;
  using TvqTable::CanDelete;
  // Only a card whose allowance is not used yet; the text is always set.
  bool CanDelete(String& errorText) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableOrTaxCard"; }
};

class TTableOrTaxCardSpouse : public TTableOrTaxCard {
 public:
  TTableOrTaxCardSpouse();

 protected:
  void InternalOpen() override;
  String ClassName() const override { return u"_TTableOrTaxCardSpouse"; }
};

class TTableOrTaxCalculation : public TBoundTable<ORTaxCalculationObject> {
 public:
  TTableOrTaxCalculation();

 protected:
  String ClassName() const override { return u"_TTableOrTaxCalculation"; }
};

class TTableORMemberTax : public TBoundTable<ORMemberTaxObject> {
 public:
  TTableORMemberTax();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORMemberTax"; }
};

}  // namespace brennic
